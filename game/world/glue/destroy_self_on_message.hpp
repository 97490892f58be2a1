#pragma once
// DestroySelfOnMessage: a text equal to `objectName` on the bus channel "destroy" destroys its object (the
// object's own name when `objectName` is left empty).
#include <string>

#include "engine/object/component.hpp"
#include "engine/object/fields.hpp"

namespace game {

class Message;

class DestroySelfOnMessage : public engine::Component {
public:
    static void DescribeFields(engine::Fields<DestroySelfOnMessage> f);

    static constexpr const char* kChannel = "destroy";

    std::string objectName;  // empty: the object's own name

    void OnStart() override;
    void OnDestroy() override;
    void OnDestroyMessage(const Message& message);

private:
    bool _subscribed = false;
};

}  // namespace game

#pragma once
// DisableSelfOnMessage: a text equal to `objectName` on the bus channel "destroy" switches off its object
// (the object's own name when `objectName` is left empty). It keeps listening while it is off.
#include <string>

#include "engine/object/component.hpp"
#include "engine/object/fields.hpp"

namespace game {

class Message;

class DisableSelfOnMessage : public engine::Component {
public:
    static void DescribeFields(engine::Fields<DisableSelfOnMessage> f);

    static constexpr const char* kChannel = "destroy";

    std::string objectName;  // empty: the object's own name

    void OnStart() override;
    void OnDestroy() override;
    void OnDisableMessage(const Message& message);

private:
    bool _subscribed = false;
};

}  // namespace game

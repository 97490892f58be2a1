#pragma once
// The gifts a level hides: a stickman drawn by one of the developers (one per level), a secret drawing
// in a nook, and the notice that explains sharing. Each is a trigger volume the living player walks
// into; each offers its gift through the in-level screen and then goes. What was given is kept in the
// progress record, so a volume whose gift is spent removes itself at its first frame.
#include <memory>
#include <string>

#include "engine/object/component.hpp"
#include "engine/object/fields.hpp"
#include "engine/scene/resources.hpp"
#include "game/records/drawing_data.hpp"
#include "game/records/enums.hpp"

namespace game {

// Whether `other` is the living player's collider.
bool IsLivingPlayer(const engine::Collider& other);

class DevStickmanShareTrigger : public engine::Component {
public:
    static void DescribeFields(engine::Fields<DevStickmanShareTrigger> f);
    static constexpr const char* kDataPath = "DevStickmenData/";

    LevelID levelID = LevelID::Unknown;

    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;
    const std::string& dataName() const { return _dataName; }

private:
    std::string _dataName;  // the developer drawn for this visit
};

class EasterEggDrawingShareTrigger : public engine::Component {
public:
    static void DescribeFields(engine::Fields<EasterEggDrawingShareTrigger> f);

    std::shared_ptr<engine::TextAsset> drawing;  // a drawing in the saved JSON form

    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    DrawingData _data;
    bool _parsed = false;
};

class SharingTutorialTrigger : public engine::Component {
public:
    static void DescribeFields(engine::Fields<SharingTutorialTrigger>) {}

    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game

#pragma once
// CoreLoader: keeps the expansion's core scene loaded under its rooms. The first one lives for the
// whole stay in the expansion (it survives scene loads) and loads "DungeonCore" beside a room that
// started without it; a later one removes itself.
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"
#include "engine/time/routine.hpp"

namespace game {

class CoreLoader : public engine::Component {
public:
    static void DescribeFields(engine::Fields<CoreLoader>) {}
    static engine::Ref<CoreLoader> instance;
    static constexpr const char* kCoreScene = "DungeonCore";

    void OnCreate() override;
    void OnDestroy() override;

private:
    engine::Routine LoadCore();
    bool _duplicate = false;
};

}  // namespace game

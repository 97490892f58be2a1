#pragma once
// The intro's camera: set up for the intro while the first figure is drawn, it opens close on the
// finished figure, pulls back to where it follows the player, and hands itself over to the player;
// then the content's calls for the start of play run.
#include "engine/math/vector.hpp"
#include "engine/object/component.hpp"
#include "engine/object/event_list.hpp"
#include "engine/object/fields.hpp"

namespace engine {
class Camera;
}  // namespace engine

namespace content {

// Beside the game camera: gives it the opening move, from close on the figure standing at
// `figureAt` to where the camera stands, played when the camera comes back on as the canvas closes.
class IntroCameraOpening : public engine::Component {
public:
    engine::Vector3 figureAt{0.0f};
    // Run once the opening has handed the camera to the player: play begins there.
    engine::EventList onOpened;

    void OnCreate() override;
    void Opened() { onOpened.Invoke(); }

    static void DescribeFields(engine::Fields<IntroCameraOpening> f) {
        f.add("figureAt", &IntroCameraOpening::figureAt);
        f.add("onOpened", &IntroCameraOpening::onOpened);
    }
    static void RegisterEntryPoints(engine::EntryPoints<IntroCameraOpening> e) {
        e.add("Opened", &IntroCameraOpening::Opened);
    }
};

}  // namespace content

#pragma once
// A point of a LocalLineRenderer: when it moves, the line is redrawn through it.
#include "engine/math/vector.hpp"
#include "engine/object/component.hpp"
#include "engine/object/ref.hpp"

namespace game {

class LocalLineRenderer;

class Landmark : public engine::Component {
public:
    engine::Ref<LocalLineRenderer> localLine;  // found among the parents at start
    int id = 0;                                // the marker's index in the line

    void OnStart() override;
    void OnFrame() override;

    // The settings a level file may give.
    static void DescribeFields(engine::Fields<Landmark> f);

private:
    engine::Vector3 _lastLocation{0.0f};
};

}  // namespace game

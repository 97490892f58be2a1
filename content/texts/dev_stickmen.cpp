#include "content/texts/dev_stickmen.hpp"

#include <memory>
#include <string>

#include "content/scenes/level_kit.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/world.hpp"
#include "game/core/json/json_convert.hpp"
#include "game/records/olvex_colors.hpp"

namespace content {

namespace {

using engine::Vector3;

// A figure in round glasses under a blue beret, waving.
game::DrawingData BeretFigure() {
    game::DrawingData figure = StrokeRecord(game::DrawingType::Stickman, kLevelInk,
                                            {Arc({0, 6.8f, 0}, 1.0f, 0, 360, 24),
                                             Arc({-0.4f, 7.0f, 0}, 0.28f, 0, 360, 10),
                                             Arc({0.4f, 7.0f, 0}, 0.28f, 0, 360, 10),
                                             {{-0.12f, 7.05f, 0}, {0.12f, 7.05f, 0}},
                                             Arc({0, 6.55f, 0}, 0.4f, 200, 340, 8),
                                             {{0, 5.8f, 0}, {0.05f, 4.2f, 0}, {0, 2.5f, 0}},
                                             {{0, 5.0f, 0}, {-1, 4.7f, 0}, {-2, 4.2f, 0}},
                                             {{0, 5.0f, 0}, {1, 5.6f, 0}, {1.6f, 6.6f, 0}},
                                             {{0, 2.5f, 0}, {-0.7f, 1.2f, 0}, {-1.4f, 0, 0}},
                                             {{0, 2.5f, 0}, {0.7f, 1.2f, 0}, {1.4f, 0, 0}}},
                                            0.22f);
    const game::DrawingData beret = StrokeRecord(game::DrawingType::Stickman, game::OlvexColors::Blue,
                                                 {Arc({0.1f, 7.75f, 0}, 1.05f, 15, 165, 12),
                                                  {{-0.95f, 7.95f, 0}, {1.15f, 8.0f, 0}},
                                                  {{0.1f, 8.8f, 0}, {0.2f, 9.1f, 0}}},
                                                 0.3f);
    for (game::LineData line : *beret.lines) {
        line.zIndex = 2;
        figure.lines->push_back(line);
    }
    return figure;
}

}  // namespace

void RegisterDevStickmen(engine::World& world) {
    const std::string name = "DevStickman01";
    game::DrawingData drawing = BeretFigure();
    drawing.name = name;
    auto text = std::make_shared<engine::TextAsset>();
    text->name = name;
    text->text = game::JsonConvert::SerializeObject(drawing);
    world.resources().Register<engine::TextAsset>("DevStickmenData/" + name, text);
}

}  // namespace content

#include "content/texts/dev_stickmen.hpp"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "content/scenes/level_kit.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/world.hpp"
#include "game/core/constants.hpp"
#include "game/core/json/json_convert.hpp"
#include "game/records/olvex_colors.hpp"

namespace content {

namespace {

using engine::Vector3;
using Strokes = std::vector<std::vector<Vector3>>;

// Seven things worn on the head, each a few strokes above a head of radius 1 around (0, 6.8).
Strokes Headwear(int kind) {
    switch (kind) {
        case 0:  // a beret
            return {Arc({0.1f, 7.75f, 0}, 1.05f, 15, 165, 12),
                    {{-0.95f, 7.95f, 0}, {1.15f, 8.0f, 0}},
                    {{0.1f, 8.8f, 0}, {0.2f, 9.1f, 0}}};
        case 1:  // a cap with its peak
            return {Arc({0, 7.6f, 0}, 0.95f, 0, 180, 10), {{0.9f, 7.6f, 0}, {2.0f, 7.5f, 0}}};
        case 2:  // a top hat
            return {{{-1.4f, 7.7f, 0}, {1.4f, 7.7f, 0}},
                    {{-0.8f, 7.7f, 0}, {-0.8f, 9.2f, 0}, {0.8f, 9.2f, 0}, {0.8f, 7.7f, 0}}};
        case 3:  // a crown
            return {{{-0.9f, 7.6f, 0},
                     {-0.9f, 8.6f, 0},
                     {-0.45f, 8.0f, 0},
                     {0, 8.8f, 0},
                     {0.45f, 8.0f, 0},
                     {0.9f, 8.6f, 0},
                     {0.9f, 7.6f, 0},
                     {-0.9f, 7.6f, 0}}};
        case 4:  // a headband with a feather
            return {{{-1.0f, 7.2f, 0}, {1.0f, 7.2f, 0}}, {{0.7f, 7.3f, 0}, {1.0f, 8.2f, 0}, {1.5f, 8.9f, 0}}};
        case 5:  // a bow
            return {{{0, 7.9f, 0},
                     {-0.7f, 8.3f, 0},
                     {-0.7f, 7.5f, 0},
                     {0, 7.9f, 0},
                     {0.7f, 8.3f, 0},
                     {0.7f, 7.5f, 0},
                     {0, 7.9f, 0}}};
        default:  // spiky hair
            return {{{-0.9f, 7.4f, 0},
                     {-0.6f, 8.3f, 0},
                     {-0.3f, 7.7f, 0},
                     {0, 8.5f, 0},
                     {0.3f, 7.7f, 0},
                     {0.6f, 8.3f, 0},
                     {0.9f, 7.4f, 0}}};
    }
}

// The figure itself, in ink: a face with round glasses or plain eyes, and one arm waving or down.
Strokes Body(bool glasses, bool waving) {
    Strokes body{Arc({0, 6.8f, 0}, 1.0f, 0, 360, 24),
                 Arc({0, 6.55f, 0}, 0.4f, 200, 340, 8),
                 {{0, 5.8f, 0}, {0.05f, 4.2f, 0}, {0, 2.5f, 0}},
                 {{0, 5.0f, 0}, {-1, 4.7f, 0}, {-2, 4.2f, 0}},
                 {{0, 2.5f, 0}, {-0.7f, 1.2f, 0}, {-1.4f, 0, 0}},
                 {{0, 2.5f, 0}, {0.7f, 1.2f, 0}, {1.4f, 0, 0}}};
    body.push_back(waving ? std::vector<Vector3>{{0, 5.0f, 0}, {1, 5.6f, 0}, {1.6f, 6.6f, 0}}
                          : std::vector<Vector3>{{0, 5.0f, 0}, {1, 4.7f, 0}, {2, 4.2f, 0}});
    if (glasses) {
        body.push_back(Arc({-0.4f, 7.0f, 0}, 0.28f, 0, 360, 10));
        body.push_back(Arc({0.4f, 7.0f, 0}, 0.28f, 0, 360, 10));
        body.push_back({{-0.12f, 7.05f, 0}, {0.12f, 7.05f, 0}});
    } else {
        body.push_back({{-0.4f, 7.0f, 0}, {-0.3f, 7.1f, 0}});
        body.push_back({{0.3f, 7.0f, 0}, {0.4f, 7.1f, 0}});
    }
    return body;
}

// Developer `index` (0 to 20): its headwear, its colour and its face set it apart from the others.
game::DrawingData DevFigure(int index) {
    static constexpr std::array<engine::Color, 3> kColors{
        game::OlvexColors::Blue, game::OlvexColors::LightRed, game::OlvexColors::HunterGreen};
    game::DrawingData figure =
        StrokeRecord(game::DrawingType::Stickman, kLevelInk, Body(index % 2 == 0, index % 3 != 1), 0.22f);
    const game::DrawingData worn = StrokeRecord(
        game::DrawingType::Stickman, kColors[static_cast<size_t>(index / 7)], Headwear(index % 7), 0.3f);
    for (game::LineData line : *worn.lines) {
        line.zIndex = 2;
        figure.lines->push_back(line);
    }
    return figure;
}

}  // namespace

void RegisterDevStickmen(engine::World& world) {
    int index = 0;
    for (const char* name : game::Constants::DevStickmen) {
        game::DrawingData drawing = DevFigure(index++ % 21);
        drawing.name = name;
        auto text = std::make_shared<engine::TextAsset>();
        text->name = name;
        text->text = game::JsonConvert::SerializeObject(drawing);
        world.resources().Register<engine::TextAsset>(std::string("DevStickmenData/") + name, text);
    }
}

void RegisterSecretDrawings(engine::World& world) {
    // The nook's knight: a plain figure under a plumed helmet with its visor, and a small shield.
    Strokes armour{{{-1.05f, 6.6f, 0}, {-1.1f, 7.6f, 0}, {0, 8.1f, 0}, {1.1f, 7.6f, 0}, {1.05f, 6.6f, 0}},
                   {{-0.8f, 7.0f, 0}, {0.8f, 7.0f, 0}},
                   {{0, 8.1f, 0}, {-0.4f, 8.9f, 0}, {-1.2f, 9.3f, 0}},
                   {{-2.6f, 4.9f, 0},
                    {-1.4f, 4.9f, 0},
                    {-1.5f, 3.6f, 0},
                    {-2.0f, 3.1f, 0},
                    {-2.5f, 3.6f, 0},
                    {-2.6f, 4.9f, 0}}};
    game::DrawingData knight = StrokeRecord(game::DrawingType::Stickman, kLevelInk, Body(false, true), 0.22f);
    const game::DrawingData worn =
        StrokeRecord(game::DrawingType::Stickman, game::OlvexColors::Purple, armour, 0.3f);
    for (game::LineData line : *worn.lines) {
        line.zIndex = 2;
        knight.lines->push_back(line);
    }
    knight.name = "Nook Knight";
    auto text = std::make_shared<engine::TextAsset>();
    text->name = "NookKnight";
    text->text = game::JsonConvert::SerializeObject(knight);
    world.resources().Register<engine::TextAsset>("SecretDrawings/NookKnight", text);

    // The first level's tree gift: a figure with a leafy crown.
    Strokes crown{{{-1.4f, 7.2f, 0}, {-1.0f, 8.6f, 0}, {0, 9.2f, 0}, {1.0f, 8.6f, 0}, {1.4f, 7.2f, 0}},
                  {{-0.6f, 8.0f, 0}, {0, 8.6f, 0}, {0.6f, 8.0f, 0}}};
    game::DrawingData leafy = StrokeRecord(game::DrawingType::Stickman, kLevelInk, Body(false, true), 0.22f);
    const game::DrawingData leaves =
        StrokeRecord(game::DrawingType::Stickman, game::OlvexColors::Green, crown, 0.3f);
    for (game::LineData line : *leaves.lines) {
        line.zIndex = 2;
        leafy.lines->push_back(line);
    }
    leafy.name = "Leaf Friend";
    auto leafText = std::make_shared<engine::TextAsset>();
    leafText->name = "LeafFriend";
    leafText->text = game::JsonConvert::SerializeObject(leafy);
    world.resources().Register<engine::TextAsset>("SecretDrawings/LeafFriend", leafText);

    // The intro's consolation figure for a player who never takes the blue pencil; the intro skips
    // its reminders for a player who already has it, by this name.
    game::DrawingData derp =
        StrokeRecord(game::DrawingType::Stickman, game::OlvexColors::Blue, Body(false, true), 0.22f);
    derp.name = "Derp";
    auto derpText = std::make_shared<engine::TextAsset>();
    derpText->name = "Derp";
    derpText->text = game::JsonConvert::SerializeObject(derp);
    world.resources().Register<engine::TextAsset>("SecretDrawings/Derp", derpText);
}

}  // namespace content

/*
 * Builds stick figures from polylines and files them as JSON texts in the world's resources.
 * RegisterNPCDrawings joins the strokes of the shared body, a face for the mood and a hat for the
 * character; Store wraps them in a drawing record, turns that into text and registers it. The
 * parts share one space, with the feet at y = 0 and the head centred at y = 6.8, so moving the
 * head in Body means moving faces and hats too.
 */
#include "content/texts/npc_drawings.hpp"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/vector.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/world.hpp"
#include "game/core/json/json_convert.hpp"
#include "game/records/drawing_data.hpp"
#include "game/records/enums.hpp"

namespace content {

namespace {

using engine::Vector3;
using Stroke = std::vector<Vector3>;

// Points along a circle's edge around c, with angles in radians running anticlockwise from the
// right when y points up. It returns count + 1 points because both ends are included; count must
// be above 0, as it is the divisor.
std::vector<Vector3> Arc(Vector3 c, float r, float from, float to, int count) {
    std::vector<Vector3> points;
    for (int i = 0; i <= count; ++i) {
        const float a = from + (to - from) * static_cast<float>(i) / static_cast<float>(count);
        points.push_back(c + Vector3(r * std::cos(a), r * std::sin(a), 0));
    }
    return points;
}

// The body every townsperson shares: head, trunk, arms and legs.
std::vector<Stroke> Body() {
    // The head's lowest point is 6.8 - 1.0 = 5.8, which is where the trunk begins; both legs start
    // at the trunk's foot, 2.5.
    return {Arc({0, 6.8f, 0}, 1.0f, 0, 6.2831853f, 24),
            {{0, 5.8f, 0}, {0, 2.5f, 0}},
            {{0, 5.0f, 0}, {-2, 4.2f, 0}},
            {{0, 5.0f, 0}, {2, 4.2f, 0}},
            {{0, 2.5f, 0}, {-1.4f, 0, 0}},
            {{0, 2.5f, 0}, {1.4f, 0, 0}}};
}

std::vector<Stroke> Face(game::StickmanVariant mood) {
    using game::StickmanVariant;
    std::vector<Stroke> face{{{-0.35f, 7.0f, 0}, {-0.3f, 7.1f, 0}}, {{0.3f, 7.0f, 0}, {0.35f, 7.1f, 0}}};
    switch (mood) {
        case StickmanVariant::Happy:
            // These angles pass the circle's bottom, so the mouth dips from about 6.45 at its ends
            // to 6.2: a smile.
            face.push_back(Arc({0, 6.65f, 0}, 0.45f, 3.6f, 5.8f, 8));
            break;
        case StickmanVariant::Sad:
            // Here the angles pass the top, so the middle rises to 6.55 above ends near 6.36: a
            // frown.
            face.push_back(Arc({0, 6.1f, 0}, 0.45f, 0.6f, 2.5f, 8));
            break;
        case StickmanVariant::Scared:
            face.push_back(Arc({0, 6.45f, 0}, 0.2f, 0, 6.2831853f, 10));
            break;
        case StickmanVariant::Angry:
            face.push_back({{-0.55f, 7.35f, 0}, {-0.15f, 7.2f, 0}});
            face.push_back({{0.55f, 7.35f, 0}, {0.15f, 7.2f, 0}});
            face.push_back({{-0.35f, 6.4f, 0}, {0.35f, 6.4f, 0}});
            break;
        default:
            face.push_back({{-0.3f, 6.45f, 0}, {0.3f, 6.45f, 0}});
            break;
    }
    return face;
}

// What tells the characters apart at a glance.
std::vector<Stroke> Hat(game::StickmanType type) {
    using game::StickmanType;
    switch (type) {
        case StickmanType::Miner:
            return {Arc({0, 7.5f, 0}, 1.1f, 0, 3.1415927f, 10), {{-1.3f, 7.5f, 0}, {1.3f, 7.5f, 0}}};
        case StickmanType::Farmer:
            return {{{-1.8f, 7.6f, 0}, {1.8f, 7.6f, 0}},
                    {{-0.9f, 7.6f, 0}, {-0.7f, 8.4f, 0}, {0.7f, 8.4f, 0}, {0.9f, 7.6f, 0}}};
        case StickmanType::Scientist:
            return {{{-1.0f, 7.6f, 0}, {-1.2f, 8.1f, 0}},
                    {{0, 7.85f, 0}, {0, 8.3f, 0}},
                    {{1.0f, 7.6f, 0}, {1.2f, 8.1f, 0}}};
        case StickmanType::Chef:
            return {{{-0.8f, 7.6f, 0}, {-0.8f, 8.4f, 0}},
                    {{0.8f, 7.6f, 0}, {0.8f, 8.4f, 0}},
                    Arc({0, 8.4f, 0}, 0.8f, 0, 3.1415927f, 10)};
        case StickmanType::Fisherman:
            // The second stroke starts at (2, 4.2), the end of an arm in Body, so it looks held in
            // the hand.
            return {{{-1.4f, 7.5f, 0}, {0, 8.2f, 0}, {1.4f, 7.5f, 0}}, {{2, 4.2f, 0}, {3.2f, 7.5f, 0}}};
        default:
            return {};
    }
}

game::DrawingData Drawing(const std::string& name, const std::vector<Stroke>& strokes) {
    game::DrawingData d;
    d.type = game::DrawingType::Stickman;
    d.name = name;
    d.lines.emplace();
    for (const Stroke& stroke : strokes) {
        game::LineData line;
        line.color = game::Vector4Data(0.2f, 0.16f, 0.14f, 1);  // red, green, blue, alpha
        line.thickness = 0.2f;
        line.points.emplace();
        for (const Vector3& p : stroke) line.points->push_back(game::Vector3Data(p.x, p.y, p.z));
        line.zIndex = 1;
        d.lines->push_back(line);
    }
    return d;
}

void Store(engine::World& world, const std::string& name, const std::vector<Stroke>& strokes) {
    auto text = std::make_shared<engine::TextAsset>();
    text->name = name;
    text->text = game::JsonConvert::SerializeObject(Drawing(name, strokes));
    world.resources().Register<engine::TextAsset>("Drawing Data/" + name, text);
}

}  // namespace

void RegisterNPCDrawings(engine::World& world) {
    using game::StickmanType;
    using game::StickmanVariant;
    std::vector<Stroke> fallback = Body();
    // Face returns a temporary that lives until the loop ends, so its strokes can be moved out
    // instead of copied.
    for (Stroke& s : Face(StickmanVariant::Default)) fallback.push_back(std::move(s));
    Store(world, "NPCDefault", fallback);
    // Five characters times five moods give 25 drawings, 26 with the fallback.
    for (StickmanType type : {StickmanType::Miner, StickmanType::Farmer, StickmanType::Scientist,
                              StickmanType::Chef, StickmanType::Fisherman}) {
        for (StickmanVariant mood : {StickmanVariant::Default, StickmanVariant::Happy, StickmanVariant::Sad,
                                     StickmanVariant::Scared, StickmanVariant::Angry}) {
            std::vector<Stroke> strokes = Body();
            for (Stroke& s : Face(mood)) strokes.push_back(std::move(s));
            for (Stroke& s : Hat(type)) strokes.push_back(std::move(s));
            // The name comes from the enums' texts, so changing what ToString gives renames the
            // resource.
            Store(world, "NPC" + game::ToString(type) + game::ToString(mood), strokes);
        }
    }
}

}  // namespace content

#pragma once
// The text of a "showfx" message: six comma-separated fields with no spaces, the kind as an integer,
// the world x, y and z, the scale, and a facing flag (0 mirrored, any other integer normal). Numbers
// are read and written in the invariant form (a '.' decimal point whatever the device's language),
// because the texts are written by the content and by other devices' builds alike.
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/vector.hpp"
#include "game/fx/fx_type.hpp"

namespace game {

struct ShowFXRequest {
    FXType type = FXType::Alert;
    engine::Vector3 position{0.0f};
    float scale = 1.0f;
    bool flipped = false;
};

// Empty, with an error line naming the text and what is wrong with it, when the text does not hold six
// fields, a field is not a finite number of its kind, or the kind lies outside 0..4.
std::optional<ShowFXRequest> ParseShowFX(std::string_view text);
std::string FormatShowFX(const ShowFXRequest& request);

}  // namespace game

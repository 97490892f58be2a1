#include "game/records/drawing_data.hpp"

#include <array>

namespace game {

std::string ToString(DrawingType value) {
    static constexpr std::array<const char*, 10> kNames{"Stickman", "Leaf",    "Wire",  "Egg", "Rain",
                                                        "Ice",      "Pickaxe", "Sword", "Key", "Friend"};
    auto n = static_cast<int32_t>(value);
    return n >= 0 && n < 10 ? kNames[static_cast<size_t>(n)] : std::to_string(n);
}

std::string DrawingData::GetKey() const {
    // An absent stroke list counts as none, so a key can be made of any record that was read.
    size_t count = lines ? lines->size() : 0;
    return ToString(type) + name.value_or("") + std::to_string(count) + lastModified.ToString();
}

}  // namespace game

#pragma once
// The descriptor of a downloadable content bundle, as the web service describes it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

struct AssetBundleInfo {
    std::optional<std::string> version;
    uint32_t crc = 0;
    std::optional<std::vector<uint8_t>> data;
    std::optional<std::string> url;
};

}  // namespace game

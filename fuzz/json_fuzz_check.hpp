#pragma once
// The checks every input to the JSON readers must pass: shared by the libFuzzer target and by the
// test that runs the seed corpus and its mutations on every test run.
#include <string>
#include <string_view>

#include "game/core/json/json_convert.hpp"

namespace game::fuzz {

// What we write, we must read back without failing, and reading it again must change nothing.
template <class T>
inline std::string CheckStable(const T& record) {
    std::string first = JsonConvert::SerializeObject(record);
    std::string second, third;
    try {
        second = JsonConvert::SerializeObject(JsonConvert::DeserializeObject<T>(first));
        third = JsonConvert::SerializeObject(JsonConvert::DeserializeObject<T>(second));
    } catch (const JsonReadError& e) {
        return std::string("own text failed to read: ") + e.what() + " in " + first;
    }
    if (second != third) return "text changed on a second round: " + second + " then " + third;
    return {};
}

// Empty when every reader handled the text; otherwise what went wrong. Readers may only fail with
// JsonReadError, which Parse turns into a fresh record.
inline std::string CheckJsonText(std::string_view text) {
    std::string error;
    JsonText::Read(text, &error);
    for (auto* check :
         {+[](std::string_view t) { return CheckStable(JsonConvert::Parse<SaveData>(t)); },
          +[](std::string_view t) { return CheckStable(JsonConvert::Parse<SkarrowData>(t)); },
          +[](std::string_view t) { return CheckStable(JsonConvert::Parse<DrawingSaveData>(t)); },
          +[](std::string_view t) { return CheckStable(JsonConvert::Parse<DrawingData>(t)); },
          +[](std::string_view t) { return CheckStable(JsonConvert::Parse<AssetBundleInfo>(t)); }}) {
        std::string failure = check(text);
        if (!failure.empty()) return failure;
    }
    return {};
}

}  // namespace game::fuzz

#pragma once
// The adapter through which stream-based callers (the web client's request and response bodies) use
// the JSON mapping.
#include <istream>
#include <iterator>
#include <ostream>
#include <string>

#include "game/core/json/json_convert.hpp"

namespace game {

class JsonSerializer {
public:
    template <class T>
    void Serialize(std::ostream& writer, const T& value) const {
        writer << JsonConvert::SerializeObject(value);
    }
    // Reads the stream to its end; throws JsonReadError as DeserializeObject does.
    template <class T>
    T Deserialize(std::istream& reader) const {
        std::string text{std::istreambuf_iterator<char>(reader), std::istreambuf_iterator<char>()};
        return JsonConvert::DeserializeObject<T>(text);
    }
};

}  // namespace game

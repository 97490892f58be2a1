#pragma once
// gzip streams (RFC 1952) for bodies the web service sends and expects compressed. The HTTP
// client never decompresses by itself; callers use these.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::string GzipCompress(std::string_view data);
// The decompressed bytes, or nothing when `data` is not one complete gzip stream (plain text,
// a cut-off stream, a bad checksum) or would expand beyond `maxSize`. `error` says why.
std::optional<std::string> GzipDecompress(std::string_view data, std::string* error = nullptr,
                                          size_t maxSize = size_t(256) << 20);

}  // namespace engine

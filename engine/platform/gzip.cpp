/*
 * Wraps zlib for whole buffers: compression runs in one call into an output sized beforehand,
 * while decompression goes chunk by chunk because the final size is unknown. Compression reports
 * failure by throwing, decompression by returning nothing.
 */
#include "engine/platform/gzip.hpp"

#include <zlib.h>

#include <stdexcept>

namespace engine {
namespace {
constexpr int kGzipWindow = 15 + 16;  // zlib's window bits plus 16: gzip framing only
}

std::string GzipCompress(std::string_view data) {
    z_stream z{};
    if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::runtime_error("gzip: cannot start compressor");
    }
    std::string out;
    // deflateBound gives the worst-case size, so a single deflate with Z_FINISH can reach
    // Z_STREAM_END.
    out.resize(deflateBound(&z, static_cast<uLong>(data.size())) + 32);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    z.avail_in = static_cast<uInt>(data.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    int rc = deflate(&z, Z_FINISH);
    size_t written = z.total_out;
    deflateEnd(&z);
    // Tested after deflateEnd, so the throw does not leave zlib's state allocated.
    if (rc != Z_STREAM_END) throw std::runtime_error("gzip: compression failed");
    out.resize(written);
    return out;
}

std::optional<std::string> GzipDecompress(std::string_view data, std::string* error, size_t maxSize) {
    auto fail = [&](const char* why) -> std::optional<std::string> {
        if (error) *error = why;
        return std::nullopt;
    };
    z_stream z{};
    if (inflateInit2(&z, kGzipWindow) != Z_OK) return fail("cannot start decompressor");
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    z.avail_in = static_cast<uInt>(data.size());
    std::string out;
    char buffer[16384];
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        z.next_out = reinterpret_cast<Bytef*>(buffer);
        z.avail_out = sizeof buffer;
        rc = inflate(&z, Z_NO_FLUSH);
        // The whole input was handed over at the start, so Z_BUF_ERROR, no progress possible,
        // means it ended early. Empty input ends here on the first pass.
        if (rc != Z_OK && rc != Z_STREAM_END) {
            inflateEnd(&z);
            return fail(rc == Z_BUF_ERROR ? "gzip stream is cut off" : "not a valid gzip stream");
        }
        out.append(buffer, sizeof buffer - z.avail_out);
        // Checked per chunk, so `out` passes the limit by at most one buffer before the stream is
        // refused; exactly `maxSize` bytes are accepted.
        if (out.size() > maxSize) {
            inflateEnd(&z);
            return fail("gzip stream expands beyond the size limit");
        }
    }
    inflateEnd(&z);
    return out;
}

}  // namespace engine

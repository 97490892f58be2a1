#pragma once
// HttpClient: the game's client of the drawing web API, one base address that stores uploaded
// drawings, hands a drawing out by its id and describes the expansion's content bundle. Bodies travel
// as gzip of UTF-8 JSON in both directions. Each operation returns at once with a task that the HTTP
// thread completes exactly once, after the reply has been read and decoded; callers await it from a
// routine or block on it from a worker, so the main thread never blocks.
//
// Nothing from outside shapes a request beyond its one value: a drawing id must be a plain token and
// goes in as one path segment, a bundle version is an escaped query value. A drawing leaves or
// reaches the machine only over TLS with the peer verified: plain http is taken only for this
// machine's own loopback addresses, where a local stand-in of the service runs. The same rule holds
// for the link the service answers with. A reply is read only up to a size no drawing needs to pass.
#include <memory>
#include <string>
#include <string_view>

#include "game/records/asset_bundle_info.hpp"
#include "game/records/drawing_data.hpp"
#include "game/services/task.hpp"

namespace engine {
struct HttpResponse;
}  // namespace engine

namespace game {

// An absolute https link with a host, no user part and no blank or control character: what the
// game accepts from a service before it opens or shows a link.
bool IsHttpsLink(std::string_view link);
// An https link, or a plain http one to this machine's loopback address.
bool IsServiceLink(std::string_view link);

class HttpClient {
public:
    // The API's base address, ending in "/api/" by convention; a request goes to it followed by
    // the relative path. Empty (the default) means there is no service to reach.
    static constexpr const char* kBaseUrlSetting = "drawing-api.url";
    static constexpr int kTimeoutMs = 30000;
    // The largest reply body taken, compressed, and the largest text it may expand to.
    static constexpr size_t kMaxDrawingReplyBytes = size_t{8} << 20;
    static constexpr size_t kMaxBundleReplyBytes = size_t{1} << 20;
    static constexpr size_t kMaxIdLength = 64;

    explicit HttpClient(std::string baseUrl) : baseUrl(std::move(baseUrl)) {}
    // The client of the address set for this run.
    static HttpClient FromSettings();

    std::string baseUrl;
    // The whole exchange of one request.
    int timeoutMs = kTimeoutMs;

    // Why no request can go to `baseUrl`, or "" when one can.
    std::string AddressProblem() const;
    // 1 to 64 of letters, digits, '_' and '-'.
    static bool IsDrawingId(std::string_view id);

    // The drawing published under `id`. An id that is no plain token, or an unusable address, fails
    // the task before anything is sent.
    std::shared_ptr<Task<DrawingData>> GetDrawing(const std::string& id) const;
    // Uploads the drawing; the result is the link under which the service published it. Without
    // shortening the service is asked for its full link (the gallery reads the drawing's id from it).
    std::shared_ptr<Task<std::string>> PostDrawing(const DrawingData& drawing, bool shorten) const;
    // The descriptor of the content bundle of that version.
    std::shared_ptr<Task<AssetBundleInfo>> GetBundle(const std::string& version) const;

    // The link an upload's reply names, or false with the reason in `error`.
    static bool ReadLink(const engine::HttpResponse& response, std::string& link, std::string& error);
    // The text of a read's reply body: gunzipped, a byte-order mark taken off; false with the reason.
    static bool ReadBody(const engine::HttpResponse& response, size_t maxBytes, std::string& text,
                         std::string& error);
};

}  // namespace game

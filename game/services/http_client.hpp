#pragma once
// HttpClient: the game's client of the drawing web API, one base address that stores uploaded
// drawings. Bodies travel as gzip of the drawing's JSON text. Requests run on the engine's HTTP
// thread; callers wait on the returned operation from a routine, so the main thread never blocks.
//
// A drawing leaves the machine only over TLS: the base address must be https (plain http is taken
// only for this machine's own loopback addresses, where a local stand-in of the service runs).
#include <memory>
#include <string>
#include <string_view>

#include "game/records/drawing_data.hpp"

namespace engine {
class HttpOperation;
struct HttpResponse;
}  // namespace engine

namespace game {

// An absolute https link with a host, no user part and no blank or control character: what the
// game accepts from a service before it opens or shows a link.
bool IsHttpsLink(std::string_view link);

class HttpClient {
public:
    // The API's base address, ending in "/api/" by convention; a request goes to it followed by
    // the relative path. Empty (the default) means there is no service to reach.
    static constexpr const char* kBaseUrlSetting = "drawing-api.url";

    explicit HttpClient(std::string baseUrl) : baseUrl(std::move(baseUrl)) {}
    // The client of the address set for this run.
    static HttpClient FromSettings();

    std::string baseUrl;

    // Why no request can go to `baseUrl`, or "" when one can.
    std::string AddressProblem() const;
    // Starts the upload and returns at once. Without shortening the service is asked for its full
    // link (the gallery reads the drawing's id from it). Call only when AddressProblem() is "".
    std::shared_ptr<engine::HttpOperation> PostDrawing(const DrawingData& drawing, bool shorten) const;
    // The link under which an upload's reply says the drawing was published, or false with the
    // reason in `error`.
    static bool ReadLink(const engine::HttpResponse& response, std::string& link, std::string& error);
};

}  // namespace game

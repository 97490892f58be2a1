#pragma once
// SharingService: the player's drawings to and from the online gallery. Sharing uploads a drawing
// through the drawing web API and hands the returned link to the platform's share sheet, or opens
// the gallery's submit page for it. Receiving: the worker that fetches a drawing that came by link
// stores it and then raises the flag; the main thread polls the flag and reads the drawing only
// after it has seen it raised.
#include <atomic>
#include <functional>
#include <map>
#include <string>

#include "engine/time/routine.hpp"
#include "game/records/drawing_data.hpp"

namespace game {

class SharingService {
public:
    using ErrorCallback = std::function<void(const std::string& error)>;

    virtual ~SharingService() = default;
    static SharingService& instance();
    // Forgets the run's state (the submit-page cache, a waiting drawing): tests start afresh.
    void ResetForTests();

    // The gallery site's address; its submit page is this followed by "drawings/submit?...". Empty
    // (the default) means there is no gallery to open.
    static constexpr const char* kGallerySetting = "gallery.url";

    // Start-up calls Initialize once and Update every frame; the platforms without incoming links
    // need neither.
    virtual void Initialize() {}
    virtual void Update() {}

    std::atomic<bool> recievedDrawing{false};
    DrawingData drawing;
    // Whether Share asks the service for a short link.
    bool shorten = true;

    // Marks the received drawing as used.
    void UseDrawing();

    // Timed routines the caller starts on one of its components. Share uploads the drawing, then
    // offers the localised "ShareText" with the drawing's name and link to the share sheet.
    // ShareCommunity opens the gallery's submit page for the drawing, uploading it first unless this
    // run already did for the unchanged drawing. On failure each logs "Error Sharing: " with the
    // reason and passes the reason to `errorCallback` (when set); each ends in every case. The
    // drawing is copied, so the caller's may go away meanwhile.
    engine::Routine Share(const DrawingData& drawing, ErrorCallback errorCallback);
    engine::Routine ShareCommunity(const DrawingData& drawing, ErrorCallback errorCallback);

    // Reports the share and hands `text` to the platform's share sheet.
    virtual void ShareUrl(const DrawingData& drawing, const std::string& text);

    // The gallery's submit page for a drawing published under `apiId`: title, id and kind as
    // query values, each escaped so that no name can add or change a parameter.
    static std::string SubmitPageUrl(const std::string& galleryUrl, const DrawingData& drawing,
                                     const std::string& apiId);

private:
    engine::Routine RunShare(DrawingData drawing, ErrorCallback errorCallback);
    engine::Routine RunShareCommunity(DrawingData drawing, ErrorCallback errorCallback);
    // Uploads the drawing and leaves its link in `link`, which stays empty after a failure (reported).
    // Awaited by the routines above, whose frames keep the arguments alive.
    engine::Routine Upload(const DrawingData& drawing, bool shortLink, std::string& link,
                           const ErrorCallback& errorCallback);
    static void Fail(const ErrorCallback& errorCallback, const std::string& reason);

    std::map<std::string, std::string> _communityCache;  // drawing key -> submit page, this run only
};

}  // namespace game

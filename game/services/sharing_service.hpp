#pragma once
// SharingService: the player's drawings to and from the online gallery. Sharing uploads a drawing
// through the drawing web API and hands the returned link to the platform's share sheet, or opens
// the gallery's submit page for it. Receiving: a link "olvex2://ID" (from the attribution package, or
// on Android from the host activity) starts a fetch; a thread-pool worker waits for it, checks the
// drawing and publishes it as an immutable snapshot before it raises the flag (release). The main
// thread polls the flag (acquire) and only then takes the snapshot, so it never sees a drawing half
// written, and a later fetch replaces the snapshot instead of writing into one being read (a lock
// held only for the pointer swap guards the pointer itself).
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "engine/platform/device_info.hpp"
#include "engine/time/routine.hpp"
#include "game/records/drawing_data.hpp"

namespace game {

// What the desktop's share panel offers: the share text and the link, shown to the player. The panel
// of a screen answers it (engine::Providers); without one the share is only reported.
class SharePanel {
public:
    virtual void ShowShare(const std::string& text, const std::string& url) = 0;

protected:
    ~SharePanel() = default;
};

class SharingService {
public:
    using ErrorCallback = std::function<void(const std::string& error)>;

    SharingService() = default;
    SharingService(const SharingService&) = delete;
    SharingService& operator=(const SharingService&) = delete;
    virtual ~SharingService() = default;

    // The running platform's variant, made on first use.
    static SharingService& instance();
    static std::unique_ptr<SharingService> Create(engine::RuntimePlatform platform);
    // Forgets the run's state: the next use makes the running platform's variant afresh (or takes
    // `replacement`). A service let go stays allocated, since a fetch in flight may still publish
    // into it.
    static void ResetForTests(std::unique_ptr<SharingService> replacement = nullptr);

    static constexpr const char* kLinkPrefix = "olvex2://";
    // The gallery site's address; its submit page is this followed by "drawings/submit?...". Empty
    // (the default) means there is no gallery to open.
    static constexpr const char* kGallerySetting = "gallery.url";

    // Start-up calls Initialize once: the link handler listens to the attribution package's deep
    // links from then on. Update runs every frame and does nothing.
    virtual void Initialize();
    virtual void Update() {}

    std::atomic<bool> recievedDrawing{false};
    // Whether Share asks the service for a short link.
    bool shorten = true;

    // The last drawing received (never null; an empty drawing before any). Read it after seeing
    // `recievedDrawing` set; the snapshot stays valid however long it is held.
    std::shared_ptr<const DrawingData> drawing() const;
    // Publishes `received` as the waiting drawing: the snapshot first, then the flag.
    void Receive(DrawingData received);
    // Takes the waiting drawing: reports its use and lowers the flag. The snapshot stays.
    void UseDrawing();

    // A link from the attribution package: ignored unless it holds "olvex2://"; every occurrence of
    // the prefix is removed and the rest fetched.
    void OnLink(const std::string& link);
    // Starts fetching the drawing `drawingId` and returns at once. A failed fetch, or a drawing that
    // fails the check, is logged as "Error Opening Drawing: " with why; nothing else changes.
    virtual void OnDrawing(const std::string& drawingId);

    // Timed routines the caller starts on one of its components. Share uploads the drawing, then
    // offers the localised "ShareText" with the drawing's name and link to the share sheet.
    // ShareCommunity opens the gallery's submit page for the drawing, uploading it first unless this
    // run already did for the unchanged drawing. On failure each logs "Error Sharing: " with the
    // reason and passes the reason to `errorCallback` (when set); each ends in every case. The
    // drawing is copied, so the caller's may go away meanwhile.
    engine::Routine Share(const DrawingData& drawing, ErrorCallback errorCallback);
    engine::Routine ShareCommunity(const DrawingData& drawing, ErrorCallback errorCallback);

    // Reports the share. The desktop's variant also shows it on the share panel; Android's hands
    // `text` to the share sheet.
    virtual void ShareUrl(const DrawingData& drawing, const std::string& text, const std::string& url);

    // The gallery's submit page for a drawing published under `apiId`: title, id and kind as
    // query values, each escaped so that no name can add or change a parameter.
    static std::string SubmitPageUrl(const std::string& galleryUrl, const DrawingData& drawing,
                                     const std::string& apiId);
    // Every occurrence of "olvex2://" taken out.
    static std::string WithoutPrefix(std::string link);

private:
    engine::Routine RunShare(DrawingData drawing, ErrorCallback errorCallback);
    engine::Routine RunShareCommunity(DrawingData drawing, ErrorCallback errorCallback);
    // Uploads the drawing and leaves its link in `link`, which stays empty after a failure (reported).
    // Awaited by the routines above, whose frames keep the arguments alive.
    engine::Routine Upload(const DrawingData& drawing, bool shortLink, std::string& link,
                           const ErrorCallback& errorCallback);
    static void Fail(const ErrorCallback& errorCallback, const std::string& reason);

    std::map<std::string, std::string> _communityCache;  // drawing key -> submit page, this run only
    // Held only to swap or copy the pointer: the drawing itself is never written once published.
    mutable std::mutex _drawingMutex;
    std::shared_ptr<const DrawingData> _drawing = std::make_shared<const DrawingData>();
};

// The Linux desktop: the share panel shows the text and link, the text goes to the clipboard.
class SteamSharingService : public SharingService {
public:
    void ShareUrl(const DrawingData& drawing, const std::string& text, const std::string& url) override;
};

// Android: incoming links also come from the host activity, and shares go to its share sheet. Every
// failure of the host is logged and swallowed.
class AndroidSharingService : public SharingService {
public:
    void Initialize() override;
    void ShareUrl(const DrawingData& drawing, const std::string& text, const std::string& url) override;
    // Asks the host for its current link and fetches the drawing it names.
    void OpenUrl();
};

}  // namespace game

#pragma once
// The attribution-tracking package: reports each start of the application and named events, and
// delivers deep links (the link that installed or opened the game, deferred or direct) to its
// listeners on the main thread. The desktop body measures nothing: it notes each call as one JSON
// line in a file of the data folder (the conversion key is never written), and delivers only links
// handed to it (the program's --link).
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/delegate.hpp"

namespace engine {

class MainThreadQueue;

struct AttributionEvent {
    std::string name;
    std::string attribute1;
};

class AttributionService {
public:
    using LinkListener = Delegate<const std::string&>;
    virtual ~AttributionService() = default;

    virtual void Initialize(const std::string& advertiserId, const std::string& conversionKey) = 0;
    virtual void MeasureSession() = 0;
    // Asks for a deferred deep link; one found arrives through the listeners.
    virtual void CheckForDeferredDeepLink(int timeoutMs) = 0;
    virtual void MeasureEvent(const AttributionEvent& event) = 0;

    void AddDeepLinkListener(LinkListener listener);
    void RemoveDeepLinkListener(const LinkListener& listener);
    // Hands `link` to every listener now.
    void DeliverDeepLink(const std::string& link);
    // A direct deep link arrives from outside; by default it is handed to the listeners at once.
    // It comes by value because overrides keep it.
    virtual void ReceiveLink(std::string link) {  // NOLINT(performance-unnecessary-value-param)
        DeliverDeepLink(link);
    }
    size_t listenerCount() const { return _listeners.size(); }

protected:
    virtual void OnListenerAdded() {}

private:
    std::vector<LinkListener> _listeners;
};

class DesktopAttribution : public AttributionService {
public:
    // `file` gives the file the calls are noted in at the moment of the call (the data folder may
    // move); none notes nothing.
    explicit DesktopAttribution(MainThreadQueue& mainThread, std::function<std::filesystem::path()> file = {})
        : _mainThread(mainThread), _file(std::move(file)) {}

    void Initialize(const std::string& advertiserId, const std::string& conversionKey) override;
    void MeasureSession() override;
    void CheckForDeferredDeepLink(int timeoutMs) override;
    void MeasureEvent(const AttributionEvent& event) override;

    // A link that arrived before anyone listened is kept and handed, on a later frame, to the
    // first listener, as a phone's package does once the game has subscribed.
    void ReceiveLink(std::string link) override;

protected:
    void OnListenerAdded() override;

private:
    void Note(const std::string& jsonLine);

    MainThreadQueue& _mainThread;
    std::function<std::filesystem::path()> _file;
    bool _appendFailed = false;
    std::string _pending;
    // Lets a queued delivery notice that this service was replaced meanwhile.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace engine

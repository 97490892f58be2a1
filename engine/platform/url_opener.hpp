#pragma once
// Opens a link with the platform (the browser, or the app that handles its scheme). Only the
// schemes in `allowedSchemes` are opened, so a link from outside cannot start arbitrary handlers.
// The desktop body runs `xdg-open` directly (no shell) and reports whether it succeeded.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // True when the platform took the link.
    virtual bool OpenUrl(const std::string& url) = 0;

    std::vector<std::string> allowedSchemes{"http", "https", "olvex2"};
    // The link's scheme is allowed (compared without case) and the link holds no control character.
    bool IsAllowed(std::string_view url) const;
};

class DesktopUrlOpener : public UrlOpener {
public:
    bool OpenUrl(const std::string& url) override;
    // The opener program, found on PATH; run with the link as its one argument.
    std::string program = "xdg-open";
    // How long to wait for the opener's verdict before counting the link as handed over.
    int waitMilliseconds = 3000;
};

}  // namespace engine

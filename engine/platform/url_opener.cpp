/*
 * Checks a link's scheme, then starts the opener program as a child process and polls it for an
 * exit status. The calling thread is blocked meanwhile, for about waitMilliseconds at the longest.
 * An exit code of 0, or a child still running at the deadline, counts as success; a refused link,
 * a failed start or another exit is logged and gives false.
 */
#include "engine/platform/url_opener.hpp"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstring>
#include <thread>

#include "engine/object/log.hpp"

extern char** environ;

namespace engine {

bool UrlOpener::IsAllowed(std::string_view url) const {
    if (std::any_of(url.begin(), url.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }))
        return false;
    size_t colon = url.find(':');
    // With no colon, or nothing before it, there is no scheme to look up.
    if (colon == std::string_view::npos || colon == 0) return false;
    std::string scheme(url.substr(0, colon));
    // Only the link's scheme is lowered ("HTTPS" becomes "https"), so an entry in allowedSchemes
    // must be lower case to match.
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return std::find(allowedSchemes.begin(), allowedSchemes.end(), scheme) != allowedSchemes.end();
}

bool DesktopUrlOpener::OpenUrl(const std::string& url) {
    if (!IsAllowed(url)) {
        Log::Error("Refused to open link with a scheme that is not allowed: " + url);
        return false;
    }
    std::vector<char*> argv{program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    // posix_spawnp returns the error number itself, so errno is not consulted.
    if (rc != 0) {
        Log::Error("Could not open link (" + program + ": " + std::strerror(rc) + ")");
        return false;
    }
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMilliseconds);
    for (;;) {
        int status = 0;
        pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
            Log::Error("Could not open link (" + program + " failed)");
            return false;
        }
        if (done < 0) return true;  // already reaped elsewhere; the launch itself worked
        if (std::chrono::steady_clock::now() >= deadline) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Still running (a browser started in the foreground): it took the link; reap it later.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    return true;
}

}  // namespace engine

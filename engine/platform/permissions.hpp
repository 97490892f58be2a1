#pragma once
// Runtime permissions of the phone (storage, for instance). The desktop grants everything.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class PermissionAnswer { Granted, Denied, DeniedAndDontAskAgain };

struct PermissionCallbacks {
    std::function<void(const std::string&)> onGranted;
    std::function<void(const std::string&)> onDenied;
    std::function<void(const std::string&)> onDeniedAndDontAskAgain;
};

class PermissionService {
public:
    virtual ~PermissionService() = default;
    // May throw when the platform cannot answer the question.
    virtual bool HasPermission(std::string_view permission) = 0;
    // Asks the player; exactly one callback runs with the answer, on the main thread.
    virtual void RequestPermission(std::string_view permission, PermissionCallbacks callbacks) = 0;
};

// Runs the callback that matches `answer`, when it is set.
void Deliver(const PermissionCallbacks& callbacks, const std::string& permission, PermissionAnswer answer);

class DesktopPermissions : public PermissionService {
public:
    bool HasPermission(std::string_view permission) override;
    void RequestPermission(std::string_view permission, PermissionCallbacks callbacks) override;
};

}  // namespace engine

/*
 * Picks the one callback that fits an answer. The desktop service answers Granted at once, so
 * `onGranted` runs before RequestPermission returns.
 */
#include "engine/platform/permissions.hpp"

namespace engine {

void Deliver(const PermissionCallbacks& callbacks, const std::string& permission, PermissionAnswer answer) {
    const auto& callback = answer == PermissionAnswer::Granted  ? callbacks.onGranted
                           : answer == PermissionAnswer::Denied ? callbacks.onDenied
                                                                : callbacks.onDeniedAndDontAskAgain;
    // Calling an empty std::function would throw, so an answer without a callback is dropped.
    if (callback) callback(permission);
}

bool DesktopPermissions::HasPermission(std::string_view) { return true; }

void DesktopPermissions::RequestPermission(std::string_view permission, PermissionCallbacks callbacks) {
    Deliver(callbacks, std::string(permission), PermissionAnswer::Granted);
}

}  // namespace engine

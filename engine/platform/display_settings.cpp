/*
 * Stores what applyFullScreen reports, or the request when none is installed.
 */
#include "engine/platform/display_settings.hpp"

namespace engine {

void DisplaySettings::SetFullScreen(bool on) { _fullScreen = applyFullScreen ? applyFullScreen(on) : on; }

}  // namespace engine

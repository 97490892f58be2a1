#pragma once
// Facts about the device the game runs on. The build runs as the Linux desktop by default; tests
// and the program's --platform flag can pick another platform so that its service variants run.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class RuntimePlatform {
    LinuxDesktop,
    WindowsDesktop,
    Android,
    IPhone,
    WindowsStoreX86,
    WindowsStoreX64,
    WindowsStoreARM,
    WindowsPhone,
};

// "linux" (also "desktop"), "windows", "android", "iphone", "windows-store-x86",
// "windows-store-x64", "windows-store-arm", "windows-phone".
std::optional<RuntimePlatform> ParseRuntimePlatform(std::string_view name);
std::string_view RuntimePlatformName(RuntimePlatform platform);
bool IsWindowsStore(RuntimePlatform platform);

// The language's English name as the platform names it ("English", "German", "ChineseSimplified",
// ...) for a locale such as "de_DE.UTF-8"; "Unknown" when the locale names no language it knows.
std::string SystemLanguageFromLocale(std::string_view locale);

struct DeviceInfo {
    RuntimePlatform platform = RuntimePlatform::LinuxDesktop;
    std::string systemLanguage = "English";
    int screenWidth = 1280;
    int screenHeight = 720;
    std::string applicationId = "org.olvex.game";
    std::string version = "0.1.0";

    // Language from the process's locale (LC_ALL, LC_MESSAGES, LANG); the rest at defaults.
    static DeviceInfo FromEnvironment();
};

}  // namespace engine

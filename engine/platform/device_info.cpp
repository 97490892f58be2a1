/*
 * Translates between platform values and their names, and turns the process's locale into a
 * language name. FromEnvironment picks the locale variable and leaves its reading to
 * SystemLanguageFromLocale; the lookups are linear searches through two constant tables.
 */
#include "engine/platform/device_info.hpp"

#include <array>
#include <cstdlib>
#include <utility>

namespace engine {
namespace {

// Read in both directions, so a new platform needs one row here for parsing and naming alike.
constexpr std::array<std::pair<RuntimePlatform, std::string_view>, 8> kPlatformNames{{
    {RuntimePlatform::LinuxDesktop, "linux"},
    {RuntimePlatform::WindowsDesktop, "windows"},
    {RuntimePlatform::Android, "android"},
    {RuntimePlatform::IPhone, "iphone"},
    {RuntimePlatform::WindowsStoreX86, "windows-store-x86"},
    {RuntimePlatform::WindowsStoreX64, "windows-store-x64"},
    {RuntimePlatform::WindowsStoreARM, "windows-store-arm"},
    {RuntimePlatform::WindowsPhone, "windows-phone"},
}};

// Several codes may share a name, as "nb", "no" and "nn" do. Chinese is absent because its name
// also depends on the territory.
constexpr std::array<std::pair<std::string_view, std::string_view>, 42> kLanguages{{
    {"af", "Afrikaans"},     {"ar", "Arabic"},        {"eu", "Basque"},    {"be", "Belarusian"},
    {"bg", "Bulgarian"},     {"ca", "Catalan"},       {"cs", "Czech"},     {"da", "Danish"},
    {"nl", "Dutch"},         {"en", "English"},       {"et", "Estonian"},  {"fo", "Faroese"},
    {"fi", "Finnish"},       {"fr", "French"},        {"de", "German"},    {"el", "Greek"},
    {"he", "Hebrew"},        {"hu", "Hungarian"},     {"is", "Icelandic"}, {"id", "Indonesian"},
    {"it", "Italian"},       {"ja", "Japanese"},      {"ko", "Korean"},    {"lv", "Latvian"},
    {"lt", "Lithuanian"},    {"nb", "Norwegian"},     {"no", "Norwegian"}, {"nn", "Norwegian"},
    {"pl", "Polish"},        {"pt", "Portuguese"},    {"ro", "Romanian"},  {"ru", "Russian"},
    {"sr", "SerboCroatian"}, {"hr", "SerboCroatian"}, {"sk", "Slovak"},    {"sl", "Slovenian"},
    {"es", "Spanish"},       {"sv", "Swedish"},       {"th", "Thai"},      {"tr", "Turkish"},
    {"uk", "Ukrainian"},     {"vi", "Vietnamese"},
}};

}  // namespace

std::optional<RuntimePlatform> ParseRuntimePlatform(std::string_view name) {
    // An alias for parsing only: RuntimePlatformName gives "linux" back.
    if (name == "desktop") return RuntimePlatform::LinuxDesktop;
    for (auto& [p, n] : kPlatformNames) {
        if (n == name) return p;
    }
    return std::nullopt;
}

std::string_view RuntimePlatformName(RuntimePlatform platform) {
    for (auto& [p, n] : kPlatformNames) {
        if (p == platform) return n;
    }
    return "linux";
}

bool IsWindowsStore(RuntimePlatform platform) {
    return platform == RuntimePlatform::WindowsStoreX86 || platform == RuntimePlatform::WindowsStoreX64 ||
           platform == RuntimePlatform::WindowsStoreARM;
}

std::string SystemLanguageFromLocale(std::string_view locale) {
    // "de_DE.UTF-8@euro" -> language "de", territory "DE"; "C" and "POSIX" mean no choice: English.
    std::string_view base = locale.substr(0, locale.find_first_of(".@"));
    if (base.empty() || base == "C" || base == "POSIX") return "English";
    size_t sep = base.find_first_of("_-");
    std::string_view language = base.substr(0, sep);
    std::string_view territory = sep == std::string_view::npos ? std::string_view() : base.substr(sep + 1);
    // "zh_TW" gives "ChineseTraditional", "zh_CN" gives "ChineseSimplified", and a bare "zh" gives
    // "Chinese".
    if (language == "zh") {
        if (territory == "TW" || territory == "HK" || territory == "MO" || territory == "Hant") {
            return "ChineseTraditional";
        }
        if (territory.empty()) return "Chinese";
        return "ChineseSimplified";
    }
    for (auto& [code, name] : kLanguages) {
        // The match is exact and case-sensitive: "de" is found, "DE" ends as "Unknown".
        if (code == language) return std::string(name);
    }
    return "Unknown";
}

DeviceInfo DeviceInfo::FromEnvironment() {
    DeviceInfo info;
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(var);
        // An empty variable counts as unset. The first one with a value decides, even when it
        // names no known language: LC_ALL "C" with LANG "de_DE" gives "English".
        if (value && *value) {
            info.systemLanguage = SystemLanguageFromLocale(value);
            break;
        }
    }
    return info;
}

}  // namespace engine

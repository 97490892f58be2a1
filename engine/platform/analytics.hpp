#pragma once
// The engine's analytics: named custom events with a few parameters. The desktop body appends one
// JSON line per event to a file in the data folder.
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

using AnalyticsValue = std::variant<int64_t, double, bool, std::string>;
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void CustomEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
};

class DesktopAnalytics : public Analytics {
public:
    explicit DesktopAnalytics(std::filesystem::path file) : _file(std::move(file)) {}
    void CustomEvent(const std::string& name, const AnalyticsParameters& parameters) override;
    const std::filesystem::path& file() const { return _file; }

    // The line written for one event: {"time":ms,"event":name,"parameters":{...}}.
    static std::string ToJsonLine(const std::string& name, const AnalyticsParameters& parameters,
                                  int64_t utcMilliseconds);

private:
    std::filesystem::path _file;
    bool _appendFailed = false;
};

}  // namespace engine

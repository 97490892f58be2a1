#pragma once
// A calendar date and time of day in 100-nanosecond ticks from 0001-01-01T00:00:00, the range and
// resolution the saved texts carry (years 1 to 9999). The game's dates are UTC; no time zone is kept.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class DateTime {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerDay = 864'000'000'000;
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31T23:59:59.9999999

    struct Fields {
        int year, month, day, hour, minute, second;
        int64_t fraction;  // ticks within the second
    };

    constexpr DateTime() = default;  // the zero date-time, year 1
    // nullopt outside years 1 to 9999.
    static std::optional<DateTime> FromTicks(int64_t ticks);
    // nullopt for a date or time of day that does not exist.
    static std::optional<DateTime> FromFields(const Fields& f);
    static DateTime UnixEpoch();
    static DateTime UtcNow();
    // The wall-clock time of the device's time zone (TZ), as a date with no zone.
    static DateTime LocalNow();

    // Lenient reading of common date-time texts: "2015-08-12T09:05:07.042Z", the same with up to seven
    // fraction digits and a "+01:00" offset, "2015-08-12 09:05", "2015/08/12", "08/12/2015 09:05:07".
    // A text with a zone gives that instant in UTC; one without is taken as written.
    static std::optional<DateTime> TryParse(std::string_view text);

    int64_t ticks() const { return _ticks; }
    Fields fields() const;
    int year() const { return fields().year; }
    // nullopt when the result leaves years 1 to 9999.
    std::optional<DateTime> AddMilliseconds(int64_t ms) const;
    double SecondsSince(DateTime earlier) const {
        return static_cast<double>(_ticks - earlier._ticks) / TicksPerSecond;
    }

    // "yyyy-MM-ddTHH:mm:ss.fffZ", milliseconds truncated: the saved form.
    std::string ToJsonText() const;
    void AppendJsonText(std::string& out) const;
    // Full resolution, "yyyy-MM-dd HH:mm:ss.fffffff": stable within a run, for in-memory keys.
    std::string ToString() const;

    // NOLINTNEXTLINE(modernize-use-nullptr): the check misreads the defaulted operator's compare with 0
    auto operator<=>(const DateTime&) const = default;

private:
    explicit constexpr DateTime(int64_t ticks) : _ticks(ticks) {}
    int64_t _ticks = 0;
};

}  // namespace game

/*
 * Converts between calendar fields, text and a count of 100-nanosecond ticks since 0001-01-01.
 * Dates pass through a day count: the two civil-day functions work from 1970, and kDaysToEpoch
 * shifts the result to year 1. TryParse moves a Cursor over the text to fill Fields, lets
 * FromFields check the ranges, then applies any zone offset through FromTicks. The text writers
 * split the ticks with fields() and share AppendDateAndTime.
 */
#include "game/records/date_time.hpp"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace game {

namespace {

// Days from 1970-01-01 of a proleptic Gregorian date (H. Hinnant's civil-days algorithm).
constexpr int64_t DaysFromCivil(int64_t y, int m, int d) {
    // January and February count as the end of the previous year, so a leap day falls last in a
    // year that starts in March.
    y -= m <= 2;
    // Rounds down for negative years, where plain division rounds toward zero: -1 gives era -1,
    // not 0.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Day of the March-based year, from 0: 1 March gives 2 / 5 = 0, and 1 January gives (153 * 10
    // + 2) / 5 = 306.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 years hold 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01.
    return era * 146097 + doe - 719468;
}

// DaysFromCivil(1, 1, 1) is 306 - 719468 = -719162, so this is 719162.
constexpr int64_t kDaysToEpoch = -DaysFromCivil(1, 1, 1);  // days from 0001-01-01 to 1970-01-01

void CivilFromDays(int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes out the leap days before dividing by 365: day 1460, the last of the first four years,
    // gives 1459 / 365 = 3, not 4.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Inverts the month formula of DaysFromCivil: day 306 gives 1532 / 153 = 10, which becomes
    // January below.
    const int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// `m` must be 1 to 12, as it indexes the table.
int DaysInMonth(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// Fills from the right and pads with zeros, so 7 at width 2 gives "07". `value` must not be
// negative and `width` must not exceed the buffer; digits beyond the width are lost.
void AppendDigits(std::string& out, int64_t value, int width) {
    char buf[20];
    for (int i = width - 1; i >= 0; --i) {
        buf[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    out.append(buf, static_cast<size_t>(width));
}

// A cursor over a date text; every reader leaves the cursor unchanged when it fails.
struct Cursor {
    std::string_view s;
    size_t i = 0;

    bool End() const { return i >= s.size(); }
    // Yields '\0' at the end, so the digit and space loops stop there without a test of their own.
    char Peek() const { return End() ? '\0' : s[i]; }
    bool Eat(char c) {
        if (Peek() != c) return false;
        ++i;
        return true;
    }
    void SkipSpaces() {
        while (Peek() == ' ' || Peek() == '\t') ++i;
    }
    // minDigits to maxDigits decimal digits.
    bool Number(int minDigits, int maxDigits, int& value) {
        size_t start = i;
        int v = 0;
        // Stops at maxDigits even when more digits follow: "123" read with a maximum of 2 gives 12
        // and leaves the 3 for the next reader.
        while (i - start < static_cast<size_t>(maxDigits) && Peek() >= '0' && Peek() <= '9')
            v = v * 10 + (s[i++] - '0');
        if (i - start < static_cast<size_t>(minDigits)) {
            i = start;
            return false;
        }
        value = v;
        return true;
    }
};

// Seconds and fraction are optional. Only digit counts are checked here; an hour of 25 passes and
// is refused later by FromFields.
bool ReadTime(Cursor& c, DateTime::Fields& f) {
    if (!c.Number(1, 2, f.hour) || !c.Eat(':') || !c.Number(2, 2, f.minute)) return false;
    if (c.Eat(':')) {
        if (!c.Number(2, 2, f.second)) return false;
        if (c.Peek() == '.' || c.Peek() == ',') {
            ++c.i;
            // The first digit is worth a tenth of a second: ".25" adds 2 * 1,000,000 + 5 * 100,000
            // = 2,500,000 ticks.
            int64_t scale = DateTime::TicksPerSecond / 10;
            size_t start = c.i;
            while (c.Peek() >= '0' && c.Peek() <= '9') {
                f.fraction += (c.s[c.i++] - '0') * scale;  // digits past the seventh add nothing
                scale /= 10;
            }
            if (c.i == start) return false;
        }
    }
    return true;
}

// Offset in minutes east of UTC; true when a zone was written.
bool ReadZone(Cursor& c, int& offsetMinutes, bool& ok) {
    ok = true;
    c.SkipSpaces();
    if (c.Eat('Z') || c.Eat('z')) {
        offsetMinutes = 0;
        return true;
    }
    char sign = c.Peek();
    // No sign means no zone, which is not an error; TryParse itself refuses any text left over.
    if (sign != '+' && sign != '-') return false;
    ++c.i;
    int hours = 0, minutes = 0;
    if (!c.Number(2, 2, hours)) {
        ok = false;
        return false;
    }
    if (c.Eat(':')) {
        if (!c.Number(2, 2, minutes)) ok = false;
    } else {
        // Without a colon the minutes are optional: "+05" and "+0530" both pass, while "+05:"
        // fails above.
        c.Number(2, 2, minutes);
    }
    if (hours > 14 || minutes > 59) ok = false;
    // "-03:30" gives -(3 * 60 + 30) = -210.
    offsetMinutes = (hours * 60 + minutes) * (sign == '-' ? -1 : 1);
    return true;
}

}  // namespace

std::optional<DateTime> DateTime::FromTicks(int64_t ticks) {
    if (ticks < 0 || ticks > MaxTicks) return std::nullopt;
    return DateTime(ticks);
}

std::optional<DateTime> DateTime::FromFields(const Fields& f) {
    // The month is tested before DaysInMonth uses it, and the order of the conditions ensures
    // that.
    if (f.year < 1 || f.year > 9999 || f.month < 1 || f.month > 12 || f.day < 1 ||
        f.day > DaysInMonth(f.year, f.month) || f.hour < 0 || f.hour > 23 || f.minute < 0 || f.minute > 59 ||
        f.second < 0 || f.second > 59 || f.fraction < 0 || f.fraction >= TicksPerSecond)
        return std::nullopt;
    int64_t days = DaysFromCivil(f.year, f.month, f.day) + kDaysToEpoch;
    return DateTime(days * TicksPerDay + ((f.hour * 60 + f.minute) * 60 + f.second) * TicksPerSecond +
                    f.fraction);
}

DateTime DateTime::UnixEpoch() { return DateTime(kDaysToEpoch * TicksPerDay); }

DateTime DateTime::UtcNow() {
    auto since = std::chrono::system_clock::now().time_since_epoch();
    int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
    return DateTime(UnixEpoch()._ticks + ticks);
}

DateTime DateTime::LocalNow() {
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    int64_t fraction = std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch() -
                                                                            std::chrono::seconds(seconds))
                           .count() /
                       100;
    // to_time_t may round up to the next second, which would make the remainder negative.
    if (fraction < 0) fraction = 0;
    // tm_year counts from 1900 and tm_mon from 0. tm_sec can be 60 in a leap second, which
    // FromFields would refuse, so it is held at 59.
    auto date = FromFields({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                            local.tm_min, std::min(local.tm_sec, 59), fraction});
    return date ? *date : UtcNow();
}

DateTime::Fields DateTime::fields() const {
    Fields f{};
    int64_t days = _ticks / TicksPerDay;
    int64_t rest = _ticks % TicksPerDay;
    CivilFromDays(days - kDaysToEpoch, f.year, f.month, f.day);
    int64_t seconds = rest / TicksPerSecond;
    f.fraction = rest % TicksPerSecond;
    f.hour = static_cast<int>(seconds / 3600);
    f.minute = static_cast<int>(seconds / 60 % 60);
    f.second = static_cast<int>(seconds % 60);
    return f;
}

std::optional<DateTime> DateTime::AddMilliseconds(int64_t ms) const {
    // Anything past this many milliseconds leaves the range whatever the start.
    if (ms > MaxTicks / TicksPerMillisecond || ms < -(MaxTicks / TicksPerMillisecond)) return std::nullopt;
    // The bound above keeps the product within MaxTicks, so it cannot overflow before FromTicks
    // tests the sum.
    return FromTicks(_ticks + ms * TicksPerMillisecond);
}

namespace {
// "yyyy-MM-dd<between>HH:mm:ss." followed by the fraction's first `fractionDigits` digits.
void AppendDateAndTime(std::string& out, const DateTime::Fields& f, char between, int64_t fraction,
                       int fractionDigits) {
    AppendDigits(out, f.year, 4);
    out += '-';
    AppendDigits(out, f.month, 2);
    out += '-';
    AppendDigits(out, f.day, 2);
    out += between;
    AppendDigits(out, f.hour, 2);
    out += ':';
    AppendDigits(out, f.minute, 2);
    out += ':';
    AppendDigits(out, f.second, 2);
    out += '.';
    AppendDigits(out, fraction, fractionDigits);
}
}  // namespace

void DateTime::AppendJsonText(std::string& out) const {
    Fields f = fields();
    // Cut, not rounded, to milliseconds: a fraction of 1,239,999 ticks is written as ".123".
    AppendDateAndTime(out, f, 'T', f.fraction / TicksPerMillisecond, 3);
    out += 'Z';
}

std::string DateTime::ToJsonText() const {
    std::string s;
    AppendJsonText(s);
    return s;
}

std::string DateTime::ToString() const {
    Fields f = fields();
    std::string out;
    // Seven digits hold every tick, so nothing is lost here.
    AppendDateAndTime(out, f, ' ', f.fraction, 7);
    return out;
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    Cursor c{text};
    c.SkipSpaces();
    Fields f{};
    int first = 0;
    size_t start = c.i;
    if (!c.Number(1, 4, first)) return std::nullopt;
    // Exactly four digits must come before the separator; "12/" falls through to the month-first
    // form.
    if (c.i - start == 4 && (c.Peek() == '-' || c.Peek() == '/')) {
        // year first: yyyy-MM-dd or yyyy/MM/dd
        char sep = c.s[c.i++];
        f.year = first;
        if (!c.Number(1, 2, f.month) || !c.Eat(sep) || !c.Number(1, 2, f.day)) return std::nullopt;
    } else if (c.Eat('/')) {
        // month first: MM/dd/yyyy
        f.month = first;
        if (!c.Number(1, 2, f.day) || !c.Eat('/') || !c.Number(4, 4, f.year)) return std::nullopt;
    } else {
        return std::nullopt;
    }
    if (c.Eat('T') || c.Eat('t')) {
        if (!ReadTime(c, f)) return std::nullopt;
    } else if (c.Peek() == ' ' || c.Peek() == '\t') {
        c.SkipSpaces();
        // After a space the time is optional, so "2024-01-02 +02:00" is accepted; after a 'T' it
        // is required.
        if (!c.End() && c.Peek() >= '0' && c.Peek() <= '9' && !ReadTime(c, f)) return std::nullopt;
    }
    int offset = 0;
    bool zoneOk = true;
    bool zoned = ReadZone(c, offset, zoneOk);
    if (!zoneOk) return std::nullopt;
    c.SkipSpaces();
    if (!c.End()) return std::nullopt;
    auto local = FromFields(f);
    // Without a zone the fields are kept as written, with no conversion.
    if (!local || !zoned) return local;
    // Zones east of UTC are ahead of it, so the offset is subtracted: 12:00+02:00 becomes 10:00.
    // FromTicks gives empty if this leaves the range.
    return FromTicks(local->_ticks - int64_t{offset} * 60 * TicksPerSecond);
}

}  // namespace game

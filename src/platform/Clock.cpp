// Clock: calendar arithmetic for LocalDateTime (proleptic Gregorian, days counted from
// 1970-01-01) and the wall clock that follows game time.
#include "platform/Clock.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace topten {

namespace {

// Century years are leap only when divisible by 400: 2000 is, 1900 is not.
bool IsLeap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month must already be 1-12, because it indexes the table unchecked.
int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

// Years are counted from March, so the leap day comes last and one formula gives the days before
// each month. For 1970-01-01, y becomes 1969, era 4, yoe 369, doy 306 and doe 135080; 584388 +
// 135080 - 719468 is 0.
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

LocalDateTime CivilFromSeconds(std::int64_t total) {
    std::int64_t days = total / 86400;
    std::int64_t rest = total % 86400;
    // Division truncates toward zero, so times before 1970 leave a negative rest. A total of -1
    // becomes day -1 with rest 86399, which is 1969-12-31T23:59:59.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    const std::int64_t z = days + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    // Takes out the leap days before dividing by 365. The last term matters on the final day of a
    // 400-year era: doe 146096 gives 145999 / 365 = 399, where 146000 would give year 400.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // mp is 0 for March; 10 and 11 are January and February, which belong to the next calendar
    // year.
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int year = static_cast<int>(yoe + era * 400 + (month <= 2));
    return {year,
            month,
            day,
            static_cast<int>(rest / 3600),
            static_cast<int>(rest / 60 % 60),
            static_cast<int>(rest % 60)};
}

std::int64_t TotalSeconds(const LocalDateTime& t) {
    return DaysFromCivil(t.year, t.month, t.day) * 86400 + t.hour * 3600 + t.minute * 60 + t.second;
}

constexpr LocalDateTime kLatest{9999, 12, 31, 23, 59, 59};

}  // namespace

std::optional<LocalDateTime> LocalDateTime::Parse(std::string_view text) {
    // Digits everywhere except the separators of "YYYY-MM-DDTHH:MM:SS".
    static constexpr std::string_view kShape = "0000-00-00T00:00:00";
    if (text.size() != kShape.size()) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (kShape[i] == '0' ? !digit : text[i] != kShape[i]) {
            return std::nullopt;
        }
    }
    auto number = [text](std::size_t at, std::size_t length) {
        int value = 0;
        for (std::size_t i = at; i < at + length; ++i) {
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    LocalDateTime t{number(0, 4),  number(5, 2),  number(8, 2),
                    number(11, 2), number(14, 2), number(17, 2)};
    // The month is checked before DaysInMonth uses it as an index. 2024-02-29 passes, 2023-02-29
    // is refused.
    if (t.year < 1 || t.month < 1 || t.month > 12 || t.day < 1 ||
        t.day > DaysInMonth(t.year, t.month) || t.hour > 23 || t.minute > 59 || t.second > 59) {
        return std::nullopt;
    }
    return t;
}

std::string LocalDateTime::ToString() const {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", year, month, day, hour,
                  minute, second);
    return text;
}

std::string LocalDateTime::FileStamp() const {
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02d", year, month, day, hour, minute,
                  second);
    return text;
}

LocalDateTime LocalDateTime::AddSeconds(std::int64_t seconds) const {
    // A result past either end stops there, so the year stays within the four digits that Parse
    // accepts.
    const std::int64_t target =
        std::clamp(TotalSeconds(*this) + seconds, TotalSeconds(Earliest()), TotalSeconds(kLatest));
    return CivilFromSeconds(target);
}

// Negative when `earlier` is in fact later; the fields carry no time zone, so clock changes are
// not accounted for.
std::int64_t LocalDateTime::SecondsSince(const LocalDateTime& earlier) const {
    return TotalSeconds(*this) - TotalSeconds(earlier);
}

LocalDateTime LocalDateTime::FromSystemClock() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0; a leap second, 60, becomes 59 to stay in Parse's
    // range.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     std::min(local.tm_sec, 59)};
}

LocalDateTime WallClock::Now() const {
    // The epsilon keeps an elapsed time that rounding left just below a whole second from showing
    // the previous one.
    return base_.AddSeconds(static_cast<std::int64_t>(std::floor(elapsed_ + GameClock::kEpsilon)));
}

}  // namespace topten

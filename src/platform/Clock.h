// Clock: every notion of time the game has.
//   GameClock     - seconds of game time, advanced only by Engine::Frame
//   LocalDateTime - a local calendar date and time ("YYYY-MM-DDTHH:MM:SS"), value type
//   WallClock     - the device's local date and time; set by the front-end or a test, then moved
//                   forward by the game time of each frame
// Game timing comes from the frame clock, never from the system clock.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace topten {

class GameClock {
  public:
    // Sums of frame times drift by rounding; 30 frames of 1/60 s still count as 0.5 s.
    static constexpr double kEpsilon = 1e-6;

    double time() const { return time_; }
    double deltaTime() const { return deltaTime_; }
    std::int64_t frameCount() const { return frameCount_; }
    // True once game time has reached `moment` (within kEpsilon).
    bool Reached(double moment) const { return time_ + kEpsilon >= moment; }

  private:
    friend class Engine;
    void Advance(double dt) {
        deltaTime_ = dt;
        time_ += dt;
        ++frameCount_;
    }

    double time_ = 0;
    double deltaTime_ = 0;
    std::int64_t frameCount_ = 0;
};

struct LocalDateTime {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;

    // Strict "YYYY-MM-DDTHH:MM:SS" with a real calendar date in years 1..9999.
    static std::optional<LocalDateTime> Parse(std::string_view text);
    std::string ToString() const;
    // "20261223T091500": sorts by time and is safe in a file name.
    std::string FileStamp() const;
    // Clamped to Earliest() .. 9999-12-31T23:59:59.
    LocalDateTime AddSeconds(std::int64_t seconds) const;
    // this - earlier, in seconds (negative when `earlier` is later).
    std::int64_t SecondsSince(const LocalDateTime& earlier) const;
    int DayOfMonth() const { return day; }

    // 0001-01-01T00:00:00, the earliest representable value.
    static constexpr LocalDateTime Earliest() { return {}; }
    // The device's local time now; for the front-ends only (the game reads the WallClock).
    static LocalDateTime FromSystemClock();

    friend auto operator<=>(const LocalDateTime&, const LocalDateTime&) = default;
};

class WallClock {
  public:
    explicit WallClock(LocalDateTime start = {}) : base_(start) {}

    LocalDateTime Now() const;
    // Seconds from now until `moment`, with the fraction of the current second (negative once
    // the moment has passed).
    double SecondsUntil(const LocalDateTime& moment) const {
        return static_cast<double>(moment.SecondsSince(base_)) - elapsed_;
    }
    void Set(LocalDateTime now) {
        base_ = now;
        elapsed_ = 0;
    }

  private:
    friend class Engine;
    void Advance(double dt) { elapsed_ += dt; }

    LocalDateTime base_;
    double elapsed_ = 0;  // game seconds since base_ was set
};

}  // namespace topten

#pragma once
// Injectable wall clock: the game stamps records and saved-game descriptions with the
// current date in the C library's ctime() form ("Sun Dec 12 18:20:01 2026").

#include <ctime>
#include <string>

namespace elm {

class Clock {
public:
    virtual ~Clock() = default;
    virtual std::time_t Now() const = 0;
    // ctime() text without the trailing newline, in local time.
    std::string CtimeText() const;
};

class SystemClock final : public Clock {
public:
    std::time_t Now() const override { return std::time(nullptr); }
};

class FixedClock final : public Clock {
public:
    explicit FixedClock(std::time_t t) : t_(t) {}
    std::time_t Now() const override { return t_; }
    void Set(std::time_t t) { t_ = t; }

private:
    std::time_t t_;
};

// ctime() form of t ("Www Mmm dd hh:mm:ss yyyy"), no newline.
std::string CtimeText(std::time_t t);

}  // namespace elm

#pragma once
// Runs something inside the next wait for a lock another program holds, as the window's events
// run inside it: once, at the wait's first pause, then every step of the wait goes on to the
// observer `then` (the window's ShowLockWait, or none).
//
//   test::InsideNextLockWait inside([&] { other.reset(); raise(SIGTERM); });
//   ...                  // a write that waits for the lock
//   EXPECT_TRUE(inside.ran());

#include <functional>
#include <utility>

#include "files/game_lock.h"

namespace elm::test {

class InsideNextLockWait {
public:
    explicit InsideNextLockWait(std::function<void()> inside, LockWaitObserver then = nullptr) {
        Inside() = std::move(inside);
        Then() = then;
        before_ = SetLockWaitObserver(&Observe);
    }
    ~InsideNextLockWait() {
        SetLockWaitObserver(before_);
        Inside() = nullptr;
        Then() = nullptr;
    }
    InsideNextLockWait(const InsideNextLockWait&) = delete;
    InsideNextLockWait& operator=(const InsideNextLockWait&) = delete;
    // Whether a wait came and ran it.
    bool ran() const { return !Inside(); }

private:
    static std::function<void()>& Inside() {
        static std::function<void()> inside;
        return inside;
    }
    static LockWaitObserver& Then() {
        static LockWaitObserver then = nullptr;
        return then;
    }
    static void Observe(LockWaitStep step) {
        if (step == LockWaitStep::GoesOn && Inside()) std::exchange(Inside(), nullptr)();
        if (Then() != nullptr) Then()(step);
    }

    LockWaitObserver before_ = nullptr;
};

}  // namespace elm::test

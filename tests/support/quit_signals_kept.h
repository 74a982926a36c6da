#pragma once
// The test process's own handlers of the quit signals, put back when it goes: a test that installs
// the window's (OnQuitSignals) leaves the process to end on them again.
//
//   const test::QuitSignalsKept signals_kept;
//   OnQuitSignals(&frame, [&frame] { frame.QuitWithoutAsking(); });
//   raise(SIGTERM);

#include <array>
#include <csignal>

namespace elm::test {

class QuitSignalsKept {
public:
    QuitSignalsKept() {
        for (std::size_t k = 0; k < kSignals.size(); ++k) sigaction(kSignals[k], nullptr, &before_[k]);
    }
    ~QuitSignalsKept() {
        for (std::size_t k = 0; k < kSignals.size(); ++k) sigaction(kSignals[k], &before_[k], nullptr);
    }
    QuitSignalsKept(const QuitSignalsKept&) = delete;
    QuitSignalsKept& operator=(const QuitSignalsKept&) = delete;

private:
    static constexpr std::array<int, 3> kSignals = {SIGTERM, SIGINT, SIGHUP};
    std::array<struct sigaction, 3> before_{};
};

}  // namespace elm::test

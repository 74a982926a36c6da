/*
 * Turns SIGTERM, SIGINT and SIGHUP into an event-loop call: the signal handler writes one byte
 * into a socket pair, and a notifier on the other end reads it and runs the quit callback.
 */
#include "app/quit_signal.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <csignal>

namespace elm {
namespace {

// A signal handler may only write to a descriptor; the event loop reads the other end.
int g_signal_pipe[2] = {-1, -1};

void OnQuitSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(g_signal_pipe[0], &byte, 1);
}

}  // namespace

void OnQuitSignals(QObject* owner, std::function<void()> quit) {
    // The pair is made on the first call and reused by later ones; if it cannot be made, no signal
    // handler is installed.
    if (g_signal_pipe[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signal_pipe) != 0) return;
    auto* notifier = new QSocketNotifier(g_signal_pipe[1], QSocketNotifier::Read, owner);
    QObject::connect(notifier, &QSocketNotifier::activated, owner, [quit = std::move(quit)] {
        char byte = 0;
        [[maybe_unused]] const auto got = ::read(g_signal_pipe[1], &byte, 1);
        quit();
    });
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int sig : {SIGTERM, SIGINT, SIGHUP}) sigaction(sig, &action, nullptr);
}

}  // namespace elm

#include "app/termination.h"

#include <signal.h>
#include <unistd.h>

#include <array>

namespace app {
namespace {

constexpr std::array<int, 3> kTerminationSignals = {SIGTERM, SIGINT, SIGHUP};

volatile sig_atomic_t requested_signal = 0;
unsigned grace = kGraceSeconds;

extern "C" void on_termination_signal(int signal_number) {
    if (requested_signal != 0) {
        // Asked twice: the game did not stop in time for the caller.
        ::signal(signal_number, SIG_DFL);
        ::raise(signal_number);
        return;
    }
    requested_signal = signal_number;
    // SIGALRM's own action ends the process, whatever the frame is doing.
    ::alarm(grace);
}

}  // namespace

void install_termination_handlers(unsigned grace_seconds) {
    grace = grace_seconds;
    struct sigaction action {};
    action.sa_handler = on_termination_signal;
    // One handler at a time: a second signal finds the first one recorded.
    sigemptyset(&action.sa_mask);
    for (int signal_number : kTerminationSignals) sigaddset(&action.sa_mask, signal_number);
    for (int signal_number : kTerminationSignals) sigaction(signal_number, &action, nullptr);
}

int termination_signal() {
    return requested_signal;
}

}  // namespace app

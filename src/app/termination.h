#pragma once
// A termination signal (SIGTERM, SIGINT, SIGHUP) ends any run. The first one
// asks the frame loop to stop after the frame it is in, so the game closes
// as it always does (the saved progress is flushed and closed); should that
// frame or the closing never end, the process ends by itself
// kGraceSeconds later, and a second signal ends it at once.
//
// Installed before SDL starts, which then keeps these handlers instead of
// its own (SDL's only queue a quit event that a stuck frame never reads).

namespace app {

inline constexpr unsigned kGraceSeconds = 5;

void install_termination_handlers(unsigned grace_seconds = kGraceSeconds);
// The signal asked for, or 0.
int termination_signal();

}  // namespace app

#include "platform/core/shared_state.h"

#include <vector>

namespace engine {

namespace {
// Made on first use: registrations run during static initialisation, in
// no order the language fixes.
std::vector<void (*)()>& shared_state_resets() {
    static std::vector<void (*)()> resets;
    return resets;
}
}  // namespace

SharedStateReset::SharedStateReset(void (*reset)()) {
    reset();
    shared_state_resets().push_back(reset);
}

void reset_shared_state() {
    for (void (*reset)() : shared_state_resets()) reset();
}

}  // namespace engine

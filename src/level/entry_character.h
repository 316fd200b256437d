#pragma once
// The fighter's walk-in before a level. Only its flag exists so far: the
// unit animator bridge reads it on every call to hold back parameter
// changes, pushes and shakes while the walk-in plays. The walk-in itself is
// not built yet, so nothing sets the flag outside tests.

namespace kravok {

class entry_character {
  public:
    // Set while the walk-in plays.
    static inline bool is_entry = false;
};

}  // namespace kravok

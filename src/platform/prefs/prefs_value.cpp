/*
 * Maps a preference's kind to its stored name, with "?" for a value outside the enum.
 */
#include "platform/prefs/prefs_value.h"

namespace engine {

const char* kind_name(PrefKind kind) {
    switch (kind) {
        case PrefKind::Int:
            return "int";
        case PrefKind::Float:
            return "float";
        case PrefKind::String:
            return "string";
    }
    return "?";
}

}  // namespace engine

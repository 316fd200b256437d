#pragma once
// One stored preference: a 32-bit integer, a 32-bit float or a string.

#include <cstdint>
#include <string>
#include <variant>

namespace engine {

using PrefValue = std::variant<std::int32_t, float, std::string>;

enum class PrefKind { Int, Float, String };

inline PrefKind kind_of(const PrefValue& v) {
    return static_cast<PrefKind>(v.index());
}

// The names the file keeps in its `kind` column.
const char* kind_name(PrefKind kind);

}  // namespace engine

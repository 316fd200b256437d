#pragma once
// The content check at load: a unit controller must offer every parameter
// the combat code sets (with the right kind) and every attack trigger its
// attack records name, and its clips may call only operations the unit
// animator bridge answers, with the argument it takes. Each mismatch is one
// line naming the file and the name; the game logs them and plays on.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "combat/units/animator_parameters.h"
#include "platform/anim/controller.h"

namespace kravok {

enum class UnitKind { Fighter, Enemy };

// The parameters the logic sets on that kind of unit (without attacks).
std::span<const AnimatorParameterName> unit_parameters(UnitKind kind);

std::vector<std::string> check_unit_controller(const engine::AnimatorController& controller,
                                               UnitKind kind,
                                               std::span<const std::string_view> attack_triggers);

}  // namespace kravok

/*
 * Maps each listed unit state to its name for display, with a fallback for other values.
 */
#include "combat/units/unit_state.h"

namespace kravok {

// The result points to a string literal, so it stays valid for the whole run and must not be
// freed. A newly added state needs its own case here, or it will read as "?".
const char* to_string(UNITSTATE state) {
    switch (state) {
        case UNITSTATE::IDLE:
            return "IDLE";
        case UNITSTATE::WALK:
            return "WALK";
        case UNITSTATE::JUMPING:
            return "JUMPING";
        case UNITSTATE::LAND:
            return "LAND";
        case UNITSTATE::JUMPKICK:
            return "JUMPKICK";
        case UNITSTATE::PUNCH:
            return "PUNCH";
        case UNITSTATE::KICK:
            return "KICK";
        case UNITSTATE::ATTACK:
            return "ATTACK";
        case UNITSTATE::DEFEND:
            return "DEFEND";
        case UNITSTATE::HIT:
            return "HIT";
        case UNITSTATE::DEATH:
            return "DEATH";
        case UNITSTATE::THROW:
            return "THROW";
        case UNITSTATE::PICKUPITEM:
            return "PICKUPITEM";
        case UNITSTATE::KNOCKDOWN:
            return "KNOCKDOWN";
        case UNITSTATE::KNOCKDOWNGROUNDED:
            return "KNOCKDOWNGROUNDED";
        case UNITSTATE::GROUNDPUNCH:
            return "GROUNDPUNCH";
        case UNITSTATE::GROUNDKICK:
            return "GROUNDKICK";
        case UNITSTATE::GROUNDHIT:
            return "GROUNDHIT";
        case UNITSTATE::STANDUP:
            return "STANDUP";
        case UNITSTATE::USEWEAPON:
            return "USEWEAPON";
    }
    // Reached when an integer outside the enum's list was cast to it: 13 gives "KNOCKDOWN", 20
    // ends up here.
    return "?";
}

}  // namespace kravok

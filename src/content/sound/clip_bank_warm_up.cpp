/*
 * Counts updates, then has the combat clip bank made and removes itself.
 */
#include "content/sound/clip_bank_warm_up.h"

#include "content/sound/combat_sounds.h"

namespace content {

void ClipBankWarmUp::update() {
    // With kFramesBefore at 2, updates one and two return here and the third does the work.
    if (++frames_seen_ <= kFramesBefore) return;
    combat_clips(world());
    world().destroy(this);
}

}  // namespace content

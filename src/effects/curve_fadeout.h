#pragma once
// The fade effects: a picture that fades in to full (or a set) opacity
// each time it is shown.
//
// curve_fadeout fades a raw image from half opacity to full when it
// starts, and from clear to full whenever it is shown again.
// curve_fadeout_image fades an image from `initial_offset` to
// `final_offset` opacity on every showing, then may hide itself and shows
// its next_obj. It counts as frozen up to a time scale of 0.9, so it also
// keeps its pace through slow motion.

#include "effects/curve_effect.h"
#include "platform/core/math/color.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"

namespace kravok {

class curve_fadeout : public curve_effect {
  public:
    engine::Color initial_color;
    engine::Color target_color;
    engine::Ref<engine::RawImage> this_image;

    curve_fadeout() { QuickSlideOnEnable = false; }  // the scene decides

    void update() override;

  protected:
    void restart(bool reactivated) override;
};

class curve_fadeout_image : public curve_effect {
  public:
    static constexpr float kFrozenBelowOrAt = 0.9f;

    engine::Color initial_color;
    engine::Color target_color;
    engine::Ref<engine::Image> this_image;
    float initial_offset = 0.5f;
    float final_offset = 1.0f;
    bool should_disable = false;

    void update() override;

  protected:
    void restart(bool reactivated) override;
};

}  // namespace kravok

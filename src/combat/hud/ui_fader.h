#pragma once
// A full-screen image whose opacity fades in (1 -> 0, then hidden) or out
// (0 -> 1, left showing) over a time, after a delay. A new fade replaces a
// running one.

#include "platform/core/engine.h"
#include "platform/ui/image.h"

namespace kravok {

class UIFader : public engine::Component {
  public:
    enum class FADE { FadeIn = 0, FadeOut = 1 };

    engine::Ref<engine::Image> img;

    void Fade(FADE fadeDir, float fadeDuration, float StartDelay);
    engine::Sequence FadeCoroutine(FADE fadeDir, float fadeDuration, float StartDelay);
    void set_alpha(float a);

    static constexpr const char* kSequenceName = "Fade";
};

}  // namespace kravok

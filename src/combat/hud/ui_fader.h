#pragma once
// A full-screen image whose opacity fades in (1 -> 0, then hidden) or out
// (0 -> 1, left showing) over a time, after a delay. A new fade replaces a
// running one.
//
// The start opacity holds from the call on, through the delay: a fade-in
// asked for as a level opens covers it at once and lifts later, instead of
// letting the scene show for the delay and then dropping to black. Fades
// run on real time, so a level waiting at time scale 0 behind its start
// panel is not left black.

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
    // Ends any fade and takes the image away (the level that faded is gone).
    void Clear();

    static constexpr const char* kSequenceName = "Fade";
};

}  // namespace kravok

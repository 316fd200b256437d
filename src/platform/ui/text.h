#pragma once
// A text label (DejaVu Sans through SDL_ttf). The font size is in canvas
// units, so a label grows with the window like everything else; lines wrap
// at the rectangle's width unless `wrap` is off, and the block is placed in
// the rectangle by `alignment`. Rendered text is kept until the string,
// size or weight changes; colour changes are free.

#include <string>

#include "platform/render/text_look.h"
#include "platform/ui/graphic.h"

namespace engine {

class Text : public Graphic {
  public:
    Text() { raycast_target = false; }  // labels on buttons must not swallow their presses

    int font_size = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool bold = false;
    bool wrap = true;
    // The transform's scale enlarges the rendered text instead of its font
    // size: for a label that pops (grows and shrinks in a few frames), which
    // is then rendered once rather than at every size on the way.
    bool scale_by_zoom = false;

    const std::string& text() const { return text_; }
    void set_text(std::string text) { text_ = std::move(text); }

    void paint(Painter& painter, const Canvas& canvas) const override;

  private:
    std::string text_;
};

}  // namespace engine

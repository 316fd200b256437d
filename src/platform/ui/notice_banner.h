#pragma once
// Draws the world's notices for the player (see platform/core/notices.h) as
// banners across the top of the screen, over every scene and every other
// pass, fading out at the end of their time. Called by Gui at the end of
// each frame's immediate-mode passes.

namespace engine {

class Gui;
class Notices;

void draw_notices(Gui& gui, Notices& notices, double now);

}  // namespace engine

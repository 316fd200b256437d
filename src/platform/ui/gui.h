#pragma once
// The immediate-mode UI, for components that draw in on_gui(): each call
// draws at once, on top of the scene and the canvases, in screen pixels
// with the origin at the top left and y down, passed through `matrix()`
// (set a scale there to lay a screen out in a reference resolution).
//
// button() returns true in the frame a pointer goes down on it, and the
// press is heard (ClickSound). A button shows what a press will do in the
// looks of the retained Button (button_looks.h): lit under the mouse and in
// the keys' focus (with a ring there), darker while held and for a moment
// after a key's press. Each press
// is taken by the first button that claims it, so a button drawn in the
// same pass over the same spot (a prompt that a press just opened) does not
// fire on that press too.
//
// The matrix is the identity at the start of each frame's passes; a pass
// that changes it should put it back (MatrixScope does), so that the next
// component's pass does not inherit it.
//
// Keyboard and pad steer the buttons as they do the retained UI's panels
// (see navigation.h), which stand aside meanwhile: the arrows move a visible focus among the
// buttons drawn in the last frame, Return / pad A makes the focused one return true, Escape / pad B
// the one drawn with GuiButtonRole::Back. A screen that draws its buttons in the same order every
// frame keeps its focus.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math/color.h"
#include "platform/core/math/mat4.h"
#include "platform/core/service.h"
#include "platform/render/picture.h"
#include "platform/render/rect.h"
#include "platform/render/text_look.h"
#include "platform/ui/navigation.h"

namespace engine {

class Painter;
class World;

struct GuiStyle {
    // Drawn stretched over the rectangle; without a picture the rectangle
    // is filled with background_color (nothing when it is clear).
    std::shared_ptr<const Picture> background;
    Color background_color = Color::clear();
    int font_size = 14;  // in the matrix's units
    Color text_color = Color::white();
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool bold = false;
    bool wrap = true;
    // The look while a button is pressed (empty: the normal look, darkened).
    std::shared_ptr<const Picture> pressed_background;
    // Over everything drawn in this style (a button's disabled look, say)
    // but its focus ring, which stays as plain as on any button.
    Color tint = Color::white();
    // The keys' focus ring of a button of this style, white where the ring
    // is (tinted with the focus colour) and stretched over the button: a
    // rounded button wants a rounded ring. Empty: a square frame.
    std::shared_ptr<const Picture> focus_ring;

    static GuiStyle button_style();  // a grey panel with centred white text
};

// Back: what Escape / pad B presses. First: where the keys' focus starts
// when the screen's buttons come up (without one, the first in reading
// order).
enum class GuiButtonRole { Normal, Back, First };

class Gui : public Service {
  public:
    static Gui* of(World& world);

    void label(Rect rect, std::string_view text, const GuiStyle& style = {});
    void picture(Rect rect, const std::shared_ptr<const Picture>& picture,
                 Color tint = Color::white());
    // A filled rectangle with the style's background and no text.
    void box(Rect rect, const GuiStyle& style);
    bool button(Rect rect, std::string_view text, const GuiStyle& style = GuiStyle::button_style(),
                GuiButtonRole role = GuiButtonRole::Normal);
    bool button(Rect rect, const std::shared_ptr<const Picture>& picture,
                const GuiStyle& style = {}, GuiButtonRole role = GuiButtonRole::Normal);
    // A frame `thickness` pixels wide just inside the rectangle.
    void frame(Rect rect, Color color, float thickness);

    // Buttons the passes of the last finished frame drew (the keyboard is
    // theirs while there are any).
    int buttons_drawn_last_frame() const { return last_frame_buttons_; }
    // A button of the last finished frame as a player sees it: where it
    // lies in the window, the words drawn on it (its own text, then the
    // labels drawn inside it, in drawing order, with a space between) and
    // whether it is the screen's way back. Drawn or not (a headless run
    // lays the screen out the same), but only while it would react.
    struct ShownButton {
        Rect screen;
        std::string text;
        GuiButtonRole role = GuiButtonRole::Normal;
    };
    const std::vector<ShownButton>& shown_buttons() const { return shown_; }
    // The index, in drawing order, of the button the focus is on; -1 while
    // the focus does not show.
    int focused_button() const { return focus_visible_ ? focus_ : -1; }
    Color focus_color = Color::hex(0xffd84a);

    const Mat4& matrix() const { return matrix_; }
    void set_matrix(const Mat4& m) { matrix_ = m; }
    // The matrix that lays out a screen designed at `reference` size as
    // large as the window holds it, its shape kept and centred: on a window
    // of another shape bands of the window stay beside or above it.
    Mat4 fit_to(Vec2 reference) const;
    // The whole window in the units of fit_to(reference), for what must
    // reach the window's edges (a backdrop).
    Rect window_in(Vec2 reference) const;
    static Mat4 scale_matrix(float sx, float sy) {
        return Mat4::trs({}, Quat::identity(), {sx, sy, 1});
    }

    class MatrixScope {
      public:
        MatrixScope(Gui& gui, const Mat4& m) : gui_(gui), saved_(gui.matrix()) {
            gui.set_matrix(m);
        }
        ~MatrixScope() { gui_.set_matrix(saved_); }
        MatrixScope(const MatrixScope&) = delete;
        MatrixScope& operator=(const MatrixScope&) = delete;

      private:
        Gui& gui_;
        Mat4 saved_;
    };

    // The window in pixels.
    float screen_width() const { return screen_.x; }
    float screen_height() const { return screen_.y; }

    // Tints everything drawn (a fading screen).
    Color color = Color::white();
    // While false, buttons are drawn but do not react.
    bool enabled = true;

    void begin_gui(World& world) override;
    void end_gui(World& world) override;

  private:
    struct Press {
        Vec2 position;
        bool taken = false;
    };
    struct DrawnButton {
        Rect screen;
        GuiButtonRole role = GuiButtonRole::Normal;
        bool live = true;  // drawn while the Gui was enabled
    };
    struct DrawnText {
        Rect screen;
        std::string text;
    };
    // What a button shows (see button_looks.h).
    struct ButtonState {
        bool pressed = false;
        float lighten = 0;
    };
    Rect to_screen(Rect r) const;
    ButtonState button_state(Rect rect, int index) const;
    // Registers the button drawn `index`th; true when a pointer or the keys
    // press it, which is heard and, for the keys, shown for a moment.
    bool take_button_press(Rect rect, GuiButtonRole role, int index);
    void navigate(World& world);
    // Where the focus starts on the last frame's buttons, at `rects`.
    int starting_focus(const std::vector<Rect>& rects) const;
    // Registers a button in drawing order; true when the keys press it.
    bool navigated(Rect screen, GuiButtonRole role);
    bool take_press(Rect rect);
    bool held(Rect rect) const;
    void draw_background(Rect screen, const GuiStyle& style, ButtonState state);
    // Keeps a text drawn this frame, for the buttons it lies on.
    void note_text(Rect screen, std::string_view text);
    // The frame's buttons with the texts drawn on them, into shown_.
    void read_buttons();
    void draw_text(Rect screen, std::string_view text, const GuiStyle& style);
    void draw_focus(Rect screen, const GuiStyle& style);

    Painter* painter_ = nullptr;  // set while a drawn frame's passes run
    World* world_ = nullptr;      // set while a frame's passes run
    Mat4 matrix_;
    Vec2 screen_{1280, 720};
    std::vector<Press> presses_;
    std::vector<Vec2> held_;
    std::optional<Vec2> mouse_;  // where the mouse is, pressed or not

    NavigationReader reader_;
    std::vector<DrawnButton> drawn_;     // this frame's, so far
    std::vector<DrawnButton> previous_;  // the last frame's
    std::vector<DrawnText> texts_;       // this frame's, so far
    std::vector<ShownButton> shown_;     // the last frame's, as read
    int last_frame_buttons_ = 0;
    int focus_ = -1;
    bool focus_visible_ = false;
    // The player last steered by keys or pad, not by a pointer.
    bool keys_in_use_ = false;
    int keyed_ = -1;  // the button the keys press this frame
    // The button a key pressed last, which shows pressed until then (real time).
    int flash_ = -1;
    double flash_until_ = 0;
};

}  // namespace engine

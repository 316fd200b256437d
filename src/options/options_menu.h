#pragma once
// options_menu: the options screen's controller, on the screen's own
// full-screen layer. open() shows it over whatever opened it (the main
// menu's settings, a level's pause card), close() goes back there; the
// screen's pages (sound and screen, controls) are shown one at a time by
// their tabs.

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace kravok {

class options_menu : public engine::Component {
  public:
    struct Page {
        engine::Ref<engine::GameObject> root;
        engine::Ref<engine::Button> tab;
        // Where the keys' focus goes when the page is shown.
        engine::Ref<engine::Button> first;
    };
    std::vector<Page> pages;

    void open();
    void close();
    void show_page(int index);
    int shown_page() const { return shown_; }

  private:
    int shown_ = 0;
};

}  // namespace kravok

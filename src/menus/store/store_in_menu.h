#pragma once
// store_in_menu: the main menu's side of the store screen (store1 on the
// same object). While the store is drawn, `blocker` (a clear full-screen
// layer over the menu's canvas) keeps pointers from the buttons under it;
// when the store closes, every counter shows the new counts; and the
// store's play ("start_play") closes the consumables panel and goes on to
// level selection when the main panel is up.

#include "platform/core/component.h"

namespace kravok {

class main_menu_1;
class nec_selection;
class store1;

class store_in_menu : public engine::Component {
  public:
    engine::Ref<engine::GameObject> blocker;
    engine::Ref<nec_selection> items;
    engine::Ref<main_menu_1> menu;

    static void register_messages(engine::MessageTable& t);

    void start() override;
    void update() override;
    void start_play();

  private:
    engine::Ref<store1> screen_;  // on this object, found in start
    bool was_open_ = false;
};

}  // namespace kravok

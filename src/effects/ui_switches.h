#pragma once
// Buttons that switch another object's look.
//
// texture_no passes a picture number on to `obj` as "change_tex".
// i_button_listner_script slides the privacy-policy button out and back in
// on alternate presses, through its animator's "move_out" and "move_back".

#include "platform/core/engine.h"

namespace kravok {

class texture_no : public engine::Component {
  public:
    engine::Ref<engine::GameObject> obj;

    static void register_messages(engine::MessageTable& t);

    void texture_is(int no);
};

class i_button_listner_script : public engine::Component {
  public:
    engine::Ref<engine::GameObject> privacy_policy_button;
    // The next press slides the button out.
    bool alter = true;

    static void register_messages(engine::MessageTable& t);

    void i_button_listner();
};

}  // namespace kravok

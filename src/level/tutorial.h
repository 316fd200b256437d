#pragma once
// The first-run tutorial: three hint panels in turn (how to move, how to
// fight, the air strike and medic pack), recorded in "tut" as 1, 2, 3 and
// 5 when done. It shows only in the first level scene ever started:
// "tut" is non-zero from the first hint on, so leaving half-way counts as
// seen.

#include "platform/core/engine.h"

namespace kravok {

class tutorial : public engine::Component {
  public:
    engine::Ref<engine::GameObject> move_tut_panel;
    engine::Ref<engine::GameObject> zoom_btn_panel;
    engine::Ref<engine::GameObject> shoot_tut_panel;

    static void register_messages(engine::MessageTable& t);

    void start() override;
    void Zoom_tut();
    void zoom_move_tut();
    void complete_tut();
};

}  // namespace kravok

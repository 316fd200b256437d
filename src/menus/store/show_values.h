#pragma once
// show_values: a counter label showing the coin balance, medic packs or air
// strikes, read from the store each time it is shown (when created, when
// started, whenever it becomes active, and when asked after a change).

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/text.h"

namespace kravok {

enum class value_type { coins = 0, stars = 1, medic = 2, airstrike = 3 };

class show_values : public engine::Component {
  public:
    value_type type = value_type::coins;
    // The values last read.
    int coins_count = 0;
    int medic = 0;
    int airstrike = 0;
    engine::Ref<engine::Text> text;
    // Shown for `stars`; nothing sets it yet.
    int total_str = 0;

    void awake() override;
    void on_enable() override { show(); }
    void start() override { show(); }

    // Reads the value of `type` and writes it into the label.
    void show();
};

}  // namespace kravok

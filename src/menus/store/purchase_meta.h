#pragma once
// purchase_meta: the price label of one offer, which shows `price` when it
// starts (purchases read the price back from the label).

#include "platform/core/component.h"
#include "platform/ui/text.h"

namespace kravok {

class purchase_meta : public engine::Component {
  public:
    engine::Ref<engine::Text> text_label;  // may be absent
    int price = 0;

    void start() override {
        if (engine::Text* t = text_label.get()) t->set_text(std::to_string(price));
    }
};

}  // namespace kravok

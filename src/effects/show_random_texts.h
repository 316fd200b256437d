#pragma once
// A caption picked at random from `texts` when it starts (a different tip
// on each loading screen, say). It writes to the label on its own object
// when there is one, else to `my_text`.

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/ui/text.h"

namespace kravok {

class show_random_texts : public engine::Component {
  public:
    std::vector<std::string> texts;
    engine::Ref<engine::Text> my_text;
    int random_number = 0;

    void start() override;
};

}  // namespace kravok

#include "effects/show_random_texts.h"

namespace kravok {

void show_random_texts::start() {
    if (auto* own = get_component<engine::Text>()) my_text = own;
    // With nothing to pick from the label keeps what it says.
    if (texts.empty()) return;
    random_number = world().random().range(0, static_cast<int>(texts.size()));
    if (engine::Text* label = my_text.get())
        label->set_text(texts[static_cast<std::size_t>(random_number)]);
}

}  // namespace kravok

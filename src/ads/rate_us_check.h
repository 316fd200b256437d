#pragma once
// rate_us_check: a button that is either "RATE US" (opens this app's store
// page) or "MORE GAMES" (opens the makers' page of their other games), as
// the stored "yes_no_rate_us" says: anything but 0 is the rate mode. It
// looks again whenever it is shown, and the click reads the flag afresh.

#include <memory>

#include "platform/core/engine.h"
#include "platform/core/ref.h"
#include "platform/render/picture.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace kravok {

class rate_us_check : public engine::Component {
  public:
    static constexpr const char* kRateLabel = "RATE US";
    static constexpr const char* kMoreGamesLabel = "MORE GAMES";

    engine::Ref<engine::Text> text;   // the button's label; the first among its children if unset
    engine::Ref<engine::Image> icon;  // may be absent
    std::shared_ptr<const engine::Picture> rate_us;
    std::shared_ptr<const engine::Picture> more_Games;

    void start() override { Do_Rate_Us_Things(); }
    void on_enable() override;

    void Do_Rate_Us_Things();
    // The click: the rate page in rate mode, else the more-games page.
    void call_listner();

  private:
    bool rate_mode() const;
};

}  // namespace kravok

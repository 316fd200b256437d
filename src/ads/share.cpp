/*
 * Hands a title, subject and text to the platform's share sheet, or logs a warning when there is
 * none. The short call fills in the fixed wording and passes it to the full one; the portrait
 * route wraps that same call in a sequence spread over several frames.
 */
#include "ads/share.h"

#include "ads/promo/links.h"
#include "platform/services/platform_services.h"
#include "platform/services/share_sheet.h"

namespace kravok {

void Share::start() {
    engine::log_info(world().service<engine::ShareSheet>() ? "sharePluginClass is not null"
                                                           : "sharePluginClass is null");
}

void Share::CallShare() {
    CallShare(kTitle, kSubject, std::string(kTextStart) + links::rate_us_link);
}

void Share::CallShare(std::string_view handline, std::string_view subject, std::string_view text) {
    engine::log_info("share call start");
    if (auto* sheet = world().service<engine::ShareSheet>()) {
        sheet->share(world(), handline, subject, text);
    } else {
        engine::log_warning("share: this platform has no share sheet");
    }
    engine::log_info("share call end");
}

void Share::go_to_portrait() {
    start_sequence(
        [](Share& self) -> engine::Sequence {
            auto* phone = self.world().service<engine::PlatformServices>();
            co_await engine::next_frame();
            if (phone) phone->lock_portrait();
            self.CallShare();
            // The wait is a fixed three frames and does not depend on what the share sheet
            // reports.
            for (int i = 0; i < 3; ++i) co_await engine::next_frame();
            if (phone) phone->lock_landscape();
        }(*this),
        "go_to_portrait");
}

}  // namespace kravok

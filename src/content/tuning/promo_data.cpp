/*
 * Builds the cross-promotion settings from the file and the run's overrides, passes them to the
 * links table and registers one shared, read-only copy. A missing or malformed file leaves a
 * default PromoConfig, to which the overrides still apply.
 */
#include "content/tuning/promo_data.h"

#include <memory>

#include "ads/promo/links.h"
#include "ads/promo/promo_config.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

namespace content {
namespace {

kravok::PromoConfig load_promo_config(engine::World& world) {
    auto data = world.resources().data(kravok::kPromoConfigFile);  // logged when missing
    if (!data) return {};
    std::string error;
    std::optional<kravok::PromoConfig> config =
        kravok::read_promo_config(*data, std::string("assets/") + kravok::kPromoConfigFile, &error);
    if (!config) {
        engine::log_error(error + " (the game runs without cross-promotion downloads)");
        return {};
    }
    return std::move(*config);
}

}  // namespace

void register_promo_content(engine::World& world, const PromoOverrides& overrides) {
    kravok::PromoConfig config = load_promo_config(world);
    kravok::apply_promo_overrides(config, overrides.promo_root, overrides.geo_url);
    // Comes after the overrides, so that the links table starts from the overridden addresses, and
    // before config is moved from on the next line.
    kravok::links::adopt_defaults(config);
    auto shared = std::make_shared<const kravok::PromoConfig>(std::move(config));
    world.resources().add_asset<kravok::PromoConfig>(kravok::kPromoConfigResource,
                                                     [shared] { return shared; });
}

}  // namespace content

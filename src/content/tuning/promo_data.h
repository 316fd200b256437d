#pragma once
// The cross-promotion configuration (assets/promo.json) as the game's
// resource "PromoConfig", with the run's address overrides applied.

#include <string>

namespace engine {
class World;
}

namespace content {

struct PromoOverrides {
    std::string promo_root;  // --promo-root: both server roots
    std::string geo_url;     // --geo-url: the country lookup
};

// Reads the file now (a broken one is logged, field by field, and the game
// runs without downloads), registers it and sets the links table's
// starting values.
void register_promo_content(engine::World& world, const PromoOverrides& overrides = {});

}  // namespace content

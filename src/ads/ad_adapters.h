#pragma once
// The adapter of each network, made on the facade's object when the
// settings switch that network's SDK on.

#include "ads/ad_types.h"
#include "ads/custom_ads.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace kravok {

// Adds `advertiser`'s adapter to `holder` and returns it (as the component
// and as the adapter); nullptr when this build has none for it.
engine::Component* add_adapter(engine::GameObject& holder, SupportedAdvertisers advertiser);

}  // namespace kravok

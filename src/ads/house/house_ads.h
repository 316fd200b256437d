#pragma once
// What every house ad shares: whether the phone is online (offline, every
// house ad hides), the cross-promotion client on the object tagged
// "ads_obj", opening a link through the phone's URL policy, and the
// set-up complaints that are errors in development builds and plain log
// lines otherwise.

#include <string_view>

namespace engine {
class World;
}

namespace kravok {

class Get_Data_From_Server;

bool house_ads_online(const engine::World& world);
Get_Data_From_Server* find_promo_client(const engine::World& world);
// False (logged by the policy) when the link is refused or cannot open.
bool open_house_link(engine::World& world, std::string_view link);
void house_ad_complaint(const engine::World& world, std::string_view message);

}  // namespace kravok

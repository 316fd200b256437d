#pragma once
// Reading the ad settings from JSON: the settings asset
// (assets/AdSettingsData.json) and the external file that replaces the
// mediation (an AdOrder). Both use the records' field names as keys and
// enumerations as their numbers. A malformed file is refused whole with a
// message that names the file and the field; nothing half-read is used.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ads/ad_settings.h"

namespace engine {
class Resources;
}

namespace kravok {

// Orders and weights beyond this are refused: a weight sum must stay far
// from overflowing, and no real mediation needs more.
inline constexpr int kMaxMediationNumber = 1'000'000;

std::optional<AdSettings> parse_ad_settings(std::string_view json, std::string_view source,
                                            std::string* error);
std::optional<AdOrder> parse_ad_order(std::string_view json, std::string_view source,
                                      std::string* error);

// Registers the resource "AdSettingsData", read from the asset folder's
// AdSettingsData.json on first use. A missing or malformed file logs why
// and leaves the resource empty, so the facade reports itself unconfigured.
void register_ad_settings(engine::Resources& resources);

}  // namespace kravok

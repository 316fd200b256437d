/*
 * Turns JSON text into ad settings records and registers the loader for the settings asset. Both
 * parsers follow the same path: parse the text, read each field through a DataReader, and test the
 * reader once at the end before handing the record out. The helpers return plain records with no
 * error of their own, so that final test has to cover failures in nested objects too. The
 * mediation readers serve both the asset and the external file, which keeps their limits the same.
 */
#include "ads/ad_settings_file.h"

#include "platform/core/data.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"

namespace kravok {
namespace {

using engine::DataReader;

// `last` is the highest number the enumeration has, so it must grow when an enumerator is added.
// The range check comes before the cast because static_cast itself would accept a number that
// names no enumerator.
template <class Enum>
Enum read_enum(DataReader& r, std::string_view field, int last) {
    return static_cast<Enum>(r.integer_in(field, 0, last));
}

// `expected` is the type that belongs to the key being read. An object under "bannerSettings" with
// adType 3 is refused with "expected 1 (Banner)", which catches blocks pasted under the wrong key.
AdTypeSettings read_ad_type(DataReader r, SupportedAdTypes expected) {
    AdTypeSettings s;
    s.adType = read_enum<SupportedAdTypes>(r, "adType", 3);
    // Orders may be negative, unlike weights, because they are only compared and never summed. A 0
    // keeps the network out of order mediation for this type.
    s.orderAndroid = r.integer_in("orderAndroid", -kMaxMediationNumber, kMaxMediationNumber);
    s.orderiOS = r.integer_in("orderiOS", -kMaxMediationNumber, kMaxMediationNumber);
    s.orderWindows = r.integer_in("orderWindows", -kMaxMediationNumber, kMaxMediationNumber);
    // A negative weight would make the running sums of the weighted choice
    // shrink and pick the wrong network.
    s.weightAndroid = r.integer_in("weightAndroid", 0, kMaxMediationNumber);
    s.weightiOS = r.integer_in("weightiOS", 0, kMaxMediationNumber);
    s.weightWindows = r.integer_in("weightWindows", 0, kMaxMediationNumber);
    // The mismatch is reported only when nothing failed before, since after a failed read adType
    // need not be what the file holds.
    if (r.ok() && s.adType != expected) {
        r.fail("adType", std::string("expected ") + std::to_string(static_cast<int>(expected)) +
                             " (" + to_string(expected) + ")");
    }
    return s;
}

// The constructor sets both the advertiser and its name from the checked number, so the two cannot
// disagree.
MediationSettings read_mediation(DataReader r) {
    MediationSettings m(
        read_enum<SupportedAdvertisers>(r, "advertiser", kSupportedAdvertiserCount - 1));
    // The name is derived from the number; a file's own spelling is not trusted.
    r.string("advertiserName", m.advertiserName);
    m.bannerSettings = read_ad_type(r.object("bannerSettings"), SupportedAdTypes::Banner);
    m.interstitialSettings =
        read_ad_type(r.object("interstitialSettings"), SupportedAdTypes::Interstitial);
    m.rewardedSettings = read_ad_type(r.object("rewardedSettings"), SupportedAdTypes::Rewarded);
    return m;
}

AdvertiserId read_id(DataReader r) {
    AdvertiserId id;
    id.id = r.string("id", "");
    id.displayName = r.string("displayName", "");
    id.notRequired = r.boolean("notRequired", false);
    return id;
}

PlatformSettings read_platform(DataReader r) {
    PlatformSettings p;
    // The highest platform number is 2 (Windows).
    p.platform = read_enum<SupportedPlatforms>(r, "platform", 2);
    p.enabled = r.boolean("enabled", false);
    p.appId = read_id(r.object("appId"));
    p.idBanner = read_id(r.object("idBanner"));
    p.idInterstitial = read_id(r.object("idInterstitial"));
    p.idRewarded = read_id(r.object("idRewarded"));
    p.hasBanner = r.boolean("hasBanner", false);
    p.hasInterstitial = r.boolean("hasInterstitial", false);
    p.hasRewarded = r.boolean("hasRewarded", false);
    p.directedForChildren = r.boolean("directedForChildren", false);
    return p;
}

AdvertiserSettings read_advertiser(DataReader r) {
    AdvertiserSettings a;
    a.advertiser = read_enum<SupportedAdvertisers>(r, "advertiser", kSupportedAdvertiserCount - 1);
    // Read without a fallback value, unlike the other flags, because it alone decides whether the
    // network's adapter is created.
    a.useSDK = r.boolean("useSDK");
    a.preprocessorDirective = r.string("preprocessorDirective", "");
    a.sdkLink = r.string("sdkLink", "");
    // Entries are kept in file order, and an empty list simply leaves platformSettings empty.
    for (DataReader p : r.optional_array("platformSettings"))
        a.platformSettings.push_back(read_platform(p));
    return a;
}

// Fills the caller's fields directly. They may hold unusable values after a failed read, so the
// caller must test the reader before using its record.
void read_mediation_kinds(DataReader& r, SupportedMediation& banner,
                          SupportedMediation& interstitial, SupportedMediation& rewarded) {
    banner = read_enum<SupportedMediation>(r, "bannerMediation", 1);
    interstitial = read_enum<SupportedMediation>(r, "interstitialMediation", 1);
    rewarded = read_enum<SupportedMediation>(r, "rewardedMediation", 1);
}

// T appears only in the return type and cannot be deduced, so callers have to name it, as in
// refuse<AdSettings>. A null `error` means the caller does not want the message.
template <class T>
std::optional<T> refuse(DataReader& r, std::string* error) {
    if (error) *error = r.error();
    return std::nullopt;
}

}  // namespace

std::optional<AdSettings> parse_ad_settings(std::string_view json, std::string_view source,
                                            std::string* error) {
    // Text that is not valid JSON stops here, with `error` handed to the parser to fill; wrong
    // fields are caught by the r.ok() test further down.
    std::optional<engine::Data> data = engine::parse_data_file(json, source, error);
    if (!data) return std::nullopt;
    DataReader r(*data, std::string(source));
    AdSettings s;
    for (DataReader m : r.array("mediationSettings"))
        s.mediationSettings.push_back(read_mediation(m));
    for (DataReader a : r.array("advertiserSettings"))
        s.advertiserSettings.push_back(read_advertiser(a));
    s.debugMode = r.boolean("debugMode", false);
    s.canShowBanner = r.boolean("canShowBanner", false);
    s.usePlaymaker = r.boolean("usePlaymaker", false);
    s.useBolt = r.boolean("useBolt", false);
    s.useGameflow = r.boolean("useGameflow", false);
    read_mediation_kinds(r, s.bannerMediation, s.interstitialMediation, s.rewardedMediation);
    s.externalFileUrl = r.string("externalFileUrl", "");
    // The only exit for field errors. Returning `s` without this test would let a partly read
    // record reach the facade.
    if (!r.ok()) return refuse<AdSettings>(r, error);
    return s;
}

std::optional<AdOrder> parse_ad_order(std::string_view json, std::string_view source,
                                      std::string* error) {
    std::optional<engine::Data> data = engine::parse_data_file(json, source, error);
    if (!data) return std::nullopt;
    DataReader r(*data, std::string(source));
    AdOrder order;
    read_mediation_kinds(r, order.bannerMediation, order.interstitialMediation,
                         order.rewardedMediation);
    // These entries go through the same checks as the asset's own, so a replacement cannot bring
    // in a negative or oversized weight.
    for (DataReader m : r.array("advertisers")) order.advertisers.push_back(read_mediation(m));
    if (!r.ok()) return refuse<AdOrder>(r, error);
    return order;
}

void register_ad_settings(engine::Resources& resources) {
    // The loader runs after this function has returned, so it holds a pointer to the Resources
    // object itself, which must still exist at that time.
    engine::Resources* res = &resources;
    resources.add_asset<AdSettings>(
        kAdSettingsResource, [res]() -> std::shared_ptr<const AdSettings> {
            auto text = res->read_text(kAdSettingsFile);
            if (!text) return nullptr;  // read_text has said why
            std::string error;
            auto parsed = parse_ad_settings(*text, kAdSettingsFile, &error);
            if (!parsed) {
                engine::log_error(error);
                return nullptr;
            }
            // The asset is shared as const. An external file later changes the facade's own copies
            // of the numbers, not this record.
            return std::make_shared<const AdSettings>(std::move(*parsed));
        });
}

}  // namespace kravok

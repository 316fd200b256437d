// The ad settings from JSON: the shipped asset, malformed files, and the
// external file that replaces the mediation once it has arrived.
#include "ads/ad_settings_file.h"

#include <gtest/gtest.h>

#include "ads/advertisements.h"
#include "ads/scripted_adapter.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/core/resources.h"
#include "platform/net/http_client.h"
#include "platform/prefs/temp_folder.h"
#include "support/progress_world.h"

namespace {

using kravok::Advertisements;
using kravok::SupportedAdvertisers;
using kravok::SupportedMediation;
using testing_support::ProgressWorld;

// One order and one weight are written for Android, iOS and Windows alike, so a test reads the
// same numbers back whichever platform it runs on. With type 1, order 2 and weight 7, each order
// field holds 2 and each weight field 7.
std::string type_settings(int type, int order, int weight) {
    const std::string o = std::to_string(order), w = std::to_string(weight);
    return "{\"adType\":" + std::to_string(type) + ",\"orderAndroid\":" + o + ",\"orderiOS\":" + o +
           ",\"orderWindows\":" + o + ",\"weightAndroid\":" + w + ",\"weightiOS\":" + w +
           ",\"weightWindows\":" + w + "}";
}

// The three sections carry adType 1, 2 and 3 for banner, interstitial and rewarded; a section with
// another section's type is refused. The name "x" is deliberately not a network's name, which lets
// a test see that the parser takes the name from the number.
std::string entry(int advertiser, int order, int weight) {
    return "{\"advertiser\":" + std::to_string(advertiser) + ",\"advertiserName\":\"x\"," +
           "\"bannerSettings\":" + type_settings(1, order, weight) +
           ",\"interstitialSettings\":" + type_settings(2, order, weight) +
           ",\"rewardedSettings\":" + type_settings(3, order, weight) + "}";
}

// The entries are pasted in as raw text, so the caller joins several with commas and can also pass
// a broken entry. Rewarded mediation is fixed at 1, which reads back as PercentMediation and so
// tells a loaded file from the settings that were there before.
std::string order_file(int interstitial_mediation, const std::string& entries) {
    return "{\"bannerMediation\":0,\"interstitialMediation\":" +
           std::to_string(interstitial_mediation) + ",\"rewardedMediation\":1,\"advertisers\":[" +
           entries + "]}";
}

// This goes through the registered loader and the real asset folder instead of text built here, so
// an edit that breaks the shipped JSON or switches the network off fails this test.
TEST(AdSettingsFile, TheShippedSettingsSwitchOnTheVantaNetwork) {
    engine::Resources resources;
    resources.set_asset_root(engine::default_asset_folder());
    kravok::register_ad_settings(resources);
    auto settings = resources.get<kravok::AdSettings>(kravok::kAdSettingsResource);
    ASSERT_NE(settings, nullptr);
    const kravok::AdvertiserSettings* vanta =
        settings->advertiser_settings(SupportedAdvertisers::Vanta);
    // The pointer is dereferenced next, so a missing entry has to end the test here.
    ASSERT_NE(vanta, nullptr);
    EXPECT_TRUE(vanta->useSDK);
    // An assertion rather than an expectation, because the next line indexes the first element.
    ASSERT_FALSE(vanta->platformSettings.empty());
    EXPECT_FALSE(vanta->platformSettings[0].appId.id.empty());
    EXPECT_NE(settings->GetAdvertiserSettings(SupportedAdvertisers::Vanta), nullptr);
    EXPECT_TRUE(settings->canShowBanner);
}

TEST(AdSettingsFile, AnOrderFileReadsItsKindsAndEntries) {
    std::string error;
    // Advertiser 4 is Vanta, and 9 is the highest number accepted, since 10 is refused as out of
    // range. The second entry also shows that an order and a weight of zero are valid.
    auto order = kravok::parse_ad_order(order_file(1, entry(4, 2, 7) + "," + entry(9, 0, 0)),
                                        "order.json", &error);
    ASSERT_TRUE(order) << error;
    EXPECT_EQ(order->interstitialMediation, SupportedMediation::PercentMediation);
    EXPECT_EQ(order->rewardedMediation, SupportedMediation::PercentMediation);
    ASSERT_EQ(order->advertisers.size(), 2u);
    EXPECT_EQ(order->advertisers[0].advertiser, SupportedAdvertisers::Vanta);
    // The name follows the number, whatever the file spells.
    EXPECT_EQ(order->advertisers[0].advertiserName, "Vanta");
    // Order 2 and weight 7 differ so that a mix-up of the two fields would show.
    EXPECT_EQ(order->advertisers[0].interstitialSettings.Order(), 2);
    EXPECT_EQ(order->advertisers[0].rewardedSettings.Weight(), 7);
}

TEST(AdSettingsFile, MalformedFilesAreRefusedWithTheFieldNamed) {
    // Each row pairs a text with a word its error must contain. Where JSON cannot be read as an
    // object there is no field to name, so those rows expect the file name. The row with an order
    // given as text also leaves out other fields, yet the error must name the badly typed one.
    const struct {
        const char* name;
        std::string text;
        const char* mentions;
    } cases[] = {
        {"not JSON", "{\"bannerMediation\":", "order.json"},
        {"not an object", "[1,2]", "order.json"},
        {"mediation kind out of range", order_file(2, ""), "interstitialMediation"},
        {"no entries list",
         "{\"bannerMediation\":0,\"interstitialMediation\":0,"
         "\"rewardedMediation\":0}",
         "advertisers"},
        {"advertiser out of range", order_file(0, entry(10, 1, 1)), "advertiser"},
        {"negative weight", order_file(0, entry(4, 1, -1)), "weight"},
        {"weight too large", order_file(0, entry(4, 1, 2'000'000)), "weight"},
        {"order as text",
         order_file(0,
                    "{\"advertiser\":4,\"bannerSettings\":{\"adType\":1,\"orderAndroid\":\"1\"}}"),
         "orderAndroid"},
        {"settings of the wrong type",
         order_file(0, "{\"advertiser\":4,\"bannerSettings\":" + type_settings(2, 1, 1) +
                           ",\"interstitialSettings\":" + type_settings(2, 1, 1) +
                           ",\"rewardedSettings\":" + type_settings(3, 1, 1) + "}"),
         "adType"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared inside the loop so that a message from one case cannot satisfy the checks of
        // the next.
        std::string error;
        EXPECT_FALSE(kravok::parse_ad_order(c.text, "order.json", &error));
        EXPECT_NE(error.find("order.json"), std::string::npos) << error;
        // This is a substring check, so "weight" is met by any of the platform fields, such as
        // weightAndroid.
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
    // The full settings have a parser of their own. Here one list is present and the other absent,
    // and the error must name the absent one.
    std::string error;
    EXPECT_FALSE(
        kravok::parse_ad_settings("{\"mediationSettings\":[]}", "AdSettingsData.json", &error));
    EXPECT_NE(error.find("advertiserSettings"), std::string::npos) << error;
}

// The facade with two networks, waiting for an external file at `url`.
struct ExternalFileWorld {
    // The facade belongs to this world, so the pointer below is good only as long as the world
    // lives.
    ProgressWorld pw;
    Advertisements* ads = nullptr;

    // The settings, the HTTP client and both adapters have to be in place before Initialize, which
    // reads the settings and starts the fetch. The adapters get orders 1 and 2, so Admob leads
    // until a file says otherwise.
    explicit ExternalFileWorld(const std::string& url) {
        kravok::AdSettings settings;
        settings.debugMode = true;
        settings.externalFileUrl = url;
        // The loader captures the settings by value because it can run after this constructor's
        // local is gone. The address must therefore be set before this call; a later change would
        // not reach the copy.
        pw.world().resources().add_asset<kravok::AdSettings>(
            kravok::kAdSettingsResource,
            [settings] { return std::make_shared<const kravok::AdSettings>(settings); });
        pw.world().add_service<engine::HttpClient>();
        ads = &Advertisements::Instance(pw.world());
        ads_testing::add_scripted(*ads, SupportedAdvertisers::Admob, 1, 1);
        ads_testing::add_scripted(*ads, SupportedAdvertisers::Vanta, 2, 1);
        ads->Initialize();
    }
    // This is a snapshot of the current order, so it has to be taken again after frames have run.
    std::vector<SupportedAdvertisers> interstitial_order() const {
        std::vector<SupportedAdvertisers> out;
        for (const auto& a : ads->GetInterstitialAdvertisers()) out.push_back(a.advertiser);
        return out;
    }
};

TEST(ExternalAdSettings, AGoodFileReordersTheNetworksOnceItArrives) {
    testing_support::TempFolder folder;
    // Vanta first now, and an entry for a network without an adapter.
    testing_support::write_file(
        folder / "order.json",
        order_file(0, entry(4, 1, 1) + "," + entry(0, 3, 1) + "," + entry(3, 1, 1)));
    engine::LogCapture log;
    ExternalFileWorld w("file://" + (folder / "order.json").string());
    // Initialize has already returned, yet the starting order still holds: the file takes effect
    // only while frames run.
    EXPECT_EQ(w.interstitial_order(),
              (std::vector{SupportedAdvertisers::Admob, SupportedAdvertisers::Vanta}));
    w.pw.world().run_frames(2);
    // The file gives Vanta order 1 and Admob order 3, which turns the starting orders of 2 and 1
    // round.
    EXPECT_EQ(w.interstitial_order(),
              (std::vector{SupportedAdvertisers::Vanta, SupportedAdvertisers::Admob}));
    EXPECT_EQ(w.ads->rewardedMediation, SupportedMediation::PercentMediation);
    EXPECT_EQ(log.count("File Config Loaded"), 1);
    // The entry numbered 3 has no adapter here and must not add an advertiser.
    EXPECT_EQ(w.ads->GetAllAdvertisers().size(), 2u);
}

TEST(ExternalAdSettings, AMissingOrMalformedFileKeepsTheSettings) {
    testing_support::TempFolder folder;
    testing_support::write_file(folder / "broken.json", "{\"advertisers\": [");
    const struct {
        const char* name;
        std::string url;
        const char* logged;
    } cases[] = {
        {"unreachable", "file://" + (folder / "absent.json").string(),
         "Could not download config file"},
        {"malformed", "file://" + (folder / "broken.json").string(),
         "File was not in correct format"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        ExternalFileWorld w(c.url);
        // One frame more than the good file needs to arrive, so unchanged settings are not just a
        // matter of looking too early.
        w.pw.world().run_frames(3);
        EXPECT_EQ(w.interstitial_order(),
                  (std::vector{SupportedAdvertisers::Admob, SupportedAdvertisers::Vanta}));
        EXPECT_EQ(w.ads->rewardedMediation, SupportedMediation::OrderMediation);
        // Exactly one message after three frames also shows that the failure is not reported again
        // on each frame.
        EXPECT_EQ(log.count(c.logged), 1);
        EXPECT_EQ(log.count("File Config Loaded"), 0);
    }
}

TEST(ExternalAdSettings, OnlyHttpAndFileAddressesAreFetched) {
    for (const char* url : {"", "Paste your external config file url here", "ftp://x/order.json"}) {
        engine::LogCapture log;
        ExternalFileWorld w(url);
        w.pw.world().run_frames(2);
        // Whether a fetch began is judged from the "URL: " log text, so that wording and this
        // check must change together.
        EXPECT_EQ(log.count("URL: "), 0) << url;
    }
    EXPECT_TRUE(kravok::is_external_settings_address("https://example.org/ads.json"));
    EXPECT_TRUE(kravok::is_external_settings_address("file:///tmp/ads.json"));
}

}  // namespace

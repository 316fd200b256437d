#pragma once
// Get_Data_From_Server: the cross-promotion client. Created in the boot
// scene, it tags its object "ads_obj", keeps it for the whole run and
// downloads, from the makers' server, what the house ads show:
//   - full-screen pictures with their store links (the house interstitial):
//     the first picture at start, then one more each time a house ad shows,
//     in cyclic order from a random start, at most four in a run;
//   - the top-new-games list (links for the "new games" button);
//   - a native game list, then each entry's link, name and icon, two at a
//     time with a second's pause between entries (the icon tile and banner);
//   - the player's country, from a geolocation service ("which_country";
//     "Pakistan" when the lookup fails).
// Every download runs on the HTTP client and completes on the main thread;
// a failure leaves its slot empty and tells the player nothing.
//
// Arrays are numbered from 1; slot 0 stays empty. Addresses come from
// assets/promo.json (see promo_config.h).

#include <memory>
#include <string>
#include <vector>

#include "ads/promo/promo_config.h"
#include "platform/core/engine.h"
#include "platform/render/picture.h"

namespace kravok {

using PictureRef = std::shared_ptr<const engine::Picture>;

class Get_Data_From_Server : public engine::Component {
  public:
    static constexpr const char* kTag = "ads_obj";
    // The display name of a native entry whose link file names none.
    static constexpr const char* kUnnamedGame = "Enjoy New Game";
    // The country stored when the lookup fails.
    static constexpr const char* kFallbackCountry = "Pakistan";
    // Real seconds between two native entries' link files.
    static constexpr float kNativeEntryPauseSeconds = 1.0f;

    // ---- settings (from the configuration when created) ----
    screen_type screen_type_is = screen_type::landscape;
    account_type account_nature_is = account_type::global_account;
    int account_is = 0;  // index into the account table
    std::string account_name_is;
    std::string my_package_id;
    int total_inst_ads = 8;
    int how_many_inst_games_have_to_fetch = 4;
    int total_native_ads = 5;
    int how_many_native_games_have_to_fetch = 5;
    int NativeGamesDownloaded = 1;

    // ---- downloads, slots 1 … ----
    std::vector<PictureRef> Inst_images;
    std::vector<std::string> inst_links;
    std::vector<std::string> top_new_games_links;
    std::vector<std::string> native_game_id;
    std::vector<std::string> native_game_id_part1;
    std::vector<std::string> native_game_id_part2;
    std::vector<std::string> native_links;
    std::vector<std::string> native_names;
    std::vector<PictureRef> native_images;

    // ---- addresses ----
    std::string inst_images_account_string;  // the current picture
    std::string inst_links_account_string;   // the picture link list
    std::string native_links_account_string;
    std::string native_images_account_string;  // the current icon
    int dummy_inst_var = 0;                    // link slots filled

    // Number of the current picture; pictures received; the native entry
    // being fetched; native icons received. Reset when a client is created
    // (there is one a run).
    static int inst_random_no;
    static int inst_counter;
    static int native_random_no;
    static int native_counter;

    // ---- what other components ask ----
    // inst_links[temp], when in range and filled.
    std::optional<std::string> get_inst_link(int temp) const;
    // Inst_images[temp], when in range and filled.
    PictureRef get_inst_image(int temp) const;
    // A uniformly drawn slot of the top-new-games list: its link, if filled.
    std::optional<std::string> get_me_random_inst_link();
    // Fetches the next picture (the house interstitial calls this on each show).
    void check_more_inst_images();
    // Fetches up to `ToDownload` further native entries, resuming at the
    // first one still without an icon.
    void CallToDownloadNativeLinksAndNativeImages(int ToDownload);
    // Rebuilds the addresses from the server kind, picture set and account.
    void reassign_string();

    void awake() override;

  private:
    const PromoConfig& config() const { return *config_; }
    void request_picture();
    void request_link_lists();
    void request_native_list();
    void request_country();
    void take_picture_links(const std::string& text, int first_entry);
    void take_top_new_games(const std::string& text);
    engine::Sequence download_native_entries(int first, int last);
    void request_native_icon(int entry);
    std::string native_entry_address(int entry, const char* extension) const;

    std::shared_ptr<const PromoConfig> config_;
    std::vector<bool> native_fetching_;  // an entry's link file or icon is on its way
};

}  // namespace kravok

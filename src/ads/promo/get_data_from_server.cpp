/*
 * Downloads the house-ad pictures, link lists, native game entries and player's country into
 * numbered slots that other components read. awake() sizes the slots, builds the addresses and
 * starts the first requests; replies arrive later through callbacks that fill the slots. Further
 * pictures come one per check_more_inst_images() call, while native entries run through a
 * coroutine that fetches a link file and then asks for the icon. The static counters decide which
 * picture slot is filled next, and NativeGamesDownloaded where the next native batch starts.
 */
#include "ads/promo/get_data_from_server.h"

#include "platform/core/shared_state.h"

#include <algorithm>
#include <optional>

#include "ads/promo/promo_text.h"
#include "platform/net/http_client.h"
#include "platform/prefs/preferences_store.h"
#include "platform/services/platform_services.h"
#include "progress/preference_keys.h"

namespace kravok {

// Shared by every world of the run; back to a fresh start whenever a world
// is torn down (see platform/core/shared_state.h).
decltype(Get_Data_From_Server::inst_random_no) Get_Data_From_Server::inst_random_no;
decltype(Get_Data_From_Server::inst_counter) Get_Data_From_Server::inst_counter;
decltype(Get_Data_From_Server::native_random_no) Get_Data_From_Server::native_random_no;
decltype(Get_Data_From_Server::native_counter) Get_Data_From_Server::native_counter;
static const engine::SharedStateReset get_data_from_server_shared_state([] {
    Get_Data_From_Server::inst_random_no = 0;
    Get_Data_From_Server::inst_counter = 0;
    Get_Data_From_Server::native_random_no = 0;
    Get_Data_From_Server::native_counter = 0;
});
namespace {

// An account_type cast from some other integer fails here, and reassign_string() then leaves the
// addresses that depend on it as they were.
bool known_server(account_type kind) {
    return kind == account_type::local_account || kind == account_type::global_account;
}

// The range is tested before the slot is read, so negative and too large indexes count as not
// filled. Callers rely on that to probe past the end of a list.
bool filled(const std::vector<std::string>& slots, int i) {
    return i >= 0 && i < static_cast<int>(slots.size()) && !slots[i].empty();
}

}  // namespace

// The order matters. The settings and package id must be in place before reassign_string() builds
// addresses from them, and the slots must have their sizes before a request can complete into
// them. The picture number is drawn before request_link_lists(), which lines its links up with
// that number, and is added to the address before request_picture() uses it.
void Get_Data_From_Server::awake() {
    config_ = promo_config(world());
    screen_type_is = config().screen;
    account_nature_is = config().account_nature;
    account_is = config().account;
    if (auto* phone = world().service<engine::PlatformServices>())
        my_package_id = phone->package_id();
    // The picture slots of a new client start empty, so the count of received pictures has to
    // start again with them.
    inst_counter = 0;
    native_counter = 0;

    game_object().set_tag(kTag);
    reassign_string();
    world().dont_destroy_on_load(game_object());

    // One more than the number of entries, because slot 0 is unused. With the default settings
    // that makes 5 picture slots, 9 top-new-games slots and 6 native slots.
    const auto inst_slots = static_cast<std::size_t>(how_many_inst_games_have_to_fetch + 1);
    const auto native_slots = static_cast<std::size_t>(total_native_ads + 1);
    Inst_images.assign(inst_slots, nullptr);
    inst_links.assign(inst_slots, {});
    top_new_games_links.assign(static_cast<std::size_t>(total_inst_ads + 1), {});
    for (auto* slots : {&native_game_id, &native_game_id_part1, &native_game_id_part2,
                        &native_links, &native_names})
        slots->assign(native_slots, {});
    native_images.assign(native_slots, nullptr);
    native_fetching_.assign(native_slots, false);

    request_country();
    request_native_list();
    inst_random_no = world().random().range(1, total_inst_ads + 1);
    inst_images_account_string += std::to_string(inst_random_no) + ".jpg";
    request_link_lists();
    request_picture();
    native_random_no = 1;
}

// The picture and link list addresses use the server kind held on entry. The account's own kind
// then replaces it, so the native list below, and later calls, use the account's server. The
// picture address ends at its folder; callers add the number and ".jpg".
void Get_Data_From_Server::reassign_string() {
    if (known_server(account_nature_is)) {
        const std::string& root = config().root_for(account_nature_is);
        if (screen_type_is == screen_type::landscape) {
            inst_images_account_string = root + "inst/";
            inst_links_account_string = root + "inst/inst_links.html";
        } else if (screen_type_is == screen_type::potrait) {
            inst_images_account_string = root + "potrait/inst/";
            inst_links_account_string = root + "potrait/inst/inst_links.html";
        }
    }
    // An index outside the table keeps the current server kind and account name; an empty
    // configuration has no accounts and ends up here.
    if (account_is >= 0 && account_is < static_cast<int>(config().accounts.size())) {
        const PromoAccount& account = config().accounts[account_is];
        account_nature_is = account.server;
        account_name_is = account.code;
    }
    if (known_server(account_nature_is))
        native_links_account_string =
            config().root_for(account_nature_is) + my_package_id + "/links.html";
}

std::optional<std::string> Get_Data_From_Server::get_inst_link(int temp) const {
    if (!filled(inst_links, temp)) return std::nullopt;
    return inst_links[temp];
}

// Null means either an index out of range or a slot whose picture has not arrived.
PictureRef Get_Data_From_Server::get_inst_image(int temp) const {
    if (temp < 0 || temp >= static_cast<int>(Inst_images.size())) return nullptr;
    return Inst_images[temp];
}

// One draw is made, without a second try. If the list filled slots 1 to 3 of 8, a draw of 5
// returns nothing and the caller must have its own fallback.
std::optional<std::string> Get_Data_From_Server::get_me_random_inst_link() {
    const int length = static_cast<int>(top_new_games_links.size());
    if (length <= 1) return std::nullopt;
    const int slot = world().random().range(1, length);
    if (!filled(top_new_games_links, slot)) return std::nullopt;
    return top_new_games_links[slot];
}

// ---- pictures and their links ----

void Get_Data_From_Server::request_picture() {
    auto* http = world().service<engine::HttpClient>();
    if (!http) return;
    http->get_picture(
        {.url = inst_images_account_string, .owner = this},
        [this](const engine::PictureReply& reply) {
            if (!reply.ok()) {
                engine::log_info("house-ad picture " + reply.url + ": " + reply.error);
                return;
            }
            // Counting before storing puts the first picture in slot 1. The count goes up even
            // when there is no slot left, so the bound is checked before the write.
            ++inst_counter;
            if (inst_counter < static_cast<int>(Inst_images.size()))
                Inst_images[inst_counter] = reply.picture;
        });
}

void Get_Data_From_Server::check_more_inst_images() {
    // Resets the address to its folder before a new number is added; otherwise the second picture
    // would be asked for as "3.jpg4.jpg".
    reassign_string();
    if (inst_counter >= how_many_inst_games_have_to_fetch) return;
    // Steps through the numbers in a ring: with 8 pictures, 7 is followed by 8 and 8 by 1.
    inst_random_no = inst_random_no >= total_inst_ads ? 1 : inst_random_no + 1;
    inst_images_account_string += std::to_string(inst_random_no) + ".jpg";
    request_picture();
}

void Get_Data_From_Server::request_link_lists() {
    auto* http = world().service<engine::HttpClient>();
    if (!http) return;
    // The link list and the top-new-games list are one file read two ways;
    // it is fetched once. Its links line up with the pictures from the
    // picture number drawn at start, whatever has been shown meanwhile.
    const int first_entry = inst_random_no;
    http->get_text({.url = inst_links_account_string, .owner = this},
                   [this, first_entry](const engine::TextReply& reply) {
                       if (!reply.ok()) {
                           engine::log_info("house-ad links " + reply.url + ": " + reply.error);
                           return;
                       }
                       take_picture_links(reply.text, first_entry);
                       take_top_new_games(reply.text);
                   });
}

void Get_Data_From_Server::take_picture_links(const std::string& text, int first_entry) {
    // Slot 0 is not available for a link, hence the minus one: with the defaults this is the
    // smaller of 4 and 5 - 1, so 4.
    const int slots =
        std::min(how_many_inst_games_have_to_fetch, static_cast<int>(inst_links.size()) - 1);
    std::vector<std::string> placed =
        picture_link_slots(split_list(text), first_entry, total_inst_ads, slots);
    // Restarts at 0 and is raised before each write, so links go into slots 1, 2 and so on, and it
    // ends as the number of slots written.
    dummy_inst_var = 0;
    for (std::string& link : placed) inst_links[++dummy_inst_var] = std::move(link);
}

void Get_Data_From_Server::take_top_new_games(const std::string& text) {
    const std::vector<std::string> entries = split_commas(text);
    // The size is unsigned, so the list must already hold slot 0 or the subtraction would wrap;
    // awake() sees to that. Three entries fill slots 1 to 3 and leave the rest empty, while a list
    // of twenty is cut to 8.
    const std::size_t count = std::min(
        {entries.size(), static_cast<std::size_t>(total_inst_ads), top_new_games_links.size() - 1});
    for (std::size_t i = 0; i < count; ++i) top_new_games_links[i + 1] = entries[i];
}

// ---- the native games ----

void Get_Data_From_Server::request_native_list() {
    auto* http = world().service<engine::HttpClient>();
    if (!http || native_links_account_string.empty()) return;
    http->get_text({.url = native_links_account_string, .owner = this},
                   [this](const engine::TextReply& reply) {
                       if (!reply.ok()) {
                           engine::log_info("native games " + reply.url + ": " + reply.error);
                           return;
                       }
                       const std::vector<std::string> ids = split_list(reply.text);
                       const std::size_t count =
                           std::min({ids.size(), static_cast<std::size_t>(total_native_ads),
                                     native_game_id.size() - 1});
                       for (std::size_t i = 0; i < count; ++i) {
                           // An id that could change the address is left out; its slot stays empty.
                           if (!usable_game_id(ids[i])) continue;
                           GameIdParts parts = cut_game_id(ids[i]);
                           native_game_id[i + 1] = ids[i];
                           native_game_id_part1[i + 1] = std::move(parts.part1);
                           native_game_id_part2[i + 1] = std::move(parts.part2);
                       }
                       // Entries can only be fetched once their ids are known, so the first batch,
                       // entries 1 and 2, starts from this reply.
                       CallToDownloadNativeLinksAndNativeImages(2);
                   });
}

// NativeGamesDownloaded starts at 1 and rises with each icon received, so it serves as the first
// entry of the next batch. With 2 asked for, a value of 1 gives entries 1 to 2 and a value of 3
// gives 3 to 4. At 5 the range is 5 to 6, and the coroutine passes over 6 because it has no slot.
// At 6 nothing more is started.
void Get_Data_From_Server::CallToDownloadNativeLinksAndNativeImages(int ToDownload) {
    if (NativeGamesDownloaded > how_many_native_games_have_to_fetch || ToDownload < 1) return;
    start_sequence(
        download_native_entries(NativeGamesDownloaded, NativeGamesDownloaded + ToDownload - 1));
}

// The second id part names the folder and the first the file, so the link file and icon of an
// entry differ only in extension. The index is not checked here; callers pass an entry whose id is
// filled.
std::string Get_Data_From_Server::native_entry_address(int entry, const char* extension) const {
    return config().root_for(account_nature_is) + native_game_id_part2[entry] + "/" +
           native_game_id_part1[entry] + extension;
}

engine::Sequence Get_Data_From_Server::download_native_entries(int first, int last) {
    for (int i = first; i <= last; ++i) {
        // Entries past the list, and those another call is already
        // fetching, are passed over.
        if (!filled(native_game_id, i) || native_fetching_[i]) continue;
        auto* http = world().service<engine::HttpClient>();
        if (!http) co_return;
        // Set before the first wait, so an overlapping call skips this entry. It covers the link
        // file and the icon, and is cleared when the icon's reply arrives.
        native_fetching_[i] = true;
        // Shared between the coroutine and the callback, so the storage lives as long as either
        // holds it. It stays empty until the reply comes, which is what the loop below waits for.
        auto reply = std::make_shared<std::optional<engine::TextReply>>();
        http->get_text({.url = native_entry_address(i, ".html"), .owner = this},
                       [reply](const engine::TextReply& r) { *reply = r; });
        while (!*reply) co_await engine::next_frame();

        // A failed request, or a file with nothing in it: on to the next at once.
        const std::vector<std::string> entries =
            (*reply)->ok() ? split_list((*reply)->text) : std::vector<std::string>{};
        if (entries.empty()) {
            if (!(*reply)->ok())
                engine::log_info("native game " + (*reply)->url + ": " + (*reply)->error);
            // Frees the entry so that a later batch covering it can ask again.
            native_fetching_[i] = false;
            continue;
        }
        native_links[i] = entries[0];
        native_names[i] = shown_game_name(entries.size() > 1 ? entries[1] : kUnnamedGame);
        native_random_no = i;
        request_native_icon(i);
        // Runs from the moment the icon was requested, not from its arrival, so the next link file
        // may be asked for while this icon is still on its way.
        co_await engine::wait_realtime(kNativeEntryPauseSeconds);
    }
}

void Get_Data_From_Server::request_native_icon(int entry) {
    auto* http = world().service<engine::HttpClient>();
    if (!http) return;
    native_images_account_string = native_entry_address(entry, ".jpg");
    // Stored in the slot it was asked for, whatever arrived meanwhile.
    http->get_picture({.url = native_images_account_string, .owner = this},
                      [this, entry](const engine::PictureReply& reply) {
                          // Cleared on success and failure alike; an entry whose icon failed could
                          // not be fetched again otherwise.
                          native_fetching_[entry] = false;
                          if (reply.ok()) {
                              ++NativeGamesDownloaded;
                              native_images[entry] = reply.picture;
                              ++native_counter;
                          } else {
                              engine::log_info("native icon " + reply.url + ": " + reply.error);
                          }
                          reassign_string();
                      });
}

// ---- the country ----

void Get_Data_From_Server::request_country() {
    // A failed lookup stores the fallback country. A reply that arrives but yields no country
    // leaves the stored preference unchanged.
    auto* http = world().service<engine::HttpClient>();
    if (!http) return;
    http->get_text({.url = config().geo_url, .owner = this},
                   [this](const engine::TextReply& reply) {
                       auto& prefs = engine::PreferencesStore::of(world());
                       if (!reply.ok()) {
                           engine::log_info("country lookup: " + reply.error);
                           prefs.set_string(pref::which_country, kFallbackCountry);
                           return;
                       }
                       if (std::optional<std::string> country = country_from_reply(reply.text))
                           prefs.set_string(pref::which_country, *country);
                   });
}

}  // namespace kravok

// The cross-promotion client against a real HTTP server on loopback.
#include "ads/promo/get_data_from_server.h"

#include <gtest/gtest.h>

#include "ads/promo/promo_world.h"
#include "progress/preference_keys.h"

namespace {

using kravok::Get_Data_From_Server;
using testing_support::Answer;
using testing_support::PromoWorld;
using testing_support::TreeOptions;
namespace pref = kravok::pref;

// Seeds the world so that the client's first picture is `n` of 8.
void make_first_picture(PromoWorld& p, int n) {
    // Call this before start_client, because the client makes its draw while starting. n must lie
    // from 1 to 8: the range excludes 9, so for any other n no seed fits and the loop never ends.
    for (std::uint64_t seed = 1;; ++seed) {
        engine::Random probe(seed);
        if (probe.range(1, 9) == n) {
            p.world().random().set_seed(seed);
            return;
        }
    }
}

// An empty slot counts as width 0, so a missing picture shows up as a failed comparison and not as
// a null dereference.
int width_of(const kravok::PictureRef& p) {
    return p ? p->width : 0;
}

TEST(GetDataFromServer, StartsEveryDownloadAndFillsTheSlots) {
    PromoWorld p;
    p.serve_tree();
    make_first_picture(p, 3);
    auto& client = p.start_client();
    EXPECT_EQ(client.game_object().tag(), "ads_obj");
    EXPECT_EQ(Get_Data_From_Server::inst_random_no, 3);
    EXPECT_EQ(client.inst_images_account_string, p.server.url("/inst/3.jpg"));
    EXPECT_EQ(client.account_name_is, "GLB");
    // The native entries are waited for by their own counter, since being idle for a moment does
    // not prove that the second entry has been fetched.
    ASSERT_TRUE(p.run_until([&] { return Get_Data_From_Server::native_counter == 2; }));
    p.run_until_idle();

    EXPECT_EQ(Get_Data_From_Server::inst_counter, 1);
    // The server's picture n is 20 + n wide, so 23 is picture 3. The native icons checked further
    // down follow 60 + n.
    EXPECT_EQ(width_of(client.get_inst_image(1)), 23);
    EXPECT_EQ(client.get_inst_image(2), nullptr);
    // Links start at the first picture's line, one per picture to come.
    EXPECT_EQ(client.inst_links, (std::vector<std::string>{"", "L3", "L4", "L5", "L6"}));
    // Counts the link slots that were filled; it stays at 0 in the tests where no list arrives.
    EXPECT_EQ(client.dummy_inst_var, 4);
    EXPECT_EQ(client.top_new_games_links,
              (std::vector<std::string>{"", "L1", "L2", "L3", "L4", "L5", "L6", "L7", "L8"}));
    // The native list: three ids cut in two, the first two entries fetched.
    EXPECT_EQ(client.native_game_id[3], "zombie-shelter-kravok-studio");
    // The cut falls before the last two words, which name the studio. Everything in front is the
    // game, however many dashes it has.
    EXPECT_EQ(client.native_game_id_part1[3], "zombie-shelter");
    EXPECT_EQ(client.native_game_id_part2[3], "kravok-studio");
    EXPECT_EQ(client.native_links[1], "market://details?id=com.kravokstudio.1");
    EXPECT_EQ(client.native_names[2], "Game 2");
    EXPECT_EQ(width_of(client.native_images[1]), 61);
    EXPECT_EQ(width_of(client.native_images[2]), 62);
    // All three ids are known, as NativeGamesDownloaded says, but the third entry's link file has
    // not been asked for yet.
    EXPECT_TRUE(client.native_links[3].empty());
    EXPECT_EQ(client.NativeGamesDownloaded, 3);
    EXPECT_EQ(p.prefs().get_string(pref::which_country), "Chile");
    // One fetch serves both readings of the link file.
    EXPECT_EQ(p.server.requests("/inst/inst_links.html"), 1);

    // A later call resumes at the first entry without an icon.
    client.CallToDownloadNativeLinksAndNativeImages(1);
    ASSERT_TRUE(p.run_until([&] { return Get_Data_From_Server::native_counter == 3; }));
    EXPECT_EQ(client.native_names[3], "Game 3");
    EXPECT_EQ(p.server.requests("/kravok-studio/neon-racer.html"), 1);
}

TEST(GetDataFromServer, PicturesComeOnePerShowInCyclicOrderFromTheLast) {
    PromoWorld p;
    p.serve_tree();
    // Starting at the last picture forces the wrap: 8 is followed by 1, not by 9.
    make_first_picture(p, 8);
    auto& client = p.start_client();
    p.run_until_idle();
    for (int show = 0; show < 5; ++show) {  // the fifth show asks for nothing more
        // The client fetched its first picture on starting, so three more are enough to fill the
        // four slots. Waiting until idle in each round keeps one request from overlapping the
        // next.
        client.check_more_inst_images();
        p.run_until_idle();
    }
    EXPECT_EQ(Get_Data_From_Server::inst_counter, 4);
    std::vector<int> widths;
    for (int slot = 1; slot <= 4; ++slot) widths.push_back(width_of(client.get_inst_image(slot)));
    EXPECT_EQ(widths, (std::vector<int>{28, 21, 22, 23}));  // pictures 8, 1, 2, 3
    EXPECT_EQ(client.inst_links, (std::vector<std::string>{"", "L8", "L1", "L2", "L3"}));
    // Picture 4 would be next in the cycle. That it was never requested shows that the limit of
    // four holds before a download starts, not after.
    EXPECT_EQ(p.server.requests("/inst/4.jpg"), 0);
    for (int n : {8, 1, 2, 3})
        EXPECT_EQ(p.server.requests("/inst/" + std::to_string(n) + ".jpg"), 1);
}

TEST(GetDataFromServer, AShortLinkListFillsOnlyTheSlotsItHasLinesFor) {
    struct Case {
        const char* list;
        int first;
        std::vector<std::string> links;
    };
    const Case cases[] = {
        {"A\nB\n", 1, {"", "A", "B", "", ""}},
        {"A\r\nB\r\n\r\n", 1, {"", "A", "B", "", ""}},  // saved with Windows line ends
        {"A,B,C", 2, {"", "B", "C", "", ""}},
        {"A,B,C", 5, {"", "", "", "", ""}},  // the start lies past the end
        {"", 1, {"", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        PromoWorld p;
        p.serve_tree({.picture_links = c.list});
        // The seed must be set anew in each world, after which the client's draw matches the line
        // the case expects to start from.
        make_first_picture(p, c.first);
        auto& client = p.start_client();
        p.run_until_idle();
        EXPECT_EQ(client.inst_links, c.links);
    }
}

TEST(GetDataFromServer, ANativeLinkFileWithOneEntryNamesTheGameForIt) {
    PromoWorld p;
    p.serve_tree();
    // A link without a name after it is still usable, so the entry keeps the link and gets the
    // stock name.
    p.server.route("/kravok-studio/neon-racer.html", Answer::text("market://details?id=x.y\n"));
    p.server.route("/kravok-studio/tower-siege.html", Answer::text(""));  // nothing in it
    auto& client = p.start_client();
    p.run_until_idle();
    // A fetch that starts only some time after the first idle moment gets 1.5 s to begin, and the
    // second wait lets it finish. Without this, the empty entry 2 could pass simply because it had
    // not been tried.
    p.world().run_seconds(1.5f);
    p.run_until_idle();
    EXPECT_EQ(client.native_names[1], "Enjoy New Game");
    EXPECT_EQ(client.native_links[1], "market://details?id=x.y");
    EXPECT_TRUE(client.native_names[2].empty());
    EXPECT_EQ(client.native_images[2], nullptr);
    // With no link there is nothing to advertise, so the picture is not even requested.
    EXPECT_EQ(p.server.requests("/kravok-studio/tower-siege.jpg"), 0);
}

TEST(GetDataFromServer, NativeIdsThatWouldChangeTheAddressAreLeftOut) {
    PromoWorld p;
    // An id becomes part of a path, its last two words the folder and the rest the file name.
    // Slashes, a query mark or a ".." in it would lead to a different address, so such ids are
    // dropped whole.
    p.serve_tree({.native_list = "../../secret,a-b-c-d,x?y=1,good-id-kravok-studio,a-b-..,"
                                 "http:--evil.example-x"});
    auto& client = p.start_client();
    p.run_until_idle();
    EXPECT_TRUE(client.native_game_id[1].empty());
    EXPECT_EQ(client.native_game_id[2], "a-b-c-d");
    EXPECT_EQ(client.native_game_id_part1[2], "a-b");
    EXPECT_EQ(client.native_game_id_part2[2], "c-d");
    EXPECT_TRUE(client.native_game_id[3].empty());
    // A refused id leaves its slot empty and does not move the later ones up: the fourth id on the
    // list is still in slot 4.
    EXPECT_EQ(client.native_game_id[4], "good-id-kravok-studio");
    EXPECT_TRUE(client.native_game_id[5].empty());
    // Shows how the two parts are put together: a-b-c-d is fetched from folder c-d as a-b.html.
    EXPECT_EQ(p.server.requests("/c-d/a-b.html"), 1);
}

TEST(GetDataFromServer, TheCountryIsTheFifthTokenOrPakistanWhenTheLookupFails) {
    struct Case {
        const char* name;
        std::function<void(PromoWorld&)> arrange;
        std::string stored;  // "-": nothing stored
    };
    // Two kinds of failure are kept apart. When the lookup itself fails (offline, an error status,
    // no connection) the default country is stored. When a reply arrives but its fifth token is
    // missing or far too long, nothing is stored.
    const std::vector<Case> cases = {
        {"a reply", [](PromoWorld&) {}, "Chile"},
        {"offline", [](PromoWorld& p) { p.phone().set_internet_reachable(false); }, "Pakistan"},
        {"a 404", [](PromoWorld& p) { p.server.route("/geo.json", Answer::status_only(404)); },
         "Pakistan"},
        {"a 500", [](PromoWorld& p) { p.server.route("/geo.json", Answer::status_only(500)); },
         "Pakistan"},
        {"no server", [](PromoWorld& p) { p.config.geo_url = "http://127.0.0.1:1/geo"; },
         "Pakistan"},
        {"four tokens",
         [](PromoWorld& p) { p.server.route("/geo.json", Answer::text(R"({"a":"b"})")); }, "-"},
        {"a huge token",
         [](PromoWorld& p) {
             p.server.route("/geo.json", Answer::text(R"({"status":"success","country":")" +
                                                      std::string(500, 'x') + "\"}"));
         },
         "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PromoWorld p;
        p.serve_tree();
        // Runs after serve_tree, so that a case's own route replaces the normal one, and before
        // start_client, which begins the lookup.
        c.arrange(p);
        p.start_client();
        p.run_until_idle();
        if (c.stored == "-") {
            // Asks for the key itself, because reading a missing preference as text could not be
            // told apart from a stored empty one.
            EXPECT_FALSE(p.prefs().has_key(pref::which_country));
        } else {
            EXPECT_EQ(p.prefs().get_string(pref::which_country), c.stored);
        }
    }
}

TEST(GetDataFromServer, OfflineEveryDownloadFailsAndEverySlotStaysEmpty) {
    PromoWorld p;
    p.serve_tree();
    p.phone().set_internet_reachable(false);
    auto& client = p.start_client();
    p.run_until_idle();
    // Asking again later must fail as quietly as the downloads at the start did.
    client.check_more_inst_images();
    p.run_until_idle();
    // Nothing reached the server, although it is running and has its routes: the offline state
    // stops each request before it is sent.
    EXPECT_EQ(p.server.total_requests(), 0);
    EXPECT_EQ(Get_Data_From_Server::inst_counter, 0);
    EXPECT_EQ(client.dummy_inst_var, 0);
    EXPECT_TRUE(client.native_game_id[1].empty());
}

// Every path of the server misbehaves: the slots stay empty, every request
// ends within the limits and the frames go on all the while.
TEST(GetDataFromServer, AHostileServerLeavesTheSlotsEmptyAndTheGameRunning) {
    PromoWorld p;
    p.serve_tree();
    make_first_picture(p, 1);
    // Each route fails in a different way: a trickle, a reply without end, a redirect to itself, a
    // redirect to a local file, and a JPEG cut off after 200 bytes, which arrives completely but
    // cannot be decoded.
    p.server.route("/inst/1.jpg", Answer::drip(std::string(2000, 'x'), 40));
    p.server.route("/inst/2.jpg", Answer::endless());
    p.server.route("/inst/3.jpg", Answer::redirect("/inst/3.jpg"));
    p.server.route("/inst/4.jpg", Answer::redirect("file:///etc/passwd"));
    p.server.route("/inst/5.jpg", Answer::text(testing_support::jpeg_of_width(25).substr(0, 200)));
    p.server.route("/inst/inst_links.html", Answer::silent());
    p.server.route("/" + p.package_id() + "/links.html", Answer::status_only(500));
    p.server.route("/geo.json", Answer::sized(400 * 1024));  // over the text cap
    auto& client = p.start_client();
    const int frames_before = p.world().time().frame_count();
    // The calls follow each other without waiting, so requests are also made while an earlier one
    // is still hanging.
    for (int show = 0; show < 4; ++show) client.check_more_inst_images();
    // An assertion, as the checks below mean nothing while a request is still open; it fails if
    // the client is not idle within the limit.
    ASSERT_TRUE(p.run_until_idle(8));
    // Frames have to go on while the requests run. A download that blocked the loop would leave
    // the count close to where it began.
    EXPECT_GT(p.world().time().frame_count() - frames_before, 30);
    EXPECT_EQ(Get_Data_From_Server::inst_counter, 0);
    for (int slot = 1; slot <= 4; ++slot) EXPECT_EQ(client.get_inst_image(slot), nullptr);
    EXPECT_EQ(client.dummy_inst_var, 0);
    EXPECT_TRUE(client.native_game_id[1].empty());
    // A reply over the text limit counts as a failed lookup, so the default country is stored and
    // not a piece of the oversized text.
    EXPECT_EQ(p.prefs().get_string(pref::which_country), "Pakistan");
}

TEST(GetDataFromServer, AddressesFollowTheServerKindPictureSetAndAccount) {
    PromoWorld p;
    p.config.local_root = "https://local.example/";
    p.config.global_root = "https://global.example/";
    p.phone().set_internet_reachable(false);  // addresses only
    auto& client = p.start_client();
    const std::string pkg = p.package_id();
    struct Case {
        kravok::account_type nature;
        kravok::screen_type screen;
        int account;
        std::string pictures, links, natives, name;
    };
    using kravok::account_type;
    using kravok::screen_type;
    // In the first row the kind is global, so the pictures come from the global root, but account
    // 1 is a local one in the table, which sends the native list to the local root and gives the
    // name LOC. The potrait screen adds a folder of that name before inst, for the pictures and
    // their links only.
    const Case cases[] = {
        // The pictures follow the kind set before the rebuild, the native
        // list the account table's kind.
        {account_type::global_account, screen_type::landscape, 1, "https://global.example/inst/",
         "https://global.example/inst/inst_links.html",
         "https://local.example/" + pkg + "/links.html", "LOC"},
        {account_type::local_account, screen_type::potrait, 0,
         "https://local.example/potrait/inst/",
         "https://local.example/potrait/inst/inst_links.html",
         "https://global.example/" + pkg + "/links.html", "GLB"},
        // An account outside the table changes neither kind nor name.
        {account_type::local_account, screen_type::landscape, 7, "https://local.example/inst/",
         "https://local.example/inst/inst_links.html",
         "https://local.example/" + pkg + "/links.html", "old"},
        // Any other kind leaves the addresses as they were.
        {static_cast<account_type>(5), screen_type::landscape, 7, "unchanged", "unchanged",
         "unchanged", "old"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pictures);
        client.account_nature_is = c.nature;
        client.screen_type_is = c.screen;
        client.account_is = c.account;
        client.account_name_is = "old";
        // Markers are written into the name and all three addresses first, so that a row expecting
        // "old" or "unchanged" proves the rebuild left them alone and not that it wrote the same
        // value again.
        client.inst_images_account_string = client.inst_links_account_string =
            client.native_links_account_string = "unchanged";
        client.reassign_string();
        EXPECT_EQ(client.inst_images_account_string, c.pictures);
        EXPECT_EQ(client.inst_links_account_string, c.links);
        EXPECT_EQ(client.native_links_account_string, c.natives);
        EXPECT_EQ(client.account_name_is, c.name);
    }
}

TEST(GetDataFromServer, RandomTopNewGameLinksComeFromFilledSlots) {
    PromoWorld p;
    // Two lines fill slots 1 and 2 of the eight; the other six stay empty.
    p.serve_tree({.picture_links = "T1,T2"});
    auto& client = p.start_client();
    p.run_until_idle();
    int some = 0, none = 0;
    for (int i = 0; i < 200; ++i) {
        auto link = client.get_me_random_inst_link();
        // The pick is made among all slots, filled or not, so an empty result is normal and
        // callers must test for it before using the link.
        if (!link) {
            ++none;
            continue;
        }
        ++some;
        EXPECT_TRUE(*link == "T1" || *link == "T2");
    }
    // Two of the eight slots are filled.
    EXPECT_GT(some, 20);
    EXPECT_GT(none, 100);
}

}  // namespace

// A purchase never half-happens: a child process buys medic packs in a
// loop, one store transaction each, and is killed with SIGKILL at a point
// that moves from round to round. Whatever the moment, the file then holds
// the balance and the count of the same number of purchases.
#include "menus/store/purchase.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "platform/prefs/preferences_store.h"
#include "platform/prefs/temp_folder.h"
#include "progress/preference_keys.h"

namespace {

namespace pref = kravok::pref;

constexpr int kPrice = 7;
constexpr int kStartCoins = 1'000'000;

[[noreturn]] void child_buys(const std::filesystem::path& folder, int report_fd) {
    engine::PreferencesStore store(engine::PreferencesOptions{folder});
    for (;;) {
        const int coins = store.get_int(pref::total_coins);
        const int packs = store.get_int(pref::medic_pack_count);
        if (coins < kPrice) _exit(2);
        kravok::store_purchase(store, coins - kPrice,
                               {{std::string(pref::medic_pack_count), packs + 1}});
        const char done = 1;
        if (write(report_fd, &done, 1) != 1) _exit(1);
    }
}

TEST(PurchaseKill, AKilledPurchaseLeavesBothWritesOrNeither) {
    testing_support::TempFolder folder;
    {
        engine::PreferencesStore store(engine::PreferencesOptions{folder.path()});
        store.set_int(pref::total_coins, kStartCoins);
        store.set_int(pref::medic_pack_count, 0);
    }
    constexpr int kRounds = 60;
    int last_packs = 0;
    for (int round = 0; round < kRounds; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            child_buys(folder.path(), fds[1]);
        }
        close(fds[1]);
        // A few purchases through, then a kill somewhere inside the next
        // ones: after a varying pause of up to about a purchase's length.
        const int wanted = 1 + round % 5;
        char done = 0;
        for (int n = 0; n < wanted; ++n) ASSERT_EQ(read(fds[0], &done, 1), 1);
        usleep(static_cast<useconds_t>((round * 37) % 900));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round;

        engine::PreferencesStore store(engine::PreferencesOptions{folder.path()});
        ASSERT_TRUE(store.persistent()) << "round " << round;
        const int coins = store.get_int(pref::total_coins);
        const int packs = store.get_int(pref::medic_pack_count);
        EXPECT_EQ(coins + kPrice * packs, kStartCoins) << "round " << round;
        EXPECT_GE(packs, last_packs + wanted) << "round " << round;
        last_packs = packs;
    }
}

}  // namespace

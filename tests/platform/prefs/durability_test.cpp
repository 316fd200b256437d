// A write that has returned is in the file, even when the process is killed
// the very next moment. A child process writes and reports each write that
// returned; the test kills it with SIGKILL at a varying point and then
// checks that every reported write can be read.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/prefs/preferences_store.h"
#include "platform/prefs/temp_folder.h"

namespace {

using engine::PreferencesOptions;
using engine::PreferencesStore;

// Values of round r are r * 100000 + 1, + 2, ...: above anything an earlier
// round could have left.
[[noreturn]] void child_writes(const std::filesystem::path& folder, int round, int report_fd) {
    PreferencesStore store(PreferencesOptions{folder});
    for (std::int32_t i = round * 100000 + 1;; ++i) {
        store.set_int("total_coins", i);
        store.set_string("last_write", std::to_string(i));
        if (write(report_fd, &i, sizeof i) != sizeof i) _exit(1);
    }
}

// The same, with both values written in one transaction: after the kill the
// file holds both of a round's values or neither.
[[noreturn]] void child_writes_together(const std::filesystem::path& folder, int round,
                                        int report_fd) {
    PreferencesStore store(PreferencesOptions{folder});
    for (std::int32_t i = round * 100000 + 1;; ++i) {
        store.transaction([&] {
            store.set_int("total_coins", i);
            store.set_string("last_write", std::to_string(i));
        });
        if (write(report_fd, &i, sizeof i) != sizeof i) _exit(1);
    }
}

using Writer = void (*)(const std::filesystem::path&, int, int);

// Runs `rounds` children that write with `writer` and are killed after 1 to
// 8 reported writes; `check` sees the reopened store and the last report.
template <typename Check>
void kill_rounds(int rounds, Writer writer, Check check) {
    // A kill, unlike a power cut, leaves what reached the kernel: memory will do.
    testing_support::TempFolder folder{testing_support::memory_backed_temp()};
    for (int round = 0; round < rounds; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            writer(folder.path(), round, fds[1]);
            _exit(1);
        }
        close(fds[1]);
        // Let the child get 1 to 8 writes through, then kill it mid-flight.
        const int wanted = 1 + round % 8;
        std::int32_t reported = 0;
        for (int n = 0; n < wanted; ++n)
            ASSERT_EQ(read(fds[0], &reported, sizeof reported), sizeof reported);
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status));

        PreferencesStore store(PreferencesOptions{folder.path()});
        ASSERT_TRUE(store.persistent()) << "round " << round;
        check(store, reported, round);
    }
}

TEST(Durability, EveryWriteThatReturnedSurvivesSigkill) {
    kill_rounds(200, child_writes, [](const PreferencesStore& store, int reported, int round) {
        // The child may have got further than it could report; never less.
        EXPECT_GE(store.get_int("total_coins"), reported) << "round " << round;
        EXPECT_GE(std::stoi(store.get_string("last_write", "0")), reported) << "round " << round;
    });
}

TEST(Durability, ATransactionIsWholeAfterSigkill) {
    kill_rounds(
        100, child_writes_together, [](const PreferencesStore& store, int reported, int round) {
            EXPECT_GE(store.get_int("total_coins"), reported) << "round " << round;
            EXPECT_EQ(std::to_string(store.get_int("total_coins")), store.get_string("last_write"))
                << "round " << round;
        });
}

}  // namespace

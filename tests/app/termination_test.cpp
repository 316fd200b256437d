// A termination signal ends any run: the loop stops after its frame, a
// frame that never ends is ended after the grace time, and a second signal
// ends it at once.
#include "app/termination.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

enum class Child { StopsAtTheFlag, NeverStops };

// Forks a child that installs the handlers, says it is ready and then
// loops; returns its pid and waits until it is ready.
pid_t start_child(Child kind, unsigned grace_seconds) {
    int ready[2];
    EXPECT_EQ(pipe(ready), 0);
    pid_t pid = fork();
    if (pid == 0) {
        close(ready[0]);
        app::install_termination_handlers(grace_seconds);
        if (write(ready[1], "r", 1) != 1) _exit(2);
        while (kind == Child::NeverStops || app::termination_signal() == 0) {
        }
        _exit(app::termination_signal() == SIGTERM ? 0 : 3);
    }
    close(ready[1]);
    char byte;
    EXPECT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    return pid;
}

TEST(Termination, TheLoopSeesTheSignalAndEndsOnItsOwn) {
    pid_t pid = start_child(Child::StopsAtTheFlag, 60);
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(Termination, AFrameThatNeverEndsIsEndedAfterTheGraceTime) {
    pid_t pid = start_child(Child::NeverStops, 1);
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGALRM);
}

TEST(Termination, ASecondSignalEndsItAtOnce) {
    pid_t pid = start_child(Child::NeverStops, 60);
    kill(pid, SIGINT);
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGTERM);
}

}  // namespace

// Another program holding the file's write lock never stalls a frame: the
// write fails at once, the value waits in memory and is saved at the end of
// a later frame, transactions whole.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/prefs/preferences_store.h"
#include "platform/prefs/temp_folder.h"
#include "support/test_world.h"

namespace {

using engine::PreferencesOptions;
using engine::PreferencesStore;

// Another connection that takes the write lock and keeps it until released
// or until `give_up` has passed. A store that waited for the lock instead of
// failing at once would get it after that time, and its write would succeed.
class WriteLockHolder {
  public:
    explicit WriteLockHolder(const std::filesystem::path& file,
                             std::chrono::milliseconds give_up = std::chrono::milliseconds(1500)) {
        std::unique_lock lock(mutex_);
        thread_ = std::thread([this, file, give_up] {
            sqlite3* db = nullptr;
            sqlite3_open(file.c_str(), &db);
            int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
            {
                std::unique_lock held(mutex_);
                locked_ = rc == SQLITE_OK;
                ready_ = true;
                changed_.notify_all();
                changed_.wait_for(held, give_up, [this] { return released_; });
            }
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(db);
        });
        changed_.wait(lock, [this] { return ready_; });
    }
    ~WriteLockHolder() { release(); }
    bool locked() const { return locked_; }
    void release() {
        {
            std::lock_guard lock(mutex_);
            released_ = true;
            changed_.notify_all();
        }
        if (thread_.joinable()) thread_.join();
    }

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool ready_ = false;
    bool locked_ = false;
    bool released_ = false;
    std::thread thread_;
};

class BusyFile : public ::testing::Test {
  protected:
    BusyFile() : store(world.add_service<PreferencesStore>(PreferencesOptions{folder.path()})) {
        world.scenes().register_scene({"a", 0, [](engine::World&) {}, {}});
        world.scenes().load("a");
        world.run_frames(1);
    }
    testing_support::TempFolder folder;
    testing_support::TestWorld world;
    PreferencesStore& store;
};

TEST_F(BusyFile, AWriteFailsAtOnceAndIsSavedAtTheEndOfALaterFrame) {
    store.set_int("total_coins", 10);
    WriteLockHolder other(store.file());
    ASSERT_TRUE(other.locked());

    for (int frame = 0; frame < 300; ++frame) {
        EXPECT_FALSE(store.set_int("total_coins", 11 + frame)) << "frame " << frame;
        world.run_frames(1);
    }
    EXPECT_EQ(store.get_int("total_coins"), 310);
    EXPECT_EQ(store.unsaved_count(), 1u);

    other.release();
    world.run_frames(1);
    EXPECT_EQ(store.unsaved_count(), 0u);
    PreferencesStore reader(PreferencesOptions{folder.path()});
    EXPECT_EQ(reader.get_int("total_coins"), 310);
}

TEST_F(BusyFile, ATransactionWaitsWholeAndIsSavedWhole) {
    WriteLockHolder other(store.file());
    ASSERT_TRUE(other.locked());
    EXPECT_FALSE(store.transaction([&] {
        store.set_int("total_coins", 70);
        store.set_int("air_strike_count", 3);
    }));
    EXPECT_FALSE(store.set_int("levels_unlocked", 2));
    world.run_frames(5);
    EXPECT_EQ(store.unsaved_count(), 3u);

    other.release();
    world.run_frames(1);
    EXPECT_EQ(store.unsaved_count(), 0u);
    PreferencesStore reader(PreferencesOptions{folder.path()});
    EXPECT_EQ(reader.get_int("total_coins"), 70);
    EXPECT_EQ(reader.get_int("air_strike_count"), 3);
    EXPECT_EQ(reader.get_int("levels_unlocked"), 2);
}

// Two copies on one folder take turns with the file all the time; the
// player hears of it only when saving stays blocked.
TEST_F(BusyFile, ThePlayerIsToldOnlyWhenItLasts) {
    WriteLockHolder other(store.file());
    ASSERT_TRUE(other.locked());
    EXPECT_FALSE(store.set_int("total_coins", 70));
    world.run_seconds(static_cast<float>(PreferencesStore::kBusyNoticeSeconds) - 1);
    EXPECT_TRUE(world.notices().posted().empty());
    world.run_seconds(2);
    ASSERT_EQ(world.notices().posted().size(), 1u);
    EXPECT_EQ(world.notices().posted()[0],
              "Your progress cannot be saved right now: another copy of the game is using it.");
}

// Closing is no frame: what still waits is saved once the other program
// lets go within the closing patience.
TEST(BusyFileOnClosing, WhatWaitsIsSavedWhenTheLockIsFreedSoon) {
    testing_support::TempFolder folder;
    {
        PreferencesStore store(PreferencesOptions{folder.path()});
        WriteLockHolder other(store.file(), std::chrono::milliseconds(200));
        EXPECT_FALSE(store.set_int("total_coins", 42));
    }
    PreferencesStore reader(PreferencesOptions{folder.path()});
    EXPECT_EQ(reader.get_int("total_coins"), 42);
}

}  // namespace

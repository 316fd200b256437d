#pragma once
// A test SQLite VFS (SQLite's documented VFS interface, wrapping the default
// one) that plays a power cut and a failing disk.
//
// While it is alive it is SQLite's default VFS, so the store uses it without
// knowing. It counts every write, truncate and sync of every file as one
// operation. A power cut at operation N makes every file go back to what its
// last sync left on the disk, as if the machine lost power before that
// operation; from then on nothing reaches the disk (the store left behind
// can be closed without changing a byte). A fault at operation N fails that
// operation, and with `keeps_failing` every later one too, as a full disk
// or a failing one does.

#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <string>

namespace crash_vfs {

enum class Fault {
    IoError,  // EIO
    DiskFull  // ENOSPC, reported the way a failed allocation or sync reports it
};

struct Plan {
    int power_cut_at = 0;  // 0: never
    int fail_at = 0;       // 0: never
    Fault fault = Fault::IoError;
    bool keeps_failing = false;
};

class CrashVfs {
  public:
    CrashVfs();
    ~CrashVfs();
    CrashVfs(const CrashVfs&) = delete;
    CrashVfs& operator=(const CrashVfs&) = delete;

    void set_plan(Plan plan) { plan_ = plan; }
    // Lets writes work again (the disk was given room).
    void stop_failing() { plan_.fail_at = 0; }
    // Operations counted so far.
    int operations() const { return operations_; }
    bool power_cut() const { return dead_; }
    // Cuts the power now.
    void cut_power();

    // ---- used by the VFS's callbacks ----
    // Counts one operation and says what becomes of it: SQLITE_OK to do it,
    // or the error to return instead.
    int next_operation(int io_error, int disk_full_error);
    void remember_synced(const std::string& path, sqlite3_file* real);
    void forget(const std::string& path) { synced_.erase(path); }
    int last_error() const { return last_error_; }
    sqlite3_vfs* real() const { return real_; }

  private:
    sqlite3_vfs vfs_{};
    sqlite3_vfs* real_ = nullptr;
    Plan plan_;
    int operations_ = 0;
    int last_error_ = 0;
    bool dead_ = false;
    // What each file held at its last sync (or when first opened).
    std::map<std::string, std::string> synced_;
};

}  // namespace crash_vfs

#pragma once
// The preferences file: an SQLite database in WAL mode with synchronous
// FULL, so a write that has returned survives a crash, a kill or a power
// cut, and a torn write never corrupts the file. Keys and values reach
// SQLite only as bound parameters.
//
// Used by PreferencesStore only; SQLite itself stays inside the .cpp.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/prefs/prefs_value.h"

namespace engine {

struct PrefRow {
    std::string key;
    PrefValue value;
};

// One entry to write, borrowed from its owner.
struct PrefEntry {
    std::string_view key;
    const PrefValue* value;
};

class PrefsDatabase {
  public:
    enum class Status {
        Ok,
        // The file is not a preferences store we can read (garbage, a
        // different database, a failed integrity check).
        Damaged,
        // The file or its folder cannot be written (permissions, read-only
        // media, a full disk).
        Unwritable,
        // Another program (another copy of the game) kept the file locked
        // for longer than we waited.
        Busy,
    };

    struct Opened {
        Status status = Status::Ok;
        std::string reason;                        // for the log, when not Ok
        std::unique_ptr<PrefsDatabase> database;   // set when Ok
        std::vector<PrefRow> rows;                 // every readable entry
        int unreadable_rows = 0;                   // entries left alone in the file
        std::vector<std::string> unreadable_keys;  // their keys, where a key is text
    };

    // Opens (creating when missing) the store at `file`. A nonzero
    // `size_limit_bytes` caps the file's size. A file another program holds
    // is waited for up to `patience_ms`.
    static Opened open(const std::filesystem::path& file, std::int64_t size_limit_bytes = 0,
                       int patience_ms = 2000);
    // Reads the entries of a file that cannot be opened for writing, without
    // changing it. False (with a reason) when even that fails.
    static bool read_only(const std::filesystem::path& file, std::vector<PrefRow>& rows,
                          int& unreadable_rows, std::string& reason);

    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    // Inserts or replaces the entries in one transaction; true once they are
    // durable. On failure `error` says why and the file is unchanged. A
    // write never waits for another program that holds the file (it fails
    // at once, see last_write_busy) unless wait_when_busy says otherwise.
    bool write(std::span<const PrefEntry> entries, std::string& error);
    // Whether the last write failed because another program held the file.
    bool last_write_busy() const { return last_write_busy_; }
    // How long writes wait for a busy file from now on; 0 for not at all.
    void wait_when_busy(int milliseconds);

    // Writes a copy of the whole store, journal included, to `target` (a
    // new file). False, with `error` set, when it cannot.
    bool copy_to(const std::filesystem::path& target, std::string& error);

    // Commits since the journal was last folded into the main file.
    int commits_since_checkpoint() const { return commits_since_checkpoint_; }
    // Folds the journal into the main file and empties it. False (with a
    // reason) when it could not finish, e.g. another program reads the file.
    bool checkpoint(std::string& error);

  private:
    struct Handle;
    static Opened try_open(const std::filesystem::path& file, std::int64_t size_limit_bytes,
                           int patience_ms);
    explicit PrefsDatabase(std::unique_ptr<Handle> handle);

    std::unique_ptr<Handle> handle_;
    int commits_since_checkpoint_ = 0;
    bool last_write_busy_ = false;
};

}  // namespace engine

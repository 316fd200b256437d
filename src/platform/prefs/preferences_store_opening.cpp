// Opening the store's file, and everything that can be found wrong with it
// then: a folder that cannot be made, a journal without its file, a damaged
// file, one another copy of the game holds, one that cannot be written.
// Nothing the player saved is ever deleted; whatever goes wrong is said in
// one log line and, in the game, on screen.
#include <system_error>

#include "platform/core/log.h"
#include "platform/core/quoted.h"
#include "platform/prefs/internal/prefs_database.h"
#include "platform/prefs/internal/set_aside.h"
#include "platform/prefs/preferences_store.h"

namespace engine {
namespace {

bool path_present(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::symlink_status(p, ec).type() != std::filesystem::file_type::not_found &&
           !ec;
}

std::string kept_as_text(const std::filesystem::path& aside) {
    return "Your saved game was damaged and was kept as " + aside.filename().string() +
           "; a new one has started.";
}

}  // namespace

PreferencesStore::PreferencesStore() = default;

PreferencesStore::PreferencesStore(PreferencesOptions options) {
    if (options.folder.empty()) return;
    const std::filesystem::path file = options.folder / kFileName;

    std::error_code ec;
    std::filesystem::create_directories(options.folder, ec);
    if (ec) {
        run_in_memory(
            "cannot make the folder " + quoted_path(options.folder) + " (" + ec.message() + ")",
            "its folder cannot be made (" + ec.message() + ")");
        return;
    }
    if (!keep_orphan_journal(file)) return;

    PrefsDatabase::Opened opened =
        PrefsDatabase::open(file, options.size_limit_bytes, options.opening_patience_ms);
    if (opened.status == PrefsDatabase::Status::Damaged) {
        std::string why;
        std::filesystem::path aside = set_aside(file, why);
        if (aside.empty()) {
            // Starting fresh over it would destroy it; leave it be.
            run_in_memory(quoted_path(file) + " is damaged (" + opened.reason +
                              ") and cannot be moved aside (" + why + ")",
                          "the saved game is damaged and cannot be moved aside");
            return;
        }
        log_error("preferences: " + quoted_path(file) + " was damaged (" + opened.reason +
                  "); it was moved aside to " + quoted_path(aside) +
                  " and a fresh store was started");
        tell_player("prefs.damaged", kept_as_text(aside));
        opened = PrefsDatabase::open(file, options.size_limit_bytes, options.opening_patience_ms);
    }
    if (opened.status == PrefsDatabase::Status::Busy) {
        run_in_memory(
            quoted_path(file) + " is held by another running copy of the game (or another program)",
            "another copy of the game is using it");
        return;
    }
    if (opened.status != PrefsDatabase::Status::Ok) {
        // Keep what the file holds for this session, even though nothing new
        // can be written to it.
        std::vector<PrefRow> rows;
        int unreadable = 0;
        std::string why;
        std::error_code exists_ec;
        bool read = std::filesystem::is_regular_file(file, exists_ec) &&
                    PrefsDatabase::read_only(file, rows, unreadable, why);
        load(rows);
        std::string loaded =
            read ? "; its " + std::to_string(values_.size()) + " saved values are in use" : "";
        run_in_memory("cannot write " + quoted_path(file) + " (" + opened.reason + ")" + loaded,
                      opened.reason);
        return;
    }

    database_ = std::move(opened.database);
    file_ = file;
    load(opened.rows);
    unreadable_keys_.insert(opened.unreadable_keys.begin(), opened.unreadable_keys.end());
    if (opened.unreadable_rows > 0) {
        log_warning("preferences: " + std::to_string(opened.unreadable_rows) + " entries of " +
                    quoted_path(file) +
                    " have an unknown shape; they stay in the file, and a copy of the file is "
                    "kept before the game replaces any of them");
    }
}

// SQLite deletes a journal whose main file is missing or empty the moment it
// opens the file; that journal may hold the player's whole progress.
bool PreferencesStore::keep_orphan_journal(const std::filesystem::path& file) {
    const std::filesystem::path journal = file.string() + "-wal";
    if (path_present(file) || !path_present(journal)) return true;
    std::string why;
    std::filesystem::path aside = set_aside_orphan_journal(file, why);
    if (aside.empty()) {
        run_in_memory("the journal " + quoted_path(journal) +
                          " has no file and cannot be moved aside (" + why + ")",
                      "a saved game without its main file cannot be moved aside");
        return false;
    }
    log_error("preferences: the journal " + quoted_path(journal) +
              " had no file beside it; it was kept as " + quoted_path(aside) +
              " and a fresh store was started");
    tell_player("prefs.orphan_journal", kept_as_text(aside));
    return true;
}

void PreferencesStore::load(std::vector<PrefRow>& rows) {
    for (PrefRow& row : rows) values_.insert_or_assign(std::move(row.key), std::move(row.value));
}

void PreferencesStore::run_in_memory(const std::string& reason, const std::string& for_player) {
    log_error("preferences: " + reason +
              "; progress will not be saved this session (the game runs on an in-memory store)");
    tell_player("prefs.unsaved", "Your progress cannot be saved: " + for_player + ".");
}

}  // namespace engine

#include "platform/prefs/internal/prefs_database.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <optional>
#include <thread>

namespace engine {
namespace {

// Bumped when the table's shape changes; a file from a newer game is read
// but never written, so going back a version cannot spoil it.
constexpr int kFormatVersion = 1;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs ("
    "key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value) WITHOUT ROWID";
constexpr const char* kSelectAll = "SELECT key, kind, value FROM prefs";
constexpr const char* kUpsert =
    "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value";

bool is_damage(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

bool is_busy(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// The operating system's error behind an SQLite I/O error. SQLite keeps it
// for the connection only when the error ends a statement; one met while
// committing stays with the file it happened to (the main file or the
// journal).
int system_error_of(sqlite3* db, int rc) {
    if (!db || (rc & 0xff) != SQLITE_IOERR) return 0;
    if (int e = sqlite3_system_errno(db)) return e;
    int e = 0;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_LAST_ERRNO, &e) == SQLITE_OK && e) return e;
    sqlite3_file* journal = nullptr;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_JOURNAL_POINTER, &journal) == SQLITE_OK &&
        journal && journal->pMethods &&
        journal->pMethods->xFileControl(journal, SQLITE_FCNTL_LAST_ERRNO, &e) == SQLITE_OK)
        return e;
    return 0;
}

// What went wrong, in the words a player can act on: SQLite calls a full
// disk "disk I/O error" when the call that met it was a sync or the journal
// growing.
std::string describe(sqlite3* db, int rc) {
    int system_error = system_error_of(db, rc);
    if (system_error == ENOSPC || system_error == EDQUOT || (rc & 0xff) == SQLITE_FULL)
        return "disk full";
    if (is_busy(rc)) return "another program is using the file";
    std::string text = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return text.empty() ? sqlite3_errstr(rc) : text;
}

// Runs a statement that returns at most one interesting row; `first` gets
// its first column as text.
int run(sqlite3* db, const char* sql, std::string* first = nullptr) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        if (first && first->empty()) {
            const unsigned char* t = sqlite3_column_text(stmt, 0);
            *first = t ? reinterpret_cast<const char*>(t) : "";
        }
    }
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::optional<PrefRow> read_row(sqlite3_stmt* stmt) {
    if (sqlite3_column_type(stmt, 0) != SQLITE_TEXT || sqlite3_column_type(stmt, 1) != SQLITE_TEXT)
        return std::nullopt;
    PrefRow row;
    row.key.assign(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)),
                   static_cast<std::size_t>(sqlite3_column_bytes(stmt, 0)));
    std::string_view kind(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)),
                          static_cast<std::size_t>(sqlite3_column_bytes(stmt, 1)));
    int type = sqlite3_column_type(stmt, 2);
    if (kind == "int") {
        if (type != SQLITE_INTEGER) return std::nullopt;
        sqlite3_int64 v = sqlite3_column_int64(stmt, 2);
        if (v < std::numeric_limits<std::int32_t>::min() ||
            v > std::numeric_limits<std::int32_t>::max())
            return std::nullopt;
        row.value = static_cast<std::int32_t>(v);
    } else if (kind == "float") {
        // SQLite keeps NaN as NULL; a stored NaN comes back as one.
        if (type == SQLITE_NULL) {
            row.value = std::numeric_limits<float>::quiet_NaN();
        } else if (type == SQLITE_FLOAT || type == SQLITE_INTEGER) {
            row.value = static_cast<float>(sqlite3_column_double(stmt, 2));
        } else {
            return std::nullopt;
        }
    } else if (kind == "string") {
        if (type != SQLITE_TEXT) return std::nullopt;
        const unsigned char* t = sqlite3_column_text(stmt, 2);
        row.value = std::string(reinterpret_cast<const char*>(t),
                                static_cast<std::size_t>(sqlite3_column_bytes(stmt, 2)));
    } else {
        return std::nullopt;
    }
    return row;
}

// Reads every entry; entries of a shape we do not know are counted (and
// their keys kept, when a key is text) and left in the file untouched.
int read_rows(sqlite3* db, std::vector<PrefRow>& rows, int& unreadable,
              std::vector<std::string>* unreadable_keys) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, kSelectAll, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        if (auto row = read_row(stmt)) {
            rows.push_back(std::move(*row));
            continue;
        }
        ++unreadable;
        if (unreadable_keys && sqlite3_column_type(stmt, 0) == SQLITE_TEXT) {
            unreadable_keys->emplace_back(
                reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)),
                static_cast<std::size_t>(sqlite3_column_bytes(stmt, 0)));
        }
    }
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Writes, as the store would, an entry under a key the file does not hold
// yet (so that it is a new row, not an update of one).
int insert_probe_entry(sqlite3* db, const std::vector<PrefRow>& rows,
                       const std::vector<std::string>& unreadable_keys) {
    std::string key = "kravok.write-probe";
    auto taken = [&](const std::string& k) {
        return std::any_of(rows.begin(), rows.end(),
                           [&](const PrefRow& r) { return r.key == k; }) ||
               std::find(unreadable_keys.begin(), unreadable_keys.end(), k) !=
                   unreadable_keys.end();
    };
    while (taken(key)) key += '+';
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, kUpsert, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return rc;
    sqlite3_bind_text64(stmt, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    sqlite3_bind_text(stmt, 2, "int", -1, SQLITE_STATIC);
    sqlite3_bind_int(stmt, 3, 0);
    rc = sqlite3_step(stmt);
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// The answers of a table that is not shaped for the store's entries.
bool refuses_our_entries(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_CONSTRAINT || primary == SQLITE_ERROR || primary == SQLITE_MISMATCH;
}

std::string uri_escaped(const std::string& path) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : path) {
        if (c == '%' || c == '?' || c == '#' || c < 0x20 || c >= 0x7f) {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// Looks at the file before SQLite does: SQLite quietly deletes the journal
// of a main file shorter than one page, and that journal may be all that is
// left of the player's progress.
std::string not_a_database(const std::filesystem::path& file) {
    std::error_code ec;
    auto size = std::filesystem::file_size(file, ec);
    if (ec) return {};  // not there yet, or SQLite will say what is wrong
    std::error_code wal_ec;
    bool journal = std::filesystem::exists(file.string() + "-wal", wal_ec);
    if (size == 0) return journal ? "the file is empty but has a journal" : "";
    static constexpr char kMagic[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f',
                                        'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};
    char head[16] = {};
    std::ifstream in(file, std::ios::binary);
    in.read(head, sizeof head);
    if (in.gcount() != sizeof head || std::memcmp(head, kMagic, sizeof head) != 0)
        return "file is not a database";
    if (size < 512) return "the file is too short to be a database";
    return {};
}

}  // namespace

struct PrefsDatabase::Handle {
    struct Closer {
        void operator()(sqlite3* connection) const { sqlite3_close_v2(connection); }
    };
    using Connection = std::unique_ptr<sqlite3, Closer>;

    Connection db;
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* commit = nullptr;
    sqlite3_stmt* rollback = nullptr;
    ~Handle() {
        for (sqlite3_stmt* stmt : {begin, upsert, commit, rollback}) sqlite3_finalize(stmt);
    }
};

PrefsDatabase::PrefsDatabase(std::unique_ptr<Handle> handle) : handle_(std::move(handle)) {}

PrefsDatabase::~PrefsDatabase() {
    // Fold the journal in so the folder holds one tidy file between runs.
    std::string ignored;
    if (handle_ && commits_since_checkpoint_ > 0) checkpoint(ignored);
}

PrefsDatabase::Opened PrefsDatabase::open(const std::filesystem::path& file,
                                          std::int64_t size_limit_bytes, int patience_ms) {
    // Two copies started together on a new folder race to set the file up;
    // switching to write-ahead logging can then report the file busy at once,
    // without waiting. The loser tries again until the winner is done.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(patience_ms);
    while (true) {
        Opened opened = try_open(file, size_limit_bytes, patience_ms);
        if (opened.status != Status::Busy || std::chrono::steady_clock::now() >= deadline)
            return opened;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

PrefsDatabase::Opened PrefsDatabase::try_open(const std::filesystem::path& file,
                                              std::int64_t size_limit_bytes, int patience_ms) {
    Opened out;
    auto fail = [&](int rc, sqlite3* db, std::string what) {
        out.status = is_damage(rc) ? Status::Damaged
                     : is_busy(rc) ? Status::Busy
                                   : Status::Unwritable;
        out.reason = std::move(what) + describe(db, rc);
        out.rows.clear();
        out.unreadable_rows = 0;
        out.unreadable_keys.clear();
        return std::move(out);
    };

    if (std::string why = not_a_database(file); !why.empty()) {
        out.status = Status::Damaged;
        out.reason = std::move(why);
        return out;
    }

    sqlite3* raw = nullptr;
    int rc =
        sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Handle::Connection db(raw);
    if (rc != SQLITE_OK) return fail(rc, db.get(), "");
    sqlite3_extended_result_codes(db.get(), 1);
    if (sqlite3_db_readonly(db.get(), "main") == 1) {
        out.status = Status::Unwritable;
        out.reason = "the file is read-only";
        return out;
    }
    // Another copy of the game may hold the file for a moment; opening
    // happens once, before the first frame, so it may wait a little.
    sqlite3_busy_timeout(db.get(), patience_ms);

    // Everything is read and checked before anything is written, so a file
    // that turns out not to be ours is moved aside exactly as it was. The
    // full check, not the quick one: only it sees keys out of their order,
    // and in such a file a value written is not found again, so the next
    // start reads an old one. The file is small; the check costs next to
    // nothing, once per start.
    std::string check;
    if ((rc = run(db.get(), "PRAGMA integrity_check", &check)) != SQLITE_OK)
        return fail(rc, db.get(), "");
    if (check != "ok") {
        out.status = Status::Damaged;
        out.reason = "integrity check failed: " + check;
        return out;
    }
    std::string version_text;
    if ((rc = run(db.get(), "PRAGMA user_version", &version_text)) != SQLITE_OK)
        return fail(rc, db.get(), "");
    int version = std::atoi(version_text.c_str());
    if (version > kFormatVersion) {
        out.status = Status::Unwritable;
        out.reason = "it was written by a newer version of the game (format " + version_text + ")";
        return out;
    }
    std::string tables;
    std::string others;
    if ((rc = run(db.get(), "SELECT count(*) FROM sqlite_schema WHERE name = 'prefs'", &tables)) !=
            SQLITE_OK ||
        (rc = run(db.get(), "SELECT count(*) FROM sqlite_schema WHERE name <> 'prefs'", &others)) !=
            SQLITE_OK)
        return fail(rc, db.get(), "");
    if (tables == "0" && (version != 0 || others != "0")) {
        out.status = Status::Damaged;
        out.reason = "it is not a preferences file: it has no preferences table";
        return out;
    }
    if (tables != "0") {
        rc = read_rows(db.get(), out.rows, out.unreadable_rows, &out.unreadable_keys);
        // A table of that name with other columns is somebody else's file.
        if ((rc & 0xff) == SQLITE_ERROR) {
            out.status = Status::Damaged;
            out.reason = "it is not a preferences file: " + describe(db.get(), rc);
            out.rows.clear();
            return out;
        }
        if (rc != SQLITE_OK) return fail(rc, db.get(), "");
    }

    // Whether the file takes writes is only known once SQLite writes a page:
    // a header that says a newer SQLite wrote it opens, reads, even takes the
    // write lock, and then refuses every write. Tried now (and undone), such
    // a file is read and kept as a read-only one, instead of the store
    // finding out at its first save.
    const std::string probe = "PRAGMA user_version = " + std::to_string(version);
    if ((rc = run(db.get(), "BEGIN IMMEDIATE")) != SQLITE_OK) return fail(rc, db.get(), "");
    if ((rc = run(db.get(), probe.c_str())) != SQLITE_OK) return fail(rc, db.get(), "");
    // So is whether a new entry fits the table: a column of its own that
    // must be filled, a check or a trigger refusing it make the table
    // somebody else's, and every save of the session would fail.
    if (tables != "0") {
        rc = insert_probe_entry(db.get(), out.rows, out.unreadable_keys);
        if (refuses_our_entries(rc)) {
            out.status = Status::Damaged;
            out.reason = "it is not a preferences file: " + describe(db.get(), rc);
            out.rows.clear();
            out.unreadable_rows = 0;
            out.unreadable_keys.clear();
            run(db.get(), "ROLLBACK");
            return out;
        }
        if (rc != SQLITE_OK) return fail(rc, db.get(), "");
    }
    if ((rc = run(db.get(), "ROLLBACK")) != SQLITE_OK) return fail(rc, db.get(), "");

    std::string mode;
    if ((rc = run(db.get(), "PRAGMA journal_mode = WAL", &mode)) != SQLITE_OK)
        return fail(rc, db.get(), "");
    if (mode != "wal") {
        out.status = Status::Unwritable;
        out.reason =
            "the file cannot be switched to write-ahead logging (journal mode '" + mode + "')";
        return out;
    }
    // FULL: the journal is flushed to the disk on every commit, so no
    // returned write can be lost. The journal is folded in by the store at
    // moments where the pause cannot be seen (see PreferencesStore), never
    // in the middle of a write.
    if ((rc = run(db.get(), "PRAGMA synchronous = FULL")) != SQLITE_OK)
        return fail(rc, db.get(), "");
    if ((rc = run(db.get(), "PRAGMA wal_autocheckpoint = 0")) != SQLITE_OK)
        return fail(rc, db.get(), "");
    if ((rc = run(db.get(), "PRAGMA journal_size_limit = 1048576")) != SQLITE_OK)
        return fail(rc, db.get(), "");
    if (size_limit_bytes > 0) {
        std::string page;
        if ((rc = run(db.get(), "PRAGMA page_size", &page)) != SQLITE_OK)
            return fail(rc, db.get(), "");
        long long pages =
            std::max<long long>(2, size_limit_bytes / std::max(1LL, std::stoll(page)));
        std::string sql = "PRAGMA max_page_count = " + std::to_string(pages);
        if ((rc = run(db.get(), sql.c_str())) != SQLITE_OK) return fail(rc, db.get(), "");
    }
    if ((rc = run(db.get(), kCreateTable)) != SQLITE_OK) return fail(rc, db.get(), "");
    if (version < kFormatVersion) {
        std::string sql = "PRAGMA user_version = " + std::to_string(kFormatVersion);
        if ((rc = run(db.get(), sql.c_str())) != SQLITE_OK) return fail(rc, db.get(), "");
    }

    auto handle = std::make_unique<Handle>();
    const std::pair<const char*, sqlite3_stmt**> statements[] = {
        {"BEGIN IMMEDIATE", &handle->begin},
        {kUpsert, &handle->upsert},
        {"COMMIT", &handle->commit},
        {"ROLLBACK", &handle->rollback},
    };
    for (auto [sql, stmt] : statements) {
        rc = sqlite3_prepare_v3(db.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr);
        if (rc != SQLITE_OK) return fail(rc, db.get(), "");
    }
    // From here on writes come from the frame loop, which must never wait:
    // a busy file fails the write at once and the store tries again later.
    sqlite3_busy_timeout(db.get(), 0);
    handle->db = std::move(db);
    out.database.reset(new PrefsDatabase(std::move(handle)));
    return out;
}

bool PrefsDatabase::read_only(const std::filesystem::path& file, std::vector<PrefRow>& rows,
                              int& unreadable_rows, std::string& reason) {
    // A plain read-only open needs the journal's index file; on read-only
    // media that cannot be made, so fall back to reading the file as it is.
    const std::string uris[] = {"file:" + uri_escaped(file.string()) + "?mode=ro",
                                "file:" + uri_escaped(file.string()) + "?immutable=1"};
    for (const std::string& uri : uris) {
        rows.clear();
        unreadable_rows = 0;
        sqlite3* raw = nullptr;
        int rc =
            sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        Handle::Connection db(raw);
        if (rc == SQLITE_OK) rc = read_rows(db.get(), rows, unreadable_rows, nullptr);
        if (rc == SQLITE_OK) return true;
        reason = describe(db.get(), rc);
    }
    rows.clear();
    return false;
}

namespace {

int bind_entry(sqlite3_stmt* stmt, const PrefEntry& entry) {
    const PrefValue& value = *entry.value;
    PrefKind kind = kind_of(value);
    // A null pointer would bind SQL NULL; an empty key is still a key.
    sqlite3_bind_text64(stmt, 1, entry.key.empty() ? "" : entry.key.data(), entry.key.size(),
                        SQLITE_STATIC, SQLITE_UTF8);
    sqlite3_bind_text(stmt, 2, kind_name(kind), -1, SQLITE_STATIC);
    switch (kind) {
        case PrefKind::Int:
            return sqlite3_bind_int(stmt, 3, std::get<std::int32_t>(value));
        case PrefKind::Float: {
            float f = std::get<float>(value);
            return std::isnan(f) ? sqlite3_bind_null(stmt, 3) : sqlite3_bind_double(stmt, 3, f);
        }
        case PrefKind::String: {
            const std::string& s = std::get<std::string>(value);
            return sqlite3_bind_text64(stmt, 3, s.data(), s.size(), SQLITE_STATIC, SQLITE_UTF8);
        }
    }
    return SQLITE_MISUSE;
}

int step_once(sqlite3_stmt* stmt) {
    int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

}  // namespace

void PrefsDatabase::wait_when_busy(int milliseconds) {
    sqlite3_busy_timeout(handle_->db.get(), milliseconds);
}

bool PrefsDatabase::write(std::span<const PrefEntry> entries, std::string& error) {
    sqlite3* db = handle_->db.get();
    // IMMEDIATE takes the write lock up front, so a busy file is known
    // before anything is written.
    int rc = step_once(handle_->begin);
    for (std::size_t i = 0; rc == SQLITE_OK && i < entries.size(); ++i) {
        rc = bind_entry(handle_->upsert, entries[i]);
        if (rc == SQLITE_OK) rc = step_once(handle_->upsert);
        sqlite3_clear_bindings(handle_->upsert);
    }
    if (rc == SQLITE_OK) rc = step_once(handle_->commit);
    if (rc != SQLITE_OK) {
        error = describe(db, rc);
        last_write_busy_ = is_busy(rc);
        // SQLite rolls some failures back by itself; the rest are undone here.
        if (!sqlite3_get_autocommit(db)) step_once(handle_->rollback);
        return false;
    }
    last_write_busy_ = false;
    ++commits_since_checkpoint_;
    return true;
}

bool PrefsDatabase::copy_to(const std::filesystem::path& target, std::string& error) {
    sqlite3* db = handle_->db.get();
    // Page for page, so the copy is the file as it is, whatever odd settings
    // (text encoding, page size) it was made with.
    sqlite3* raw = nullptr;
    int rc =
        sqlite3_open_v2(target.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Handle::Connection copy(raw);
    if (rc == SQLITE_OK) {
        sqlite3_backup* backup = sqlite3_backup_init(copy.get(), "main", db, "main");
        if (!backup) {
            rc = sqlite3_errcode(copy.get());
        } else {
            rc = sqlite3_backup_step(backup, -1);
            sqlite3_backup_finish(backup);
            rc = rc == SQLITE_DONE ? SQLITE_OK : rc;
        }
    }
    last_write_busy_ = is_busy(rc);
    if (rc == SQLITE_OK) return true;
    error = describe(copy.get() ? copy.get() : db, rc);
    copy.reset();
    std::error_code ignored;
    std::filesystem::remove(target, ignored);
    return false;
}

bool PrefsDatabase::checkpoint(std::string& error) {
    int log_frames = 0;
    int copied = 0;
    // PASSIVE never waits for other readers; whatever it cannot copy now is
    // copied next time.
    int rc = sqlite3_wal_checkpoint_v2(handle_->db.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE,
                                       &log_frames, &copied);
    if (rc != SQLITE_OK) {
        error = describe(handle_->db.get(), rc);
        return false;
    }
    if (copied < log_frames) {
        error = "another program is reading the file";
        return false;
    }
    commits_since_checkpoint_ = 0;
    return true;
}

}  // namespace engine

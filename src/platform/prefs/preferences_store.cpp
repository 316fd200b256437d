#include "platform/prefs/preferences_store.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/prefs/prefs_database.h"
#include "platform/prefs/set_aside.h"

namespace engine {
namespace {

bool same(const PrefValue& a, const PrefValue& b) {
    if (a.index() != b.index()) return false;
    if (const float* fa = std::get_if<float>(&a)) {
        // Bit for bit: -0 differs from 0, and a NaN equals itself.
        float fb = std::get<float>(b);
        return std::memcmp(fa, &fb, sizeof fb) == 0;
    }
    return a == b;
}

std::string quoted(const std::filesystem::path& p) {
    return "'" + p.string() + "'";
}

}  // namespace

PreferencesStore::PreferencesStore() = default;

PreferencesStore::PreferencesStore(PreferencesOptions options) {
    if (options.folder.empty()) return;
    const std::filesystem::path file = options.folder / kFileName;

    std::error_code ec;
    std::filesystem::create_directories(options.folder, ec);
    if (ec) {
        run_in_memory("cannot make the folder " + quoted(options.folder) + " (" + ec.message() +
                      ")");
        return;
    }

    PrefsDatabase::Opened opened = PrefsDatabase::open(file, options.size_limit_bytes);
    if (opened.status == PrefsDatabase::Status::Damaged) {
        std::string why;
        std::filesystem::path aside = set_aside(file, why);
        if (aside.empty()) {
            // Starting fresh over it would destroy it; leave it be.
            run_in_memory(quoted(file) + " is damaged (" + opened.reason +
                          ") and cannot be moved aside (" + why + ")");
            return;
        }
        log_error("preferences: " + quoted(file) + " was damaged (" + opened.reason +
                  "); it was moved aside to " + quoted(aside) + " and a fresh store was started");
        opened = PrefsDatabase::open(file, options.size_limit_bytes);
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
        run_in_memory("cannot write " + quoted(file) + " (" + opened.reason + ")" + loaded);
        return;
    }

    database_ = std::move(opened.database);
    file_ = file;
    load(opened.rows);
    if (opened.unreadable_rows > 0) {
        log_warning("preferences: " + std::to_string(opened.unreadable_rows) + " entries of " +
                    quoted(file) + " have an unknown shape; they are left in the file untouched");
    }
}

PreferencesStore::~PreferencesStore() {
    if (!database_) return;
    // Closing is no frame: a file another program holds is worth a wait.
    if (!unsaved_.empty()) database_->wait_when_busy(kClosingPatienceMs);
    save_unsaved();
    if (!unsaved_.empty()) {
        log_error("preferences: " + std::to_string(unsaved_count()) +
                  " values could not be saved to " + quoted(file_) + " before closing");
    }
}

PreferencesStore& PreferencesStore::of(const World& world) {
    if (auto* store = world.service<PreferencesStore>()) return *store;
    log_error(
        "no preferences store in this world: add engine::PreferencesStore as a service first");
    std::fflush(stderr);
    std::abort();
}

void PreferencesStore::run_in_memory(const std::string& reason) {
    log_error("preferences: " + reason +
              "; progress will not be saved this session (the game runs on an in-memory store)");
}

void PreferencesStore::load(std::vector<PrefRow>& rows) {
    for (PrefRow& row : rows) values_.insert_or_assign(std::move(row.key), std::move(row.value));
}

// ---------------------------------------------------------------- reading

const PrefValue* PreferencesStore::find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

bool PreferencesStore::has_key(std::string_view key) const {
    return find(key) != nullptr;
}

std::int32_t PreferencesStore::get_int(std::string_view key, std::int32_t fallback) const {
    const PrefValue* v = find(key);
    const std::int32_t* i = v ? std::get_if<std::int32_t>(v) : nullptr;
    return i ? *i : fallback;
}

float PreferencesStore::get_float(std::string_view key, float fallback) const {
    const PrefValue* v = find(key);
    const float* f = v ? std::get_if<float>(v) : nullptr;
    return f ? *f : fallback;
}

std::string PreferencesStore::get_string(std::string_view key, std::string_view fallback) const {
    const PrefValue* v = find(key);
    const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
    return s ? *s : std::string(fallback);
}

std::optional<PrefKind> PreferencesStore::kind(std::string_view key) const {
    const PrefValue* v = find(key);
    return v ? std::optional<PrefKind>(kind_of(*v)) : std::nullopt;
}

// ---------------------------------------------------------------- writing

bool PreferencesStore::set_int(std::string_view key, std::int32_t value) {
    return write(key, value);
}
bool PreferencesStore::set_float(std::string_view key, float value) {
    return write(key, value);
}
bool PreferencesStore::set_string(std::string_view key, std::string_view value) {
    return write(key, std::string(value));
}

bool PreferencesStore::write(std::string_view key, PrefValue value) {
    if (key.find('\0') != std::string_view::npos) {
        log_error("preferences: a key may not contain a NUL character; nothing was written");
        return false;
    }
    auto it = values_.find(key);
    if (it != values_.end() && same(it->second, value)) {
        bool saved = database_ && !is_unsaved(key);
        // A transaction that rewrites a waiting value takes its group along,
        // so what the transaction saw is what the file gets.
        if (open_transaction_ && !saved && database_) open_transaction_->keys.emplace(key);
        return saved;
    }
    if (open_transaction_) {
        std::optional<PrefValue> before;
        if (it != values_.end()) before = it->second;
        open_transaction_->before.try_emplace(std::string(key), std::move(before));
        open_transaction_->keys.emplace(key);
    }
    if (it == values_.end()) {
        it = values_.emplace(std::string(key), std::move(value)).first;
    } else {
        it->second = std::move(value);
    }
    if (open_transaction_ || !database_) return false;
    return commit(KeySet{it->first});
}

bool PreferencesStore::transaction(const std::function<void()>& changes) {
    if (open_transaction_) {
        changes();
        return false;
    }
    open_transaction_.emplace();
    try {
        changes();
    } catch (...) {
        undo(*open_transaction_);
        open_transaction_.reset();
        throw;
    }
    KeySet keys = std::move(open_transaction_->keys);
    open_transaction_.reset();
    if (!database_) return false;
    if (keys.empty()) return true;
    return commit(std::move(keys));
}

void PreferencesStore::undo(const OpenTransaction& transaction) {
    for (const auto& [key, before] : transaction.before) {
        if (before) {
            values_.insert_or_assign(key, *before);
        } else {
            values_.erase(key);
        }
    }
}

bool PreferencesStore::is_unsaved(std::string_view key) const {
    for (const KeySet& group : unsaved_) {
        if (group.contains(key)) return true;
    }
    return false;
}

std::size_t PreferencesStore::unsaved_count() const {
    std::size_t n = 0;
    for (const KeySet& group : unsaved_) n += group.size();
    return n;
}

// Keys written together go to the file together. A waiting group that shares
// a key with them joins them: saving the newer value of one of its keys on
// its own would leave the file with half of that group.
bool PreferencesStore::commit(KeySet keys) {
    for (auto group = unsaved_.begin(); group != unsaved_.end();) {
        bool shares = std::any_of(group->begin(), group->end(),
                                  [&](const std::string& k) { return keys.contains(k); });
        if (shares) {
            keys.merge(*group);
            group = unsaved_.erase(group);
        } else {
            ++group;
        }
    }
    std::string error;
    if (!save(keys, error)) {
        if (!failing_) {
            std::string what = "'" + *keys.begin() + "'";
            if (keys.size() == 2) what += " and 1 more value";
            if (keys.size() > 2) what += " and " + std::to_string(keys.size() - 1) + " more values";
            log_error("preferences: cannot save " + what + " to " + quoted(file_) + " (" + error +
                      "); the values hold for this session and are saved with the next write "
                      "that works");
            failing_ = true;
        }
        unsaved_.push_back(std::move(keys));
        return false;
    }
    save_unsaved();
    return true;
}

bool PreferencesStore::save(const KeySet& keys, std::string& error) {
    std::vector<PrefEntry> entries;
    entries.reserve(keys.size());
    for (const std::string& key : keys) entries.push_back({key, &values_.at(key)});
    return database_->write(entries, error);
}

void PreferencesStore::save_unsaved() {
    for (auto group = unsaved_.begin(); group != unsaved_.end();) {
        std::string error;
        if (save(*group, error)) {
            group = unsaved_.erase(group);
        } else if (database_->last_write_busy()) {
            return;  // the others would only find the file busy too
        } else {
            ++group;
        }
    }
    if (failing_ && unsaved_.empty()) {
        log_info("preferences: saving to " + quoted(file_) + " works again; every value is saved");
        failing_ = false;
    }
}

// ---------------------------------------------------------------- the journal

int PreferencesStore::commits_since_checkpoint() const {
    return database_ ? database_->commits_since_checkpoint() : 0;
}

bool PreferencesStore::checkpoint() {
    if (!database_) return true;
    std::string error;
    if (database_->checkpoint(error)) return true;
    log_debug("preferences: journal not folded in yet (" + error + ")");
    return false;
}

void PreferencesStore::end_frame(World& world) {
    if (!database_) return;
    // Waiting values are tried again every frame; a write never waits for
    // a busy file, so this costs the frame a failed lock at most.
    if (!unsaved_.empty()) save_unsaved();
    int scene = world.scenes().active_handle();
    bool scene_changed = scene != scene_seen_;
    scene_seen_ = scene;
    int backlog = database_->commits_since_checkpoint();
    if ((scene_changed && backlog > 0) || backlog >= kCheckpointBacklog) checkpoint();
}

}  // namespace engine

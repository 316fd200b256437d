#include "platform/prefs/preferences_store.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/core/log.h"
#include "platform/core/quoted.h"
#include "platform/core/world.h"
#include "platform/prefs/internal/prefs_database.h"
#include "platform/prefs/internal/set_aside.h"

namespace engine {
namespace {

constexpr std::size_t kTracedTextBytes = 4096;

// 'key'=int:10, 'key'=float:0.5, 'key'=string:'text': exact for numbers
// (floats in their shortest round-trip form), quoted for text.
std::string entries_text(const std::vector<PrefEntry>& entries) {
    std::string out;
    for (const PrefEntry& e : entries) {
        if (!out.empty()) out += ", ";
        out += quoted_text(e.key) + "=" + kind_name(kind_of(*e.value)) + ":";
        if (const auto* i = std::get_if<std::int32_t>(e.value)) {
            out += std::to_string(*i);
        } else if (const auto* f = std::get_if<float>(e.value)) {
            char buf[32];
            auto [end, ec] = std::to_chars(buf, buf + sizeof buf, *f);
            out.append(buf, ec == std::errc() ? end : buf);
        } else {
            out += quoted_text(std::get<std::string>(*e.value), kTracedTextBytes);
        }
    }
    return out;
}

bool same(const PrefValue& a, const PrefValue& b) {
    if (a.index() != b.index()) return false;
    if (const float* fa = std::get_if<float>(&a)) {
        // Bit for bit: -0 differs from 0, and a NaN equals itself.
        float fb = std::get<float>(b);
        return std::memcmp(fa, &fb, sizeof fb) == 0;
    }
    return a == b;
}

}  // namespace

PreferencesStore::~PreferencesStore() {
    if (!database_) return;
    // Closing is no frame: a file another program holds is worth a wait.
    if (!unsaved_.empty()) database_->wait_when_busy(kClosingPatienceMs);
    save_unsaved();
    if (!unsaved_.empty()) {
        log_error("preferences: " + std::to_string(unsaved_count()) +
                  " values could not be saved to " + quoted_path(file_) + " before closing");
    }
}

PreferencesStore& PreferencesStore::of(const World& world) {
    if (auto* store = world.service<PreferencesStore>()) return *store;
    log_error(
        "no preferences store in this world: add engine::PreferencesStore as a service first");
    std::fflush(stderr);
    std::abort();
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

std::vector<std::pair<std::string, PrefValue>> PreferencesStore::snapshot() const {
    std::vector<std::pair<std::string, PrefValue>> all(values_.begin(), values_.end());
    std::sort(all.begin(), all.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    return all;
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
    ++revision_;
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
    ++revision_;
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
            std::string what = quoted_text(*keys.begin());
            if (keys.size() == 2) what += " and 1 more value";
            if (keys.size() > 2) what += " and " + std::to_string(keys.size() - 1) + " more values";
            log_error("preferences: cannot save " + what + " to " + quoted_path(file_) + " (" +
                      error +
                      "); the values hold for this session and are saved with the next write "
                      "that works");
            failing_ = true;
        }
        // A busy file is the normal lot of two copies on one folder; the
        // player hears of it only when it lasts (see end_frame).
        if (!database_->last_write_busy())
            tell_player("prefs.write", "Your progress cannot be saved: " + error + ".");
        unsaved_.push_back(std::move(keys));
        return false;
    }
    save_unsaved();
    return true;
}

bool PreferencesStore::save(const KeySet& keys, std::string& error) {
    if (!keep_copy_before_replacing(keys, error)) return false;
    std::vector<PrefEntry> entries;
    entries.reserve(keys.size());
    for (const std::string& key : keys) entries.push_back({key, &values_.at(key)});
    // At debug level every commit is told before and after it, which is what
    // scripts/kill-test.sh checks a killed game's file against.
    const bool told = log_enabled(LogLevel::Debug);
    const std::string serial = "#" + std::to_string(++commits_begun_);
    if (told) log_debug("preferences: committing " + serial + ": " + entries_text(entries));
    bool saved = database_->write(entries, error);
    if (told) {
        log_debug(saved ? "preferences: committed " + serial
                        : "preferences: commit " + serial + " failed (" + error + ")");
    }
    return saved;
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
        log_info("preferences: saving to " + quoted_path(file_) +
                 " works again; every value is saved");
        failing_ = false;
    }
}

// An entry the store could not read (text where a number belongs, a kind it
// does not know) is the player's all the same: before a write replaces one,
// the whole file is copied aside once, and the player is told where.
bool PreferencesStore::keep_copy_before_replacing(const KeySet& keys, std::string& error) {
    auto unreadable = std::find_if(keys.begin(), keys.end(), [&](const std::string& k) {
        return unreadable_keys_.contains(k);
    });
    if (unreadable == keys.end()) return true;
    std::filesystem::path copy = free_name_beside(file_, "kept", error);
    if (copy.empty() || !database_->copy_to(copy, error)) {
        error = "cannot keep a copy of the file before replacing " + quoted_text(*unreadable) +
                ": " + error;
        return false;
    }
    log_warning("preferences: " + quoted_text(*unreadable) + " in " + quoted_path(file_) +
                " held a value the game cannot read; the file was copied to " + quoted_path(copy) +
                " before the value is replaced");
    tell_player("prefs.kept_copy", "A saved value could not be read; your saved game was kept as " +
                                       copy.filename().string() + " before it was replaced.");
    // The copy holds every such entry, so one is enough.
    unreadable_keys_.clear();
    return true;
}

void PreferencesStore::tell_player(std::string_view cause, std::string text) {
    if (!told_causes_.emplace(cause).second) return;
    notices_.push_back(text);
    untold_.emplace_back(std::string(cause), std::move(text));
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
    for (auto& [cause, text] : untold_) world.notices().post(cause, std::move(text));
    untold_.clear();
    if (!database_) return;
    // Waiting values are tried again every frame; a write never waits for
    // a busy file, so this costs the frame a failed lock at most.
    if (!unsaved_.empty()) save_unsaved();
    const double now = world.time().realtime_precise();
    if (unsaved_.empty() || !database_->last_write_busy()) {
        busy_since_ = -1;
    } else if (busy_since_ < 0) {
        busy_since_ = now;
    } else if (now - busy_since_ >= kBusyNoticeSeconds) {
        tell_player(
            "prefs.busy",
            "Your progress cannot be saved right now: another copy of the game is using it.");
    }
    // Folded in behind a loading screen, in a frame of a background load;
    // a scene loaded without one has it folded in in its first frame.
    const bool loading = world.scenes().loading_in_background();
    const int scene = world.scenes().active_handle();
    const bool changed_unseen = scene != scene_seen_ && !loading_seen_;
    scene_seen_ = scene;
    loading_seen_ = loading;
    const int backlog = database_->commits_since_checkpoint();
    if ((backlog > 0 && (loading || changed_unseen)) || backlog >= kCheckpointBacklog) checkpoint();
}

}  // namespace engine

#pragma once
// The player's preferences store: every lasting value of the game (coins,
// unlocked levels, settings, consent) as 32-bit integers, 32-bit floats or
// strings under string keys.
//
//     auto& prefs = engine::PreferencesStore::of(world());
//     if (!prefs.has_key("total_coins")) prefs.set_int("total_coins", 10);
//     int coins = prefs.get_int("total_coins");
//
// Reads come from memory and cost a hash lookup, so reading every frame is
// fine. Every write is committed to the file before it returns (see
// PrefsDatabase): a crash, a kill or a power cut never loses a write that
// returned true. Writing the value a key already holds costs nothing.
//
// A write never waits. When another program holds the file, or the disk
// refuses the write, the value holds for the session and waits in memory;
// the store tries again at the end of every frame and once more, with some
// patience, when it closes.
//
// Values that belong together (a purchase: fewer coins and one more item; a
// won level: its coins and the next level unlocked) are written in one
// transaction, so the file holds all of them or none, whatever happens:
//
//     prefs.transaction([&] {
//         prefs.set_int("total_coins", coins - price);
//         prefs.set_int("air_strike_count", strikes + 1);
//     });
//
// Inside it every set_* is readable at once, as always; the file gets them
// together when the outermost transaction ends. A transaction begun inside
// another joins it. When the disk refuses them, the values hold for the
// session and wait as one group, saved together with the next write that
// works (or not at all); a later write of any of their keys joins that
// group, so a group is never split. An exception out of the changes undoes
// them in memory too, and nothing reaches the file.
//
// The file is <folder>/preferences.sqlite. A damaged file is moved aside
// (never deleted) and a fresh store starts; a folder that cannot be written
// leaves the game on an in-memory store with whatever the file held. Each
// says so in one log line.
//
// The journal is folded into the main file (a pause of up to ~20 ms on a
// slow disk) behind a loading screen: in a frame of a background load,
// while the old scene still shows the loading bar. A scene loaded without
// one has it folded in in its first frame, a long frame anyway. Also when
// the store closes; never in a write.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/service.h"
#include "platform/prefs/prefs_value.h"

namespace engine {

class PrefsDatabase;
struct PrefRow;

struct PreferencesOptions {
    // The folder of the file; made when missing. Empty: keep everything in
    // memory (nothing survives the run).
    std::filesystem::path folder;
    // Largest size the file may grow to; 0 for no limit but the disk's.
    std::int64_t size_limit_bytes = 0;
    // How long opening waits for a file another copy of the game holds.
    int opening_patience_ms = 2000;
};

class PreferencesStore final : public Service {
  public:
    static constexpr std::string_view kFileName = "preferences.sqlite";
    // Commits after which the journal is folded in even without a scene
    // change, so it cannot grow without end in a long-lived scene.
    static constexpr int kCheckpointBacklog = 2000;
    // How long closing waits for a file another program holds, to save what
    // still waits.
    static constexpr int kClosingPatienceMs = 2000;
    // How long writes may keep finding the file busy before the player is
    // told: two copies of the game on one folder take turns all the time.
    static constexpr double kBusyNoticeSeconds = 5;

    // A store in memory only.
    PreferencesStore();
    explicit PreferencesStore(PreferencesOptions options);
    ~PreferencesStore() override;
    PreferencesStore(const PreferencesStore&) = delete;
    PreferencesStore& operator=(const PreferencesStore&) = delete;

    // The store of `world`. A running game always has one (the app installs
    // it, tests add their own); a world without one is a set-up fault and
    // stops the program with a message that says so.
    static PreferencesStore& of(const World& world);

    // ---- reading: an absent key, or one of another kind, gives `fallback` ----
    bool has_key(std::string_view key) const;
    std::int32_t get_int(std::string_view key, std::int32_t fallback = 0) const;
    float get_float(std::string_view key, float fallback = 0) const;
    std::string get_string(std::string_view key, std::string_view fallback = {}) const;
    std::optional<PrefKind> kind(std::string_view key) const;
    std::size_t size() const { return values_.size(); }
    // Grows with every change of a value (a write of another value, an
    // undone transaction): a reader that keeps what it made of some values
    // (the controls) looks again only when it has moved.
    std::uint64_t revision() const { return revision_; }
    // Every key and its value, in key order.
    std::vector<std::pair<std::string, PrefValue>> snapshot() const;

    // ---- writing ----
    // The value is readable at once. Returns whether it is safely in the
    // file: false for an in-memory store, and when the disk refused it (then
    // it is kept for the session and saved with the next write that works).
    // A key may be any text without a NUL character. Inside a transaction a
    // new value is not in the file yet, so it returns false; the
    // transaction's result says whether the values were saved.
    bool set_int(std::string_view key, std::int32_t value);
    bool set_float(std::string_view key, float value);
    bool set_string(std::string_view key, std::string_view value);

    // Runs `changes` and commits every value they wrote as one SQLite
    // transaction (see the top of this file). Returns whether they are all
    // safely in the file; a call inside another transaction returns false
    // (its values are saved with the outer one).
    bool transaction(const std::function<void()>& changes);
    bool in_transaction() const { return open_transaction_.has_value(); }

    // ---- the file ----
    // Whether writes reach a file.
    bool persistent() const { return database_ != nullptr; }
    // The file written to; empty for an in-memory store.
    const std::filesystem::path& file() const { return file_; }
    // Values the disk has refused so far and that wait for the next write.
    std::size_t unsaved_count() const;
    // What the player has been told about saving problems, once per cause,
    // oldest first. The store hands each one to the world's notices (shown
    // on screen) at the end of a frame.
    const std::vector<std::string>& notices() const { return notices_; }
    // Folds the journal into the main file now. True when nothing is left
    // in the journal (or there is no file).
    bool checkpoint();
    int commits_since_checkpoint() const;

    void end_frame(World& world) override;

  private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const noexcept {
            return std::hash<std::string_view>{}(s);
        }
    };

    using KeySet = std::set<std::string, std::less<>>;
    // The values a transaction has written so far, and what their keys held
    // before it (nullopt: absent), to undo them in memory.
    struct OpenTransaction {
        KeySet keys;
        std::unordered_map<std::string, std::optional<PrefValue>> before;
    };

    bool write(std::string_view key, PrefValue value);
    bool commit(KeySet keys);
    bool save(const KeySet& keys, std::string& error);
    void save_unsaved();
    bool is_unsaved(std::string_view key) const;
    void undo(const OpenTransaction& transaction);
    bool keep_copy_before_replacing(const KeySet& keys, std::string& error);
    void load(std::vector<PrefRow>& rows);
    bool keep_orphan_journal(const std::filesystem::path& file);
    void run_in_memory(const std::string& reason, const std::string& for_player);
    void tell_player(std::string_view cause, std::string text);
    const PrefValue* find(std::string_view key) const;
    std::uint64_t revision_ = 0;

    std::unordered_map<std::string, PrefValue, KeyHash, std::equal_to<>> values_;
    // Groups of keys the disk refused; each group goes to the file whole.
    std::vector<KeySet> unsaved_;
    std::optional<OpenTransaction> open_transaction_;
    std::unique_ptr<PrefsDatabase> database_;
    std::filesystem::path file_;
    // Keys whose entries in the file have a shape we cannot read; before the
    // first write replaces one, a copy of the file is kept.
    KeySet unreadable_keys_;
    std::vector<std::string> notices_;
    std::vector<std::pair<std::string, std::string>> untold_;  // cause, text
    std::set<std::string, std::less<>> told_causes_;
    double busy_since_ = -1;
    int commits_begun_ = 0;
    int scene_seen_ = 0;
    bool loading_seen_ = false;  // a background load was under way last frame
    bool failing_ = false;
};

}  // namespace engine

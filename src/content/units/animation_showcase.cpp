/*
 * Plays a list of moves on an animator, one after another and round again, and shows on a label
 * the current move, the animator's state and the latest events. start begins the first move;
 * update then fires each cue as its time comes and goes on to the next move when the length is up.
 * Messages sent to the component come in through the table in register_messages and are kept as
 * text in events_, where event_count can look them up. The two functions at the end build the
 * lists for a fighter and an enemy, from the small cue helpers at the top.
 */
#include "content/units/animation_showcase.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/ui/text.h"

namespace content {
namespace {

using engine::Animator;
using Cue = ShowcaseMove::Cue;

// `at` is in seconds from the start of the move. The name is captured by value, because the cue
// runs long after this call has returned.
Cue trigger(float at, std::string name) {
    return {at, [name](Animator& a) { a.set_trigger(name); }};
}
Cue flag(float at, std::string name, bool value) {
    return {at, [name, value](Animator& a) { a.set_bool(name, value); }};
}
Cue number(float at, std::string name, float value) {
    return {at, [name, value](Animator& a) { a.set_float(name, value); }};
}
// Goes to a state directly, with a blend of 0.2 seconds, where the lists need to bring the figure
// back to idle.
Cue play(float at, std::string state) {
    return {at, [state](Animator& a) { a.cross_fade(state, 0.2f); }};
}

// Takes the length second, while ShowcaseMove itself is filled in the order label, cues, length.
ShowcaseMove move(std::string label, float length, std::vector<Cue> cues) {
    return {std::move(label), std::move(cues), length};
}

ShowcaseMove attack(const char* trigger_name, float length) {
    return move(trigger_name, length, {trigger(0, trigger_name)});
}

}  // namespace

void AnimationShowcase::register_messages(engine::MessageTable& t) {
    t.on("Check4Hit", &AnimationShowcase::Check4Hit);
    t.on("Ready", &AnimationShowcase::Ready);
    t.on("PlaySFX", &AnimationShowcase::PlaySFX);
    t.on("CamShake", &AnimationShowcase::CamShake);
    t.on("SpawnProjectile", &AnimationShowcase::SpawnProjectile);
    t.on("ShowIngamePanel", &AnimationShowcase::ShowIngamePanel);
}

void AnimationShowcase::CamShake(float intensity) {
    char text[48];
    // The text is what event_count must be asked for, with two decimals: an intensity of 0.3 is
    // kept as "CamShake 0.30". snprintf cuts a text too long for the buffer instead of running
    // past it.
    std::snprintf(text, sizeof text, "CamShake %.2f", intensity);
    heard(text);
}

void AnimationShowcase::heard(std::string event) {
    // The list is not trimmed, since event_count counts over the whole run; only the label limits
    // itself to the latest entries.
    events_.push_back(std::move(event));
    refresh_label();
}

int AnimationShowcase::event_count(const std::string& entry) const {
    return static_cast<int>(std::count(events_.begin(), events_.end(), entry));
}

void AnimationShowcase::start() {
    if (!moves.empty()) begin(0);
}

// Restarts the clock and the cues but leaves the animator's parameters alone. A flag or speed set
// by one move carries into the next unless a cue puts it back.
void AnimationShowcase::begin(int index) {
    move_ = index;
    next_cue_ = 0;
    started_ = world().time().time_precise();
    refresh_label();
}

void AnimationShowcase::update() {
    Animator* a = animator.get();
    if (!a || moves.empty() || move_ < 0) return;
    double elapsed = world().time().time_precise() - started_;
    const ShowcaseMove& m = moves[static_cast<std::size_t>(move_)];
    // Fires everything due, in list order, and stops at the first cue still to come, so cues must
    // be sorted by time. If a slow frame takes the jump from 0.4 to 1.0 seconds, the cues at 0.45
    // and 0.9 all run in this one update.
    while (next_cue_ < m.cues.size() && m.cues[next_cue_].at <= elapsed)
        m.cues[next_cue_++].set(*a);
    // Checked after the cues, so a cue timed within the length still runs when a slow frame passes
    // both. The next move's clock starts now, and its first cues wait for the next update.
    if (elapsed >= m.length) begin((move_ + 1) % static_cast<int>(moves.size()));
    refresh_label();
}

void AnimationShowcase::refresh_label() {
    engine::Text* t = label.get();
    if (!t || move_ < 0) return;
    std::string text = title + "\n" + moves[static_cast<std::size_t>(move_)].label;
    if (Animator* a = animator.get()) text += "  (state " + a->current_state_name() + ")";
    // Index of the first event to show: with five events it is 2, so the last three appear, on one
    // line.
    std::size_t first = events_.size() > 3 ? events_.size() - 3 : 0;
    for (std::size_t i = first; i < events_.size(); ++i)
        text += (i == first ? "\n" : " | ") + events_[i];
    t->set_text(text);
}

// The parameters below are set as the fighter's movement and combat set
// them: one move at a time, each given time to play out.
std::vector<ShowcaseMove> fighter_showcase_moves() {
    // The order matters, as parameters carry over: the first move puts the fighter on the ground,
    // and later moves lower the flags they raise. Win and Death lower theirs at 2.3 and only then
    // blend to idle, with at least the blend's 0.2 seconds left before the next move.
    return {
        move("idle", 1.5f, {flag(0, "isGrounded", true)}),
        move("walk (MovementSpeed 3)", 2,
             {number(0, "MovementSpeed", 3), number(1.8f, "MovementSpeed", 0)}),
        attack("Punch1", 0.45f),
        attack("Punch2", 0.45f),
        attack("Punch3", 0.8f),
        attack("Kick1", 0.6f),
        attack("Kick2", 0.6f),
        attack("Kick3", 0.9f),
        move("jump: JumpUp, air, Falling, land", 1.6f,
             {trigger(0, "JumpUp"), flag(0, "JumpInProgress", true),
              flag(0.02f, "isGrounded", false), flag(0.45f, "Falling", true),
              flag(0.9f, "isGrounded", true), flag(0.9f, "Falling", false),
              flag(0.9f, "JumpInProgress", false)}),
        move("JumpKick", 1.5f,
             {trigger(0, "JumpUp"), flag(0, "JumpInProgress", true),
              flag(0.02f, "isGrounded", false), trigger(0.25f, "JumpKick"),
              flag(0.25f, "JumpKickActive", true), flag(0.95f, "isGrounded", true),
              flag(0.95f, "JumpKickActive", false), flag(0.95f, "JumpInProgress", false)}),
        attack("GroundPunch", 0.9f),
        attack("GroundKick", 0.8f),
        attack("Pickup", 0.6f),
        attack("Hit1", 0.7f),
        attack("Hit2", 0.7f),
        move("Defend (held)", 1.4f, {flag(0, "Defend", true), flag(1.1f, "Defend", false)}),
        move("knockdown: up, down, end, lying, StandUp", 3.4f,
             {trigger(0, "KnockDown_Up"), trigger(0.35f, "KnockDown_Down"),
              trigger(0.7f, "KnockDown_End"), trigger(2.3f, "StandUp")}),
        attack("WeaponSwing", 0.7f),
        attack("WeaponThrow", 0.7f),
        move("win", 2.5f, {flag(0, "win", true), flag(2.3f, "win", false), play(2.3f, "idle")}),
        move("Death", 2.6f,
             {flag(0, "Death", true), flag(2.3f, "Death", false), play(2.3f, "idle")}),
    };
}

// As the enemy's actions and AI set them.
std::vector<ShowcaseMove> enemy_showcase_moves() {
    // Both walking moves leave MovementSpeed set, and "Idle" after them brings it back to 0. The
    // knockdown has no StandUp cue: GroundHit comes next, and StandUp is a move of its own after
    // that, so keep these three in order.
    return {
        move("idle", 1.5f, {}),
        move("walk in (MovementSpeed 1.95)", 1.6f, {number(0, "MovementSpeed", 1.95f)}),
        move("back off (MovementSpeed -1.2)", 1.6f, {number(0, "MovementSpeed", -1.2f)}),
        move("Idle", 0.8f, {number(0, "MovementSpeed", 0), trigger(0, "Idle")}),
        attack("Attack1", 0.8f),
        attack("Attack2", 0.9f),
        attack("Attack3", 1.2f),
        attack("Hit1", 0.7f),
        attack("Hit2", 0.7f),
        move("Defend, then Ready", 0.9f, {trigger(0, "Defend")}),
        move("knockdown: up, down, end, lying", 1.8f,
             {trigger(0, "KnockDown_Up"), trigger(0.35f, "KnockDown_Down"),
              trigger(0.7f, "KnockDown_End")}),
        move("GroundHit", 1.0f, {trigger(0, "GroundHit")}),
        move("StandUp", 1.2f, {trigger(0, "StandUp")}),
        move("Death", 2.6f,
             {trigger(0, "Death"), flag(0, "isDead", true), flag(2.3f, "isDead", false),
              play(2.3f, "idle")}),
    };
}

}  // namespace content

/*
 * Builds the help text from a set of bindings and puts it on the Text of the component's object.
 * follow is called at start and on each update, but builds the string anew only when the store's
 * revision has moved since the last time. Both builders draw on the same small caption helpers, so
 * a key is worded alike in the line and on the page.
 */
#include "combat/hud/controls_help.h"

#include "combat/input/control_bindings.h"
#include "platform/core/world.h"
#include "platform/prefs/preferences_store.h"
#include "platform/ui/text.h"

namespace kravok {
namespace {

using HelpAction = ControlAction;

std::string help_key(const ControlBindings& b, HelpAction action) {
    return key_caption(b.key(action));
}

std::string help_pad(const ControlBindings& b, HelpAction action) {
    return "pad " + pad_caption(b.pad_button(action));
}

// "Arrows" while they move the fighter, else the four keys.
std::string help_move_keys(const ControlBindings& b) {
    // One direction bound to another key is enough to list all four. The word "Arrows" relies on
    // the default move keys being the arrow keys, so it has to change if they do.
    const ControlBindings d = ControlBindings::defaults();
    bool arrows = true;
    for (HelpAction a :
         {HelpAction::MoveLeft, HelpAction::MoveRight, HelpAction::MoveUp, HelpAction::MoveDown})
        arrows &= b.key(a) == d.key(a);
    if (arrows) return "Arrows";
    return help_key(b, HelpAction::MoveLeft) + " " + help_key(b, HelpAction::MoveRight) + " " +
           help_key(b, HelpAction::MoveUp) + " " + help_key(b, HelpAction::MoveDown);
}

}  // namespace

std::string controls_help_line(const ControlBindings& b) {
    return help_move_keys(b) + " / stick: move    " + help_key(b, HelpAction::Punch) +
           ": punch    " + help_key(b, HelpAction::Kick) + ": kick    " +
           help_key(b, HelpAction::Jump) + ": jump    " + help_key(b, HelpAction::Block) +
           ": block";
}

// ESCAPE, the sticks and the on-screen button names are fixed text, while the other captions
// follow the bindings. The line breaks are part of the string, which makes seven lines.
std::string controls_help_page(const ControlBindings& b) {
    return "Move: " + help_move_keys(b) + ", pad stick or the on-screen stick\n" +
           "Punch: " + help_key(b, HelpAction::Punch) + ", " + help_pad(b, HelpAction::Punch) +
           " or PUNCH      " + "Kick: " + help_key(b, HelpAction::Kick) + ", " +
           help_pad(b, HelpAction::Kick) + " or KICK\n" + "Jump: " + help_key(b, HelpAction::Jump) +
           ", " + help_pad(b, HelpAction::Jump) + " or JUMP (strike in the air: jump kick)\n" +
           "Block: hold " + help_key(b, HelpAction::Block) + ", " + help_pad(b, HelpAction::Block) +
           " or BLOCK\n" + "Air strike: " + help_key(b, HelpAction::AirStrike) + " or " +
           help_pad(b, HelpAction::AirStrike) +
           "      Medic pack: " + help_key(b, HelpAction::MedicPack) + " or " +
           help_pad(b, HelpAction::MedicPack) + "\n" + "Pause: ESCAPE or " +
           help_pad(b, HelpAction::Pause) + "\nChange them in OPTIONS on the pause card";
}

void controls_help::follow() {
    const auto* prefs = world().service<engine::PreferencesStore>();
    // Without a store the defaults are written once and later calls end here. A store that turns
    // up afterwards is still noticed, since revision_ keeps its starting value until one has been
    // read.
    if (written_ && (!prefs || prefs->revision() == revision_)) return;
    if (prefs) revision_ = prefs->revision();
    // Set whether or not a Text is found below, so the Text and the page flag must be in place
    // before start; a later change to either shows only with the next revision.
    written_ = true;
    const ControlBindings b = prefs ? stored_bindings(*prefs) : ControlBindings::defaults();
    if (auto* text = get_component<engine::Text>())
        text->set_text(page ? controls_help_page(b) : controls_help_line(b));
}

}  // namespace kravok

#pragma once

#include <array>
#include <string_view>

#include "text/table.h"

// The keys of the drill's screens' texts that rows of buttons hold, in the order of their
// buttons; the other texts are named where they are shown.
namespace scene::drill_texts {

/// The kinds in the order of drill::Kind: the button and the note under the row.
inline constexpr std::array<std::string_view, 4> kKindCaptions = {
    text::Key("drill_screen.menu.kind.fu"), text::Key("drill_screen.menu.kind.han"),
    text::Key("drill_screen.menu.kind.points"), text::Key("drill_screen.menu.kind.table")};
inline constexpr std::array<std::string_view, 4> kKindNotes = {
    text::Key("drill_screen.menu.kind_note.fu"), text::Key("drill_screen.menu.kind_note.han"),
    text::Key("drill_screen.menu.kind_note.points"), text::Key("drill_screen.menu.kind_note.table")};
inline constexpr std::array<std::string_view, 3> kRoundCaptions = {text::Key("drill_screen.menu.round.10"),
                                                                   text::Key("drill_screen.menu.round.20"),
                                                                   text::Key("drill_screen.menu.round.endless")};
inline constexpr std::array<std::string_view, 2> kInputCaptions = {text::Key("drill_screen.menu.input.choices"),
                                                                   text::Key("drill_screen.menu.input.keypad")};
/// The keypad's keys in the order of GameEnum::DrillKeypadButton: the digits are their
/// own captions.
inline constexpr std::array<std::string_view, 14> kKeyCaptions = {
    "0",
    "1",
    "2",
    "3",
    "4",
    "5",
    "6",
    "7",
    "8",
    "9",
    text::Key("drill_screen.key.slash"),
    text::Key("drill_screen.key.all"),
    text::Key("drill_screen.key.delete"),
    text::Key("drill_screen.key.enter"),
};
/// What the slash key types.
inline constexpr std::string_view kTypedSlash = "/";

}  // namespace scene::drill_texts

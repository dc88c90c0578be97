#pragma once

namespace platform::display {
class ScriptPlayer;
}

namespace game {

// The headless script's `assemble PATH [MS]`: the jigsaw board that holds the piece at PATH
// (a piece's image, "piece_N", on an open board) is assembled as a player assembles it,
// one drag or tap at a time, each drag over MS (600 unless given, 100 at least, so that the
// board takes it for a drag). First every free item that lies over the picture's place is
// dragged aside to where it covers the fewest others, so that the growing picture hides no
// piece; then each item, the topmost first, is turned upright by taps and dragged onto its
// place, where it joins the pieces lying there already. The command ends when the board
// has placed the whole picture. The script fails when no such piece is on a board within
// 10000 ms, when the board closes first, when an item does not come to rest on its place,
// when no item left is within a touch's reach, or when the picture is not whole after eight
// touches a piece and eight more.
void addPuzzleScriptVerb(platform::display::ScriptPlayer& player);

}  // namespace game

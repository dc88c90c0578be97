#pragma once

#include <memory>

namespace game {

class BaseWindowView;
class Decor;
class DecorUpgaradeAsset;
class WindowsList;

// Which window a piece leads to, from the apartment or from a row of previews:
// - a reached level of the piece (a preview of it) offers that level for showing;
// - a piece at its last level offers its other level for showing (the last-level window
//   when it has no other level);
// - a piece being upgraded shows its upgrade;
// - any other piece offers its next level.
struct DecorRoutes {
    // The window for a tap on the piece, or on a preview of `level` (none for the piece).
    static std::shared_ptr<BaseWindowView> windowFor(
        const std::shared_ptr<Decor>& decor, const std::shared_ptr<DecorUpgaradeAsset>& level = nullptr);
    // The top window slides out; once it has, `next` is added (queued behind it) and the
    // slid-out window leaves the stack, so `next` opens in the queue's order. Without a
    // window on top `next` is simply added.
    static void replaceTop(const std::shared_ptr<WindowsList>& windows, std::shared_ptr<BaseWindowView> next);
};

}  // namespace game

#pragma once

#include <optional>
#include <string>

namespace game {

// What the show-me-how guidance leaves for the views that draw it, kept for one start of
// the game: whether guidance is showing (the tasks menu shows no guide arrows meanwhile),
// and the item whose blueprint the laboratory is to point at next.
class ShowMeHowState {
public:
    bool active() const { return _active; }
    void setActive(bool value) { _active = value; }

    const std::optional<std::string>& showCraftItem() const { return _showCraftItem; }
    void setShowCraftItem(std::optional<std::string> item) { _showCraftItem = std::move(item); }
    // Whether the pending item is `resultItem` or `blueprint`; a match clears it, since
    // one card points at it once.
    bool takeShowCraftItem(const std::string& resultItem, const std::string& blueprint);

private:
    bool _active = false;
    std::optional<std::string> _showCraftItem;
};

}  // namespace game

#pragma once

namespace game {

// The panel that shows the search list, as room play reaches it: the twister hides the
// list while it moves the items and shows it again afterwards.
class ISearchListPanel {
public:
    virtual ~ISearchListPanel() = default;
    virtual void setSearchListVisible(bool value) = 0;
};

}  // namespace game

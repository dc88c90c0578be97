#pragma once

#include <memory>

#include "game/view/windows/BaseWindowView.h"

namespace platform::display {
class DisplayObjectContainer;
}

namespace game {

class SnetchenAsset;
class UIButton;
class UICharactersPanel;
class UIImage;
class UIScrollArea;
class UITextField;

// The exchange window of one exchange point, over the map only and never a pop-up: the
// point's character with a line of theirs, what the point asks with how much the player
// holds, the multiplier, the list of what may drop, and the exchange and close buttons.
class SnetchenRewardWindowView : public BaseWindowView {
public:
    explicit SnetchenRewardWindowView(std::shared_ptr<SnetchenAsset> snetchen);
    ~SnetchenRewardWindowView() override;

    const std::shared_ptr<SnetchenAsset>& snetchen() const { return _snetchen; }

    UITextField* characterName() const;
    UITextField* description() const;
    UICharactersPanel* charactersPanel() const;
    platform::display::DisplayObject* charAncor() const;
    platform::display::DisplayObjectContainer* rewardPanel() const;
    UITextField* rewardTitle() const;
    UIImage* rewardImage() const;
    UITextField* countText() const;
    platform::display::DisplayObjectContainer* countPanel() const;
    UITextField* changeCountText() const;
    UIScrollArea* dropPanel() const;
    UIButton* prevDrop() const;
    UIButton* nextDrop() const;
    UIButton* okButton() const;
    // The width of the background's "bounds"; 0 without it.
    float backgroundWidth() const;

private:
    template <class T>
    T* inPanel(platform::display::DisplayObjectContainer* panel, const char* name) const;

    std::shared_ptr<SnetchenAsset> _snetchen;
};

}  // namespace game

/*
 * Gives the exchange window's mediator typed access to the named parts of the clip. The getters
 * keep nothing: each call looks its part up again, directly in the clip or, through inPanel(),
 * inside one of its panels. A part may be absent, so callers test the pointer before using it.
 */
#include "game/view/windows/snetchen/SnetchenRewardWindowView.h"

#include "game/asset/common/snetchen/SnetchenAsset.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UICharactersPanel.h"
#include "game/asset/uiElements/UIImage.h"
#include "game/asset/uiElements/UIScrollArea.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/asset/xmlui/UIShape.h"
#include "game/utils/Links.h"
#include "game/view/windows/WindowDisplayParams.h"

namespace game {

using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;

// The location list holds the map alone. The point is stored unchecked, so users of snetchen()
// have to allow for null, as the mediator does.
SnetchenRewardWindowView::SnetchenRewardWindowView(std::shared_ptr<SnetchenAsset> snetchen)
    : BaseWindowView(Links::WINDOWS_SNETCHEN, std::make_shared<SnetchenWindowDisplayParams>(
                                                  std::vector<const LocationType*>{&LocationType::MAP})),
      _snetchen(std::move(snetchen)) {}

SnetchenRewardWindowView::~SnetchenRewardWindowView() = default;

template <class T>
T* SnetchenRewardWindowView::inPanel(DisplayObjectContainer* panel, const char* name) const {
    // Null covers three cases alike: no panel, no child of that name, or a child of another type.
    // A getter can therefore pass on a panel lookup without testing it first.
    return panel ? dynamic_cast<T*>(panel->getChildByName(name)) : nullptr;
}

UITextField* SnetchenRewardWindowView::characterName() const {
    return clipChild<UITextField>("character_name");
}
UITextField* SnetchenRewardWindowView::description() const {
    return clipChild<UITextField>("description_txt");
}
// The character's figure is added to this panel and removed from it by the mediator; the view only
// finds it.
UICharactersPanel* SnetchenRewardWindowView::charactersPanel() const {
    return clipChild<UICharactersPanel>("character_panel");
}
// Asked for as a plain DisplayObject because only its position is used.
DisplayObject* SnetchenRewardWindowView::charAncor() const {
    return clipChild<DisplayObject>("char_ancor");
}
DisplayObjectContainer* SnetchenRewardWindowView::rewardPanel() const {
    return clipChild<DisplayObjectContainer>("reward_panel");
}
UITextField* SnetchenRewardWindowView::rewardTitle() const {
    return inPanel<UITextField>(rewardPanel(), "title_txt");
}
UIImage* SnetchenRewardWindowView::rewardImage() const {
    return inPanel<UIImage>(rewardPanel(), "image");
}
// Searched inside the reward panel because the name is not unique: the drop cells have a
// "count_txt" in their own clips.
UITextField* SnetchenRewardWindowView::countText() const {
    return inPanel<UITextField>(rewardPanel(), "count_txt");
}
DisplayObjectContainer* SnetchenRewardWindowView::countPanel() const {
    return clipChild<DisplayObjectContainer>("count_panel");
}
// Shows the bare multiplier and is found only through the count panel, so a clip without that
// panel has no such text either.
UITextField* SnetchenRewardWindowView::changeCountText() const {
    return inPanel<UITextField>(countPanel(), "change_count_txt");
}
UIScrollArea* SnetchenRewardWindowView::dropPanel() const {
    return clipChild<UIScrollArea>("drop_panel");
}
// Visibility is not decided here: the mediator sets both arrows from the number of cells and the
// scroll position.
UIButton* SnetchenRewardWindowView::prevDrop() const {
    return clipChild<UIButton>("btn_prev_drop");
}
UIButton* SnetchenRewardWindowView::nextDrop() const {
    return clipChild<UIButton>("btn_next_drop");
}
UIButton* SnetchenRewardWindowView::okButton() const {
    return clipChild<UIButton>("btn_ok");
}

// Measures the "bounds" marker inside "bg_window", not the background's whole content. The
// mediator centres the request panel against this width. If either part is missing the result is
// 0, which a caller cannot tell from an empty marker.
float SnetchenRewardWindowView::backgroundWidth() const {
    auto* bounds = inPanel<UIShape>(clipChild<DisplayObjectContainer>("bg_window"), "bounds");
    return bounds ? bounds->rectangle().width : 0;
}

}  // namespace game

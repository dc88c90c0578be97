/*
 * Holds the blueprint cards in a vertical column and fits that column into the clip's scroll area.
 * Cards may be added before the clip exists, since the column is made in the constructor;
 * setControlClip finds the clip's parts, and updateView joins the two, sizes the scroller and
 * reports through _onLaidOut. setListSize only stores the size, so a new one takes effect at the
 * next updateView.
 */
#include "game/view/laboratory/CraftBlueprintListView.h"

#include <algorithm>

#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UIScrollArea.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/asset/xmlui/UIShape.h"
#include "game/view/laboratory/CraftBlueprintView.h"
#include "game/view/laboratory/LabClips.h"
#include "game/view/utils/ScrollIndicatorController.h"
#include "platform/controls/LayoutGroup.h"
#include "platform/controls/LinearLayout.h"
#include "platform/controls/ScrollContainer.h"

namespace game {

namespace pd = platform::display;
namespace pc = platform::controls;

CraftBlueprintListView::CraftBlueprintListView(std::string location)
    : UIControlView(SOURCE, ITEM, false, true), _location(std::move(location)) {
    auto layout = std::make_shared<pc::VerticalLayout>();
    layout->setHorizontalAlign(pc::HorizontalAlign::Left);
    layout->setVerticalAlign(pc::VerticalAlign::Top);
    layout->setGap(0);
    _column = std::make_shared<pc::LayoutGroup>(layout);
}

CraftBlueprintListView::~CraftBlueprintListView() = default;

void CraftBlueprintListView::setControlClip(std::shared_ptr<UIClip> clip) {
    if (clip) {
        if (const auto* shape = dynamic_cast<UIShape*>(clip->getChildByName("panel_bounds")))
            _bounds = shape->rectangle();
        // The casts give null for a missing or differently typed part, so users of these pointers
        // have to check them.
        _scrollArea = dynamic_cast<UIScrollArea*>(clip->getChildByName("recipes_list"));
        _noResearch = dynamic_cast<UITextField*>(clip->getChildByName("no_research_txt"));
        _btnUp = dynamic_cast<UIButton*>(clip->getChildByName("btn_scroll_up"));
        _btnDown = dynamic_cast<UIButton*>(clip->getChildByName("btn_scroll_down"));
        _marks = dynamic_cast<pd::DisplayObjectContainer*>(clip->getChildByName("scroll"));
    }
    UIControlView::setControlClip(std::move(clip));
}

void CraftBlueprintListView::addToScroll(const std::shared_ptr<CraftBlueprintView>& card) {
    // The card is held twice: in _cards for lookup and disabling, in the column for display.
    _cards.push_back(card);
    _column->addChild(card);
}

void CraftBlueprintListView::dropCard(const std::shared_ptr<CraftBlueprintView>& card) {
    const auto found = std::find(_cards.begin(), _cards.end(), card);
    if (found == _cards.end()) return;
    _cards.erase(found);
    card->setScale(0);
    card->removeFromParent();
    card->dispose();
}

void CraftBlueprintListView::setDisable(bool value) {
    // Reaches the cards present now; one added later does not get the value.
    for (const auto& card : _cards) card->setDisabled(value);
}

void CraftBlueprintListView::setListSize(float width, float height) {
    _listWidth = width;
    _listHeight = height;
}

void CraftBlueprintListView::updateView() {
    // Without a scroller nothing is laid out and _onLaidOut is not called.
    if (!_scrollArea || !_scrollArea->scroll()) return;
    _scrollArea->setY(SCROLL_PADDING);
    const auto& scroller = _scrollArea->scroll();
    scroller->setSize(_listWidth, _listHeight);
    scroller->setHorizontalScrollPolicy(pc::ScrollPolicy::Off);
    scroller->setVerticalScrollPolicy(pc::ScrollPolicy::Auto);
    // updateView can run again, so the column is added only while it has no parent.
    if (_column->parent() == nullptr) _scrollArea->addContainer(_column);
    if (_btnDown) {
        const pd::DisplayObject* shadow = _btnDown->getChildByName("shadow");
        // A list 400 high with a shadow of 20 puts the button at 380; without a shadow it sits at
        // 400.
        _btnDown->setY(_listHeight - (shadow ? const_cast<pd::DisplayObject*>(shadow)->height() : 0.0f));
    }
    if (_marks) {
        // The indicator is built for one list size, so each pass replaces it, ending the old one
        // first.
        if (_indicator) _indicator->destroy();
        _indicator = std::make_shared<ScrollIndicatorController>(
            std::static_pointer_cast<pd::DisplayObjectContainer>(_marks->shared_from_this()), scroller,
            pd::Rect{0, 0, _listWidth, _listHeight});
        _indicator->updateScrollCursorPosition(true);
    }
    _laidOut = true;
    if (_onLaidOut) _onLaidOut();
}

void CraftBlueprintListView::dispose() {
    // Dropped first so that nothing during the teardown reports a layout to the mediator.
    _onLaidOut = nullptr;
    if (_indicator) _indicator->destroy();
    _indicator.reset();
    for (const auto& card : _cards) card->dispose();
    _cards.clear();
    _column->removeFromParent();
    _column->dispose();
    _scrollArea = nullptr;
    _noResearch = nullptr;
    _btnUp = _btnDown = nullptr;
    _marks = nullptr;
    UIControlView::dispose();
}

}  // namespace game

/*
 * Looks the window's parts up by name in the clip at each call and keeps no pointers. Callers
 * fetch a part when they need it and test it for null, as AdRewardWindowMediator does.
 */
#include "game/view/windows/adReward/AdRewardWindowView.h"

#include <string>

#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UIScrollArea.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/utils/Links.h"
#include "game/view/windows/WindowDisplayParams.h"
#include "platform/display/DisplayObjectContainer.h"

namespace game {

AdRewardWindowView::AdRewardWindowView()
    : BaseWindowView(Links::WINDOWS_AD_REWARD, std::make_shared<StandartWindowDisplayParams>()) {}

UITextField* AdRewardWindowView::countText() const {
    return clipChild<UITextField>("count_text");
}

// Index 2 gives the name "chain2". The index is not checked here, so the caller keeps it from 0 to
// CHAIN - 1, as the loop in showProgress() does.
platform::display::DisplayObjectContainer* AdRewardWindowView::chainMark(int index) const {
    return clipChild<platform::display::DisplayObjectContainer>("chain" + std::to_string(index));
}

UIButton* AdRewardWindowView::watchButton() const {
    return clipChild<UIButton>("bt_watch");
}

UIScrollArea* AdRewardWindowView::itemsList() const {
    return clipChild<UIScrollArea>("items_list");
}

platform::display::DisplayObjectContainer* AdRewardWindowView::glow() const {
    return clipChild<platform::display::DisplayObjectContainer>("glow");
}

UIButton* AdRewardWindowView::closeButton() const {
    return clipChild<UIButton>("bt_close");
}

}  // namespace game

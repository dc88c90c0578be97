/*
 * Drives the level-up window in two stages. When the clip is ready, completed() fills in the texts
 * and starts loading the animation; when that is in, animationLoaded() places, pays, reveals and
 * sounds. The _shown flag joins the two: it lets the second stage run once and is also raised on
 * teardown, so that a late callback does nothing.
 */
#include "game/view/windows/levelup/LevelUpWindowMediator.h"

#include <string>

#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/asset/common/levels/UserLevelAsset.h"
#include "game/asset/common/levels/UserLevelingAsset.h"
#include "game/asset/uiElements/AnimatedWindowView.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UIPanel.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/asset/xmlui/UIShape.h"
#include "game/model/ScreenSize.h"
#include "game/model/binding/BindingDeclarations.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/profile/UserLevel.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/model/text/LocalizationController.h"
#include "game/view/utils/ScreenUtils.h"
#include "game/view/windows/levelup/LevelUpWindowView.h"
#include "platform/core/Log.h"

namespace game {

using platform::display::DisplayObjectContainer;

void LevelUpWindowMediator::inject(platform::mvc::Injector& in) {
    BaseWindowMediator::inject(in);
    in.fill(_view, _userLevel, _injector);
}

void LevelUpWindowMediator::declareBindings(BindingDeclarations& table) const {
    BaseWindowMediator::declareBindings(table);
    table.binding("bt_close_onClick", &LevelUpWindowMediator::bt_close_onClick);
    table.binding("bt_share_onClick", &LevelUpWindowMediator::bt_share_onClick);
}

void LevelUpWindowMediator::completed() {
    BaseWindowMediator::completed();
    // The view looks the number field up in its clip, so this has to wait until the clip is there.
    _view->setLvL(_userLevel->level());
    if (UIPanel* texts = _view->textPanel()) {
        // The cast filters out both an absent child and one of another type; the shared pointer
        // then passed on comes from the object itself.
        if (auto* title = dynamic_cast<UITextField*>(texts->getChildByName("new_lvl_text")))
            LocalizationController::addLocalizationReady(
                std::static_pointer_cast<UITextField>(title->sharedSelf()),
                "window_level_up/new_level/title");
        if (auto* share = dynamic_cast<UITextField*>(texts->getChildByName("share_text")))
            LocalizationController::addLocalizationReady(
                std::static_pointer_cast<UITextField>(share->sharedSelf()), "window_level_up/share/title");
    }
    const std::shared_ptr<UIClip>& clip = controlClip();
    auto* icons = clip ? dynamic_cast<DisplayObjectContainer*>(clip->getChildByName("icons")) : nullptr;
    auto* animation =
        icons ? dynamic_cast<DisplayObjectContainer*>(icons->getChildByName("animation")) : nullptr;
    if (auto* share = clip ? dynamic_cast<UIButton*>(clip->getChildByName("bt_share")) : nullptr)
        share->addAnimation(std::make_shared<AnimatedWindowView>(BUTTON_ANIMATION, true));
    // The holder's callback may come after the window has gone: it holds the mediator weakly.
    const std::weak_ptr<UIControlMediator> weak = weak_from_this();
    auto holder = std::make_shared<AnimatedWindowView>(_view->source(), true, [weak, this] {
        if (weak.lock()) animationLoaded();
    });
    // Adding the holder to the panel puts it in the display tree. Without the panel it is dropped
    // when this method ends, so the second stage is started directly and the player still gets the
    // window.
    if (animation) {
        animation->addChild(holder);
    } else {
        platform::core::Log::error("window_level_up: the pack has no \"animation\" panel; shown without it");
        animationLoaded();
    }
}

void LevelUpWindowMediator::animationLoaded() {
    if (_shown) return;
    // Raised before the work starts, so that a repeated call cannot pay out pickups twice.
    _shown = true;
    placeWindow();
    payRewards();
    // The view hid itself when it received its clip; this undoes that, after the position is
    // settled.
    _view->setVisible(true);
    showWindow();
    audioPlayer()->startPlayEffect(SOUND);
}

// A wide screen centres the "bounds" across, any other down, at the window's own scale.
void LevelUpWindowMediator::placeWindow() {
    const std::shared_ptr<UIClip>& clip = controlClip();
    const auto* bounds = clip ? dynamic_cast<const UIShape*>(clip->getChildByName("bounds")) : nullptr;
    // Without the bounds or the screen size the window stays where it is, and the rest of the
    // opening goes on.
    if (!bounds || !_screenSize) return;
    // The bounds are measured inside the clip, so both the window's and the clip's scale apply.
    // The horizontal scale serves for both axes.
    const float scale = _view->scaleX() * clip->scaleX();
    const auto& rect = bounds->rectangle();
    const int width = _screenSize->currentScreenWidth();
    const int height = _screenSize->currentScreenHeight();
    // Only one coordinate is written and the other is left alone. For a width of 1000, bounds at x
    // 50 with width 600 and scale 0.5, the result is (1000 - 300) / 2 - 25 = 325, so the bounds
    // run from 350 to 650 on screen, centred.
    if (ScreenUtils::isWideScreen(width, height))
        _view->setX((static_cast<float>(width) - rect.width * scale) / 2 - rect.x * scale);
    else
        _view->setY((static_cast<float>(height) - rect.height * scale) / 2 - rect.y * scale);
}

// The row of the level just left pays the currencies; a level without a row paid nothing.
void LevelUpWindowMediator::payRewards() {
    // The profile already holds the new level, hence the minus one: on reaching level 8 the row of
    // level 7 is read.
    const auto& leveling = _userLevel->userLevelingAsset();
    const auto row = leveling ? leveling->getLevelAsset(_userLevel->level() - 1) : nullptr;
    if (!row) return;
    if (row->softMoney() != 0) sendPickup(ItemsController::SOFT);
    // The pickup carries no amount, so the hard sum is written out as text. With a sum of zero
    // "coins_count" is not touched and keeps its current text.
    if (row->hardMoney() != 0) {
        sendPickup(ItemsController::HARD);
        const std::shared_ptr<UIClip>& clip = controlClip();
        auto* texts = clip ? dynamic_cast<DisplayObjectContainer*>(clip->getChildByName("texts")) : nullptr;
        if (auto* coins = texts ? dynamic_cast<UITextField*>(texts->getChildByName("coins_count")) : nullptr)
            coins->setText(std::to_string(row->hardMoney()));
    }
}

void LevelUpWindowMediator::sendPickup(const char* item) {
    // The controller is looked up at the time of need and may be unmapped; then the pickup is
    // logged and skipped, and the window still opens.
    if (!_injector->hasMapping<ItemsController>()) {
        platform::core::Log::error(std::string("window_level_up: no items controller, no ") + item +
                                   " pickup");
        return;
    }
    const auto items = _injector->getInstance<ItemsController>();
    // An item without a record is logged too, so one faulty item does not hold back the other
    // currency.
    if (const auto asset = items->getItemAsset(item))
        items->animateDrop(asset);
    else
        platform::core::Log::error(std::string("window_level_up: no item record \"") + item +
                                   "\", no pickup");
}

void LevelUpWindowMediator::destroy() {
    // Makes animationLoaded() return at once if it is called after teardown has begun.
    _shown = true;
    BaseWindowMediator::destroy();
}

void LevelUpWindowMediator::bt_close_onClick(UIButton*) {
    closeWindow(CLICK_SOUND);
}

// Nothing is shared: the button closes the window as "bt_close" does.
void LevelUpWindowMediator::bt_share_onClick(UIButton*) {
    closeWindow(CLICK_SOUND);
}

}  // namespace game

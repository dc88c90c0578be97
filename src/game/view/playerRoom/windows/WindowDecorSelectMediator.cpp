/*
 * Runs the window that swaps the level a piece shows for another of its levels. completed() fills
 * both slots before the window appears and keeps touch off until slidIn() has built the preview
 * row. The confirming button closes the window and then passes the offered level to the piece,
 * while the close button changes nothing.
 */
#include "game/view/playerRoom/windows/WindowDecorSelectMediator.h"

#include "game/asset/common/playerRoom/DecorAsset.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/binding/BindingDeclarations.h"
#include "game/model/playerRoom/Decor.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/utils/Links.h"
#include "game/view/playerRoom/windows/DecorUpgradePreviewView.h"
#include "game/view/playerRoom/windows/DecorWindowParts.h"
#include "game/view/playerRoom/windows/DecorWindowViews.h"

namespace game {

namespace pd = platform::display;
using Parts = DecorWindowParts;

WindowDecorSelectMediator::WindowDecorSelectMediator() = default;
WindowDecorSelectMediator::~WindowDecorSelectMediator() = default;

void WindowDecorSelectMediator::inject(platform::mvc::Injector& in) {
    BaseWindowMediator::inject(in);
    in.fill(_view);
}

void WindowDecorSelectMediator::declareBindings(BindingDeclarations& table) const {
    BaseWindowMediator::declareBindings(table);
    table.binding("btn_upgrade_onClick", &WindowDecorSelectMediator::btn_upgrade_onClick);
    table.binding("btn_close_onClick", &WindowDecorSelectMediator::btn_close_onClick);
}

void WindowDecorSelectMediator::completed() {
    BaseWindowMediator::completed();
    fill();
    _view->windowRoot().setTouchable(false);
    // The handler is in place before showWindow(), since without the ready signal the window would
    // never take a touch.
    _ready = _view->windowReadySignal().add(_life.guard([this](BaseWindowView*) { slidIn(); }));
    showWindow();
}

void WindowDecorSelectMediator::fill() {
    const auto& clip = controlClip();
    const auto& decor = _view->decor();
    pd::DisplayObjectContainer* slots = Parts::container(clip.get(), "panel_slots");
    pd::DisplayObjectContainer* left = Parts::container(slots, "slot_left");
    pd::DisplayObjectContainer* right = Parts::container(slots, "slot_right");
    Parts::fillSlot(left, *decor, decor->getChoosenLevelAsset(), false);
    // The offered level is passed as not locked whatever the user's level is; this class holds no
    // user level to compare with.
    Parts::fillSlot(right, *decor, _view->upgradeAsset(), false);
    // Hidden after fillSlot(), so that the comfort texts end up invisible whatever the filling did
    // to them.
    Parts::show(Parts::textField(left, "comfort"), false);
    Parts::show(Parts::textField(right, "comfort"), false);
    Parts::show(Parts::textField(Parts::container(slots, "arrow"), "label"), false);
    if (auto* button = dynamic_cast<UIButton*>(clip->getChildByName("btn_upgrade"))) {
        button->setLabelToCenter();
        button->setLabel(Parts::text(BUTTON_TEXT));
        // With the price child hidden and the currency icon set without a name, the button carries
        // just its centred label.
        Parts::show(button->getChildByName("_price"), false);
        button->setCurrencyIcon();
    }
}

void WindowDecorSelectMediator::slidIn() {
    const auto& decor = _view->decor();
    std::vector<std::shared_ptr<DecorUpgradePreviewView>> previews;
    // One preview for each level of the piece, in the order the asset lists them, including the
    // two shown in the slots.
    for (const auto& level : decor->asset()->upgrages())
        previews.push_back(std::make_shared<DecorUpgradePreviewView>(Links::WINDOW_DECOR, decor, level));
    Parts::fillRow(Parts::previewList(controlClip().get()), previews);
    _view->windowRoot().setTouchable(true);
}

void WindowDecorSelectMediator::btn_upgrade_onClick(UIButton*) {
    audioPlayer()->startPlayEffect(CLICK_SOUND);
    // Both are copied into locals before closeWindow(), so that the selection below no longer has
    // to go through the view once the window is closed.
    const auto decor = _view->decor();
    const auto level = _view->upgradeAsset();
    closeWindow();
    // Without an offered level the tap simply closes the window.
    if (level) decor->selectDecor(level);
}

void WindowDecorSelectMediator::btn_close_onClick(UIButton*) {
    audioPlayer()->startPlayEffect(CLICK_SOUND);
    closeWindow();
}

void WindowDecorSelectMediator::destroy() {
    // Ended first, so that the guarded ready handler is off before its connection and the base go.
    _life.end();
    _ready.reset();
    BaseWindowMediator::destroy();
}

}  // namespace game

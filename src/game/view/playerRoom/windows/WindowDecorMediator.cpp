/*
 * Runs the window that offers the next level of one piece. completed() fills the texts and slots,
 * blocks touch and waits for the ready signal; slidIn() then builds the preview row, runs the
 * tutorial's step and lets touch through. A button tap and a tutorial tap both end in upgrade(),
 * which reads level, balance and running upgrade afresh instead of relying on what fill() showed.
 * The tutorial path goes from checkTutorItem(), which stores the target and subscribes to global
 * points, to onGlobalPoint(), which tests each point against that control.
 */
#include "game/view/playerRoom/windows/WindowDecorMediator.h"

#include "game/asset/common/playerRoom/DecorAsset.h"
#include "game/asset/common/playerRoom/DecorUpgaradeAsset.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/ScreenSize.h"
#include "game/model/binding/BindingDeclarations.h"
#include "game/model/playerRoom/Decor.h"
#include "game/model/playerRoom/DecorController.h"
#include "game/model/profile/UserLevel.h"
#include "game/model/profile/UserSoftCurrencyValue.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/model/tutorials/ITutorable.h"
#include "game/model/tutorials/Tutorial.h"
#include "game/model/tutorials/TutorialController.h"
#include "game/model/windows/WindowsList.h"
#include "game/notify/NtfConditionTargetCLicked.h"
#include "game/notify/NtfSendGlobalTutorPoint.h"
#include "game/utils/Links.h"
#include "game/view/playerRoom/windows/DecorUpgradePreviewView.h"
#include "game/view/playerRoom/windows/DecorWindowParts.h"
#include "game/view/playerRoom/windows/DecorWindowViews.h"
#include "game/view/windows/bank/BankWindowView.h"
#include "platform/runtime/EventLoop.h"

namespace game {

namespace pd = platform::display;
using Parts = DecorWindowParts;

WindowDecorMediator::WindowDecorMediator() = default;
WindowDecorMediator::~WindowDecorMediator() = default;

void WindowDecorMediator::inject(platform::mvc::Injector& in) {
    // The screen size and the tutorial notifiers used below are inherited members, so the base has
    // to be injected too.
    BaseWindowMediator::inject(in);
    in.fill(_view, _decors, _userLevel, _soft, _loop);
}

void WindowDecorMediator::declareBindings(BindingDeclarations& table) const {
    BaseWindowMediator::declareBindings(table);
    table.binding("btn_upgrade_onClick", &WindowDecorMediator::btn_upgrade_onClick);
    table.binding("btn_close_onClick", &WindowDecorMediator::btn_close_onClick);
}

void WindowDecorMediator::completed() {
    BaseWindowMediator::completed();
    fill();
    _view->windowRoot().setTouchable(false);
    // Subscribed before showWindow(), so that a ready signal raised during that call still reaches
    // slidIn(), the one place that turns touch on again.
    _ready = _view->windowReadySignal().add(_life.guard([this](BaseWindowView*) { slidIn(); }));
    showWindow();
}

void WindowDecorMediator::fill() {
    const auto& clip = controlClip();
    const auto& decor = _view->decor();
    const bool canStart = _decors->canStartNewUpgrade();
    const auto current = decor->getCurrentLevelAsset();
    const auto next = decor->getNextLevelAsset();
    // A missing next level counts as locked, and testing it first keeps Parts::locked() from
    // getting a null level. At the top level the button is therefore disabled, keeps its price
    // text untouched, and the arrow's time is empty.
    const bool locked = !next || Parts::locked(*next, _userLevel->level());
    if (auto* button = dynamic_cast<UIButton*>(clip->getChildByName("btn_upgrade"))) {
        if (canStart) {
            button->setDisableState(locked);
            if (next) button->setPrice(std::to_string(next->price()));
            button->setCurrencyIcon(std::string(BankWindowView::SOFT));
        } else {
            // When no new upgrade can start the button stays enabled even for a locked or missing
            // next level, because upgrade() then just closes this window and hands over to the
            // running upgrade.
            button->setDisableState(false);
            button->setLabelToCenter();
            button->setLabel(Parts::text(CHANGE_WINDOW_TEXT));
            button->setCurrencyIcon();
        }
    }
    pd::DisplayObjectContainer* slots = Parts::container(clip.get(), "panel_slots");
    Parts::setText(Parts::container(slots, "arrow"), "label",
                   next ? Parts::timeText(next->upgradeTime()) : "");
    Parts::fillSlot(Parts::container(slots, "slot_left"), *decor, current, false);
    Parts::fillSlot(Parts::container(slots, "slot_right"), *decor, next, locked);
}

void WindowDecorMediator::slidIn() {
    const auto& decor = _view->decor();
    std::vector<std::shared_ptr<DecorUpgradePreviewView>> previews;
    for (const auto& level : decor->asset()->upgrages())
        previews.push_back(std::make_shared<DecorUpgradePreviewView>(Links::WINDOW_DECOR, decor, level));
    Parts::fillRow(Parts::previewList(controlClip().get()), previews);
    const auto controller = tutorialController();
    const auto tutorial = controller ? controller->getTutor(TUTOR) : nullptr;
    if (tutorial && (tutorial->steps() == 2 || tutorial->steps() == 5)) {
        // Listening starts before the step runs, so that whatever the step announces while running
        // finds this window ready.
        listenTutorPointer();
        tutorial->manualRunStep();
    }
    // Touch comes back last, once the row and the tutorial step are in place.
    _view->windowRoot().setTouchable(true);
}

bool WindowDecorMediator::checkTutorItem(const std::string& name) {
    // The target and the subscription change only for a name the base accepts; a later accepted
    // name replaces both.
    if (!BaseWindowMediator::checkTutorItem(name)) return false;
    _target = name;
    _globalPoint = _ntfSendGlobalTutorPoint->add(_life.guard(
        [this](const std::shared_ptr<pd::TouchEvent>&, const pd::Point& point) { onGlobalPoint(point); }));
    return true;
}

void WindowDecorMediator::onGlobalPoint(const pd::Point& point) {
    const auto controller = tutorialController();
    if (!controller || !controller->isActiveTarget(_target)) return;
    const auto& clip = controlClip();
    const std::string prefix = _view->windowName() + "#";
    for (int i = 0; i < clip->numChildren(); ++i) {
        const auto& child = clip->getChildAt(i);
        const auto* target = dynamic_cast<const ITutorable*>(child.get());
        // Targets are compared as window name, "#" and the control's tutorial id.
        if (!target || prefix + target->tutorTargetId() != _target) continue;
        const pd::Point at = child->localToGlobal(pd::Point{0, 0});
        const auto& scale = _screenSize->uiScale();
        const float sx = scale ? static_cast<float>(scale->scaleX()) : 1.0f;
        // The bounds are in the control's own units while the point is global, so the size is
        // scaled. A control at (100, 40) sized 200 by 50 under scale 1.5 takes x from 100 to 400
        // and y from 40 to 115, edges included. A point outside leaves the subscription in place
        // for the next one.
        const pd::Rect bounds = child->getBounds(child.get());
        if (point.x < at.x || point.y < at.y || point.x > at.x + bounds.width * sx ||
            point.y > at.y + bounds.height * sx)
            return;
        // Dropped before the dispatch, so that a further point cannot start a second upgrade.
        _globalPoint.reset();
        _ntfConditionTargetCLicked->dispatch(_target);
        const auto tutorial = controller->getTutor(TUTOR);
        upgrade();
        // Read after upgrade(), so the step is run only when the tutorial stands at 6 by then; the
        // local pointer keeps the tutorial at hand although the window may have closed.
        if (tutorial && tutorial->steps() == 6) tutorial->manualRunStep();
        return;
    }
}

void WindowDecorMediator::upgrade() {
    const auto& decor = _view->decor();
    if (_decors->canStartNewUpgrade()) {
        const auto next = decor->getNextLevelAsset();
        // The tutorial tap arrives without passing through the button, so its disabled state does
        // not stop it and the lock is tested again here.
        if (!next || Parts::locked(*next, _userLevel->level())) return;
        // A balance equal to the price is enough: 500 pays for 500, while 499 opens the bank and
        // leaves this window open beneath it.
        if (_soft->softCurrencyValue() < next->price()) {
            windowsList()->addWindow(std::make_shared<BankWindowView>(BankWindowView::SOFT));
            return;
        }
        audioPlayer()->startPlayEffect(BUY_SOUND);
        // If startUpgrade() returns false the window stays open.
        if (decor->startUpgrade()) closeWindow();
        return;
    }
    audioPlayer()->startPlayEffect(CLICK_SOUND);
    closeWindow();
    // The hand-over outlives this window: it holds the list and the pieces weakly, so it
    // does nothing once the run that made them has ended, and it shows the upgrade running
    // then (none, when it has ended meanwhile).
    const std::weak_ptr<DecorController> decors = _decors;
    const std::weak_ptr<WindowsList> windows = windowsList();
    _loop->setTimeout(
        [decors, windows] {
            const auto controller = decors.lock();
            const auto list = windows.lock();
            const auto running = controller ? controller->decorInUpgradeProgress() : nullptr;
            if (list && running) list->addWindow(std::make_shared<WindowDecorUpgradeView>(running));
        },
        HAND_OVER_MS);
}

void WindowDecorMediator::btn_upgrade_onClick(UIButton*) {
    upgrade();
}

void WindowDecorMediator::btn_close_onClick(UIButton*) {
    audioPlayer()->startPlayEffect(CLICK_SOUND);
    closeWindow();
}

void WindowDecorMediator::destroy() {
    // _life ends before the connections are dropped, and the base is torn down last, after this
    // class has let go of its own signals.
    _life.end();
    _ready.reset();
    _globalPoint.reset();
    BaseWindowMediator::destroy();
}

}  // namespace game

/*
 * Runs one slot in a row of level previews, from filling its clip to opening the window it leads
 * to. Setup happens in completed, which fills the slot, listens for touches on the picture and
 * waits for the tutorial's pointer request. A touch passes from onTouch to tapped, which ends in a
 * hint or in openNext; a tutorial tap comes in through onGlobalPoint and goes straight to
 * DecorRoutes. The two paths share the view, the window list and the tutorial id.
 */
#include "game/view/playerRoom/windows/DecorUpgradePreviewMediator.h"

#include "game/asset/common/playerRoom/DecorAsset.h"
#include "game/asset/common/playerRoom/DecorUpgaradeAsset.h"
#include "game/asset/uiElements/UIImage.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/ScreenSize.h"
#include "game/model/playerRoom/Decor.h"
#include "game/model/profile/UserLevel.h"
#include "game/model/tutorials/TutorialController.h"
#include "game/model/windows/WindowsList.h"
#include "game/notify/NtfConditionTargetCLicked.h"
#include "game/notify/NtfSendGlobalTutorPoint.h"
#include "game/notify/NtfShowTutorItem.h"
#include "game/notify/NtfTutorPointerRequest.h"
#include "game/view/hint/HinterView.h"
#include "game/view/playerRoom/windows/DecorRoutes.h"
#include "game/view/playerRoom/windows/DecorUpgradePreviewView.h"
#include "game/view/playerRoom/windows/DecorWindowParts.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"

namespace game {

namespace pd = platform::display;
using Parts = DecorWindowParts;

DecorUpgradePreviewMediator::DecorUpgradePreviewMediator() = default;
DecorUpgradePreviewMediator::~DecorUpgradePreviewMediator() = default;

void DecorUpgradePreviewMediator::inject(platform::mvc::Injector& in) {
    UIControlMediator::inject(in);
    // Kept as a plain pointer for the lookup in onGlobalPoint, so the injector has to outlive this
    // mediator's use of it.
    _injector = &in;
    in.fill(_view, _userLevel, _windows);
}

// A slot without a level counts as not locked, so a tap on it goes on to the piece's window.
bool DecorUpgradePreviewMediator::locked() const {
    const auto& level = _view->upgradeAsset();
    return level && Parts::locked(*level, _userLevel->level());
}

// Levels are matched by id, not by object. Outside the decor window no slot is current, so the
// shown-level hint does not appear there.
bool DecorUpgradePreviewMediator::current() const {
    if (!_view->isDecorWindow()) return false;
    const auto shown = _view->decor()->getChoosenLevelAsset();
    return shown && _view->upgradeAsset() && shown->id() == _view->upgradeAsset()->id();
}

// For a piece with the id "sofa" this gives "player_room#sofa#preview". Requests and the active
// target are compared with this exact text.
std::string DecorUpgradePreviewMediator::tutorTargetId() const {
    return TUTOR_PREFIX + _view->decor()->asset()->id().value_or("") + TUTOR_SUFFIX;
}

void DecorUpgradePreviewMediator::completed() {
    UIControlMediator::completed();
    fill();
    if (pd::DisplayObject* image = controlClip() ? controlClip()->getChildByName("item_mg") : nullptr)
        _touch = image->addScopedEventListener<pd::TouchEvent>(
            pd::TouchEvent::TOUCH, [this](pd::TouchEvent& event) { onTouch(event); });
    _pointerRequest = _ntfTutorPointerRequest->add(
        _life.guard([this](const platform::core::Value& ids, const std::string&) { onPointerRequest(ids); }));
}

void DecorUpgradePreviewMediator::fill() {
    const auto& clip = controlClip();
    const auto& level = _view->upgradeAsset();
    if (!clip || !level) return;
    const bool isLocked = locked();
    if (auto* image = dynamic_cast<UIImage*>(clip->getChildByName("item_mg"))) {
        image->setImageSrc(Parts::imageOf(*level));
        // Passing no filter also takes the grey off when the slot is filled for an unlocked level.
        image->setFilter(isLocked ? Parts::greyFilter() : nullptr);
    }
    Parts::setText(clip.get(), "text", Parts::text(Parts::levelNameKey(*_view->decor(), *level)));
    if (auto* badge = Parts::container(clip.get(), "icon_level")) {
        Parts::setText(badge, "level_text", std::to_string(level->unlockLevel()));
        badge->setVisible(isLocked && !level->isDummy());
        // The badge takes no touches itself, so it does not become their target in place of the
        // picture.
        badge->setTouchable(false);
    }
    if (!_view->isDecorWindow()) return;
    const bool isCurrent = current();
    // The shown level gets the eye mark only, even when it is new.
    Parts::show(clip->getChildByName("icon_new"), level->isNew() && !isCurrent);
    Parts::show(clip->getChildByName("icon_eye"), isCurrent);
}

void DecorUpgradePreviewMediator::onTouch(pd::TouchEvent& event) {
    const auto& clip = controlClip();
    pd::DisplayObject* image = clip ? clip->getChildByName("item_mg") : nullptr;
    pd::Touch* touch = image ? event.getTouch(image) : nullptr;
    if (!touch) return;
    // Moves add up over one touch: four and a release is a tap, five is a drag. The count returns
    // to zero at every release seen here, so the next touch starts afresh.
    if (touch->phase() == pd::TouchPhase::Moved) ++_moves;
    if (touch->phase() != pd::TouchPhase::Ended) return;
    const bool tap = _moves < DRAG_MOVES;
    _moves = 0;
    if (tap) tapped(pd::Point{touch->globalX(), touch->globalY()});
}

void DecorUpgradePreviewMediator::tapped(const pd::Point& at) {
    // Asked first, so a level that is both locked and shown gets the locked hint.
    if (locked()) {
        hint(LOCKED_HINT, at);
        return;
    }
    if (current()) {
        hint(CURRENT_HINT, at);
        return;
    }
    openNext();
}

void DecorUpgradePreviewMediator::hint(const char* key, const pd::Point& at) {
    pd::Stage* stage = _view->stage();
    // A view that is off the stage has nowhere to put the hint, so it is dropped.
    if (!stage) return;
    stage->addChild(std::make_shared<HinterView>("", Parts::text(key), at.x + HINT_OFFSET_X, at.y, HINT_MS));
}

// In the decor window the slot's own level picks the next window; elsewhere no level is passed and
// the piece's state decides.
void DecorUpgradePreviewMediator::openNext() {
    DecorRoutes::replaceTop(
        _windows,
        DecorRoutes::windowFor(_view->decor(), _view->isDecorWindow() ? _view->upgradeAsset() : nullptr));
}

// Entries that are not text are skipped, and a request that does not name this slot leaves
// everything as it was. Listening for taps anywhere starts only once the slot is named.
void DecorUpgradePreviewMediator::onPointerRequest(const platform::core::Value& ids) {
    if (!ids.isList()) return;
    const std::string id = tutorTargetId();
    bool named = false;
    for (const platform::core::Value& requested : ids.asList())
        named = named || (requested.isText() && requested.asText() == id);
    if (!named) return;
    _globalPoint = _ntfSendGlobalTutorPoint->add(
        _life.guard([this](const std::shared_ptr<pd::TouchEvent>&, const pd::Point&) { onGlobalPoint(); }));
    // The pointer goes to the middle of the screen's width, at the height of the slot's origin: on
    // a screen 640 wide, x is 320 wherever the slot stands in the row.
    const float middle = static_cast<float>(_screenSize->currentScreenWidth()) / 2;
    const float top = _view->localToGlobal(pd::Point{0, 0}).y;
    _ntfShowTutorItem->dispatch(std::make_shared<pd::Quad>(1.0f, 1.0f), pd::Point{middle, top}, "top");
}

void DecorUpgradePreviewMediator::onGlobalPoint() {
    const auto controller =
        _injector->hasMapping<TutorialController>() ? _injector->getInstance<TutorialController>() : nullptr;
    const std::string id = tutorTargetId();
    // Taps anywhere also arrive while the tutorial is at another target, so the slot acts only
    // when its own id is the active one.
    if (!controller || !controller->isActiveTarget(id)) return;
    // The curtains' preview takes the tap wherever it lands; the others wait for their own.
    if (_view->decor()->asset()->id().value_or("").find("curtains") == std::string::npos) return;
    // Dropped before the notification goes out, so a further tap cannot report the target or
    // replace the window again. The id is a local copy made beforehand.
    _globalPoint.reset();
    _ntfConditionTargetCLicked->dispatch(id);
    // No level is passed, so the window follows from the piece's state and not from this slot's
    // level.
    DecorRoutes::replaceTop(_windows, DecorRoutes::windowFor(_view->decor()));
}

// The guarded callbacks are ended and the listeners dropped before the base class is destroyed,
// since they all work on this object and its clip.
void DecorUpgradePreviewMediator::destroy() {
    _life.end();
    _touch.reset();
    _pointerRequest.reset();
    _globalPoint.reset();
    UIControlMediator::destroy();
}

}  // namespace game

/*
 * Manages what one decor piece shows in its panel: which skin, when it is exchanged, and what a
 * tap or tutorial point does. register_() puts up the first skin without a fade and connects the
 * signals; after that, the selection and upgrade signals go through replaceSkin, which fades the
 * old skin out before addSkin fades the new one in. A callback travels along that path, so the
 * completion window waits for the new skin. In the tutorial, a pointer request stores the target
 * area that onGlobalPoint then tests. remove() drops the connections.
 */
#include "game/view/playerRoom/decor/DecorPlacement.h"

#include "game/asset/common/playerRoom/DecorAsset.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/ScreenSize.h"
#include "game/model/dataStorage/table/DecorTableRecord.h"
#include "game/model/playerRoom/Decor.h"
#include "game/model/tutorials/TutorialController.h"
#include "game/model/windows/WindowsList.h"
#include "game/notify/NtfConditionTargetCLicked.h"
#include "game/notify/NtfDecorSelected.h"
#include "game/notify/NtfDecorSkinReady.h"
#include "game/notify/NtfDecorUpgradeComplete.h"
#include "game/notify/NtfDecorUpgradeDismissed.h"
#include "game/notify/NtfDecorUpgradeStarted.h"
#include "game/notify/NtfSendGlobalTutorPoint.h"
#include "game/notify/NtfShowTutorItem.h"
#include "game/notify/NtfTutorPointerRequest.h"
#include "game/view/playerRoom/decor/DecorView.h"
#include "game/view/playerRoom/windows/DecorRoutes.h"
#include "game/view/playerRoom/windows/DecorWindowViews.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Quad.h"
#include "platform/display/TouchEvent.h"

namespace game {

namespace pd = platform::display;
using platform::core::Value;

// Pieces other than these two have no area, and onGlobalPoint then ignores points for them.
std::optional<DecorPlacement::Area> DecorPlacement::tutorArea(const std::string& piece,
                                                              float viewportHeight) {
    if (piece == "armchair") return Area{0, 460, 410, viewportHeight};
    if (piece == "curtains") return Area{400, 0, 1060, 550};
    return std::nullopt;
}

// Level 0 has a skin only if the asset says so; negative levels have none.
bool DecorPlacement::hasSkinAt(const Decor& decor, int32_t level) {
    return level > 0 || (level == 0 && decor.asset()->hasZeroLevel());
}

// The current level decides whether there is a skin at all, even during an upgrade. After that a
// running upgrade wins, so level 2 shows 3; otherwise a chosen level 1 is shown at level 3, and a
// chosen value of -1 means the current level.
std::optional<int32_t> DecorPlacement::skinLevel(const Decor& decor) {
    if (!hasSkinAt(decor, decor.level())) return std::nullopt;
    if (decor.isUpgradeInProgress()) return decor.level() + 1;
    return decor.chosen() != -1 ? decor.chosen() : decor.level();
}

DecorPlacement::DecorPlacement(std::shared_ptr<Decor> decor,
                               std::shared_ptr<pd::DisplayObjectContainer> panel)
    : _decor(std::move(decor)), _panel(std::move(panel)) {}

DecorPlacement::~DecorPlacement() = default;

void DecorPlacement::inject(platform::mvc::Injector& in) {
    in.fill(_injector, _screenSize, _windows, _ntfSkinReady, _ntfSelected, _ntfStarted, _ntfDismissed,
            _ntfComplete, _ntfPointerRequest, _ntfGlobalPoint, _ntfShowTutorItem, _ntfTargetClicked);
}

std::string DecorPlacement::pieceName() const {
    return _decor->asset()->id().value_or("");
}

std::string DecorPlacement::tutorTargetId() const {
    return TUTOR_PREFIX + pieceName();
}

// Accepts the same object or another one with the same asset id, and rejects null, so the signal
// handlers can pass on what they receive unchecked.
bool DecorPlacement::mine(const std::shared_ptr<Decor>& decor) const {
    return decor && (decor == _decor || decor->asset()->id() == _decor->asset()->id());
}

void DecorPlacement::register_() {
    const auto level = skinLevel(*_decor);
    if (level && !DecorView::isSafeName(pieceName()))
        platform::core::Log::warning("decor: the piece name \"" + pieceName() +
                                     "\" cannot name a skin pack; the piece shows nothing");
    // The name is checked because it becomes part of the skin pack's name.
    if (level && DecorView::isSafeName(pieceName())) {
        _skin = makeSkin(*level, false, {});
        _panel->addChild(_skin);
        listenTaps(true);
    } else {
        // With no skin there is no DecorMediator to report readiness, so the placement reports it
        // for this piece.
        _ntfSkinReady->dispatch();
    }
    _selected = _ntfSelected->add(_life.guard([this](const std::shared_ptr<Decor>& decor) {
        if (mine(decor)) replaceSkin(_decor->chosen() != -1 ? _decor->chosen() : _decor->level());
    }));
    _started = _ntfStarted->add(_life.guard([this](const std::shared_ptr<Decor>& decor) {
        if (mine(decor)) replaceSkin(_decor->level());
    }));
    _dismissed = _ntfDismissed->add(_life.guard([this](const std::shared_ptr<Decor>& decor) {
        if (mine(decor)) replaceSkin(_decor->level());
    }));
    _complete = _ntfComplete->add(_life.guard([this](const std::shared_ptr<Decor>& decor) {
        // The window is handed over as a callback and opens after the new skin has been shown, or
        // at once if addSkin finds nothing to show.
        if (mine(decor)) replaceSkin(_decor->level(), _life.guard([this] { openCompleteWindow(); }));
    }));
    _pointerRequest = _ntfPointerRequest->add(
        _life.guard([this](const Value& ids, const std::string&) { onPointerRequest(ids); }));
}

void DecorPlacement::remove() {
    _life.renew();
    _selected.reset();
    _started.reset();
    _dismissed.reset();
    _complete.reset();
    _pointerRequest.reset();
    _globalPoint.reset();
    _touch.reset();
}

std::shared_ptr<DecorView> DecorPlacement::makeSkin(int32_t level, bool fadeIn, std::function<void()> then) {
    return std::make_shared<DecorView>(_decor, level, fadeIn, std::move(then));
}

// With no skin up there is nothing to fade out, and the new one is added directly. Otherwise taps
// stay off until the old skin has gone and addSkin turns them on again.
void DecorPlacement::replaceSkin(int32_t level, std::function<void()> then) {
    if (!_skin) {
        addSkin(level, std::move(then));
        return;
    }
    listenTaps(false);
    const auto old = _skin;
    // The callback holds its own reference to the old skin, which therefore lives until the fade
    // has ended and it has been disposed.
    old->hide(_life.guard([this, old, level, then = std::move(then)] {
        old->removeFromParent();
        old->dispose();
        // _skin is cleared only if it still refers to the skin that was hidden, so a newer one is
        // not lost.
        if (_skin == old) _skin.reset();
        addSkin(level, then);
    }));
}

void DecorPlacement::addSkin(int32_t level, std::function<void()> then) {
    if (!hasSkinAt(*_decor, level) || !DecorView::isSafeName(pieceName())) {
        // The callback runs even when no skin can be shown, so what waits for it still happens.
        if (then) then();
        return;
    }
    _skin = makeSkin(level, true, std::move(then));
    _panel->addChild(_skin);
    listenTaps(true);
}

void DecorPlacement::listenTaps(bool on) {
    if (!on) {
        _touch.reset();
        return;
    }
    // An existing connection is kept, so repeated calls do not add a second listener and one tap
    // opens one window.
    if (!_touch.connected())
        _touch = _panel->addScopedEventListener<pd::TouchEvent>(
            pd::TouchEvent::TOUCH, [this](pd::TouchEvent& event) { onTouch(event); });
}

void DecorPlacement::onTouch(pd::TouchEvent& event) {
    if (!event.getTouch(_panel.get(), pd::TouchPhase::Ended)) return;
    // A skin on its way in or out takes no tap.
    if (!_skin || _skin->fading()) return;
    tapped();
}

void DecorPlacement::tapped() {
    openPieceWindow();
}

void DecorPlacement::openPieceWindow() {
    _windows->addWindow(DecorRoutes::windowFor(_decor));
}

void DecorPlacement::openCompleteWindow() {
    _windows->addWindow(std::make_shared<WindowDecorCompleteView>(_decor));
}

void DecorPlacement::onPointerRequest(const Value& ids) {
    if (!ids.isList()) return;
    const std::string id = tutorTargetId();
    bool named = false;
    for (const Value& requested : ids.asList())
        named = named || (requested.isText() && requested.asText() == id);
    // A request for other targets, or one that comes while the panel has no child named after the
    // piece, leaves the connection in place for a later request.
    if (!named || !_panel->getChildByName(pieceName())) return;
    // The first matching request is the last one answered, until register_() connects again.
    _pointerRequest.reset();
    _globalPoint = _ntfGlobalPoint->add(_life.guard(
        [this](const std::shared_ptr<pd::TouchEvent>&, const pd::Point& point) { onGlobalPoint(point); }));
    // The pointer aims at the skin's anchor if its clip is loaded, at the skin's origin if not,
    // and at the panel's origin when there is no skin.
    pd::Point at = _skin ? _skin->localToGlobal(pd::Point{0, 0}) : _panel->localToGlobal(pd::Point{0, 0});
    if (_skin && _skin->rootClip())
        if (pd::DisplayObject* ancor = _skin->rootClip()->getChildByName(DecorView::ANCOR))
            at = ancor->localToGlobal(pd::Point{0, 0});
    _tutorArea = tutorArea(pieceName(), static_cast<float>(_screenSize->currentScreenHeight()));
    // The pointer needs a spot and not an outline, so the item is a quad of 1 by 1.
    _ntfShowTutorItem->dispatch(std::make_shared<pd::Quad>(1.0f, 1.0f), at, "top");
}

void DecorPlacement::onGlobalPoint(const pd::Point& point) {
    const auto controller = tutorials();
    if (!controller || !controller->isActiveTarget(tutorTargetId()) || !_tutorArea) return;
    const auto& scale = _screenSize->uiScale();
    const float sx = scale ? static_cast<float>(scale->scaleX()) : 1.0f;
    const float sy = scale ? static_cast<float>(scale->scaleY()) : 1.0f;
    const Area& area = *_tutorArea;
    // The area is stored unscaled and compared with a global point, so its edges are scaled here:
    // at a scale of 0.5 the curtains' x range of 400 to 1060 becomes 200 to 530. Points on an edge
    // count as hits.
    const bool hit = point.x >= area.left * sx && point.x <= area.right * sx && point.y >= area.top * sy &&
                     point.y <= area.bottom * sy;
    if (!hit) return;
    _ntfTargetClicked->dispatch(tutorTargetId());
    openPieceWindow();
    // Reached after a hit only; a miss keeps the connection so that the player can try again.
    _globalPoint.reset();
}

// Gives null when no controller is mapped, which onGlobalPoint treats as no tutorial.
std::shared_ptr<TutorialController> DecorPlacement::tutorials() const {
    return _injector->hasMapping<TutorialController>() ? _injector->getInstance<TutorialController>()
                                                       : nullptr;
}

}  // namespace game

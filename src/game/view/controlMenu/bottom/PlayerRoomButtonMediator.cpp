/*
 * Runs the two buttons that lead from the map to the player's room and back. Once the clip is in,
 * completed places it and waits for the screen's load callback, where the location type decides
 * what is shown and listened to. The unlock rule governs the room button and is asked again when
 * windows go; the last window's going may also start a tutorial after a delay. Clicks and points
 * sent by the tutorial end in goToRoom or goToMap, which change the location behind the fader.
 */
#include "game/view/controlMenu/bottom/PlayerRoomButtonMediator.h"

#include <charconv>
#include <cmath>

#include "game/asset/common/settings/PlayerProfileAsset.h"
#include "game/asset/uiElements/AnimatedWindowView.h"
#include "game/asset/uiElements/ButtonStateConst.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/ScreenSize.h"
#include "game/model/binding/BindingDeclarations.h"
#include "game/model/collections/CollectionQuests.h"
#include "game/model/playerRoom/DecorController.h"
#include "game/model/profile/UserLevel.h"
#include "game/model/screens/CurrentScreen.h"
#include "game/model/screens/LocationType.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/model/tutorials/Tutorial.h"
#include "game/model/tutorials/TutorialController.h"
#include "game/model/windows/WindowsList.h"
#include "game/notify/NtfConditionTargetCLicked.h"
#include "game/notify/NtfDecorIndicatorChanged.h"
#include "game/notify/NtfManualConditionTargetCLicked.h"
#include "game/notify/NtfSendGlobalTutorPoint.h"
#include "game/notify/NtfShowTutorItem.h"
#include "game/notify/NtfTutorPointerRequest.h"
#include "game/notify/NtfWindowRemoved.h"
#include "game/utils/Links.h"
#include "game/utils/TweenAnimationUtils.h"
#include "game/view/FaderEffector.h"
#include "game/view/controlMenu/bottom/PlayerRoomButtonView.h"
#include "platform/display/Tween.h"

namespace game {

using platform::core::Value;
using platform::display::Point;

PlayerRoomButtonMediator::PlayerRoomButtonMediator() = default;

PlayerRoomButtonMediator::~PlayerRoomButtonMediator() = default;

void PlayerRoomButtonMediator::inject(platform::mvc::Injector& in) {
    UIControlMediator::inject(in);
    in.fill(_view, _currentScreen, _windowsList, _userLevel, _playerProfile, _audio, _loop, _injector,
            _ntfWindowRemoved, _ntfManualConditionTargetCLicked);
}

void PlayerRoomButtonMediator::declareBindings(BindingDeclarations& table) const {
    UIControlMediator::declareBindings(table);
    table.binding("btn_smh_onClick", &PlayerRoomButtonMediator::btn_smh_onClick);
    table.binding("btn_map_onClick", &PlayerRoomButtonMediator::btn_map_onClick);
}

void PlayerRoomButtonMediator::initialize() {
    // Added before the base's initialize, so no request made during it is missed; onPointerRequest
    // ignores requests until the clip is there.
    _pointerRequest = _ntfTutorPointerRequest->add(
        _life.guard([this](const Value& ids, const std::string&) { onPointerRequest(ids); }));
    UIControlMediator::initialize();
}

void PlayerRoomButtonMediator::completed() {
    UIControlMediator::completed();
    if (UIButton* map = _view->mapButton()) {
        // The untouched place and scale, recorded before the pivot moves; the pulse scales from
        // them and stopPulse puts them back.
        _mapButton = {map->x(), map->y(), map->width(), map->height(), map->scaleX()};
        // Scales about its centre from now on.
        map->setX(_mapButton.x + _mapButton.width / 2);
        map->setY(_mapButton.y + _mapButton.height / 2);
        // The pivot is in unscaled units. A button at x 100, 80 wide at scale 0.5, moves to x 140
        // with pivot 80, which is 40 on screen, so its left edge stays at 100.
        map->setPivotX(_mapButton.width / _mapButton.scale / 2);
        map->setPivotY(_mapButton.height / _mapButton.scale / 2);
    }
    // Without a window this applies only the unlock rule and starts no tutorial timer.
    checkAvailability(nullptr, false);

    const auto& scale = _screenSize->uiScale();
    const float sX = scale ? static_cast<float>(scale->scaleX()) : 1.f;
    const float sY = scale ? static_cast<float>(scale->scaleY()) : 1.f;
    if (const auto& clip = controlClip()) {
        // Scaled before its size is read below. With both scales 1 and a clip of 200 by 100, the
        // view lands at x 1134 and y 670, so 20 units hang below the 750 line.
        clip->setScale(sY);
        _view->setX(1334 * sX - clip->width());
        _view->setY(750 * sY - clip->height() + 20);
    }
    // Hidden until the load callback finds that the location is the player's room.
    if (UIButton* map = _view->mapButton()) map->setVisible(false);

    _currentScreen->registerOnLoadCallback(_life.guard([this] {
        if (_currentScreen->locationType() == LocationType::PLAYER_ROOM) {
            if (UIButton* map = _view->mapButton()) map->setVisible(true);
        } else if (_injector->hasMapping<NtfDecorIndicatorChanged>()) {
            _decorIndicator = _injector->getInstance<NtfDecorIndicatorChanged>()->add(
                _life.guard([this](bool on) { showDecorMark(on); }));
            // What the apartment reported before the map showed (an upgrade that ended
            // while the game was closed) is shown at once.
            if (_injector->hasMapping<DecorController>() &&
                _injector->getInstance<DecorController>()->indicator())
                showDecorMark(true);
        }
        const std::string& type = _playerProfile->playerRoomOpenType();
        // For any other type roomLocked is true whatever happens, so a window's going could change
        // nothing.
        if (type == OPEN_BY_LEVEL || type == OPEN_BY_QUEST) {
            _windowRemoved =
                _ntfWindowRemoved->add(_life.guard([this](const std::shared_ptr<IWindow>& window, bool last) {
                    checkAvailability(window, last);
                }));
        }
        applyUnlockRule();
    }));
    startPulse();
}

// Asked afresh each time, as level and quests change during play. A required level of 5 opens at
// level 5, since only a lower level locks.
bool PlayerRoomButtonMediator::roomLocked() const {
    const std::string& type = _playerProfile->playerRoomOpenType();
    if (type == OPEN_BY_LEVEL) {
        const std::string& text = _playerProfile->playerRoomOpenValue();
        int32_t level = 0;
        // Reads the leading integer: "12" gives 12, while empty text, "abc" or a number too large
        // for int32_t counts as locked.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), level);
        // A value that is no integer names no level that could be reached.
        if (error != std::errc{} || end == text.data()) return true;
        return _userLevel->level() < level;
    }
    // A quest that no case holds, or no quests to ask, keeps the apartment closed, as
    // does any other unlock type.
    if (type == OPEN_BY_QUEST) {
        const auto quests =
            _injector->hasMapping<CollectionQuests>() ? _injector->getInstance<CollectionQuests>() : nullptr;
        return !quests || !quests->isQuestCompleted(_playerProfile->playerRoomOpenValue());
    }
    return true;
}

// The disable state is set first because visibility is worked out from it: the room button shows
// only when unlocked and on the map.
void PlayerRoomButtonMediator::applyUnlockRule() {
    UIButton* room = _view->roomButton();
    if (!room) return;
    room->setDisableState(roomLocked());
    room->setVisible(!room->disableState() && _currentScreen->locationType() == LocationType::MAP);
}

bool PlayerRoomButtonMediator::roomButtonShown() const {
    const UIButton* room = _view->roomButton();
    return room && room->visible() && !room->disableState();
}

void PlayerRoomButtonMediator::checkAvailability(const std::shared_ptr<IWindow>& window, bool last) {
    if (!controlClip()) return;
    applyUnlockRule();
    // Goes on only when the last window has gone and the button can be seen.
    if (window && last && roomButtonShown()) {
        // Drops an attempt still waiting, so the delay starts again and at most one is pending.
        _loop->cancel(_tutorAttempt);
        _tutorAttempt = _loop->setTimeout(_life.guard([this] {
            // Zero means that no attempt is waiting; destroy relies on this.
            _tutorAttempt = 0;
            tryTutorial();
        }),
                                          TUTOR_DELAY_MS);
    }
}

void PlayerRoomButtonMediator::tryTutorial() {
    // Asked again because the button may have been hidden, or a window opened, during the delay.
    if (!roomButtonShown() || _windowsList->topWindow()) return;
    const auto controller = tutorials();
    const auto tutorial = controller ? controller->getTutor(TUTOR) : nullptr;
    // A tutorial whose steps() is not 0 is left alone.
    if (!tutorial || tutorial->steps() != 0) return;
    _windowsList->closeAllWindows();
    tutorial->manualRunStep();
}

// Does nothing outside the map or before the clip. A repeated "on" keeps the mark already there,
// and an "off" without a mark is ignored.
void PlayerRoomButtonMediator::showDecorMark(bool on) {
    UIClip* clip = controlClip().get();
    if (!clip || _currentScreen->locationType() != LocationType::MAP) return;
    if (on && !_decorMark) {
        _decorMark = std::make_shared<AnimatedWindowView>(Links::QUEST_EXCLAMATION, true, _life.guard([this] {
            // Over the room button's upper left, in the clip's own units.
            UIClip* root = controlClip().get();
            // The mark is still null if this runs inside its constructor, and the clip may have
            // gone by a later call.
            if (!_decorMark || !root) return;
            // Dividing by the scale turns the width into the clip's units: 300 wide at scale 1.5
            // counts as 200.
            _decorMark->setX(_decorMark->x() - DECOR_MARK_SHIFT * root->width() / root->scaleX());
            _decorMark->setY(_decorMark->y() - DECOR_MARK_RISE);
        }));
        _decorMark->setName(DECOR_MARK);
        _decorMark->setTouchable(false);
        clip->addChild(_decorMark);
    } else if (!on && _decorMark) {
        removeDecorMark();
    }
}

void PlayerRoomButtonMediator::removeDecorMark() {
    if (!_decorMark) return;
    _decorMark->removeFromParent();
    _decorMark->dispose();
    _decorMark.reset();
}

void PlayerRoomButtonMediator::startPulse() {
    // On the first call there is no pulse to stop, so the centred pivot set in completed stays.
    stopPulse();
    UIButton* map = _view->mapButton();
    if (!map) return;
    map->setScale(_mapButton.scale);
    // Up to the force and back, at an even pace, then a rest, without end.
    _pulse = std::make_shared<platform::display::Tween>(2 * PULSE_HALF_S);
    // The value runs from 0 to 1 and is only a clock; the second function turns it into a scale.
    _pulse->animate([] { return 0.0; },
                    [this, map](double value) {
                        // A triangle: 0 gives 0, 0.25 gives 0.5, 0.5 gives 1 and 1 gives 0 again.
                        // The button therefore peaks at PULSE_FORCE times its own scale halfway
                        // and ends where it began.
                        const double rise = 1 - std::abs(2 * value - 1);
                        map->setScale(static_cast<float>(_mapButton.scale * (1 + (PULSE_FORCE - 1) * rise)));
                    },
                    1);
    _pulse->setRepeatCount(0);
    _pulse->setRepeatDelay(PULSE_REST_S);
    TweenAnimationUtils::juggler().add(_pulse);
}

// Undoes the centring as well as the scale. The tween's function holds the button as a plain
// pointer, so this must run before the button goes. Without a pulse it returns at once, so a click
// followed by destroy restores the button only once.
void PlayerRoomButtonMediator::stopPulse() {
    if (!_pulse) return;
    TweenAnimationUtils::killTween(_pulse);
    _pulse.reset();
    if (UIButton* map = _view->mapButton()) {
        map->setX(_mapButton.x);
        map->setY(_mapButton.y);
        map->setScale(_mapButton.scale);
        map->setPivotX(0);
        map->setPivotY(0);
    }
}

void PlayerRoomButtonMediator::goToRoom() {
    // The callback holds the screen itself, not this mediator, so the change of location does not
    // depend on the mediator outliving the splash.
    const auto screen = _currentScreen;
    FaderEffector::showSplash([screen] { screen->changeLocation(LocationType::PLAYER_ROOM); });
}

void PlayerRoomButtonMediator::goToMap() {
    const auto screen = _currentScreen;
    const auto audio = _audio;
    FaderEffector::fadeIn([screen, audio] {
        audio->startPlaySound(EXIT_SOUND);
        screen->changeLocation(LocationType::MAP);
    });
}

void PlayerRoomButtonMediator::btn_smh_onClick(UIButton*) {
    goToRoom();
}

void PlayerRoomButtonMediator::btn_map_onClick(UIButton*) {
    stopPulse();
    goToMap();
}

// Answers the first id in the list that names either button and ignores the rest; entries that are
// no text are skipped.
void PlayerRoomButtonMediator::onPointerRequest(const Value& ids) {
    UIButton* room = _view->roomButton();
    if (!controlClip() || !room || !ids.isList()) return;
    const std::string roomId = _view->tutorId(PlayerRoomButtonView::ROOM_BUTTON);
    const std::string mapId = _view->tutorId(PlayerRoomButtonView::MAP_BUTTON);
    for (const Value& id : ids.asList()) {
        if (!id.isText() || (id.asText() != roomId && id.asText() != mapId)) continue;
        _globalPoint = _ntfSendGlobalTutorPoint->add(
            _life.guard([this](const std::shared_ptr<platform::display::TouchEvent>&, const Point& point) {
                onGlobalPoint(point);
            }));
        const auto& scale = _screenSize->uiScale();
        const float sX = scale ? static_cast<float>(scale->scaleX()) : 1.f;
        Point origin = controlClip()->localToGlobal(Point{0, 0});
        origin.x -= 13 * sX * sX;
        // The button's "down" picture is what the tutorial gets, or the whole button when it has
        // none.
        platform::display::DisplayObject* down = room->stateClip(ButtonStateConst::STATE_DOWN);
        _ntfShowTutorItem->dispatch(down ? down->shared_from_this() : room->shared_from_this(), origin,
                                    "top");
        return;
    }
}

void PlayerRoomButtonMediator::onGlobalPoint(const Point& point) {
    const auto controller = tutorials();
    if (!controller) return;
    const Point origin = _view->localToGlobal(Point{0, 0});
    // The view's rectangle on the stage, edges included.
    const bool hit = point.x >= origin.x && point.x <= origin.x + _view->width() && point.y >= origin.y &&
                     point.y <= origin.y + _view->height();
    if (!hit) return;
    const std::string roomId = _view->tutorId(PlayerRoomButtonView::ROOM_BUTTON);
    // The room's step is tested first and returns, so one point never starts both moves. The click
    // is reported before the location changes.
    if (controller->manualStepActive() && controller->isActiveTarget(roomId)) {
        _ntfManualConditionTargetCLicked->dispatch(roomId);
        goToRoom();
        _globalPoint.reset();
        return;
    }
    const std::string mapId = _view->tutorId(PlayerRoomButtonView::MAP_BUTTON);
    if (controller->isActiveTutor() && controller->isActiveTarget(mapId)) {
        _ntfConditionTargetCLicked->dispatch(mapId);
        goToMap();
        // Drops the handle once the step has been answered; a point that misses, or matches no
        // active target, keeps it for the next one.
        _globalPoint.reset();
    }
}

std::shared_ptr<TutorialController> PlayerRoomButtonMediator::tutorials() const {
    return _injector->hasMapping<TutorialController>() ? _injector->getInstance<TutorialController>()
                                                       : nullptr;
}

void PlayerRoomButtonMediator::destroy() {
    // Comes first, so the callbacks guarded so far are cut off before the things they use are
    // taken apart.
    _life.renew();
    _windowRemoved.reset();
    removeDecorMark();
    _decorIndicator.reset();
    _pointerRequest.reset();
    _globalPoint.reset();
    // Before the base's destroy, while the button can still be reached and put back.
    stopPulse();
    if (_tutorAttempt) _loop->cancel(_tutorAttempt);
    _tutorAttempt = 0;
    UIControlMediator::destroy();
}

}  // namespace game

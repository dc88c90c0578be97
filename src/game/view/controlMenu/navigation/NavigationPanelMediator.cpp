/*
 * Wires the icons panel to the game's notifications in completed() and undoes it in destroy().
 * Item and gift changes end in checkBadges(), which works out the badges afresh from the models
 * instead of tracking changes. Taps leave through onIconTouch() and tutorial points through
 * onGlobalPoint(), both as a navigation notice carrying the icon's name. A pointer request has to
 * come first, since onPointerRequest() is what starts listening for points. Guidance, taps and
 * teardown share the pulse state, and stopPulse() is the one place that puts an icon back at rest.
 */
#include "game/view/controlMenu/navigation/NavigationPanelMediator.h"

#include <cmath>
#include <utility>

#include "game/asset/common/cases/QuestTaskAsset.h"
#include "game/asset/common/cases/ShowMeHowStepAsset.h"
#include "game/asset/common/collections/CollectionAsset.h"
#include "game/asset/uiElements/AnimatedWindowView.h"
#include "game/model/MarathonController.h"
#include "game/model/collections/Collection.h"
#include "game/model/collections/Collections.h"
#include "game/model/events/GameEventsController.h"
#include "game/model/gifts/GiftsController.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/puzzles/Puzzles.h"
#include "game/model/screens/CurrentScreen.h"
#include "game/model/screens/LocationType.h"
#include "game/model/showmehow/ShowMeHowType.h"
#include "game/model/tutorials/Tutorial.h"
#include "game/model/tutorials/TutorialController.h"
#include "game/notify/NtfDecorUpgradeComplete.h"
#include "game/notify/NtfInventoryItemAssetAdded.h"
#include "game/notify/NtfManualConditionTargetCLicked.h"
#include "game/notify/NtfNavigateTo.h"
#include "game/notify/NtfNeedCollectionIndicator.h"
#include "game/notify/NtfSendGlobalTutorPoint.h"
#include "game/notify/NtfShowMeHowElementUI.h"
#include "game/notify/NtfShowMeQuestPanel.h"
#include "game/notify/NtfShowTutorItem.h"
#include "game/notify/NtfTutorPointerRequest.h"
#include "game/notify/NtfWindowRemoved.h"
#include "game/utils/Links.h"
#include "game/utils/TweenAnimationUtils.h"
#include "game/view/controlMenu/navigation/NavigationIconType.h"
#include "game/view/controlMenu/navigation/NavigationPanelView.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"
#include "platform/display/Tween.h"

namespace game {

using platform::core::Value;
using platform::display::DisplayObject;
using platform::display::Point;

namespace {

// The badges, each over the icon of the same name.
constexpr const char* BADGED[] = {"collections", "gifts", "marathon", "puzzles"};

}  // namespace

NavigationPanelMediator::NavigationPanelMediator() = default;

NavigationPanelMediator::~NavigationPanelMediator() = default;

void NavigationPanelMediator::inject(platform::mvc::Injector& in) {
    UIControlMediator::inject(in);
    // Puzzles, events, collections, items and tutorials are not filled here: they are looked up
    // through _injector at each use, after a hasMapping() test, so the panel also works while they
    // are unmapped.
    in.fill(_view, _currentScreen, _marathon, _gifts, _injector, _ntfItemAdded, _ntfShowMeHowElementUI,
            _ntfWindowRemoved, _ntfDecorUpgradeComplete, _ntfNavigateTo, _ntfNeedCollectionIndicator,
            _ntfManualConditionTargetCLicked);
}

// Takes the full name with its "_exclamation" ending. The result is null before completed() has
// built the badges and after destroy(), so callers test it.
AnimatedWindowView* NavigationPanelMediator::badge(const std::string& name) const {
    for (const auto& badge : _badges)
        if (badge->name() == name) return badge.get();
    return nullptr;
}

void NavigationPanelMediator::completed() {
    UIControlMediator::completed();
    platform::display::DisplayObjectContainer* icons = _view->iconsPanel();
    // Without the panel nothing below is subscribed or built, and the badge list stays empty.
    if (!icons) return;
    // The item and its count are ignored: any added item may complete a collection, so the whole
    // check runs again.
    _itemAdded = _ntfItemAdded->add(_life.guard([this](const std::shared_ptr<InventoryItemAsset>& item,
                                                       int32_t count) { exclamation(item, count); }));
    _showMeHow = _ntfShowMeHowElementUI->add(
        _life.guard([this](const std::shared_ptr<AssetItem>& item) { onShowMeHow(item); }));
    // Gifts that arrive while the panel is up show at once, not at the next screen.
    _giftsChanged = _gifts->propertyChangedSignal().add(_life.guard([this](const std::string& name) {
        if (name == GiftsController::GIFTS) checkBadges();
    }));

    // Runs before the badges join the same container, so only the icons get a touch listener and
    // the list does not grow while it is walked.
    for (const auto& child : icons->children()) {
        DisplayObject* icon = child.get();
        _iconTouches.push_back(child->addScopedEventListener(
            platform::display::TouchEvent::TOUCH,
            _life.guard([this, icon](platform::display::Event& event) { onIconTouch(icon, event); })));
    }
    for (const char* name : BADGED) {
        auto badge = std::make_shared<AnimatedWindowView>(Links::QUEST_EXCLAMATION, true);
        // checkBadges() and the other users look badges up by this exact text, so a changed ending
        // would leave them finding null and the marks hidden.
        badge->setName(std::string(name) + "_exclamation");
        badge->setVisible(false);
        badge->setTouchable(false);
        // The badge's picture is centred on its origin; the icons are pictures whose origin
        // is their top-left corner. Measured from the icon's centre, the badge sits over the
        // icon's upper left corner, never beside it over the neighbour.
        if (DisplayObject* icon = _view->icon(name)) {
            // Bounds are taken in the panel's own space, which is also the badge's parent space.
            // An icon at x 200 and 90 wide has its centre at 245, so the badge goes to 215.
            const auto box = icon->getBounds(icons);
            badge->setX(box.x + box.width / 2 - BADGE_OFFSET);
            badge->setY(box.y + box.height / 2 - BADGE_OFFSET);
        }
        icons->addChild(badge);
        _badges.push_back(std::move(badge));
    }
    // A closing window can only take the marathon mark away, once the reward is no longer due;
    // showing it is left to checkBadges().
    _windowRemoved = _ntfWindowRemoved->add(_life.guard([this](const std::shared_ptr<IWindow>&, bool) {
        if (!_marathon->checkRewardTime())
            if (AnimatedWindowView* marathon = badge("marathon_exclamation")) marathon->setVisible(false);
    }));

    applyIconRules(_currentScreen->locationType() == LocationType::PLAYER_ROOM);
    // No connection is kept for this callback, so destroy() has no handle to reset for it and
    // relies on _life alone.
    _currentScreen->registerOnLoadCallback(_life.guard([this] {
        const bool inRoom = _currentScreen->locationType() == LocationType::PLAYER_ROOM;
        applyIconRules(inRoom);
        if (inRoom) {
            // In the room pointer requests wait for a chain: a decor upgrade completes, then the
            // last window closes, and onDecorWindowRemoved() starts listening if the tutorial is
            // at the right point.
            _decorUpgrade =
                _ntfDecorUpgradeComplete->addOnce(_life.guard([this](const std::shared_ptr<Decor>&) {
                    _decorWindowRemoved = _ntfWindowRemoved->add(_life.guard(
                        [this](const std::shared_ptr<IWindow>&, bool last) { onDecorWindowRemoved(last); }));
                }));
        } else {
            listenPointerRequests();
        }
    }));
    // Comes after the loop that builds the badges, which start hidden and get their first real
    // state here.
    checkBadges();
}

void NavigationPanelMediator::applyIconRules(bool inRoom) {
    // The rewarded-video window is reached from its icon alone, on the map and in the room.
    if (DisplayObject* adReward = _view->icon(NavigationIconType::AD_REWARD.name()))
        adReward->setVisible(true);
    // The location is tested before someEventListed(), so away from the map the events are not
    // asked for and therefore not created by this call.
    if (DisplayObject* events = _view->icon(NavigationIconType::EVENTS.name()))
        events->setVisible(!inRoom && _currentScreen->locationType() == LocationType::MAP &&
                           someEventListed());
    if (DisplayObject* decors = _view->icon(NavigationIconType::DECORS.name())) decors->setVisible(inRoom);
}

void NavigationPanelMediator::checkBadges() {
    if (AnimatedWindowView* puzzles = badge("puzzles_exclamation")) puzzles->setVisible(newPuzzlePiece());
    if (AnimatedWindowView* marathon = badge("marathon_exclamation"))
        marathon->setVisible(_marathon->checkRewardTime());
    // Worked out once for both the badge and the notice, which goes out with false too, so that a
    // listener can take its indicator down again.
    const bool complete = someCollectionComplete();
    if (AnimatedWindowView* collections = badge("collections_exclamation")) collections->setVisible(complete);
    _ntfNeedCollectionIndicator->dispatch(complete);
    if (AnimatedWindowView* gifts = badge("gifts_exclamation"))
        gifts->setVisible(!_gifts->getGifts().empty());
}

// Each puzzle checks whether all its pieces are in; the mark shows while a new piece waits.
bool NavigationPanelMediator::newPuzzlePiece() const {
    if (!_injector->hasMapping<Puzzles>()) return false;
    const auto puzzles = _injector->getInstance<Puzzles>();
    // The pieces are checked for every puzzle with an id before haveNewPiece() is asked; the
    // result of the single check is not used here. The id is optional and is tested before it is
    // dereferenced.
    for (const auto& puzzle : puzzles->puzzlesList())
        if (puzzle->id()) puzzles->puzzlecomplate(*puzzle->id());
    return puzzles->haveNewPiece();
}

// The album opens once the first puzzle is unlocked; opening it skips the puzzle tutorial's
// first step when the tutorial has not begun, and clears the new-piece mark.
bool NavigationPanelMediator::openPuzzles() {
    if (!_injector->hasMapping<Puzzles>()) return false;
    const auto puzzles = _injector->getInstance<Puzzles>();
    // False makes onIconTouch() drop the tap, so a locked album is not navigated to.
    if (puzzles->isLocked(FIRST_PUZZLE)) return false;
    const auto controller = tutorials();
    if (const auto tutor = controller ? controller->getTutor(PUZZLE_TUTOR) : nullptr;
        tutor && tutor->steps() == 0 && tutor->currentStepIndex() == 0)
        tutor->skipCurrentStep();
    // Hiding the mark alone would not last, because the next checkBadges() asks haveNewPiece()
    // again.
    puzzles->resetPieces();
    if (AnimatedWindowView* mark = badge("puzzles_exclamation")) mark->setVisible(false);
    return true;
}

// Asking for the events makes them on the first showing of the panel.
bool NavigationPanelMediator::someEventListed() const {
    if (!_injector->hasMapping<GameEventsController>()) return false;
    return !_injector->getInstance<GameEventsController>()->activeEvents().empty();
}

bool NavigationPanelMediator::someCollectionComplete() const {
    if (!_injector->hasMapping<Collections>() || !_injector->hasMapping<ItemsController>()) return false;
    const auto items = _injector->getInstance<ItemsController>();
    for (const auto& collection : _injector->getInstance<Collections>()->collections()) {
        // One complete collection is enough. Counts of 1, 0 and 2 stop at the second item and move
        // on to the next collection; counts of 1 and 3 return true at once. A collection without
        // items counts as complete.
        bool all = true;
        for (const std::string& id : collection->collectionAsset()->items()) {
            if (items->getItemCount(id) <= 0) {
                all = false;
                break;
            }
        }
        if (all) return true;
    }
    return false;
}

void NavigationPanelMediator::onIconTouch(DisplayObject* icon, platform::display::Event& event) {
    auto* touch = dynamic_cast<platform::display::TouchEvent*>(&event);
    if (!touch || !touch->getTouch(icon, platform::display::TouchPhase::Ended)) return;
    stopPulse();
    // openPuzzles() has side effects, and the name test in front of it keeps them to the puzzles
    // icon.
    if (icon->name() == NavigationIconType::PUZZLES.name() && !openPuzzles()) return;
    _ntfShowMeQuestPanel->dispatch(false);
    _ntfNavigateTo->dispatch(icon->name());
}

void NavigationPanelMediator::onShowMeHow(const std::shared_ptr<AssetItem>& item) {
    // Has to come before the icon's place and scale are recorded below: read in mid-pulse, a
    // swollen scale would be taken for the resting one. It also means that guidance without a
    // matching icon ends the previous pulse.
    stopPulse();
    const auto* task = dynamic_cast<const QuestTaskAsset*>(item.get());
    const auto& step = task ? task->showMeHowStepAsset() : nullptr;
    if (!step) return;
    std::string name;
    if (step->type() == ShowMeHowType::PUZZLE)
        name = NavigationIconType::PUZZLES.name();
    else if (step->type() == ShowMeHowType::COLLECTION)
        name = NavigationIconType::COLLECTIONS.name();
    DisplayObject* icon = name.empty() ? nullptr : _view->icon(name);
    if (!icon) return;
    _pulsing = {icon, icon->x(), icon->y(), icon->scaleX()};
    // Dividing by the scale gives the unscaled half size: a width of 120 at scale 1.5 yields 40.
    const float halfWidth = icon->width() / icon->scaleX() / 2;
    const float halfHeight = icon->height() / icon->scaleY() / 2;
    // Up to the force about the icon's centre and back, again and again.
    _pulse = std::make_shared<platform::display::Tween>(2 * PULSE_HALF_S);
    _pulse->animate([] { return 0.0; },
                    [this, icon, halfWidth, halfHeight](double value) {
                        // Turns the run from 0 to 1 into a rise and a fall: 0 gives 0, 0.25 gives
                        // 0.5, 0.5 gives 1 and 1 gives 0 again. With a resting scale of 1 the icon
                        // is at 1.3 for 0.25 and at 1.6 for 0.5.
                        const float rise = 1 - std::abs(2 * static_cast<float>(value) - 1);
                        const float scale = _pulsing.scale * (1 + (PULSE_FORCE - 1) * rise);
                        icon->setScale(scale);
                        // Scaling grows the icon from its top-left origin, so it is moved back by
                        // half the growth. At scale 1.6 over a resting 1, a half width of 40 moves
                        // it 24 to the left.
                        icon->setX(_pulsing.x - (scale - _pulsing.scale) * halfWidth);
                        icon->setY(_pulsing.y - (scale - _pulsing.scale) * halfHeight);
                    },
                    1);
    // Zero sets no limit on the repeats, so the pulse lasts until stopPulse() ends it. The tween
    // holds a plain icon pointer and must not outlive the icon.
    _pulse->setRepeatCount(0);
    TweenAnimationUtils::juggler().add(_pulse);
}

void NavigationPanelMediator::stopPulse() {
    // The tween goes first, so that it cannot write over the restored values. Taking the icon out
    // of _pulsing makes a second call do nothing.
    if (_pulse) TweenAnimationUtils::killTween(_pulse);
    _pulse.reset();
    if (DisplayObject* icon = std::exchange(_pulsing.icon, nullptr)) {
        icon->setX(_pulsing.x);
        icon->setY(_pulsing.y);
        icon->setScale(_pulsing.scale);
    }
}

void NavigationPanelMediator::listenPointerRequests() {
    _pointerRequest = _ntfTutorPointerRequest->add(
        _life.guard([this](const Value& ids, const std::string&) { onPointerRequest(ids); }));
}

void NavigationPanelMediator::onPointerRequest(const Value& ids) {
    platform::display::DisplayObjectContainer* icons = _view->iconsPanel();
    if (!icons || !ids.isList()) return;
    // The first id that belongs to a child of the panel is answered and the rest are left; entries
    // that are not text are skipped.
    for (const Value& id : ids.asList()) {
        if (!id.isText()) continue;
        for (const auto& child : icons->children()) {
            if (_view->tutorId(child->name()) != id.asText()) continue;
            // Listening starts before the item is announced, so a point sent during that dispatch
            // is heard.
            _globalPoint = _ntfSendGlobalTutorPoint->add(
                _life.guard([this](const std::shared_ptr<platform::display::TouchEvent>&,
                                   const Point& point) { onGlobalPoint(point); }));
            _ntfShowTutorItem->dispatch(child, Point{}, "top");
            return;
        }
    }
}

void NavigationPanelMediator::onGlobalPoint(const Point& point) {
    const auto controller = tutorials();
    platform::display::DisplayObjectContainer* icons = _view->iconsPanel();
    if (!controller || !icons || !controller->manualStepActive()) return;
    for (const auto& child : icons->children()) {
        const std::string id = _view->tutorId(child->name());
        if (!controller->isActiveTarget(id)) continue;
        const Point origin = child->localToGlobal(Point{0, 0});
        // The edges count as hits: an origin at 100, 50 and a size of 80 by 60 accept x from 100
        // to 180 and y from 50 to 110.
        const bool hit = point.x >= origin.x && point.x <= origin.x + child->width() && point.y >= origin.y &&
                         point.y <= origin.y + child->height();
        // A miss keeps the listener, so the player can try again; a hit drops it below.
        if (!hit) return;
        const std::string name = child->name();
        _ntfManualConditionTargetCLicked->dispatch(id);
        stopPulse();
        _ntfNavigateTo->dispatch(name);
        _globalPoint.reset();
        return;
    }
}

void NavigationPanelMediator::onDecorWindowRemoved(bool last) {
    if (!last) return;
    const auto controller = tutorials();
    const auto tutorial = controller ? controller->getTutor(TUTOR) : nullptr;
    // The tutorial is run on only when steps() is exactly 3; at any other value the closing window
    // changes nothing.
    if (!tutorial || tutorial->steps() != 3) return;
    // Set up before the step runs, so that a pointer request sent by the step finds its listener.
    listenPointerRequests();
    tutorial->manualRunStep();
}

// Null when no controller is mapped; the callers test for it.
std::shared_ptr<TutorialController> NavigationPanelMediator::tutorials() const {
    return _injector->hasMapping<TutorialController>() ? _injector->getInstance<TutorialController>()
                                                       : nullptr;
}

void NavigationPanelMediator::destroy() {
    // Renewed before anything is taken down, so that the guarded callbacks belong to the old life
    // from here on.
    _life.renew();
    _itemAdded.reset();
    _showMeHow.reset();
    _giftsChanged.reset();
    _windowRemoved.reset();
    _decorUpgrade.reset();
    _decorWindowRemoved.reset();
    _pointerRequest.reset();
    _globalPoint.reset();
    // Writes to the icon through a plain pointer, so it runs before the base class tears down.
    stopPulse();
    _iconTouches.clear();
    _badges.clear();
    UIControlMediator::destroy();
}

}  // namespace game

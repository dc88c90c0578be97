/*
 * Shows a coffee table whose cup fills with time and, when tapped, gives its energy to the player
 * and starts again. Only the start time is stored; energy and stage are worked out from it and the
 * clock on demand, so the cup goes on filling while nothing here runs. A touch on the table and a
 * tap during the tutorial both end in use. The tutorial moves through three subscriptions, window
 * removed, pointer request and global point, each opened by the one before.
 */
#include "game/view/playerRoom/CoffeeMediator.h"

#include <algorithm>
#include <cmath>

#include "game/GlobalConst.h"
#include "game/asset/common/playerRoom/ComfortLevelAsset.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/NativeRoot.h"
#include "game/model/ScreenSize.h"
#include "game/model/data/Statistics.h"
#include "game/model/data/StatisticsEvent.h"
#include "game/model/data/StatisticsEventType.h"
#include "game/model/playerRoom/DecorController.h"
#include "game/model/profile/UserHealth.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/model/tutorials/Tutorial.h"
#include "game/model/tutorials/TutorialController.h"
#include "game/notify/NtfConditionTargetCLicked.h"
#include "game/notify/NtfDecorSkinReady.h"
#include "game/notify/NtfGenerateDropItem.h"
#include "game/notify/NtfSendGlobalTutorPoint.h"
#include "game/notify/NtfShowTutorItem.h"
#include "game/notify/NtfTutorPointerRequest.h"
#include "game/notify/NtfWindowRemoved.h"
#include "game/view/playerRoom/CoffeeView.h"
#include "game/view/utils/ScreenUtils.h"
#include "platform/display/Quad.h"
#include "platform/display/TouchEvent.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/LocalStoreRegistry.h"

namespace game {

namespace pd = platform::display;
using platform::core::Value;

namespace {

std::shared_ptr<platform::runtime::LocalStore> store() {
    return platform::runtime::LocalStoreRegistry::current().open(GlobalConst::STORE_NAME);
}

}  // namespace

CoffeeMediator::CoffeeMediator() = default;
CoffeeMediator::~CoffeeMediator() = default;

// With 50 energy, a fill time of 60000 ms and 10000 ms elapsed, the cup holds 8 (8.33 rounded
// down) at stage 1; at 30000 ms it holds 25 at stage 3. Negative elapsed time, as after the clock
// is set back, counts as 0, and a fill time of zero or less means a full cup.
CoffeeMediator::Cup CoffeeMediator::cupAfter(double elapsedMs, int32_t fullEnergy, double fillMs) {
    const double elapsed = std::max(0.0, elapsedMs);
    if (fillMs <= 0 || elapsed >= fillMs) return {fullEnergy, STAGES};
    // Whole parts taken from the products, so that a sixth of the time is exactly stage 1.
    return {static_cast<int32_t>(std::floor(static_cast<double>(fullEnergy) * elapsed / fillMs)),
            static_cast<int>(std::floor(elapsed * STAGES / fillMs))};
}

void CoffeeMediator::inject(platform::mvc::Injector& in) {
    UIControlMediator::inject(in);
    in.fill(_view, _decor, _health, _audio, _loop, _ntfSkinReady, _ntfDrop, _ntfWindowRemoved, _injector);
}

// A missing or malformed record reads as 0, the value completed stores for a first visit. The
// elapsed time is then the whole clock reading, which normally means a full cup.
double CoffeeMediator::startTime() const {
    const Value saved = store()->get(STORE_KEY);
    return saved.isObject() && saved.get(START_TIME).isNumber() ? saved.get(START_TIME).asNumber() : 0;
}

// Without an asset for the comfort level both values are 0, which gives the last stage with no
// energy in it, and use refuses that.
CoffeeMediator::Cup CoffeeMediator::cup() const {
    const auto level = _decor->getComfortLevelAsset(_decor->currentComfortLevel());
    const int32_t energy = level ? level->coffeeEnergy() : 0;
    const double fill = level ? static_cast<double>(level->coffeeTimer()) : 0;
    return cupAfter(static_cast<double>(_loop->clock().nowMs()) - startTime(), energy, fill);
}

void CoffeeMediator::completed() {
    UIControlMediator::completed();
    const auto saved = store();
    // Written only when no record exists, so a cup that is already filling keeps its start time.
    if (!saved->get(STORE_KEY).isObject()) {
        Value fresh = Value::object();
        fresh.set(START_TIME, 0);
        saved->set(STORE_KEY, fresh);
        saved->flush();
    }
    const auto& clip = controlClip();
    // The picture and the label must not take touches meant for the table.
    for (const char* passive : {CoffeeView::STATES, CoffeeView::LABEL})
        if (pd::DisplayObject* part = clip->getChildByName(passive)) part->setTouchable(false);
    draw();
    if (pd::DisplayObject* table = clip->getChildByName(CoffeeView::TABLE))
        _touch = table->addScopedEventListener<pd::TouchEvent>(
            pd::TouchEvent::TOUCH, [this](pd::TouchEvent& event) { onTouch(event); });
    _ntfSkinReady->dispatch();
    _windowRemoved = _ntfWindowRemoved->add(
        _life.guard([this](const std::shared_ptr<IWindow>&, bool last) { checkTutorial(last); }));
    // Checked once by hand as if the last window had just closed, since there may be no window
    // left to send that notice.
    checkTutorial(true);
}

void CoffeeMediator::draw() {
    const auto& clip = controlClip();
    if (!clip) return;
    const Cup now = cup();
    // At most one stage picture is visible; at stage 0 all of them are hidden.
    if (auto* states = dynamic_cast<pd::DisplayObjectContainer*>(clip->getChildByName(CoffeeView::STATES)))
        for (int stage = 1; stage <= STAGES; ++stage)
            if (pd::DisplayObject* picture =
                    states->getChildByName(std::string(CoffeeView::STAGE_PREFIX) + std::to_string(stage)))
                picture->setVisible(stage == now.stage);
    if (auto* label = dynamic_cast<UITextField*>(clip->getChildByName(CoffeeView::LABEL)))
        label->setText(std::to_string(now.energy));
}

// Acts when a touch on the table ends, so pressing or moving does not empty the cup.
void CoffeeMediator::onTouch(pd::TouchEvent& event) {
    const auto& clip = controlClip();
    pd::DisplayObject* table = clip ? clip->getChildByName(CoffeeView::TABLE) : nullptr;
    if (table && event.getTouch(table, pd::TouchPhase::Ended)) use();
}

// Returns false and changes nothing while the cup holds less than one whole unit. The amount is
// read once at the start, because after the record is reset the cup would count as empty.
bool CoffeeMediator::use() {
    const int32_t energy = cup().energy;
    if (energy <= 0) return false;
    {
        // The inner block limits this object's life to the append, so only this gain falls under
        // the coffee table event.
        const Statistics::Case used{StatisticsEvent(StatisticsEventType::COFFEE_TABLE_USED)};
        _health->append(energy);
    }
    _audio->startPlayEffect(SOUND);
    const auto saved = store();
    Value record = Value::object();
    // Filling starts over from now. The record has to be stored before draw, which computes the
    // cup from it again.
    record.set(START_TIME, static_cast<double>(_loop->clock().nowMs()));
    saved->set(STORE_KEY, record);
    saved->flush();
    draw();
    _ntfDrop->dispatch("energy", pickupsFor(energy), PICKUP_LIFE_MS);
    return true;
}

std::string CoffeeMediator::tutorTargetId() const {
    return _view->windowName();
}

// Looked up at each use because the controller may not be mapped; null then means there is no
// tutorial to serve.
std::shared_ptr<TutorialController> CoffeeMediator::tutorials() const {
    return _injector->hasMapping<TutorialController>() ? _injector->getInstance<TutorialController>()
                                                       : nullptr;
}

void CoffeeMediator::checkTutorial(bool last) {
    if (!last) return;
    const auto controller = tutorials();
    const auto tutorial = controller ? controller->getTutor(TUTOR) : nullptr;
    // Goes on only when the tutorial stands at the step meant for this table; otherwise the window
    // subscription stays and the next last window checks again.
    if (!tutorial || tutorial->steps() != TUTOR_STEP) return;
    _windowRemoved.reset();
    // Subscribed before the step is run, so that a pointer request sent during the run is not
    // missed.
    _pointerRequest = _ntfTutorPointerRequest->add(
        _life.guard([this](const Value& ids, const std::string&) { onPointerRequest(ids); }));
    tutorial->manualRunStep();
}

// Answers only a request whose list contains this window's name; entries that are not text are
// passed over.
void CoffeeMediator::onPointerRequest(const Value& ids) {
    const auto& clip = controlClip();
    pd::DisplayObject* table = clip ? clip->getChildByName(CoffeeView::TABLE) : nullptr;
    if (!table || !ids.isList()) return;
    bool named = false;
    for (const Value& id : ids.asList()) named = named || (id.isText() && id.asText() == tutorTargetId());
    if (!named) return;
    const pd::Rect bounds = table->getBounds(table);
    // The quad takes half the table's size: 200 by 120 gives 100 by 60. On a wide screen with a
    // horizontal UI scale of 1.25, the width becomes 80.
    float width = bounds.width / 2;
    if (NativeRoot::instance() && ScreenUtils::isWideScreen() && _screenSize->uiScale())
        width /= static_cast<float>(_screenSize->uiScale()->scaleX());
    // Listening starts before the item is shown, so a tap that follows at once is caught.
    _globalPoint = _ntfSendGlobalTutorPoint->add(_life.guard(
        [this](const std::shared_ptr<pd::TouchEvent>&, const pd::Point& point) { onGlobalPoint(point); }));
    _ntfShowTutorItem->dispatch(std::make_shared<pd::Quad>(width, bounds.height / 2),
                                table->localToGlobal(pd::Point{table->x(), table->y()}), "top");
}

void CoffeeMediator::onGlobalPoint(const pd::Point& point) {
    const auto controller = tutorials();
    const auto& clip = controlClip();
    pd::DisplayObject* table = clip ? clip->getChildByName(CoffeeView::TABLE) : nullptr;
    // The point is used only while a tutorial is active and has this window as its target.
    if (!controller || !table || !controller->isActiveTutor() || !controller->isActiveTarget(tutorTargetId()))
        return;
    const pd::Point origin = table->localToGlobal(pd::Point{0, 0});
    // Points further than TUTOR_REACH to the left of the table's origin or above it are refused.
    if (point.x < origin.x - TUTOR_REACH || point.y < origin.y - TUTOR_REACH) return;
    // The condition is reported whether or not the cup has energy, so an empty cup does not hold
    // up the tutorial.
    _ntfConditionTargetCLicked->dispatch(tutorTargetId());
    use();
    // Dropped after the first accepted point, so later ones do not use the table again.
    _globalPoint.reset();
}

void CoffeeMediator::destroy() {
    // Cuts off the callbacks guarded so far; this class's own subscriptions then go before the
    // base class is destroyed.
    _life.renew();
    _touch.reset();
    _windowRemoved.reset();
    _pointerRequest.reset();
    _globalPoint.reset();
    UIControlMediator::destroy();
}

}  // namespace game

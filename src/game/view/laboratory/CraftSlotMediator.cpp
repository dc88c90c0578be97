/*
 * Runs one research slot of the laboratory: buying the slot, paying hard currency to finish a
 * research early, and taking the result. A repeating timer keeps the price on the speed-up button
 * in step with the remaining time, and `price` is worked out afresh on each tap, so the charge
 * does not depend on the label. Button taps, taps on the image and tutorial taps meet in `speedUp`
 * and `takeCraftItem`, so each action has a single path. The slot opens when the matching slot
 * item is added to the inventory.
 */
#include "game/view/laboratory/CraftSlotMediator.h"

#include <cmath>

#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/asset/common/inventory/ItemKinds.h"
#include "game/asset/common/levels/UserLevelingAsset.h"
#include "game/asset/uiElements/AnimatedWindowView.h"
#include "game/asset/uiElements/ButtonStateConst.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/binding/BindingDeclarations.h"
#include "game/model/data/Statistics.h"
#include "game/model/data/StatisticsEvent.h"
#include "game/model/inventory/InventoryItemIml.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/profile/UserHardCurrencyValue.h"
#include "game/model/profile/UserLevel.h"
#include "game/model/research/CraftItem.h"
#include "game/model/research/Researches.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/model/text/LocalizationController.h"
#include "game/model/tutorials/TutorialController.h"
#include "game/model/windows/WindowsList.h"
#include "game/notify/NtfBuyButtonClicked.h"
#include "game/notify/NtfConditionTargetCLicked.h"
#include "game/notify/NtfInventoryItemAssetAdded.h"
#include "game/notify/NtfSendGlobalTutorPoint.h"
#include "game/notify/NtfShowTutorItem.h"
#include "game/notify/NtfTutorPointerRequest.h"
#include "game/utils/FillIfMapped.h"
#include "game/utils/Links.h"
#include "game/view/laboratory/CraftSlotView.h"
#include "game/view/windows/bank/BankWindowView.h"

namespace game {

namespace pd = platform::display;

namespace {

// Where the tutorial points at a part: a button's idle state, else the part itself.
pd::DisplayObject* aimOf(pd::DisplayObject* child) {
    // A button that has no clip for its idle state is aimed at as a whole.
    if (auto* button = dynamic_cast<UIBaseButton*>(child))
        if (pd::DisplayObject* out = button->stateClip(ButtonStateConst::STATE_OUT)) return out;
    return child;
}

}  // namespace

CraftSlotMediator::CraftSlotMediator() = default;

CraftSlotMediator::~CraftSlotMediator() = default;

// Rounds up twice, first to whole minutes and then to whole currency units. With 61000 ms left at
// 6 per hour, 2 minutes at 0.1 each make 0.2, so the price is 1. No time left costs 0, which
// callers treat as free.
int32_t CraftSlotMediator::speedUpPrice(int64_t remainingMs, double priceForOneHour) {
    if (remainingMs <= 0) return 0;
    const int64_t minutes = (remainingMs + 59999) / 60000;
    const double perMinute = priceForOneHour / 60;
    return static_cast<int32_t>(std::ceil(perMinute * static_cast<double>(minutes)));
}

void CraftSlotMediator::inject(platform::mvc::Injector& in) {
    UIControlMediator::inject(in);
    _injector = &in;
    in.fill(_view, _items, _hardCurrency, _userLevel, _audio, _windowsList, _researches, _loop, _ntfItemAdded,
            _ntfBuyButtonClicked);
    fillIfMapped(in, _tutorials);
}

void CraftSlotMediator::declareBindings(BindingDeclarations& table) const {
    UIControlMediator::declareBindings(table);
    table.binding("btn_buy_onClick", &CraftSlotMediator::btn_buy_onClick);
    table.binding("btn_speed_onClick", &CraftSlotMediator::btn_speed_onClick);
    table.binding("btn_take_onClick", &CraftSlotMediator::btn_take_onClick);
}

// The slot is itself an inventory item, whose id is the laboratory's name plus a fixed suffix. The
// result may be null, and callers check for that.
std::shared_ptr<InventoryItemAsset> CraftSlotMediator::slotItem() const {
    return _items->getItemAsset(_view->laboratoryName() + SLOT_SUFFIX);
}

void CraftSlotMediator::completed() {
    UIControlMediator::completed();
    _view->setOnImageTaken(_life.guard([this] { takeCraftItem(); }));
    _itemAdded = _ntfItemAdded->add(
        _life.guard([this](const std::shared_ptr<InventoryItemAsset>& item, int) { onItemAdded(item); }));
    if (const auto item = slotItem(); item && _view->btnBuy()) {
        _view->btnBuy()->setCurrencyIcon(item->currency());
        // The price is appended to the label already on the button, so this must run only once per
        // clip; a second run would add the price again.
        _view->btnBuy()->setLabel(_view->btnBuy()->label() + " " + std::to_string(item->price()));
    }
    if (_view->btnSpeed()) _view->btnSpeed()->setCurrencyIcon(std::string("hard"));
    // The first update comes after one interval, and the timer repeats until `destroy` cancels it.
    _refresh = _loop->setInterval(_life.guard([this] { refreshSpeedButton(); }), REFRESH_MS);
    for (UIButton* button : {_view->btnBuy(), _view->btnSpeed(), _view->btnTake()})
        if (button) button->addAnimation(std::make_shared<AnimatedWindowView>(Links::CONTROL_CRAFT_UI, true));
    // Only the slot marked for tutorials answers pointer requests; the others never subscribe.
    if (_view->isTutorSlot())
        _pointerRequest = _ntfTutorPointerRequest->add(_life.guard(
            [this](const platform::core::Value& ids, const std::string&) { onPointerRequest(ids); }));
}

std::string CraftSlotMediator::targetName(const pd::DisplayObject& child) const {
    return _view->windowName() + "#" + child.name();
}

// A slot that is not yet enabled ignores the request. The first id that matches a child of the
// clip wins, and the rest of the list is not looked at.
void CraftSlotMediator::onPointerRequest(const platform::core::Value& ids) {
    const std::shared_ptr<UIClip>& clip = controlClip();
    if (!clip || !ids.isList() || !_view->enabled()) return;
    for (const platform::core::Value& id : ids.asList()) {
        if (!id.isText()) continue;
        for (int i = 0; i < clip->numChildren(); ++i) {
            pd::DisplayObject* child = clip->getChildAt(i).get();
            if (targetName(*child) != id.asText()) continue;
            // Assigning replaces any earlier subscription, so repeated requests still leave a
            // single tap handler.
            _tutorTap = _ntfSendGlobalTutorPoint->add(
                _life.guard([this](const std::shared_ptr<pd::TouchEvent>&, const pd::Point& point) {
                    onTutorTap(point);
                }));
            _ntfShowTutorItem->dispatch(aimOf(child)->sharedSelf(), pd::Point{}, "top");
            return;
        }
    }
}

// The tap is a global point, so the parts are searched for one that is the tutorial's active
// target and also lies under the point. A tap elsewhere leaves the subscription in place for the
// next one.
void CraftSlotMediator::onTutorTap(const pd::Point& point) {
    const std::shared_ptr<UIClip>& clip = controlClip();
    if (!clip || !_tutorials || !_tutorials->isActiveTutor()) return;
    for (int i = 0; i < clip->numChildren(); ++i) {
        pd::DisplayObject* child = clip->getChildAt(i).get();
        const std::string id = targetName(*child);
        if (!_tutorials->isActiveTarget(id)) continue;
        // The part as the player sees it: its place and scaled size on the stage.
        const pd::Rect area = child->getBounds(nullptr);
        if (!pd::geometry::contains(area, point.x, point.y)) continue;
        // Dropped before the dispatch, so that one tutorial step is not reported twice.
        _tutorTap.reset();
        // Hold the mediator: taking the result may empty and close the laboratory.
        const auto self = shared_from_this();
        _ntfConditionTargetCLicked->dispatch(id);
        // A visible take button means the result is ready, so the tap collects it. Otherwise the
        // tap speeds the research up, or opens the bank when the hard currency is short.
        if (_view->btnTake() && _view->btnTake()->visible()) {
            takeCraftItem();
            return;
        }
        const auto research = _view->craftItem();
        if (!research) return;
        const int32_t cost = price();
        if (_hardCurrency->hardCurrencyValue() >= cost)
            speedUp(research, cost, true);
        else
            _windowsList->addWindow(std::make_shared<BankWindowView>("hard"));
        return;
    }
}

// The interval and the subscriptions end before the base class is torn down, because their
// callbacks read `_view`.
void CraftSlotMediator::destroy() {
    if (_refresh) _loop->cancel(_refresh);
    _refresh = 0;
    _itemAdded.reset();
    _pointerRequest.reset();
    _tutorTap.reset();
    _life.end();
    UIControlMediator::destroy();
}

int32_t CraftSlotMediator::price() const {
    const auto& research = _view->craftItem();
    if (!research) return 0;
    const auto& leveling = _userLevel->userLevelingAsset();
    // Without leveling data the rate falls back to 6 per hour.
    const double hourly = leveling ? leveling->priceForOneHourCraft() : 6;
    return speedUpPrice(research->remainingTime(), hourly);
}

void CraftSlotMediator::refreshSpeedButton() {
    UIButton* button = _view->btnSpeed();
    if (!button || !_view->craftItem()) return;
    const int32_t cost = price();
    // A price of 0 means that no time is left, so the label keeps its last text instead of showing
    // a zero.
    if (cost == 0) return;
    // The text may be delivered later, when the slot is already gone. The callback therefore holds
    // only a weak pointer and the cost by value, and does nothing if the view no longer exists.
    const std::weak_ptr<CraftSlotView> view = _view;
    LocalizationController::addLocalizationReady(SPEED_TEXT, [view, cost](const std::string& text) {
        const auto slot = view.lock();
        if (slot && slot->btnSpeed()) slot->btnSpeed()->setLabel(text + " " + std::to_string(cost));
    });
    button->setCurrencyIcon(std::string("hard"));
}

// Acts once, when this laboratory's own slot item arrives while the slot is still closed; other
// items and repeats are ignored. The slot is enabled before `update`, so the update already sees
// it open.
void CraftSlotMediator::onItemAdded(const std::shared_ptr<InventoryItemAsset>& item) {
    if (!item || item->id() != _view->laboratoryName() + SLOT_SUFFIX || _view->enabled()) return;
    _view->setEnabled(true);
    _view->update(_view->craftItem());
}

// Sends a purchase request for a single unit. The slot does not open here but in `onItemAdded`,
// once the item has arrived.
void CraftSlotMediator::btn_buy_onClick(UIButton*) {
    const auto record = slotItem();
    if (!record) return;
    const auto item = std::make_shared<InventoryItemIml>(record);
    _injector->injectInto(item);
    _ntfBuyButtonClicked->dispatch({item}, true, nullptr, platform::core::Value());
}

void CraftSlotMediator::btn_speed_onClick(UIButton*) {
    const auto research = _view->craftItem();
    if (!research) return;
    const int32_t cost = price();
    // A cost of 0 skips the balance check, so a research whose time has run out can be finished
    // with no currency at all. In that case the purchase sound is left out as well.
    if (cost != 0 && _hardCurrency->hardCurrencyValue() < cost) {
        _windowsList->addWindow(std::make_shared<BankWindowView>("hard"));
        return;
    }
    speedUp(research, cost, cost != 0);
}

// The cost comes from the caller, who worked it out from the time still remaining; it must not be
// computed again here after that time has been set to zero. The balance must also be checked
// beforehand, as this method spends without looking.
void CraftSlotMediator::speedUp(const std::shared_ptr<CraftItem>& research, int32_t cost, bool sound) {
    const auto& blueprint = research->craftBlueprintItemAsset();
    platform::core::Value fields = platform::core::Value::object();
    fields.set("id", blueprint && blueprint->id() ? *blueprint->id() : std::string());
    // The statistics case is opened before the changes and closed under the same name after them,
    // so an early return added in between would leave it open.
    Statistics::startCase(StatisticsEvent(SPEED_UP_CASE, fields));
    if (sound) _audio->startPlayEffect(BUY_SOUND);
    research->setTimeToZero();
    research->setStartTime(research->startTime());
    if (cost != 0) _hardCurrency->spendHardCurrencyValue(cost);
    Statistics::endCase(SPEED_UP_CASE);
}

void CraftSlotMediator::btn_take_onClick(UIButton*) {
    takeCraftItem();
}

// Reached from the take button, from a tap on the image and from the tutorial. The local copy
// keeps the research alive while it is being removed, even if the view lets go of it, and an empty
// slot does nothing, not even play the sound.
void CraftSlotMediator::takeCraftItem() {
    const auto research = _view->craftItem();
    if (!research) return;
    _audio->startPlayEffect(TAKE_SOUND);
    _researches->removeCraft(research);
}

}  // namespace game

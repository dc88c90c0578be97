/*
 * Runs a shop slot: it shows either the buy or the use button, checks the holding limit before a
 * purchase and plays its part in the tutorial. completed() fills the clip and connects the
 * signals, and decideButtons() picks the button then and after each change it is told of. An
 * ordinary tap goes to buy() or use(). In the tutorial, onPointerRequest() aims the pointer at a
 * control and starts listening for taps, and onGlobalTap() acts on the first one that lands there.
 * The first such tap on the buy button gives a unit without a purchase, and later ones go through
 * buy().
 */
#include "game/view/windows/store/StoreShopItemMediator.h"

#include "game/asset/common/DropAssetList.h"
#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/asset/common/inventory/ItemKinds.h"
#include "game/asset/common/inventory/ItemUseType.h"
#include "game/asset/uiElements/ButtonStateConst.h"
#include "game/asset/uiElements/UIBtnTrap.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/data/Statistics.h"
#include "game/model/data/StatisticsEventType.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/model/text/LocalizationController.h"
#include "game/model/tutorials/ITutorable.h"
#include "game/model/tutorials/TutorialController.h"
#include "game/notify/NtfConditionTargetCLicked.h"
#include "game/notify/NtfInventoryItemAssetAdded.h"
#include "game/notify/NtfSendGlobalTutorPoint.h"
#include "game/notify/NtfShowItemInfo.h"
#include "game/notify/NtfShowTutorItem.h"
#include "game/notify/NtfTutorPointerRequest.h"
#include "game/notify/NtfTutorialStepRequest.h"
#include "game/view/windows/store/StoreItemViews.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"
#include "platform/runtime/EventLoop.h"

namespace game {

namespace pd = platform::display;
using platform::core::Value;

namespace {

constexpr const char* BUY_TEXT = "window_store/btn_buy/text";
constexpr const char* USE_TEXT = "window_store/btn_use/text";

// A chest's first drop: what one purchase of it gives.
std::shared_ptr<AssetItem> firstDrop(const InventoryItemAsset& item) {
    // Gives null for an item that is no chest, a chest without a drop list and an empty list;
    // callers then treat the item itself as what is bought.
    const auto* chest = dynamic_cast<const ChestItemAsset*>(&item);
    if (!chest || !chest->dropAssetList()) return nullptr;
    const auto entries = chest->dropAssetList()->list();
    return entries.empty() ? nullptr : entries.front();
}

// An entry that carries no count stands for one unit.
int32_t countOf(const std::shared_ptr<AssetItem>& entry) {
    const auto* counted = dynamic_cast<const AssetItemWithCount*>(entry.get());
    return counted ? counted->count() : 1;
}

}  // namespace

void StoreShopItemMediator::inject(platform::mvc::Injector& in) {
    in.fill(_view);
    injectBase(in, _view);
}

UIButton* StoreShopItemMediator::buyButton() const {
    const std::shared_ptr<UIClip>& clip = controlClip();
    return clip ? dynamic_cast<UIButton*>(clip->getChildByName("buy_btn_item")) : nullptr;
}

void StoreShopItemMediator::completed() {
    UIControlMediator::completed();
    const std::shared_ptr<UIClip>& clip = controlClip();
    const auto& item = _view->item();
    if (!clip || !item) return;
    fillSlot(clip, false, true);
    // Shows what one purchase gives, not what the player holds: a chest whose first drop counts 5
    // reads "X5", a plain item "X1".
    if (auto* count = dynamic_cast<UITextField*>(clip->getChildByName("count_text"))) {
        const auto drop = firstDrop(*item);
        count->setText("X" + std::to_string(drop ? countOf(drop) : 1));
    }
    if (UIButton* button = buyButton()) {
        button->setCurrencyIcon(item->currency());
        showPrice(std::to_string(item->price()));
        // The price is shown at once and again when the text arrives, since showPrice() can write
        // only the bare number while the text is still empty.
        LocalizationController::addLocalizationReady(
            std::string(BUY_TEXT),
            _life.guard([this](const std::string&) { showPrice(std::to_string(_view->item()->price())); }));
        _clicked = button->onClick().add(_life.guard([this](UIButton*) { buy(); }));
        // This listener takes a bare this without the _life guard, so destroy() has to clear
        // _press.
        _press = button->addScopedEventListener<pd::TouchEvent>(pd::TouchEvent::TOUCH,
                                                                [this](pd::TouchEvent& e) { onPressed(e); });
    }
    if (UIBtnTrap* use = useButton()) {
        LocalizationController::addLocalizationReady(std::string(USE_TEXT),
                                                     _life.guard([this](const std::string& text) {
                                                         if (UIBtnTrap* button = useButton())
                                                             button->setLabel(text);
                                                     }));
        // The local named use hides the method, hence the explicit this.
        _useClicked = use->onClick().add(_life.guard([this](UIBtnTrap*) { this->use(); }));
    }
    decideButtons();
    // Any added item leads to a fresh decision, whichever it is; the arguments are not looked at.
    _itemAdded = _added->add(
        _life.guard([this](const std::shared_ptr<InventoryItemAsset>&, int) { decideButtons(); }));
    _pointer = _ntfTutorPointerRequest->add(
        _life.guard([this](const Value& ids, const std::string&) { onPointerRequest(ids); }));
}

// The button's own text, a blank and the price (or the tutorial's 0).
void StoreShopItemMediator::showPrice(const std::string& price) {
    UIButton* buy = buyButton();
    if (!buy) return;
    const auto texts = LocalizationController::instance();
    const std::string own = texts ? texts->getString(BUY_TEXT) : std::string();
    // With the text "Buy" and the price "30" the label reads "Buy 30"; without a text it is "30".
    buy->setLabel(own.empty() ? price : own + " " + price);
}

void StoreShopItemMediator::onPressed(pd::TouchEvent& event) {
    UIButton* buy = buyButton();
    const pd::Touch* touch = buy ? event.getTouch(buy) : nullptr;
    auto* label = buy ? dynamic_cast<UITextField*>(buy->getChildByName("_label")) : nullptr;
    // An event without a touch on the button, or a button without a "_label" field, changes no
    // colour.
    if (!touch || !label) return;
    if (touch->phase() == pd::TouchPhase::Began) label->setColor(PRESSED_COLOUR);
    if (touch->phase() == pd::TouchPhase::Ended) label->setColor(RELEASED_COLOUR);
}

void StoreShopItemMediator::decideButtons() {
    const auto& item = _view->item();
    // One of the two buttons shows at a time. An item of another use type keeps the buy button
    // however many are held.
    const bool owned = &item->useType() == &ItemUseType::INVENTORY && _items->getItemCount(itemName()) > 0;
    if (UIButton* buy = buyButton()) buy->setVisible(!owned);
    if (UIBtnTrap* use = useButton()) use->setVisible(owned);
}

void StoreShopItemMediator::buy() {
    // A second tap during a pending purchase must not even open the limit info.
    if (awaitingAnswer()) return;
    const auto& item = _view->item();
    std::shared_ptr<AssetItem> limited = item;
    int32_t units = 1;
    int32_t limit = item->limit();
    int32_t held = _items->getItemCount(itemName());
    // For a chest the limit concerns what comes out of it, so the units, the limit and the held
    // count are all taken from the drop instead.
    if (const auto drop = firstDrop(*item)) {
        const std::string dropId = drop->id().value_or("");
        const auto dropItem = _items->getItemAsset(dropId);
        units = countOf(drop);
        // A drop without a record gets a limit of 0, so a purchase giving one unit or more ends in
        // the limit info, which then shows the drop entry itself.
        limit = dropItem ? dropItem->limit() : 0;
        held = _items->getItemCount(dropId);
        limited = dropItem ? std::static_pointer_cast<AssetItem>(dropItem) : drop;
    }
    // Reaching the limit exactly is allowed: with a limit of 10 and 5 units to come, 5 held pass
    // and 6 held are refused. The sum is made in 64 bits, so large counts cannot overflow it.
    if (static_cast<int64_t>(held) + units > limit) {
        _showInfo->dispatch(limited, LIMIT);
        return;
    }
    requestPurchase();
}

void StoreShopItemMediator::used() {
    // Once the last unit is used, the buy button comes back; the grid need not be rebuilt as in
    // the inventory.
    decideButtons();
}

// Joins the window's name and the control's target id, as in "shop#buy". A control that is no
// tutorial target gives an empty name, which callers must rule out.
std::string StoreShopItemMediator::targetName(const pd::DisplayObject& control) const {
    const auto* target = dynamic_cast<const ITutorable*>(&control);
    return target ? _view->windowName() + "#" + target->tutorTargetId() : std::string();
}

pd::DisplayObject* StoreShopItemMediator::targetControl(const std::string& name) const {
    const std::shared_ptr<UIClip>& clip = controlClip();
    if (!clip) return nullptr;
    for (int i = 0; i < clip->numChildren(); ++i) {
        pd::DisplayObject* child = clip->getChildAt(i).get();
        // Without the test for empty, an empty requested name would match the first child that is
        // no target. Only direct children of the clip are searched.
        if (!targetName(*child).empty() && targetName(*child) == name) return child;
    }
    return nullptr;
}

// A button is aimed at through its pressed-state clip if it has one, and otherwise as a whole. The
// pointer and the tap test both use this, so they agree on the area.
pd::DisplayObject* StoreShopItemMediator::aimOf(pd::DisplayObject* control) const {
    if (auto* button = dynamic_cast<UIBaseButton*>(control))
        if (pd::DisplayObject* down = button->stateClip(ButtonStateConst::STATE_DOWN)) return down;
    return control;
}

void StoreShopItemMediator::onPointerRequest(const Value& ids) {
    // Only the slot of the tutorial's item answers; the others ignore the request.
    if (itemName() != TUTORIAL_ITEM || !ids.isList()) return;
    pd::DisplayObject* control = nullptr;
    // The first id that names a control of this slot wins, and entries that are not text are
    // skipped.
    for (const Value& id : ids.asList())
        if (id.isText() && (control = targetControl(id.asText()))) break;
    if (!control) return;
    // While the buy button is showing, the hidden use button must not draw the pointer.
    if (control == useButton() && !control->visible()) return;
    if (control == buyButton()) showPrice("0");
    // Taps are listened for only from a pointer request on, until one lands on the target or the
    // slot is destroyed.
    _globalTap = _ntfSendGlobalTutorPoint->add(_life.guard(
        [this](const std::shared_ptr<pd::TouchEvent>&, const pd::Point& point) { onGlobalTap(point); }));
    _ntfShowTutorItem->dispatch(aimOf(control)->sharedSelf(), pd::Point{}, "top");
}

void StoreShopItemMediator::onGlobalTap(const pd::Point& point) {
    const auto tutorials =
        _injector->hasMapping<TutorialController>() ? _injector->getInstance<TutorialController>() : nullptr;
    if (!tutorials || !tutorials->isActiveTutor()) return;
    const std::shared_ptr<UIClip>& clip = controlClip();
    if (!clip) return;
    // The target is looked up afresh among the children, because the tutorial's active target
    // decides here, not the control the pointer was sent to.
    pd::DisplayObject* control = nullptr;
    for (int i = 0; i < clip->numChildren() && !control; ++i) {
        pd::DisplayObject* child = clip->getChildAt(i).get();
        const std::string name = targetName(*child);
        if (!name.empty() && tutorials->isActiveTarget(name)) control = child;
    }
    if (!control) return;
    // The aim's bounds on the stage already carry the interface's scale.
    const pd::Rect area = aimOf(control)->getBounds(nullptr);
    // A tap beside the target changes nothing, and the slot goes on listening.
    if (!pd::geometry::contains(area, point.x, point.y)) return;
    // The real price replaces the 0 shown for the pointer, and dropping the connection lets one
    // request lead to one action at most.
    showPrice(std::to_string(_view->item()->price()));
    _globalTap.reset();
    // Hold the mediator: a purchase or a use may rebuild the grid.
    const auto self = shared_from_this();
    // The tutorial's condition is told of the tap before the purchase or use, which may change the
    // slot.
    _ntfConditionTargetCLicked->dispatch(targetName(*control));
    if (control == buyButton()) {
        if (_freeCoffeeGiven) {
            buy();
        } else {
            giveFreeCoffee();
        }
    } else if (control == useButton()) {
        use();
    }
}

// Adds one unit directly, with no buy request and so no limit check, and asks for the next
// tutorial step after a delay.
void StoreShopItemMediator::giveFreeCoffee() {
    Value args = Value::object();
    args.set("item_id", itemName());
    {
        // The named object lives to the closing brace, so the sound and the added item fall within
        // its scope and the step timer does not.
        const Statistics::Case given(StatisticsEvent(StatisticsEventType::ITEM_BUYED, args));
        _audio->startPlaySound(BUY_SOUND);
        _items->addItem(itemName(), 1);
    }
    _freeCoffeeGiven = true;
    // A timer still running is replaced, so that only one step request is pending.
    if (_stepTimer) _loop->cancel(_stepTimer);
    _stepTimer = _loop->setTimeout(_life.guard([this] {
        // Zeroed on firing, so that destroy() does not cancel a timer already spent.
        _stepTimer = 0;
        _ntfTutorialStepRequest->dispatch();
    }),
                                   STEP_DELAY_MS);
}

// Stops the slot's own timer and connections first; the base class then ends _life and releases
// the shared parts.
void StoreShopItemMediator::destroy() {
    if (_stepTimer) _loop->cancel(_stepTimer);
    _stepTimer = 0;
    _clicked.reset();
    _useClicked.reset();
    _itemAdded.reset();
    _pointer.reset();
    _globalTap.reset();
    _press = {};
    StoreItemMediator::destroy();
}

}  // namespace game

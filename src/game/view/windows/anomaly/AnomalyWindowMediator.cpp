/*
 * Drives a window with three panels: choosing an anomaly, summoning it and exiling the one in the
 * room. updateStatus() is the common way to a panel, whether the call comes from the view's
 * signal, a purchase answer, an arriving item or a failed spend. _panelItem names the item the
 * current action needs and ties fillActionPanel() to buy() and to the arrival check. A successful
 * summon or exile spends that item, notifies the room, closes the window and then has the map pins
 * updated.
 */
#include "game/view/windows/anomaly/AnomalyWindowMediator.h"

#include "game/asset/common/anomaly/AnomalyAsset.h"
#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UIImage.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/model/data/Statistics.h"
#include "game/model/data/StatisticsEventType.h"
#include "game/model/inventory/InventoryItemIml.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/room/AnomalyStack.h"
#include "game/model/room/PlayRoomProfile.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/model/text/LocalizationController.h"
#include "game/notify/NtfBuyButtonClicked.h"
#include "game/notify/NtfBuyTransactionTestClass.h"
#include "game/notify/NtfInventoryItemAssetAdded.h"
#include "game/notify/NtfSetAnomalyInRoom.h"
#include "game/notify/NtfUpdateMapPins.h"
#include "game/view/windows/anomaly/AnomalySlotView.h"
#include "game/view/windows/anomaly/AnomalyWindowView.h"
#include "platform/core/Log.h"

namespace game {

using platform::display::DisplayObject;

namespace {

// Only the first name of a configured list is used. An empty list gives an empty name, which the
// callers treat as no item.
std::string firstOf(const std::vector<std::string>& names) {
    return names.empty() ? "" : names.front();
}

}  // namespace

void AnomalyWindowMediator::inject(platform::mvc::Injector& in) {
    BaseWindowMediator::inject(in);
    in.fill(_view, _items, _anomalies, _ntfSetAnomalyInRoom, _ntfUpdateMapPins, _ntfBuyButtonClicked,
            _ntfBuyTransaction, _ntfItemAdded);
}

void AnomalyWindowMediator::completed() {
    BaseWindowMediator::completed();
    // The connections are kept in _buttons until destroy(), since the handlers hold this. The
    // local close hides the method of the same name, hence this->close() in the handler.
    for (const char* panel : {AnomalyWindowView::SELECT, AnomalyWindowView::SUMMON, AnomalyWindowView::EXILE})
        if (UIButton* close = _view->button(panel, "btn_close"))
            _buttons.push_back(close->onClick().add([this](UIButton*) { this->close(); }));
    if (UIButton* summon = _view->button(AnomalyWindowView::SUMMON, "btn_summon"))
        _buttons.push_back(summon->onClick().add([this](UIButton*) { summonAnomaly(); }));
    if (UIButton* exile = _view->button(AnomalyWindowView::EXILE, "btn_exile"))
        _buttons.push_back(exile->onClick().add([this](UIButton*) { exileAnomaly(); }));
    // Both action panels share one purchase handler; buy() learns from _panelItem which item is
    // meant.
    for (const char* panel : {AnomalyWindowView::SUMMON, AnomalyWindowView::EXILE})
        if (UIButton* buyButton = _view->button(panel, "btn_buy"))
            _buttons.push_back(buyButton->onClick().add([this](UIButton*) { buy(); }));
    // A tapped slot arrives here: AnomalySlotMediator sets the selected anomaly and then
    // dispatches SUMMON.
    _propertyChange =
        _view->propertyChange().add([this](const std::string& action) { updateStatus(action); });
    // Whatever the answer holds (an empty one for a refusal), the panel is built again.
    _transaction = _ntfBuyTransaction->add([this](const auto&) { updateStatus(_view->action()); });
    // The bought unit comes after that answer: its arrival builds the panel once more.
    _itemAdded = _ntfItemAdded->add([this](const std::shared_ptr<InventoryItemAsset>& record, int) {
        // On the select panel _panelItem is empty, so arriving items rebuild nothing. On an action
        // panel only the item it needs does, which swaps the buy button for the action button.
        if (!_panelItem.empty() && record && record->id() == _panelItem) updateStatus(_view->action());
    });
    // The first panel follows from the action the view came with, and it is built before the
    // window is shown.
    updateStatus(_view->action());
    showWindow();
}

// The action is kept in the view first, so later rebuilds that pass _view->action() return to the
// same panel. An unknown name leaves the visible panel as it is and is logged.
void AnomalyWindowMediator::updateStatus(const std::string& action) {
    _view->setAction(action);
    if (action == AnomalyWindowView::EXILE)
        initExile();
    else if (action == AnomalyWindowView::SUMMON)
        initSummon();
    else if (action == AnomalyWindowView::SELECT)
        buildSelect();
    else
        platform::core::Log::error("window_anomaly: no panel is named \"" + action + "\"");
}

void AnomalyWindowMediator::showPanel(const std::string& name) {
    for (const char* panel : {AnomalyWindowView::SELECT, AnomalyWindowView::SUMMON, AnomalyWindowView::EXILE})
        if (auto* shown = _view->panel(panel)) shown->setVisible(name == panel);
}

void AnomalyWindowMediator::buildSelect() {
    // With no item set, neither an arriving item nor buy() acts while the select panel is open.
    _panelItem.clear();
    showPanel(AnomalyWindowView::SELECT);
    // The slots are built once per window. Coming back only shows the panel, so a slot's count
    // stays as it was when the slot was filled.
    if (_selectBuilt) return;
    _selectBuilt = true;
    const size_t count = _anomalies->size();
    // Slot i shows the i-th anomaly of the configuration; a shorter list leaves the
    // holders after it hidden.
    for (int i = 1; i <= AnomalyWindowView::SLOTS; ++i) {
        // Holders count from 1 and records from 0: with three anomalies, holder 3 gets record 2
        // and a holder 4 is hidden. The comparison with count keeps the index in range.
        auto* holder = _view->slotHolder(i);
        if (!holder) continue;
        const auto record = static_cast<size_t>(i) <= count ? _anomalies->getAssetAt(i - 1) : nullptr;
        holder->setVisible(record != nullptr);
        if (!record) continue;
        const auto slot = std::make_shared<AnomalySlotView>(record, _view->roomProfile());
        _slots.push_back(slot);
        holder->addChild(slot);
    }
}

// Exile works on what the room holds when asked, not on the view's selection. A calm room gives
// null.
std::shared_ptr<AnomalyAsset> AnomalyWindowMediator::roomAnomaly() const {
    const AnomalyStack* anomaly = _view->roomProfile()->gameAnomaly();
    return anomaly ? _anomalies->getAsset(anomaly->name()) : nullptr;
}

// Without a chosen anomaly an empty item list is passed, and the panel then offers neither
// summoning nor buying.
void AnomalyWindowMediator::initSummon() {
    const auto& anomaly = _view->selectedAnomaly();
    fillActionPanel(AnomalyWindowView::SUMMON, "btn_summon", anomaly,
                    anomaly ? anomaly->itemForAdd() : std::vector<std::string>{});
}

void AnomalyWindowMediator::initExile() {
    const auto anomaly = roomAnomaly();
    fillActionPanel(AnomalyWindowView::EXILE, "btn_exile", anomaly,
                    anomaly ? anomaly->itemForRemove() : std::vector<std::string>{});
}

// There are three outcomes. An owned item shows the "yes" mark and the action button; a known item
// the player lacks shows "no" and the buy button; an item without a catalogue record shows "no"
// and neither button, and is logged.
void AnomalyWindowMediator::fillActionPanel(const std::string& panelName, const std::string& actionButton,
                                            const std::shared_ptr<AnomalyAsset>& anomaly,
                                            const std::vector<std::string>& items) {
    showPanel(panelName);
    // Set before the rest of the panel is filled, because buy() and the arrival check refer to it
    // for as long as this panel is open.
    _panelItem = firstOf(items);
    const auto record = _panelItem.empty() ? nullptr : _items->getItemAsset(_panelItem);
    if (!record)
        platform::core::Log::error("window_anomaly: " + _view->roomProfile()->roomName() + " cannot " +
                                   panelName + " \"" + (anomaly ? anomaly->id().value_or("") : "") +
                                   "\": no item of the catalogue is named \"" + _panelItem + "\"");
    const bool owned = record && _items->getItemCount(_panelItem) > 0;
    if (UIImage* image = _view->itemImage(panelName)) image->setImageSrc(record ? record->imgSource() : "");
    if (UITextField* text = _view->itemText(panelName)) {
        if (record)
            LocalizationController::addLocalizationReady(
                std::static_pointer_cast<UITextField>(text->sharedSelf()), "items/" + _panelItem + "/name");
        else
            text->setText("");
    }
    if (DisplayObject* yes = _view->check(panelName, "yes")) yes->setVisible(owned);
    if (DisplayObject* no = _view->check(panelName, "no")) no->setVisible(!owned);
    if (UIButton* action = _view->button(panelName, actionButton)) action->setVisible(owned);
    if (UIButton* buyButton = _view->button(panelName, "btn_buy")) {
        buyButton->setVisible(record && !owned);
        if (record) buyButton->setCurrencyIcon(record->currency());
    }
    if (UIImage* image = _view->anomalyImage(panelName))
        image->setImageSrc(anomaly ? anomaly->imageUrl() : "");
}

void AnomalyWindowMediator::summonAnomaly() {
    const auto& anomaly = _view->selectedAnomaly();
    const std::string name = anomaly ? anomaly->id().value_or("") : "";
    // The id must name a kind that a room can have before anything is spent; a null result ends
    // the summon with the item untouched.
    const AnomalyStack* kind = AnomalyStack::parse(name, nullptr);
    if (!kind) {
        platform::core::Log::error("window_anomaly: \"" + name + "\" is no anomaly a room can have");
        return;
    }
    if (!spend(StatisticsEventType::ANOMALY_SUMMON, firstOf(anomaly->itemForAdd()), kind)) return;
    finish(SUMMON_SOUND);
}

void AnomalyWindowMediator::exileAnomaly() {
    const auto anomaly = roomAnomaly();
    if (!anomaly) {
        platform::core::Log::error("window_anomaly: " + _view->roomProfile()->roomName() +
                                   " has no anomaly to exile");
        return;
    }
    // Null goes out as the room's new anomaly, which leaves it with none.
    if (!spend(StatisticsEventType::ANOMALY_EXILE, firstOf(anomaly->itemForRemove()), nullptr)) return;
    finish(EXILE_SOUND);
}

// Returns true only when the item was removed and the room was notified. On false the panel has
// already been rebuilt, so the callers simply return.
bool AnomalyWindowMediator::spend(const char* caseType, const std::string& item,
                                  const AnomalyStack* anomaly) {
    const std::string room = _view->roomProfile()->roomName();
    bool spent = false;
    // Nothing to spend opens no case: the log holds only actions that took place.
    if (!item.empty() && _items->getItemCount(item) > 0) {
        // The case lasts to the end of this block, so the removal and the notification both fall
        // within it.
        const Statistics::Case logged{StatisticsEvent(caseType)};
        spent = _items->removeItem(item);
        // The room changes only after the item is gone; a failed removal sends no notification.
        if (spent) _ntfSetAnomalyInRoom->dispatch(room, anomaly);
    }
    if (!spent) {
        // The room keeps its anomaly (or its calm); the panel offers the purchase again.
        platform::core::Log::error("window_anomaly: " + room + " keeps its anomaly: there is no \"" + item +
                                   "\" to spend");
        updateStatus(_view->action());
    }
    return spent;
}

void AnomalyWindowMediator::finish(const char* sound) {
    audioPlayer()->startPlaySound(sound);
    // Held: closing may end this mediator.
    const auto pins = _ntfUpdateMapPins;
    // After this call only the local pointer is used, as the members may be gone with the
    // mediator.
    closeWindow();
    pins->dispatch();
}

// Does nothing when the panel has no item or the catalogue does not know it.
void AnomalyWindowMediator::buy() {
    const auto record = _panelItem.empty() ? nullptr : _items->getItemAsset(_panelItem);
    if (!record) return;
    const auto item = std::make_shared<InventoryItemIml>(record);
    // The item is created by hand, so the injector has to fill its dependencies before it is sent
    // out.
    injector()->injectInto(item);
    // No result is awaited here: the purchase answer and the arriving item each rebuild the panel
    // through the connections made in completed().
    _ntfBuyButtonClicked->dispatch({item}, true, nullptr, platform::core::Value());
}

// The way out without an action: it plays the click, while finish() plays the sound of the summon
// or exile.
void AnomalyWindowMediator::close() {
    audioPlayer()->startPlayEffect(CLICK_SOUND);
    closeWindow();
}

void AnomalyWindowMediator::destroy() {
    // The connections go first, so no click, signal or purchase answer reaches a handler while the
    // slots are taken down.
    _buttons.clear();
    _propertyChange = {};
    _transaction = {};
    _itemAdded = {};
    // Each slot leaves its holder, which ends its mediator.
    for (const auto& slot : _slots)
        if (auto* holder = slot->parent()) holder->removeChild(slot.get());
    _slots.clear();
    BaseWindowMediator::destroy();
}

}  // namespace game

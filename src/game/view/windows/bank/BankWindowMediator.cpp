/*
 * Runs the bank window around one routine, fillTab: the opening, both tab buttons, a credited
 * purchase and the "changeTabHard" event all end there. A fill throws away the old slots and
 * offer, adds the tab's packs, then has checkOffer choose between the offer panel and the narrow
 * layout. The tab name, the slot list and the offer are the state shared by these steps, so their
 * order matters. completed does the one-time set-up before the first fill, and destroy undoes it.
 */
#include "game/view/windows/bank/BankWindowMediator.h"

#include <algorithm>

#include "game/asset/common/bank/BankAsset.h"
#include "game/asset/common/bank/BankAssetList.h"
#include "game/asset/uiElements/MoneyPanelControl.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UIScrollArea.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/asset/xmlui/UIShape.h"
#include "game/model/ContextEventBus.h"
#include "game/model/assets/CommonAssets.h"
#include "game/model/binding/BindingDeclarations.h"
#include "game/model/data/Statistics.h"
#include "game/model/data/StatisticsEventType.h"
#include "game/model/dataStorage/table/UserMetricsTableRecord.h"
#include "game/model/profile/UserHardCurrencyValue.h"
#include "game/model/profile/UserSoftCurrencyValue.h"
#include "game/model/social/SocialController.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/model/text/LocalizationController.h"
#include "game/notify/NtfAddInAppItem.h"
#include "game/view/windows/bank/BankItemSlotView.h"
#include "game/view/windows/bank/BankOfferView.h"
#include "game/view/windows/bank/BankPackMediator.h"
#include "game/view/windows/bank/BankWindowView.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/controls/TiledRowsLayout.h"
#include "platform/display/EnterFrameEvent.h"

namespace game {

using platform::core::Value;
using platform::display::DisplayObject;

void BankWindowMediator::inject(platform::mvc::Injector& in) {
    BaseWindowMediator::inject(in);
    in.fill(_view, _common, _social, _addInAppItem, _bus);
    // The record is optional. Without it the window behaves as if nothing had been bought:
    // offerBought is false and the info text may show.
    if (in.hasMapping<UserMetricsTableRecord>()) in.fill(_metrics);
}

void BankWindowMediator::initialize() {
    BaseWindowMediator::initialize();
    deactivateTutorStepForUnlockScreen(GENERAL_TUTOR);
}

void BankWindowMediator::declareBindings(BindingDeclarations& table) const {
    BaseWindowMediator::declareBindings(table);
    table.binding("btn_soft_onClick", &BankWindowMediator::btn_soft_onClick);
    table.binding("btn_hard_onClick", &BankWindowMediator::btn_hard_onClick);
    table.binding("btn_close_onClick", &BankWindowMediator::btn_close_onClick);
}

// The list gets its layout and the spinner its pivot before the first fillTab, and the window is
// shown last, when its content is in place.
void BankWindowMediator::completed() {
    BaseWindowMediator::completed();
    Value opened = Value::object();
    opened.set("type", "bank_window_opened");
    { const Statistics::Case statistic(StatisticsEvent(StatisticsEventType::BANK_WINDOW_STATISTIC, opened)); }

    if (UITextField* text = _view->loadText())
        if (const auto texts = LocalizationController::instance())
            text->setText(texts->getString(LOADING_TEXT));
    // The spinner turns about its centre, where the pack places it.
    if (DisplayObject* circle = _view->loadCircle()) {
        // Bounds are measured in the circle's own space, so an off-centre origin is allowed for:
        // with x -10 and width 40 the pivot lands at 10, the middle of the picture.
        const auto bounds = circle->getBounds(circle);
        circle->setPivotX(bounds.x + bounds.width / 2);
        circle->setPivotY(bounds.y + bounds.height / 2);
    }
    auto* panel = dynamic_cast<platform::display::DisplayObjectContainer*>(_view->moneyPanel());
    if (panel && injector()->hasMapping<UserSoftCurrencyValue>() &&
        injector()->hasMapping<UserHardCurrencyValue>()) {
        // The panel belongs to a clip that is already built, so its control is made, injected and
        // registered by hand. For the same reason destroy has to end it by hand.
        _moneyPanel = std::make_shared<MoneyPanelControl>(
            std::static_pointer_cast<platform::display::DisplayObjectContainer>(panel->sharedSelf()));
        injector()->injectInto(_moneyPanel);
        _moneyPanel->register_();
    }
    setUpList();
    // Switched on ahead of the first fill. fillTab switches it off again for the soft tab or a
    // ready store, and otherwise the spinner stays.
    setLoading(true);
    _changeTabHard = _bus->addScopedEventListener(
        BankPackMediator::CHANGE_TAB_HARD,
        _life.guard([this](platform::display::Event&) { fillTab(BankWindowView::HARD); }));
    // The crediting runs first (its command was mapped before any window opened): the
    // metrics are up to date when the tab refills.
    _credited = _addInAppItem->add(_life.guard([this](const Value&) { fillTab(BankWindowView::HARD); }));
    // Any currency other than "soft" opens the hard tab, so an unknown or empty name still gives a
    // valid tab.
    fillTab(_view->currency() == BankWindowView::SOFT ? BankWindowView::SOFT : BankWindowView::HARD);
    showWindow();
}

platform::controls::ScrollContainer* BankWindowMediator::list() const {
    UIScrollArea* area = _view->slotsList();
    return area ? area->scroll().get() : nullptr;
}

// Gives the list its layout and its viewport. The shape "panel_bounds" decides the rectangle when
// the clip has one; otherwise the area's own size is used, starting at 0, 0.
void BankWindowMediator::setUpList() {
    UIScrollArea* area = _view->slotsList();
    platform::controls::ScrollContainer* scroll = list();
    if (!area || !scroll) return;
    platform::display::Rect rect{0, 0, area->width(), area->height()};
    if (const auto* bounds = dynamic_cast<const UIShape*>(area->getChildByName("panel_bounds")))
        rect = bounds->rectangle();
    auto layout = std::make_shared<platform::controls::TiledRowsLayout>();
    layout->setUseSquareTiles(false);
    layout->setPaging(platform::controls::TiledRowsLayout::Paging::Horizontal);
    layout->setVerticalAlign(platform::controls::VerticalAlign::Top);
    scroll->setLayout(layout);
    scroll->setPosition(rect.x, rect.y);
    scroll->setSize(rect.width, rect.height);
    scroll->setVerticalScrollPolicy(platform::controls::ScrollPolicy::Off);
    scroll->setSnapToPages(true);
    // The page is as wide as the viewport, so snapping stops with one whole page in view.
    scroll->setPageWidth(rect.width);
}

// Shows either the waiting panel or the list, never both, and runs the frame listener only while
// the panel is on.
void BankWindowMediator::setLoading(bool on) {
    if (auto* panel = _view->loadPanel()) panel->setVisible(on);
    if (UIScrollArea* area = _view->slotsList()) area->setVisible(!on);
    if (!on) {
        _spin = {};
        return;
    }
    // The listener holds the circle weakly, so it does not prolong its life. If the clip has no
    // circle the pointer is empty and the handler does nothing.
    const std::weak_ptr<DisplayObject> circle =
        _view->loadCircle() ? _view->loadCircle()->sharedSelf() : std::shared_ptr<DisplayObject>();
    _spin = _view->addScopedEventListener<platform::display::EnterFrameEvent>(
        platform::display::Event::ENTER_FRAME, [circle](platform::display::EnterFrameEvent&) {
            // The step is per frame and not per second, so the speed follows the frame rate: 100
            // frames add 1.0 to the rotation.
            if (const auto alive = circle.lock()) alive->setRotation(alive->rotation() + SPIN_PER_FRAME);
        });
}

bool BankWindowMediator::paymentsAvailable() const {
    return _social->isPaymentAvailable();
}

bool BankWindowMediator::offerBought() const {
    return _metrics && _metrics->offerBuyed();
}

std::shared_ptr<BankAsset> BankWindowMediator::oneTimeOffer() const {
    const auto packs = _common->bankAssetList();
    return packs ? packs->oneTimeOffer() : nullptr;
}

// Rebuilds the list even when the tab is already the current one, which is how a credited purchase
// refreshes it. The tab buttons test _tab themselves to avoid a needless rebuild.
void BankWindowMediator::fillTab(const std::string& tab) {
    if (UIButton* soft = _view->softTab()) soft->setCheckedState(tab == BankWindowView::SOFT);
    if (UIButton* hard = _view->hardTab()) hard->setCheckedState(tab == BankWindowView::HARD);
    // Set before checkOffer, which reads it to decide whether a bought offer goes into the list.
    _tab = tab;
    clearPacks();
    // Soft packs are paid for in hard currency and need no store, so they are listed at once. Hard
    // packs are listed only when payments are available.
    if (tab == BankWindowView::SOFT || paymentsAvailable()) {
        setLoading(false);
        if (const auto packs = _common->bankAssetList())
            for (size_t i = 0; i < packs->size(); ++i)
                if (const auto entry = packs->getBankAssetAt(i);
                    entry && entry->itemId() == tab && entry->type() == BankAsset::BANK_ITEM)
                    addSlot(entry);
    }
    // Must follow the slots: checkOffer looks at the first slot and counts them.
    checkOffer();
    // The text is for players without a purchase, and only on the hard tab.
    if (UITextField* info = _view->textInfo())
        info->setVisible(!(_metrics && _metrics->hasPurchase()) && tab != BankWindowView::SOFT);
}

// Keeps _slots and the scroll's children in the same order, at the front or at the end. Without a
// scroll nothing is recorded either, so _slots holds only slots that were given to the list.
void BankWindowMediator::addSlot(const std::shared_ptr<BankAsset>& entry, bool front) {
    platform::controls::ScrollContainer* scroll = list();
    if (!scroll) return;
    auto slot = std::make_shared<BankItemSlotView>(entry);
    if (front) {
        _slots.insert(_slots.begin(), slot);
        scroll->content().addChildAt(slot, 0);
    } else {
        _slots.push_back(slot);
        scroll->addContent(slot);
    }
}

void BankWindowMediator::removeSlot(size_t index) {
    // This copy keeps the slot alive after the erase, through its removal from the parent and its
    // disposal. The index must be below the size of _slots.
    const auto slot = _slots[index];
    _slots.erase(_slots.begin() + static_cast<std::ptrdiff_t>(index));
    if (auto* parent = slot->parent()) parent->removeChild(slot.get());
    slot->dispose();
}

// Works from the back, so no erase has to shift the remaining slots. The offer view goes too;
// checkOffer makes a new one if it is still due.
void BankWindowMediator::clearPacks() {
    while (!_slots.empty()) removeSlot(_slots.size() - 1);
    if (_offer) {
        if (auto* parent = _offer->parent()) parent->removeChild(_offer.get());
        _offer->dispose();
        _offer.reset();
    }
}

// An offer still for sale goes to its own panel and the method ends there, leaving the layout
// alone. In the other cases the window is narrowed, and a bought offer may move into the hard tab.
void BankWindowMediator::checkOffer() {
    const auto offer = oneTimeOffer();
    if (offer && paymentsAvailable() && !offerBought()) {
        if (auto* panel = _view->offerPanel()) {
            _offer = std::make_shared<BankOfferView>(offer);
            panel->addChild(_offer);
        }
        return;
    }
    takeNarrowLayout();
    // An empty list is left as it is, which also covers a hard tab whose store is not ready.
    // Comparing with the first slot keeps the offer from being put in twice.
    if (offer && offerBought() && _tab == BankWindowView::HARD && !_slots.empty() &&
        _slots.front()->bankItemAsset() != offer) {
        addSlot(offer, true);
        // The offer takes the place of another pack so that the page does not overflow. Six packs
        // and the offer make seven slots; index 7 - 3 = 4 goes, which was the fourth pack, and six
        // remain.
        if (_slots.size() >= 3) removeSlot(_slots.size() - 3);
    }
}

// Moves the parts into the rectangle of the shape "second_bounds". The flag is set only once that
// shape is found, and from then on later fills skip the work.
void BankWindowMediator::takeNarrowLayout() {
    if (_narrow) return;
    const UIShape* second = _view->secondBounds();
    if (!second) return;
    _narrow = true;
    const platform::display::Rect rect = second->rectangle();
    if (DisplayObject* bg = _view->background()) {
        bg->setPosition(rect.x, rect.y);
        bg->setWidth(rect.width);
        bg->setHeight(rect.height);
    }
    if (DisplayObject* money = _view->moneyPanel()) money->setX(rect.x + MONEY_PANEL_MARGIN);
    UIButton* close = _view->closeButton();
    // The close button's width places two things: the button ends flush with the right edge, and
    // the list starts half that width in. With x 100, width 500 and a button of 60, the button
    // goes to 540 and the list to 130; the money panel goes to 120.
    const float closeWidth = close ? close->width() : 0;
    if (close) close->setX(rect.x + rect.width - closeWidth);
    if (UIScrollArea* area = _view->slotsList()) area->setX(rect.x + closeWidth / 2);
}

void BankWindowMediator::btn_soft_onClick(UIButton*) {
    audioPlayer()->startPlayEffect(TAB_SOUND);
    // A press on the current tab gives its sound but no rebuild.
    if (_tab != BankWindowView::SOFT) fillTab(BankWindowView::SOFT);
}

void BankWindowMediator::btn_hard_onClick(UIButton*) {
    audioPlayer()->startPlayEffect(TAB_SOUND);
    if (_tab != BankWindowView::HARD) fillTab(BankWindowView::HARD);
}

void BankWindowMediator::btn_close_onClick(UIButton*) {
    audioPlayer()->startPlayEffect(CLICK_SOUND);
    closeWindow();
}

void BankWindowMediator::destroy() {
    // The subscriptions go before the slots, so no late credit or tab event can refill the list
    // while it is being taken apart.
    _credited.reset();
    _changeTabHard = {};
    _spin = {};
    clearPacks();
    if (_moneyPanel) _moneyPanel->destroy();
    _moneyPanel.reset();
    BaseWindowMediator::destroy();
}

}  // namespace game

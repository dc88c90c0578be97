/*
 * Runs the accept dialog from the loaded clip to its one answer. completed() lays out the parts
 * from the view's transaction, and the count buttons later edit that same list, so the total, the
 * unit count and the answer agree. Accept, reject, close, find and tutorial taps end in answer(),
 * where _answered lets just the first one through. The view's asset is shared state too:
 * fillFindButton() may set it, and the money panel and the find button read it afterwards.
 */
#include "game/view/windows/standart/AcceptWindowMediator.h"

#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/asset/uiElements/AnimatedWindowView.h"
#include "game/asset/uiElements/MoneyPanelControl.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UIScrollArea.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/ItemsFindController.h"
#include "game/model/binding/BindingDeclarations.h"
#include "game/model/inventory/InventoryItemIml.h"
#include "game/model/profile/UserHardCurrencyValue.h"
#include "game/model/profile/UserSoftCurrencyValue.h"
#include "game/model/screens/CurrentScreen.h"
#include "game/model/screens/LocationType.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/model/text/LocalizationController.h"
#include "game/model/tutorials/ITutorable.h"
#include "game/model/tutorials/TutorialController.h"
#include "game/model/windows/WindowsList.h"
#include "game/notify/NtfBuyTransactionTestClass.h"
#include "game/notify/NtfConditionTargetCLicked.h"
#include "game/notify/NtfDeactivateStep.h"
#include "game/notify/NtfSendGlobalTutorPoint.h"
#include "game/notify/NtfShowTutorItem.h"
#include "game/notify/NtfTutorialStepRequest.h"
#include "game/view/windows/collections/CollectionWindowView.h"
#include "game/view/windows/room/EnterHogWindowView.h"
#include "game/view/windows/standart/AcceptWindowItemView.h"
#include "game/view/windows/standart/AcceptWindowView.h"
#include "platform/controls/LayoutGroup.h"
#include "platform/controls/LinearLayout.h"
#include "platform/display/DisplayObjectContainer.h"

namespace game {

using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;

namespace {

// A null parent is allowed, since dynamic_cast of null gives null. Lookups can therefore be
// chained unchecked, as in childOf(part("countPanel"), "count_txt").
DisplayObject* childOf(DisplayObject* parent, const char* name) {
    auto* container = dynamic_cast<DisplayObjectContainer*>(parent);
    return container ? container->getChildByName(name) : nullptr;
}

// A null field is skipped, so a failed lookup can be passed in directly.
void localise(UITextField* field, const std::string& key) {
    if (field)
        LocalizationController::addLocalizationReady(
            std::static_pointer_cast<UITextField>(field->sharedSelf()), key);
}

}  // namespace

void AcceptWindowMediator::inject(platform::mvc::Injector& in) {
    BaseWindowMediator::inject(in);
    in.fill(_view, _currentScreen, _soft, _hard, _ntfTransaction, _ntfTutorialStepRequest, _ntfDeactivateStep,
            _ntfSendGlobalTutorPoint, _ntfConditionTargetCLicked, _ntfShowTutorItem);
}

void AcceptWindowMediator::initialize() {
    deactivateTutorStepForUnlockScreen(GENERAL_TUTOR);
    BaseWindowMediator::initialize();
}

void AcceptWindowMediator::declareBindings(BindingDeclarations& table) const {
    BaseWindowMediator::declareBindings(table);
    table.binding("bt_accept_onClick", &AcceptWindowMediator::bt_accept_onClick);
    table.binding("bt_reject_onClick", &AcceptWindowMediator::bt_reject_onClick);
    table.binding("btn_close_onClick", &AcceptWindowMediator::btn_close_onClick);
    table.binding("bt_find_onClick", &AcceptWindowMediator::bt_find_onClick);
}

// Without a clip the result is null, so callers test one pointer for both a missing clip and a
// missing child.
DisplayObject* AcceptWindowMediator::part(const std::string& name) const {
    return controlClip() ? controlClip()->getChildByName(name) : nullptr;
}

// A child of another type gives null just as a missing one does. The body can stay out of the
// header because the template is private and instantiated in this file.
template <class T>
T* AcceptWindowMediator::partOf(const std::string& name) const {
    return dynamic_cast<T*>(part(name));
}

bool AcceptWindowMediator::inLaboratory() const {
    return _currentScreen->locationType() == LocationType::LABORATORY;
}

// The order matters: the slot group must exist before fillSlots(), which returns without it, and
// fillFindButton() runs before fillMoneyPanel(), which keeps an asset already set. The old
// tutorial step is deactivated before the parts are filled and a new one is requested after, when
// the buttons have their final visibility. The window is shown last, already filled.
void AcceptWindowMediator::completed() {
    BaseWindowMediator::completed();
    fillFindButton();
    if (auto* list = partOf<UIScrollArea>("items_list")) {
        auto row = std::make_shared<platform::controls::HorizontalLayout>();
        row->setHorizontalAlign(platform::controls::HorizontalAlign::Left);
        _slots = std::make_shared<platform::controls::LayoutGroup>(row);
        _slots->setSize(list->width(), list->height());
        list->addContainer(_slots);
    }
    _ntfDeactivateStep->dispatch();
    fillSlots();
    fillTexts();
    fillGlow();
    fillMoneyPanel();
    fillCountPanel();
    listenTutorPointer();
    _ntfTutorialStepRequest->dispatch();
    showWindow();
}

void AcceptWindowMediator::fillFindButton() {
    const auto& items = _view->transaction();
    bool find = false;
    const bool overFinder = windowsList()->getWindowByClass<CollectionWindowView>() ||
                            windowsList()->getWindowByClass<EnterHogWindowView>();
    // Over a finder (or in the laboratory) any purchase offers its first item's search; else
    // only a purchase of one item with the count panel does.
    const bool single = _view->distinctNames().size() <= 1 && _view->showCountPanel();
    // An empty transaction has zero distinct names and can pass the `single` test, so emptiness is
    // ruled out before front() is used. Three units of one name with the count panel do count as
    // single.
    if (!items.empty() && (inLaboratory() || overFinder || single)) {
        // The record stays on the view even when it can't be found, because the money panel takes
        // its currency from it.
        _view->setAsset(items.front()->asset());
        find = _view->asset() && _view->asset()->canBeFind();
    }
    // The two buttons get opposite visibility, so the player sees either find or reject, not both.
    if (auto* button = part("bt_find")) button->setVisible(find);
    if (auto* button = part("bt_reject")) button->setVisible(!find);
}

void AcceptWindowMediator::fillSlots() {
    const auto names = _view->distinctNames();
    // This precedes the kind test below, so a dialog of another kind with fewer than three names
    // has its scrolling off as well.
    if (auto* list = partOf<UIScrollArea>("items_list"); list && names.size() < 3)
        list->scroll()->setHorizontalScrollPolicy(platform::controls::ScrollPolicy::Off);
    if (!_slots || _view->type() != AcceptWindowView::BUY_ITEM || names.empty()) return;
    // The cast is unchecked and relies on completed() having built the group with a
    // HorizontalLayout; a different layout there must be matched here.
    auto& row = static_cast<platform::controls::HorizontalLayout&>(*_slots->layout());
    // Shifts a short row to the right: in a group 400 wide, one slot starts at 40 and two start at
    // 50. From three names on, the padding is left as it was.
    if (names.size() == 1) row.paddings().left = _slots->width() / 10;
    if (names.size() == 2) row.paddings().left = _slots->width() / 8;
    // Units are folded by name: entries A, A, B give two slots, A with count 2 and B with count 1,
    // both with names shown. A lone slot hides its name, which the dialog's title already carries.
    for (const std::string& name : names)
        _slots->addChild(std::make_shared<AcceptWindowItemView>(_view->recordOf(name), _view->countOf(name),
                                                                names.size() > 1));
}

void AcceptWindowMediator::fillTexts() {
    auto* accept = partOf<UIButton>("bt_accept");
    auto* title = partOf<UITextField>("label_txt");
    auto* description = partOf<UITextField>("info_txt");
    auto* full = dynamic_cast<UITextField*>(childOf(accept, "_label_full"));
    auto* price = dynamic_cast<UITextField*>(childOf(accept, "_price"));
    auto* label = dynamic_cast<UITextField*>(childOf(accept, "_label"));
    // Other kinds have no price to show, so the button's price, label and icon are emptied and its
    // full-width label centred. Returning here leaves the title and description as the pack has
    // them.
    if (_view->type() != AcceptWindowView::BUY_ITEM) {
        if (full) full->setAlign("center", "center");
        if (price) price->setText("");
        if (label) label->setText("");
        if (accept) accept->setCurrencyIcon("");
        return;
    }
    // Also writes the unit count into the count panel, before fillCountPanel() decides whether
    // that panel is visible.
    refreshPrice();
    const auto& items = _view->transaction();
    if (full) full->setVisible(false);
    // Not being a pack covers one unit, several units of one name and an empty transaction, hence
    // the emptiness tests in this branch.
    if (!_view->isPack()) {
        if (price) price->setAlign("center", "center");
        if (inLaboratory())
            localise(title, EXCHANGE_TITLE);
        else if (title)
            title->setText(items.empty() ? "" : items.front()->displayName());
        if (description) description->setText(items.empty() ? "" : items.front()->description());
    } else {
        localise(title, EXCHANGE_TITLE);
        if (description) description->setText("");
    }
    // The first entry's currency stands for the whole purchase, packs included.
    if (accept) accept->setCurrencyIcon(items.empty() ? "" : items.front()->currency());
    if (label) label->setAlign("right", "center");
}

// The kind is not tested: whatever the dialog is for, a non-empty transaction with a single name
// gets the glow, stretched to the size of its placeholder.
void AcceptWindowMediator::fillGlow() {
    auto* glow = partOf<DisplayObjectContainer>("glow");
    if (!glow || _view->isPack() || _view->transaction().empty()) return;
    glow->addChild(AnimatedWindowView::stretched(GLOW_SOURCE, glow->width(), glow->height()));
}

void AcceptWindowMediator::fillMoneyPanel() {
    auto* panel = partOf<DisplayObjectContainer>("money_panel");
    if (!panel) return;
    if (_view->type() != AcceptWindowView::BUY_ITEM || _view->transaction().empty()) {
        panel->setVisible(false);
        return;
    }
    // Needed when fillFindButton() set nothing, for example for a purchase without the count
    // panel, outside the laboratory and with no finder window open.
    if (!_view->asset()) _view->setAsset(_view->transaction().front()->asset());
    panel->setScale(MONEY_PANEL_SCALE);
    _moneyPanel = std::make_shared<MoneyPanelControl>(
        std::static_pointer_cast<DisplayObjectContainer>(panel->sharedSelf()));
    // Registered as an actor: injected, then following the balances.
    injector()->injectInto(_moneyPanel);
    _moneyPanel->register_();
    _moneyPanel->setCurrency(_view->asset() ? _view->asset()->currency() : "");
}

void AcceptWindowMediator::fillCountPanel() {
    auto* panel = part("countPanel");
    if (!panel) return;
    // Packs are excluded because the buttons add and remove units of the first entry, which makes
    // sense just when all entries share its name.
    const bool shown = _view->type() == AcceptWindowView::BUY_ITEM && _view->showCountPanel() &&
                       !_view->isPack() && !_view->transaction().empty();
    panel->setVisible(shown);
    if (!shown) return;
    // The lambda captures a bare `this`, so the connection is kept in a member that destroy()
    // empties; the callback must not outlive the mediator.
    if (auto* push = dynamic_cast<UIButton*>(childOf(panel, "btn_push")))
        _push = push->onClick().add([this](UIButton*) { onPush(); });
    if (auto* pop = dynamic_cast<UIButton*>(childOf(panel, "btn_pop")))
        _pop = pop->onClick().add([this](UIButton*) { onPop(); });
}

// Both numbers are recomputed from the transaction: three units at 40 give a price of 120 and a
// count of 3. Call it after each change to the list.
void AcceptWindowMediator::refreshPrice() {
    if (auto* accept = partOf<UIButton>("bt_accept")) accept->setPrice(std::to_string(_view->totalPrice()));
    if (auto* count = dynamic_cast<UITextField*>(childOf(part("countPanel"), "count_txt")))
        count->setText(std::to_string(_view->transaction().size()));
}

void AcceptWindowMediator::onPush() {
    // The result can be ignored: a refused unit leaves the list as it was, and the refresh writes
    // the same numbers again.
    _view->pushUnit(_soft->softCurrencyValue(), _hard->hardCurrencyValue());
    refreshPrice();
}

void AcceptWindowMediator::onPop() {
    // The view keeps the last unit, so the count shown does not drop below 1 here.
    if (_view->popUnit()) refreshPrice();
}

void AcceptWindowMediator::answer(bool accepted) {
    if (_answered) return;
    // Set before anything is sent, so a listener or callback that leads back here finds the
    // question already answered.
    _answered = true;
    if (_view->type() == AcceptWindowView::BUY_ITEM) {
        // Accepting two units of one item sends its name twice. For the other kinds a rejection
        // sends nothing, yet it still uses up the answer.
        _ntfTransaction->dispatch(accepted ? AcceptWindowView::transactionOf(_view->transaction())
                                           : platform::core::Value::list());
    } else if (accepted && _view->callback()) {
        _view->callback()();
    }
}

void AcceptWindowMediator::bt_accept_onClick(UIButton*) {
    if (_answered) return;
    // Answers before closing, because the view's dispose() clears both the transaction and the
    // callback that an acceptance needs.
    answer(true);
    audioPlayer()->startPlayEffect(CLICK_SOUND);
    closeWindow();
}

void AcceptWindowMediator::bt_reject_onClick(UIButton*) {
    if (_answered) return;
    // Closing first is possible here because a rejection needs neither the transaction nor the
    // callback, just the view's type, which its dispose() leaves alone.
    closeWindow();
    answer(false);
    audioPlayer()->startPlayEffect(CLICK_SOUND);
}

void AcceptWindowMediator::btn_close_onClick(UIButton* button) {
    bt_reject_onClick(button);
}

void AcceptWindowMediator::bt_find_onClick(UIButton* button) {
    if (_answered) return;
    // The record is copied as a shared pointer and the finder looked up before the window closes,
    // so both are still at hand for the search afterwards.
    const auto asset = _view->asset();
    const auto finder = injector()->hasMapping<ItemsFindController>()
                            ? injector()->getInstance<ItemsFindController>()
                            : nullptr;
    // Find counts as a rejection: a purchase sends its empty list before the search starts, and
    // does so even when no finder is mapped.
    bt_reject_onClick(button);
    // Last: on the map the finder closes every window, this one too.
    if (finder && asset) finder->findItem(asset);
}

bool AcceptWindowMediator::checkTutorItem(const std::string& name) {
    const std::shared_ptr<UIClip>& clip = controlClip();
    if (!clip) return false;
    for (int i = 0; i < clip->numChildren(); ++i) {
        const std::shared_ptr<DisplayObject> child = clip->getChildAt(i);
        const auto* tutorable = dynamic_cast<const ITutorable*>(child.get());
        // Targets are addressed as window name, "#" and the child's own id, so a window named "w"
        // with a child "bt_accept" answers to "w#bt_accept". The first match wins.
        if (!tutorable || _view->windowName() + "#" + tutorable->tutorTargetId() != name) continue;
        // For a button the pointer goes to its "_down" child when it has one. onTutorTap() picks
        // its hit area by the same rule, so change both together.
        DisplayObject* down = dynamic_cast<UIButton*>(child.get()) ? childOf(child.get(), "_down") : nullptr;
        // Listening starts before the pointer is announced. Storing the connection replaces the
        // one from an earlier call.
        _tutorTap = _ntfSendGlobalTutorPoint->add(
            [this](const std::shared_ptr<platform::display::TouchEvent>&,
                   const platform::display::Point& point) { onTutorTap(point); });
        _ntfShowTutorItem->dispatch(down ? down->sharedSelf() : child, platform::display::Point{}, "top");
        return true;
    }
    return false;
}

void AcceptWindowMediator::onTutorTap(const platform::display::Point& point) {
    const auto tutorials = tutorialController();
    const std::shared_ptr<UIClip>& clip = controlClip();
    if (!tutorials || !clip || !tutorials->isActiveTutor()) return;
    for (int i = 0; i < clip->numChildren(); ++i) {
        const std::shared_ptr<DisplayObject> child = clip->getChildAt(i);
        const auto* tutorable = dynamic_cast<const ITutorable*>(child.get());
        if (!tutorable) continue;
        const std::string id = _view->windowName() + "#" + tutorable->tutorTargetId();
        // The target is looked up afresh among the children, so the tap is judged by what is
        // active now and not by what was pointed at earlier.
        if (!tutorials->isActiveTarget(id)) continue;
        DisplayObject* down = dynamic_cast<UIButton*>(child.get()) ? childOf(child.get(), "_down") : nullptr;
        DisplayObject* area = down ? down : child.get();
        // The area as the player sees it: its global place and scaled size.
        const platform::display::Rect bounds = area->getBounds(nullptr);
        // Edges count as hits: an area at x 100 with width 50 takes taps from 100 through 150.
        const bool inside = point.x >= bounds.x && point.x <= bounds.x + bounds.width &&
                            point.y >= bounds.y && point.y <= bounds.y + bounds.height;
        if (!inside) continue;
        // Dropped before the dispatch, so one hit is handled once. A tap outside the area skips
        // this line and keeps the listener for the next try.
        _tutorTap = {};
        _ntfConditionTargetCLicked->dispatch(id);
        // Any active target other than the accept button rejects the dialog. The handlers ignore
        // their button argument, so null will do.
        if (tutorable->tutorTargetId() == "bt_accept")
            bt_accept_onClick(nullptr);
        else
            bt_reject_onClick(nullptr);
        return;
    }
}

void AcceptWindowMediator::destroy() {
    _push = {};
    _pop = {};
    _tutorTap = {};
    // The panel and the slots are null when the clip had no such part or the dialog ended before
    // it was filled, hence the tests.
    if (_moneyPanel) _moneyPanel->destroy();
    _moneyPanel.reset();
    if (_slots) _slots->dispose();
    _slots.reset();
    BaseWindowMediator::destroy();
}

}  // namespace game

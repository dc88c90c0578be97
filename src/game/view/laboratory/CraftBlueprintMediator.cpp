/*
 * Drives one recipe card in the laboratory list. Once the clip is ready, `completed` builds the
 * cells, connects the buttons and subscribes to the events that change the player's holdings;
 * these all lead to `refresh`, which recomputes the texts, the cells and the choice between the
 * buy and start buttons. Taps go through `buy` or `start`, which either open a window for what is
 * short or hand the blueprint to the items controller. Tutorial requests may arrive before the
 * card is built, so they wait in `_pendingTargets` until `completed` replays them. `destroy`
 * cancels the timer and drops the subscriptions before the base class is torn down.
 */
#include "game/view/laboratory/CraftBlueprintMediator.h"

#include <algorithm>
#include <cmath>

#include "game/asset/common/AssetItemWithCount.h"
#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/asset/common/inventory/ItemKinds.h"
#include "game/asset/uiElements/AnimatedWindowView.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/buffs/BuffTypes.h"
#include "game/model/buffs/Buffs.h"
#include "game/model/inventory/InventoryItemIml.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/profile/UserSoftCurrencyValue.h"
#include "game/model/showmehow/ShowMeHowState.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/model/text/ClockText.h"
#include "game/model/tutorials/ITutorable.h"
#include "game/model/tutorials/TutorialController.h"
#include "game/model/windows/WindowsList.h"
#include "game/notify/NtfBuyButtonClicked.h"
#include "game/notify/NtfBuyTransactionTestClass.h"
#include "game/notify/NtfConditionTargetCLicked.h"
#include "game/notify/NtfCraftRemoved.h"
#include "game/notify/NtfCraftStarted.h"
#include "game/notify/NtfInventoryItemAssetAdded.h"
#include "game/notify/NtfSendGlobalTutorPoint.h"
#include "game/notify/NtfShowTutorItem.h"
#include "game/notify/NtfTutorPointerRequest.h"
#include "game/utils/FillIfMapped.h"
#include "game/utils/Links.h"
#include "game/view/ApplicationView.h"
#include "game/view/laboratory/CraftBlueprintView.h"
#include "game/view/laboratory/CraftSlotView.h"
#include "game/view/laboratory/LaboratoryScreenView.h"
#include "game/view/windows/InfoWindowView.h"
#include "game/view/windows/bank/BankWindowView.h"
#include "game/view/windows/buyPowerUps/BuyPowerUpWindowView.h"
#include "game/view/windows/standart/FindItemWindowView.h"
#include "platform/display/TouchEvent.h"

namespace game {

namespace pd = platform::display;

namespace {

constexpr const char* SOFT = "soft";
constexpr const char* SLOT_MARK = "_slot";

}  // namespace

CraftBlueprintMediator::CraftBlueprintMediator() = default;

CraftBlueprintMediator::~CraftBlueprintMediator() = default;

// The share is computed in floating point and only the final result is cut: a count of 250 at 15
// percent is 250 - 37.5 = 212.5, which gives 212. With a power of 0 the count comes back
// unchanged.
int64_t CraftBlueprintMediator::reducedCost(int32_t count, double power) {
    return static_cast<int64_t>(std::trunc(count - count * power / 100));
}

// No rounding happens here: 60000 ms at 25 percent gives 60000 - 15000 = 45000 ms.
double CraftBlueprintMediator::reducedTime(double ms, double power) {
    return ms - power * ms / 100;
}

void CraftBlueprintMediator::inject(platform::mvc::Injector& in) {
    UIControlMediator::inject(in);
    // `missingUnits` and `pointIfGuidedTo` use this raw pointer long after this call, so the
    // injector must outlive the mediator's work.
    _injector = &in;
    in.fill(_view, _items, _soft, _buffs, _windowsList, _audio, _loop, _ntfCraftStarted, _ntfCraftRemoved,
            _ntfBought, _ntfItemAdded, _ntfBuyButtonClicked);
    // These two are optional, unlike the members filled above. `freeSlot` and the tutorial methods
    // check them for null before use.
    fillIfMapped(in, _application);
    fillIfMapped(in, _tutorials);
}

void CraftBlueprintMediator::initialize() {
    // Listening first: a pack the loader holds already completes the card inside.
    _pointerRequest = _ntfTutorPointerRequest->add(
        _life.guard([this](const platform::core::Value& ids, const std::string&) { onPointerRequest(ids); }));
    UIControlMediator::initialize();
}

void CraftBlueprintMediator::completed() {
    UIControlMediator::completed();
    if (UITextField* hint = _view->hinterText()) hint->setLocalizationKey(HINT_TEXT);
    if (pd::DisplayObject* hinter = _view->hinter()) hinter->setVisible(false);
    // The cells must exist before the first `refresh` below, which walks them to set their amounts
    // and to work out whether an item is lacking.
    _view->buildCells(*_items);
    const auto& requirements = _view->blueprint()->requirementItemAssetList();
    std::vector<std::shared_ptr<AssetItemWithCount>> first;
    if (requirements) first = requirements->getListAssetItemWithCount();
    // A recipe card is captioned with the name of the item it produces. An examination card takes
    // its name from its first requirement, the item being examined.
    if (_view->recipe()) {
        const auto& result = _view->blueprint()->resultItem();
        if (_view->infoText() && result)
            _view->infoText()->setLocalizationKey("items/" + result->id().value_or("") + "/name");
        if (pd::DisplayObject* image = _view->resultImage())
            _imageTouch = image->addScopedEventListener(
                pd::TouchEvent::TOUCH, _life.guard([this, image](pd::Event& event) {
                    // The info window opens only when a single finger is on the image and that
                    // touch has just ended, so presses, drags and multi-finger touches do nothing.
                    auto& touch = static_cast<pd::TouchEvent&>(event);
                    if (touch.getTouches(image).size() == 1 && touch.getTouch(image, pd::TouchPhase::Ended))
                        openResultInfo();
                }));
        if (UIButton* buyButton = _view->buyButton())
            _sources.push_back(buyButton->onClick().add(_life.guard([this](UIButton*) { buy(); })));
    } else if (_view->nameText() && !first.empty()) {
        _view->nameText()->setLocalizationKey("items/" + first.front()->id().value_or("") + "/name");
    }
    if (UIButton* startButton = _view->startButton())
        _sources.push_back(startButton->onClick().add(_life.guard([this](UIButton*) { start(); })));
    // From here on, whatever can change what the player holds or can afford triggers a full
    // redraw. The connections are kept in `_sources` so that `destroy` can drop them together.
    _sources.push_back(_ntfCraftStarted->add(_life.guard([this](const auto&) { refresh(); })));
    _sources.push_back(_ntfCraftRemoved->add(_life.guard([this](const auto&) { refresh(); })));
    _sources.push_back(_ntfBought->add(_life.guard([this](const platform::core::Value&) { refresh(); })));
    _sources.push_back(
        _ntfItemAdded->add(_life.guard([this](const std::shared_ptr<InventoryItemAsset>& item, int) {
            // An added item whose id contains "_slot" counts as a bought slot, and `refresh(true)`
            // then also clears the card's disabled flag. Other items only cause a redraw.
            refresh(item && item->id() && item->id()->find(SLOT_MARK) != std::string::npos);
        })));
    _sources.push_back(_soft->propertyChangedSignal().add(_life.guard(
        [this](INotifyPropertyChanged*, const std::string&, const platform::core::Value&) { refresh(); })));
    refresh();
    // Up to this point `onPointerRequest` queues ids; afterwards it handles them directly. The
    // flag is set before the replay, and `std::exchange` empties the queue as it hands it over, so
    // no id is replayed twice.
    _built = true;
    markTutorTargets(std::exchange(_pendingTargets, {}));
    pointIfGuidedTo();
}

// Anything but a list is ignored, and so are list entries that are not text.
void CraftBlueprintMediator::onPointerRequest(const platform::core::Value& ids) {
    if (!ids.isList()) return;
    std::vector<std::string> names;
    for (const platform::core::Value& id : ids.asList())
        if (id.isText()) names.push_back(id.asText());
    if (!_built) {
        _pendingTargets.insert(_pendingTargets.end(), names.begin(), names.end());
        return;
    }
    markTutorTargets(names);
}

// Ids have the form window name, "#", part id. The pointers are raw and belong to the clip, so the
// list is gathered anew for each use instead of being stored.
std::vector<std::pair<pd::DisplayObject*, std::string>> CraftBlueprintMediator::tutorTargets() const {
    std::vector<std::pair<pd::DisplayObject*, std::string>> targets;
    const std::shared_ptr<UIClip>& clip = controlClip();
    if (!clip) return targets;
    for (int i = 0; i < clip->numChildren(); ++i) {
        pd::DisplayObject* child = clip->getChildAt(i).get();
        if (const auto* target = dynamic_cast<const ITutorable*>(child))
            targets.emplace_back(child, _view->windowName() + "#" + target->tutorTargetId());
    }
    return targets;
}

void CraftBlueprintMediator::markTutorTargets(const std::vector<std::string>& ids) {
    const auto targets = tutorTargets();
    for (const std::string& id : ids) {
        const auto found =
            std::find_if(targets.begin(), targets.end(), [&](const auto& t) { return t.second == id; });
        // The request goes out to whoever listens, so ids that belong to other views are expected
        // here and skipped.
        if (found == targets.end()) continue;
        _tutorMarked = true;
        // One tap subscription serves all marked parts, since `onTutorTap` works out for itself
        // which target was hit.
        if (!_tutorTap.connected())
            _tutorTap = _ntfSendGlobalTutorPoint->add(
                _life.guard([this](const std::shared_ptr<pd::TouchEvent>&, const pd::Point& point) {
                    onTutorTap(point);
                }));
        _ntfShowTutorItem->dispatch(found->first->sharedSelf(), pd::Point{}, "bottom");
    }
}

// The tap arrives as a global point, not as a touch on this card. It counts only if a part is the
// tutorial's active target and the point lies inside that part's bounds.
void CraftBlueprintMediator::onTutorTap(const pd::Point& point) {
    if (!_tutorials || !_tutorials->isActiveTutor()) return;
    for (const auto& [child, id] : tutorTargets()) {
        if (!_tutorials->isActiveTarget(id)) continue;
        const pd::Rect area = child->getBounds(nullptr);
        if (!pd::geometry::contains(area, point.x, point.y)) continue;
        // The subscription and the mark are cleared before the dispatch, so that neither a further
        // global tap nor `reportTutorTarget` reports the same target again.
        _tutorTap.reset();
        _tutorMarked = false;
        // Hold the mediator: the start may take this card out of the list.
        const auto self = shared_from_this();
        _ntfConditionTargetCLicked->dispatch(id);
        if (!_view->disabled() && !_view->noItem()) _items->useItem(_view->blueprint()->id().value_or(""));
        return;
    }
}

// `start` calls this first. The tap has already landed on the start button, so no position is
// compared, and the first active target of this card is reported.
void CraftBlueprintMediator::reportTutorTarget() {
    if (!_tutorMarked || !_tutorials || !_tutorials->isActiveTutor()) return;
    for (const auto& [child, id] : tutorTargets()) {
        if (!_tutorials->isActiveTarget(id)) continue;
        _tutorTap.reset();
        _tutorMarked = false;
        _ntfConditionTargetCLicked->dispatch(id);
        return;
    }
}

// A show-me-how guide that led here for this card's item points at its buy or examine button.
void CraftBlueprintMediator::pointIfGuidedTo() {
    const auto state =
        _injector->hasMapping<ShowMeHowState>() ? _injector->getInstance<ShowMeHowState>() : nullptr;
    const auto& result = _view->blueprint()->resultItem();
    if (!state || !state->takeShowCraftItem(result ? result->id().value_or("") : "",
                                            _view->blueprint()->id().value_or("")))
        return;
    // The arrow goes on the buy button of a recipe card and on the examine button of an
    // examination card.
    UIButton* button = _view->recipe() ? _view->buyButton() : _view->startButton();
    if (!button) return;
    auto arrow = std::make_shared<AnimatedWindowView>(Links::ARROW, true);
    arrow->setName(GUIDE_ARROW);
    // The arrow lies over the button as its child, so it is made untouchable to keep it from being
    // the target of taps meant for the button.
    arrow->setTouchable(false);
    button->addChild(arrow);
}

void CraftBlueprintMediator::refresh(bool slotBought) {
    const auto& blueprint = _view->blueprint();
    const double coast = _buffs->getPower(BuffTypes::RESEARCH_COAST);
    const double time = _buffs->getPower(BuffTypes::RESEARCH_TIME);
    if (UITextField* timer = _view->timerText())
        timer->setText(ClockText::format(reducedTime(blueprint->craftTime(), time)));
    // The flag is cleared first, then raised again by any grey cell in the loop below. A lacking
    // soft amount does not raise it, because soft cells leave the loop early.
    _view->setNoItem(false);
    if (slotBought) _view->setDisabled(false);
    for (DropItemView& cell : _view->requiredItems()) {
        if (cell.soft()) {
            // The soft cell compares the balance with the cost after the research buffs, while the
            // other cells use the plain required count.
            cell.updeteView(_soft->softCurrencyValue(), reducedCost(cell.count(), coast));
            continue;
        }
        cell.updeteView(_items->getItemCount(cell.itemId()), cell.count());
        if (cell.grey()) _view->setNoItem(true);
    }
    if (DropItemView* result = _view->finishedItem())
        result->updeteView(_items->getItemCount(result->itemId()), result->count());
    // Cards with a money text show the balance and the reduced cost there: a balance of 500 and a
    // cost of 212 read "500 / 212".
    if (UITextField* money = _view->moneyText()) {
        const auto& list = blueprint->requirementItemAssetList();
        for (const auto& requirement :
             list ? list->getListAssetItemWithCount() : std::vector<std::shared_ptr<AssetItemWithCount>>{})
            if (requirement->id() == SOFT)
                money->setText(std::to_string(_soft->softCurrencyValue()) + " / " +
                               std::to_string(reducedCost(requirement->count(), coast)));
    }
    // Examination cards have no buy button to swap with, so their start button stays as it is. On
    // a recipe card exactly one of the two shows: buy while anything is missing, start otherwise.
    if (!_view->recipe()) return;
    const bool missing = !missingUnits().empty() || missingMoney() > 0;
    if (UIButton* buyButton = _view->buyButton()) buyButton->setVisible(missing);
    if (UIButton* startButton = _view->startButton()) startButton->setVisible(!missing);
}

// Gives one object per missing unit, not one per kind: with 5 required and 2 held, three units are
// returned. `refresh` calls it only to see whether the result is empty.
std::vector<std::shared_ptr<InventoryItemIml>> CraftBlueprintMediator::missingUnits() const {
    std::vector<std::shared_ptr<InventoryItemIml>> units;
    const auto& list = _view->blueprint()->requirementItemAssetList();
    if (!list) return units;
    for (const auto& requirement : list->getListAssetItemWithCount()) {
        const std::string id = requirement->id().value_or("");
        if (id == SOFT) continue;
        const auto record = _items->getItemAsset(id);
        // An id without a record can't be turned into a unit, so it is left out and does not count
        // as missing.
        if (!record) continue;
        // The subtraction is done in 64 bits and may go negative when the player holds more than
        // needed; the loop below then does not run.
        const int64_t short_ = static_cast<int64_t>(requirement->count()) - _items->getItemCount(id);
        for (int64_t i = 0; i < short_; ++i) {
            const auto unit = std::make_shared<InventoryItemIml>(record);
            _injector->injectInto(unit);
            units.push_back(unit);
        }
    }
    return units;
}

int64_t CraftBlueprintMediator::missingMoney() const {
    int64_t missing = 0;
    const auto& list = _view->blueprint()->requirementItemAssetList();
    if (!list) return missing;
    for (const auto& requirement : list->getListAssetItemWithCount())
        if (requirement->id() == SOFT)
            missing += requirement->count() - static_cast<int64_t>(_soft->softCurrencyValue());
    return missing;
}

// Items come before money: if both are short, this tap offers the units, and the bank opens only
// on a tap made when no units are missing.
void CraftBlueprintMediator::buy() {
    const auto units = missingUnits();
    if (!units.empty()) {
        _ntfBuyButtonClicked->dispatch(units, true, nullptr, platform::core::Value());
        return;
    }
    if (missingMoney() > 0) _windowsList->addWindow(std::make_shared<BankWindowView>(SOFT));
}

// Gives false whenever the active screen is not the laboratory, so `start` then ends in the hint.
bool CraftBlueprintMediator::freeSlot() const {
    const auto screen = _application
                            ? std::dynamic_pointer_cast<LaboratoryScreenView>(_application->activeScreen())
                            : nullptr;
    if (!screen) return false;
    for (const auto& slot : {screen->firstSlot(), screen->secondSlot()})
        if (slot && slot->isEmpty()) return true;
    return false;
}

// The checks run in a fixed order: lacking items, a free slot, the card's own flags, then money.
// Each failing check ends the attempt, so at most one window or hint appears per tap.
void CraftBlueprintMediator::start() {
    reportTutorTarget();
    _audio->startPlayEffect(START_SOUND);
    if (!_view->noItem()) {
        // `refresh` raises the no-item flag for every grey cell that is not soft, so a grey cell
        // met in this branch after a refresh is the soft cost.
        for (const DropItemView& cell : _view->requiredItems())
            if (cell.grey()) {
                _windowsList->addWindow(std::make_shared<BuyPowerUpWindowView>(cell.itemId()));
                return;
            }
    } else if (_view->recipe()) {
        // Only the first lacking item gets a window, even if several cells are grey. Cells without
        // a record are passed over, as the window needs one.
        for (const DropItemView& cell : _view->requiredItems())
            if (cell.grey() && !cell.soft() && cell.asset()) {
                _windowsList->addWindow(std::make_shared<FindItemWindowView>(cell.asset()));
                return;
            }
    }
    if (!freeSlot()) {
        showHint();
        return;
    }
    // This also stops an examination card that lacks its item, which passes through the branches
    // above without a window.
    if (_view->disabled() || _view->noItem()) return;
    if (missingMoney() > 0) {
        _windowsList->addWindow(std::make_shared<BankWindowView>(SOFT));
        return;
    }
    _items->useItem(_view->blueprint()->id().value_or(""));
}

void CraftBlueprintMediator::showHint() {
    pd::DisplayObject* hinter = _view->hinter();
    if (!hinter) return;
    hinter->setVisible(true);
    // A repeated tap restarts the countdown, so the hint stays for the full time after the last
    // tap instead of vanishing on the first timer.
    if (_hintTimer) _loop->cancel(_hintTimer);
    _hintTimer = _loop->setTimeout(_life.guard([this] {
        // The handle is zeroed as the timer fires, so that `showHint` and `destroy` don't cancel a
        // timer that has already run.
        _hintTimer = 0;
        if (pd::DisplayObject* panel = _view->hinter()) panel->setVisible(false);
    }),
                                   HINT_MS);
}

bool CraftBlueprintMediator::hintShown() const {
    return _view->hinter() && _view->hinter()->visible();
}

// Opens nothing when the blueprint has no result or the items controller has no record for it.
void CraftBlueprintMediator::openResultInfo() {
    const auto& result = _view->blueprint()->resultItem();
    const auto record = result ? _items->getItemAsset(result->id().value_or("")) : nullptr;
    if (record) _windowsList->addWindow(std::make_shared<InfoWindowView>(record));
}

// The timer and the listeners go first, because their callbacks read `_view` and the clip's parts,
// which must not be touched once the base class is torn down.
void CraftBlueprintMediator::destroy() {
    if (_hintTimer) _loop->cancel(_hintTimer);
    _hintTimer = 0;
    _sources.clear();
    _imageTouch = {};
    _pointerRequest.reset();
    _tutorTap.reset();
    _life.end();
    UIControlMediator::destroy();
}

}  // namespace game

/*
 * Fills a list of blueprint cards and keeps its empty text and scroll arrows in step with it.
 * completed builds the cards through fill and sets the arrows, then has them updated on touches in
 * the scroll area and after a layout pass. An item removal passes through onItemRemoved, which
 * refreshes both the text and the arrows. The arrow buttons share scrollBy, with opposite signs.
 */
#include "game/view/laboratory/CraftBlueprintListMediator.h"

#include <algorithm>

#include "game/asset/common/inventory/ItemKinds.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UIScrollArea.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/model/binding/BindingDeclarations.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/research/Researches.h"
#include "game/model/screens/CurrentScreen.h"
#include "game/model/screens/LocationType.h"
#include "game/notify/NtfInventoryItemAssetRemoved.h"
#include "game/notify/NtfTutorialStepRequest.h"
#include "game/view/laboratory/CraftBlueprintListView.h"
#include "game/view/laboratory/CraftBlueprintView.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/display/TouchEvent.h"

namespace game {

namespace pd = platform::display;

CraftBlueprintListMediator::CraftBlueprintListMediator() = default;

CraftBlueprintListMediator::~CraftBlueprintListMediator() = default;

// Pairs each blueprint with its count first, so that countOf runs once per blueprint and not at
// every comparison. Counts 2, 0 and 2 with craft times 60, 10 and 30 give the third, the first,
// then the second.
std::vector<std::shared_ptr<CraftBlueprintItemAsset>> CraftBlueprintListMediator::tradeOrder(
    std::vector<std::shared_ptr<CraftBlueprintItemAsset>> blueprints,
    const std::function<int32_t(const std::string&)>& countOf) {
    std::vector<std::pair<int32_t, std::shared_ptr<CraftBlueprintItemAsset>>> counted;
    counted.reserve(blueprints.size());
    // std::move here is only a cast: the pointer is emptied inside emplace_back, after countOf has
    // read the id.
    for (auto& blueprint : blueprints)
        counted.emplace_back(countOf(blueprint->id().value_or("")), std::move(blueprint));
    // The sort is stable because the comparison leaves blueprints equal in count and time
    // undecided, and their incoming order has to hold.
    std::stable_sort(counted.begin(), counted.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first) return a.first > b.first;
        return a.second->craftTime() < b.second->craftTime();
    });
    std::vector<std::shared_ptr<CraftBlueprintItemAsset>> ordered;
    ordered.reserve(counted.size());
    for (auto& entry : counted) ordered.push_back(std::move(entry.second));
    return ordered;
}

bool CraftBlueprintListMediator::laboratoryProper(const std::string& location) {
    // The match is case-sensitive and may fall anywhere in the name.
    return location.find("lab") != std::string::npos;
}

void CraftBlueprintListMediator::inject(platform::mvc::Injector& in) {
    UIControlMediator::inject(in);
    in.fill(_view, _items, _researches, _currentScreen, _ntfItemRemoved);
}

void CraftBlueprintListMediator::declareBindings(BindingDeclarations& table) const {
    UIControlMediator::declareBindings(table);
    table.binding("btn_scroll_up_onClick", &CraftBlueprintListMediator::btn_scroll_up_onClick);
    table.binding("btn_scroll_down_onClick", &CraftBlueprintListMediator::btn_scroll_down_onClick);
}

void CraftBlueprintListMediator::completed() {
    UIControlMediator::completed();
    fill();
    if (UIScrollArea* area = _view->scrollArea())
        _scrollTouch = area->addScopedEventListener(pd::TouchEvent::TOUCH,
                                                    _life.guard([this](pd::Event&) { updateArrows(); }));
    updateArrows();
    // The scroll limits can change with the list's size, so the arrows set above are worked out
    // again after layout.
    _view->setOnLaidOut(_life.guard([this] { updateArrows(); }));
    // Sent after fill, so the cards are already in the list when a listener reacts.
    if (_currentScreen->locationType() == LocationType::LABORATORY) _ntfTutorialStepRequest->dispatch();
    _itemRemoved = _ntfItemRemoved->add(
        _life.guard([this](const std::shared_ptr<InventoryItemAsset>& item) { onItemRemoved(item); }));
}

void CraftBlueprintListMediator::fill() {
    if (UITextField* text = _view->noResearchText()) text->setVisible(true);
    auto blueprints = _researches->getResearchesForLab(_view->location());
    if (laboratoryProper(_view->location())) {
        for (const auto& blueprint : blueprints) {
            const int32_t copies = _items->getItemCount(blueprint->id().value_or(""));
            // Three owned copies give three cards and none gives no card, unlike the trade branch,
            // which adds a card even at a count of 0.
            for (int32_t i = 0; i < copies; ++i)
                _view->addToScroll(std::make_shared<CraftBlueprintView>(blueprint));
        }
    } else {
        const auto ordered = tradeOrder(std::move(blueprints),
                                        [this](const std::string& id) { return _items->getItemCount(id); });
        for (const auto& blueprint : ordered)
            _view->addToScroll(std::make_shared<CraftBlueprintView>(blueprint));
    }
    updateEmptyText();
}

void CraftBlueprintListMediator::onItemRemoved(const std::shared_ptr<InventoryItemAsset>& item) {
    if (std::dynamic_pointer_cast<CraftBlueprintItemAsset>(item)) {
        for (const auto& card : _view->cards())
            if (card->blueprint()->id() == item->id()) {
                _view->dropCard(card);
                break;
            }
    }
    updateEmptyText();
    updateArrows();
}

void CraftBlueprintListMediator::updateEmptyText() {
    if (UITextField* text = _view->noResearchText()) text->setVisible(_view->cards().empty());
}

void CraftBlueprintListMediator::updateArrows() {
    UIScrollArea* area = _view->scrollArea();
    const auto scroller = area ? area->scroll() : nullptr;
    UIButton* up = _view->btnUp();
    UIButton* down = _view->btnDown();
    if (!scroller || !up || !down) return;
    const float position = scroller->verticalScrollPosition();
    const float max = scroller->maxVerticalScrollPosition();
    // The up button's height is the margin at both ends. With a height of 40 and a maximum of 300,
    // up shows from position 40 and down until 260; with a maximum of 0 both are hidden.
    const float step = up->height();
    up->setVisible(!(position < step));
    down->setVisible(!(position > max - step));
}

void CraftBlueprintListMediator::scrollBy(float step) {
    UIScrollArea* area = _view->scrollArea();
    if (!area || !area->scroll()) return;
    const auto& scroller = area->scroll();
    scroller->scrollToPosition(scroller->horizontalScrollPosition(),
                               scroller->verticalScrollPosition() + step, ARROW_SCROLL_SECONDS);
}

void CraftBlueprintListMediator::btn_scroll_up_onClick(UIButton*) {
    // A negative step moves towards the top; a panel 300 high gives 100 per click.
    scrollBy(-_view->panelBounds().height / 3);
}

void CraftBlueprintListMediator::btn_scroll_down_onClick(UIButton*) {
    scrollBy(_view->panelBounds().height / 3);
}

void CraftBlueprintListMediator::destroy() {
    _itemRemoved.reset();
    _scrollTouch = {};
    // The view may outlive the mediator, so it must not keep a callback to it.
    _view->setOnLaidOut(nullptr);
    _life.end();
    UIControlMediator::destroy();
}

}  // namespace game

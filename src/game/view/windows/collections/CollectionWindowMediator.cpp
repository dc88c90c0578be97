/*
 * Drives the collections window from one list, _current, which a tab switch or a search replaces.
 * completed() finds the clip's parts, builds the scroll container, shows the first tab and then
 * connects scrolling, buttons and hand-in notices. Each replacement goes through
 * showCurrentList(), which drops the old cards and starts a chain: addNextCard() adds one card,
 * and that card's complete signal calls it again for the next. Cards stand in _cards in list
 * order, and onScrollEnd() uses that index to choose the visible ones. destroy() cuts the
 * connections before it takes the parts down.
 */
#include "game/view/windows/collections/CollectionWindowMediator.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/asset/common/collections/CollectionAsset.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UIScrollArea.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/asset/xmlui/UIShape.h"
#include "game/model/collections/Collection.h"
#include "game/model/collections/CollectionQuests.h"
#include "game/model/collections/Collections.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/notify/NtfAnimateCollectComplete.h"
#include "game/notify/NtfCollectionCompleted.h"
#include "game/notify/NtfCollectionScroll.h"
#include "game/utils/TweenAnimationUtils.h"
#include "game/view/utils/ScrollIndicatorController.h"
#include "game/view/utils/SearchController.h"
#include "game/view/utils/UICustomSlideShowLayout.h"
#include "game/view/windows/collections/CollectionView.h"
#include "game/view/windows/collections/CollectionWindowView.h"
#include "game/view/windows/collections/CollectionWishPanelView.h"
#include "platform/controls/ControlsInput.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/controls/ScrollEvents.h"
#include "platform/display/Juggler.h"
#include "platform/display/Stage.h"
#include "platform/display/Tween.h"

namespace game {

using platform::controls::ScrollEvent;

// The name is read from the member asset, as the parameter has already been moved from. This
// relies on asset being declared before name in the struct; a null asset gives an empty name.
CollectionWindowEntry::CollectionWindowEntry(std::shared_ptr<CollectionAsset> asset_, int weight_)
    : asset(std::move(asset_)), weight(weight_), name(asset ? asset->valueToSearch() : "") {}

void CollectionWindowMediator::sortEntries(Entries& entries) {
    // The exchange sort compares every pair, so each entry's type is read once.
    enum class Kind { Story, Other, Else };
    struct Key {
        int weight;
        Kind kind;
    };
    std::vector<Key> keys;
    keys.reserve(entries.size());
    for (const auto& entry : entries) {
        const std::string& type = entry->asset->collectionType();
        keys.push_back({entry->weight, type == "story"   ? Kind::Story
                                       : type == "other" ? Kind::Other
                                                         : Kind::Else});
    }
    // Equal keys never swap, which keeps list order. Kind::Else ties with both Story and Other
    // although Story goes before Other, so this is no strict weak ordering and must not be handed
    // to std::sort.
    const auto goesFirst = [](const Key& later, const Key& earlier) {
        if (later.weight != earlier.weight) return later.weight > earlier.weight;
        return later.kind == Kind::Story && earlier.kind == Kind::Other;
    };
    // Each pass carries the first-ranking remaining entry from the back towards i: weights 10, 30,
    // 20 become 30, 10, 20 and then 30, 20, 10. An empty list never enters the outer loop, so
    // size() - 1 is not reached with size 0.
    for (size_t i = 0; i < entries.size(); ++i)
        for (size_t j = entries.size() - 1; j > i; --j)
            if (goesFirst(keys[j], keys[j - 1])) {
                // Keys and entries swap together, because keys[j] must go on describing
                // entries[j].
                std::swap(keys[j], keys[j - 1]);
                std::swap(entries[j], entries[j - 1]);
            }
}

void CollectionWindowMediator::inject(platform::mvc::Injector& in) {
    BaseWindowMediator::inject(in);
    in.fill(_view, _items, _collections, _ntfScroll, _ntfCompleted, _ntfAnimateComplete);
    // Quests and text input are taken only when mapped. Without quests no task collection is put
    // first; without input, completed() makes its own from the stage.
    if (in.hasMapping<CollectionQuests>()) _quests = in.getInstance<CollectionQuests>();
    if (in.hasMapping<platform::controls::ControlsInput>())
        _input = in.getInstance<platform::controls::ControlsInput>();
}

void CollectionWindowMediator::initialize() {
    BaseWindowMediator::initialize();
    deactivateTutorStepForUnlockScreen(GENERAL_TUTOR);
}

// Gives null when there is no clip, no such child, or a child that is not a UIButton, so callers
// test the result before use.
std::shared_ptr<UIButton> CollectionWindowMediator::button(const char* name) const {
    auto* found = controlClip() ? dynamic_cast<UIButton*>(controlClip()->getChildByName(name)) : nullptr;
    return found ? std::static_pointer_cast<UIButton>(found->sharedSelf()) : nullptr;
}

void CollectionWindowMediator::completed() {
    BaseWindowMediator::completed();
    const auto& clip = controlClip();
    if (!clip) return;

    if (auto* panel =
            dynamic_cast<platform::display::DisplayObjectContainer*>(clip->getChildByName("search_panel"))) {
        // Without the game's text entry the field takes no typing, but the search runs.
        if (!_input && _view->stage())
            _input = std::make_shared<platform::controls::ControlsInput>(*_view->stage());
        if (_input) {
            _search = std::make_shared<SearchController>(
                std::static_pointer_cast<platform::display::DisplayObjectContainer>(panel->sharedSelf()),
                *_input);
            // The signal carries a std::any; a value that is not a list of search entries is
            // ignored.
            _searched = _search->propertyChangedSignal().add([this](const std::any& value) {
                if (const auto* found = std::any_cast<SearchController::Entries>(&value)) onSearch(*found);
            });
        }
    }

    if (auto* circle = clip->getChildByName("load_circle")) {
        _loadCircle = circle->sharedSelf();
        // Moves the pivot to the centre so the circle turns in place, and shifts the position to
        // make up for it. With bounds at 0,0, 40 wide and unscaled, the pivot goes to 20 and x
        // grows by 20, so the picture does not jump.
        const auto bounds = circle->getBounds(circle);
        circle->setPivotX(bounds.x + bounds.width / 2);
        circle->setPivotY(bounds.y + bounds.height / 2);
        circle->setX(circle->x() + bounds.width / 2);
        circle->setY(circle->y() + bounds.height / 2);
        circle->setVisible(false);
    }
    startLoading();

    auto* list = dynamic_cast<platform::display::DisplayObjectContainer*>(clip->getChildByName("items_list"));
    platform::display::Rect rect;
    if (list)
        if (const auto* bounds = dynamic_cast<UIShape*>(list->getChildByName("panel_bounds")))
            rect = bounds->rectangle();
    // Half of this height is one card's row; card positions, content size and the page reckoning
    // in onScrollEnd() all depend on it.
    _listHeight = rect.height;
    const auto layout = std::make_shared<UICustomSlideShowLayout>();
    layout->setDirection(platform::controls::Direction::Vertical);
    layout->paddings().top = TOP_PADDING;
    layout->setVerticalAlign(platform::controls::VerticalAlign::Top);
    layout->_manualSetPositionY = true;
    layout->_itemsPerPageY = 2;
    _container = std::make_shared<platform::controls::ScrollContainer>(TweenAnimationUtils::juggler());
    _container->setLayout(layout);
    _container->setSnapToPages(true);
    _container->setSize(rect.width, rect.height);
    // A page step is one card's row, not the whole view, so page numbers here count cards while
    // two cards are in sight.
    _container->setPageHeight(rect.height / 2);
    _container->setElasticity(ELASTICITY);
    _container->setPosition(rect.x, rect.y);
    if (list) list->addChild(_container);
    if (auto* dots =
            dynamic_cast<platform::display::DisplayObjectContainer*>(clip->getChildByName("sckroll")))
        _indicator = std::make_shared<ScrollIndicatorController>(
            std::static_pointer_cast<platform::display::DisplayObjectContainer>(dots->sharedSelf()),
            _container, rect);

    // Needs the container, the search and the indicator made above: showCurrentList() returns at
    // once without a container. The scroll listeners come after it, so this first fill cannot set
    // off their sound or notices.
    showTab(true, false);

    _scrollStart = _container->addScopedEventListener(ScrollEvent::SCROLL_START,
                                                      [this](platform::display::Event&) { onScrollStart(); });
    _scrollStep = _container->addScopedEventListener(ScrollEvent::SCROLL,
                                                     [this](platform::display::Event&) { onScroll(); });
    _scrollEnd = _container->addScopedEventListener(ScrollEvent::SCROLL_COMPLETE,
                                                    [this](platform::display::Event&) { onScrollEnd(); });

    if (auto* wish =
            dynamic_cast<platform::display::DisplayObjectContainer*>(clip->getChildByName("wish_panel"))) {
        _wishPanel = std::make_shared<CollectionWishPanelView>(
            std::static_pointer_cast<platform::display::DisplayObjectContainer>(wish->sharedSelf()));
        wish->addChild(_wishPanel);
    }

    if (const auto collections = button("btn_collections"))
        _collectionsPressed = collections->onClick().add([this](UIButton*) { showTab(true, true); });
    if (const auto artefacts = button("btn_artifacts"))
        _artefactsPressed = artefacts->onClick().add([this](UIButton*) { showTab(false, true); });
    if (const auto close = button("btn_close"))
        _closePressed = close->onClick().add([this](UIButton*) { closeByButton(); });
    _handIns = _ntfCompleted->add([this](const std::string&) { onHandIn(); });
    // After a hand-in this is the way the window closes, since onHandIn() has disconnected the
    // close button.
    _animationsEnded = _ntfAnimateComplete->add([this](const std::string&) { closeWindow(); });
    showWindow();
}

// Connections go first so that taking down the cards, search and container cannot call back into
// the handlers. The indicator was given the container and is therefore destroyed before it, and
// the base class comes last.
void CollectionWindowMediator::destroy() {
    stopLoading();
    _scrollStart = {};
    _scrollStep = {};
    _scrollEnd = {};
    _searched.reset();
    _collectionsPressed.reset();
    _artefactsPressed.reset();
    _closePressed.reset();
    _handIns.reset();
    _animationsEnded.reset();
    _ready.reset();
    removeCards();
    if (_indicator) _indicator->destroy();
    _indicator.reset();
    if (_search) _search->destroy();
    _search.reset();
    if (_container) {
        if (auto* parent = _container->parent()) parent->removeChild(_container.get());
        _container->dispose();
    }
    _container.reset();
    BaseWindowMediator::destroy();
}

std::vector<std::shared_ptr<CollectionView>> CollectionWindowMediator::cards() const {
    return _cards;
}

// Counts the item entries the player has at least one of, not how many copies: three owned out of
// five weigh 30, even with ten copies of one.
int CollectionWindowMediator::ownedWeight(const CollectionAsset& collection) const {
    int owned = 0;
    for (const std::string& item : collection.items())
        if (_items->getItemCount(item) > 0) ++owned;
    return WEIGHT_PER_ITEM * owned;
}

CollectionWindowMediator::Entries CollectionWindowMediator::collectionsTabList() {
    // The task's id is kept in a member, so its collection stays first on later visits to the tab
    // even when the quests no longer give an id.
    if (_quests)
        if (auto id = _quests->questCollectionId()) _questCollectionId = std::move(id);
    Entries entries;
    for (const auto& collection : _collections->collections()) {
        const auto& asset = collection->collectionAsset();
        if (!asset || asset->collectionType() == "artefact") continue;
        const std::string& id = collection->id();
        // A requested collection gets the fixed 100 instead of its owned weight, which puts it
        // ahead of collections with fewer than ten owned items. If both the task's and the
        // window's collection are present they tie at 100, and type and list order decide.
        const bool requested = (_questCollectionId && *_questCollectionId == id) ||
                               (!_view->collectionId().empty() && _view->collectionId() == id);
        entries.push_back(std::make_shared<CollectionWindowEntry>(
            asset, requested ? REQUESTED_WEIGHT : ownedWeight(*asset)));
    }
    sortEntries(entries);
    return entries;
}

CollectionWindowMediator::Entries CollectionWindowMediator::artefactsTabList() {
    Entries entries;
    for (const auto& collection : _collections->collections()) {
        const auto& asset = collection->collectionAsset();
        if (asset && asset->collectionType() == "artefact")
            entries.push_back(std::make_shared<CollectionWindowEntry>(asset, ownedWeight(*asset)));
    }
    sortEntries(entries);
    return entries;
}

// Replaces the search's source along with the shown list, so that a later search covers the new
// tab. The sound is left out for the first fill, which no press caused.
void CollectionWindowMediator::showTab(bool collections, bool sound) {
    _collectionsTab = collections;
    if (sound) audioPlayer()->startPlayEffect(TAB_SOUND);
    removeCards();
    const Entries list = collections ? collectionsTabList() : artefactsTabList();
    // The search control reads the array it is given at each search.
    auto searched = std::make_shared<SearchController::Entries>(list.begin(), list.end());
    if (_search) _search->setArrayToSearch(searched);
    *_tabList = list;
    if (const auto on = button("btn_collections")) on->setCheckedState(collections);
    if (const auto off = button("btn_artifacts")) off->setCheckedState(!collections);
    _current = list;
    showCurrentList();
}

// Keeps the order the search gives. No matches leave _current empty, which showCurrentList() shows
// as a list of zero height.
void CollectionWindowMediator::onSearch(const std::vector<std::shared_ptr<ISearchable>>& found) {
    _current.clear();
    for (const auto& entry : found)
        if (auto collection = std::dynamic_pointer_cast<CollectionWindowEntry>(entry))
            _current.push_back(std::move(collection));
    showCurrentList();
}

void CollectionWindowMediator::removeCards() {
    // The listeners go before the cards, so a card being removed or disposed of cannot ask
    // addNextCard() for another.
    _cardListening.clear();
    for (const auto& card : _cards) {
        if (auto* parent = card->parent()) parent->removeChild(card.get());
        card->dispose();
    }
    _cards.clear();
}

void CollectionWindowMediator::showCurrentList() {
    if (!_container) return;
    removeCards();
    startLoading();
    // Drops a wait left by an earlier call. Otherwise two tab switches before the window is ready
    // would leave two listeners, each starting its own chain of cards.
    _ready.reset();
    _container->stopScrolling();
    _container->setVerticalScrollPosition(0);
    if (_current.empty()) {
        stopLoading();
        _container->setContentSize(_container->viewPortWidth(), 0);
        return;
    }
    // Cards wait for the window to be ready; the listener ends itself after one call and then
    // starts the chain.
    if (_view->isWindowReady()) {
        addNextCard();
    } else {
        _ready = _view->windowReadySignal().add([this](BaseWindowView*) {
            _ready.reset();
            addNextCard();
        });
    }
    stopLoading();
    // The height comes from the whole list, not from the cards built so far, so the scroll range
    // is right from the start: five cards in a list 400 high give 1000.
    _container->setContentSize(_container->viewPortWidth(),
                               _listHeight / 2 * static_cast<float>(_current.size()));
    if (_indicator) _indicator->updateScrollCursorPosition(true);
}

// Builds a card for the first list position without one, then returns; when every position has its
// card the loop runs out and the chain ends. Cards are matched by asset pointer, so _current must
// not hold an asset twice, or the indexes in _cards would fall behind the list positions.
void CollectionWindowMediator::addNextCard() {
    for (size_t position = 0; position < _current.size(); ++position) {
        const auto& asset = _current[position]->asset;
        const bool built = std::any_of(
            _cards.begin(), _cards.end(),
            [&](const std::shared_ptr<CollectionView>& card) { return card->collection() == asset; });
        if (built) continue;
        const auto card = std::make_shared<CollectionView>(asset);
        // The list starts at the top, so the first two positions are in sight; later cards stay
        // hidden until onScrollEnd() reveals them.
        card->setVisible(position < 2);
        card->setY(_listHeight / 2 * static_cast<float>(position));
        _cards.push_back(card);
        // Connected before the card is added to the container, so that a completion during the
        // adding is not missed.
        _cardListening.push_back(card->completeSignal().add([this] {
            stopLoading();
            addNextCard();
        }));
        _container->addContent(card);
        return;
    }
}

void CollectionWindowMediator::onScrollStart() {
    audioPlayer()->startPlayEffect(SCROLL_SOUND);
    _ntfScroll->dispatch(true);
}

void CollectionWindowMediator::onScroll() {
    // Runs at every scroll step, but startLoading() returns early while the circle is visible, so
    // one tween is made per scroll.
    if (_collectionsTab) startLoading();
}

// Both tabs reveal the cards of the page the list rests on.
void CollectionWindowMediator::onScrollEnd() {
    stopLoading();
    // The check keeps a list without height from dividing by zero. With a height of 400 and a
    // scroll position of 600 the page is 600 * 2 / 400 = 3, so cards 3 and 4, counted from 0, are
    // shown.
    if (_listHeight > 0) {
        const int page = static_cast<int>(_container->verticalScrollPosition() * 2 / _listHeight);
        for (size_t i = 0; i < _cards.size(); ++i) {
            const auto position = static_cast<int>(i);
            _cards[i]->setVisible(position == page || position == page + 1);
        }
    }
    _ntfScroll->dispatch(false);
}

void CollectionWindowMediator::startLoading() {
    // The circle's visibility serves as the running flag, so stopLoading() must hide it before
    // another start can take effect.
    if (!_loadCircle || _loadCircle->visible() || !TweenAnimationUtils::hasJuggler()) return;
    _loadCircle->setVisible(true);
    // The tween holds the circle weakly, so it does not keep the circle alive while it sits in the
    // juggler.
    const std::weak_ptr<platform::display::DisplayObject> circle = _loadCircle;
    _loadTween = std::make_shared<platform::display::Tween>(0.1);
    _loadTween->setRepeatCount(0);
    _loadTween->setOnUpdate([circle] {
        // The turn is a fixed step per update, so its speed follows the update rate: 100 updates
        // add 1 to the rotation.
        if (const auto alive = circle.lock()) alive->setRotation(alive->rotation() + TURN_PER_FRAME);
    });
    TweenAnimationUtils::juggler().add(_loadTween);
}

// May be called when nothing is loading, as several paths do. The tween is taken out of the
// juggler before it is released, since the juggler would otherwise go on running it.
void CollectionWindowMediator::stopLoading() {
    if (_loadTween && TweenAnimationUtils::hasJuggler())
        TweenAnimationUtils::juggler().remove(_loadTween.get());
    _loadTween.reset();
    if (_loadCircle) _loadCircle->setVisible(false);
}

// Dropping the connections is the lock: they are made only in completed(), so the buttons stay
// dead until the window closes. Search and scrolling keep working.
void CollectionWindowMediator::onHandIn() {
    _collectionsPressed.reset();
    _artefactsPressed.reset();
    _closePressed.reset();
}

void CollectionWindowMediator::closeByButton() {
    // The cards are hidden before the close begins, which the close after a hand-in does not do.
    if (_container) _container->setVisible(false);
    closeWindow(std::string(CLOSE_SOUND));
}

}  // namespace game

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/asset/uiElements/ISearchable.h"
#include "game/view/windows/BaseWindowMediator.h"
#include "platform/display/EventDispatcher.h"
#include "platform/mvc/Signal.h"

namespace platform::controls {
class ControlsInput;
class ScrollContainer;
}  // namespace platform::controls
namespace platform::display {
class DisplayObject;
class Tween;
}  // namespace platform::display

namespace game {

class CollectionAsset;
class CollectionQuests;
class CollectionView;
class CollectionWindowView;
class CollectionWishPanelView;
class Collections;
class ItemsController;
class NtfAnimateCollectComplete;
class NtfCollectionCompleted;
class NtfCollectionScroll;
class ScrollIndicatorController;
class SearchController;
class UIButton;

// One collection of the list, with its ordering weight and the text the search compares.
struct CollectionWindowEntry : ISearchable {
    CollectionWindowEntry(std::shared_ptr<CollectionAsset> asset, int weight);
    std::string valueToSearch() const override { return name; }

    std::shared_ptr<CollectionAsset> asset;
    int weight;
    std::string name;
};

// The collections window: the collections tab (story and other collections; the running
// collection task's and the requested collection first) and the artefacts tab, each
// ordered by how many items the player owns; a search over the tab's names; two cards a
// page, built one at a time, each once the one before has its pictures; the wish strip.
// A hand-in locks the tabs and the close button until the fly-in has ended, then the
// window closes by itself.
class CollectionWindowMediator : public BaseWindowMediator {
public:
    using Entries = std::vector<std::shared_ptr<CollectionWindowEntry>>;

    static constexpr const char* GENERAL_TUTOR = "general_tutor";
    static constexpr const char* TAB_SOUND = "app:/common/sounds/sounds/TabClick.mp3";
    static constexpr const char* SCROLL_SOUND = "app:/common/sounds/sounds/ScrollList.mp3";
    static constexpr const char* CLOSE_SOUND = "app:/common/sounds/sounds/CollectionsClose.mp3";
    static constexpr int REQUESTED_WEIGHT = 100;
    static constexpr int WEIGHT_PER_ITEM = 10;
    static constexpr float TOP_PADDING = 10;
    static constexpr float ELASTICITY = 0.5f;
    static constexpr float TURN_PER_FRAME = 0.01f;

    // Higher weights first; among equal weights "story" before "other"; otherwise in list
    // order (an exchange sort, as stable as the list it is given).
    static void sortEntries(Entries& entries);

    void inject(platform::mvc::Injector& in);
    void initialize() override;
    void destroy() override;

    // What the window shows now, in order.
    const Entries& currentList() const { return _current; }
    bool collectionsTab() const { return _collectionsTab; }
    // The cards in the list container, in the order they were built.
    std::vector<std::shared_ptr<CollectionView>> cards() const;
    bool loading() const { return static_cast<bool>(_loadTween); }

protected:
    void completed() override;

private:
    void showTab(bool collections, bool sound);
    Entries collectionsTabList();
    Entries artefactsTabList();
    int ownedWeight(const CollectionAsset& collection) const;
    void onSearch(const std::vector<std::shared_ptr<ISearchable>>& found);
    void showCurrentList();
    void removeCards();
    void addNextCard();
    void onScrollStart();
    void onScroll();
    void onScrollEnd();
    void startLoading();
    void stopLoading();
    void onHandIn();
    void closeByButton();
    std::shared_ptr<UIButton> button(const char* name) const;

    std::shared_ptr<CollectionWindowView> _view;
    std::shared_ptr<ItemsController> _items;
    std::shared_ptr<Collections> _collections;
    std::shared_ptr<CollectionQuests> _quests;
    std::shared_ptr<NtfCollectionScroll> _ntfScroll;
    std::shared_ptr<NtfCollectionCompleted> _ntfCompleted;
    std::shared_ptr<NtfAnimateCollectComplete> _ntfAnimateComplete;
    std::shared_ptr<platform::controls::ControlsInput> _input;

    bool _collectionsTab = true;
    std::optional<std::string> _questCollectionId;
    std::shared_ptr<Entries> _tabList = std::make_shared<Entries>();
    Entries _current;
    float _listHeight = 0;
    std::shared_ptr<SearchController> _search;
    std::shared_ptr<platform::controls::ScrollContainer> _container;
    std::shared_ptr<ScrollIndicatorController> _indicator;
    std::shared_ptr<CollectionWishPanelView> _wishPanel;
    std::shared_ptr<platform::display::DisplayObject> _loadCircle;
    std::shared_ptr<platform::display::Tween> _loadTween;
    std::vector<std::shared_ptr<CollectionView>> _cards;
    std::vector<platform::mvc::ScopedConnection> _cardListening;

    platform::mvc::ScopedConnection _searched;
    platform::mvc::ScopedConnection _collectionsPressed;
    platform::mvc::ScopedConnection _artefactsPressed;
    platform::mvc::ScopedConnection _closePressed;
    platform::mvc::ScopedConnection _handIns;
    platform::mvc::ScopedConnection _animationsEnded;
    platform::mvc::ScopedConnection _ready;
    platform::display::ScopedEventListener _scrollStart;
    platform::display::ScopedEventListener _scrollStep;
    platform::display::ScopedEventListener _scrollEnd;
};

}  // namespace game

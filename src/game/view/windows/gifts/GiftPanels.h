#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/asset/uiElements/ISearchable.h"
#include "platform/display/EventDispatcher.h"
#include "platform/display/Geometry.h"
#include "platform/mvc/Signal.h"

namespace platform::controls {
class ScrollContainer;
}
namespace platform::display {
class DisplayObject;
class DisplayObjectContainer;
class TextField;
}  // namespace platform::display
namespace platform::mvc {
class Injector;
}

namespace game {

class Gift;
class InventoryItemAsset;
class ScrollIndicatorController;
class SearchController;

// A paged list of the gifts window. Its scroller is as tall as the whole list, but only
// the rows of the page in view exist: a scroll that comes to rest draws the page it rests
// on (one row swapped for a step of one row on a two-row page, every row else), each
// entry fading in over a second. The shared search box gives the panel the entries that
// match; the no-items text shows when the panel is built with nothing to list.
class BaseGiftPanelImpl {
public:
    using Entries = std::vector<std::shared_ptr<ISearchable>>;
    using Row = std::vector<std::shared_ptr<platform::display::DisplayObject>>;
    struct Settings {
        std::string name;
        std::string listArea;
        int perRow = 1;
        int rowsPerPage = 2;
        float entryWidth = 0;
        float entryHeight = 0;
        float scale = 1;
        // Fewer entries than this fit on one page: the scroll buttons hide.
        size_t arrowsBelow = 0;
    };
    struct DrawnRow {
        int number;
        Row entries;
    };

    static constexpr double FADE_SECONDS = 1;
    static constexpr double SCROLL_SECONDS = 0.8;
    static constexpr float NO_ITEMS_WIDTH = 500;
    static constexpr float NO_ITEMS_HEIGHT = 300;
    static constexpr float NO_ITEMS_SIZE = 36;

    virtual ~BaseGiftPanelImpl();

    // The scroller's height for `entries`: rows times the visible height a row.
    static float contentHeight(size_t entries, int perRow, int rowsPerPage, float visibleHeight);
    // The first row of the page a scroll position rests on.
    static int restingPage(float position, int rowsPerPage, float visibleHeight);

    // Builds the panel in its list area of `window` and shows the area.
    void create(platform::display::DisplayObjectContainer& window, platform::mvc::Injector& injector,
                SearchController* search);
    // Removes the rows, the no-items text, the indicator and every listener; hides the area.
    void clear();

    const Settings& settings() const { return _settings; }
    const Entries& entries() const { return _entries; }
    int currentPage() const { return _page; }
    const std::deque<DrawnRow>& drawnRows() const { return _rows; }
    platform::display::TextField* noItemsText() const { return _noItems.get(); }
    platform::controls::ScrollContainer* scroller() const { return _scroller.get(); }
    platform::display::DisplayObjectContainer* listArea() const { return _area; }
    // What the panel does when its scroller comes to rest.
    void scrollRested();
    void scrollBy(int pages);
    void drawFrom(int row);
    // The search box's result becomes the list, shown from its top.
    void showSearchResult(const std::vector<std::shared_ptr<ISearchable>>& found);

protected:
    explicit BaseGiftPanelImpl(Settings settings);
    virtual Entries buildEntries(platform::mvc::Injector& injector) = 0;
    virtual std::shared_ptr<platform::display::DisplayObject> createRow(
        const std::shared_ptr<ISearchable>& entry) = 0;

private:
    void setContentHeight();
    Row makeRow(int number, float y);
    void removeRow(const DrawnRow& row);
    void removeAll();
    void showNoItems();
    int rowCount() const;

    Settings _settings;
    Entries _entries;
    int _page = 0;
    std::deque<DrawnRow> _rows;
    platform::display::DisplayObjectContainer* _area = nullptr;
    platform::display::Rect _visible;
    std::shared_ptr<platform::controls::ScrollContainer> _scroller;
    std::shared_ptr<ScrollIndicatorController> _indicator;
    std::shared_ptr<platform::display::TextField> _noItems;
    platform::mvc::ScopedConnection _searched;
    platform::display::ScopedEventListener _rested;
    platform::display::ScopedEventListener _upTouch;
    platform::display::ScopedEventListener _downTouch;
};

// The activators the player may send, in the category's order.
class SendsGiftPanelImpl final : public BaseGiftPanelImpl {
public:
    static constexpr const char* CATEGORY = "activators";
    SendsGiftPanelImpl();
    // The walk stops for good at the first item without a currency; chests, items locked
    // by their record and items above the player's level are passed over.
    static std::vector<std::shared_ptr<InventoryItemAsset>> sendable(
        const std::vector<std::shared_ptr<InventoryItemAsset>>& category, int32_t level);

protected:
    Entries buildEntries(platform::mvc::Injector& injector) override;
    std::shared_ptr<platform::display::DisplayObject> createRow(
        const std::shared_ptr<ISearchable>& entry) override;
};

// A waiting gift as the my-gifts panel lists it: searched by its sender's name.
struct GiftPanelEntry : ISearchable {
    GiftPanelEntry(std::shared_ptr<Gift> gift, std::string senderName);
    std::string valueToSearch() const override { return senderName; }
    std::shared_ptr<Gift> gift;
    std::string senderName;
};

class MyGiftsPanelImpl final : public BaseGiftPanelImpl {
public:
    MyGiftsPanelImpl();

protected:
    Entries buildEntries(platform::mvc::Injector& injector) override;
    std::shared_ptr<platform::display::DisplayObject> createRow(
        const std::shared_ptr<ISearchable>& entry) override;
};

class FriendsWishesPanelImpl final : public BaseGiftPanelImpl {
public:
    FriendsWishesPanelImpl();

protected:
    Entries buildEntries(platform::mvc::Injector& injector) override;
    std::shared_ptr<platform::display::DisplayObject> createRow(
        const std::shared_ptr<ISearchable>& entry) override;
};

// The collections of the type "other".
class CollectionPanelImpl final : public BaseGiftPanelImpl {
public:
    CollectionPanelImpl();

protected:
    Entries buildEntries(platform::mvc::Injector& injector) override;
    std::shared_ptr<platform::display::DisplayObject> createRow(
        const std::shared_ptr<ISearchable>& entry) override;
};

}  // namespace game

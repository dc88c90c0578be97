#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/view/windows/BaseWindowMediator.h"
#include "platform/core/Liveness.h"
#include "platform/display/EventDispatcher.h"
#include "platform/mvc/Signal.h"

namespace platform::controls {
class ScrollContainer;
}
namespace platform::display {
class DisplayObject;
class Tween;
}  // namespace platform::display

namespace game {

class ActorInjector;
class InventoryItemAsset;
class ItemsController;
class CommonAssets;
class NtfBuyTransactionTestClass;
class PowerUPs;
class ScrollIndicatorController;
class StoreItemView;
class StoreWindowView;
class UIButton;
class UserLevel;

// The store window. The mode tabs switch between the shop and the inventory, the category
// tabs between the inventory's categories ("special" is the shop's only). The grid shows
// a category five to a row, two rows in view; it scrolls a row at a time and keeps only
// the two rows in view alive, making the row that comes into view and dropping the one
// that leaves (each new slot fades in). The scroll height follows the list's length
// alone. A purchase leaves the shop's grid as it was; any buy answer rebuilds the
// inventory's. While it is open a fresh power-up set is mapped, for the power-ups used
// from its slots.
class StoreWindowMediator : public BaseWindowMediator {
public:
    static constexpr const char* GENERAL_TUTOR = "general_tutor";
    static constexpr const char* SPECIAL = "special";
    static constexpr const char* TAB_SOUND = "app:/common/sounds/sounds/TabClick.mp3";
    static constexpr const char* SCROLL_SOUND = "app:/common/sounds/sounds/ScrollList.mp3";
    static constexpr const char* TITLE_PREFIX = "window_store/";
    static constexpr const char* TITLE_SUFFIX = "/text";
    static constexpr int PER_ROW = 5;
    static constexpr int ROWS_IN_VIEW = 2;
    static constexpr float PITCH_X = 240;
    static constexpr float PITCH_Y = 232;
    static constexpr double FADE_SECONDS = 1;
    static constexpr double SPIN_SECONDS = 0.1;
    static constexpr float SPIN_STEP = 0.01f;

    void inject(platform::mvc::Injector& in);
    void initialize() override;
    void declareBindings(BindingDeclarations& table) const override;
    void destroy() override;

    const std::string& mode() const { return _mode; }
    const std::string& category() const { return _category; }
    // What the grid shows, in order.
    const std::vector<std::shared_ptr<InventoryItemAsset>>& list() const { return _list; }
    // The slots alive, in grid order.
    const std::vector<std::shared_ptr<StoreItemView>>& slots() const { return _slots; }
    int topRow() const { return _topRow; }
    bool spinning() const { return static_cast<bool>(_spin); }
    const std::shared_ptr<PowerUPs>& powerUps() const { return _powerUps; }
    // Makes `row` the top row in view, drawing what that needs.
    void drawTopRow(int row);
    // A category tab: shows that category unless it is shown.
    void onCategoryTab(const std::string& name);

protected:
    void completed() override;

private:
    void btn_inventory_onClick(UIButton*);
    void btn_shop_onClick(UIButton*);
    void btn_close_onClick(UIButton*);
    void switchMode(const char* mode);
    void setUpList();
    void refresh(bool fromTransaction);
    void showCategory(const std::string& name);
    void buildList();
    void requestStep();
    void redraw(int row);
    void appendRow(int row);
    void insertRow(int row);
    std::shared_ptr<StoreItemView> makeSlot(size_t index, int row);
    void removeSlots(size_t from, size_t to);
    void onScrollStart();
    void onScrollEnd();
    void startSpinner();
    void stopSpinner();
    platform::controls::ScrollContainer* scroller() const;

    std::shared_ptr<StoreWindowView> _view;
    std::shared_ptr<ItemsController> _items;
    std::shared_ptr<CommonAssets> _common;
    std::shared_ptr<UserLevel> _level;
    std::shared_ptr<ActorInjector> _actors;
    std::shared_ptr<NtfBuyTransactionTestClass> _transaction;
    std::shared_ptr<PowerUPs> _powerUps;

    std::string _mode;
    std::string _category = "energy";
    std::string _shown;
    std::vector<std::shared_ptr<InventoryItemAsset>> _list;
    int _topRow = 0;
    float _viewHeight = 0;
    float _viewWidth = 0;
    std::vector<std::shared_ptr<StoreItemView>> _slots;
    std::vector<std::shared_ptr<platform::display::Tween>> _fades;
    std::shared_ptr<ScrollIndicatorController> _indicator;
    std::shared_ptr<platform::display::DisplayObject> _loadCircle;
    std::shared_ptr<platform::display::Tween> _spin;
    std::vector<platform::mvc::ScopedConnection> _tabs;
    platform::mvc::ScopedConnection _bought;
    platform::mvc::ScopedConnection _ready;
    platform::display::ScopedEventListener _scrollStart;
    platform::display::ScopedEventListener _scrollEnd;
    platform::core::Liveness _life;
};

}  // namespace game

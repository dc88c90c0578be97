#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/view/utils/UIControlMediator.h"
#include "platform/core/Liveness.h"
#include "platform/display/EventDispatcher.h"
#include "platform/mvc/Signal.h"

namespace game {

class CraftBlueprintItemAsset;
class CraftBlueprintListView;
class CurrentScreen;
class InventoryItemAsset;
class ItemsController;
class NtfInventoryItemAssetRemoved;
class Researches;
class UIButton;

// Fills the laboratory's list: a laboratory proper (a name holding "lab") shows a card
// per owned copy of each of its blueprints, a trade place every one of its blueprints,
// the most owned first, then the quickest. A blueprint leaving the inventory takes its
// first card with it. The arrows step a third of the panel and hide at the ends.
class CraftBlueprintListMediator : public UIControlMediator {
public:
    static constexpr double ARROW_SCROLL_SECONDS = 2.0;

    // A trade place's order: the higher count first, for equal counts the shorter craft
    // time, and the configuration's order among blueprints equal in both.
    static std::vector<std::shared_ptr<CraftBlueprintItemAsset>> tradeOrder(
        std::vector<std::shared_ptr<CraftBlueprintItemAsset>> blueprints,
        const std::function<int32_t(const std::string&)>& countOf);
    // Whether the location is a laboratory proper rather than a trade place.
    static bool laboratoryProper(const std::string& location);

    CraftBlueprintListMediator();
    ~CraftBlueprintListMediator() override;

    void inject(platform::mvc::Injector& in);
    void destroy() override;
    void declareBindings(BindingDeclarations& table) const override;

    // Shows or hides the arrows for the scroll position.
    void updateArrows();

protected:
    void completed() override;

private:
    void fill();
    void onItemRemoved(const std::shared_ptr<InventoryItemAsset>& item);
    void updateEmptyText();
    void scrollBy(float step);

    void btn_scroll_up_onClick(UIButton*);
    void btn_scroll_down_onClick(UIButton*);

    std::shared_ptr<CraftBlueprintListView> _view;
    std::shared_ptr<ItemsController> _items;
    std::shared_ptr<Researches> _researches;
    std::shared_ptr<CurrentScreen> _currentScreen;
    std::shared_ptr<NtfInventoryItemAssetRemoved> _ntfItemRemoved;
    platform::mvc::ScopedConnection _itemRemoved;
    platform::display::ScopedEventListener _scrollTouch;
    platform::core::Liveness _life;
};

}  // namespace game

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/view/windows/BaseWindowMediator.h"
#include "platform/mvc/Signal.h"

namespace game {

class AnomalyAsset;
class AnomalyAssetList;
class AnomalySlotView;
class AnomalyStack;
class AnomalyWindowView;
class ItemsController;
class NtfBuyButtonClicked;
class NtfBuyTransactionTestClass;
class NtfInventoryItemAssetAdded;
class NtfSetAnomalyInRoom;
class NtfUpdateMapPins;

// Drives the anomaly window. It opens on the panel of the view's action and switches on
// the view's property change. The select panel gets one slot per anomaly, in the order
// of the configuration, for at most five; holders left over are hidden. The summon and
// exile panels show the item their action costs: owned, the action button; not owned,
// the buy button, whose purchase goes to the buy command with the accept dialog. Every
// buy answer, and every arrival of the panel's item, builds the panel again.
//
// Summon and exile spend one item inside their statistics case and change the room only
// when the item was there to spend; then the window closes and the map's pins (and the
// enter window below) hear of the change.
class AnomalyWindowMediator : public BaseWindowMediator {
public:
    static constexpr const char* SUMMON_SOUND = "app:/common/sounds/sounds/AddAnomaly.mp3";
    static constexpr const char* EXILE_SOUND = "app:/common/sounds/sounds/RemoveAnomaly.mp3";

    void inject(platform::mvc::Injector& in);
    void destroy() override;

protected:
    void completed() override;

private:
    void updateStatus(const std::string& action);
    void showPanel(const std::string& name);
    void buildSelect();
    void initSummon();
    void initExile();
    void fillActionPanel(const std::string& panelName, const std::string& actionButton,
                         const std::shared_ptr<AnomalyAsset>& anomaly, const std::vector<std::string>& items);
    std::shared_ptr<AnomalyAsset> roomAnomaly() const;

    void summonAnomaly();
    void exileAnomaly();
    // Takes one `item` inside the case and, when it was there, puts `anomaly` (none: no
    // anomaly) into the room.
    bool spend(const char* caseType, const std::string& item, const AnomalyStack* anomaly);
    void finish(const char* sound);
    void buy();
    void close();

    std::shared_ptr<AnomalyWindowView> _view;
    std::shared_ptr<ItemsController> _items;
    std::shared_ptr<AnomalyAssetList> _anomalies;
    std::shared_ptr<NtfSetAnomalyInRoom> _ntfSetAnomalyInRoom;
    std::shared_ptr<NtfUpdateMapPins> _ntfUpdateMapPins;
    std::shared_ptr<NtfBuyButtonClicked> _ntfBuyButtonClicked;
    std::shared_ptr<NtfBuyTransactionTestClass> _ntfBuyTransaction;
    std::shared_ptr<NtfInventoryItemAssetAdded> _ntfItemAdded;

    // The item that the summon or exile panel on show costs ("" on the select panel).
    std::string _panelItem;
    bool _selectBuilt = false;
    std::vector<std::shared_ptr<AnomalySlotView>> _slots;
    std::vector<platform::mvc::ScopedConnection> _buttons;
    platform::mvc::ScopedConnection _propertyChange;
    platform::mvc::ScopedConnection _transaction;
    platform::mvc::ScopedConnection _itemAdded;
};

}  // namespace game

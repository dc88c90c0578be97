#pragma once

#include <memory>

#include "game/view/windows/BaseWindowMediator.h"

namespace game {

class InfoWindowView;
class InventoryItemAsset;
class UIButton;

// Fills the info window once its pack is in, with the catalogue item its record stands
// for, and shows it; OK closes it.
class InfoWindowMediator : public BaseWindowMediator {
public:
    void inject(platform::mvc::Injector& in);
    void declareBindings(BindingDeclarations& table) const override;

protected:
    void completed() override;

private:
    // The record when it is an item, else the catalogue's item of its id, or none.
    std::shared_ptr<InventoryItemAsset> inventoryItem() const;
    void btn_ok_onClick(UIButton*);

    std::shared_ptr<InfoWindowView> _view;
};

}  // namespace game

/*
 * Works out which catalogue item the view's record stands for, lets the view fill itself with it
 * and then shows the window.
 */
#include "game/view/windows/InfoWindowMediator.h"

#include "game/asset/common/AssetItem.h"
#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/model/assets/CommonAssets.h"
#include "game/model/binding/BindingDeclarations.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/view/windows/InfoWindowView.h"

namespace game {

void InfoWindowMediator::inject(platform::mvc::Injector& in) {
    BaseWindowMediator::inject(in);
    in.fill(_view);
}

void InfoWindowMediator::declareBindings(BindingDeclarations& table) const {
    BaseWindowMediator::declareBindings(table);
    table.binding("btn_ok_onClick", &InfoWindowMediator::btn_ok_onClick);
}

void InfoWindowMediator::completed() {
    BaseWindowMediator::completed();
    // The item may be null; the view then falls back to its anomaly or unknown-item display, so
    // the window is shown in every case.
    _view->fill(inventoryItem());
    showWindow();
}

std::shared_ptr<InventoryItemAsset> InfoWindowMediator::inventoryItem() const {
    const auto& record = _view->itemAsset();
    if (auto item = std::dynamic_pointer_cast<InventoryItemAsset>(record)) return item;
    // The id is optional and is dereferenced below, so a record without one stops here, as does a
    // missing catalogue. Records that are not ready also give null.
    if (!record || !record->id() || !injector()->hasMapping<CommonAssets>()) return nullptr;
    const auto assets = injector()->getInstance<CommonAssets>();
    return assets->ready() ? assets->getItemAsset(*record->id()) : nullptr;
}

void InfoWindowMediator::btn_ok_onClick(UIButton*) {
    audioPlayer()->startPlayEffect(CLICK_SOUND);
    _view->pressOk();
}

}  // namespace game

/*
 * Fills one content slot once its clip is ready: it scales the clip, writes the count and sets the
 * picture, then hangs the information helper on that picture. Controls are looked up by name, and
 * a control that is missing is passed over. destroy() takes the helper down again.
 */
#include "game/view/windows/specialOffer/SpecialOfferItemMediator.h"

#include <string>

#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/asset/uiElements/UIImage.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/view/controlMenu/tasksMenu/TaskPictures.h"
#include "game/view/utils/ItemWithInfoViget.h"
#include "game/view/windows/specialOffer/SpecialOfferItemView.h"

namespace game {

void SpecialOfferItemMediator::inject(platform::mvc::Injector& in) {
    UIControlMediator::inject(in);
    in.fill(_view, _injector);
}

void SpecialOfferItemMediator::completed() {
    UIControlMediator::completed();
    const std::shared_ptr<UIClip>& clip = controlClip();
    if (!clip) return;
    const auto& asset = _view->asset();
    // The width check also keeps the division from zero; a "bounds" 340 wide gives a scale of 170
    // / 340 = 0.5.
    if (auto* bounds = clip->getChildByName("bounds"); bounds && bounds->width() > 0)
        clip->setScale(SpecialOfferItemView::WIDTH / bounds->width());
    if (auto* count = dynamic_cast<UITextField*>(clip->getChildByName("count")))
        count->setText("x" + std::to_string(_view->count()));
    if (auto* image = dynamic_cast<UIImage*>(clip->getChildByName("item_image"))) {
        const std::string source = asset ? asset->imgSource() : "";
        image->setImageSrc(TaskPictures::plainAddress(source) ? source : TaskPictures::PLACEHOLDER);
        if (asset) {
            _info = std::make_shared<ItemWithInfoViget>(asset, image->sharedSelf());
            _injector->injectInto(_info);
            _info->register_();
        }
    }
}

void SpecialOfferItemMediator::destroy() {
    // Null when the slot had no record or no picture, since completed() makes it only with both.
    if (_info) _info->remove();
    _info.reset();
    UIControlMediator::destroy();
}

}  // namespace game

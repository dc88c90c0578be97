/*
 * Fills the energy reward's clip once it is ready, taking the count from the view and the picture
 * from a constant.
 */
#include "game/view/windows/levelup/LocationLevelUpItemMediator.h"

#include <string>

#include "game/asset/uiElements/UIImage.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/view/windows/levelup/LocationLevelUpItemView.h"

namespace game {

void LocationLevelUpItemMediator::inject(platform::mvc::Injector& in) {
    UIControlMediator::inject(in);
    in.fill(_view);
}

void LocationLevelUpItemMediator::completed() {
    UIControlMediator::completed();
    const std::shared_ptr<UIClip>& clip = controlClip();
    // Without a clip there is nothing to fill; each child below is likewise optional and skipped
    // on its own.
    if (!clip) return;
    if (auto* count = dynamic_cast<UITextField*>(clip->getChildByName("count_txt")))
        count->setText(std::to_string(_view->count()));
    // The picture is the same whatever the count, so this item can stand only for energy.
    if (auto* image = dynamic_cast<UIImage*>(clip->getChildByName("drop_item_image")))
        image->setImageSrc(ENERGY_IMAGE);
}

}  // namespace game

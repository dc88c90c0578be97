/*
 * Writes the reward's picture and count into the named children of the slot's clip, skipping a
 * child that is absent or of another type.
 */
#include "game/view/windows/adReward/AdRewardItemMediator.h"

#include <string>

#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/asset/uiElements/UIImage.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/view/controlMenu/tasksMenu/TaskPictures.h"
#include "game/view/windows/adReward/AdRewardItemView.h"

namespace game {

void AdRewardItemMediator::inject(platform::mvc::Injector& in) {
    UIControlMediator::inject(in);
    in.fill(_view);
}

void AdRewardItemMediator::completed() {
    UIControlMediator::completed();
    const std::shared_ptr<UIClip>& clip = controlClip();
    if (!clip) return;
    if (auto* image = dynamic_cast<UIImage*>(clip->getChildByName("item_img"))) {
        // A slot without an item has no source of its own. A source that
        // TaskPictures::plainAddress() turns down is replaced by the placeholder picture.
        const std::string source = _view->item() ? _view->item()->imgSource() : "";
        image->setImageSrc(TaskPictures::plainAddress(source) ? source : TaskPictures::PLACEHOLDER);
    }
    if (auto* count = dynamic_cast<UITextField*>(clip->getChildByName("count_txt")))
        count->setText(std::to_string(_view->count()));
}

}  // namespace game

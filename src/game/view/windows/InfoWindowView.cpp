#include "game/view/windows/InfoWindowView.h"

#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/text/LocalizationController.h"
#include "game/view/windows/WindowDisplayParams.h"

namespace game {

InfoWindowView::InfoWindowView(std::string itemId, std::string key)
    : BaseWindowView(SOURCE, std::make_shared<StandartWindowDisplayParams>()),
      _itemId(std::move(itemId)),
      _key(std::move(key)) {}

void InfoWindowView::setItemCount(int count) {
    _itemCount = count;
    fill();
}

void InfoWindowView::setControlClip(std::shared_ptr<UIClip> clip) {
    BaseWindowView::setControlClip(std::move(clip));
    if (auto* title = clipChild<UITextField>("title_txt")) title->setText(_itemId);
    if (auto* info = clipChild<UITextField>("info_txt"); info && !_key.empty())
        LocalizationController::addLocalizationReady(
            std::static_pointer_cast<UITextField>(info->sharedSelf()), _key);
    fill();
}

void InfoWindowView::fill() {
    auto* count = clipChild<UITextField>("count_txt");
    if (!count) return;
    count->setVisible(_itemCount >= 0);
    count->setText(_itemCount >= 0 ? "x" + std::to_string(_itemCount) : "");
}

}  // namespace game

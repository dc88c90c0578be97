#include "game/view/windows/InfoWindowView.h"

#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/text/LocalizationController.h"
#include "game/view/windows/WindowDisplayParams.h"

namespace game {

InfoWindowView::InfoWindowView(std::string itemId, std::string key)
    : BaseWindowView(SOURCE, std::make_shared<StandartWindowDisplayParams>(true)),
      _itemId(std::move(itemId)),
      _key(std::move(key)) {}

std::string InfoWindowView::textKey(const std::string& itemId, const std::string& kind) {
    return kind.empty() ? "items/" + itemId + "/description" : "window_info/" + kind + "/text";
}

void InfoWindowView::setItemCount(int count) {
    _itemCount = count;
    fill();
}

void InfoWindowView::setControlClip(std::shared_ptr<UIClip> clip) {
    BaseWindowView::setControlClip(std::move(clip));
    if (auto* title = clipChild<UITextField>("title_txt")) title->setText(_itemId);
    if (auto* info = clipChild<UITextField>("info_txt"))
        LocalizationController::addLocalizationReady(
            std::static_pointer_cast<UITextField>(info->sharedSelf()), textKey(_itemId, _key));
    fill();
}

void InfoWindowView::fill() {
    auto* count = clipChild<UITextField>("count_txt");
    if (!count) return;
    count->setVisible(_itemCount >= 0);
    count->setText(_itemCount >= 0 ? "x" + std::to_string(_itemCount) : "");
}

}  // namespace game

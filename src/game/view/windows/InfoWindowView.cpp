#include "game/view/windows/InfoWindowView.h"

#include "game/model/text/LocalizationController.h"
#include "game/view/windows/WindowDisplayParams.h"

namespace game {

InfoWindowView::InfoWindowView(std::string itemId, std::string key)
    : BaseWindowView("InfoWindow", std::make_shared<StandartWindowDisplayParams>()),
      _itemId(std::move(itemId)),
      _key(std::move(key)) {
    setTitleText(_itemId);
    platform::display::TextFormat format;
    format.size = 34;
    format.bold = true;
    _count = addChild(std::make_shared<platform::display::TextField>(200, 50, "", format));
    _count->setName("count");
    _count->setPosition((WIDTH - 200) / 2, HEIGHT - 180);
    _count->setVisible(false);
    _ok = addButton("btn_ok", "OK", 0, 1);
    _ok->onClick().add([this] { requestClose({}); });
    if (!_key.empty()) LocalizationController::addLocalizationReady(messageField(), _key);
}

void InfoWindowView::setItemCount(int count) {
    _itemCount = count;
    _count->setVisible(count >= 0);
    _count->setText(count >= 0 ? "x" + std::to_string(count) : "");
}

}  // namespace game

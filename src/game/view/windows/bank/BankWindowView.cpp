#include "game/view/windows/bank/BankWindowView.h"

#include "game/view/windows/WindowDisplayParams.h"

namespace game {

BankWindowView::BankWindowView(std::string currency)
    : BaseWindowView("BankWindow", std::make_shared<StandartWindowDisplayParams>()),
      _currency(std::move(currency)) {
    setTitleText(_currency);
    _closeButton = addCloseButton();
    _closeButton->onClick().add([this] { requestClose({}); });
}

}  // namespace game

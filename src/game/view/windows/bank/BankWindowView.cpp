#include "game/view/windows/bank/BankWindowView.h"

#include "game/view/windows/WindowDisplayParams.h"

namespace game {

BankWindowView::BankWindowView(std::string currency)
    : BaseWindowView(SOURCE, std::make_shared<StandartWindowDisplayParams>(true)),
      _currency(std::move(currency)) {}

}  // namespace game

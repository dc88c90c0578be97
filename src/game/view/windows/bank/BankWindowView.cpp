#include "game/view/windows/bank/BankWindowView.h"

#include "game/view/windows/WindowDisplayParams.h"

namespace game {

BankWindowView::BankWindowView(std::string currency)
    : BaseWindowView(SOURCE, std::make_shared<StandartWindowDisplayParams>(true)),
      _currency(std::move(currency)) {}

std::shared_ptr<BankWindowFactory> BankWindowView::factory() {
    return std::make_shared<BankWindowFactory>(
        [](const std::string& currency) { return std::make_shared<BankWindowView>(currency); });
}

}  // namespace game

#include "game/view/windows/store/StoreWindowView.h"

#include "game/view/windows/WindowDisplayParams.h"

namespace game {

StoreWindowView::StoreWindowView(std::string section, std::string category)
    : BaseWindowView(SOURCE, std::make_shared<StandartWindowDisplayParams>(false)),
      _section(std::move(section)),
      _category(std::move(category)) {}

}  // namespace game

#include "game/view/playerRoom/windows/DecorWindowViews.h"

#include "game/asset/common/playerRoom/DecorUpgaradeAsset.h"
#include "game/model/playerRoom/Decor.h"
#include "game/view/windows/WindowDisplayParams.h"

namespace game {

WindowDecorView::WindowDecorView(std::shared_ptr<Decor> decor)
    : BaseWindowView(SOURCE, std::make_shared<StandartWindowDisplayParams>()), _decor(std::move(decor)) {}

WindowDecorView::~WindowDecorView() = default;

WindowDecorUpgradeView::WindowDecorUpgradeView(std::shared_ptr<Decor> decor)
    : BaseWindowView(SOURCE, std::make_shared<StandartWindowDisplayParams>()), _decor(std::move(decor)) {}

WindowDecorUpgradeView::~WindowDecorUpgradeView() = default;

WindowDecorSelectView::WindowDecorSelectView(std::shared_ptr<Decor> decor,
                                             std::shared_ptr<DecorUpgaradeAsset> upgradeAsset)
    : BaseWindowView(WindowDecorView::SOURCE, std::make_shared<StandartWindowDisplayParams>()),
      _decor(std::move(decor)),
      _upgradeAsset(std::move(upgradeAsset)) {}

WindowDecorSelectView::~WindowDecorSelectView() = default;

WindowDecorListView::WindowDecorListView()
    : BaseWindowView(SOURCE, std::make_shared<StandartWindowDisplayParams>()) {}

WindowDecorListView::~WindowDecorListView() = default;

WindowDecorCompleteView::WindowDecorCompleteView(std::shared_ptr<Decor> decor)
    : BaseWindowView(SOURCE, std::make_shared<PlayerRoomWindowDisplayParams>()), _decor(std::move(decor)) {}

WindowDecorCompleteView::~WindowDecorCompleteView() = default;

WindowDecorMaxView::WindowDecorMaxView(std::shared_ptr<Decor> decor)
    : BaseWindowView(SOURCE, std::make_shared<StandartWindowDisplayParams>()), _decor(std::move(decor)) {}

WindowDecorMaxView::~WindowDecorMaxView() = default;

}  // namespace game

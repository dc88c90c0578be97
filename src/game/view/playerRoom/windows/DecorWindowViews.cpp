/*
 * Constructors of the decor windows' views. Each view passes its pack link and display parameters
 * to the base view and keeps what its window is about, usually one piece, which the window's
 * mediator reads back through the getters. The views do no drawing or lookup themselves.
 */
#include "game/view/playerRoom/windows/DecorWindowViews.h"

#include "game/asset/common/playerRoom/DecorUpgaradeAsset.h"
#include "game/model/playerRoom/Decor.h"
#include "game/utils/Links.h"
#include "game/view/windows/WindowDisplayParams.h"

namespace game {

// The view shares ownership of the piece, so the piece stays alive at least as long as the
// window's view.
WindowDecorView::WindowDecorView(std::shared_ptr<Decor> decor)
    : BaseWindowView(Links::WINDOW_DECOR, std::make_shared<StandartWindowDisplayParams>()),
      _decor(std::move(decor)) {}

WindowDecorView::~WindowDecorView() = default;

WindowDecorUpgradeView::WindowDecorUpgradeView(std::shared_ptr<Decor> decor)
    : BaseWindowView(Links::WINDOW_DECOR_UPGRADE, std::make_shared<StandartWindowDisplayParams>()),
      _decor(std::move(decor)) {}

WindowDecorUpgradeView::~WindowDecorUpgradeView() = default;

// Keeps the offered level beside the piece, since the piece alone does not tell which level is
// being offered.
WindowDecorSelectView::WindowDecorSelectView(std::shared_ptr<Decor> decor,
                                             std::shared_ptr<DecorUpgaradeAsset> upgradeAsset)
    : BaseWindowView(Links::WINDOW_DECOR, std::make_shared<StandartWindowDisplayParams>()),
      _decor(std::move(decor)),
      _upgradeAsset(std::move(upgradeAsset)) {}

WindowDecorSelectView::~WindowDecorSelectView() = default;

// Takes no piece: WindowDecorListMediator reads the pieces from the decor controller when the
// window has slid in.
WindowDecorListView::WindowDecorListView()
    : BaseWindowView(Links::WINDOW_DECOR_LIST, std::make_shared<StandartWindowDisplayParams>()) {}

WindowDecorListView::~WindowDecorListView() = default;

// Uses the apartment's display parameters, as PlayerRoomInfoView does, where the other decor
// windows use the standard ones.
WindowDecorCompleteView::WindowDecorCompleteView(std::shared_ptr<Decor> decor)
    : BaseWindowView(Links::WINDOW_DECOR_COMPLETE, std::make_shared<PlayerRoomWindowDisplayParams>()),
      _decor(std::move(decor)) {}

WindowDecorCompleteView::~WindowDecorCompleteView() = default;

WindowDecorMaxView::WindowDecorMaxView(std::shared_ptr<Decor> decor)
    : BaseWindowView(Links::WINDOW_DECOR_UPGRADE_MAX, std::make_shared<StandartWindowDisplayParams>()),
      _decor(std::move(decor)) {}

WindowDecorMaxView::~WindowDecorMaxView() = default;

}  // namespace game

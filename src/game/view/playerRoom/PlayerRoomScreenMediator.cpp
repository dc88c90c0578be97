/*
 * Assembles the apartment's screen in two stages. initialize adds the top bar, the stars and the
 * room content, and contentReady, called by the content's signal, adds the remaining menus and
 * reports the screen. Both signal callbacks are guarded by _life, so destroy can silence them.
 */
#include "game/view/playerRoom/PlayerRoomScreenMediator.h"

#include "game/model/ScreenSize.h"
#include "game/model/profile/UserLevel.h"
#include "game/model/screens/CurrentScreen.h"
#include "game/utils/FillIfMapped.h"
#include "game/view/controlMenu/bottom/BottomMenuView.h"
#include "game/view/controlMenu/bottom/PlayerRoomButtonView.h"
#include "game/view/controlMenu/navigation/NavigationPanelView.h"
#include "game/view/controlMenu/top/TopMenuView.h"
#include "game/view/playerRoom/PlayerRoomNavigator.h"
#include "game/view/playerRoom/PlayerRoomScreenView.h"
#include "game/view/playerRoom/PlayerRoomView.h"
#include "game/view/playerRoom/StarsPanelView.h"

namespace game {

PlayerRoomScreenMediator::PlayerRoomScreenMediator() = default;
PlayerRoomScreenMediator::~PlayerRoomScreenMediator() = default;

void PlayerRoomScreenMediator::inject(platform::mvc::Injector& in) {
    // A mapped UserLevel is taken as the sign that the profile is there; the menu helpers all
    // receive this flag.
    _profileReady = in.hasMapping<UserLevel>();
    fillIfMapped(in, _navigator);
    in.fill(_view, _currentScreen, _screenSize);
}

void PlayerRoomScreenMediator::initialize() {
    if (_navigator) _navigator->init();
    if (const auto& scale = _screenSize->uiScale())
        _view->resizeScreen(_screenSize->currentScreenWidth(), _screenSize->currentScreenHeight(), *scale);
    _topMenu = addTopMenu(*_view, _profileReady);
    // The bar can change later, so its background is measured again on each change.
    if (_topMenu)
        _topChanged = _topMenu->changeSignal().add(
            _life.guard([this](ScreenSidePanel*) { _view->setMenuBack(_topMenu); }));
    _stars = std::make_shared<StarsPanelView>(_topMenu);
    _view->addChild(_stars);
    _content = std::make_shared<PlayerRoomView>();
    // A room whose packs are held already is ready inside setViewClip.
    _contentReady =
        _content->contentReady().addOnce(_life.guard([this](IScreenContent*) { contentReady(); }));
    _view->setViewClip(_content);
    // The first measurement; the signal above covers only later changes.
    if (_topMenu) _view->setMenuBack(_topMenu);
}

void PlayerRoomScreenMediator::contentReady() {
    _contentReady.reset();
    addBottomMenu(*_view, _profileReady, true);
    addNavigationPanel(*_view, _profileReady);
    addPlayerRoomButton(*_view, _profileReady);
    // Last, so the menus are in place before the screen is shown.
    _ready.report(*_view, _currentScreen);
}

void PlayerRoomScreenMediator::destroy() {
    // Silences the guarded callbacks before the members they use are released.
    _life.renew();
    _ready.cancel();
    _topChanged.reset();
    _contentReady.reset();
    if (_stars) {
        _stars->removeFromParent();
        _stars->dispose();
        _stars.reset();
    }
    _topMenu.reset();
    _content.reset();
}

}  // namespace game

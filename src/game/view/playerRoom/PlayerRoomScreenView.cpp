/*
 * Fits the room content into the space below the top bar. The content and the bar's height may
 * arrive in either order: each arrival, and each change of the screen bounds, runs layoutContent,
 * which does nothing until content, height and scale are all known.
 */
#include "game/view/playerRoom/PlayerRoomScreenView.h"

#include "game/view/controlMenu/top/TopMenuView.h"
#include "game/view/playerRoom/PlayerRoomView.h"
#include "game/view/screen/bounds/ScreenBounds.h"

namespace game {

PlayerRoomScreenView::PlayerRoomScreenView(std::shared_ptr<ScreenQueueItem> item)
    : BaseScreen(std::move(item)) {
    setName("player_room");
}

PlayerRoomScreenView::~PlayerRoomScreenView() = default;

void PlayerRoomScreenView::setViewClip(std::shared_ptr<PlayerRoomView> content) {
    _viewClip = std::move(content);
    _laidOut = screenBounds().addChangeHadler([this](ScreenBounds*) { layoutContent(); });
    addContent(_viewClip, true);
    layoutContent();
}

void PlayerRoomScreenView::setMenuBack(const std::shared_ptr<TopMenuView>& topMenu) {
    platform::display::DisplayObject* back = topMenu ? topMenu->mainPanelBg() : nullptr;
    if (!back) return;
    _menuBackHeight = back->height();
    // A provisional place in unscaled units, which stands only while the scale is unknown.
    if (_viewClip) _viewClip->setY(_menuBackHeight);
    layoutContent();
}

void PlayerRoomScreenView::layoutContent() {
    const auto& scale = uiScale();
    if (!_viewClip || _menuBackHeight <= 0 || !scale) return;
    const float sx = static_cast<float>(scale->scaleX());
    const float height = static_cast<float>(screenHeight());
    // A bar of 100 at scale 0.5 on a height of 1000 gives y 50 and scale 0.95: 50 + 950 fills the
    // screen.
    _viewClip->setY(contentTop(_menuBackHeight, sx));
    _viewClip->setScaleY(contentScaleY(_menuBackHeight, sx, height));
}

void PlayerRoomScreenView::disposeScreen() {
    // The bounds listener goes before the content it lays out.
    _laidOut.reset();
    _viewClip.reset();
    BaseScreen::disposeScreen();
}

}  // namespace game

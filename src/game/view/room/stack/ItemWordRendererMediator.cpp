/*
 * Starts and rests the title's pulse on outside signals. A name filter that matches the shown text
 * sets _filterActive, and from then on the panel signal stops or restarts the pulse.
 */
#include "game/view/room/stack/ItemWordRendererMediator.h"

#include "game/utils/TextCase.h"
#include "game/view/room/stack/ItemWordRendererView.h"

namespace game {

void ItemWordRendererMediator::onNameFilter(const std::shared_ptr<IPlayRoomItemInfo>& item) {
    auto* view = dynamic_cast<ItemWordRendererView*>(rendererView().get());
    // A view without a name field, such as the invisible-ink one, never becomes active.
    if (!item || !view || !view->nameField()) return;
    if (BaseItemRendererView::titleOf(*item) != TextCase::toLowerCase(view->shownText())) return;
    _filterActive = true;
    view->startPulse();
}

void ItemWordRendererMediator::destroy() {
    if (auto* view = dynamic_cast<ItemWordRendererView*>(rendererView().get())) view->stopPulse();
    BaseItemRendererMediator::destroy();
}

void ItemWordRendererMediator::onTopPanelAnimate(bool on) {
    auto* view = dynamic_cast<ItemWordRendererView*>(rendererView().get());
    // The flag outlives the pulse: after a redraw has stopped it, the next off signal starts it
    // again.
    if (!_filterActive || !view) return;
    if (on)
        view->stopPulse();
    else
        view->startPulse();
}

}  // namespace game

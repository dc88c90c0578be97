/*
 * Decides which window a piece leads to and swaps it in for the one on top. windowFor only builds
 * the window and replaceTop puts it into the list, so callers hand the result of the first to the
 * second.
 */
#include "game/view/playerRoom/windows/DecorRoutes.h"

#include <string>

#include "game/asset/common/playerRoom/DecorUpgaradeAsset.h"
#include "game/model/playerRoom/Decor.h"
#include "game/model/windows/WindowsList.h"
#include "game/view/playerRoom/windows/DecorWindowViews.h"

namespace game {

namespace {

// An id that does not begin with a number, or is too large for one, gives -1, which windowFor
// treats as no reached level.
int32_t numberOf(const DecorUpgaradeAsset& level) {
    try {
        return std::stoi(level.id().value_or(""));
    } catch (const std::exception&) {
        return -1;
    }
}

}  // namespace

std::shared_ptr<BaseWindowView> DecorRoutes::windowFor(const std::shared_ptr<Decor>& decor,
                                                       const std::shared_ptr<DecorUpgaradeAsset>& level) {
    // For a piece at level 2, previews of 0, 1 and 2 stop here, while a preview of 3 falls through
    // to the piece's own state.
    if (level && numberOf(*level) >= 0 && numberOf(*level) <= decor->level())
        return std::make_shared<WindowDecorSelectView>(decor, level);
    if (decor->isMaxLevel()) {
        if (auto other = decor->getNotCurrentUpgrade())
            return std::make_shared<WindowDecorSelectView>(decor, std::move(other));
        return std::make_shared<WindowDecorMaxView>(decor);
    }
    if (decor->isUpgradeInProgress()) return std::make_shared<WindowDecorUpgradeView>(decor);
    return std::make_shared<WindowDecorView>(decor);
}

void DecorRoutes::replaceTop(const std::shared_ptr<WindowsList>& windows,
                             std::shared_ptr<BaseWindowView> next) {
    const auto top = std::dynamic_pointer_cast<BaseWindowView>(windows->topWindow());
    if (!top || top->closing()) {
        windows->addWindow(next);
        return;
    }
    // Marked before the slide starts, so a second call during the slide sees a closing window and
    // only adds its own.
    top->setClosing();
    top->windowRoot().setTouchable(false);
    const std::weak_ptr<BaseWindowView> weakTop = top;
    const std::weak_ptr<WindowsList> weakWindows = windows;
    // The callback owns `next` until the slide ends but holds the list and the old window weakly:
    // if the list is gone, nothing is opened.
    top->closeWindow([weakTop, weakWindows, next] {
        const auto list = weakWindows.lock();
        if (!list) return;
        list->addWindow(next);
        if (const auto closed = weakTop.lock()) list->removeWindow(closed);
    });
}

}  // namespace game

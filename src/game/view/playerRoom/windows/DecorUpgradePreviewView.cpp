/*
 * Builds one preview slot in its constructor: settles the piece, the mode and the level to show,
 * then derives the script name from them. The getters just hand these back.
 */
#include "game/view/playerRoom/windows/DecorUpgradePreviewView.h"

#include "game/asset/common/playerRoom/DecorAsset.h"
#include "game/asset/common/playerRoom/DecorUpgaradeAsset.h"
#include "game/model/playerRoom/Decor.h"

namespace game {

namespace {

// A level given by the caller wins; otherwise a maxed piece yields its last upgrade and another
// piece its next one.
std::shared_ptr<DecorUpgaradeAsset> shownLevel(const Decor& decor,
                                               std::shared_ptr<DecorUpgaradeAsset> level) {
    if (level) return level;
    return decor.isMaxLevel() ? decor.getLastUpgrade() : decor.getNextLevelAsset();
}

}  // namespace

// Needs a non-null piece, as it is dereferenced here. Members initialise in declaration order, so
// _levelMode tests `level` before the move empties it.
DecorUpgradePreviewView::DecorUpgradePreviewView(const std::string& packPath, std::shared_ptr<Decor> decor,
                                                 std::shared_ptr<DecorUpgaradeAsset> level)
    : UIControlView(packPath, LIBRARY_ITEM, false, false),
      _decor(std::move(decor)),
      _levelMode(level != nullptr),
      _upgradeAsset(shownLevel(*_decor, std::move(level))) {
    std::string name = std::string(LIBRARY_ITEM) + "_" + _decor->asset()->id().value_or("");
    if (_levelMode) name += "_" + _upgradeAsset->id().value_or("");
    setName(name);
}

DecorUpgradePreviewView::~DecorUpgradePreviewView() = default;

}  // namespace game

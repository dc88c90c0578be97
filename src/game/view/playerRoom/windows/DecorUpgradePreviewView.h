#pragma once

#include <memory>
#include <string>

#include "game/asset/uiElements/UIControlView.h"

namespace game {

class Decor;
class DecorUpgaradeAsset;

// One entry of a row of decor previews, the item "item_slot" of the pack it is given: a
// level of a piece (level mode, in the decor and level choice windows) or the piece with
// its next level, its last one once it has reached it (piece mode, in the decor list). It
// takes a fixed width in the row. Scripts find it as "item_slot_<piece>" in piece mode and
// "item_slot_<piece>_<level>" in level mode.
class DecorUpgradePreviewView : public UIControlView {
public:
    static constexpr const char* LIBRARY_ITEM = "item_slot";
    static constexpr float WIDTH = 193;

    DecorUpgradePreviewView(const std::string& packPath, std::shared_ptr<Decor> decor,
                            std::shared_ptr<DecorUpgaradeAsset> level = nullptr);
    ~DecorUpgradePreviewView() override;

    const std::shared_ptr<Decor>& decor() const { return _decor; }
    bool isDecorWindow() const { return _levelMode; }
    // The level the slot shows.
    const std::shared_ptr<DecorUpgaradeAsset>& upgradeAsset() const { return _upgradeAsset; }

    float width() override { return WIDTH; }

private:
    std::shared_ptr<Decor> _decor;
    bool _levelMode;
    std::shared_ptr<DecorUpgaradeAsset> _upgradeAsset;
};

}  // namespace game

/*
 * Turns a layout kind and its alignment names into a new, fully set layout object. The alignments
 * are parsed once and serve whichever layout is built.
 */
#include "game/asset/uiElements/LayoutType.h"

#include "platform/controls/LinearLayout.h"
#include "platform/controls/TiledRowsLayout.h"

namespace game {

namespace pc = platform::controls;

std::shared_ptr<pc::ILayout> LayoutType::createLayout(int gap,
                                                      const std::optional<std::string>& horizontalAlign,
                                                      const std::optional<std::string>& verticalAlign) const {
    const auto across = pc::parseHorizontalAlign(horizontalAlign.value_or("center"));
    const auto down = pc::parseVerticalAlign(verticalAlign.value_or("middle"));
    // Kinds are told apart by address, so this must be one of the class's own constants.
    if (this == &TILED_ROWS) {
        auto layout = std::make_shared<pc::TiledRowsLayout>();
        layout->setGap(static_cast<float>(gap));
        layout->setHorizontalAlign(across);
        layout->setVerticalAlign(down);
        // Tiles may be wider than high, or the reverse, and each sits at the top of its slot.
        layout->setUseSquareTiles(false);
        layout->setTileVerticalAlign(pc::VerticalAlign::Top);
        return layout;
    }
    std::shared_ptr<pc::LinearLayout> layout;
    // A kind other than VERTICAL ends up horizontal, which includes one added later without a
    // branch here.
    if (this == &VERTICAL)
        layout = std::make_shared<pc::VerticalLayout>();
    else
        layout = std::make_shared<pc::HorizontalLayout>();
    layout->setGap(static_cast<float>(gap));
    layout->setHorizontalAlign(across);
    layout->setVerticalAlign(down);
    return layout;
}

}  // namespace game

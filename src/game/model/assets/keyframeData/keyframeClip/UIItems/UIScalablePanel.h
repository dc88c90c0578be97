#pragma once

#include <memory>
#include <vector>

#include "game/model/assets/keyframeData/keyframeClip/UIItems/IResizebleUIItem.h"
#include "game/model/assets/keyframeData/keyframeClip/UIItems/UIPanel.h"

namespace game::keyframeData {

class UIIPanelScale;

// A panel whose children stand in a row, left to right, with the gap
// "scalable_panel_gap" between them (a whole number once scaled, else 0). Resizing it
// fills the width with its resizable children and stretches the background over the
// whole width. The row is fixed when the panel is made: children added later take no
// part.
class UIScalablePanel : public UIPanel, public IResizebleUIItem {
public:
    UIScalablePanel(std::shared_ptr<platform::display::DisplayObjectContainer> clip, KeyframeClip& owner,
                    std::shared_ptr<KeyframeElement> element);

    const KeyframeClipItemType& uiType() const override;

    // The width less the right boundary's is filled; the background takes all of it.
    void resize(float width, float height) override;
    // The sum of the widths of the visible children of the row (gaps not counted).
    float width() const override;
    float height() const override { return UIPanel::height(); }

    int gap() const { return _gap; }
    const std::vector<std::shared_ptr<platform::display::DisplayObject>>& sortedChilds() const {
        return _sortedChilds;
    }

private:
    int _gap = 0;
    const UIIPanelScale* _scale;
    std::vector<std::shared_ptr<platform::display::DisplayObject>> _sortedChilds;
};

}  // namespace game::keyframeData

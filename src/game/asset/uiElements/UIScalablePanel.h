#pragma once

#include <memory>
#include <vector>

#include "game/asset/uiElements/UIPanel.h"

namespace game {

// A panel that lays its direct child items out in a row, left to right as they stand:
// items without "scale_fit" keep their width, the others share the free width by their
// "scale_fit" numbers; without any of those the row is centred. It lays out again when
// its width or right padding is set and when items come or go below it.
class UIScalablePanel : public UIPanel {
public:
    static constexpr const char* SCALE_FIT = "scale_fit";

    void init(const std::shared_ptr<UILibraryElementAsset>& element);
    void declareUIPostConstruct(UIPostConstructTable& table) const override;

    float width() override { return _layoutWidth; }
    void setWidth(float value) override;
    void setPaddingRight(float value);
    const std::vector<std::shared_ptr<UIItem>>& items() const { return _items; }

    // The panel's destruction, then each laid-out item is destroyed.
    void destroy() override;

private:
    void onChildrenChanged(platform::display::Event& event, bool added);
    void layout();
    static int scaleFit(const UIItem& item);

    float _layoutWidth = 0;
    float _paddingRight = 0;
    std::vector<std::shared_ptr<UIItem>> _items;
};

}  // namespace game

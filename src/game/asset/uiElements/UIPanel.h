#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/asset/xmlui/UIItemSprite.h"

namespace game {

class UIShape;

// A plain panel of a pack: its size is that of its "panel_bounds" marker when it has
// one, and a "bg" child is stretched over its "bounds" marker.
class UIPanel : public UIItemSprite {
public:
    void init(const std::shared_ptr<UILibraryElementAsset>& element);
    void declareUIPostConstruct(UIPostConstructTable& table) const override;

    float width() override;
    float height() override;
    using UIItemSprite::setHeight;
    using UIItemSprite::setWidth;
    UIShape* boundsShape() const { return _boundsShape; }
    const std::optional<std::string>& backgroundSkin() const { return _backgroundSkin; }

    // Disposes the "panel_bounds" marker, then destroys the panel.
    void destroy() override;

protected:
    // The "panel_bounds" width, else the panel's own.
    float baseWidth();

private:
    std::optional<std::string> _backgroundSkin;
    UIShape* _boundsShape = nullptr;
};

}  // namespace game

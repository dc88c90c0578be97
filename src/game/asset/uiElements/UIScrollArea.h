#pragma once

#include <memory>

#include "game/asset/xmlui/UIItemSprite.h"
#include "platform/controls/ScrollContainer.h"

namespace game {

class UIShape;

// A pack element hosting a scroll container into which its mediator puts its own
// content; the mediator sizes the container and sets its scroll policies. The optional
// child shape "bounds" gives the area's size.
class UIScrollArea : public UIItemSprite {
public:
    void declareUIPostConstruct(UIPostConstructTable& table) const override;
    void init(const std::shared_ptr<UILibraryElementAsset>& element);

    void addContainer(const std::shared_ptr<platform::display::DisplayObject>& object);
    const std::shared_ptr<platform::controls::ScrollContainer>& scroll() const { return _scroll; }
    const UIShape* boundsShape() const { return _bounds; }

    // The "bounds" rectangle's, else the area's own.
    float width() override;
    float height() override;

    // Disposes what the container holds with the area, then the container.
    void destroy() override;

private:
    std::shared_ptr<platform::controls::ScrollContainer> _scroll;
    const UIShape* _bounds = nullptr;
};

}  // namespace game

#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/controls/Layout.h"

namespace platform::controls {

// Distances that tie an item to the edges or the centre of its box. Both edges of an
// axis set stretch the item between them; one edge or the centre offset places it.
struct AnchorLayoutData {
    std::optional<float> top, right, bottom, left;
    std::optional<float> horizontalCenter, verticalCenter;
};

// Places items by their anchors in the box; items without anchors stay where their
// owner put them. The box is the explicit size, else the extent of the items.
class AnchorLayout : public ILayout {
public:
    // Anchors for an item; the layout does not keep the item alive.
    void setAnchors(const std::shared_ptr<display::DisplayObject>& item, AnchorLayoutData data);
    void clearAnchors(const display::DisplayObject* item);
    const AnchorLayoutData* anchorsOf(const display::DisplayObject* item) const;

    LayoutBoundsResult layout(const std::vector<display::DisplayObject*>& items,
                              const ViewPortBounds* viewPortBounds = nullptr,
                              LayoutBoundsResult* result = nullptr) override;

private:
    std::vector<std::pair<std::weak_ptr<display::DisplayObject>, AnchorLayoutData>> _anchors;
};

}  // namespace platform::controls

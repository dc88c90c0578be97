#pragma once

#include <memory>

#include "platform/display/DisplayObject.h"

namespace game {

class UILibraryElementAsset;

// An invisible rectangle marker: the element's width and height centred on its position,
// in the parent's coordinates. It draws nothing, is never touched and never widens its
// container; windows and controls find it by name and read `rectangle`.
class UIShape : public platform::display::DisplayObject {
public:
    // Reads the element and destroys its record.
    explicit UIShape(const std::shared_ptr<UILibraryElementAsset>& element);

    const platform::display::Rect& rectangle() const { return _rectangle; }

    platform::display::Rect getBounds(const platform::display::DisplayObject* targetSpace) override;
    void render(platform::display::RenderContext&) override {}

private:
    platform::display::Rect _rectangle;
};

}  // namespace game

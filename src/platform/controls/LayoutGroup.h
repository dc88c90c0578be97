#pragma once

#include <memory>
#include <optional>

#include "platform/controls/Layout.h"
#include "platform/display/DisplayObjectContainer.h"

namespace platform::controls {

// A container whose layout places its children: when children join or leave, when
// the size or the layout changes, and after invalidate() (for a child that changed
// size). Without a layout the children stay where they are. The group's box is its
// explicit size, else what the layout measures.
class LayoutGroup : public display::DisplayObjectContainer, public ILayoutItem {
public:
    explicit LayoutGroup(std::shared_ptr<ILayout> layout = nullptr);

    const std::shared_ptr<ILayout>& layout() const { return _layout; }
    void setLayout(std::shared_ptr<ILayout> layout);

    void setSize(float width, float height);
    void setWidth(float value) override;
    void setHeight(float value) override;
    void clearExplicitSize();

    void invalidate() { _dirty = true; }
    // Lays the children out now when anything changed.
    void validate() override;

    display::Rect getBounds(const display::DisplayObject* targetSpace) override;
    void render(display::RenderContext& context) override;

private:
    std::shared_ptr<ILayout> _layout;
    std::optional<float> _explicitWidth, _explicitHeight;
    float _width = 0, _height = 0;
    bool _dirty = true;
    bool _validating = false;
};

}  // namespace platform::controls

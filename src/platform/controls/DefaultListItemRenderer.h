#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/controls/IListItemRenderer.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace platform::controls {

// A plain renderer: the entry's label in a text field of the renderer's size. The
// label comes from the label function, or is the entry itself when it is a text.
class DefaultListItemRenderer : public display::Sprite, public IListItemRenderer {
public:
    using LabelFunction = std::function<std::string(const ListItem&)>;

    DefaultListItemRenderer(float width, float height, display::TextFormat format = {});

    void setLabelFunction(LabelFunction function);
    display::TextField& label() { return *_label; }

protected:
    void dataChanged() override;

private:
    std::shared_ptr<display::TextField> _label;
    LabelFunction _labelFunction;
};

}  // namespace platform::controls

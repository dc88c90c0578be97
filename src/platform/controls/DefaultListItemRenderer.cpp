/*
 * Turns the current entry into label text, again whenever the entry or the label function changes.
 */
#include "platform/controls/DefaultListItemRenderer.h"

namespace platform::controls {

DefaultListItemRenderer::DefaultListItemRenderer(float width, float height, display::TextFormat format)
    : _label(std::make_shared<display::TextField>(width, height, std::string(), std::move(format))) {
    addChild(_label);
}

void DefaultListItemRenderer::setLabelFunction(LabelFunction function) {
    _labelFunction = std::move(function);
    // The entry already on show gets its new label at once.
    dataChanged();
}

void DefaultListItemRenderer::dataChanged() {
    if (_labelFunction) {
        _label->setText(_labelFunction(data()));
    } else if (const auto text = data().as<std::string>()) {
        _label->setText(*text);
    } else {
        // A recycled renderer would otherwise keep the previous entry's text.
        _label->setText({});
    }
}

}  // namespace platform::controls

#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/mvc/Signal.h"

namespace game {

// A labelled button of a window: a plate with a text; a finger lifted over it clicks it.
class WindowButton : public platform::display::Sprite {
public:
    WindowButton(std::string name, const std::string& label, float width, float height);

    const std::string& label() const { return _label->text(); }
    void setLabel(std::string label) { _label->setText(std::move(label)); }
    platform::mvc::Signal<>& onClick() { return _onClick; }
    void click() { _onClick.dispatch(); }

private:
    std::shared_ptr<platform::display::TextField> _label;
    platform::mvc::Signal<> _onClick;
};

}  // namespace game

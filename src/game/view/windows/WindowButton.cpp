/*
 * Stacks a label on a coloured plate of the same size and turns a finished touch into the click
 * signal.
 */
#include "game/view/windows/WindowButton.h"

#include "platform/display/Quad.h"
#include "platform/display/TouchEvent.h"

namespace game {

using namespace platform::display;

WindowButton::WindowButton(std::string name, const std::string& label, float width, float height) {
    setName(std::move(name));
    addChild(std::make_shared<Quad>(width, height, 0x3a6ea5));
    TextFormat format;
    // The text scales with the plate: a height of 40 gives size 18.
    format.size = height * 0.45f;
    format.color = 0xffffff;
    format.bold = true;
    _label = addChild(std::make_shared<TextField>(width, height, label, format));
    // The label covers the whole plate, so it is kept from taking touches itself.
    _label->setTouchable(false);
    addEventListener<TouchEvent>(TouchEvent::TOUCH, [this](TouchEvent& event) {
        if (event.getTouch(this, TouchPhase::Ended)) click();
    });
}

}  // namespace game

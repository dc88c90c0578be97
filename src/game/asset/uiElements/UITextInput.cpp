/*
 * Configures the base text input once, at construction, with a fixed look and length limit.
 */
#include "game/asset/uiElements/UITextInput.h"

namespace game {

UITextInput::UITextInput(platform::controls::ControlsInput& input, float width, float height)
    : TextInput(input, width, height) {
    setDisplayAsPassword(false);
    setMaxChars(MAX_CHARS);
    // The format and the paddings are local copies, so edits take effect when they are set back.
    auto format = textFormat();
    format.font = "Arial";
    format.size = FONT_SIZE;
    format.color = COLOR;
    format.bold = true;
    format.horizontalAlign = platform::display::HorizontalAlign::Left;
    setTextFormat(format);
    auto paddings = this->paddings();
    paddings.left = PADDING;
    paddings.right = PADDING;
    setPaddings(paddings);
    setText("");
}

}  // namespace game

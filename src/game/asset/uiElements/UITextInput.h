#pragma once

#include "platform/controls/TextInput.h"

namespace game {

// The one-line text input of the search field: white bold Arial 20, left aligned, at
// most 30 characters, 10 pixels of padding left and right, starting empty. The caller
// places and sizes it and reads its text.
class UITextInput : public platform::controls::TextInput {
public:
    static constexpr int MAX_CHARS = 30;
    static constexpr float FONT_SIZE = 20;
    static constexpr uint32_t COLOR = 0xFFFFFF;
    static constexpr float PADDING = 10;

    UITextInput(platform::controls::ControlsInput& input, float width, float height);
};

}  // namespace game

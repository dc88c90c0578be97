#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/controls/Layout.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"

namespace platform::controls {

class ControlsInput;

// A one-line text the user edits. A tap on it takes the focus from the controls input
// (which must outlive it); while focused it hears typed text (the window's text entry
// in a window, a script's "type TEXT" headless), "backspace" removes the last
// character, "return" dispatches "enter" and "escape" gives the focus up. Every change
// of the text dispatches "change". Typed text is cut at the maximum length, counted in
// UTF-16 units as the game counts texts (0: no limit).
class TextInput : public display::DisplayObjectContainer, public ILayoutItem {
public:
    static constexpr const char* ENTER = "enter";

    TextInput(ControlsInput& input, float width, float height);
    ~TextInput() override;

    const std::string& text() const { return _text; }
    // Sets the text as given (the maximum length binds only what is typed).
    void setText(std::string text);

    int maxChars() const { return _maxChars; }
    void setMaxChars(int count) { _maxChars = count < 0 ? 0 : count; }
    bool displayAsPassword() const { return _password; }
    void setDisplayAsPassword(bool value);
    // The look of the shown text; the field is left aligned unless set otherwise.
    const display::TextFormat& textFormat() const { return _field->format(); }
    void setTextFormat(display::TextFormat format);
    void setFontFamily(std::string family);
    void setFontSize(float size);
    void setBold(bool value);
    void setColor(uint32_t rgb);
    Paddings& paddings() { return _paddings; }
    void setPaddings(const Paddings& paddings);
    bool isEditable() const { return _editable; }
    void setEditable(bool value);

    // The shown text, dots for a password.
    display::TextField& field() { return *_field; }
    bool hasFocus() const;
    void setFocus();
    void clearFocus();

    void setSize(float width, float height);
    void setWidth(float value) override;
    void setHeight(float value) override;
    display::Rect getBounds(const display::DisplayObject* targetSpace) override;
    display::DisplayObject* hitTest(display::Point local) override;
    void dispose() override;

private:
    friend class ControlsInput;
    void typeText(const std::string& typed);
    void pressKey(const std::string& key);
    void focusChanged(bool focused);

    void changeText(std::string text);
    void showText();
    void placeField();

    ControlsInput* _input;  // null once the controls input has gone: then it edits nothing
    std::shared_ptr<display::TextField> _field;
    std::shared_ptr<display::Quad> _caret;
    std::string _text;
    float _width;
    float _height;
    int _maxChars = 0;
    bool _password = false;
    bool _editable = true;
    Paddings _paddings;
};

}  // namespace platform::controls

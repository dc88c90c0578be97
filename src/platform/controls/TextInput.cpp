/*
 * Keeps an editable line of text and shows it through a text field with a thin quad as caret.
 * Focus is held by the ControlsInput: the control asks it for focus after a touch, and typeText(),
 * pressKey() and focusChanged() act on what is typed, pressed or focused. Edits go through
 * changeText(), which stores, shows and then announces the text. `_text` holds the real text,
 * while the field may show only password marks. Changes of size, paddings or font go through
 * placeField(), which ends in showText() because the caret's place depends on both.
 */
#include "platform/controls/TextInput.h"

#include <algorithm>

#include "platform/controls/ControlsInput.h"
#include "platform/core/Utf16.h"
#include "platform/display/TouchEvent.h"

namespace platform::controls {

namespace {

constexpr const char* PASSWORD_DOT = "*";
constexpr float CARET_WIDTH = 1;

// The byte where the last code point of a UTF-8 text starts.
size_t lastCodePointStart(const std::string& text) {
    // Walks back over UTF-8 continuation bytes, which have the form 10xxxxxx. For "aé", the bytes
    // 61 C3 A9, it passes A9 and stops at C3, giving 1. An empty text gives 0.
    size_t at = text.size();
    while (at > 0) {
        --at;
        if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) break;
    }
    return at;
}

}  // namespace

TextInput::TextInput(ControlsInput& input, float width, float height)
    : _input(&input),
      _caret(std::make_shared<display::Quad>(CARET_WIDTH, 1)),
      _width(width),
      _height(height) {
    display::TextFormat format;
    format.horizontalAlign = display::HorizontalAlign::Left;
    _field = std::make_shared<display::TextField>(width, height, std::string(), format);
    // The field and the caret take no touches; the control answers for its whole box in hitTest().
    _field->setTouchable(false);
    addChild(_field);
    _caret->setVisible(false);
    _caret->setTouchable(false);
    addChild(_caret);
    placeField();
    input.adopt(this);
    addEventListener<display::TouchEvent>(display::TouchEvent::TOUCH, [this](display::TouchEvent& event) {
        // Focus is asked for when the touch ends, not when it begins.
        if (!_editable || !event.getTouch(this, display::TouchPhase::Ended)) return;
        setFocus();
    });
    // An input that is off the stage must not keep the focus; setFocus() likewise requires a
    // stage.
    addEventListener(display::Event::REMOVED_FROM_STAGE, [this](display::Event&) { clearFocus(); });
}

TextInput::~TextInput() {
    // Pairs with adopt() in the constructor, which handed over a raw pointer to this object.
    if (_input) _input->release(this);
}

void TextInput::setText(std::string text) {
    // Cleaned before comparing, so a text that differs only in what sanitize() changes causes no
    // CHANGE event. The limit of `_maxChars` is applied in typeText(), not here.
    text = core::Utf16::sanitize(text);
    if (text == _text) return;
    changeText(std::move(text));
}

void TextInput::setDisplayAsPassword(bool value) {
    _password = value;
    showText();
}

void TextInput::setTextFormat(display::TextFormat format) {
    _field->setFormat(std::move(format));
    // The caret's height comes from the font size, so a new format needs the field and caret
    // placed again.
    placeField();
}

void TextInput::setFontFamily(std::string family) {
    _field->setFont(std::move(family));
    placeField();
}

void TextInput::setFontSize(float size) {
    _field->setFontSize(size);
    placeField();
}

void TextInput::setBold(bool value) {
    _field->setBold(value);
    placeField();
}

void TextInput::setColor(uint32_t rgb) {
    _field->setColor(rgb);
    // The caret follows the text's colour; no size changes, so nothing is placed again.
    _caret->setColor(rgb);
}

void TextInput::setPaddings(const Paddings& paddings) {
    _paddings = paddings;
    placeField();
}

void TextInput::setEditable(bool value) {
    _editable = value;
    // A field that can no longer be edited gives up its focus at once.
    if (!value) clearFocus();
}

bool TextInput::hasFocus() const {
    return _input && _input->focus() == this;
}

void TextInput::setFocus() {
    if (_input && _editable && stage()) _input->setFocus(this);
}

void TextInput::clearFocus() {
    if (_input) _input->forget(this);
}

void TextInput::setSize(float width, float height) {
    _width = std::max(width, 0.f);
    _height = std::max(height, 0.f);
    placeField();
}

void TextInput::setWidth(float value) {
    setSize(value, _height);
}
void TextInput::setHeight(float value) {
    setSize(_width, value);
}

display::Rect TextInput::getBounds(const display::DisplayObject* targetSpace) {
    // The bounds are those of the control's own box, whatever the length of the text drawn in it.
    return display::geometry::transformRect(getTransformationMatrix(targetSpace),
                                            display::Rect{0, 0, _width, _height});
}

display::DisplayObject* TextInput::hitTest(display::Point local) {
    if (!visible() || !touchable()) return nullptr;
    return display::geometry::contains(display::Rect{0, 0, _width, _height}, local.x, local.y) ? this
                                                                                               : nullptr;
}

void TextInput::dispose() {
    // Focus is given up before the base class disposes of the container.
    clearFocus();
    DisplayObjectContainer::dispose();
}

// Appends at the end, where the caret always stands, then cuts to the limit; a limit of 0 or less
// means none. With a limit of 5, "abcd" and a typed "xy" give "abcdx". Typing into a full field
// leaves the text equal, so no CHANGE event is sent.
void TextInput::typeText(const std::string& typed) {
    std::string text = _text + core::Utf16::sanitize(typed);
    if (_maxChars > 0 && core::Utf16::length(text) > static_cast<size_t>(_maxChars))
        text.resize(core::Utf16::byteOffset(text, static_cast<size_t>(_maxChars)));
    if (text != _text) changeText(std::move(text));
}

void TextInput::pressKey(const std::string& key) {
    if (key == "backspace") {
        // Removes a whole code point, never part of its bytes; on an empty text nothing happens
        // and no event is sent.
        if (!_text.empty()) changeText(_text.substr(0, lastCodePointStart(_text)));
    } else if (key == "return" || key == "keypad enter") {
        dispatchEventWith(ENTER);
    } else if (key == "escape") {
        clearFocus();
    }
}

void TextInput::focusChanged(bool focused) {
    // Must come before showText(), which leaves a hidden caret where it is.
    _caret->setVisible(focused);
    showText();
}

void TextInput::changeText(std::string text) {
    _text = std::move(text);
    showText();
    // Sent last, so that a listener reading the text already finds the new one.
    dispatchEventWith(display::Event::CHANGE);
}

void TextInput::showText() {
    if (_password) {
        std::string dots;
        // One mark for each unit that Utf16::length() counts, the same measure as the typing
        // limit.
        for (size_t i = core::Utf16::length(_text); i > 0; --i) dots += PASSWORD_DOT;
        _field->setText(std::move(dots));
    } else {
        _field->setText(_text);
    }
    if (!_caret->visible()) return;
    // The caret stands after the last character, or at the start of an empty field.
    const display::Rect drawn = _field->textBounds();
    // Measured from what the field shows, so with a password the caret follows the marks.
    const float x = _field->text().empty() ? _paddings.left : _field->x() + drawn.x + drawn.width;
    // Keeps the caret inside the right padding: with a width of 100 and a padding of 10, a text
    // ending at 120 puts it at 90. The inner max holds it at the left padding when the paddings
    // leave no room.
    _caret->setX(std::min(x, std::max(_width - _paddings.right, _paddings.left)));
}

void TextInput::placeField() {
    // Paddings larger than the control still leave the field a size of 1.
    const float width = std::max(_width - _paddings.left - _paddings.right, 1.f);
    const float height = std::max(_height - _paddings.top - _paddings.bottom, 1.f);
    _field->setPosition(_paddings.left, _paddings.top);
    _field->setWidth(width);
    _field->setHeight(height);
    // The caret is 1.2 times the font size but no taller than the field, and centred in it: size
    // 20 in a height of 40 gives 24, placed 8 below the top padding.
    const float caretHeight = std::min(height, _field->format().size * 1.2f);
    _caret->readjustSize(CARET_WIDTH, caretHeight);
    _caret->setY(_paddings.top + (height - caretHeight) / 2);
    showText();
}

}  // namespace platform::controls

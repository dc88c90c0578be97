#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/display/DisplayObject.h"
#include "platform/display/TextFormat.h"
#include "platform/display/TextLayout.h"
#include "platform/display/Texture.h"

namespace platform::display {

// A text in a rectangular field, drawn with TrueType faces from the font registry into
// a texture of its own; the texture is redrawn only after the text or its look changed.
// Such a change also clears the cache of the field's filter, so a cached shadow or glow
// shows the new text.
// Measuring (textBounds, the auto-sized size) never draws.
class TextField : public DisplayObject {
public:
    TextField(float width, float height, std::string text = {}, TextFormat format = {});
    ~TextField() override;

    const std::string& text() const { return _text; }
    void setText(std::string text);
    const TextFormat& format() const { return _format; }
    void setFormat(TextFormat format);
    void setFont(std::string font);
    void setFontSize(float size);
    uint32_t color() const { return _format.color; }
    void setColor(uint32_t rgb);
    void setBold(bool value);
    void setItalic(bool value);
    void setAlign(HorizontalAlign horizontal, VerticalAlign vertical);
    void setLeading(float leading);

    bool wordWrap() const { return _wordWrap; }
    void setWordWrap(bool value);
    TextFieldAutoSize autoSize() const { return _autoSize; }
    void setAutoSize(TextFieldAutoSize value);
    bool autoScale() const { return _autoScale; }
    void setAutoScale(bool value);
    // Reads the text as markup (see TextMarkup).
    bool isHtmlText() const { return _html; }
    void setIsHtmlText(bool value);

    // Where the text lies, in the field's own coordinates.
    Rect textBounds();
    // The field's unscaled size (after auto size).
    float fieldWidth();
    float fieldHeight();

    // Width and height are the field's area (times the scale); setting them sizes the
    // area, not the scale.
    void setWidth(float value) override;
    void setHeight(float value) override;
    Rect getBounds(const DisplayObject* targetSpace) override;
    void render(RenderContext& context) override;
    void dispose() override;

    // Adds "color" and "fontSize" to the numeric properties.
    std::optional<double> numericProperty(std::string_view name) const override;
    bool setNumericProperty(std::string_view name, double value) override;

private:
    const TextLayout& layout();
    void changed();

    std::string _text;
    TextFormat _format;
    float _width;
    float _height;
    bool _wordWrap = true;
    TextFieldAutoSize _autoSize = TextFieldAutoSize::None;
    bool _autoScale = false;
    bool _html = false;
    std::optional<TextLayout> _layout;
    std::shared_ptr<Texture> _texture;
    bool _textureDirty = true;
};

}  // namespace platform::display

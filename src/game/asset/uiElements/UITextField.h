#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/model/binding/UIItem.h"
#include "game/model/tutorials/ITutorable.h"
#include "platform/display/TextField.h"

namespace platform::display {
class DropShadowFilter;
}

namespace game {

class UILibraryElementTextAsset;

// The text field of a UI pack's text element: the element's box, text and format (its
// resolved face, size, colour and bold flag), centred both ways, shrinking its text to
// fit, wrapping, untouchable. A "source" property names the localised text it shows once
// the texts are loaded.
class UITextField : public platform::display::TextField, public UIItem, public ITutorable {
public:
    static std::shared_ptr<UITextField> create(std::shared_ptr<UILibraryElementTextAsset> element);
    explicit UITextField(std::shared_ptr<UILibraryElementTextAsset> element);

    // A drop shadow (distance 2, angle 0.78, black, blur 0.3), cached when asked.
    void addShadow(bool cache = true);
    // Removes the shadow, or whatever filter the field has.
    void removeShadow();
    // Sets each alignment that is given ("left", "center", "right"; "top", "center",
    // "bottom") and keeps the other.
    void setAlign(const std::string& horizontal, const std::string& vertical);
    using TextField::setAlign;

    const std::string& lineType() const;
    // The element's own key ("" without one); writing a key shows its text.
    std::string localizationKey() const;
    void setLocalizationKey(const std::string& key);

    // A field for measuring only, never shown: this field's size, wrapping, text and
    // format, wrapping lines only when the element has a line type.
    std::shared_ptr<platform::display::TextField> getNativeTextField();
    // x and y of this field's text bounds, the size of the measuring field's text.
    platform::display::Rect nativeTextBounds();

    std::string tutorTargetId() const override { return DisplayObject::name(); }
    // Whether a child is an animation holder: a text field of this display list holds no
    // children, so never.
    bool activeTarget() const override { return false; }

    std::string name() const override { return DisplayObject::name(); }
    platform::display::DisplayObject* displayObject() const override {
        return const_cast<UITextField*>(this);
    }
    bool hasProperty(const std::string& key) const override;
    Value property(const std::string& key) const override;
    std::vector<std::string> propertyKeys() const override;
    // "text", "color", and the numeric display properties.
    void setProperty(const std::string& key, const Value& value) override;
    void destroy() override { dispose(); }
    // Destroys the element record, removes the shadow and disposes the field.
    void dispose() override;

private:
    std::shared_ptr<UILibraryElementTextAsset> _element;
    std::shared_ptr<platform::display::DropShadowFilter> _shadow;
    std::string _lineType;
    std::string _localizationKey;
};

}  // namespace game

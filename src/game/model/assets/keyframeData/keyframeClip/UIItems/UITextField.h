#pragma once

#include <memory>
#include <string>

#include "game/model/assets/keyframeData/keyframeClip/UIItems/KeyframeUIItem.h"
#include "platform/display/TextField.h"

namespace game {
class TextItemImpl;
}

namespace game::keyframeData {

// The text field the older UI-item layer makes for a text child: a plain field of the
// display list in an embedded face, without filter. `textMask` is kept for its users.
class UITextField : public platform::display::TextField, public KeyframeUIItem {
public:
    UITextField(float width, float height, std::string text = {}, const std::string& fontName = "ArialNarrow",
                float fontSize = 12, uint32_t color = 0, bool bold = false);

    const KeyframeClipItemType& uiType() const override;
    std::string uiName() const { return DisplayObject::name(); }
    const std::shared_ptr<TextItemImpl>& textMask() const { return _textMask; }
    void setTextMask(std::shared_ptr<TextItemImpl> value) { _textMask = std::move(value); }

    std::string name() const override { return DisplayObject::name(); }
    platform::display::DisplayObject* displayObject() const override {
        return const_cast<UITextField*>(this);
    }
    // The owner of the clip disposes its fields.
    void destroy() override {}

private:
    std::shared_ptr<TextItemImpl> _textMask;
};

}  // namespace game::keyframeData

/*
 * Turns loose font arguments into a TextFormat and passes it to the TextField base, adding only
 * the item's type tag.
 */
#include "game/model/assets/keyframeData/keyframeClip/UIItems/UITextField.h"

#include "game/EmbededFonts.h"
#include "game/model/assets/keyframeData/keyframeClip/KeyframeClipItemType.h"

namespace game::keyframeData {

namespace {

// A free function because it runs while the base's arguments are being built, before any member
// exists. The font name is normalized first, so the field gets the embedded fonts' form of it.
platform::display::TextFormat formatOf(const std::string& fontName, float fontSize, uint32_t color,
                                       bool bold) {
    platform::display::TextFormat format;
    format.font = EmbededFonts::normalize(fontName);
    format.size = fontSize;
    format.color = color;
    format.bold = bold;
    return format;
}

}  // namespace

UITextField::UITextField(float width, float height, std::string text, const std::string& fontName,
                         float fontSize, uint32_t color, bool bold)
    : TextField(width, height, std::move(text), formatOf(fontName, fontSize, color, bold)) {}

const KeyframeClipItemType& UITextField::uiType() const {
    return KeyframeClipItemType::TEXT;
}

}  // namespace game::keyframeData

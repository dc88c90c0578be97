#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/asset/common/AssetItem.h"
#include "platform/display/TextFormat.h"

namespace game {

// The format of a text element. The authored face resolves to a face the game ships (its
// white space removed), else to a bitmap font registered under the face as written, else
// to the fallback face; a bitmap font's size is multiplied by the environment's scale
// factor.
class TextFormatAsset : public AssetItem {
public:
    // Fails when the format has no "fillColor".
    TextFormatAsset(std::shared_ptr<AssetEnvironment> env, Value source, const Location& locationPrefix = {},
                    const Arguments& customArgs = Value());

    const std::string& face() const { return _face; }
    const std::string& authoredFace() const { return _authoredFace; }
    // NaN when the format has none.
    double size() const { return _size; }
    // All the digits of the stored colour; text shows its lowest 24 bits.
    uint32_t fillColor() const { return _fillColor; }
    const std::string& alignment() const { return _alignment; }
    bool bold() const { return _bold; }
    bool italic() const { return _italic; }
    // A new format: the resolved face, size and colour, the horizontal alignment, centred
    // vertically, bold and italic.
    platform::display::TextFormat textFormat() const;

    // "#c8cec9" is 0xC8CEC9: every character after the first read as one hexadecimal number.
    static uint32_t parseColor(const std::string& text);

private:
    std::string _authoredFace;
    std::string _face;
    double _size;
    uint32_t _fillColor;
    std::string _alignment;
    bool _bold;
    bool _italic;
};

}  // namespace game

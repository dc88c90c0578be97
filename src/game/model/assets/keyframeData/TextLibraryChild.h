#pragma once

#include <map>
#include <optional>
#include <string>

#include "game/model/assets/keyframeData/KeyframeElementImp.h"
#include "game/model/assets/keyframeData/TextChildFormat.h"

namespace game {

// A "text" child of a library item: an element with the text field's frame ("x", "y",
// "width", "height" times m, cut to integers), its line mode, its "format" entries, its
// default text (the "value" named "text") and every attribute as a text.
class TextLibraryChild final : public KeyframeElementImp {
public:
    using KeyframeElementImp::KeyframeElementImp;

    const TextChildFormat& format() const { return _format; }
    const std::optional<std::string>& text() const { return _text; }
    std::string lineType() const { return attribute("lineType"); }
    int x() const { return _x; }
    int y() const { return _y; }
    int width() const { return _width; }
    int height() const { return _height; }
    const std::map<std::string, std::string>& attributes() const { return _attributes; }
    // The attribute, or the empty text.
    std::string attribute(const std::string& name) const;

protected:
    void decode(const pugi::xml_node& xml, double m) override;

private:
    TextChildFormat _format{{}, 1};
    std::optional<std::string> _text;
    int _x = 0, _y = 0, _width = 0, _height = 0;
    std::map<std::string, std::string> _attributes;
};

}  // namespace game

/*
 * Splits a clip name into type word, item name and number, keeping the parts only if both the
 * grammar check and the type lookup succeed. Both constructors end in the string one, which checks
 * the form before cutting the text. A failure at either step leaves the type pointer null, which
 * is what matched() reports.
 */
#include "game/model/room/item/DisplayItemMatch.h"

#include <algorithm>
#include <cctype>

#include "game/model/room/PlayRoomItemType.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayObject.h"

namespace game {

DisplayItemMatch::DisplayItemMatch(const platform::display::DisplayObject& object)
    : DisplayItemMatch(object.name()) {}

namespace {

bool isWord(std::string_view text) {
    // all_of is true for an empty range, so emptiness is tested apart.
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

bool isDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

}  // namespace

// The grammar ^(\w+):(\w+)_(\d+)$, read by hand: the digits can only follow the last
// underscore, since they run to the end.
bool DisplayItemMatch::followsGrammar(std::string_view text) {
    const size_t colon = text.find(':');
    const size_t underscore = text.rfind('_');
    // In "old_item:book" the last underscore is before the colon; stopping here keeps underscore -
    // colon - 1 from wrapping around as an unsigned length.
    if (colon == std::string_view::npos || underscore == std::string_view::npos || underscore < colon)
        return false;
    return isWord(text.substr(0, colon)) && isWord(text.substr(colon + 1, underscore - colon - 1)) &&
           isDigits(text.substr(underscore + 1));
}

DisplayItemMatch::DisplayItemMatch(const std::string& name) {
    if (!followsGrammar(name)) return;
    const std::string_view text(name);
    const size_t colon = text.find(':');
    const size_t underscore = text.rfind('_');
    const std::string_view typeWord = text.substr(0, colon);
    const std::string_view itemName = text.substr(colon + 1, underscore - colon - 1);
    const std::string_view itemId = text.substr(underscore + 1);
    const PlayRoomItemType* type = PlayRoomItemType::parse(typeWord, nullptr);
    if (!type) {
        platform::core::trace("DisplayItemMatch: " + name + " has no room item type; it stays scenery");
        return;
    }
    _clipName = name;
    _itemType = type;
    _itemName = std::string(itemName);
    // The number stays text, so "02" keeps its leading zero.
    _itemId = std::string(itemId);
    _shortName = _itemName + "_" + _itemId;
}

}  // namespace game

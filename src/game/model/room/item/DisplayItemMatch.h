#pragma once

#include <string>
#include <string_view>

namespace platform::display {
class DisplayObject;
}

namespace game {

class PlayRoomItemType;

// A clip name read by the item grammar: the whole name is a type word, ":", a name, "_"
// and a run of digits ("item:old_book_02": item, old_book, "02"). The name is taken as
// long as it can be, so the number is the digits after the last underscore. Anything else
// is scenery and matches nothing, as is a type word outside the room item types, which
// is left with a trace line so that a stray clip does not break the room.
class DisplayItemMatch {
public:
    explicit DisplayItemMatch(const platform::display::DisplayObject& object);
    explicit DisplayItemMatch(const std::string& name);

    // Whether the name follows the grammar, whatever its type word.
    static bool followsGrammar(std::string_view name);

    bool matched() const { return _itemType != nullptr; }
    const std::string& clipName() const { return _clipName; }
    // Only when matched.
    const PlayRoomItemType& itemType() const { return *_itemType; }
    const std::string& itemName() const { return _itemName; }
    const std::string& itemId() const { return _itemId; }
    // The name, "_" and the number, without room (old_book_02).
    const std::string& shortName() const { return _shortName; }

private:
    std::string _clipName;
    const PlayRoomItemType* _itemType = nullptr;
    std::string _itemName;
    std::string _itemId;
    std::string _shortName;
};

}  // namespace game

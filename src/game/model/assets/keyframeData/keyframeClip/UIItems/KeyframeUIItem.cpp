/*
 * Refuses access to properties by name: the query, the read, the write and the key list each throw
 * NotImplementsError whatever the key, so even asking whether one exists fails.
 */
#include "game/model/assets/keyframeData/keyframeClip/UIItems/KeyframeUIItem.h"

#include "game/utils/error/NotImplementsError.h"

namespace game::keyframeData {

bool KeyframeUIItem::hasProperty(const std::string&) const {
    throw NotImplementsError();
}

KeyframeUIItem::Value KeyframeUIItem::property(const std::string&) const {
    throw NotImplementsError();
}

void KeyframeUIItem::setProperty(const std::string&, const Value&) {
    throw NotImplementsError();
}

std::vector<std::string> KeyframeUIItem::propertyKeys() const {
    throw NotImplementsError();
}

}  // namespace game::keyframeData

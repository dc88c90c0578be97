/*
 * Indexes the `room` entries by room on construction; each getter then looks up one member of the
 * matching entry. An unknown room and a missing member both arrive as a nullish value, which
 * becomes no text or a count of 0.
 */
#include "game/asset/common/sideQuests/RepeatedQuestConfigs.h"

#include "game/asset/common/AssetValues.h"

namespace game {

namespace {

std::optional<std::string> textOf(const platform::core::Value& value) {
    if (value.isNullish()) return std::nullopt;
    return value.toText();
}

// Treats an empty text as not set, so callers of the exchange point and collection getters test
// only for presence.
std::optional<std::string> nonEmpty(std::optional<std::string> text) {
    if (text && text->empty()) return std::nullopt;
    return text;
}

}  // namespace

RepeatedQuestConfigs::RepeatedQuestConfigs(std::shared_ptr<AssetEnvironment> env, Value source)
    : AssetItem(std::move(env), std::move(source)) {
    for (const Value& entry : AssetValues::entries(this->source().get("room"))) {
        const auto room = textOf(entry.get("room"));
        // An entry without a room has no key to be found by, so it is left out.
        if (room) _rooms[*room] = entry;
    }
}

platform::core::Value RepeatedQuestConfigs::member(const std::string& room, std::string_view name) const {
    const auto it = _rooms.find(room);
    return it == _rooms.end() ? Value() : it->second.get(name);
}

std::optional<std::string> RepeatedQuestConfigs::getItemByRoom(const std::string& room) const {
    // An empty item text is returned as it stands, unlike the two getters that use nonEmpty.
    return textOf(member(room, "item"));
}

int32_t RepeatedQuestConfigs::getCountByRoom(const std::string& room) const {
    const Value count = member(room, "count");
    return count.isNullish() ? 0 : count.toInt32();
}

std::optional<std::string> RepeatedQuestConfigs::getSnetchenByRoom(const std::string& room) const {
    return nonEmpty(textOf(member(room, "snetchen")));
}

std::optional<std::string> RepeatedQuestConfigs::getCollectionByRoom(const std::string& room) const {
    return nonEmpty(textOf(member(room, "collection")));
}

}  // namespace game

#include "game/view/controlMenu/tasksMenu/TaskPictures.h"

#include <algorithm>

#include "game/asset/common/cases/QuestTaskAsset.h"
#include "game/asset/common/cases/QuestTaskRoomAsset.h"
#include "game/model/cases/quest/tasks/QuestTaskType.h"
#include "game/model/room/RoomGameModeType.h"
#include "platform/core/Log.h"

namespace game {

bool TaskPictures::plainSegments(std::string_view value) {
    if (value.empty() || value.front() == '/' || value.back() == '/') return false;
    if (value.find("{=") != std::string_view::npos || value.find(':') != std::string_view::npos) return false;
    for (const char c : value)
        if (c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    size_t start = 0;
    while (start <= value.size()) {
        const size_t end = std::min(value.find('/', start), value.size());
        const std::string_view segment = value.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        start = end + 1;
    }
    return true;
}

std::string TaskPictures::spliced(std::string_view prefix, const std::string& value,
                                  std::string_view suffix) {
    if (!plainSegments(value)) {
        platform::core::Log::error("TaskPictures: \"" + value + "\" is no plain name for " +
                                   std::string(prefix) + "…" + std::string(suffix) +
                                   ", the placeholder shows");
        return PLACEHOLDER;
    }
    return std::string(prefix) + value + std::string(suffix);
}

bool TaskPictures::plainAddress(std::string_view address) {
    constexpr std::string_view APP = "app:/";
    if (address.substr(0, APP.size()) == APP) return plainSegments(address.substr(APP.size()));
    return plainSegments(address);
}

std::string TaskPictures::firstModeName(const QuestTaskAsset& task) {
    const auto* room = dynamic_cast<const QuestTaskRoomAsset*>(&task);
    if (!room) return "";
    const auto modes = room->modeList();
    return modes.empty() || !modes.front() ? "" : modes.front()->name();
}

std::string TaskPictures::tileIconName(const QuestTaskAsset& task, bool characterTile) {
    const QuestTaskType& type = task.type();
    if (characterTile) return type == QuestTaskType::COLLECTION ? "collection" : "character_quest";
    if (type == QuestTaskType::ROOM || type == QuestTaskType::ANYROOM) return "default";
    if (type == QuestTaskType::MODE) {
        // A mode task that names no mode shows the plain room icon.
        const std::string mode = firstModeName(task);
        return mode.empty() ? "default" : "mode_" + mode;
    }
    if (type == QuestTaskType::PUZZLE || type == QuestTaskType::PUZZLE_PIECE) return "puzzle";
    return type.name();
}

std::string TaskPictures::tileIcon(const QuestTaskAsset& task, bool characterTile) {
    return spliced(TASK_ICONS, tileIconName(task, characterTile), ".png");
}

}  // namespace game

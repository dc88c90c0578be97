/*
 * Turns a quest task into the addresses of its pictures, mostly by choosing on the task's type.
 * Names taken from the task go through spliced(), and whole addresses found by a lookup go through
 * checked(); both rest on plainSegments() and fall back to PLACEHOLDER with a log line. The class
 * keeps no state, so calls may come in any order. What a task does not hold itself is supplied by
 * the caller in Lookups, whose functions may be left empty.
 */
#include "game/view/controlMenu/tasksMenu/TaskPictures.h"

#include <algorithm>

#include "game/asset/common/cases/QuestTaskAnomalyAsset.h"
#include "game/asset/common/cases/QuestTaskAsset.h"
#include "game/asset/common/cases/QuestTaskCollectionAsset.h"
#include "game/asset/common/cases/QuestTaskItemAsset.h"
#include "game/asset/common/cases/QuestTaskRoomAsset.h"
#include "game/asset/common/cases/QuestTaskSnetchenAsset.h"
#include "game/model/cases/quest/tasks/QuestTaskType.h"
#include "game/model/room/RoomGameModeType.h"
#include "platform/core/Log.h"

namespace game {

bool TaskPictures::plainSegments(std::string_view value) {
    // The test for empty has to come first, since front() and back() are undefined on an empty
    // view.
    if (value.empty() || value.front() == '/' || value.back() == '/') return false;
    if (value.find("{=") != std::string_view::npos || value.find(':') != std::string_view::npos) return false;
    // The cast matters where char is signed: bytes from 0x80 up, as in UTF-8 letters, would be
    // negative there and count as control characters.
    for (const char c : value)
        if (c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    size_t start = 0;
    // Runs while start is at most the size, so the last segment is checked too. For "a/b" it sees
    // "a" with end 1, then "b" with end 3, and stops at start 4; "a//b" gives an empty segment and
    // is refused.
    while (start <= value.size()) {
        const size_t end = std::min(value.find('/', start), value.size());
        const std::string_view segment = value.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        start = end + 1;
    }
    return true;
}

// Only the value is checked; prefix and suffix are joined as given, which lets a caller pass a
// prefix with "app:/". An empty value is not plain, so callers can pass "" for a missing name and
// get the placeholder. For example "common/icons/", "attic" and "_pin.png" give
// "common/icons/attic_pin.png".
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

// A task of another class, an empty mode list and a null first entry all give "", so callers need
// only one test.
std::string TaskPictures::firstModeName(const QuestTaskAsset& task) {
    const auto* room = dynamic_cast<const QuestTaskRoomAsset*>(&task);
    if (!room) return "";
    const auto modes = room->modeList();
    return modes.empty() || !modes.front() ? "" : modes.front()->name();
}

std::string TaskPictures::tileIconName(const QuestTaskAsset& task, bool characterTile) {
    const QuestTaskType& type = task.type();
    // Tested before everything else: on a character tile the type matters only for telling a
    // collection from the rest.
    if (characterTile) return type == QuestTaskType::COLLECTION ? "collection" : "character_quest";
    if (type == QuestTaskType::ROOM || type == QuestTaskType::ANYROOM) return "default";
    if (type == QuestTaskType::MODE) {
        // A mode task that names no mode shows the plain room icon.
        const std::string mode = firstModeName(task);
        return mode.empty() ? "default" : "mode_" + mode;
    }
    if (type == QuestTaskType::PUZZLE || type == QuestTaskType::PUZZLE_PIECE) return "puzzle";
    // Other types use their own name as the file name, so a new type needs a picture of that name
    // under TASK_ICONS.
    return type.name();
}

std::string TaskPictures::tileIcon(const QuestTaskAsset& task, bool characterTile) {
    return spliced(TASK_ICONS, tileIconName(task, characterTile), ".png");
}

namespace {

// An address read whole from the project files, or the placeholder.
std::string checked(const std::string& address) {
    // Returned unchanged when it passes, with or without the "app:/" in front.
    if (TaskPictures::plainAddress(address)) return address;
    platform::core::Log::error("TaskPictures: \"" + address +
                               "\" is no plain picture address, the placeholder shows");
    return TaskPictures::PLACEHOLDER;
}

// An unset lookup and an empty answer give the placeholder without a log line; only an answer that
// is no plain address is logged, by checked(). The function is tested before the call because
// calling an empty std::function throws.
std::string lookedUp(const std::function<std::string(const std::string&)>& lookup, const std::string& key) {
    const std::string found = lookup ? lookup(key) : "";
    return found.empty() ? TaskPictures::PLACEHOLDER : checked(found);
}

}  // namespace

// Each branch returns, so the first matching type decides, and a type that is not listed ends at
// the placeholder. The result is never empty.
std::string TaskPictures::iconSource(const QuestTaskAsset& task, const Lookups& lookups) {
    const QuestTaskType& type = task.type();
    const std::string& room = task.roomID();
    if (type == QuestTaskType::ROOM || type == QuestTaskType::RESEARCH)
        return spliced("common/icons/", room, "_pin.png");
    if (type == QuestTaskType::ANYROOM) return PLACEHOLDER;
    if (type == QuestTaskType::MODE) {
        const std::string mode = firstModeName(task);
        // A mode task that names no mode shows the placeholder.
        return mode.empty() ? PLACEHOLDER : spliced("common/icons/mode_", mode, ".png");
    }
    if (type == QuestTaskType::ANOMALY) {
        const auto* anomaly = dynamic_cast<const QuestTaskAnomalyAsset*>(&task);
        // A task of another class or with an empty name is looked up under DEFAULT_ANOMALY, so the
        // lookup does not get an empty key.
        const std::string name =
            anomaly && !anomaly->anomalyName().empty() ? anomaly->anomalyName() : DEFAULT_ANOMALY;
        return lookedUp(lookups.anomalyPicture, name);
    }
    if (type == QuestTaskType::PUZZLE) return "common/icons/puzzle.png";
    if (type == QuestTaskType::PUZZLE_PIECE) return "common/icons/puzzlePiece.png";
    if (type == QuestTaskType::COLLECTION) {
        const auto* collection = dynamic_cast<const QuestTaskCollectionAsset*>(&task);
        // A collection that is not found shows the placeholder.
        return collection ? lookedUp(lookups.collectionPicture, collection->collectionID()) : PLACEHOLDER;
    }
    if (type == QuestTaskType::MINIGAME) {
        // Looks for a part of the room id, and "pair" wins if both words occur. previewSource()
        // compares the whole id instead, so an id can get the hexagon icon here and not the
        // hexagon preview there.
        if (room.find("pair") != std::string::npos) return "common/icons/game_pair_pin.png";
        if (room.find("hexagon") != std::string::npos) return "common/icons/game_think_pin.png";
        return PLACEHOLDER;
    }
    if (type == QuestTaskType::CRAFT)
        return task.targetImage().empty() ? PLACEHOLDER : checked(task.targetImage());
    if (type == QuestTaskType::ITEM) {
        // Shares cornerPicture(), so the row's icon and the preview's corner follow the same rule
        // on when the item may be seen.
        const std::string picture = cornerPicture(task, lookups);
        return picture.empty() ? PLACEHOLDER : picture;
    }
    if (type == QuestTaskType::SNETCHEN) {
        const auto* snetchen = dynamic_cast<const QuestTaskSnetchenAsset*>(&task);
        // A missing name becomes "", which spliced() refuses and logs, so the placeholder shows.
        return spliced("common/snetchens/", snetchen ? snetchen->snetchenName().value_or("") : "", ".png");
    }
    if (type == QuestTaskType::REPEATED)
        return spliced("common/icons/", lookups.repeatedRoom ? lookups.repeatedRoom() : "", "_pin.png");
    return PLACEHOLDER;
}

// Works from the task alone, without lookups. Types not named here, and minigames other than the
// hexagon one, fall through to the room's location preview at the end.
std::string TaskPictures::previewSource(const QuestTaskAsset& task) {
    const QuestTaskType& type = task.type();
    const std::string& room = task.roomID();
    if (type == QuestTaskType::ANYROOM || type == QuestTaskType::PUZZLE ||
        type == QuestTaskType::PUZZLE_PIECE)
        return "common/icons/puzzles.png";
    if (type == QuestTaskType::COLLECTION) return "common/icons/collections.png";
    if (type == QuestTaskType::MINIGAME && room == "room_minigame_hexagon")
        return "common/icons/Hexagons.png";
    if (type == QuestTaskType::RESEARCH || type == QuestTaskType::CRAFT)
        return spliced("app:/common/crafters/", room, "_prev.png");
    if (type == QuestTaskType::SNETCHEN) {
        const auto* snetchen = dynamic_cast<const QuestTaskSnetchenAsset*>(&task);
        return spliced("common/snetchens/", snetchen ? snetchen->snetchenName().value_or("") : "",
                       "_prev.png");
    }
    if (type == QuestTaskType::REPEATED) return "common/icons/repeated.png";
    if (type == QuestTaskType::ITEM) {
        // An item task carries its own room, which is used in place of the general room id; that
        // id serves only if the cast fails.
        const auto* item = dynamic_cast<const QuestTaskItemAsset*>(&task);
        return spliced("common/loca_previews/", item ? item->room() : room, ".png");
    }
    return spliced("common/loca_previews/", room, ".png");
}

std::string TaskPictures::cornerPicture(const QuestTaskAsset& task, const Lookups& lookups) {
    if (task.type() != QuestTaskType::ITEM) return "";
    const std::string item = task.specialItem().value_or("");
    // A missing item, an unset itemShown and a false answer all hide the item behind the
    // placeholder, and itemPicture is not asked.
    if (item.empty() || !lookups.itemShown || !lookups.itemShown()) return PLACEHOLDER;
    return lookedUp(lookups.itemPicture, item);
}

std::string TaskPictures::characterPreview(const std::string& character) {
    return spliced("common/chars_previews/", character, ".png");
}

// Gives a text key, not the text; just mode and anomaly tasks have one.
std::string TaskPictures::iconHint(const QuestTaskAsset& task) {
    if (task.type() == QuestTaskType::MODE) return "window_quest/tips/mode";
    if (task.type() == QuestTaskType::ANOMALY) return "window_quest/tips/anomaly";
    return "";
}

}  // namespace game

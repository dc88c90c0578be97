#pragma once

#include <string>
#include <string_view>

namespace game {

class QuestTaskAsset;

// The picture addresses of quest tasks. Room ids, mode names, exchange-point names,
// character ids and anomaly pictures come from the project files and are spliced into
// addresses of the data root; a value that is not plain path segments could reach
// another folder, another server or the address template, so it is never spliced: the
// placeholder item picture shows in its place, said once in the log.
class TaskPictures {
public:
    static inline const std::string PLACEHOLDER = "app:/common/items/unknow_item.png";
    static constexpr const char* TASK_ICONS = "common/task_icons/";

    // Non-empty segments joined by "/", none of them "." or "..", with no scheme, no
    // backslash, no template ("{=") and no control characters.
    static bool plainSegments(std::string_view value);
    // `prefix` + `value` + `suffix`, or PLACEHOLDER when the value is not plain.
    static std::string spliced(std::string_view prefix, const std::string& value, std::string_view suffix);
    // Whether a whole address from the project files (an anomaly's picture) may be asked
    // for: an "app:/" address or a plain relative one.
    static bool plainAddress(std::string_view address);

    // The name of the task's first room mode; "" when it names none.
    static std::string firstModeName(const QuestTaskAsset& task);
    // The tile icon's name (the file under TASK_ICONS without ".png").
    static std::string tileIconName(const QuestTaskAsset& task, bool characterTile);
    // The tile icon's address.
    static std::string tileIcon(const QuestTaskAsset& task, bool characterTile);
};

}  // namespace game

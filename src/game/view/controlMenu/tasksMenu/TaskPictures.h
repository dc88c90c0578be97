#pragma once

#include <functional>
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

    // What the sources of a task's pictures look up elsewhere; a lookup left out finds
    // nothing.
    struct Lookups {
        // The picture address of the anomaly of that name; "" for none.
        std::function<std::string(const std::string&)> anomalyPicture;
        // The picture of the item named as the collection; "" for none.
        std::function<std::string(const std::string&)> collectionPicture;
        // The picture of an item; "" for none.
        std::function<std::string(const std::string&)> itemPicture;
        // Whether the task's special item is shown (said so, done or held).
        std::function<bool()> itemShown;
        // The room assigned to the task of a repeated quest; "" for none.
        std::function<std::string()> repeatedRoom;
    };

    static constexpr const char* DEFAULT_ANOMALY = "garguly";

    // The task icon of the quest window's rows.
    static std::string iconSource(const QuestTaskAsset& task, const Lookups& lookups);
    // The quest window's large picture; "" for none.
    static std::string previewSource(const QuestTaskAsset& task);
    // The item picture in the preview's corner: an "item" task's special item when it is
    // shown, else the placeholder; "" for every other kind.
    static std::string cornerPicture(const QuestTaskAsset& task, const Lookups& lookups);
    // A character quest's preview.
    static std::string characterPreview(const std::string& character);
    // The hint key of a tap on the icon; "" for none.
    static std::string iconHint(const QuestTaskAsset& task);

    // The name of the task's first room mode; "" when it names none.
    static std::string firstModeName(const QuestTaskAsset& task);
    // The tile icon's name (the file under TASK_ICONS without ".png").
    static std::string tileIconName(const QuestTaskAsset& task, bool characterTile);
    // The tile icon's address.
    static std::string tileIcon(const QuestTaskAsset& task, bool characterTile);
};

}  // namespace game

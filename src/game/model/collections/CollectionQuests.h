#pragma once

#include <optional>
#include <string>

namespace game {

// What the collections window and the apartment's corner button ask of the quests: the
// collection that the running collection task names and whether an unlock quest is done.
// The quests provide it; while none is mapped no task runs and no unlock quest counts as
// done.
class CollectionQuests {
public:
    virtual ~CollectionQuests() = default;
    // The collection of the first active story task of the current case whose type is
    // "collection"; none without such a task.
    virtual std::optional<std::string> questCollectionId() const = 0;
    // Whether the quest of that id, looked up over all cases, is completed; false for a
    // quest no case has.
    virtual bool isQuestCompleted(const std::string& questId) const = 0;
};

}  // namespace game

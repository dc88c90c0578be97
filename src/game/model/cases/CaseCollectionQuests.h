#pragma once

#include <optional>
#include <string>

#include "game/model/collections/CollectionQuests.h"
#include "platform/mvc/Injector.h"

namespace game {

class CaseProfile;
class CasesList;

// The story's answers to the collections window and the apartment's corner button: the
// collection of the current case's running collection task, and whether a quest of any
// case is completed. The cases come with the common data: until then no task runs and no
// quest is completed.
class CaseCollectionQuests final : public CollectionQuests {
public:
    void inject(platform::mvc::Injector& in) { _injector = &in; }

    std::optional<std::string> questCollectionId() const override;
    bool isQuestCompleted(const std::string& questId) const override;

private:
    std::shared_ptr<CaseProfile> currentCase() const;
    std::shared_ptr<CasesList> cases() const;

    platform::mvc::Injector* _injector = nullptr;
};

}  // namespace game

#pragma once

#include "game/application/FeatureConfig.h"
#include "game/application/TypeList.h"
#include "game/notify/NtfAllSnetchensLoaded.h"
#include "game/notify/NtfCaseCompleted.h"
#include "game/notify/NtfCaseLoaded.h"
#include "game/notify/NtfCaseSectionStatusChanged.h"
#include "game/notify/NtfCraftRemoved.h"
#include "game/notify/NtfCraftStarted.h"
#include "game/notify/NtfNoCraftsAvailable.h"
#include "game/notify/NtfProfilePrepeared.h"
#include "game/notify/NtfQuestCompleted.h"
#include "game/notify/NtfQuestStarted.h"
#include "game/notify/NtfQuestTaskAdded.h"
#include "game/notify/NtfQuestTaskCompleted.h"
#include "game/notify/NtfQuestTaskRemoved.h"
#include "game/notify/NtfQuestTaskRequest.h"
#include "game/notify/NtfQuestTaskStatusChanged.h"
#include "game/notify/NtfReadyChangeCase.h"
#include "game/notify/NtfResearchCompleted.h"
#include "game/notify/NtfSideQuestTaskRequest.h"

namespace game {

// The wiring of cases and quests, the laboratory and the exchange points: their
// notifications, the commands of the section events and the named location resolver.
class CaseConfig : public FeatureConfig {
public:
    // Mapped as singletons, first.
    using Notifications =
        TypeList<NtfCaseCompleted, NtfCaseLoaded, NtfQuestTaskAdded, NtfQuestTaskRemoved, NtfQuestTaskRequest,
                 NtfSideQuestTaskRequest, NtfQuestTaskCompleted, NtfQuestTaskStatusChanged,
                 NtfReadyChangeCase, NtfQuestCompleted, NtfQuestStarted, NtfCraftStarted, NtfCraftRemoved,
                 NtfNoCraftsAvailable, NtfResearchCompleted, NtfAllSnetchensLoaded>;

    // Notifications that their commands make shared instances; mapped as singletons here
    // until those commands exist, so that senders and listeners already share one.
    using AwaitingCommands = TypeList<NtfProfilePrepeared>;

    void configure();
};

}  // namespace game

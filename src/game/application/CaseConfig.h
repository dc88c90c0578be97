#pragma once

#include "game/application/FeatureConfig.h"
#include "game/application/TypeList.h"
#include "game/model/RestartListener.h"
#include "game/notify/NtfAllSnetchensLoaded.h"
#include "game/notify/NtfCaseCompleted.h"
#include "game/notify/NtfCaseLoaded.h"
#include "game/notify/NtfCaseSectionStatusChanged.h"
#include "game/notify/NtfCraftRemoved.h"
#include "game/notify/NtfCraftStarted.h"
#include "game/notify/NtfNoCraftsAvailable.h"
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

class CasesList;
class Puzzles;
class SideQuests;

// The wiring of cases and quests, the laboratory and the exchange points: their
// notifications, the cases service, the commands that unlock and show the cases and those
// of the section events, and the named location resolver. The restart request removes
// the story's services again.
class CaseConfig : public FeatureConfig {
public:
    // Mapped as singletons, first.
    using Notifications =
        TypeList<NtfCaseCompleted, NtfCaseLoaded, NtfQuestTaskAdded, NtfQuestTaskRemoved, NtfQuestTaskRequest,
                 NtfSideQuestTaskRequest, NtfQuestTaskCompleted, NtfQuestTaskStatusChanged,
                 NtfReadyChangeCase, NtfQuestCompleted, NtfQuestStarted, NtfCraftStarted, NtfCraftRemoved,
                 NtfNoCraftsAvailable, NtfResearchCompleted, NtfAllSnetchensLoaded>;

    // The services, made on first request (the common data asks for the cases list).
    using Services = TypeList<CasesList>;
    // Removed on restart in this order, each when mapped.
    using RemovedOnRestart = TypeList<CasesList, Puzzles, SideQuests>;

    void configure();

private:
    RestartListener _restart;
};

}  // namespace game

/*
 * Works out which event the notification service has to wait for and passes it on together with
 * four injected signals: item received, item used, quest completed and quest started. The event
 * comes from the project settings when they can be reached, else from a fixed default.
 */
#include "game/command/localNotify/AddNotifyRequest.h"

#include "game/asset/common/project/CommonProjectAssets.h"
#include "game/asset/common/settings/ProjectSettingsAsset.h"
#include "game/model/assets/CommonAssets.h"
#include "game/model/cases/EventStatus.h"
#include "game/model/cases/EventType.h"
#include "game/model/interviews/EventParams.h"
#include "game/model/localNotification/LocalNotifiControllerImp.h"
#include "game/notify/NtfApplyItemEffect.h"
#include "game/notify/NtfInventoryItemAssetAdded.h"
#include "game/notify/NtfQuestCompleted.h"
#include "game/notify/NtfQuestStarted.h"
#include "game/utils/FillIfMapped.h"

namespace game {

void AddNotifyRequest::inject(platform::mvc::Injector& in) {
    in.fill(_notifications);
    fillIfMapped(in, _commonAssets);
    fillIfMapped(in, _itemReceived);
    fillIfMapped(in, _itemUsed);
    fillIfMapped(in, _questCompleted);
    fillIfMapped(in, _questStarted);
}

void AddNotifyRequest::execute() {
    // The wait exists only in LocalNotifiControllerImp; with another implementation injected the
    // command does nothing.
    const auto service = std::dynamic_pointer_cast<LocalNotifiControllerImp>(_notifications);
    if (!service) return;
    // The assets, their records and the settings may each be null, and a gap at any step leads to
    // the default event.
    const auto records = _commonAssets ? _commonAssets->records() : nullptr;
    const auto settings = records ? records->projectSettingsAsset() : nullptr;
    service->listenForPermission(
        settings ? settings->notifyEventParams() : EventParams(EventType::QUEST, EventStatus::COMPLETED, "3"),
        {_itemReceived, _itemUsed, _questCompleted, _questStarted});
}

}  // namespace game

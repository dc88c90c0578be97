#pragma once

#include <memory>

#include "platform/mvc/Injector.h"

namespace game {

class CommonAssets;
class LocalNotifiController;
class NtfApplyItemEffect;
class NtfInventoryItemAssetAdded;
class NtfQuestCompleted;
class NtfQuestStarted;

// Before notifications are enabled: the notification service waits for the project's
// enabling event (`notifyRequestonEvent`; a quest "3" completed by default).
class AddNotifyRequest {
public:
    void inject(platform::mvc::Injector& in);
    void execute();

private:
    std::shared_ptr<CommonAssets> _commonAssets;
    std::shared_ptr<LocalNotifiController> _notifications;
    std::shared_ptr<NtfInventoryItemAssetAdded> _itemReceived;
    std::shared_ptr<NtfApplyItemEffect> _itemUsed;
    std::shared_ptr<NtfQuestCompleted> _questCompleted;
    std::shared_ptr<NtfQuestStarted> _questStarted;
};

}  // namespace game

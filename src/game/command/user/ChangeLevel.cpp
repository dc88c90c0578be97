#include "game/command/user/ChangeLevel.h"

#include "game/asset/common/levels/UserLevelAsset.h"
#include "game/asset/common/levels/UserLevelingAsset.h"
#include "game/model/data/Statistics.h"
#include "game/model/data/StatisticsEventType.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/metrics/FBStatController.h"
#include "game/model/profile/UserExpirience.h"
#include "game/model/profile/UserHardCurrencyValue.h"
#include "game/model/profile/UserLevel.h"
#include "game/model/profile/UserSoftCurrencyValue.h"
#include "game/model/screens/CurrentScreen.h"
#include "game/notify/NtfLevelUpWindowRequest.h"

namespace game {

void ChangeLevel::inject(platform::mvc::Injector& in) {
    in.fill(_guard, _userLevel, _userExpirience, _soft, _hard, _items, _windowRequest);
    if (in.hasMapping<CurrentScreen>()) in.fill(_currentScreen);
    if (in.hasMapping<FBStatController>()) in.fill(_fbStat);
}

void ChangeLevel::execute(const std::shared_ptr<UserExpirience>&) {
    if (_guard->running) return;
    _guard->running = true;
    struct Release {
        LevelChangeGuard& guard;
        ~Release() { guard.running = false; }
    } release{*_guard};
    while (true) {
        const int32_t threshold = _userLevel->experienceNextLevel();
        if (_userExpirience->experience() < threshold) return;
        const int32_t level = _userLevel->level() + 1;
        {
            platform::core::Value args = platform::core::Value::object();
            args.set("level", level);
            const Statistics::Case levelUp(StatisticsEvent(StatisticsEventType::LEVEL_UP, args));
            // A level that needs nothing (a row without experience, or none) takes nothing off.
            _userExpirience->setExperience(_userExpirience->experience() - std::max(threshold, 0));
            _userLevel->appendLevel();
            if (_fbStat) _fbStat->logEvent(StatisticsEventType::LEVEL_UP, level);
            payLevelLeft(level - 1);
        }
        queueWindow();
        // Such a level rises once a write, or one gain would run through every level like it.
        if (threshold <= 0) return;
    }
}

void ChangeLevel::payLevelLeft(int32_t level) {
    // A level past the table has no row: it pays nothing.
    const auto row = _userLevel->userLevelingAsset()->getLevelAsset(level);
    if (!row) return;
    if (row->softMoney() != 0) _soft->appendSoftCurrencyValue(row->softMoney());
    if (row->hardMoney() != 0) _hard->appendHardCurrencyValue(row->hardMoney());
    for (const std::string& id : row->rewardIdList()) _items->addItem(id, 1);
}

// The window waits for the city map: at once when it is the loaded screen, else when it
// is next ready.
void ChangeLevel::queueWindow() {
    const auto request = _windowRequest;
    if (!_currentScreen) {
        request->dispatch();
        return;
    }
    _currentScreen->registerOnLoadCallback([request] { request->dispatch(); }, &LocationType::MAP);
}

}  // namespace game

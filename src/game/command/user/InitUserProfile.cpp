/*
 * Makes the player's objects in the injector one after another and ends by announcing the profile.
 * inject must have run first, as execute works on the injector kept there. The order counts: the
 * clock and the level guard are mapped before the profile is made, and the metrics record is
 * mapped and the clock started before the items controller is made.
 */
#include "game/command/user/InitUserProfile.h"

#include "game/command/user/ChangeLevel.h"
#include "game/model/ItemsFindController.h"
#include "game/model/collections/Collections.h"
#include "game/model/dataStorage/DataStorage.h"
#include "game/model/dataStorage/table/DataTableType.h"
#include "game/model/dataStorage/table/UserMetricsTableRecord.h"
#include "game/model/inventory/Inventory.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/profile/Profile.h"
#include "game/model/research/Researches.h"
#include "game/model/social/FriendsController.h"
#include "game/model/time/GameTimerImp.h"
#include "game/notify/NtfProfilePrepeared.h"

namespace game {

void InitUserProfile::inject(platform::mvc::Injector& in) {
    _injector = &in;
    in.fill(_dataStorage, _prepared);
}

const DataTableType& InitUserProfile::dataStorageTable() const {
    return DataTableType::USER_METRICS;
}

void InitUserProfile::execute() {
    platform::mvc::Injector& in = *_injector;
    const auto timer = in.getOrCreate<GameTimerImp>();
    if (!in.hasMapping<GameTimer>()) in.map<GameTimer>().toValue(timer);
    // One guard serves the whole context: a nested ChangeLevel run has to see the flag the outer
    // run set, or it would start raising levels itself.
    if (!in.hasMapping<LevelChangeGuard>()) in.map<LevelChangeGuard>().asSingleton();
    const auto profile = in.getOrCreate<Profile>();
    if (!in.hasMapping<Profile>()) in.map<Profile>().toValue(profile);
    // This command is its own data source, so the record comes from the USER_METRICS table at
    // "me"; the cast is unchecked and relies on that table's record type.
    const auto metrics = std::static_pointer_cast<UserMetricsTableRecord>(_dataStorage->getRecord(*this));
    if (!metrics->isExists()) metrics->createRecord();
    // An earlier mapping is replaced, not kept, so the injector hands out the record just read.
    if (in.hasMapping<UserMetricsTableRecord>()) in.unmap<UserMetricsTableRecord>();
    in.map<UserMetricsTableRecord>().toValue(metrics);
    timer->start();
    in.map<ItemsController>().asEagerSingleton();
    // Made the first time a find button asks.
    if (!in.hasMapping<ItemsFindController>()) in.map<ItemsFindController>().asSingleton();
    if (!in.hasMapping<FriendsController>()) in.map<FriendsController>().asEagerSingleton();
    // Made, and registered, the first time something asks for it.
    in.map<Inventory>().asSingleton();
    // Collection finds are heard from the first item the player gets on.
    if (in.hasMapping<Collections>()) in.getInstance<Collections>();
    // The laboratories' researches run on from the profile's start.
    if (in.hasMapping<Researches>()) in.getInstance<Researches>();
    _prepared->dispatch(profile);
}

}  // namespace game

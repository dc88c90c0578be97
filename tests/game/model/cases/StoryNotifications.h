/*
 * Registers the notifications and the opened room that the story's cases, quests and tasks resolve
 * but that the fixture would otherwise lack. StoryFixture::SetUp calls the function before it runs
 * the case and interview configurations, so the types can be resolved from then on. Nothing is
 * created or dispatched by hand here; the function just adds mappings to the injector it is given.
 */
#pragma once

#include "game/model/room/OpenedRoom.h"
#include "game/notify/NtfCollectionCompleted.h"
#include "game/notify/NtfCollectionReady.h"
#include "game/notify/NtfDailyQuestTimerCompleted.h"
#include "game/notify/NtfGameModeRequireAdded.h"
#include "game/notify/NtfGameModeRequireRemoved.h"
#include "game/notify/NtfGameModeRequireRequest.h"
#include "game/notify/NtfLocationReadyToOpen.h"
#include "game/notify/NtfLocationRequest.h"
#include "game/notify/NtfMapRoomSelected.h"
#include "game/notify/NtfMiniGameComplited.h"
#include "game/notify/NtfNewEventStarted.h"
#include "game/notify/NtfPlaRoomProfileUnlock.h"
#include "game/notify/NtfPlayRoomClosed.h"
#include "game/notify/NtfPlayRoomComplete.h"
#include "game/notify/NtfPlayRoomOpened.h"
#include "game/notify/NtfPlayRoomProfileRequest.h"
#include "game/notify/NtfPlayRoomSkillLevelUp.h"
#include "game/notify/NtfQuestTaskBegun.h"
#include "game/notify/NtfRequestDeferredAssets.h"
#include "game/notify/NtfRoomInited.h"
#include "game/notify/NtfSetAnomalyInRoom.h"
#include "game/notify/NtfSnetchenInWorkStatus.h"
#include "game/notify/NtfSnetchenItemPurchased.h"
#include "platform/mvc/Injector.h"

namespace storytest {

// What the cases, their quests and tasks take from the other configurations: the room's
// and the locations' notifications and the opened room, one shared instance each.
inline void mapStoryNotifications(platform::mvc::Injector& in) {
    // Singleton mappings are essential for notifications: the sender and the listener ask the
    // injector separately, and with two instances a dispatch would never reach the listener.
    in.map<game::NtfPlaRoomProfileUnlock>().asSingleton();
    in.map<game::NtfPlayRoomSkillLevelUp>().asSingleton();
    in.map<game::NtfGameModeRequireRequest>().asSingleton();
    in.map<game::NtfGameModeRequireAdded>().asSingleton();
    in.map<game::NtfGameModeRequireRemoved>().asSingleton();
    in.map<game::NtfPlayRoomProfileRequest>().asSingleton();
    in.map<game::NtfSetAnomalyInRoom>().asSingleton();
    in.map<game::NtfPlayRoomComplete>().asSingleton();
    in.map<game::NtfPlayRoomOpened>().asSingleton();
    in.map<game::NtfPlayRoomClosed>().asSingleton();
    in.map<game::NtfRoomInited>().asSingleton();
    in.map<game::NtfMapRoomSelected>().asSingleton();
    // This one is shared state, not a signal, and it has to be one instance for the same reason:
    // what one user sets must be what another reads.
    in.map<game::OpenedRoom>().asSingleton();
    in.map<game::NtfLocationRequest>().asSingleton();
    // StoryFixture::listen subscribes to this type and to NtfRequestDeferredAssets below. The
    // other types it listens to, such as NtfCaseLoaded and NtfQuestStarted, are not mapped here.
    in.map<game::NtfLocationReadyToOpen>().asSingleton();
    in.map<game::NtfRequestDeferredAssets>().asSingleton();
    in.map<game::NtfQuestTaskBegun>().asSingleton();
    // Heard by the side quests, which the case wiring makes, and by the feature tasks.
    in.map<game::NtfDailyQuestTimerCompleted>().asSingleton();
    in.map<game::NtfNewEventStarted>().asSingleton();
    // CollectionsFixture maps this type for itself, so a fixture that combines both setups would
    // map it twice.
    in.map<game::NtfCollectionCompleted>().asSingleton();
    in.map<game::NtfCollectionReady>().asSingleton();
    in.map<game::NtfMiniGameComplited>().asSingleton();
    in.map<game::NtfSnetchenInWorkStatus>().asSingleton();
    in.map<game::NtfSnetchenItemPurchased>().asSingleton();
}

}  // namespace storytest

#pragma once

#include "game/application/FeatureConfig.h"
#include "game/application/TypeList.h"
#include "game/notify/NtfAddClickEffect.h"
#include "game/notify/NtfAnimatePowerUp.h"
#include "game/notify/NtfClearRoomEffects.h"
#include "game/notify/NtfCloseRoom.h"
#include "game/notify/NtfFindItemInRoom.h"
#include "game/notify/NtfFlashLightPowerUpActivated.h"
#include "game/notify/NtfGameModeRequireAdded.h"
#include "game/notify/NtfGameModeRequireRemoved.h"
#include "game/notify/NtfGameModeRequireRequest.h"
#include "game/notify/NtfLaserPowerUpActivated.h"
#include "game/notify/NtfMapRoomOpen.h"
#include "game/notify/NtfMapRoomSelected.h"
#include "game/notify/NtfNotHOGRoomClosed.h"
#include "game/notify/NtfNotHOGRoomOpened.h"
#include "game/notify/NtfOverTimePowerUPActivated.h"
#include "game/notify/NtfOverTimeWindow.h"
#include "game/notify/NtfPlaRoomProfileUnlock.h"
#include "game/notify/NtfPlayRoomAnomalyAnimate.h"
#include "game/notify/NtfPlayRoomClickMissed.h"
#include "game/notify/NtfPlayRoomClosed.h"
#include "game/notify/NtfPlayRoomComplete.h"
#include "game/notify/NtfPlayRoomFreezeTime.h"
#include "game/notify/NtfPlayRoomItemClicked.h"
#include "game/notify/NtfPlayRoomItemFound.h"
#include "game/notify/NtfPlayRoomItemInStackChanged.h"
#include "game/notify/NtfPlayRoomItemInStackUpdated.h"
#include "game/notify/NtfPlayRoomItemRemovedFromStack.h"
#include "game/notify/NtfPlayRoomItemVisibleChanged.h"
#include "game/notify/NtfPlayRoomOpened.h"
#include "game/notify/NtfPlayRoomPowerupActivated.h"
#include "game/notify/NtfPlayRoomProfileRequest.h"
#include "game/notify/NtfPlayRoomReady.h"
#include "game/notify/NtfPlayRoomScorePaused.h"
#include "game/notify/NtfPlayRoomScoreResumed.h"
#include "game/notify/NtfPlayRoomStartAnimationComplete.h"
#include "game/notify/NtfPlayRoomSuspended.h"
#include "game/notify/NtfPlayRoomUnFreezeTime.h"
#include "game/notify/NtfRequestCurrentWordItemsState.h"
#include "game/notify/NtfRoomBottomMenuReady.h"
#include "game/notify/NtfRoomInited.h"
#include "game/notify/NtfRoomItemNameFilter.h"
#include "game/notify/NtfRoomMissClick.h"
#include "game/notify/NtfRoomStarted.h"
#include "game/notify/NtfRoomTaskPickup.h"
#include "game/notify/NtfRoomTimeWarning.h"
#include "game/notify/NtfRoomTopMenuReady.h"
#include "game/notify/NtfScrollToInRoom.h"
#include "game/notify/NtfStartRoomCompleteCommand.h"
#include "game/notify/NtfTutorRoomTopPanelAnimate.h"
#include "game/notify/NtfWordItemsListBoxCreated.h"
#include "game/notify/NtfisWindowOpened.h"

namespace game {

class RoomModeFactories;

// The room's wiring: the notifications of play, of the room's view and of its tutorials, the
// commands that open, complete, suspend and close a room, the opened room, the play modes'
// factories, the room's windows and their mediators.
class RoomConfig : public FeatureConfig {
public:
    // Mapped as singletons, first.
    using Notifications = TypeList<
        NtfAddClickEffect, NtfAnimatePowerUp, NtfCloseRoom, NtfFindItemInRoom, NtfScrollToInRoom,
        NtfFlashLightPowerUpActivated, NtfGameModeRequireAdded, NtfGameModeRequireRemoved,
        NtfGameModeRequireRequest, NtfisWindowOpened, NtfLaserPowerUpActivated, NtfNotHOGRoomOpened,
        NtfNotHOGRoomClosed, NtfOverTimePowerUPActivated, NtfOverTimeWindow, NtfPlayRoomAnomalyAnimate,
        NtfPlayRoomClosed, NtfPlayRoomComplete, NtfStartRoomCompleteCommand, NtfPlayRoomFreezeTime,
        NtfPlayRoomItemClicked, NtfPlayRoomItemFound, NtfPlayRoomItemInStackChanged,
        NtfPlayRoomItemInStackUpdated, NtfPlayRoomItemRemovedFromStack, NtfPlayRoomItemVisibleChanged,
        NtfPlayRoomOpened, NtfPlayRoomPowerupActivated, NtfPlayRoomProfileRequest, NtfPlaRoomProfileUnlock,
        NtfPlayRoomReady, NtfPlayRoomScorePaused, NtfPlayRoomScoreResumed, NtfPlayRoomStartAnimationComplete,
        NtfPlayRoomUnFreezeTime, NtfRequestCurrentWordItemsState, NtfRoomBottomMenuReady, NtfRoomInited,
        NtfRoomMissClick, NtfRoomStarted, NtfRoomTimeWarning, NtfRoomTopMenuReady, NtfClearRoomEffects,
        NtfRoomItemNameFilter, NtfTutorRoomTopPanelAnimate, NtfRoomTaskPickup>;

    // Notifications that their commands make shared instances, mapped as singletons until
    // those commands exist; none wait now.
    using AwaitingCommands = TypeList<>;

    void configure();
    // The countdown controller plays the words, mixed words, shadows, night, time,
    // invisible ink, zoom and ultraviolet modes; the mini-game controller the two
    // mini-game modes.
    static void registerControllers(RoomModeFactories& factories);
    // Every play mode shows its room in RoomView; the split layout in RoomSplitView.
    static void registerViewPorts(RoomModeFactories& factories);
    // The search list's entry of each list mode.
    static void registerRenderers(RoomModeFactories& factories);
    // The night spotlight and the ultraviolet lamp, drawn by the display's painter.
    static void registerFilters(RoomModeFactories& factories, platform::mvc::Injector& in);
};

}  // namespace game

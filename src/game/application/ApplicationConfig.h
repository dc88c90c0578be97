/*
 * Declares the wiring object through which the game's parts find each other by type. A caller runs
 * inject first, which supplies what the mapping steps work on, then configure, which needs no more
 * input; a later restart request leads through the listener to onRestart. The type lists are
 * compile-time data, so sharing one more notification means including its header and naming it in
 * the list. Sharing matters because code dispatches on whichever instance the injector returns,
 * and a listener on a different instance would hear nothing.
 */
#pragma once

#include <memory>

#include "game/application/TypeList.h"
#include "game/model/RestartListener.h"
#include "game/notify/NtfAddClaims.h"
#include "game/notify/NtfAddInAppItem.h"
#include "game/notify/NtfAddNotifyRequest.h"
#include "game/notify/NtfAnimateCollectComplete.h"
#include "game/notify/NtfAnimateCollectionCollect.h"
#include "game/notify/NtfAnimateQuestIcon.h"
#include "game/notify/NtfAnimatedObjectReady.h"
#include "game/notify/NtfApplicationScreenChanged.h"
#include "game/notify/NtfApplyPurchase.h"
#include "game/notify/NtfAssetsLoadProgress.h"
#include "game/notify/NtfAssetsStatusChanged.h"
#include "game/notify/NtfAtlasItemRemoved.h"
#include "game/notify/NtfBuffAdded.h"
#include "game/notify/NtfBuffRemoved.h"
#include "game/notify/NtfBuffRequest.h"
#include "game/notify/NtfBuyTransactionTestClass.h"
#include "game/notify/NtfCharacterReady.h"
#include "game/notify/NtfCollectionCompleted.h"
#include "game/notify/NtfCollectionReady.h"
#include "game/notify/NtfCollectionScroll.h"
#include "game/notify/NtfCompleteCollection.h"
#include "game/notify/NtfConditionTargetCLicked.h"
#include "game/notify/NtfConditionUpdate.h"
#include "game/notify/NtfConnectionLost.h"
#include "game/notify/NtfConnectionProblem.h"
#include "game/notify/NtfCurrentFriendChange.h"
#include "game/notify/NtfDailyQuestTimerCompleted.h"
#include "game/notify/NtfDataStorageRecordAdded.h"
#include "game/notify/NtfDataStorageRecordRemoved.h"
#include "game/notify/NtfDataStorageRecordUpdate.h"
#include "game/notify/NtfDataStorageRequestedFileSize.h"
#include "game/notify/NtfDeactivateStep.h"
#include "game/notify/NtfDisplayTargetRequest.h"
#include "game/notify/NtfFrostAnomalyMove.h"
#include "game/notify/NtfGenerateDropItem.h"
#include "game/notify/NtfHexagonItemMach.h"
#include "game/notify/NtfHexagonPositionChanged.h"
#include "game/notify/NtfIndicatorSwitch.h"
#include "game/notify/NtfInitUserProfile.h"
#include "game/notify/NtfInventoryItemAssetAdded.h"
#include "game/notify/NtfInventoryItemAssetRemoved.h"
#include "game/notify/NtfLocationReadyToOpen.h"
#include "game/notify/NtfLocationRequest.h"
#include "game/notify/NtfManualConditionTargetCLicked.h"
#include "game/notify/NtfManualRunTutor.h"
#include "game/notify/NtfMiniGameChanged.h"
#include "game/notify/NtfMiniGameComplited.h"
#include "game/notify/NtfMiniGameReady.h"
#include "game/notify/NtfMinigameOpen.h"
#include "game/notify/NtfMinigamePairItemClicked.h"
#include "game/notify/NtfMinigamePairItemMach.h"
#include "game/notify/NtfMinigamePairItemMissClicked.h"
#include "game/notify/NtfNavigateTo.h"
#include "game/notify/NtfNeedCollectionIndicator.h"
#include "game/notify/NtfNeedMoreSpace.h"
#include "game/notify/NtfNewEventStarted.h"
#include "game/notify/NtfPickFriend.h"
#include "game/notify/NtfPlayRoomSkillLevelUp.h"
#include "game/notify/NtfPreloaderCompleted.h"
#include "game/notify/NtfPreloaderStarted.h"
#include "game/notify/NtfPurchaseFail.h"
#include "game/notify/NtfPuzzleAdded.h"
#include "game/notify/NtfPuzzleChanged.h"
#include "game/notify/NtfPuzzleCompleted.h"
#include "game/notify/NtfPuzzlePieceAdded.h"
#include "game/notify/NtfPuzzleReady.h"
#include "game/notify/NtfQuestTaskBegun.h"
#include "game/notify/NtfReadyPlayOffline.h"
#include "game/notify/NtfRemoveFromSceneDropItem.h"
#include "game/notify/NtfRequestDeferredAssets.h"
#include "game/notify/NtfRequestFirstTimePlay.h"
#include "game/notify/NtfRequestToDisposeShowMeHow.h"
#include "game/notify/NtfResetStorage.h"
#include "game/notify/NtfResetTutorProgress.h"
#include "game/notify/NtfResourceAdded.h"
#include "game/notify/NtfResourceCheckStarted.h"
#include "game/notify/NtfResourceReferCompleted.h"
#include "game/notify/NtfResourceReferRemoved.h"
#include "game/notify/NtfResourceRemoved.h"
#include "game/notify/NtfRestartUserSession.h"
#include "game/notify/NtfRoomOpenedPowerUps.h"
#include "game/notify/NtfSaveTutorState.h"
#include "game/notify/NtfScreenResized.h"
#include "game/notify/NtfSelectAccount.h"
#include "game/notify/NtfSendAnswer.h"
#include "game/notify/NtfSendGlobalTutorPoint.h"
#include "game/notify/NtfSetAnomalyInRoom.h"
#include "game/notify/NtfShowCollectionProgress.h"
#include "game/notify/NtfShowItemInfo.h"
#include "game/notify/NtfShowMeQuestPanel.h"
#include "game/notify/NtfShowNextActiveOffer.h"
#include "game/notify/NtfShowTutorItem.h"
#include "game/notify/NtfSnetchenInWorkStatus.h"
#include "game/notify/NtfSnetchenItemPurchased.h"
#include "game/notify/NtfStandartBuyItem.h"
#include "game/notify/NtfStartMinigame.h"
#include "game/notify/NtfTesting.h"
#include "game/notify/NtfTryCompleteCollection.h"
#include "game/notify/NtfTutorPointerRequest.h"
#include "game/notify/NtfTutorZoomed.h"
#include "game/notify/NtfUpdateChangeCount.h"
#include "game/notify/NtfUpdateMapPins.h"
#include "game/notify/NtfUpdateMinigameProgress.h"
#include "game/notify/NtfUserExperienceChanged.h"
#include "game/notify/NtfUserLevelChanged.h"
#include "game/notify/NtfUserProfileHealthChanged.h"
#include "game/notify/NtfUserProfileHealthMaxChanged.h"
#include "game/notify/NtfUserWishesChanged.h"
#include "game/notify/NtfWindowAdded.h"
#include "game/notify/NtfWindowRemoved.h"
#include "game/utils/extensions/actor/ActorInjector.h"
#include "platform/mvc/CommandMap.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/MediatorMap.h"

namespace platform::display {
// Held only through a shared pointer below, so the name is enough and the includers of this header
// need not pull in the display list.
class DisplayList;
}

namespace game {

// Only a pointer to it is returned below, so an incomplete type will do; a caller that reads the
// parts needs the full definition.
class KeyframeViewParts;

// The central configuration of the context, applied right after the platform's: the
// notifications that several features share, the services, the commands and the
// mediators of the frame and of most features, and last the starter, whose registration
// sets the game going. On the restart request it removes its services' mappings again.
class ApplicationConfig {
public:
    // The shared notifications, each mapped as a singleton in the first step.
    using Notifications = TypeList<
        NtfTesting, NtfIndicatorSwitch, NtfWindowAdded, NtfWindowRemoved, NtfApplicationScreenChanged,
        NtfScreenResized, NtfReadyPlayOffline, NtfConnectionLost, NtfNeedMoreSpace,
        NtfDataStorageRequestedFileSize, NtfDataStorageRecordAdded, NtfDataStorageRecordRemoved,
        NtfDataStorageRecordUpdate, NtfRequestDeferredAssets, NtfResetStorage, NtfRestartUserSession,
        NtfSelectAccount, NtfAddClaims, NtfConnectionProblem, NtfInventoryItemAssetAdded,
        NtfInventoryItemAssetRemoved, NtfAssetsLoadProgress, NtfAssetsStatusChanged, NtfAtlasItemRemoved,
        NtfResourceAdded, NtfResourceReferCompleted, NtfResourceReferRemoved, NtfResourceRemoved,
        NtfAnimateCollectComplete, NtfShowItemInfo, NtfCompleteCollection, NtfShowCollectionProgress,
        NtfBuffAdded, NtfBuffRemoved, NtfBuffRequest, NtfTryCompleteCollection, NtfCollectionScroll,
        NtfCollectionCompleted, NtfCollectionReady, NtfUserExperienceChanged, NtfUserLevelChanged,
        NtfInitUserProfile, NtfUserProfileHealthChanged, NtfUserProfileHealthMaxChanged, NtfUserWishesChanged,
        NtfNeedCollectionIndicator, NtfSetAnomalyInRoom, NtfRoomOpenedPowerUps, NtfPlayRoomSkillLevelUp,
        NtfGenerateDropItem, NtfRemoveFromSceneDropItem, NtfFrostAnomalyMove, NtfDailyQuestTimerCompleted,
        NtfAnimateQuestIcon, NtfLocationRequest, NtfLocationReadyToOpen, NtfUpdateMapPins, NtfNewEventStarted,
        NtfCharacterReady, NtfPuzzleAdded, NtfPuzzleChanged, NtfPuzzleCompleted, NtfPuzzlePieceAdded,
        NtfPuzzleReady, NtfUpdateChangeCount, NtfSendAnswer, NtfHexagonItemMach, NtfMinigamePairItemMach,
        NtfMinigamePairItemMissClicked, NtfMinigamePairItemClicked, NtfHexagonPositionChanged,
        NtfMiniGameChanged, NtfMiniGameComplited, NtfMiniGameReady, NtfStartMinigame,
        NtfUpdateMinigameProgress, NtfSnetchenItemPurchased, NtfSnetchenInWorkStatus, NtfNavigateTo,
        NtfPurchaseFail, NtfBuyTransactionTestClass, NtfApplyPurchase, NtfAddInAppItem,
        NtfShowNextActiveOffer, NtfPickFriend, NtfCurrentFriendChange, NtfAnimatedObjectReady,
        NtfRequestFirstTimePlay, NtfShowMeQuestPanel, NtfConditionTargetCLicked, NtfConditionUpdate,
        NtfDeactivateStep, NtfManualConditionTargetCLicked, NtfManualRunTutor, NtfResetTutorProgress,
        NtfSaveTutorState, NtfSendGlobalTutorPoint, NtfShowTutorItem, NtfTutorPointerRequest, NtfTutorZoomed,
        NtfDisplayTargetRequest, NtfRequestToDisposeShowMeHow, NtfAddNotifyRequest>;

    // Spelled out because the deleted copy constructor below counts as a declared constructor and
    // would suppress the implicit default one. The four shared pointers of a new object are null
    // until they are filled.
    ApplicationConfig() = default;
    ~ApplicationConfig();
    // Deleting the copies also leaves the class without implicit moves, so an object stays at the
    // address where it was made. A callback bound to that address, as a restart listener needs to
    // reach onRestart, cannot end up pointing at a moved or duplicated object.
    ApplicationConfig(const ApplicationConfig&) = delete;
    ApplicationConfig& operator=(const ApplicationConfig&) = delete;

    // Notifications that only their commands make shared instances, mapped as singletons
    // here while a command of theirs is not mapped yet: none now, every one has its command.
    using AwaitingCommands = TypeList<>;

    // Has to run before configure, since the constructor leaves the pointers null. No field holds
    // the plain injector itself; the later steps reach it through injector().
    void inject(platform::mvc::Injector& in);
    // Takes no arguments and relies on what inject has stored. The notifications come before
    // everything else so that a service, command or mediator asking for one gets the shared
    // instance.
    void configure();

    // The view's list layouts and radial mask, as the keyframe layer's items take them.
    static std::shared_ptr<KeyframeViewParts> keyframeViewParts();

private:
    // The const covers this object only: the returned injector can still be changed, which the
    // mapping steps need.
    platform::mvc::Injector& injector() const;
    // Has its counterpart in onRestart. A singleton service whose mapping outlived a restart would
    // hand its old instance, with the old session's state, to the next one that asks.
    void mapServices();
    // A command asks the injector for what it needs when its notification is dispatched, so such a
    // mapping may come later in the configuration, as long as it is there by the first dispatch.
    void mapCommands();
    // Pairs view types with mediator types. A pair has to be known by the time a view of its type
    // comes up, so the pairs belong ahead of the views.
    void mapMediators();
    void buildApplicationView();
    // Must stay the last step: the game begins with this registration, so a mapping made after it
    // could be missing when the first command or view asks for it.
    void mapStarter();
    // Reached through the restart listener. It removes mappings, not objects: whoever still holds
    // a shared pointer to a service keeps that service alive, while a new request needs a new
    // mapping first.
    void onRestart();

    // This and the next three pointers share ownership, so the objects behind them last at least
    // as long as this configuration does.
    std::shared_ptr<ActorInjector> _actorInjector;
    std::shared_ptr<platform::mvc::CommandMap> _commandMap;
    std::shared_ptr<platform::mvc::MediatorMap> _mediatorMap;
    std::shared_ptr<platform::display::DisplayList> _displayList;
    // Held by value, so it lives exactly as long as the configuration, which therefore has to be
    // kept while a restart can still come. Being declared last it is destroyed first, while the
    // pointers above are still held; moved higher up it would outlive them.
    RestartListener _restart;
};

}  // namespace game

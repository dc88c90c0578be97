/*
 * Compares the notification names reported by eight configuration classes with lists written out
 * by hand, checks that no reported name occurs twice, and checks which names count as shared
 * through commands. The first two tests walk tables(), which pairs the names a configuration
 * reports with the names expected of it. The third test joins its own lists with what the
 * AwaitingCommands lists report. The checks are on text alone: no context is started here, so a
 * name matches only if its "game::" prefix, spelling and, in the first test, position agree.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/application/ApplicationConfig.h"
#include "game/application/CaseConfig.h"
#include "game/application/InventoryConfig.h"
#include "game/application/PlayerRoomConfig.h"
#include "game/application/RoomConfig.h"
#include "game/application/ShowMeHowConfig.h"
#include "game/application/StoreConfig.h"
#include "game/application/TutorialConfig.h"

using namespace game;

namespace {

// The notification names of the game's wiring as its design lists them: a notification
// missing from a configuration's list, misspelt or moved shows up here.
struct NotificationTable {
    // Used only in failure messages, to say which row went wrong. The rows fill it from string
    // literals, so the bare pointer stays valid for the whole program.
    const char* configuration;
    // What the configuration itself reports, in its own order. The first test depends on that
    // order; the second only asks whether a name has been seen before.
    std::vector<std::string> actual;
    // The hand-written list, with the prefix already added by qualified(). Only the first test
    // reads it.
    std::vector<std::string> expected;
};

// Takes its list by value, edits that copy in place and hands it back, so length and order are
// kept: {"NtfTesting"} becomes {"game::NtfTesting"}, and an empty list stays empty. Apply it once
// only, since a second pass would give "game::game::NtfTesting".
std::vector<std::string> qualified(std::vector<std::string> names) {
    // The loop variable has to be a reference. With a plain copy the prefix would go to a
    // temporary string and the names would come back bare.
    for (std::string& name : names) name = "game::" + name;
    return names;
}

// Builds the rows anew on each call, so the two tests that use them share no state. A notification
// added to a configuration must be added here at the same position, or the first test fails. A new
// configuration needs a row of its own, because both tests look only at the rows listed here.
std::vector<NotificationTable> tables() {
    // Each row is filled in field order: label, reported names, expected names. Swapping the two
    // lists would still compile and compare equal, but the duplicate check would then read the
    // hand-written names instead of the configuration's. Spelling is compared letter by letter, so
    // a name such as NtfMiniGameComplited has to stand here just as the configuration reports it.
    return {
        {"ApplicationConfig", ApplicationConfig::Notifications::names(),
         qualified({"NtfTesting",
                    "NtfIndicatorSwitch",
                    "NtfWindowAdded",
                    "NtfWindowRemoved",
                    "NtfApplicationScreenChanged",
                    "NtfScreenResized",
                    "NtfReadyPlayOffline",
                    "NtfConnectionLost",
                    "NtfNeedMoreSpace",
                    "NtfDataStorageRequestedFileSize",
                    "NtfDataStorageRecordAdded",
                    "NtfDataStorageRecordRemoved",
                    "NtfDataStorageRecordUpdate",
                    "NtfRequestDeferredAssets",
                    "NtfResetStorage",
                    "NtfRestartUserSession",
                    "NtfSelectAccount",
                    "NtfAddClaims",
                    "NtfConnectionProblem",
                    "NtfInventoryItemAssetAdded",
                    "NtfInventoryItemAssetRemoved",
                    "NtfAssetsLoadProgress",
                    "NtfAssetsStatusChanged",
                    "NtfAtlasItemRemoved",
                    "NtfResourceAdded",
                    "NtfResourceReferCompleted",
                    "NtfResourceReferRemoved",
                    "NtfResourceRemoved",
                    "NtfAnimateCollectComplete",
                    "NtfShowItemInfo",
                    "NtfCompleteCollection",
                    "NtfShowCollectionProgress",
                    "NtfBuffAdded",
                    "NtfBuffRemoved",
                    "NtfBuffRequest",
                    "NtfTryCompleteCollection",
                    "NtfCollectionScroll",
                    "NtfCollectionCompleted",
                    "NtfCollectionReady",
                    "NtfUserExperienceChanged",
                    "NtfUserLevelChanged",
                    "NtfInitUserProfile",
                    "NtfUserProfileHealthChanged",
                    "NtfUserProfileHealthMaxChanged",
                    "NtfUserWishesChanged",
                    "NtfNeedCollectionIndicator",
                    "NtfSetAnomalyInRoom",
                    "NtfRoomOpenedPowerUps",
                    "NtfPlayRoomSkillLevelUp",
                    "NtfGenerateDropItem",
                    "NtfRemoveFromSceneDropItem",
                    "NtfFrostAnomalyMove",
                    "NtfDailyQuestTimerCompleted",
                    "NtfAnimateQuestIcon",
                    "NtfLocationRequest",
                    "NtfLocationReadyToOpen",
                    "NtfUpdateMapPins",
                    "NtfNewEventStarted",
                    "NtfCharacterReady",
                    "NtfPuzzleAdded",
                    "NtfPuzzleChanged",
                    "NtfPuzzleCompleted",
                    "NtfPuzzlePieceAdded",
                    "NtfPuzzleReady",
                    "NtfUpdateChangeCount",
                    "NtfSendAnswer",
                    "NtfHexagonItemMach",
                    "NtfMinigamePairItemMach",
                    "NtfMinigamePairItemMissClicked",
                    "NtfMinigamePairItemClicked",
                    "NtfHexagonPositionChanged",
                    "NtfMiniGameChanged",
                    "NtfMiniGameComplited",
                    "NtfMiniGameReady",
                    "NtfStartMinigame",
                    "NtfUpdateMinigameProgress",
                    "NtfSnetchenItemPurchased",
                    "NtfSnetchenInWorkStatus",
                    "NtfNavigateTo",
                    "NtfPurchaseFail",
                    "NtfBuyTransactionTestClass",
                    "NtfApplyPurchase",
                    "NtfAddInAppItem",
                    "NtfShowNextActiveOffer",
                    "NtfPickFriend",
                    "NtfCurrentFriendChange",
                    "NtfAnimatedObjectReady",
                    "NtfRequestFirstTimePlay",
                    "NtfShowMeQuestPanel",
                    "NtfConditionTargetCLicked",
                    "NtfConditionUpdate",
                    "NtfDeactivateStep",
                    "NtfManualConditionTargetCLicked",
                    "NtfManualRunTutor",
                    "NtfResetTutorProgress",
                    "NtfSaveTutorState",
                    "NtfSendGlobalTutorPoint",
                    "NtfShowTutorItem",
                    "NtfTutorPointerRequest",
                    "NtfTutorZoomed",
                    "NtfDisplayTargetRequest",
                    "NtfRequestToDisposeShowMeHow",
                    "NtfAddNotifyRequest"})},
        {"PlayerRoomConfig", PlayerRoomConfig::Notifications::names(),
         qualified({"NtfDecorIndicatorChanged", "NtfDecorNewUpgradeAvailable", "NtfDecorUpgradeStarted",
                    "NtfDecorUpgradeComplete", "NtfDecorUpgradeDismissed", "NtfDecorSkinReady",
                    "NtfDecorSelected"})},
        {"CaseConfig", CaseConfig::Notifications::names(),
         qualified({"NtfCaseCompleted", "NtfCaseLoaded", "NtfQuestTaskAdded", "NtfQuestTaskRemoved",
                    "NtfQuestTaskRequest", "NtfSideQuestTaskRequest", "NtfQuestTaskCompleted",
                    "NtfQuestTaskStatusChanged", "NtfReadyChangeCase", "NtfQuestCompleted", "NtfQuestStarted",
                    "NtfCraftStarted", "NtfCraftRemoved", "NtfNoCraftsAvailable", "NtfResearchCompleted",
                    "NtfAllSnetchensLoaded"})},
        {"RoomConfig", RoomConfig::Notifications::names(),
         qualified({"NtfAddClickEffect",
                    "NtfAnimatePowerUp",
                    "NtfCloseRoom",
                    "NtfFindItemInRoom",
                    "NtfScrollToInRoom",
                    "NtfFlashLightPowerUpActivated",
                    "NtfGameModeRequireAdded",
                    "NtfGameModeRequireRemoved",
                    "NtfGameModeRequireRequest",
                    "NtfisWindowOpened",
                    "NtfLaserPowerUpActivated",
                    "NtfNotHOGRoomOpened",
                    "NtfNotHOGRoomClosed",
                    "NtfOverTimePowerUPActivated",
                    "NtfOverTimeWindow",
                    "NtfPlayRoomAnomalyAnimate",
                    "NtfPlayRoomClosed",
                    "NtfPlayRoomComplete",
                    "NtfStartRoomCompleteCommand",
                    "NtfPlayRoomFreezeTime",
                    "NtfPlayRoomItemClicked",
                    "NtfPlayRoomItemFound",
                    "NtfPlayRoomItemInStackChanged",
                    "NtfPlayRoomItemInStackUpdated",
                    "NtfPlayRoomItemRemovedFromStack",
                    "NtfPlayRoomItemVisibleChanged",
                    "NtfPlayRoomOpened",
                    "NtfPlayRoomPowerupActivated",
                    "NtfPlayRoomProfileRequest",
                    "NtfPlaRoomProfileUnlock",
                    "NtfPlayRoomReady",
                    "NtfPlayRoomScorePaused",
                    "NtfPlayRoomScoreResumed",
                    "NtfPlayRoomStartAnimationComplete",
                    "NtfPlayRoomUnFreezeTime",
                    "NtfRequestCurrentWordItemsState",
                    "NtfRoomBottomMenuReady",
                    "NtfRoomInited",
                    "NtfRoomMissClick",
                    "NtfRoomStarted",
                    "NtfRoomTimeWarning",
                    "NtfRoomTopMenuReady",
                    "NtfClearRoomEffects",
                    "NtfRoomItemNameFilter",
                    "NtfTutorRoomTopPanelAnimate",
                    "NtfRoomTaskPickup"})},
        {"StoreConfig", StoreConfig::Notifications::names(), qualified({"NtfBuyButtonClicked"})},
        {"InventoryConfig", InventoryConfig::Notifications::names(),
         qualified({"NtfAppTimerStarted", "NtfAppTimerComplete"})},
        {"TutorialConfig", TutorialConfig::Notifications::names(),
         qualified({"NtfTutorialCompleted", "NtfTutorialStepCompleted", "NtfTutorialStepRequest"})},
        {"ShowMeHowConfig", ShowMeHowConfig::Notifications::names(),
         qualified({"NtfScrollToMapViewItemRequested", "NtfShowMeHowElementUI", "NtfShowMeHowHide"})},
    };
}

}  // namespace

// Vector equality asks for the same length and the same name at each position. If InventoryConfig
// reported NtfAppTimerComplete before NtfAppTimerStarted, the set of names would be unchanged and
// the test would still fail.
TEST(ConfigurationNotifications, EachConfigurationMapsTheNotificationsOfItsTableInItsOrder) {
    // The range-for keeps the temporary vector from tables() alive until the loop ends. EXPECT_EQ
    // does not leave the test, so one run reports each configuration that differs, and the label
    // tells them apart.
    for (const NotificationTable& table : tables())
        EXPECT_EQ(table.actual, table.expected) << table.configuration;
}

// Reads the reported names, not the expected ones, so it holds its ground even when a hand-written
// list is out of date. A name repeated inside a single configuration fails here as well.
TEST(ConfigurationNotifications, NoNotificationIsMappedAsASingletonByTwoConfigurations) {
    // Must stay outside both loops. Declared inside the outer one it would start empty for each
    // configuration, and a name used by two of them would pass unnoticed.
    std::set<std::string> seen;
    // insert() returns a pair whose second part is false when the name was already in the set.
    // Were StoreConfig to report game::NtfTesting too, its insert would fail and the message would
    // name StoreConfig, the later of the two rows, not ApplicationConfig, where the name was first
    // met.
    for (const NotificationTable& table : tables())
        for (const std::string& name : table.actual)
            EXPECT_TRUE(seen.insert(name).second) << name << " again in " << table.configuration;
}

// The notifications that only their command mappings make shared: those whose commands
// wait are mapped as singletons until then, so every one of them is one shared instance.
TEST(ConfigurationNotifications, EveryNotificationSharedThroughACommandIsSharedAlready) {
    // Starts as the application's waiting names and grows in the loop below. Either list may be
    // empty, in which case it adds nothing.
    std::vector<std::string> awaiting = ApplicationConfig::AwaitingCommands::names();
    // The braces hold a list of lists, so names is a whole list of names on each pass, at present
    // just RoomConfig's. The waiting names of a further configuration can be put beside it and are
    // appended by the same loop.
    for (const auto& names : {RoomConfig::AwaitingCommands::names()})
        awaiting.insert(awaiting.end(), names.begin(), names.end());
    // Mapped to their commands now.
    std::vector<std::string> commanded = qualified(
        {"NtfWriteProgressToStorage", "NtfCaseSectionStatusChanged", "NtfProfilePrepeared", "NtfInterviewEnd",
         "NtfPreloaderStarted", "NtfResourceCheckStarted", "NtfPreloaderCompleted", "NtfApplyItemEffect",
         "NtfAnimateCollectionCollect", "NtfWordItemsListBoxCreated", "NtfMapRoomOpen", "NtfMapRoomSelected",
         "NtfPlayRoomSuspended", "NtfPlayRoomClickMissed", "NtfStandartBuyItem",
         "NtfDisplayObjectsForShowMeHowObtained", "NtfShowMeHowRequested", "NtfTutorialStepReady"});
    // The tutorials' answer to a task going into work, and the mini-games' opening.
    for (const std::string& name : qualified({"NtfQuestTaskBegun", "NtfMinigameOpen"}))
        commanded.push_back(name);
    // A plain join that keeps duplicates. The twenty names in commanded are the same twenty as in
    // expected, so the test passes only while both waiting lists are empty. A single waiting name
    // makes this list twenty-one long and fails the comparison, even if that name is also in
    // commanded.
    std::vector<std::string> shared = awaiting;
    shared.insert(shared.end(), commanded.begin(), commanded.end());
    // The two sides are written in different orders and vector equality goes by position, so both
    // are sorted first. Unsorted, the second entry would be NtfCaseSectionStatusChanged on this
    // side and NtfAnimateCollectionCollect on the other.
    std::sort(shared.begin(), shared.end());
    // The complete set of notifications shared through commands. One that gains a command mapping
    // has to be entered both here and in commanded.
    std::vector<std::string> expected = qualified({"NtfWriteProgressToStorage",
                                                   "NtfAnimateCollectionCollect",
                                                   "NtfPreloaderStarted",
                                                   "NtfPreloaderCompleted",
                                                   "NtfQuestTaskBegun",
                                                   "NtfResourceCheckStarted",
                                                   "NtfStandartBuyItem",
                                                   "NtfMinigameOpen",
                                                   "NtfCaseSectionStatusChanged",
                                                   "NtfProfilePrepeared",
                                                   "NtfApplyItemEffect",
                                                   "NtfMapRoomOpen",
                                                   "NtfMapRoomSelected",
                                                   "NtfPlayRoomClickMissed",
                                                   "NtfPlayRoomSuspended",
                                                   "NtfWordItemsListBoxCreated",
                                                   "NtfDisplayObjectsForShowMeHowObtained",
                                                   "NtfShowMeHowRequested",
                                                   "NtfInterviewEnd",
                                                   "NtfTutorialStepReady"});
    // Sorting, unlike moving the names into a set, keeps repeats, so a name entered twice on one
    // side only still shows as a difference. The common prefix has no effect on the order.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(shared, expected);
}

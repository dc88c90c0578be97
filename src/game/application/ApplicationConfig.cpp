/*
 * Wires the application's injection context: services, notification commands and view mediators
 * are mapped, the root view goes on the stage, and the starter is created last, which sets the
 * game going. configure() drives these steps in a fixed order, because an eager singleton is built
 * inside its own mapping call. The steps share one injector, reached through the ActorInjector
 * that inject() fills in, so inject() has to run before configure(). A restart request leads to
 * onRestart(), which takes a fixed list of mappings out again and cuts the links that the static
 * Statistics holds into this context.
 */
#include "game/application/ApplicationConfig.h"

#include "game/APIDataBase/ErrorReportSender.h"
#include "game/APIDataBase/ServerAPI.h"
#include "game/APIDataBase/ServerReportContext.h"
#include "game/GameRoot.h"
#include "game/asset/common/AssetEnvironmentRoot.h"
#include "game/asset/uiElements/AnimatedWindowView.h"
#include "game/asset/uiElements/LayoutType.h"
#include "game/asset/uiElements/LoadCircleView.h"
#include "game/command/ResetEnergy.h"
#include "game/command/ShowItemInfo.h"
#include "game/command/collections/AnimateCollectionCollect.h"
#include "game/command/collections/ShowCollectionProgress.h"
#include "game/command/collections/TryCompleteCollection.h"
#include "game/command/connection/AddClaims.h"
#include "game/command/connection/ConnectionLost.h"
#include "game/command/connection/SelectAccount.h"
#include "game/command/localNotify/AddNotifyRequest.h"
#include "game/command/minigame/OpenMinigame.h"
#include "game/command/preload/CheckResources.h"
#include "game/command/preload/InitCommonAssets.h"
#include "game/command/preload/StartPreload.h"
#include "game/command/room/ShowLocationLevelWindow.h"
#include "game/command/room/openPowerUpsWindowComand.h"
#include "game/command/storage/NeedMoreSpace.h"
#include "game/command/storage/RequestDeferredAssets.h"
#include "game/command/storage/ResetStorage.h"
#include "game/command/storage/RestartUserSession.h"
#include "game/command/storage/WriteProgressToStorage.h"
#include "game/command/store/AddInAppItem.h"
#include "game/command/store/ApplyPurchase.h"
#include "game/command/store/PurchaseFail.h"
#include "game/command/store/StandartBuyItem.h"
#include "game/command/tutorial/ShowTutorialOnTaskBegun.h"
#include "game/command/user/ChangeLevel.h"
#include "game/command/user/InitUserProfile.h"
#include "game/command/user/OpenLevelUpWindow.h"
#include "game/model/BuildSettings.h"
#include "game/model/ContextEventBus.h"
#include "game/model/MarathonController.h"
#include "game/model/ScreenSize.h"
#include "game/model/Starter.h"
#include "game/model/assets/UIFactory.h"
#include "game/model/assets/atlas/Atlases.h"
#include "game/model/assets/download/AssetsImpl.h"
#include "game/model/assets/download/TaskType.h"
#include "game/model/assets/download/task/TaskFactoryInternal.h"
#include "game/model/assets/download/task/TaskFactoryInternalStore.h"
#include "game/model/assets/download/task/TaskFactoryPlatform.h"
#include "game/model/assets/download/task/TaskFactoryWeb.h"
#include "game/model/assets/keyframeData/keyframeClip/KeyframeClipItemFactory.h"
#include "game/model/assets/keyframeData/keyframeClip/KeyframeViewParts.h"
#include "game/model/buffs/Buffs.h"
#include "game/model/data/Statistics.h"
#include "game/model/dataStorage/DataStorage.h"
#include "game/model/events/GameEventWindowFactory.h"
#include "game/model/events/GameEventsController.h"
#include "game/model/gifts/GiftsController.h"
#include "game/model/inventory/DropBuffPower.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/localNotification/LocalNotifiControllerImp.h"
#include "game/model/room/buffs/RoomBuffsController.h"
#include "game/model/screens/CurrentScreen.h"
#include "game/model/screens/ScreenClasses.h"
#include "game/model/social/SocialBuffs.h"
#include "game/model/social/SocialController.h"
#include "game/model/social/WaitingWindowFactory.h"
#include "game/model/sound/AudioController.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/model/specialOffer/SpecialOffers.h"
#include "game/model/stat/StatList.h"
#include "game/model/text/LocalizationController.h"
#include "game/model/windows/WindowsList.h"
#include "game/notify/NtfLevelUpWindowRequest.h"
#include "game/notify/NtfWriteProgressToStorage.h"
#include "game/utils/extensions/actor/ActorInjector.h"
#include "game/view/ApplicationMediator.h"
#include "game/view/ApplicationView.h"
#include "game/view/EffectRemoveLayer.h"
#include "game/view/EffectsLayer.h"
#include "game/view/FaderEffector.h"
#include "game/view/FaderEffectorView.h"
#include "game/view/controlMenu/bottom/BottomMenuMediator.h"
#include "game/view/controlMenu/bottom/BottomMenuView.h"
#include "game/view/controlMenu/bottom/PlayerRoomButtonMediator.h"
#include "game/view/controlMenu/bottom/PlayerRoomButtonView.h"
#include "game/view/controlMenu/right/RightPanelMediator.h"
#include "game/view/controlMenu/right/RightPanelView.h"
#include "game/view/controlMenu/tasksMenu/TaskImageMediators.h"
#include "game/view/controlMenu/tasksMenu/TaskImageViews.h"
#include "game/view/controlMenu/tasksMenu/TaskMediator.h"
#include "game/view/controlMenu/tasksMenu/TaskView.h"
#include "game/view/controlMenu/tasksMenu/TasksMenuMediator.h"
#include "game/view/controlMenu/tasksMenu/TasksMenuView.h"
#include "game/view/controlMenu/top/TopMenuMediator.h"
#include "game/view/controlMenu/top/TopMenuView.h"
#include "game/view/hint/HinterMediator.h"
#include "game/view/hint/HinterView.h"
#include "game/view/laboratory/LaboratoryScreenMediator.h"
#include "game/view/laboratory/LaboratoryScreenView.h"
#include "game/view/laboratory/interview/DialogBottomPanelMediator.h"
#include "game/view/laboratory/interview/DialogBottomPanelView.h"
#include "game/view/laboratory/interview/InterviewWindowMediator.h"
#include "game/view/laboratory/interview/InterviewWindowView.h"
#include "game/view/laboratory/puzzles/PuzzleContentMediator.h"
#include "game/view/laboratory/puzzles/PuzzleContentView.h"
#include "game/view/laboratory/puzzles/PuzzleHelpMediator.h"
#include "game/view/laboratory/puzzles/PuzzleHelpView.h"
#include "game/view/laboratory/puzzles/PuzzleSlotMediator.h"
#include "game/view/laboratory/puzzles/PuzzleSlotView.h"
#include "game/view/laboratory/puzzles/PuzzleWindowMediator.h"
#include "game/view/laboratory/puzzles/PuzzleWindowView.h"
#include "game/view/map/CaseContentMediator.h"
#include "game/view/map/CaseContentView.h"
#include "game/view/map/FriendMapContentMediator.h"
#include "game/view/map/FriendMapContentView.h"
#include "game/view/map/FriendPinPlacementMediator.h"
#include "game/view/map/FriendPinPlacementView.h"
#include "game/view/map/LocationPinMediator.h"
#include "game/view/map/LocationPinView.h"
#include "game/view/map/MapScreenMediator.h"
#include "game/view/map/MapScreenView.h"
#include "game/view/map/PinPlacementMediator.h"
#include "game/view/map/PinPlacementView.h"
#include "game/view/playerRoom/PlayerRoomScreenMediator.h"
#include "game/view/playerRoom/PlayerRoomScreenView.h"
#include "game/view/preloader/PreloaderScreenMediator.h"
#include "game/view/preloader/PreloaderScreenView.h"
#include "game/view/preloader/WaitingSplashMediator.h"
#include "game/view/preloader/WaitingSplashView.h"
#include "game/view/room/anomaly/Anomaly.h"
#include "game/view/room/panels/IndicatorMediator.h"
#include "game/view/room/panels/IndicatorView.h"
#include "game/view/room/panels/LinearIndicatorMediator.h"
#include "game/view/room/panels/LinearIndicatorView.h"
#include "game/view/room/stack/ItemMixedWordsRenderView.h"
#include "game/view/room/stack/ItemShadowRendererMediator.h"
#include "game/view/room/stack/ItemShadowRendererView.h"
#include "game/view/room/stack/ItemWordRendererMediator.h"
#include "game/view/room/stack/ItemWordRendererView.h"
#include "game/view/screen/UILayerMediator.h"
#include "game/view/screen/UILayerView.h"
#include "game/view/screen/effects/FrozenLayerMediator.h"
#include "game/view/screen/effects/FrozenLayerView.h"
#include "game/view/settings/SettingsWindowMediator.h"
#include "game/view/settings/SettingsWindowView.h"
#include "game/view/smartphone/PhoneContactController.h"
#include "game/view/smartphone/PhoneDialogLines.h"
#include "game/view/smartphone/SmartphoneAnswerSlotMediator.h"
#include "game/view/smartphone/SmartphoneAnswerSlotView.h"
#include "game/view/smartphone/SmartphoneInfoBlockMediator.h"
#include "game/view/smartphone/SmartphoneInfoBlockView.h"
#include "game/view/smartphone/SmartphoneMessageSlotMediator.h"
#include "game/view/smartphone/SmartphoneMessageSlotView.h"
#include "game/view/smartphone/SmartphoneRadioSlotMediator.h"
#include "game/view/smartphone/SmartphoneRadioSlotView.h"
#include "game/view/smartphone/SmartphoneTypingBlockMediator.h"
#include "game/view/smartphone/SmartphoneTypingBlockView.h"
#include "game/view/utils/LoadCircleMediator.h"
#include "game/view/utils/RadialMask.h"
#include "game/view/video/VideoControlMediator.h"
#include "game/view/video/VideoControlView.h"
#include "game/view/windows/AnimatedWindowMediator.h"
#include "game/view/windows/BuffConfirmWindows.h"
#include "game/view/windows/CheckConnectWindowMediator.h"
#include "game/view/windows/CheckConnectWindowView.h"
#include "game/view/windows/ConfirmWindowMediator.h"
#include "game/view/windows/ConfirmWindowView.h"
#include "game/view/windows/InfoWindowMediator.h"
#include "game/view/windows/InfoWindowView.h"
#include "game/view/windows/ItemsFindWindowViews.h"
#include "game/view/windows/WindowsLayerMediator.h"
#include "game/view/windows/WindowsLayerView.h"
#include "game/view/windows/anomaly/AnomalySlotMediator.h"
#include "game/view/windows/anomaly/AnomalySlotView.h"
#include "game/view/windows/anomaly/AnomalyWindowMediator.h"
#include "game/view/windows/anomaly/AnomalyWindowView.h"
#include "game/view/windows/bank/BankItemSlotMediator.h"
#include "game/view/windows/bank/BankItemSlotView.h"
#include "game/view/windows/bank/BankOfferMediator.h"
#include "game/view/windows/bank/BankOfferView.h"
#include "game/view/windows/bank/BankWindowMediator.h"
#include "game/view/windows/bank/BankWindowView.h"
#include "game/view/windows/collections/CollectionCompletedWindowMediator.h"
#include "game/view/windows/collections/CollectionCompletedWindowView.h"
#include "game/view/windows/collections/CollectionInfoWindowMediator.h"
#include "game/view/windows/collections/CollectionInfoWindowView.h"
#include "game/view/windows/collections/CollectionItemMediator.h"
#include "game/view/windows/collections/CollectionItemView.h"
#include "game/view/windows/collections/CollectionMediator.h"
#include "game/view/windows/collections/CollectionProgressMediator.h"
#include "game/view/windows/collections/CollectionProgressView.h"
#include "game/view/windows/collections/CollectionView.h"
#include "game/view/windows/collections/CollectionWindowMediator.h"
#include "game/view/windows/collections/CollectionWindowView.h"
#include "game/view/windows/collections/CollectionWishPanelMediator.h"
#include "game/view/windows/collections/CollectionWishPanelView.h"
#include "game/view/windows/events/EventItemMediator.h"
#include "game/view/windows/events/EventItemView.h"
#include "game/view/windows/events/WindowEventMediator.h"
#include "game/view/windows/events/WindowEventView.h"
#include "game/view/windows/foodShop/FoodShopAdItemMediator.h"
#include "game/view/windows/foodShop/FoodShopBaseItemView.h"
#include "game/view/windows/foodShop/FoodShopItemMediator.h"
#include "game/view/windows/foodShop/FoodShopWindowMediator.h"
#include "game/view/windows/foodShop/FoodShopWindowView.h"
#include "game/view/windows/levelup/LevelUpWindowMediator.h"
#include "game/view/windows/levelup/LevelUpWindowView.h"
#include "game/view/windows/levelup/LocationLevelUpItemMediator.h"
#include "game/view/windows/levelup/LocationLevelUpItemView.h"
#include "game/view/windows/levelup/LocationLevelUpModeMediator.h"
#include "game/view/windows/levelup/LocationLevelUpModeView.h"
#include "game/view/windows/levelup/LocationLevelUpWindowMediator.h"
#include "game/view/windows/levelup/LocationLevelUpWindowView.h"
#include "game/view/windows/location/LocationUnlockRewardMediator.h"
#include "game/view/windows/location/LocationUnlockRewardView.h"
#include "game/view/windows/location/LocationUnlockedMediator.h"
#include "game/view/windows/location/LocationUnlockedView.h"
#include "game/view/windows/quest/QuestDropItemMediator.h"
#include "game/view/windows/quest/QuestDropItemView.h"
#include "game/view/windows/quest/QuestWindowMediator.h"
#include "game/view/windows/quest/QuestWindowView.h"
#include "game/view/windows/quest/TaskTargetMediator.h"
#include "game/view/windows/quest/TaskTargetView.h"
#include "game/view/windows/rateUs/RateUsWindowMediator.h"
#include "game/view/windows/rateUs/RateUsWindowView.h"
#include "game/view/windows/room/LockedHogWindowMediator.h"
#include "game/view/windows/room/LockedHogWindowView.h"
#include "game/view/windows/room/RoomDropItemMediator.h"
#include "game/view/windows/room/RoomDropItemView.h"
#include "game/view/windows/room/RoomPowerupItemMediator.h"
#include "game/view/windows/room/RoomPowerupItemView.h"
#include "game/view/windows/smartphone/PhoneDialogWindowMediator.h"
#include "game/view/windows/smartphone/PhoneDialogWindowView.h"
#include "game/view/windows/snetchen/SnetchenDropItemMediator.h"
#include "game/view/windows/snetchen/SnetchenDropItemView.h"
#include "game/view/windows/snetchen/SnetchenRewardWindowMediator.h"
#include "game/view/windows/snetchen/SnetchenRewardWindowView.h"
#include "game/view/windows/standart/AcceptWindowItemMediator.h"
#include "game/view/windows/standart/AcceptWindowItemView.h"
#include "game/view/windows/standart/AcceptWindowMediator.h"
#include "game/view/windows/standart/AcceptWindowView.h"
#include "game/view/windows/standart/FindItemWindowMediator.h"
#include "game/view/windows/standart/FindItemWindowView.h"
#include "game/view/windows/standart/FindPuzzleWindowMediator.h"
#include "game/view/windows/standart/FindPuzzleWindowView.h"
#include "game/view/windows/version/VersionEntryMediator.h"
#include "game/view/windows/version/VersionEntryView.h"
#include "game/view/windows/version/WindowVersionInfoMediator.h"
#include "game/view/windows/version/WindowVersionInfoView.h"
#include "game/view/windows/waitingStore/WaitingStoreWindowMediator.h"
#include "game/view/windows/waitingStore/WaitingStoreWindowView.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayList.h"
#include "platform/display/Stage.h"
#include "platform/native/ZipDownloader.h"
#include "platform/runtime/WebClient.h"

// The gifts windows.
#include "game/view/windows/gifts/GiftRowMediators.h"
#include "game/view/windows/gifts/GiftRowViews.h"
#include "game/view/windows/gifts/GiftsWindowMediator.h"
#include "game/view/windows/gifts/GiftsWindowView.h"
#include "game/view/windows/selectFriends/InviteFriendsSlotMediator.h"
#include "game/view/windows/selectFriends/InviteFriendsSlotView.h"
#include "game/view/windows/selectFriends/InviteFriendsWindowMediator.h"
#include "game/view/windows/selectFriends/InviteFriendsWindowView.h"

namespace game {

namespace {

// The mappings the restart request removes, in this order. Removing a service's own
// class lets its remove() run; the asset loader is remembered as AssetsImpl, so removing
// Assets leaves it registered until the context ends.
using RemovedOnRestart =
    TypeList<Atlases, CurrentScreen, LocalizationController, MarathonController, ScreenSize, StatList,
             UIFactory, WindowsList, GiftsController, SpecialOffers, Assets, IKeyframeClipItemFactory,
             AssetEnvironmentRoot, SocialController, Buffs, EffectsLayer, EffectRemoveLayer, ServerAPI,
             AudioController, AudioPlayer>;

// The drops read their buff powers from the buffs, made when first asked.
class BuffsDropPower final : public platform::mvc::Provider<DropBuffPower> {
public:
    // Looks the buffs up at the moment of the request and hands them out under the DropBuffPower
    // interface. Nothing is stored here, so the provider can be mapped without the buffs having
    // been built.
    std::shared_ptr<DropBuffPower> apply(platform::mvc::Injector& in) override {
        // Buffs is in RemovedOnRestart while DropBuffPower is not, so this provider can still be
        // asked after a restart request has removed the buffs. The test turns that case into a
        // null pointer instead of a lookup with no mapping behind it, and whoever asks for
        // DropBuffPower has to be ready for null.
        return in.hasMapping<Buffs>() ? in.getInstance<Buffs>() : nullptr;
    }
};

// What error reports say of this run; it holds nothing of its own, so one serves every start.
const ServerReportContext& reportContext() {
    // A function-local static is built at the first call and lives until the program ends, so the
    // returned reference outlasts each context whose report sender was made with it.
    static const ServerReportContext context;
    return context;
}

}  // namespace

// The change log holds the server client and the report sender by address: it lets them
// go with the context.
ApplicationConfig::~ApplicationConfig() {
    // onRestart() makes the same call, but a context can also end without a restart request, so it
    // is needed here too. After a restart it runs twice in a row, and if mapServices() was never
    // reached it runs with nothing connected; disconnect() has to accept both. The links are
    // static and shared by successive contexts, so a new context should connect after this call
    // and not before it.
    Statistics::disconnect();
}

// Fills the four handles by their types. The other steps dereference them without a test, so this
// must come before configure() and before injector() is used. The destructor touches none of them,
// which lets a config be destroyed that was never injected.
void ApplicationConfig::inject(platform::mvc::Injector& in) {
    in.fill(_actorInjector, _commandMap, _mediatorMap, _displayList);
}

// Gives the injector held by the ActorInjector, which is where each mapping of this class goes.
// The method is const because it leaves the config itself alone; the injector it returns can still
// be changed. It needs _actorInjector to be filled.
platform::mvc::Injector& ApplicationConfig::injector() const {
    return _actorInjector->injector();
}

// Bundles three callbacks through which keyframe clips get view objects: a layout made from its
// kind's text and a gap, a new radial mask for each call, and the disposal of a mask. The lambdas
// capture nothing, so the bundle holds no pointer to this config and can outlive it.
std::shared_ptr<KeyframeViewParts> ApplicationConfig::keyframeViewParts() {
    return std::make_shared<KeyframeViewParts>(
        [](const std::string& kind, int gap) { return LayoutType::parse(kind).createLayout(gap); },
        [] { return std::make_shared<RadialMask>(); },
        [](platform::display::FragmentFilter& filter) {
            // The callback receives a filter of the base type. The pointer form of dynamic_cast
            // gives null for another kind of filter, which is then left untouched, so a caller can
            // pass a filter without knowing whether it is a radial mask. dispose() does not delete
            // the object, whose lifetime stays with its shared pointers.
            if (auto* mask = dynamic_cast<RadialMask*>(&filter)) mask->dispose();
        });
}

// The order is observable: eager singletons are created and services register inside
// their mapping calls, and see only what was mapped before them.
void ApplicationConfig::configure() {
    platform::mvc::Injector& in = injector();
    // The notifications' singletons come first, because the eager services in mapServices() are
    // built during the wiring and may look them up in their constructors.
    Notifications::mapSingletons(in);
    // Before the server client, which injects it: the client and the command share one instance.
    _commandMap->map<NtfWriteProgressToStorage, WriteProgressToStorage>();
    // While the services are being built, the write command above is the one command this class
    // has mapped. A notification that a service sends from its constructor therefore does not
    // reach the commands of mapCommands(), so a service that depends on such an answer has to send
    // later.
    mapServices();
    mapCommands();
    // The sound, once the current screen can be made: the music follows it from the
    // first screen on.
    in.map<AudioPlayer>().asEagerSingleton();
    // The player is mapped one line earlier because the controller is built within this call and
    // can find the player only if it is already there. onRestart() removes the two in the opposite
    // order, controller first.
    in.map<AudioController>().asEagerSingleton();
    mapMediators();
    // This has to follow mapMediators(): the view joins the stage in this call, and its mediator
    // is chosen from the pairs known at that moment. With the two steps swapped, the root view
    // would stand on the stage without its mediator.
    buildApplicationView();
    mapStarter();
    // The listener is added after the starter, so the removals in onRestart() cannot run in the
    // middle of the wiring. It captures this, so it must not be called once the config has been
    // destroyed.
    _restart.listen([this] { onRestart(); });
}

// Maps the services in the order their construction needs. Mappings with asSingleton or
// toSingleton wait for the first request, so their place matters little. asEagerSingleton builds
// on the spot and toValue takes a finished object, so whatever these need must stand above them.
// Before moving a line, check which kind it is and what the eager lines below it may ask for.
void ApplicationConfig::mapServices() {
    platform::mvc::Injector& in = injector();
    // This block is lazy, so the order within it is free, but it stays above the eager services,
    // whose constructors may already request something from it.
    in.map<Atlases>().asSingleton();
    in.map<CurrentScreen>().asSingleton();
    in.map<LocalizationController>().asSingleton();
    in.map<MarathonController>().asSingleton();
    in.map<ScreenSize>().asSingleton();
    in.map<StatList>().asSingleton();
    // The plain named events mediators share ("changeTabHard" of the bank).
    in.map<ContextEventBus>().asSingleton();
    in.map<UIFactory>().asSingleton();
    in.map<WindowsList>().asSingleton();
    in.map<GiftsController>().asSingleton();
    // A friend's help lands in the social buffs, which the room flow asks for.
    in.map<SocialBuffs>().asSingleton();
    // This mapping is not in RemovedOnRestart, so it stays registered after onRestart(), as do
    // ContextEventBus, SocialBuffs, GameEventsController and Anomaly. A service added here that
    // has to go at a restart needs its own entry in that list.
    in.map<RoomBuffsController>().asSingleton();
    in.map<SpecialOffers>().asSingleton();
    in.map<GameEventsController>().asSingleton();
    in.map<Anomaly>().asSingleton();
    // Callers ask for the interface and share one implementation. For this line and the next, the
    // interface is the key of the mapping, which is why RemovedOnRestart names Assets and
    // IKeyframeClipItemFactory and not the classes behind them.
    in.map<Assets>().toSingleton<AssetsImpl>();
    in.map<IKeyframeClipItemFactory>().toSingleton<KeyframeClipItemFactory>();
    in.map<KeyframeViewParts>().toValue(keyframeViewParts());
    // One interface is mapped four times and told apart by name, so a lookup has to pass the name
    // of its task type: TaskType::WEB.name(), for example, leads to TaskFactoryWeb. Taking the
    // names from TaskType keeps both sides in step. A further task type needs its own line here
    // before a task of that type can find its factory.
    in.map<ITaskFactory>(TaskType::INTERNAL.name()).toType<TaskFactoryInternal>();
    in.map<ITaskFactory>(TaskType::INTERNAL_STORE.name()).toType<TaskFactoryInternalStore>();
    in.map<ITaskFactory>(TaskType::WEB.name()).toType<TaskFactoryWeb>();
    in.map<ITaskFactory>(TaskType::PLATFORM.name()).toType<TaskFactoryPlatform>();

    // Built at this point, with the asset loader and the four task factories already mapped. Moved
    // above them, its constructor could no longer look them up.
    in.map<AssetEnvironmentRoot>().asEagerSingleton();
    // The settings are loaded once, here, and later requests share this one object. The load
    // happens after AssetEnvironmentRoot has been built, so that class cannot look the settings up
    // in its constructor, while SocialController on the next line can.
    in.map<BuildSettings>().toValue(std::make_shared<BuildSettings>(BuildSettings::load()));
    // Built now, long before ServerAPI is mapped at the end of this method. Its constructor must
    // therefore not ask for the server client; such a lookup has to wait until the wiring is
    // further on.
    in.map<SocialController>().asEagerSingleton();
    // The buffs ask their questions through the confirm window.
    in.map<BuffWindows>().toValue(std::make_shared<BuffConfirmWindows>(in));
    in.map<ItemsFindWindows>().toValue(std::make_shared<ItemsFindWindowViews>(in));
    in.map<QuestWindowFactory>().toValue(std::make_shared<QuestWindowViews>());
    // GameEventWindowFactory and the WaitingWindowFactory below are declared on the model's side
    // and filled here with view code. Model classes can open these windows through the injector
    // without including a view header.
    in.map<GameEventWindowFactory>().toValue(std::make_shared<WindowEventViews>());
    in.map<WaitingWindowFactory>().toValue(WaitingStoreWindowView::factory());
    // The phone: the heroine's lines around a chat, and the contacts' controller, made
    // when the map first asks for it.
    in.map<PhoneDialogLines>().toValue(std::make_shared<PhoneDialogWindowLines>());
    in.map<PhoneContactController>().asSingleton();
    in.map<Buffs>().asSingleton();
    // The device's notifications are prepared at once, before the player is ready.
    in.map<LocalNotifiController>().toSingleton<LocalNotifiControllerImp>();
    // The request is made for its effect and the result is dropped. toSingleton alone would put
    // off the creation until somebody first asks; the injector keeps the instance made here and
    // gives the same one to later requests.
    in.getInstance<LocalNotifiController>();
    // A provider and not a value: taking the buffs from the injector here would build them in the
    // middle of the wiring, before ServerAPI is mapped below. The lookup is put off until a drop
    // needs its buff power.
    in.map<DropBuffPower>().toProvider(std::make_shared<BuffsDropPower>());
    // The two layers exist from the start: the application view and the play room add them.
    in.map<EffectsLayer>().asEagerSingleton();
    in.map<EffectRemoveLayer>().asEagerSingleton();

    // WebClient, EventLoop and Clock are looked up in this method but not mapped by this class, so
    // the runtime's side must have registered them before configure() runs. The downloader and the
    // report sender are given the web client itself and not the shared pointer, so they take no
    // share in its ownership and rely on the injector to keep it.
    const auto web = in.getInstance<platform::runtime::WebClient>();
    in.map<platform::native::ZipDownloader>().toValue(std::make_shared<platform::native::ZipDownloader>(
        *in.getInstance<platform::runtime::EventLoop>(), *web));
    const auto reports = std::make_shared<ErrorReportSender>(*web, reportContext());
    // Mapped ahead of ServerAPI, which is built on the next line and could not find the report
    // sender in its constructor otherwise.
    in.map<ErrorReportSender>().toValue(reports);
    // The server client is the last service to be built, so the services above and the write
    // notification mapped in configure() are all within its reach. The request on the next line
    // returns this same instance and does not make a second one.
    in.map<ServerAPI>().asEagerSingleton();
    const auto server = in.getInstance<ServerAPI>();
    // The client gets the restart as a callback. The lambda calls a static function and captures
    // nothing, so the client holds no pointer to this config through it.
    server->setHardRestart([] { GameRoot::applicationHardRestart(); });
    // Plain addresses are passed, so the statistics own none of the three objects. The local
    // shared pointers end with this method, and from then on the injector's mappings keep the
    // objects alive. That is why each way of giving up these mappings has to be paired with
    // Statistics::disconnect().
    Statistics::connect(server.get(), reports.get(), in.getInstance<platform::core::Clock>().get());
}

// The commands of the shared notifications, in one list; the write of the server's
// progress is mapped before the services.
void ApplicationConfig::mapCommands() {
    // The singletons go in before the commands, so they can be found by the time one of the
    // commands below runs.
    AwaitingCommands::mapSingletons(injector());
    // map() answers each dispatch of its notification, while mapOnce() answers the first one in
    // this context and then lets go. No notification appears twice in this list, so the order of
    // the lines does not decide which command runs first.
    _commandMap->map<NtfAddClaims, AddClaims>();
    _commandMap->map<NtfAddNotifyRequest, AddNotifyRequest>();
    _commandMap->map<NtfShowItemInfo, ShowItemInfo>();
    _commandMap->map<NtfSelectAccount, SelectAccount>();
    _commandMap->map<NtfResetStorage, ResetStorage>();
    _commandMap->map<NtfConnectionLost, ConnectionLost>();
    _commandMap->map<NtfRestartUserSession, RestartUserSession>();
    _commandMap->map<NtfRequestDeferredAssets, RequestDeferredAssets>();
    _commandMap->map<NtfNeedMoreSpace, NeedMoreSpace>();
    _commandMap->map<NtfPurchaseFail, PurchaseFail>();
    // The purchase road: the pending store purchases go to the server, its records are credited.
    _commandMap->map<NtfApplyPurchase, ApplyPurchase>();
    _commandMap->map<NtfAddInAppItem, AddInAppItem>();
    _commandMap->map<NtfStandartBuyItem, StandartBuyItem>();
    // The preload runs once a start: a new check needs a restart.
    _commandMap->mapOnce<NtfPreloaderStarted, StartPreload>();
    // Mapped with map() between two mapOnce() steps, because the packs can be checked again within
    // a start. With two checks that both end in NtfPreloaderCompleted, CheckResources runs twice
    // but InitCommonAssets only after the first.
    _commandMap->map<NtfResourceCheckStarted, CheckResources>();
    // The common assets are made once, when the first pack check of the start has ended.
    _commandMap->mapOnce<NtfPreloaderCompleted, InitCommonAssets>();
    _commandMap->map<NtfUserExperienceChanged, ChangeLevel>();
    // The reset hangs on the level notification and not on the experience one. A change of
    // experience runs ChangeLevel, but does not by itself run ResetEnergy.
    _commandMap->map<NtfUserLevelChanged, ResetEnergy>();
    // The player state starts once a context, when the common data is built.
    _commandMap->mapOnce<NtfInitUserProfile, InitUserProfile>();
    // The level change's hand-over to the level-up window.
    injector().map<NtfLevelUpWindowRequest>().asSingleton();
    // The singleton mapping above gives the sender and this command the same notification object.
    // With an instance each, the sender's request would not reach the command.
    _commandMap->map<NtfLevelUpWindowRequest, OpenLevelUpWindow>();
    _commandMap->map<NtfShowCollectionProgress, ShowCollectionProgress>();
    _commandMap->map<NtfTryCompleteCollection, TryCompleteCollection>();
    _commandMap->map<NtfAnimateCollectionCollect, AnimateCollectionCollect>();
    // The way into a room, and the answer to a room's new skill level.
    _commandMap->map<NtfRoomOpenedPowerUps, openPowerUpsWindowComand>();
    _commandMap->map<NtfPlayRoomSkillLevelUp, ShowLocationLevelWindow>();
    // The enter window of a mini-game's room opens it on the mini-game screen.
    _commandMap->map<NtfMinigameOpen, OpenMinigame>();
    // A quest task going into work: the tutorials' answer to it.
    _commandMap->map<NtfQuestTaskBegun, ShowTutorialOnTaskBegun>();
}

// Pairs view classes with mediator classes; no mediator is made here. A mediator is created when a
// view of its class joins the stage, so a new window needs its pair in this list before it is
// first shown, or it appears without the code that answers its buttons and fills its data. Nested
// parts such as slots and rows have pairs of their own, apart from the window that holds them.
void ApplicationConfig::mapMediators() {
    _mediatorMap->map<ApplicationView>().toMediator<ApplicationMediator>();
    _mediatorMap->map<FaderEffectorView>().toMediator<FaderEffector>();
    // The starter makes its faders, and the money counters their bank windows, through
    // the model's factories.
    if (!injector().hasMapping<GlobalFaderFactory>())
        injector().map<GlobalFaderFactory>().toValue(FaderEffectorView::factory());
    // A factory that is already mapped is kept, as with the fader factory above. Whoever prepares
    // the injector before configure() can thus put in another bank window factory, and the same
    // type is not mapped a second time.
    if (!injector().hasMapping<BankWindowFactory>())
        injector().map<BankWindowFactory>().toValue(BankWindowView::factory());
    _mediatorMap->map<PreloaderScreenView>().toMediator<PreloaderScreenMediator>();
    // The search list's entries; the invisible-ink entry is a word entry.
    _mediatorMap->map<ItemWordRendererView>().toMediator<ItemWordRendererMediator>();
    _mediatorMap->map<ItemMixedWordsRenderView>().toMediator<ItemMixedWordsRenderMediator>();
    _mediatorMap->map<ItemShadowRendererView>().toMediator<ItemShadowRendererMediator>();
    _mediatorMap->map<WaitingSplashView>().toMediator<WaitingSplashMediator>();
    _mediatorMap->map<WindowsLayerView>().toMediator<WindowsLayerMediator>();
    _mediatorMap->map<LoadCircleView>().toMediator<LoadCircleMediator>();
    _mediatorMap->map<AnimatedWindowView>().toMediator<AnimatedWindowMediator>();
    _mediatorMap->map<CheckConnectWindowView>().toMediator<CheckConnectWindowMediator>();
    _mediatorMap->map<InfoWindowView>().toMediator<InfoWindowMediator>();
    _mediatorMap->map<ConfirmWindowView>().toMediator<ConfirmWindowMediator>();
    _mediatorMap->map<AcceptWindowView>().toMediator<AcceptWindowMediator>();
    _mediatorMap->map<AcceptWindowItemView>().toMediator<AcceptWindowItemMediator>();
    // The bank, its pack slots and its one-time offer.
    _mediatorMap->map<BankWindowView>().toMediator<BankWindowMediator>();
    _mediatorMap->map<BankItemSlotView>().toMediator<BankItemSlotMediator>();
    _mediatorMap->map<BankOfferView>().toMediator<BankOfferMediator>();
    _mediatorMap->map<LevelUpWindowView>().toMediator<LevelUpWindowMediator>();
    _mediatorMap->map<LocationLevelUpWindowView>().toMediator<LocationLevelUpWindowMediator>();
    _mediatorMap->map<LocationLevelUpItemView>().toMediator<LocationLevelUpItemMediator>();
    _mediatorMap->map<LocationLevelUpModeView>().toMediator<LocationLevelUpModeMediator>();
    _mediatorMap->map<UILayerView>().toMediator<UILayerMediator>();
    _mediatorMap->map<MapScreenView>().toMediator<MapScreenMediator>();
    _mediatorMap->map<PlayerRoomScreenView>().toMediator<PlayerRoomScreenMediator>();
    _mediatorMap->map<CollectionProgressView>().toMediator<CollectionProgressMediator>();
    _mediatorMap->map<CollectionWindowView>().toMediator<CollectionWindowMediator>();
    _mediatorMap->map<CollectionView>().toMediator<CollectionMediator>();
    _mediatorMap->map<CollectionInfoWindowView>().toMediator<CollectionInfoWindowMediator>();
    _mediatorMap->map<FindItemWindowView>().toMediator<FindItemWindowMediator>();
    _mediatorMap->map<FindPuzzleWindowView>().toMediator<FindPuzzleWindowMediator>();
    _mediatorMap->map<CollectionCompletedWindowView>().toMediator<CollectionCompletedWindowMediator>();
    _mediatorMap->map<CollectionRewardView>().toMediator<CollectionRewardMediator>();
    _mediatorMap->map<CollectionItemView>().toMediator<CollectionItemMediator>();
    _mediatorMap->map<CollectionWishPanelView>().toMediator<CollectionWishPanelMediator>();
    _mediatorMap->map<CollectionWishPanelItemView>().toMediator<CollectionsWishPanelItemMediator>();
    // The gifts window, its rows and slots, and the send-to-friends window.
    _mediatorMap->map<GiftsWindowView>().toMediator<GiftsWindowMediator>();
    _mediatorMap->map<GiftItemActivatorView>().toMediator<GiftItemActivatorMediator>();
    _mediatorMap->map<GiftItemMyGiftView>().toMediator<GiftItemMyGiftMediator>();
    _mediatorMap->map<GiftItemFriendWishesView>().toMediator<GiftItemFriendWishesMediator>();
    _mediatorMap->map<GiftItemFriendWishesSlotView>().toMediator<GiftItemFriendWishesSlotMediator>();
    _mediatorMap->map<GiftItemCollectionView>().toMediator<GiftItemCollectionMediator>();
    _mediatorMap->map<GiftItemCollectionSlotView>().toMediator<GiftItemCollectionSlotMediator>();
    _mediatorMap->map<InviteFriendsWindowView>().toMediator<InviteFriendsWindowMediator>();
    _mediatorMap->map<InviteFriendsSlotView>().toMediator<InviteFriendsSlotMediator>();
    _mediatorMap->map<WaitingStoreWindowView>().toMediator<WaitingStoreWindowMediator>();
    _mediatorMap->map<VideoControlView>().toMediator<VideoControlMediator>();
    _mediatorMap->map<FrozenLayerView>().toMediator<FrozenLayerMediator>();
    _mediatorMap->map<IndicatorView>().toMediator<IndicatorMediator>();
    _mediatorMap->map<LinearIndicatorView>().toMediator<LinearIndicatorMediator>();
    _mediatorMap->map<TopMenuView>().toMediator<TopMenuMediator>();
    _mediatorMap->map<BottomMenuView>().toMediator<BottomMenuMediator>();
    _mediatorMap->map<PlayerRoomButtonView>().toMediator<PlayerRoomButtonMediator>();
    _mediatorMap->map<RightPanelView>().toMediator<RightPanelMediator>();
    _mediatorMap->map<TasksMenuView>().toMediator<TasksMenuMediator>();
    _mediatorMap->map<TaskView>().toMediator<TaskMediator>();
    _mediatorMap->map<TaskIconView>().toMediator<TaskIconMediator>();
    _mediatorMap->map<TaskCharacterImageView>().toMediator<TaskCharacterImageMediator>();
    _mediatorMap->map<TaskImageView>().toMediator<TaskImageMediator>();
    _mediatorMap->map<HinterView>().toMediator<HinterMediator>();
    _mediatorMap->map<WindowVersionInfoView>().toMediator<WindowVersionInfoMediator>();
    // The phone chat and its slots.
    _mediatorMap->map<PhoneDialogWindowView>().toMediator<PhoneDialogWindowMediator>();
    _mediatorMap->map<SmartphoneMessageSlotView>().toMediator<SmartphoneMessageSlotMediator>();
    _mediatorMap->map<SmartphoneAnswerSlotView>().toMediator<SmartphoneAnswerSlotMediator>();
    _mediatorMap->map<SmartphoneRadioSlotView>().toMediator<SmartphoneRadioSlotMediator>();
    _mediatorMap->map<SmartphoneInfoBlockView>().toMediator<SmartphoneInfoBlockMediator>();
    _mediatorMap->map<SmartphoneTypingBlockView>().toMediator<SmartphoneTypingBlockMediator>();
    _mediatorMap->map<CurrentVersionView>().toMediator<CurrentVersionMediator>();
    _mediatorMap->map<PreviousVersionView>().toMediator<PreviousVersionMediator>();
    _mediatorMap->map<SettingsWindowView>().toMediator<SettingsWindowMediator>();
    _mediatorMap->map<AccountsWindowView>().toMediator<AccountsWindowMediator>();
    _mediatorMap->map<RateUsWindowView>().toMediator<RateUsWindowMediator>();
    _mediatorMap->map<InterviewWindowView>().toMediator<InterviewWindowMediator>();
    _mediatorMap->map<DialogBottomPanelView>().toMediator<DialogBottomPanelMediator>();
    _mediatorMap->map<LocationUnlockedView>().toMediator<LocationUnlockedMediator>();
    _mediatorMap->map<LocationUnlockRewardView>().toMediator<LocationUnlockRewardMediator>();
    // The enter window's lists and the locked-room window.
    _mediatorMap->map<RoomDropItemView>().toMediator<RoomDropItemMediator>();
    _mediatorMap->map<RoomPowerupItemView>().toMediator<RoomPowerupItemMediator>();
    _mediatorMap->map<LockedHogWindowView>().toMediator<LockedHogWindowMediator>();
    // The anomaly window, opened from the enter window, and its slots.
    _mediatorMap->map<AnomalyWindowView>().toMediator<AnomalyWindowMediator>();
    _mediatorMap->map<AnomalySlotView>().toMediator<AnomalySlotMediator>();
    // The map's location pins and their icons.
    _mediatorMap->map<PinPlacementView>().toMediator<PinPlacementMediator>();
    _mediatorMap->map<LocationPinView>().toMediator<LocationPinMediator>();
    _mediatorMap->map<CaseContentView>().toMediator<CaseContentMediator>();
    _mediatorMap->map<FriendMapContentView>().toMediator<FriendMapContentMediator>();
    _mediatorMap->map<FriendPinPlacementView>().toMediator<FriendPinPlacementMediator>();
    _mediatorMap->map<QuestWindowView>().toMediator<QuestWindowMediator>();
    _mediatorMap->map<TaskTargetView>().toMediator<TaskTargetMediator>();
    _mediatorMap->map<QuestDropItemView>().toMediator<QuestDropItemMediator>();
    // The exchange window of the map's exchange points and its drop cells.
    _mediatorMap->map<SnetchenRewardWindowView>().toMediator<SnetchenRewardWindowMediator>();
    _mediatorMap->map<SnetchenDropItemView>().toMediator<SnetchenDropItemMediator>();
    _mediatorMap->map<WindowEventView>().toMediator<WindowEventMediator>();
    _mediatorMap->map<EventItemView>().toMediator<EventItemMediator>();
    // The laboratory's screen, in the application view's table for "laboratory".
    _mediatorMap->map<LaboratoryScreenView>().toMediator<LaboratoryScreenMediator>();
    // The puzzles: the album, its slots, its help page and the puzzle window.
    _mediatorMap->map<PuzzleWindowView>().toMediator<PuzzleWindowMediator>();
    _mediatorMap->map<PuzzleContentView>().toMediator<PuzzleContentMediator>();
    _mediatorMap->map<PuzzleSlotView>().toMediator<PuzzleSlotMediator>();
    _mediatorMap->map<PuzzleHelpView>().toMediator<PuzzleHelpMediator>();
    // The food shop and its two kinds of offer.
    _mediatorMap->map<FoodShopWindowView>().toMediator<FoodShopWindowMediator>();
    _mediatorMap->map<FoodShopItemView>().toMediator<FoodShopItemMediator>();
    // The ad offer has its own view class, and that class is what selects the mediator. A cell
    // created as FoodShopItemView would get the mediator of an ordinary offer, so the choice
    // between the two kinds is made when the cell is built.
    _mediatorMap->map<FoodShopAdItemView>().toMediator<FoodShopAdItemMediator>();
}

// The root of the game's drawing, on the stage before the starter can ask for a screen;
// its mediator starts as it joins the stage.
void ApplicationConfig::buildApplicationView() {
    const auto view = std::make_shared<ApplicationView>();
    // The mediator starts inside this call, when the two mappings below do not exist yet. Its
    // start must therefore not depend on finding ApplicationView or ScreenClasses through them.
    _displayList->stage().addChild(view);
    injector().map<ApplicationView>().toValue(view);
    // The same object is mapped a second time under its base type, so code that needs the table of
    // screens can ask for ScreenClasses without knowing the view. The cast changes only the
    // pointer's type and shares ownership, so the stage and both mappings hold one view.
    injector().map<ScreenClasses>().toValue(std::static_pointer_cast<ScreenClasses>(view));
}

// Nothing requests the starter: its eager creation, with its registration, is what
// starts the game. A mapping left from before goes first, with its service's removal.
void ApplicationConfig::mapStarter() {
    platform::mvc::Injector& in = injector();
    // Removing the old starter runs its own clean-up, which may throw. A failure there must not
    // stop the new start, so it is traced and the method goes on. Only exceptions derived from
    // std::exception are held back; something else would leave configure().
    try {
        // On a first start there is no such mapping and the removal is skipped. Starter is not in
        // RemovedOnRestart, so one left over from before is taken out here and not in onRestart().
        if (in.hasMapping<Starter>()) in.unmap<Starter>();
    } catch (const std::exception& e) {
        platform::core::trace(std::string("ApplicationConfig: the old starter could not be removed: ") +
                              e.what());
    }
    // This stands outside the try block on purpose of effect: an exception from the new starter
    // leaves configure(), and the restart listener is then not added. The old starter's failure is
    // survivable, the new one's is not, as without a starter no game would run.
    in.map<Starter>().asEagerSingleton();
}

// Takes the listed services down and maps nothing again; a new set of services comes from another
// run of configure(). Mappings outside the list, such as the commands, the mediator pairs and the
// application view, are not touched here.
void ApplicationConfig::onRestart() {
    // The removal follows the order of the list, so that order is part of the behaviour:
    // SocialController and Buffs go before ServerAPI, and AudioController before the AudioPlayer
    // it was built after. A new entry belongs ahead of the services its own removal code still
    // needs.
    RemovedOnRestart::removeMapped(injector());
    // The removal above has dropped the injector's hold on the server client, whose plain address
    // the statistics still keep. Cutting the links in the same call keeps later statistics from
    // reaching a client that may be gone. The report sender stays mapped but is let go here along
    // with it.
    Statistics::disconnect();
}

}  // namespace game

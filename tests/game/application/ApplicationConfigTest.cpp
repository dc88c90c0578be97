#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "../asset/common/RecordFixtures.h"
#include "game/APIDataBase/ServerAPI.h"
#include "game/DisplayCore.h"
#include "game/GameRoot.h"
#include "game/KestrovaMobile.h"
#include "game/application/ApplicationConfig.h"
#include "game/application/FriendsConfig.h"
#include "game/application/PlayerRoomConfig.h"
#include "game/asset/common/AssetEnvironment.h"
#include "game/asset/common/AssetEnvironmentRoot.h"
#include "game/asset/common/cases/QuestAsset.h"
#include "game/asset/common/phoneDialogs/AnswerAsset.h"
#include "game/asset/common/phoneDialogs/PhoneContactAsset.h"
#include "game/command/interviews/InterviewHandleCaseSectionStatusChanged.h"
#include "game/model/ContextEventBus.h"
#include "game/model/ItemsFindWindows.h"
#include "game/model/MarathonController.h"
#include "game/model/ScreenSize.h"
#include "game/model/Starter.h"
#include "game/model/assets/CommonAssets.h"
#include "game/model/assets/UIFactory.h"
#include "game/model/assets/atlas/Atlases.h"
#include "game/model/assets/download/Assets.h"
#include "game/model/assets/keyframeData/keyframeClip/KeyframeClipItemFactory.h"
#include "game/model/buffs/BuffWindows.h"
#include "game/model/buffs/Buffs.h"
#include "game/model/cases/CaseCollectionQuests.h"
#include "game/model/cases/CaseDoneWindowFactory.h"
#include "game/model/cases/CasesList.h"
#include "game/model/cases/quest/Quest.h"
#include "game/model/cases/resolver/IStatusChangedResolver.h"
#include "game/model/collections/CollectionQuests.h"
#include "game/model/collections/Collections.h"
#include "game/model/events/GameEventWindowFactory.h"
#include "game/model/events/GameEventsController.h"
#include "game/model/gifts/GiftsController.h"
#include "game/model/interviews/InterviewScene.h"
#include "game/model/inventory/DropBuffPower.h"
#include "game/model/localNotification/LocalNotifiController.h"
#include "game/model/phoneDialogs/PhoneContact.h"
#include "game/model/playerRoom/DecorController.h"
#include "game/model/playerRoom/DecorWindows.h"
#include "game/model/puzzles/Puzzles.h"
#include "game/model/research/Researches.h"
#include "game/model/room/RoomGameModeType.h"
#include "game/model/room/RoomWindows.h"
#include "game/model/room/buffs/RoomBuffsController.h"
#include "game/model/room/roomMode/RoomModeFactories.h"
#include "game/model/screens/CurrentScreen.h"
#include "game/model/screens/ScreenClasses.h"
#include "game/model/screens/queue/ScreenQueueItemImpl.h"
#include "game/model/sideQuests/SideQuests.h"
#include "game/model/social/FriendsController.h"
#include "game/model/social/SocialBuffs.h"
#include "game/model/social/SocialController.h"
#include "game/model/social/UserWishes.h"
#include "game/model/social/WaitingWindowFactory.h"
#include "game/model/social/implementation/fb/FBMobileAdapter.h"
#include "game/model/social/implementation/vk/VKMobileAdapter.h"
#include "game/model/social/struct/payments/PendingPurchases.h"
#include "game/model/sound/AudioController.h"
#include "game/model/specialOffer/SpecialOfferWindowFactory.h"
#include "game/model/specialOffer/SpecialOffers.h"
#include "game/model/stat/StatList.h"
#include "game/model/store/WaitingBuyRequest.h"
#include "game/model/text/LocalizationController.h"
#include "game/model/tutorials/ITutorialLayer.h"
#include "game/model/tutorials/TutorialControllerImpl.h"
#include "game/model/windows/BankWindowFactory.h"
#include "game/model/windows/MarathonWindowFactory.h"
#include "game/model/windows/WindowsList.h"
#include "game/notify/NtfAddInAppItem.h"
#include "game/notify/NtfAddNotifyRequest.h"
#include "game/notify/NtfApplyPurchase.h"
#include "game/notify/NtfBuyButtonClicked.h"
#include "game/notify/NtfConnectionLost.h"
#include "game/notify/NtfDecorIndicatorChanged.h"
#include "game/notify/NtfMinigameOpen.h"
#include "game/notify/NtfPreloaderCompleted.h"
#include "game/notify/NtfQuestCompleted.h"
#include "game/notify/NtfQuestTaskBegun.h"
#include "game/notify/NtfSendAnswer.h"
#include "game/notify/NtfShowNextActiveOffer.h"
#include "game/notify/NtfSnetchenItemPurchased.h"
#include "game/notify/NtfUpdateChangeCount.h"
#include "game/notify/NtfWriteProgressToStorage.h"
#include "game/root/StartupFixture.h"
#include "game/view/ApplicationView.h"
#include "game/view/EffectRemoveLayer.h"
#include "game/view/EffectsLayer.h"
#include "game/view/FaderEffectorView.h"
#include "game/view/friends/FriendMapSlotView.h"
#include "game/view/laboratory/interview/DialogBottomPanelView.h"
#include "game/view/laboratory/interview/InterviewScreenView.h"
#include "game/view/laboratory/puzzles/PuzzleHelpView.h"
#include "game/view/minigames/hexagon/MinigameHexView.h"
#include "game/view/minigames/hexagon/MinigameHexagonView.h"
#include "game/view/minigames/pair/MinigamePairItemView.h"
#include "game/view/minigames/pair/MinigamePairView.h"
#include "game/view/playerRoom/CoffeeMediator.h"
#include "game/view/playerRoom/CoffeeView.h"
#include "game/view/playerRoom/PlayerRoomMediator.h"
#include "game/view/playerRoom/PlayerRoomNavigator.h"
#include "game/view/playerRoom/PlayerRoomView.h"
#include "game/view/playerRoom/StarsPanelMediator.h"
#include "game/view/playerRoom/StarsPanelView.h"
#include "game/view/playerRoom/decor/DecorClockMediator.h"
#include "game/view/playerRoom/decor/DecorClockView.h"
#include "game/view/playerRoom/decor/DecorMediator.h"
#include "game/view/playerRoom/decor/DecorView.h"
#include "game/view/playerRoom/decor/PlayerRoomDecorMediator.h"
#include "game/view/playerRoom/decor/PlayerRoomDecorView.h"
#include "game/view/playerRoom/windows/DecorUpgradePreviewMediator.h"
#include "game/view/playerRoom/windows/DecorUpgradePreviewView.h"
#include "game/view/playerRoom/windows/DecorWindowViews.h"
#include "game/view/playerRoom/windows/PlayerRoomDecorWindows.h"
#include "game/view/playerRoom/windows/PlayerRoomInfoMediator.h"
#include "game/view/playerRoom/windows/PlayerRoomInfoView.h"
#include "game/view/playerRoom/windows/WindowDecorCompleteMediator.h"
#include "game/view/playerRoom/windows/WindowDecorListMediator.h"
#include "game/view/playerRoom/windows/WindowDecorMediator.h"
#include "game/view/playerRoom/windows/WindowDecorSelectMediator.h"
#include "game/view/playerRoom/windows/WindowDecorUpgradeMediator.h"
#include "game/view/smartphone/PhoneContactController.h"
#include "game/view/smartphone/PhoneDialogLines.h"
#include "game/view/smartphone/SmartphoneAnswerSlotView.h"
#include "game/view/smartphone/SmartphoneInfoBlockView.h"
#include "game/view/smartphone/SmartphoneMessageSlotView.h"
#include "game/view/smartphone/SmartphoneRadioSlotView.h"
#include "game/view/smartphone/SmartphoneTypingBlockView.h"
#include "game/view/targetRequest/DisplayTargetRequestHandler.h"
#include "game/view/tutorial/StackStepView.h"
#include "game/view/windows/WindowsLayerView.h"
#include "game/view/windows/adReward/AdRewardItemView.h"
#include "game/view/windows/adReward/AdRewardWindowView.h"
#include "game/view/windows/bank/BankItemSlotView.h"
#include "game/view/windows/bank/BankOfferView.h"
#include "game/view/windows/bank/BankWindowView.h"
#include "game/view/windows/chest/ChestItemView.h"
#include "game/view/windows/chest/WindowChestView.h"
#include "game/view/windows/friends/FriendsCardView.h"
#include "game/view/windows/gifts/GiftsWindowView.h"
#include "game/view/windows/marathon/MarathonWindowView.h"
#include "game/view/windows/quest/QuestWindows.h"
#include "game/view/windows/smartphone/PhoneDialogWindowView.h"
#include "game/view/windows/specialOffer/SpecialOfferItemView.h"
#include "game/view/windows/specialOffer/SpecialOfferWindowView.h"
#include "game/view/windows/store/StoreItemViews.h"
#include "game/view/windows/store/StoreWindowView.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/display/DisplayList.h"
#include "platform/display/Stage.h"
#include "platform/mvc/TypeName.h"
#include "platform/runtime/WebClient.h"

using namespace game;
using game::test::StartupFixture;

namespace {

// A headless device run of the whole game, up to its first context.
struct StartedGame {
    StartupFixture run;
    KestrovaMobile application{run.runtime()};

    StartedGame() { run.loop.turn(); }
    GameRoot& root() { return application.root(); }
    platform::mvc::Context& context() { return root().displayCore()->context(); }
    platform::mvc::Injector& injector() { return context().injector(); }
    void turns(int count) {
        for (int i = 0; i < count; ++i) run.loop.turn();
    }
};

// What the application configuration removes on a restart, in its order.
std::vector<std::string> removedOnRestart() {
    return {platform::mvc::typeName<Atlases>(),
            platform::mvc::typeName<CurrentScreen>(),
            platform::mvc::typeName<LocalizationController>(),
            platform::mvc::typeName<MarathonController>(),
            platform::mvc::typeName<ScreenSize>(),
            platform::mvc::typeName<StatList>(),
            platform::mvc::typeName<UIFactory>(),
            platform::mvc::typeName<WindowsList>(),
            platform::mvc::typeName<GiftsController>(),
            platform::mvc::typeName<SpecialOffers>(),
            platform::mvc::typeName<Assets>(),
            platform::mvc::typeName<IKeyframeClipItemFactory>(),
            platform::mvc::typeName<AssetEnvironmentRoot>(),
            platform::mvc::typeName<SocialController>(),
            platform::mvc::typeName<Buffs>(),
            platform::mvc::typeName<EffectsLayer>(),
            platform::mvc::typeName<EffectRemoveLayer>(),
            platform::mvc::typeName<ServerAPI>(),
            platform::mvc::typeName<AudioController>(),
            platform::mvc::typeName<AudioPlayer>()};
}

// A command that a later feature maps to a notification that waits for its own.
struct OpenedRooms {
    static inline int opened = 0;
    void execute() { ++opened; }
};

}  // namespace

TEST(ApplicationConfig, TheGameStartsWithItsServicesTheStarterAndTheSharedNotifications) {
    StartedGame game;
    platform::mvc::Injector& in = game.injector();
    EXPECT_TRUE(in.hasMapping<Starter>());
    EXPECT_TRUE(in.hasMapping<ServerAPI>());
    EXPECT_EQ(ServerAPI::instance(), in.getInstance<ServerAPI>().get())
        << "the server client is created eagerly";
    // Shared through their commands, or mapped until their commands come: one instance each.
    EXPECT_EQ(in.getInstance<NtfWriteProgressToStorage>(), in.getInstance<NtfWriteProgressToStorage>());
    EXPECT_EQ(in.getInstance<NtfMinigameOpen>(), in.getInstance<NtfMinigameOpen>());
    EXPECT_EQ(in.getInstance<NtfPreloaderCompleted>(), in.getInstance<NtfPreloaderCompleted>());
    EXPECT_EQ(in.getInstance<UIFactory>(), in.getInstance<UIFactory>())
        << "one factory answers every UI pack";
    EXPECT_EQ(in.getInstance<IKeyframeClipItemFactory>(), in.getInstance<IKeyframeClipItemFactory>())
        << "one factory makes the items of every keyframe clip";
    EXPECT_NE(std::dynamic_pointer_cast<KeyframeClipItemFactory>(in.getInstance<IKeyframeClipItemFactory>()),
              nullptr);
    // The drops read the powers of the active buffs, whichever buffs are mapped.
    in.unmap<Buffs>();
    const auto buffs = std::make_shared<Buffs>();
    in.map<Buffs>().toValue(buffs);
    EXPECT_EQ(in.getInstance<DropBuffPower>(), std::static_pointer_cast<DropBuffPower>(buffs));
}

// Every optional contract that the HUD, the collections, the windows and the location
// changes ask for is mapped in the game itself, not only by a test's fixture: a view
// that finds none of them quietly does nothing.
TEST(ApplicationConfig, TheOptionalContractsOfTheViewsAreMappedInTheGame) {
    StartedGame game;
    platform::mvc::Injector& in = game.injector();
    const std::vector<std::pair<const char*, bool>> contracts = {
        {"CollectionQuests", in.hasMapping<CollectionQuests>()},
        {"SideQuests", in.hasMapping<SideQuests>()},
        {"PlayerRoomNavigator", in.hasMapping<PlayerRoomNavigator>()},
        {"NtfDecorIndicatorChanged", in.hasMapping<NtfDecorIndicatorChanged>()},
        {"GameEventsController", in.hasMapping<GameEventsController>()},
        {"Collections", in.hasMapping<Collections>()},
        {"Buffs", in.hasMapping<Buffs>()},
        {"EffectsLayer", in.hasMapping<EffectsLayer>()},
        {"WaitingWindowFactory", in.hasMapping<WaitingWindowFactory>()},
        {"ItemsFindWindows", in.hasMapping<ItemsFindWindows>()},
        {"QuestWindowFactory", in.hasMapping<QuestWindowFactory>()},
        {"GameEventWindowFactory", in.hasMapping<GameEventWindowFactory>()},
        {"CaseDoneWindowFactory", in.hasMapping<CaseDoneWindowFactory>()},
        {"BuffWindows", in.hasMapping<BuffWindows>()},
        {"RoomWindows", in.hasMapping<RoomWindows>()},
        {"ScreenClasses", in.hasMapping<ScreenClasses>()},
    };
    for (const auto& [name, mapped] : contracts) EXPECT_TRUE(mapped) << name << " is not mapped";
    // The waiting window the social purchases open is the game's own.
    EXPECT_EQ(in.getInstance<WaitingWindowFactory>()->windowName(), "window_waiting_store");
    EXPECT_NE(std::dynamic_pointer_cast<CaseCollectionQuests>(in.getInstance<CollectionQuests>()), nullptr);
    EXPECT_TRUE(in.getInstance<ScreenClasses>()->hasScreen(LocationType::LABORATORY));
    EXPECT_TRUE(in.getInstance<ScreenClasses>()->hasScreen(LocationType::MAP));
}

// No server answers: the start goes on offline, and after its first attempts nothing
// asks the server again, however long the game runs.
// The money counters of the UI packs are below the view: the game gives them the bank
// window through the model's factory.
TEST(ApplicationConfig, TheMoneyCountersOpenTheViewsBankWindowOfTheirCurrency) {
    StartedGame game;
    ASSERT_TRUE(game.injector().hasMapping<BankWindowFactory>());
    const auto bank = std::dynamic_pointer_cast<BankWindowView>(
        game.injector().getInstance<BankWindowFactory>()->createBankWindow("soft"));
    ASSERT_TRUE(bank);
    EXPECT_EQ(bank->currency(), "soft");
}

TEST(ApplicationConfig, WithoutAServerTheGameRunsOfflineWithoutARequestLoop) {
    StartedGame game;
    const auto web = game.injector().getInstance<platform::runtime::WebClient>();
    auto requestBursts = [&](int turns) {
        int bursts = 0;
        bool running = false;
        for (int i = 0; i < turns; ++i) {
            game.run.loop.turn();
            const bool now = web->runningCount() > 0;
            if (now && !running) ++bursts;
            running = now;
        }
        return bursts;
    };
    EXPECT_GE(requestBursts(600), 1) << "the start asks the server";
    EXPECT_TRUE(ServerAPI::offline());
    EXPECT_FALSE(ServerAPI::playerReady());
    EXPECT_EQ(requestBursts(1200), 0);
    ASSERT_TRUE(game.root().displayCore());
    EXPECT_TRUE(game.context().initialized());
}

// A notification shared through its command: a command mapped later keeps the instance
// that senders already hold.
TEST(ApplicationConfig, ACommandMappedLaterToASharedNotificationRunsOnTheSharedInstance) {
    StartedGame game;
    const auto held = game.injector().getInstance<NtfQuestTaskBegun>();
    OpenedRooms::opened = 0;
    game.context().commandMap().map<NtfQuestTaskBegun, OpenedRooms>();
    held->dispatch(nullptr);
    EXPECT_EQ(OpenedRooms::opened, 1);
    EXPECT_EQ(game.injector().getInstance<NtfQuestTaskBegun>(), held);
}

// The mini-games as the game wires them: the enter window's request reaches the opening
// command (which refuses a room it cannot open before anything else), the location
// "minigame" has its screen, the pair and hexagon games' views are made for their modes
// and their boxes and tiles are mediated on the stage.
TEST(ApplicationConfig, TheMiniGamesAreWiredInTheGame) {
    StartedGame game;
    platform::mvc::Injector& in = game.injector();
    in.getInstance<NtfPreloaderCompleted>()->dispatch();
    std::vector<std::string> lines;
    const platform::core::LogLevel level = platform::core::Log::level();
    platform::core::Log::setLevel(platform::core::LogLevel::Debug);
    platform::core::Log::setSink(
        [&lines](platform::core::LogLevel, const std::string& line) { lines.push_back(line); });
    in.getInstance<NtfMinigameOpen>()->dispatch(nullptr);
    platform::core::Log::setSink({});
    platform::core::Log::setLevel(level);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("Room is locked") != std::string::npos;
    })) << ::testing::PrintToString(lines);
    EXPECT_TRUE(in.getInstance<ApplicationView>()->hasScreen(LocationType::MINIGAME));
    const auto box = std::make_shared<MinigamePairItemView>(nullptr, nullptr);
    GameRoot::displayList()->stage().addChild(box);
    EXPECT_TRUE(game.context().mediatorMap().isMediated(*box));
    GameRoot::displayList()->stage().removeChild(box);
    EXPECT_TRUE(std::dynamic_pointer_cast<MinigamePairView>(
        in.getInstance<RoomModeFactories>()->generateViewPort(RoomGameModeType::MINIGAME_PAIR, nullptr)));
    const auto tile = std::make_shared<MinigameHexView>(nullptr, nullptr);
    GameRoot::displayList()->stage().addChild(tile);
    EXPECT_TRUE(game.context().mediatorMap().isMediated(*tile));
    GameRoot::displayList()->stage().removeChild(tile);
    EXPECT_TRUE(std::dynamic_pointer_cast<MinigameHexagonView>(
        in.getInstance<RoomModeFactories>()->generateViewPort(RoomGameModeType::MINIGAME_HEXAGON, nullptr)));
}

// The first ended pack check of a start makes the common assets; a later one makes no
// others.
TEST(ApplicationConfig, TheFirstEndedPackCheckMakesTheCommonAssetsOnce) {
    StartedGame game;
    platform::mvc::Injector& in = game.injector();
    EXPECT_FALSE(in.hasMapping<CommonAssets>());
    const auto completed = in.getInstance<NtfPreloaderCompleted>();
    completed->dispatch();
    ASSERT_TRUE(in.hasMapping<CommonAssets>());
    const auto common = in.getInstance<CommonAssets>();
    completed->dispatch();
    EXPECT_EQ(in.getInstance<CommonAssets>(), common);
}

TEST(ApplicationConfig, TheFrameViewsGetTheirMediatorsOnTheStageAndLoseThemOffIt) {
    StartedGame game;
    platform::display::Stage& stage = GameRoot::displayList()->stage();
    platform::mvc::MediatorMap& mediators = game.context().mediatorMap();
    const auto fader = std::make_shared<FaderEffectorView>();
    const auto windows = std::make_shared<WindowsLayerView>();
    stage.addChild(fader);
    stage.addChild(windows);
    EXPECT_TRUE(mediators.isMediated(*fader));
    EXPECT_TRUE(mediators.isMediated(*windows));
    stage.removeChild(fader);
    EXPECT_FALSE(mediators.isMediated(*fader));
    stage.addChild(fader);
    EXPECT_TRUE(mediators.isMediated(*fader)) << "added again, it gets a new mediator";
}

// The application view is on the stage before the starter asks for a screen, so the
// offline start shows the preload screen.
TEST(ApplicationConfig, TheApplicationViewIsOnTheStageAndTheStartShowsThePreloadScreen) {
    StartedGame game;
    platform::mvc::Injector& in = game.injector();
    ASSERT_TRUE(in.hasMapping<ApplicationView>());
    const auto view = in.getInstance<ApplicationView>();
    EXPECT_EQ(view->parent(), &GameRoot::displayList()->stage());
    EXPECT_TRUE(game.context().mediatorMap().isMediated(*view));
    const auto screen = in.getInstance<CurrentScreen>();
    for (int i = 0; i < 600 && !screen->queue().active(); ++i) game.run.loop.turn();
    ASSERT_TRUE(screen->queue().active());
    EXPECT_EQ(&screen->locationType(), &LocationType::PRELOAD);
    ASSERT_TRUE(view->activeScreen());
    EXPECT_EQ(&view->activeScreen()->locationType(), &LocationType::PRELOAD);
}

TEST(ApplicationConfig, TheConnectionLossCommandRunsInsideTheSharedNotificationsDispatch) {
    StartedGame game;
    bool heard = false;
    auto ntf = game.injector().getInstance<NtfConnectionLost>();
    ntf->add([&](const std::string&, const std::function<void()>&, const std::optional<double>&) {
        heard = true;
    });
    ntf->dispatch(NtfConnectionLost::SERVER_ERROR, nullptr, std::nullopt);
    EXPECT_TRUE(heard);
    EXPECT_TRUE(game.context().initialized()) << "the command's window does not end the start";
}

// The two effect layers exist from the start; the effects layer lies above the windows.
TEST(ApplicationConfig, TheEffectLayersAreMadeAtOnceAndTheEffectsLayerTopsTheApplicationView) {
    StartedGame game;
    platform::mvc::Injector& in = game.injector();
    const auto view = in.getInstance<ApplicationView>();
    const auto effects = in.getInstance<EffectsLayer>();
    EXPECT_EQ(effects, in.getInstance<EffectsLayer>());
    ASSERT_GT(view->numChildren(), 0);
    EXPECT_EQ(view->getChildAt(view->numChildren() - 1), effects);
    EXPECT_FALSE(effects->touchable());
    const auto removal = in.getInstance<EffectRemoveLayer>();
    EXPECT_EQ(removal, in.getInstance<EffectRemoveLayer>());
    EXPECT_FALSE(removal->touchable());
}

// The configurations' restart handlers run before the context ends: the application's
// removes its services in its own order, each once, then the context removes the rest.
TEST(ApplicationConfig, ARestartRemovesItsServicesFirstInItsOrderThenTheContextEnds) {
    StartedGame game;
    platform::mvc::Context& oldContext = game.context();
    platform::mvc::Injector& oldInjector = oldContext.injector();
    std::vector<std::string> removed;
    auto connection = oldInjector.mappingRemoved().add([&](const platform::mvc::MappingEvent& event) {
        if (event.name.empty()) removed.push_back(platform::mvc::demangle(event.type));
    });
    const auto oldCore = game.root().displayCore();

    GameRoot::applicationHardRestart();

    EXPECT_TRUE(oldContext.destroyed());
    const std::vector<std::string> expected = removedOnRestart();
    ASSERT_GE(removed.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(removed.begin(), removed.begin() + expected.size()), expected);
    for (const std::string& type : expected)
        EXPECT_EQ(std::count(removed.begin(), removed.end(), type), 1) << type << " is removed once";
    EXPECT_FALSE(game.root().hasEventListener(GameRoot::APP_REQUEST_RESTART))
        << "the old configurations no longer listen; the next start has not begun";
    // A second request before the next start reaches nothing of the old context.
    game.root().dispatchEventWith(GameRoot::APP_REQUEST_RESTART);

    game.turns(30);
    ASSERT_TRUE(game.root().displayCore());
    EXPECT_NE(game.root().displayCore(), oldCore);
    EXPECT_TRUE(game.injector().hasMapping<CurrentScreen>()) << "the new start maps everything again";
    EXPECT_TRUE(game.injector().hasMapping<Starter>());
}

// The puzzles are the game's own: mapped with the cases, and removed again on restart
// after the cases list and before the side quests.
TEST(ApplicationConfig, ThePuzzlesAreMappedWithTheCasesAndRemovedInTheirPlaceOnRestart) {
    StartedGame game;
    platform::mvc::Injector& in = game.injector();
    ASSERT_TRUE(in.hasMapping<Puzzles>());
    std::vector<std::string> removed;
    auto connection = in.mappingRemoved().add([&](const platform::mvc::MappingEvent& event) {
        if (event.name.empty()) removed.push_back(platform::mvc::demangle(event.type));
    });
    GameRoot::applicationHardRestart();
    const auto at = [&](const std::string& type) {
        return std::find(removed.begin(), removed.end(), type) - removed.begin();
    };
    const auto puzzles = at(platform::mvc::typeName<Puzzles>());
    ASSERT_LT(puzzles, static_cast<long>(removed.size()));
    EXPECT_EQ(std::count(removed.begin(), removed.end(), platform::mvc::typeName<Puzzles>()), 1);
    EXPECT_LT(at(platform::mvc::typeName<CasesList>()), puzzles);
    EXPECT_LT(puzzles, at(platform::mvc::typeName<SideQuests>()));
}

// The puzzles' help page gets its mediator in the game (the album, its slots and the
// puzzle window are shown by the puzzle window's e2e road, which needs the whole start).
TEST(ApplicationConfig, ThePuzzleHelpPageIsMediatedInTheGame) {
    StartedGame game;
    const auto help = std::make_shared<PuzzleHelpView>();
    GameRoot::displayList()->stage().addChild(help);
    EXPECT_TRUE(game.context().mediatorMap().isMediated(*help));
    help->removeFromParent();
}

// The tutorials as the game wires them: the concrete controller, the effects layer as the
// tutorial's layer, the step views and the display-target handlers mediated.
TEST(ApplicationConfig, TheTutorialsAreWiredInTheGame) {
    StartedGame game;
    platform::mvc::Injector& in = game.injector();
    ASSERT_TRUE(in.hasMapping<TutorialController>());
    EXPECT_NE(std::dynamic_pointer_cast<TutorialControllerImpl>(in.getInstance<TutorialController>()),
              nullptr);
    ASSERT_TRUE(in.hasMapping<ITutorialLayer>());
    EXPECT_EQ(in.getInstance<ITutorialLayer>().get(),
              static_cast<ITutorialLayer*>(in.getInstance<EffectsLayer>().get()));
    platform::display::Stage& stage = GameRoot::displayList()->stage();
    platform::mvc::MediatorMap& mediators = game.context().mediatorMap();
    const auto stack = std::make_shared<StackStepView>(nullptr);
    const auto dialog = std::make_shared<DialogStepView>(nullptr);
    stage.addChild(stack);
    stage.addChild(dialog);
    EXPECT_TRUE(mediators.isMediated(*stack));
    EXPECT_TRUE(mediators.isMediated(*dialog));
    stage.removeChild(stack);
    stage.removeChild(dialog);
    const auto handler = std::make_shared<DisplayTargetRequestHandler>(nullptr);
    mediators.mediate(handler);
    EXPECT_TRUE(mediators.isMediated(*handler));
    mediators.unmediate(*handler);
}

// The interviews' wiring as the game has it: the named resolver, a new stage for each
// interview, and for the location "interview" the interview screen, mediated (its content
// view's mediation is shown by the interview screen's tests, on the game's configuration).
TEST(ApplicationConfig, TheInterviewsAreWiredInTheGame) {
    StartedGame game;
    platform::mvc::Injector& in = game.injector();
    EXPECT_TRUE(in.getInstance<IStatusChangedResolver>(InterviewHandleCaseSectionStatusChanged::RESOLVER));
    const auto scene = in.getInstance<InterviewScene>();
    ASSERT_TRUE(scene);
    EXPECT_NE(in.getInstance<InterviewScene>(), scene);
    const auto view = in.getInstance<ApplicationView>();
    ASSERT_TRUE(view->hasScreen(LocationType::INTERVIEW));
    const auto item = std::make_shared<ScreenQueueItemImpl>(LocationType::INTERVIEW, ScreenData());
    // A screen with nothing to show is mediated all the same (and passes itself over).
    const auto screen = std::make_shared<InterviewScreenView>(item);
    GameRoot::displayList()->stage().addChild(screen);
    EXPECT_TRUE(game.context().mediatorMap().isMediated(*screen));
    GameRoot::displayList()->stage().removeChild(screen);
    const auto panel = std::make_shared<DialogBottomPanelView>(DialogBottomPanelView::BOT_PANEL);
    GameRoot::displayList()->stage().addChild(panel);
    EXPECT_TRUE(game.context().mediatorMap().isMediated(*panel));
    GameRoot::displayList()->stage().removeChild(panel);
}

// The laboratory and the reminders are the game's own: the researches are mapped for the
// profile to make, and a reminder reaches the device's notifications.
TEST(ApplicationConfig, TheResearchesAndTheLocalNotificationsAreMappedInTheGame) {
    StartedGame game;
    platform::mvc::Injector& in = game.injector();
    EXPECT_TRUE(in.hasMapping<Researches>());
    in.getInstance<LocalNotifiController>()->addNotifi(
        {LocalNotificationsTypes::CRAFT_DONE.name, static_cast<double>(game.run.clock.nowMs()) + 60000});
    EXPECT_TRUE(game.run.journalHas("notifications", "schedule"));
    ASSERT_EQ(game.run.notifications.pending().size(), 1u);
    EXPECT_EQ(game.run.notifications.pending()[0].tag, "craft_done");
}

// The device's notifications are prepared as the game starts (the runtime is Android's),
// and the enabling request runs its command: the enabling event (without a project file
// the default, quest "3" completed) then sets the reminders.
// The apartment's pieces have their controller.
TEST(ApplicationConfig, TheNotificationsAreEnabledByTheirEventAndTheDecorHasItsController) {
    StartedGame game;
    platform::mvc::Injector& in = game.injector();
    EXPECT_TRUE(game.run.journalHas("notifications", "init"));
    EXPECT_TRUE(game.run.journalHas("notifications", "channel"));
    EXPECT_TRUE(in.hasMapping<DecorController>());
    in.getInstance<NtfAddNotifyRequest>()->dispatch();
    in.getInstance<NtfQuestCompleted>()->dispatch(std::make_shared<Quest>(
        std::make_shared<QuestAsset>(recordtest::scope("case_1"), recordtest::json(R"({"name": "3"})"),
                                     QuestAsset::Location{platform::core::Value("case_1")})));
    EXPECT_EQ(game.run.notifications.pending().size(), 7u);
}

// The phone is the game's own: the controller and the heroine's lines are mapped, the
// answers' notification is shared, and the chat window and each of its slots find their
// mediator on the stage. The contact's configuration is that of the game's project file.
TEST(ApplicationConfig, ThePhoneChatIsWiredInTheGame) {
    StartedGame game;
    platform::mvc::Injector& in = game.injector();
    EXPECT_TRUE(in.hasMapping<PhoneContactController>());
    EXPECT_TRUE(in.hasMapping<PhoneDialogLines>());
    EXPECT_TRUE(in.hasMapping<NtfSendAnswer>());
    const auto contact = std::make_shared<PhoneContact>(std::make_shared<PhoneContactAsset>(
        std::make_shared<AssetEnvironment>("common", nullptr),
        platform::core::Value::fromJson(R"({"name": "inspector_vera", "phoneMessage": [{"name": "m1"}]})")));
    const auto answer = std::make_shared<AnswerAsset>(std::make_shared<AssetEnvironment>("common", nullptr),
                                                      platform::core::Value::fromJson(R"({"name": "a1"})"));
    const std::vector<std::pair<std::string, std::shared_ptr<platform::display::DisplayObject>>> views = {
        {"PhoneDialogWindowView", std::make_shared<PhoneDialogWindowView>(contact)},
        {"SmartphoneMessageSlotView", std::make_shared<SmartphoneMessageSlotView>(
                                          SmartphoneMessageSlotView::MESSAGE, "inspector_vera", answer)},
        {"SmartphoneAnswerSlotView",
         std::make_shared<SmartphoneAnswerSlotView>("inspector_vera", answer, nullptr)},
        {"SmartphoneRadioSlotView", std::make_shared<SmartphoneRadioSlotView>(nullptr)},
        {"SmartphoneInfoBlockView", std::make_shared<SmartphoneInfoBlockView>("inspector_vera", nullptr)},
        {"SmartphoneTypingBlockView", std::make_shared<SmartphoneTypingBlockView>("inspector_vera", nullptr)},
    };
    for (const auto& [name, view] : views) {
        GameRoot::displayList()->stage().addChild(view);
        EXPECT_TRUE(
            game.context().mediatorMap().isMediated(*std::dynamic_pointer_cast<platform::mvc::IView>(view)))
            << name;
        GameRoot::displayList()->stage().removeChild(view.get());
    }
}

// The exchange window's notifications are the game's shared ones: the multiplier's, which
// every drop cell hears, and the purchase's, which the quest tasks and the tasks menu hear.
// (The window and its cells need the player's profile, which this run does not start; the
// exchange road of the e2e tests opens them in the game.)
TEST(ApplicationConfig, TheExchangeWindowsNotificationsAreShared) {
    StartedGame game;
    platform::mvc::Injector& in = game.injector();
    ASSERT_TRUE(in.hasMapping<NtfUpdateChangeCount>());
    ASSERT_TRUE(in.hasMapping<NtfSnetchenItemPurchased>());
    EXPECT_EQ(in.getInstance<NtfUpdateChangeCount>(), in.getInstance<NtfUpdateChangeCount>());
    EXPECT_EQ(in.getInstance<NtfSnetchenItemPurchased>(), in.getInstance<NtfSnetchenItemPurchased>());
}

// The purchase road's commands run in the game: the pending purchases go to the server,
// and the payments adapter is made over the native billing service.
TEST(ApplicationConfig, TheSocialNetworksLogInThroughTheirAdaptersOverTheGamesSdks) {
    const struct {
        const char* network;
        const char* sdk;
        bool (*isItsAdapter)(const std::shared_ptr<ISocial>&);
    } cases[] = {{"fb_mobile", "facebook",
                  [](const std::shared_ptr<ISocial>& a) {
                      return std::dynamic_pointer_cast<FBMobileAdapter>(a) != nullptr;
                  }},
                 {"vk_mobile", "vk", [](const std::shared_ptr<ISocial>& a) {
                      return std::dynamic_pointer_cast<VKMobileAdapter>(a) != nullptr;
                  }}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.network);
        StartedGame game;
        const auto social = game.injector().getInstance<SocialController>();
        social->init(c.network, nullptr);
        EXPECT_TRUE(c.isItsAdapter(social->socialAdapter()));
        game.turns(3);
        EXPECT_TRUE(game.run.journalHas(c.sdk, c.network == std::string("fb_mobile") ? "login" : "init"));
    }
}

TEST(ApplicationConfig, ThePurchaseRoadIsWiredInTheGame) {
    StartedGame game;
    platform::mvc::Injector& in = game.injector();
    const auto social = in.getInstance<SocialController>();
    social->initOnlyPayment();
    ASSERT_NE(social->paymentAdapter(), nullptr);
    game.turns(3);
    EXPECT_TRUE(game.run.journalHas("billing", "init"));
    const auto pending = std::make_shared<PendingPurchases>();
    platform::core::Value purchase = platform::core::Value::object();
    purchase.set("productId", "ru.orvanta.quennet.gold1");
    purchase.set("purchaseToken", "wired-1");
    pending->add(purchase);
    in.getInstance<NtfApplyPurchase>()->dispatch(pending);
    EXPECT_TRUE(pending->isReporting("wired-1"));
    EXPECT_TRUE(in.hasMapping<NtfAddInAppItem>());
}

// What the gifts controller hands received gifts and help to, and what it sends through,
// is mapped in the game, not only by the tests' fixtures (the friends come with the
// profile's start); the wishes keep their singleton.
TEST(ApplicationConfig, TheGiftsReachTheirHelpersInTheGame) {
    StartedGame game;
    platform::mvc::Injector& in = game.injector();
    const std::vector<std::pair<const char*, bool>> helpers = {
        {"SocialBuffs", in.hasMapping<SocialBuffs>()},
        {"RoomBuffsController", in.hasMapping<RoomBuffsController>()},
        {"LocalNotifiController", in.hasMapping<LocalNotifiController>()},
        {"Random", in.hasMapping<platform::core::Random>()},
        {"UserWishes", in.hasMapping<UserWishes>()},
    };
    for (const auto& [name, mapped] : helpers) EXPECT_TRUE(mapped) << name << " is not mapped";
    EXPECT_EQ(in.getInstance<SocialBuffs>(), in.getInstance<SocialBuffs>());
}

// The apartment is the game's own: its configuration pairs each of its views with its
// mediator, the game applies the list (the room content on the stage is mediated), and the
// decor controller's full-comfort window is the view's.
TEST(ApplicationConfig, TheApartmentsViewsAreMappedInTheGame) {
    using platform::mvc::typeName;
    EXPECT_EQ(PlayerRoomConfig::Mediators::names(),
              (std::vector<std::string>{
                  typeName<Mediated<PlayerRoomView, PlayerRoomMediator>>(),
                  typeName<Mediated<PlayerRoomDecorView, PlayerRoomDecorMediator>>(),
                  typeName<Mediated<DecorView, DecorMediator>>(),
                  typeName<Mediated<DecorClockView, DecorClockMediator>>(),
                  typeName<Mediated<CoffeeView, CoffeeMediator>>(),
                  typeName<Mediated<StarsPanelView, StarsPanelMediator>>(),
                  typeName<Mediated<PlayerRoomInfoView, PlayerRoomInfoMediator>>(),
                  typeName<Mediated<WindowDecorView, WindowDecorMediator>>(),
                  typeName<Mediated<WindowDecorUpgradeView, WindowDecorUpgradeMediator>>(),
                  typeName<Mediated<WindowDecorSelectView, WindowDecorSelectMediator>>(),
                  typeName<Mediated<WindowDecorListView, WindowDecorListMediator>>(),
                  typeName<Mediated<WindowDecorCompleteView, WindowDecorCompleteMediator>>(),
                  typeName<Mediated<WindowDecorMaxView, WindowDecorMaxMediator>>(),
                  typeName<Mediated<DecorUpgradePreviewView, DecorUpgradePreviewMediator>>()}));
    StartedGame game;
    // The upgrade-complete window, as a finished upgrade opens it (taken off before its pack comes).
    const auto complete = std::make_shared<WindowDecorCompleteView>(nullptr);
    GameRoot::displayList()->stage().addChild(complete);
    EXPECT_TRUE(game.context().mediatorMap().isMediated(*complete));
    GameRoot::displayList()->stage().removeChild(complete);
    const auto room = std::make_shared<PlayerRoomView>();
    GameRoot::displayList()->stage().addChild(room);
    EXPECT_TRUE(game.context().mediatorMap().isMediated(*room));
    GameRoot::displayList()->stage().removeChild(room);
    const auto clock = std::make_shared<DecorClockView>(nullptr);
    GameRoot::displayList()->stage().addChild(clock);
    EXPECT_TRUE(game.context().mediatorMap().isMediated(*clock));
    GameRoot::displayList()->stage().removeChild(clock);
    platform::mvc::Injector& in = game.injector();
    ASSERT_TRUE(in.hasMapping<DecorWindows>());
    EXPECT_TRUE(std::dynamic_pointer_cast<PlayerRoomDecorWindows>(in.getInstance<DecorWindows>()));
}

// The ad reward's windows get their mediators in the game, and the quests open the daily
// login chain's window through the view's factory (the chain's window, which needs the
// player, is mediated on the map of every e2e road).
TEST(ApplicationConfig, TheDailyChainAndTheAdRewardWindowsAreMappedInTheGame) {
    StartedGame game;
    ASSERT_TRUE(game.injector().hasMapping<MarathonWindowFactory>());
    EXPECT_TRUE(std::dynamic_pointer_cast<MarathonWindowView>(
        game.injector().getInstance<MarathonWindowFactory>()->createMarathonWindow()));
    const std::vector<std::shared_ptr<platform::display::DisplayObject>> views = {
        std::make_shared<AdRewardWindowView>(), std::make_shared<AdRewardItemView>(nullptr, 1)};
    for (const auto& view : views) {
        GameRoot::displayList()->stage().addChild(view);
        const platform::display::DisplayObject& shown = *view;
        EXPECT_TRUE(game.context().mediatorMap().isMediated(shown)) << typeid(shown).name();
        view->removeFromParent();
    }
}

// The bank's views get their mediators in the game, and its bus and the buy flow (with the
// request that waits for its dialog) are mapped.
TEST(ApplicationConfig, TheBankAndTheBuyFlowAreWiredInTheGame) {
    StartedGame game;
    platform::mvc::Injector& in = game.injector();
    in.getInstance<NtfPreloaderCompleted>()->dispatch();
    EXPECT_TRUE(in.hasMapping<ContextEventBus>());
    EXPECT_TRUE(in.hasMapping<WaitingBuyRequest>());
    const auto slot = std::make_shared<BankItemSlotView>(nullptr);
    const auto offer = std::make_shared<BankOfferView>(nullptr);
    const auto bank = std::make_shared<BankWindowView>("hard");
    for (const std::shared_ptr<platform::display::DisplayObject>& view :
         {std::static_pointer_cast<platform::display::DisplayObject>(slot),
          std::static_pointer_cast<platform::display::DisplayObject>(offer),
          std::static_pointer_cast<platform::display::DisplayObject>(bank)}) {
        GameRoot::displayList()->stage().addChild(view);
        EXPECT_TRUE(
            game.context().mediatorMap().isMediated(*std::dynamic_pointer_cast<platform::mvc::IView>(view)));
        view->removeFromParent();
    }
    // The buy command hears the requests (it runs once the player's values exist).
    EXPECT_GE(in.getInstance<NtfBuyButtonClicked>()->listenerCount(), 1u);
    EXPECT_TRUE(in.getInstance<WaitingBuyRequest>());
}

// The store window, its two kinds of slot and the chest window are mapped to their
// mediators in the game. Before a player's profile there is no items controller, so each
// mediator's build stops there, naming the mediator it was building.
TEST(ApplicationConfig, TheStoreAndTheChestWindowAreWiredInTheGame) {
    StartedGame game;
    platform::mvc::Injector& in = game.injector();
    in.getInstance<NtfPreloaderCompleted>()->dispatch();
    const auto store = std::make_shared<StoreWindowView>(StoreWindowView::SHOP);
    const std::vector<std::pair<std::shared_ptr<platform::display::DisplayObject>, std::string>> views = {
        {store, "StoreWindowMediator"},
        {std::make_shared<StoreShopItemView>(nullptr, store), "StoreShopItemMediator"},
        {std::make_shared<StoreInventoryItemView>(nullptr, store), "StoreInventoryItemMediator"},
        {std::make_shared<WindowChestView>(nullptr, ""), "WindowChestMediator"},
        {std::make_shared<ChestItemView>(nullptr), "ChestItemMediator"}};
    for (const auto& [view, mediator] : views) {
        std::string built;
        try {
            GameRoot::displayList()->stage().addChild(view);
            if (game.context().mediatorMap().isMediated(
                    *std::dynamic_pointer_cast<platform::mvc::IView>(view)))
                built = mediator;
        } catch (const std::exception& e) {
            built = e.what();
        }
        EXPECT_NE(built.find(mediator), std::string::npos) << built;
        view->removeFromParent();
    }
}

// The gifts window gets its mediator in the game. Its rows and the send-to-friends window
// need the player's items, which come with the profile; the gifts e2e road opens each.
TEST(ApplicationConfig, TheGiftsWindowIsMappedInTheGame) {
    StartedGame game;
    // The friends come with the player's profile, before the window can open.
    platform::mvc::Injector& in = game.injector();
    in.getInstance<NtfPreloaderCompleted>()->dispatch();
    if (!in.hasMapping<FriendsController>()) in.map<FriendsController>().asSingleton();
    const auto window = std::make_shared<GiftsWindowView>();
    GameRoot::displayList()->stage().addChild(window);
    EXPECT_TRUE(game.context().mediatorMap().isMediated(*window));
    window->removeFromParent();
}

TEST(ApplicationConfig, TheSpecialOffersWindowAndItsNextOfferRequestAreWiredInTheGame) {
    StartedGame game;
    platform::mvc::Injector& in = game.injector();
    in.getInstance<NtfPreloaderCompleted>()->dispatch();
    ASSERT_TRUE(in.hasMapping<SpecialOfferWindowFactory>());
    EXPECT_EQ(in.getInstance<SpecialOfferWindowFactory>()->windowName(), SpecialOfferWindowView::NAME);
    const auto window = std::make_shared<SpecialOfferWindowView>(nullptr);
    const auto slot = std::make_shared<SpecialOfferItemView>(nullptr);
    for (const std::shared_ptr<platform::display::DisplayObject>& view :
         {std::static_pointer_cast<platform::display::DisplayObject>(window),
          std::static_pointer_cast<platform::display::DisplayObject>(slot)}) {
        GameRoot::displayList()->stage().addChild(view);
        EXPECT_TRUE(
            game.context().mediatorMap().isMediated(*std::dynamic_pointer_cast<platform::mvc::IView>(view)));
        view->removeFromParent();
    }
    // The offer window's close button asks the manager for the next offer.
    EXPECT_GE(in.getInstance<NtfShowNextActiveOffer>()->listenerCount(), 1u);
}

// The friends' views are the game's own: the configuration pairs each with its mediator and
// the game applies the list (a strip slot and an invitation card on the stage are mediated;
// the others ask for the player's friends, which this run does not start).
TEST(ApplicationConfig, TheFriendsViewsAreMappedInTheGame) {
    EXPECT_EQ(FriendsConfig::Mediators::names().size(), 8u);
    StartedGame game;
    const std::vector<std::pair<std::string, std::shared_ptr<platform::display::DisplayObject>>> views = {
        {"FriendMapSlotView", std::make_shared<FriendMapSlotView>(nullptr)},
        {"FriendsCardInviteView", std::make_shared<FriendsCardInviteView>(nullptr)},
    };
    for (const auto& [name, view] : views) {
        GameRoot::displayList()->stage().addChild(view);
        EXPECT_TRUE(
            game.context().mediatorMap().isMediated(*std::dynamic_pointer_cast<platform::mvc::IView>(view)))
            << name;
        GameRoot::displayList()->stage().removeChild(view.get());
    }
}

// A task going into work reaches the tutorials' command in the game, which starts nothing.
TEST(ApplicationConfig, ATaskGoingIntoWorkReachesTheTutorialsCommand) {
    StartedGame game;
    const auto begun = game.injector().getInstance<NtfQuestTaskBegun>();
    EXPECT_EQ(begun->listenerCount(), 1u);
    begun->dispatch(nullptr);
    EXPECT_EQ(game.injector().getInstance<NtfQuestTaskBegun>(), begun);
}

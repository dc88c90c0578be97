/*
 * Drives the application view through the screen queue, the mediators and a display list, and
 * checks what ends up on the stage. A location change queues an item, the view builds a screen for
 * it, the screen's ready report releases the item, and the view then shows that screen and retires
 * the one before. Tests of this chain put the view on the stage first, because its mediator is
 * created there; others call the view's add, show, remove and destroy steps by hand. Asset packs
 * are answered by the test, and animations move when it advances the display list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/APIDataBase/ServerAPI.h"
#include "game/model/ScreenSize.h"
#include "game/model/assets/download/AssetUrl.h"
#include "game/model/assets/download/ResourceItem.h"
#include "game/model/assets/download/task/AssetTask.h"
#include "game/model/screens/ScreensFixture.h"
#include "game/model/screens/queue/ScreenQueueItemImpl.h"
#include "game/notify/NtfAllSnetchensLoaded.h"
#include "game/notify/NtfClearRoomEffects.h"
#include "game/notify/NtfGenerateDropItem.h"
#include "game/notify/NtfLocationReadyToOpen.h"
#include "game/notify/NtfPreloaderStarted.h"
#include "game/notify/NtfRemoveFromSceneDropItem.h"
#include "game/notify/NtfRequestToDisposeShowMeHow.h"
#include "game/notify/NtfScreenResized.h"
#include "game/notify/NtfScrollToMapViewItemRequested.h"
#include "game/notify/NtfSendGlobalTutorPoint.h"
#include "game/utils/TweenAnimationUtils.h"
#include "game/view/ApplicationMediator.h"
#include "game/view/ApplicationView.h"
#include "game/view/EffectsLayer.h"
#include "game/view/FaderEffector.h"
#include "game/view/friends/FriendMapView.h"
#include "game/view/map/CaseContentMediator.h"
#include "game/view/map/CaseContentView.h"
#include "game/view/map/MapScreenMediator.h"
#include "game/view/map/MapScreenView.h"
#include "game/view/map/PinPlacementView.h"
#include "game/view/playerRoom/PlayerRoomMediator.h"
#include "game/view/playerRoom/PlayerRoomScreenMediator.h"
#include "game/view/playerRoom/PlayerRoomScreenView.h"
#include "game/view/playerRoom/PlayerRoomView.h"
#include "game/view/preloader/PreloaderScreenMediator.h"
#include "game/view/preloader/PreloaderScreenView.h"
#include "game/view/preloader/WaitingSplashView.h"
#include "game/view/room/AnimatedDropItem.h"
#include "game/view/screen/UILayerMediator.h"
#include "game/view/screen/UILayerView.h"
#include "game/view/utils/ViewPortRoot.h"
#include "game/view/windows/InfoWindowView.h"
#include "game/view/windows/WindowsLayerMediator.h"
#include "game/view/windows/WindowsLayerView.h"
#include "game/view/windows/version/WindowVersionInfoView.h"
#include "platform/core/Error.h"
#include "platform/display/DisplayList.h"
#include "platform/display/Stage.h"
#include "platform/display/StageViewTree.h"
#include "platform/display/TouchEvent.h"
#include "platform/mvc/MediatorMap.h"
#include "platform/runtime/InputEvent.h"

using namespace game;

namespace {

// A picture that is never delivered: pickups wait for it.
class PendingTask final : public AssetTask {
public:
    explicit PendingTask(const AssetUrl& url) : AssetTask(url, ResourceType::IMAGE, false) {}
    // No load is started here, and nothing in this class completes the task, so a resource item
    // built on it stays waiting.
    void register_() override {}
};

class PendingPictures final : public screenstest::FakeAssets {
public:
    // Builds a new item per call, even for a repeated address, and notes the address in call
    // order. Three pickups of one kind therefore leave three equal entries in the list.
    std::shared_ptr<ResourceItem> getResourceItem(const std::shared_ptr<IResourceRefer>&,
                                                  const ResourceParam& param) override {
        const AssetUrl url(nullptr, "", param.url());
        requested.push_back(param.url());
        return std::make_shared<ResourceItem>(url, std::make_shared<PendingTask>(url));
    }
    std::vector<std::string> requested;
};

// The frame's services with a display list whose views get their mediators, as the
// application configuration maps them, in a started application of 1334 x 750.
struct ApplicationViewTest : screenstest::ScreensFixture {
    // Member initialisers run before this body, so the fake is already built when it replaces the
    // base's assets, and it is in place before SetUp. The separate member keeps the derived type,
    // through which a test reads the requested addresses.
    ApplicationViewTest() { assets = pictures; }

    test::ViewPortRoot root{1334, 750};
    std::shared_ptr<PendingPictures> pictures = std::make_shared<PendingPictures>();
    std::shared_ptr<platform::display::DisplayList> displayList =
        std::make_shared<platform::display::DisplayList>(1334, 750);
    std::unique_ptr<platform::display::StageViewTree> tree;
    std::unique_ptr<platform::mvc::MediatorMap> mediators;
    std::shared_ptr<ApplicationView> view = std::make_shared<ApplicationView>();
    std::vector<std::shared_ptr<IApplicationScreen>> changed;
    int preloadsStarted = 0;

    void SetUp() override {
        // The base fixture goes first, since the mappings below add to its injector and the
        // listeners use signals taken from it.
        ScreensFixture::SetUp();
        in.map<platform::display::DisplayList>().toValue(displayList);
        // The application mediator puts the waiting splash on the overlay.
        in.map<platform::mvc::Injector>().toValue(in);
        in.map<ServerAPI>().toValue(std::make_shared<ServerAPI>());
        in.map<NtfScreenResized>().asSingleton();
        in.map<NtfPreloaderStarted>().asSingleton();
        in.map<NtfGenerateDropItem>().asSingleton();
        in.map<NtfRemoveFromSceneDropItem>().asSingleton();
        in.map<NtfClearRoomEffects>().asSingleton();
        in.map<NtfRequestToDisposeShowMeHow>().asSingleton();
        // The mapping is a singleton, so this listener sits on the same object that the mediators
        // dispatch through. A mapping that made a new object per request would leave the counter
        // at zero.
        in.getInstance<NtfRequestToDisposeShowMeHow>()->add([this] { ++showMeHowReleases; });
        // Tweens run on this display list's juggler, so they progress with advance() and not with
        // real time. TearDown sets the pointer back to null because the juggler belongs to the
        // fixture's display list.
        TweenAnimationUtils::useJuggler(&displayList->juggler());
        in.map<ScreenSize>().asSingleton();
        in.map<NtfSendGlobalTutorPoint>().asSingleton();
        in.map<NtfScrollToMapViewItemRequested>().asSingleton();
        in.map<NtfAllSnetchensLoaded>().asSingleton();
        in.map<NtfLocationReadyToOpen>().asSingleton();
        in.map<EffectsLayer>().asSingleton();
        in.getInstance<ScreenSize>()->register_();
        in.getInstance<NtfPreloaderStarted>()->add([this] { ++preloadsStarted; });
        in.getInstance<NtfApplicationScreenChanged>()->add(
            [this](const std::shared_ptr<IApplicationScreen>& active) { changed.push_back(active); });
        tree = std::make_unique<platform::display::StageViewTree>(displayList->stagePtr());
        // The view-to-mediator mappings are complete before watch() starts, and the tests add the
        // view to the stage later still, so a view that arrives there finds its mediator mapped.
        mediators = std::make_unique<platform::mvc::MediatorMap>(in);
        mediators->map<ApplicationView>().toMediator<ApplicationMediator>();
        mediators->map<PreloaderScreenView>().toMediator<PreloaderScreenMediator>();
        mediators->map<WindowsLayerView>().toMediator<WindowsLayerMediator>();
        mediators->map<UILayerView>().toMediator<UILayerMediator>();
        mediators->map<MapScreenView>().toMediator<MapScreenMediator>();
        mediators->map<CaseContentView>().toMediator<CaseContentMediator>();
        mediators->map<PlayerRoomScreenView>().toMediator<PlayerRoomScreenMediator>();
        mediators->map<PlayerRoomView>().toMediator<PlayerRoomMediator>();
        mediators->watch(*tree);
    }

    void TearDown() override {
        // The fade trigger is reached through the class and not through an instance, so a true
        // left by one test would carry over to the next. It is turned off before the mediators are
        // released, and the class state is reset once they are gone.
        FaderEffector::fadeTrigger().setTriggerValue(false);
        mediators->release();
        FaderEffector::resetClassState();
        TweenAnimationUtils::useJuggler(nullptr);
        ScreensFixture::TearDown();
    }

    void advance(double seconds) {
        // Steps last at most a sixtieth of a second, with a shorter last one for the rest: 0.075 s
        // gives four full steps and one of about 0.0083 s. The bound of 1e-9 keeps a rounding
        // remainder from adding one more tiny frame.
        for (; seconds > 1e-9; seconds -= 1.0 / 60) displayList->advanceTime(std::min(seconds, 1.0 / 60));
    }
    void tap(float x, float y) {
        using Phase = platform::runtime::PointerEvent::Phase;
        // A frame follows each half of the tap, so listeners get the beginning and the end of the
        // touch as two events.
        displayList->handleInput(platform::runtime::PointerEvent{Phase::Down, 0, x, y});
        displayList->advanceTime(1.0 / 60);
        displayList->handleInput(platform::runtime::PointerEvent{Phase::Up, 0, x, y});
        displayList->advanceTime(1.0 / 60);
    }
    // The map shown, its town pack answered (empty: the test has no packs) and its exchange
    // points in (none).
    std::shared_ptr<MapScreenView> showMap(const ScreenData& placement = {},
                                           const CurrentScreen::Callback& callBack = {}) {
        screen->changeLocation(LocationType::MAP, {}, placement, callBack);
        EXPECT_FALSE(assets->refers.empty()) << "the map asks for its town";
        // The newest request is taken to be the map's, so it has to be answered before anything
        // else asks for assets. The check is repeated as a condition because EXPECT does not stop
        // the test, and back() on an empty vector is undefined.
        if (!assets->refers.empty()) assets->refers.back()->resourcesComplete({});
        in.getInstance<NtfAllSnetchensLoaded>()->dispatch();
        // The cast gives null when the map did not become the active screen, which lets a caller
        // assert that the change went through.
        return std::dynamic_pointer_cast<MapScreenView>(view->activeScreen());
    }
    // The apartment shown, its packs answered (empty: an empty room, ready at once).
    std::shared_ptr<PlayerRoomScreenView> showPlayerRoom() {
        screen->changeLocation(LocationType::PLAYER_ROOM);
        EXPECT_FALSE(assets->refers.empty()) << "the apartment asks for its packs";
        if (!assets->refers.empty()) assets->refers.back()->resourcesComplete({});
        return std::dynamic_pointer_cast<PlayerRoomScreenView>(view->activeScreen());
    }
    // The dimming image while it is in the screen layer, else null.
    platform::display::DisplayObject* dimming() {
        // The image is looked up by name among the direct children of the screen root, afresh at
        // each call. A test can therefore compare two results to tell whether the same image is
        // still in use or has been taken off.
        platform::display::Sprite& layer = view->activeScreenRoot();
        for (int i = 0; i < layer.numChildren(); ++i)
            if (layer.getChildAt(i)->name() == "dim") return layer.getChildAt(i).get();
        return nullptr;
    }

    // Counts dispatches and not taps: one tap inside the view adds two, for its beginning and its
    // end.
    int showMeHowReleases = 0;

    // Null while no screen is active, and also while the active screen is of another kind.
    std::shared_ptr<PreloaderScreenView> active() {
        return std::dynamic_pointer_cast<PreloaderScreenView>(view->activeScreen());
    }
};

// A screen without a mediator: the test reports it built itself.
class PlainScreen final : public BaseScreen {
public:
    using BaseScreen::BaseScreen;
};

std::shared_ptr<ScreenQueueItemImpl> waitingItem(const LocationType& type) {
    auto item = std::make_shared<ScreenQueueItemImpl>(type, ScreenData());
    // Begins the wait that a screen's ready report ends, so the item is handed out suspended.
    item->reset();
    return item;
}

}  // namespace

TEST_F(ApplicationViewTest, ThePreloadLocationBecomesActiveOnceItsScreenIsOnTheStage) {
    displayList->stage().addChild(view);
    ASSERT_TRUE(mediators->isMediated(*view));
    ASSERT_EQ(view->numChildren(), 3);
    EXPECT_EQ(view->getChildAt(0).get(), &view->activeScreenRoot());
    EXPECT_TRUE(std::dynamic_pointer_cast<WindowsLayerView>(view->getChildAt(1)))
        << "windows above the screens";
    EXPECT_EQ(view->getChildAt(2), in.getInstance<EffectsLayer>()) << "the effects above the windows";

    int ready = 0;
    // Registered before the change, because the whole chain from the queue to the ready report
    // runs inside changeLocation(): the counter is checked right after it, without a frame in
    // between.
    screen->registerOnLoadCallback([&] { ++ready; }, &LocationType::PRELOAD);
    screen->changeLocation(LocationType::PRELOAD);

    const auto shown = active();
    ASSERT_TRUE(shown) << "the queue made the preload item active";
    EXPECT_EQ(ready, 1) << "the active preload screen reports its location ready";
    EXPECT_TRUE(screen->loaded());
    ASSERT_TRUE(screen->queue().active());
    EXPECT_EQ(&screen->locationType(), &LocationType::PRELOAD);
    EXPECT_FALSE(screen->queue().active()->isSuspended());
    EXPECT_EQ(preloadsStarted, 1);
    EXPECT_TRUE(mediators->isMediated(*shown));
    EXPECT_EQ(shown->parent(), &view->activeScreenRoot());
    EXPECT_TRUE(shown->visible());
    EXPECT_EQ(shown->screenWidth(), 1334);
    EXPECT_EQ(shown->screenHeight(), 750);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0], view->activeScreen());

    // Going there again builds a new screen; the old one is taken off and disposed.
    screen->changeLocation(LocationType::PRELOAD);
    const auto next = active();
    ASSERT_TRUE(next);
    // The test still holds the old screen, so its address cannot have been reused and the
    // comparison does tell two objects apart.
    EXPECT_NE(next, shown);
    EXPECT_EQ(shown->parent(), nullptr);
    EXPECT_FALSE(mediators->isMediated(*shown));
    EXPECT_EQ(view->activeScreenRoot().numChildren(), 1);
    EXPECT_EQ(preloadsStarted, 2);
    EXPECT_EQ(changed.size(), 2u);
}

// Off the stage nothing is mediated, so the item waits; the view's mediator alone drives it.
TEST_F(ApplicationViewTest, WithoutTheViewOnTheStageNoScreenIsBuilt) {
    screen->changeLocation(LocationType::PRELOAD);
    EXPECT_FALSE(screen->queue().active());
    EXPECT_EQ(view->activeScreenRoot().numChildren(), 0);
    EXPECT_EQ(preloadsStarted, 0);
}

TEST_F(ApplicationViewTest, AScreenReadyOffTheStageReleasesItsItemWhenItGetsThere) {
    const auto item = waitingItem(LocationType::PRELOAD);
    int released = 0;
    item->onUnsuspended().add([&](const std::shared_ptr<ScreenQueueItem>&) { ++released; });
    const auto ready = std::make_shared<PlainScreen>(item);
    // The report comes while the screen has no parent, so the screen has to remember it. Joining a
    // container changes nothing; the release comes when that container reaches the stage, and it
    // comes once.
    ready->dispathScreenReady();
    EXPECT_TRUE(item->isSuspended()) << "not on the stage yet";
    auto holder = std::make_shared<platform::display::Sprite>();
    holder->addChild(ready);
    EXPECT_TRUE(item->isSuspended()) << "in a container that is not on the stage";
    displayList->stage().addChild(holder);
    EXPECT_FALSE(item->isSuspended());
    EXPECT_EQ(released, 1);

    // A wait begun after the report is not released by it.
    const auto later = waitingItem(LocationType::PRELOAD);
    const auto stale = std::make_shared<PlainScreen>(later);
    stale->dispathScreenReady();
    // The order matters here: the report belongs to the wait before this reset. Without the reset,
    // the addChild below would deliver the remembered report and release the item.
    later->reset();
    displayList->stage().addChild(stale);
    EXPECT_TRUE(later->isSuspended());
    stale->dispathScreenReady();
    EXPECT_FALSE(later->isSuspended()) << "on the stage, at once";
}

TEST_F(ApplicationViewTest, ALocationWithoutAScreenClassIsRefusedWithItsMessage) {
    try {
        view->addScreen(waitingItem(LocationType::NOT_EXISTS), ScreenData(), {});
        // Reached when addScreen() returns normally. The empty screen root checked at the end
        // shows that the refusal leaves nothing half added.
        ADD_FAILURE() << "no error";
    } catch (const platform::core::Error& e) {
        EXPECT_EQ(e.message(), "Screen class not found. Please add class to screenClassesMap");
    }
    EXPECT_EQ(view->activeScreenRoot().numChildren(), 0);
}

// A visit's change of screen carries the friend's record: the friend's map is made for its id.
TEST_F(ApplicationViewTest, AFriendMapChangeMakesTheFriendsScreenForTheRecordsId) {
    // The id is text and has to arrive at the friend's map unchanged. The record goes into the
    // item and into the addScreen() call, as both take the screen's data.
    platform::core::Value record = platform::core::Value::object();
    record.set("id", "1000204");
    auto item = std::make_shared<ScreenQueueItemImpl>(LocationType::FRIEND_MAP, ScreenData(record));
    item->reset();
    // The view is off the stage and is called directly, so no mediator takes part. The screen is
    // in the layer as soon as this returns, without a showScreen() call.
    view->addScreen(item, ScreenData(record), {});
    ASSERT_EQ(view->activeScreenRoot().numChildren(), 1);
    const auto* friendMap = dynamic_cast<FriendMapView*>(view->activeScreenRoot().getChildAt(0).get());
    ASSERT_NE(friendMap, nullptr);
    EXPECT_EQ(friendMap->name(), "friend_map");
    EXPECT_EQ(friendMap->friendId(), "1000204");
    view->destroyScreen(item);
    EXPECT_EQ(view->activeScreenRoot().numChildren(), 0);
}

TEST_F(ApplicationViewTest, ADestroyedItemsScreenIsDisposedAndLetGoWhetherShownOrNot) {
    // Built for an item that is dropped before it shows.
    const auto unseen = waitingItem(LocationType::PRELOAD);
    view->addScreen(unseen, ScreenData(), {});
    ASSERT_EQ(view->activeScreenRoot().numChildren(), 1);
    // A weak pointer watches the screen without keeping it alive. With a shared one, expired()
    // could not become true whatever the view let go of.
    const std::weak_ptr<platform::display::DisplayObject> built = view->activeScreenRoot().getChildAt(0);
    view->destroyScreen(unseen);
    EXPECT_EQ(view->activeScreenRoot().numChildren(), 0);
    EXPECT_TRUE(built.expired()) << "the unshown screen is gone";
    view->destroyScreen(unseen);  // again: nothing left to drop

    // The shown screen, retired and dropped as the queue does it.
    displayList->stage().addChild(view);
    screen->changeLocation(LocationType::PRELOAD);
    const std::weak_ptr<PreloaderScreenView> shown = active();
    const auto item = screen->queue().active();
    ASSERT_TRUE(item);
    ASSERT_FALSE(shown.expired());
    ASSERT_EQ(changed.size(), 1u);
    changed.clear();  // the test's own hold on the screen
    // Retiring and dropping are two steps. After removeScreen() the screen has left the layer but
    // still exists; destroyScreen() is what ends its life. The checks between the two calls keep
    // these duties apart.
    view->removeScreen(item);
    ASSERT_FALSE(shown.expired());
    EXPECT_EQ(shown.lock()->parent(), nullptr) << "off the screen layer";
    view->destroyScreen(item);
    EXPECT_TRUE(shown.expired());
    EXPECT_FALSE(view->activeScreen());

    // The next screen shows over the dropped one, which is not disposed again.
    screen->changeLocation(LocationType::PRELOAD);
    ASSERT_TRUE(active());
    EXPECT_EQ(view->activeScreenRoot().numChildren(), 1);
    // The list was cleared above, so this counts the new screen's notice alone, and a notice sent
    // for the dropped screen would show as a second entry.
    EXPECT_EQ(changed.size(), 1u);
}

TEST_F(ApplicationViewTest, AWindowOverTheMapDimsItAndTakesItsTouchesUntilTheLastWindowCloses) {
    displayList->stage().addChild(view);
    loadProject();
    const auto map = showMap();
    ASSERT_TRUE(map);
    EXPECT_FALSE(windows->workingTrigger().triggerValue()) << "the map reported ready";
    int mapTouches = 0;
    // A quad of the full stage size makes sure that a tap at the middle, (667, 375), lands on the
    // map's own content. The tap before the window opens proves that the listener works, so the
    // later zero means the touch was held back.
    map->addUI(std::make_shared<platform::display::Quad>(1334, 750));
    map->addEventListener<platform::display::TouchEvent>(
        platform::display::TouchEvent::TOUCH, [&](platform::display::TouchEvent&) { ++mapTouches; });
    tap(667, 375);
    ASSERT_GT(mapTouches, 0);

    const auto info = std::make_shared<InfoWindowView>(nullptr);
    windows->addWindow(info);
    ASSERT_TRUE(windows->workingTrigger().triggerValue());
    platform::display::DisplayObject* dim = dimming();
    ASSERT_TRUE(dim);
    EXPECT_EQ(view->activeScreenRoot().getChildIndex(dim), view->activeScreenRoot().numChildren() - 1)
        << "over the screen, under the windows layer";
    EXPECT_FLOAT_EQ(dim->alpha(), 0);
    // The dimming goes from 0 to 0.7 in 0.15 s, so half of that time must give half of the alpha,
    // 0.35. An eased curve would in general miss this middle value while still reaching the same
    // end.
    advance(0.075);
    EXPECT_NEAR(dim->alpha(), 0.35, 0.01) << "linear";
    advance(0.075);
    EXPECT_NEAR(dim->alpha(), 0.7, 1e-4);
    advance(0.5);
    EXPECT_NEAR(dim->alpha(), 0.7, 1e-4) << "the tween ended itself";
    EXPECT_FALSE(view->activeScreenRoot().touchable());
    // Set back to zero because the earlier tap has already been counted.
    mapTouches = 0;
    tap(667, 375);
    EXPECT_EQ(mapTouches, 0) << "a tap on the map reaches nothing";

    windows->removeWindow(info);
    EXPECT_FALSE(windows->workingTrigger().triggerValue());
    // Touches return as soon as the window is gone and do not wait for the brightening. The same
    // image is still in the layer at this point, so the tween back to 0 works on it and not on a
    // second one.
    EXPECT_TRUE(view->activeScreenRoot().touchable());
    ASSERT_EQ(dimming(), dim) << "still brightening";
    advance(0.15);
    EXPECT_NEAR(dim->alpha(), 0, 1e-4);
    EXPECT_EQ(dimming(), nullptr) << "taken off at the end";
    tap(667, 375);
    EXPECT_GT(mapTouches, 0);
}

TEST_F(ApplicationViewTest, AFadeLocksTheScreenWithoutDimmingItAndOutlastsTheLastWindow) {
    displayList->stage().addChild(view);
    loadProject();
    ASSERT_TRUE(showMap());
    // A reference to the shared trigger itself, so setting it here is what the view reacts to.
    // Fading and working windows each lock the screen root, but a fade on its own adds no dimming
    // image.
    Trigger& fade = FaderEffector::fadeTrigger();
    fade.setTriggerValue(true);
    EXPECT_FALSE(view->activeScreenRoot().touchable());
    EXPECT_EQ(dimming(), nullptr);
    fade.setTriggerValue(false);
    EXPECT_TRUE(view->activeScreenRoot().touchable());

    const auto info = std::make_shared<InfoWindowView>(nullptr);
    windows->addWindow(info);
    // The fade begins while the window is open and the window closes first, which leaves the fade
    // as the one remaining reason for the lock. Code that simply unlocked when the last window
    // closed would fail the next check.
    fade.setTriggerValue(true);
    windows->removeWindow(info);
    EXPECT_FALSE(view->activeScreenRoot().touchable()) << "the fade still runs";
    fade.setTriggerValue(false);
    EXPECT_TRUE(view->activeScreenRoot().touchable());
}

TEST_F(ApplicationViewTest, ALocationChangeDropsTheDimmingWithTheOldScreenUntilTheTriggerTurnsAgain) {
    displayList->stage().addChild(view);
    loadProject();
    ASSERT_TRUE(showMap());
    const auto info = std::make_shared<InfoWindowView>(nullptr);
    windows->addWindow(info);
    // Long enough for the dimming to reach its full 0.7, so the location change meets a finished
    // tween and an image at rest.
    advance(0.15);
    ASSERT_TRUE(dimming());

    ASSERT_TRUE(showPlayerRoom()) << "an empty room is ready at once";
    EXPECT_EQ(dimming(), nullptr) << "left with the map";
    // Dimming follows changes of the working trigger. The windows are closed and the working flag
    // is turned off as well, so that the trigger is surely false and the next window makes a real
    // change from false to true.
    windows->closeAllWindows();
    windows->setworkingTrigger(false);
    ASSERT_FALSE(windows->workingTrigger().triggerValue());
    EXPECT_EQ(dimming(), nullptr);
    windows->addWindow(std::make_shared<InfoWindowView>(nullptr));
    ASSERT_TRUE(windows->workingTrigger().triggerValue());
    EXPECT_TRUE(dimming()) << "false, then true again: dimmed";
}

TEST_F(ApplicationViewTest, AReusedQueueItemGetsAFreshScreen) {
    const auto first = waitingItem(LocationType::PLAYER_ROOM);
    const auto second = waitingItem(LocationType::PLAYER_ROOM);
    view->addScreen(first, ScreenData(), {});
    // The test shows the items by hand, in place of the queue, and so decides when one screen
    // takes over from the other.
    view->showScreen(first);
    const std::weak_ptr<IApplicationScreen> firstScreen = view->activeScreen();
    view->addScreen(second, ScreenData(), {});
    view->showScreen(second);
    EXPECT_TRUE(firstScreen.expired()) << "disposed and dropped when the next one showed";
    // This item already had a screen, which was disposed when the second one showed. The view must
    // have forgotten that pairing, or it would bring the disposed screen back instead of building
    // another.
    view->addScreen(first, ScreenData(), {});
    view->showScreen(first);
    ASSERT_TRUE(view->activeScreen());
    EXPECT_EQ(view->activeScreenRoot().numChildren(), 1);
    EXPECT_EQ(view->activeScreen()->screenViewRoot().parent(), &view->activeScreenRoot());
}

TEST_F(ApplicationViewTest, TheMapTakesTheChangesPinAndRunsItsFunctionOnceReady) {
    displayList->stage().addChild(view);
    loadProject();
    const auto pin = std::make_shared<PinPlacementView>(nullptr);
    int calls = 0;
    // The pin travels as the change's data and has to come out of the map as the same object, not
    // as an equal copy. The function goes along with the same change and must have run once by the
    // time the map is loaded.
    const auto map = showMap(ScreenData(pin), [&] { ++calls; });
    ASSERT_TRUE(map);
    EXPECT_EQ(map->placementClip(), pin);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(screen->loaded());
}

TEST_F(ApplicationViewTest, ADropRequestAddsThatManyPickupsOnTopAndEachLeavesOnItsOwn) {
    displayList->stage().addChild(view);
    // The view already has its own layers, so the pickups are found by counting from here: the new
    // children have the indices below, below + 1 and below + 2.
    const int below = view->numChildren();
    in.getInstance<NtfGenerateDropItem>()->dispatch("exp", 3, 500);
    ASSERT_EQ(view->numChildren(), below + 3);
    std::vector<std::shared_ptr<AnimatedDropItem>> pickups;
    for (int i = below; i < view->numChildren(); ++i)
        pickups.push_back(std::dynamic_pointer_cast<AnimatedDropItem>(view->getChildAt(i)));
    for (const auto& pickup : pickups) {
        ASSERT_TRUE(pickup);
        EXPECT_EQ(pickup->life(), 500);
    }
    EXPECT_EQ(pictures->requested, std::vector<std::string>(3, "app:/common/items/drop_exp.png"));
    // The middle pickup of the three is taken off, which shows that the request is matched by
    // object and not served from either end of the list.
    in.getInstance<NtfRemoveFromSceneDropItem>()->dispatch(pickups[1]);
    EXPECT_EQ(view->numChildren(), below + 2);
    EXPECT_EQ(pickups[1]->parent(), nullptr);
    // A full address comes back unchanged, while a short name such as exp gets the items folder,
    // the drop_ prefix and the file ending.
    EXPECT_EQ(AnimatedDropItem::pictureUrl("https://cdn/items/salt.png"), "https://cdn/items/salt.png");
}

TEST_F(ApplicationViewTest, TheSplashGoesOnTheFirstPlayerReadyOnly) {
    displayList->stage().addChild(view);
    // The splash sits on the stage's native overlay and not among the view's children, so it has
    // to be searched for there, by type.
    platform::display::NativeOverlay& overlay = displayList->stage().nativeOverlay();
    std::shared_ptr<WaitingSplashView> splash;
    for (int i = 0; i < overlay.numChildren(); ++i)
        if (auto found = std::dynamic_pointer_cast<WaitingSplashView>(overlay.getChildAt(i))) splash = found;
    ASSERT_TRUE(splash);
    ServerAPI::playerReadySignal().dispatch();
    EXPECT_EQ(splash->numChildren(), 0) << "emptied";
    // The quad serves as a marker: if the second ready emptied the splash again, the marker would
    // be gone and the count would be 0.
    splash->addChild(std::make_shared<platform::display::Quad>(10, 10));
    ServerAPI::playerReadySignal().dispatch();
    EXPECT_EQ(splash->numChildren(), 1) << "a second ready does nothing";
}

TEST_F(ApplicationViewTest, TouchesInTheViewEndAShowMeHowAndAResizeLaysTheScreenOutAgain) {
    displayList->stage().addChild(view);
    loadProject();
    tap(10, 10);
    EXPECT_EQ(showMeHowReleases, 0) << "the stage itself is not the view";
    // The map's town fills the screen.
    const auto map = showMap();
    ASSERT_TRUE(map);
    tap(10, 10);
    EXPECT_EQ(showMeHowReleases, 2) << "began and ended";

    // One call has to reach both the stage and the shown map. The map is read through the pointer
    // taken before the resize, so it must adapt in place and not be built again.
    in.getInstance<ScreenSize>()->resize(1000, 600);
    EXPECT_EQ(displayList->stage().stageWidth(), 1000);
    EXPECT_EQ(map->screenWidth(), 1000);
    EXPECT_EQ(map->screenHeight(), 600);
    // The overlay is scaled against the 1334 x 750 layout with each axis on its own: 1000 / 1334
    // is about 0.75 across, and 600 / 750 is 0.8 down.
    EXPECT_FLOAT_EQ(map->contentOverlayClip().scaleX(), 1000.f / 1334);
    EXPECT_FLOAT_EQ(map->contentOverlayClip().scaleY(), 600.f / 750);
}

TEST_F(ApplicationViewTest, TheMapKeepsTheBuildVersionAndOpensTheVersionWindowOnlyAfterAnUpdate) {
    struct Case {
        const char* name;
        std::optional<platform::core::Value> stored;
        bool opens;
    };
    // The build under test is 1.1.51, the value found in the store after each visit. Just an older
    // version text opens the window; an equal one, a missing one and a value that is a number and
    // not text do not.
    const Case cases[] = {
        {"an earlier version", platform::core::Value(std::string("1.1.50")), true},
        {"this version", platform::core::Value(std::string("1.1.51")), false},
        {"nothing stored", std::nullopt, false},
        {"a number", platform::core::Value(151), false},
    };
    displayList->stage().addChild(view);
    loadProject();
    const auto versionWindows = [&] {
        int count = 0;
        // Both lists are counted, because a new version window may have to wait in the queue
        // behind one that an earlier case left open.
        for (const auto* list : {&windows->windowsStack(), &windows->windowQueue()})
            for (const auto& window : *list)
                count += std::dynamic_pointer_cast<WindowVersionInfoView>(window) != nullptr;
        return count;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto store = registry->open("rur3");
        // The store is shared by the cases and each visit writes the version to it, so the case
        // with nothing stored has to remove the key explicitly.
        if (c.stored)
            store->set("version", *c.stored);
        else
            store->remove("version");
        // Windows from earlier cases are not closed, so the check uses the difference and not the
        // total.
        const int before = versionWindows();
        ASSERT_TRUE(showMap());
        EXPECT_EQ(store->get("version").toText(), "1.1.51");
        EXPECT_EQ(versionWindows() - before, c.opens ? 1 : 0);
        // Leaves the map, so that the next case enters it from another location.
        showPlayerRoom();
    }
}

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/APIDataBase/ServerAPI.h"
#include "game/model/ScreenSize.h"
#include "game/model/screens/ScreensFixture.h"
#include "game/model/screens/queue/ScreenQueueItemImpl.h"
#include "game/notify/NtfPreloaderStarted.h"
#include "game/notify/NtfScreenResized.h"
#include "game/notify/NtfSendGlobalTutorPoint.h"
#include "game/view/ApplicationMediator.h"
#include "game/view/ApplicationView.h"
#include "game/view/EffectsLayer.h"
#include "game/view/preloader/PreloaderScreenMediator.h"
#include "game/view/preloader/PreloaderScreenView.h"
#include "game/view/windows/WindowsLayerMediator.h"
#include "game/view/windows/WindowsLayerView.h"
#include "platform/core/Error.h"
#include "platform/display/DisplayList.h"
#include "platform/display/Stage.h"
#include "platform/display/StageViewTree.h"
#include "platform/mvc/MediatorMap.h"

using namespace game;

namespace {

// The frame's services with a display list whose views get their mediators, as the
// application configuration maps them.
struct ApplicationViewTest : screenstest::ScreensFixture {
    std::shared_ptr<platform::display::DisplayList> displayList =
        std::make_shared<platform::display::DisplayList>(1334, 750);
    std::unique_ptr<platform::display::StageViewTree> tree;
    std::unique_ptr<platform::mvc::MediatorMap> mediators;
    std::shared_ptr<ApplicationView> view = std::make_shared<ApplicationView>();
    std::vector<std::shared_ptr<IApplicationScreen>> changed;
    int preloadsStarted = 0;

    void SetUp() override {
        ScreensFixture::SetUp();
        in.map<platform::display::DisplayList>().toValue(displayList);
        // The application mediator puts the waiting splash on the overlay.
        in.map<platform::mvc::Injector>().toValue(in);
        in.map<ServerAPI>().toValue(std::make_shared<ServerAPI>());
        in.map<NtfScreenResized>().asSingleton();
        in.map<NtfPreloaderStarted>().asSingleton();
        in.map<ScreenSize>().asSingleton();
        in.map<NtfSendGlobalTutorPoint>().asSingleton();
        in.map<EffectsLayer>().asSingleton();
        in.getInstance<ScreenSize>()->register_();
        in.getInstance<NtfPreloaderStarted>()->add([this] { ++preloadsStarted; });
        in.getInstance<NtfApplicationScreenChanged>()->add(
            [this](const std::shared_ptr<IApplicationScreen>& active) { changed.push_back(active); });
        tree = std::make_unique<platform::display::StageViewTree>(displayList->stagePtr());
        mediators = std::make_unique<platform::mvc::MediatorMap>(in);
        mediators->map<ApplicationView>().toMediator<ApplicationMediator>();
        mediators->map<PreloaderScreenView>().toMediator<PreloaderScreenMediator>();
        mediators->map<WindowsLayerView>().toMediator<WindowsLayerMediator>();
        mediators->watch(*tree);
    }

    void TearDown() override {
        mediators->release();
        ScreensFixture::TearDown();
    }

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
    later->reset();
    displayList->stage().addChild(stale);
    EXPECT_TRUE(later->isSuspended());
    stale->dispathScreenReady();
    EXPECT_FALSE(later->isSuspended()) << "on the stage, at once";
}

TEST_F(ApplicationViewTest, ALocationWithoutAScreenClassIsRefusedWithItsMessage) {
    for (const LocationType* type :
         {&LocationType::INTERVIEW, &LocationType::MAP, &LocationType::FRIEND_MAP, &LocationType::PLAY_ROOM,
          &LocationType::MINIGAME, &LocationType::LABORATORY, &LocationType::PLAYER_ROOM,
          &LocationType::NOT_EXISTS}) {
        SCOPED_TRACE(type->name());
        try {
            view->addScreen(waitingItem(*type), ScreenData(), {});
            ADD_FAILURE() << "no error";
        } catch (const platform::core::Error& e) {
            EXPECT_EQ(e.message(), "Screen class not found. Please add class to screenClassesMap");
        }
    }
    EXPECT_EQ(view->activeScreenRoot().numChildren(), 0);
}

TEST_F(ApplicationViewTest, ADestroyedItemsScreenIsDisposedAndLetGoWhetherShownOrNot) {
    // Built for an item that is dropped before it shows.
    const auto unseen = waitingItem(LocationType::PRELOAD);
    view->addScreen(unseen, ScreenData(), {});
    ASSERT_EQ(view->activeScreenRoot().numChildren(), 1);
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
    EXPECT_EQ(changed.size(), 1u);
}

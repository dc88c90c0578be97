#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "../../../command/room/RoomFlowFixture.h"
#include "game/asset/common/cases/CaseAssetList.h"
#include "game/asset/uiElements/UIBtnTrap.h"
#include "game/asset/uiElements/UIImage.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/ScreenSize.h"
#include "game/model/assets/download/RequestJsonResourceItem.h"
#include "game/model/cases/CaseItem.h"
#include "game/model/cases/CaseProfile.h"
#include "game/model/cases/PlayerReadyLatch.h"
#include "game/model/interviews/Interview.h"
#include "game/model/screens/CurrentScreen.h"
#include "game/model/screens/queue/inter/IntermediateScreenItem.h"
#include "game/notify/NtfCaseCompleted.h"
#include "game/notify/NtfCaseLoaded.h"
#include "game/notify/NtfInterviewEnd.h"
#include "game/notify/NtfLocationRequest.h"
#include "game/notify/NtfPlayRoomProfileRequest.h"
#include "game/notify/NtfQuestTaskRequest.h"
#include "game/notify/NtfReadyChangeCase.h"
#include "game/notify/NtfRequestDeferredAssets.h"
#include "game/notify/NtfScreenResized.h"
#include "game/utils/extensions/actor/ActorInjector.h"
#include "game/view/FaderEffector.h"
#include "game/view/FaderEffectorView.h"
#include "game/view/utils/ViewPortRoot.h"
#include "game/view/windows/cases/CaseDoneMediator.h"
#include "game/view/windows/cases/CaseDoneView.h"
#include "platform/runtime/ApplicationFolders.h"
#include "support/DeliveredItems.h"

using namespace game;

namespace {

// The case-done page of the harbour case over the map, with its pack and the fader's.
struct CaseDoneWindowTest : roomflowtest::RoomFlowFixture {
    std::shared_ptr<CaseProfile> harbour;
    std::vector<std::string> handedOver;
    // The application's view port, which the fader covers.
    std::unique_ptr<test::ViewPortRoot> started;

    void SetUp() override {
        RoomFlowFixture::SetUp();
        const std::filesystem::path content = testsupport::contentDir();
        for (const char* name : {"window_case_done", "splash", "interface_elems"}) {
            std::ifstream file(content / ("ui/common/x1/" + std::string(name) + ".json"));
            installPack(std::string("common/x1/") + name + ".zip", windowtest::json::parse(file));
        }
        for (auto mapped :
             {&mapOnce<NtfCaseLoaded>, &mapOnce<NtfCaseCompleted>, &mapOnce<NtfRequestDeferredAssets>,
              &mapOnce<NtfQuestTaskRequest>, &mapOnce<NtfLocationRequest>,
              &mapOnce<NtfPlayRoomProfileRequest>, &mapOnce<NtfReadyChangeCase>, &mapOnce<NtfScreenResized>,
              &mapOnce<ActorInjector>})
            mapped(in);
        harbour = std::make_shared<CaseProfile>(
            std::make_shared<CaseItem>(common->caseAssetList()->getCase("case_1")),
            std::make_shared<PlayerReadyLatch>(), [] {});
        in.injectInto(harbour);
        in.map<CaseProfile>().toValue(harbour);
        listening.push_back(in.getInstance<NtfReadyChangeCase>()->add(
            [this](const std::shared_ptr<CaseProfile>& profile) { handedOver.push_back(profile->name()); }));
        mediators->map<CaseDoneView>().toMediator<CaseDoneMediator>();
        enterLocation(LocationType::MAP);
    }
    void TearDown() override {
        FaderEffector::resetClassState();
        RoomFlowFixture::TearDown();
        started.reset();
    }
    void screen(int width) {
        display.stage().setSize(static_cast<float>(width), 750);
        const auto size = in.getInstance<ScreenSize>();
        in.injectInto(size);
        size->resize(width, 750);
    }
    std::shared_ptr<CaseDoneView> open() {
        windows->addWindow(std::make_shared<CaseDoneView>());
        return shown<CaseDoneView>();
    }
    void setUpFader() {
        started = std::make_unique<test::ViewPortRoot>(1334, 750);
        platform::runtime::ApplicationFolders::install(
            platform::runtime::ApplicationFolders(dir / "app", dir / "storage"));
        platform::runtime::LocalStoreRegistry::install(registry.get());
        TweenAnimationUtils::useJuggler(&juggler);
        mediators->map<FaderEffectorView>().toMediator<FaderEffector>();
        const auto view = std::make_shared<FaderEffectorView>();
        display.stage().addChild(view);
        ASSERT_TRUE(until([&] { return view->rootClip() != nullptr; })) << "the fader is set up";
    }
};

}  // namespace

// The page turns in about the centre of the design: from a tenth it grows to its full size
// (0.8 on a wide screen) in 1.5 s while making three half-second turns, and only then can
// its button be pressed. The photo is the case's.
TEST_F(CaseDoneWindowTest, ThePageTurnsInAndOnlyThenOffersItsButton) {
    for (const bool wide : {false, true}) {
        SCOPED_TRACE(wide);
        screen(wide ? 1624 : 1334);
        const auto window = open();
        ASSERT_TRUE(window);
        const auto& clip = window->rootClip();
        auto* share = window->part<UIBtnTrap>("btn_share");
        ASSERT_TRUE(share);
        EXPECT_FLOAT_EQ(clip->pivotX(), 667);
        EXPECT_FLOAT_EQ(clip->pivotY(), 375);
        EXPECT_FLOAT_EQ(clip->x(), 667);
        EXPECT_FLOAT_EQ(clip->y(), 375);
        EXPECT_LT(clip->scaleX(), 0.2f);
        EXPECT_FALSE(share->visible());
        EXPECT_EQ(dynamic_cast<UIImage*>(window->photoImage())->imageSrc(), "common/news/harbour_photo.png");

        advance(0.7);
        EXPECT_FALSE(share->visible()) << "still turning";
        advance(0.85);
        EXPECT_TRUE(share->visible());
        EXPECT_FLOAT_EQ(clip->scaleX(), wide ? 0.8f : 1.f);
        EXPECT_FLOAT_EQ(clip->scaleY(), wide ? 0.8f : 1.f);
        EXPECT_NEAR(std::remainder(clip->rotation(), 2 * std::numbers::pi), 0, 1e-4);
        windows->removeWindow(window);
        advance(1);
    }
}

// Once in, the page's photo and its thumbnails lie on the paper and off both columns of
// the article, so that no text is hidden under a picture.
TEST_F(CaseDoneWindowTest, ThePicturesLieOnThePaperBesideTheColumns) {
    screen(1334);
    const auto window = open();
    ASSERT_TRUE(window);
    advance(1.6);
    const auto& clip = window->rootClip();
    const auto box = [&clip](platform::display::DisplayObject* part) {
        EXPECT_TRUE(part);
        return part ? part->getBounds(clip.get()) : platform::display::Rect{};
    };
    const auto overlaps = [](const platform::display::Rect& a, const platform::display::Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    const auto paper = box(window->part<platform::display::DisplayObject>("bg"));
    auto* article = window->part<platform::display::DisplayObjectContainer>("article");
    ASSERT_TRUE(article);
    for (const char* picture : {"photo", "panel_photos"}) {
        SCOPED_TRACE(picture);
        const auto drawn = box(window->part<platform::display::DisplayObject>(picture));
        EXPECT_GT(drawn.width, 0);
        EXPECT_GE(drawn.x, paper.x);
        EXPECT_GE(drawn.y, paper.y);
        EXPECT_LE(drawn.x + drawn.width, paper.x + paper.width);
        EXPECT_LE(drawn.y + drawn.height, paper.y + paper.height);
        for (const char* column : {"column_left", "column_right"})
            EXPECT_FALSE(overlaps(drawn, box(article->getChildByName(column)))) << column;
    }
}

// The test's storage holds no closing film: the video ends at once, not watched. The press sends
// nothing at once; the case is handed over once the screen is black, and then the window
// has gone. With no next case to open a screen, the fade is lifted again.
TEST_F(CaseDoneWindowTest, ThePressHandsTheCaseOverAfterTheVideosFade) {
    const auto window = open();
    ASSERT_TRUE(window);
    advance(CaseDoneMediator::GROW_SECONDS + 0.1);
    setUpFader();
    bool down = false;
    FaderEffector::fadeIn([&] { down = true; });
    ASSERT_FALSE(down) << "the fader runs its fades";
    advance(FaderEffector::FADE_IN_TIME + 0.1);
    FaderEffector::release();
    advance(FaderEffector::FADE_OUT_TIME + 0.1);
    ASSERT_FALSE(FaderEffector::fadeTrigger().triggerValue());

    auto* share = window->part<UIBtnTrap>("btn_share");
    ASSERT_TRUE(share);
    share->onClick().dispatch(share);
    EXPECT_TRUE(handedOver.empty()) << "the fade runs first";
    EXPECT_TRUE(FaderEffector::fadeTrigger().triggerValue());
    advance(FaderEffector::FADE_IN_TIME + 0.1);
    EXPECT_EQ(handedOver, std::vector<std::string>{"case_1"});
    EXPECT_FALSE(windows->windowActive(window));
    advance(FaderEffector::FADE_OUT_TIME + 0.1);
    EXPECT_FALSE(FaderEffector::fadeTrigger().triggerValue()) << "no case change lifts it";
}

// A closing interview (the case's dialog record named like the case) comes first: the
// press queues it before the map and goes there; the video waits for the interview's end
// (this build passes it over) and then for the map to show, and only then is the case
// handed over. One the player has been through is not shown again.
TEST_F(CaseDoneWindowTest, AClosingInterviewIsShownBeforeTheVideo) {
    testsupport::DeliveredItems delivered;
    harbour->resourcesComplete(
        {{CaseProfile::PROJECT,
          delivered.make<RequestJsonResourceItem>(
              "app-storage:/harbour/_project.json", ResourceType::REQUEST_JSON,
              std::optional<std::string>(R"({"data": {"dialog": [{"name": "case_1"}]}})"))}});
    const auto window = open();
    ASSERT_TRUE(window);
    advance(CaseDoneMediator::GROW_SECONDS + 0.1);
    setUpFader();
    auto* share = window->part<UIBtnTrap>("btn_share");
    ASSERT_TRUE(share);
    const auto currentScreen = in.getInstance<CurrentScreen>();
    const auto& waiting = currentScreen->getIntermediateScreens();
    ScreenQueue::Item announced;
    const platform::mvc::ScopedConnection announcing =
        currentScreen->addScreen().add([&](const ScreenQueue::Item& item, const ScreenData&,
                                           const ScreenQueue::Callback&) { announced = item; });
    share->onClick().dispatch(share);
    ASSERT_EQ(waiting.size(), 1u);
    const auto interview = waiting.front()->param()->data().object<Interview>();
    ASSERT_TRUE(interview);
    EXPECT_EQ(interview->name(), "case_1");
    EXPECT_TRUE(waiting.front()->canShowOn(LocationType::MAP, IntermediateScreenDusplayOn::ENTER));

    // The splash comes down, then the map is asked for: the interview is the screen queued.
    ASSERT_TRUE(until([&] {
        advance(0.05);
        return waiting.empty();
    })) << "the change to the map";
    ASSERT_TRUE(announced);
    EXPECT_EQ(announced->data().object<Interview>(), interview);
    EXPECT_TRUE(handedOver.empty());
    // Another model of the same row stands for it.
    const auto other = std::make_shared<Interview>(interview->interviewAsset());
    in.injectInto(other);
    in.getInstance<NtfInterviewEnd>()->dispatch(other);
    advance(2);
    EXPECT_TRUE(handedOver.empty()) << "the map has not shown yet";
    FaderEffector::release();
    advance(FaderEffector::FADE_IN_TIME + 0.1);
    EXPECT_EQ(handedOver, std::vector<std::string>{"case_1"});
    EXPECT_FALSE(interview->completed()) << "passed over, not seen";

    // Seen: the video plays at once.
    other->setCompleted(true);
    const auto again = open();
    ASSERT_TRUE(again);
    advance(CaseDoneMediator::GROW_SECONDS + 0.1);
    auto* press = again->part<UIBtnTrap>("btn_share");
    press->onClick().dispatch(press);
    EXPECT_TRUE(waiting.empty());
    advance(FaderEffector::FADE_IN_TIME + 0.1);
    EXPECT_EQ(handedOver, (std::vector<std::string>{"case_1", "case_1"}));
}

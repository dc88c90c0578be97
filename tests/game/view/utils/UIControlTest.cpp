#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/asset/uiElements/UIControlView.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/asset/xmlui/UILibrary.h"
#include "game/model/assets/download/resources/UIResourceItem.h"
#include "game/view/utils/ControlFixture.h"
#include "game/view/utils/UIControlMediator.h"
#include "game/view/utils/UIControlRenderer.h"
#include "platform/display/Quad.h"

using namespace game;
using controltest::TestButton;
using loadertest::TestRefer;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

constexpr double FRAME_MS = platform::runtime::EventLoop::FRAME_MS;

// "window" in its name: a held pack qualifies for the loader's shortcut.
const std::string PACK = "app:/common/x1/window_control_test.zip";

// What the mediators saw, shared through the injector.
struct MediatorLog {
    std::vector<bool> loadedAfterBaseInitialize;
    int completed = 0;
    int clicks = 0;
};

class PanelView : public UIControlView {
public:
    explicit PanelView(bool oneForAll = true) : UIControlView(PACK, "control", false, oneForAll) {}
};

class PanelMediator : public UIControlMediator {
public:
    void inject(platform::mvc::Injector& in) {
        UIControlMediator::inject(in);
        in.fill(_log);
    }
    void initialize() override {
        UIControlMediator::initialize();
        _log->loadedAfterBaseInitialize.push_back(controlLoaded());
    }
    void declareBindings(BindingDeclarations& table) const override {
        UIControlMediator::declareBindings(table);
        table.binding("btn_close_onClick", &PanelMediator::btn_close_onClick);
    }
    void btn_close_onClick(UIItem*) { ++_log->clicks; }

protected:
    void completed() override {
        ++_log->completed;
        UIControlMediator::completed();
    }

    std::shared_ptr<MediatorLog> _log;
};

// Declares a handler for an event the clip does not have.
class BrokenView : public UIControlView {
public:
    BrokenView() : UIControlView(PACK) {}
};
class BrokenMediator : public PanelMediator {
public:
    void declareBindings(BindingDeclarations& table) const override {
        PanelMediator::declareBindings(table);
        table.binding("btn_missing_onClick", &BrokenMediator::btn_missing_onClick);
    }
    void btn_missing_onClick(UIItem*) {}
};

struct UIControlTest : controltest::ControlFixture {
    std::shared_ptr<MediatorLog> log = std::make_shared<MediatorLog>();

    void SetUp() override {
        ControlFixture::SetUp();
        installPack("common/x1/window_control_test.zip");
        in.map<MediatorLog>().toValue(log);
        mediators->map<PanelView>().toMediator<PanelMediator>();
        mediators->map<BrokenView>().toMediator<BrokenMediator>();
    }

    // Holds the pack loaded, so that mediators take the loader's shortcut.
    std::shared_ptr<TestRefer> holdPack() {
        auto refer =
            std::make_shared<TestRefer>(std::vector<ResourceParam>{{PACK, ResourceType::UI_LIBRARY}});
        assets->registerRefer(refer);
        EXPECT_TRUE(until([&] { return refer->calls == 1; }));
        return refer;
    }
    static std::shared_ptr<UILibrary> libraryOf(const TestRefer& refer) {
        return std::static_pointer_cast<UIResourceItem>(refer.received.at(PACK))->library();
    }
    template <class View>
    std::shared_ptr<View> staged(std::shared_ptr<View> view) {
        display.stage().addChild(view);
        return view;
    }
    static TestButton* button(const std::shared_ptr<UIClip>& clip) {
        return clip ? dynamic_cast<TestButton*>(clip->getChildByName("btn_close")) : nullptr;
    }
};

}  // namespace

TEST_F(UIControlTest, AHeldPackCompletesInsideInitializeAndTheClipsControlsReachTheirHandlers) {
    const auto first = staged(std::make_shared<PanelView>(false));
    EXPECT_EQ(first->rootClip(), nullptr) << "the pack is read on later turns";
    ASSERT_TRUE(until([&] { return first->rootClip() != nullptr; }));
    EXPECT_EQ(first->rootClip()->parent(), first.get());
    EXPECT_EQ(log->completed, 1);
    ASSERT_NE(button(first->rootClip()), nullptr);
    button(first->rootClip())->click();
    EXPECT_EQ(log->clicks, 1);

    const auto second = staged(std::make_shared<PanelView>(false));
    EXPECT_NE(second->rootClip(), nullptr) << "delivered inside the mediator's initialize";
    EXPECT_THAT(log->loadedAfterBaseInitialize, ElementsAre(false, true));
    EXPECT_EQ(log->completed, 2);
}

TEST_F(UIControlTest, DestroyedBeforeThePackArrivesTheViewIsLeftUntouched) {
    const auto view = staged(std::make_shared<PanelView>());
    display.stage().removeChild(view);
    // The pack still loads, for another refer.
    holdPack();
    loop->turn();
    EXPECT_EQ(view->rootClip(), nullptr);
    EXPECT_EQ(view->numChildren(), 0);
    EXPECT_EQ(log->completed, 0);
}

// With the flag the clip is the pack's: it moves to the view that got it last, and a
// view that goes leaves it alive for the views still showing it or asking next.
TEST_F(UIControlTest, TheSharedFlagGivesViewsOneClipOwnedByThePackAndWithoutItEachItsOwn) {
    const auto held = holdPack();
    const auto a = staged(std::make_shared<PanelView>(true));
    const auto b = staged(std::make_shared<PanelView>(true));
    ASSERT_NE(a->rootClip(), nullptr);
    EXPECT_EQ(a->rootClip(), b->rootClip());
    EXPECT_EQ(b->rootClip()->parent(), b.get());
    EXPECT_EQ(a->rootClip(), libraryOf(*held)->getClip("control"));

    display.stage().removeChild(a);
    a->dispose();
    ASSERT_NE(button(b->rootClip()), nullptr) << "still whole in the view showing it";
    display.stage().removeChild(b);
    const auto c = staged(std::make_shared<PanelView>(true));
    EXPECT_EQ(c->rootClip(), b->rootClip());
    ASSERT_NE(button(c->rootClip()), nullptr);
    button(c->rootClip())->click();
    EXPECT_EQ(log->clicks, 1) << "bound to the live mediator only";

    const auto own1 = staged(std::make_shared<PanelView>(false));
    const auto own2 = staged(std::make_shared<PanelView>(false));
    ASSERT_NE(own1->rootClip(), nullptr);
    EXPECT_NE(own1->rootClip(), own2->rootClip());
    EXPECT_NE(own1->rootClip(), c->rootClip());
    const auto ownClip = own1->rootClip();
    display.stage().removeChild(own1);
    EXPECT_EQ(ownClip->getUIItem("btn_close"), nullptr) << "a clip of the view's own goes with its mediator";
    EXPECT_NE(button(own2->rootClip()), nullptr);
}

TEST_F(UIControlTest, ContentReadyComesWithinACheckOfJoiningTheStageOnlyOnceAndNeverAfterDispose) {
    const auto library = libraryOf(*holdPack());
    int ready = 0;
    std::shared_ptr<platform::display::DisplayObjectContainer> holder;
    const auto view = std::make_shared<UIControlView>(PACK);
    view->inject(in);
    const platform::mvc::ScopedConnection heard = view->contentReady().add(
        [&](const std::shared_ptr<platform::display::DisplayObjectContainer>& parent) {
            ++ready;
            holder = parent;
        });
    view->setControlClip(library->createClip("control"));
    loop->run(30);  // half a second of frames
    EXPECT_EQ(ready, 0) << "never while the view is off the stage";

    const int64_t staged = clock.nowMs();
    display.stage().addChild(view);
    for (int frame = 0; frame < 10 && ready == 0; ++frame) {
        clock.waitFrame(FRAME_MS);
        loop->turn();
    }
    ASSERT_EQ(ready, 1);
    EXPECT_LE(clock.nowMs() - staged, UIControlView::READY_CHECK_MS + FRAME_MS);
    EXPECT_EQ(holder.get(), view.get());
    loop->run(20);
    EXPECT_EQ(ready, 1) << "once per clip";

    // A clip handed over on the stage is ready at once.
    view->setControlClip(library->createClip("control"));
    EXPECT_EQ(ready, 2);

    int lateReady = 0;
    const auto disposed = std::make_shared<UIControlView>(PACK);
    disposed->inject(in);
    const platform::mvc::ScopedConnection lateHeard = disposed->contentReady().add(
        [&](const std::shared_ptr<platform::display::DisplayObjectContainer>&) { ++lateReady; });
    disposed->setControlClip(library->createClip("control"));
    EXPECT_GE(loop->nextTimerDelay(), 0) << "the check is waiting";
    disposed->dispose();
    EXPECT_LT(loop->nextTimerDelay(), 0) << "and ends with the view";
    EXPECT_EQ(disposed->rootClip(), nullptr);
    display.stage().addChild(disposed);
    loop->run(20);
    EXPECT_EQ(lateReady, 0);
}

// On the loader's later turn the loader reports the failure; inside initialize (the
// shortcut) the mediator's view is still mediated and the failure reported the same way.
TEST_F(UIControlTest, ABindingErrorIsReportedWithItsStackAndLeavesTheClipShownUnbound) {
    const auto later = staged(std::make_shared<BrokenView>());
    ASSERT_TRUE(until([&] { return later->rootClip() != nullptr; }));
    auto sent = reports(2);
    ASSERT_EQ(sent.size(), 2u);
    if (sent[0].find("Can'n bind signal") == std::string::npos) std::swap(sent[0], sent[1]);
    EXPECT_THAT(sent[0], HasSubstr("Can'n bind signal"));
    EXPECT_THAT(sent[0], HasSubstr("btn_missing_onClick"));
    EXPECT_THAT(sent[1], HasSubstr("\n")) << "the stack trace";
    EXPECT_EQ(later->rootClip()->parent(), later.get()) << "shown";
    EXPECT_EQ(log->completed, 0);
    button(later->rootClip())->click();
    EXPECT_EQ(log->clicks, 0) << "not bound";

    std::shared_ptr<BrokenView> inside;
    EXPECT_NO_THROW(inside = staged(std::make_shared<BrokenView>()));
    ASSERT_NE(inside->rootClip(), nullptr);
    EXPECT_EQ(reports(4).size(), 4u);
    EXPECT_TRUE(mediators->isMediated(*inside));
    EXPECT_EQ(log->completed, 0);
}

TEST_F(UIControlTest, Scale9CopiesTheRectangleWithOffsetsAndPaddingAndScale3KeepsTheHeight) {
    struct Case {
        float offsetX, offsetY, paddingX, paddingY;
        platform::display::Rect expected;
    };
    const platform::display::Rect bound{10, 20, 300, 40};
    for (const Case& c : {Case{0, 0, 0, 0, bound}, Case{5, 6, 7, 8, {17, 28, 305, 46}}}) {
        platform::display::Quad bg(50, 50);
        UIControlMediator::setScale9BG(bg, bound, c.offsetX, c.offsetY, c.paddingX, c.paddingY);
        EXPECT_FLOAT_EQ(bg.x(), c.expected.x);
        EXPECT_FLOAT_EQ(bg.y(), c.expected.y);
        EXPECT_FLOAT_EQ(bg.width(), c.expected.width);
        EXPECT_FLOAT_EQ(bg.height(), c.expected.height);
    }
    platform::display::Quad bar(50, 12);
    UIControlMediator::setScale3BG(bar, bound);
    EXPECT_FLOAT_EQ(bar.x(), 10);
    EXPECT_FLOAT_EQ(bar.y(), 20);
    EXPECT_FLOAT_EQ(bar.width(), 300);
    EXPECT_FLOAT_EQ(bar.height(), 12);
}

TEST_F(UIControlTest, WindowNamesAndTheRequestsOfViewsAndRenderers) {
    struct Case {
        const char* pack;
        const char* item;
        const char* windowName;
    };
    for (const Case& c :
         {Case{"app:/common/x1/control_room_ui.zip", "control_power_up", "control_room_ui_control_power_up"},
          Case{"a.zip", "control", "a_control"}, Case{"x.zip.zip", "control", "x.zip_control"}}) {
        EXPECT_EQ(std::make_shared<UIControlView>(c.pack, c.item)->windowName(), c.windowName);
        EXPECT_EQ(std::make_shared<UIControlRenderer>(c.pack, c.item)->windowName(), c.windowName);
    }
    const auto view = std::make_shared<UIControlView>("app:/common/x1/control_room_ui.zip");
    EXPECT_EQ(view->libraryItemName(), "control");
    EXPECT_EQ(view->resourceParam().alias(),
              std::optional<std::string>("app:/common/x1/control_room_ui.zip"));
    EXPECT_FALSE(view->resourceParam().loadInBackground());
    EXPECT_TRUE(view->resourceParam().oneForAll());
    const auto renderer = std::make_shared<UIControlRenderer>("app:/common/x1/list_ui.zip", "row");
    EXPECT_EQ(renderer->resourceParam().type(), ResourceType::UI_LIBRARY);
    EXPECT_TRUE(renderer->resourceParam().loadInBackground());
    EXPECT_FALSE(renderer->resourceParam().oneForAll());
}

TEST_F(UIControlTest, ARendererSignalsEveryEntryItIsGivenAndDisposesItsClip) {
    const auto library = libraryOf(*holdPack());
    const auto renderer = std::make_shared<UIControlRenderer>(PACK);
    int changes = 0;
    const platform::mvc::ScopedConnection heard = renderer->dataChangedSignal().add([&] { ++changes; });
    const auto entry = std::make_shared<int>(7);
    renderer->setData(entry);
    renderer->setData(entry);
    EXPECT_EQ(changes, 2) << "the same entry again too";
    EXPECT_EQ(renderer->data().as<int>(), entry);

    renderer->setControlClip(library->createClip("control"));
    const auto clip = renderer->rootClip();
    EXPECT_EQ(clip->parent(), renderer.get());
    renderer->dispose();
    EXPECT_EQ(renderer->rootClip(), nullptr);
    EXPECT_EQ(clip->getUIItem("btn_close"), nullptr);
}

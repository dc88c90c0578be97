#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "game/asset/common/interviews/InterviewAsset.h"
#include "game/asset/uiElements/AnimatedWindowView.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UIDialogPanel.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/assets/CommonAssets.h"
#include "game/model/assets/download/RequestJsonResourceItem.h"
#include "game/model/cases/CaseModelFixture.h"
#include "game/model/cases/CaseProfile.h"
#include "game/model/cases/CasesList.h"
#include "game/model/data/Statistics.h"
#include "game/model/dataStorage/DataSource.h"
#include "game/model/dataStorage/DataStorage.h"
#include "game/model/dataStorage/table/DataTableType.h"
#include "game/model/dataStorage/table/UserMetricsTableRecord.h"
#include "game/model/interviews/Interview.h"
#include "game/model/interviews/InterviewScene.h"
#include "game/model/screens/ScreenData.h"
#include "game/model/screens/queue/ScreenQueueItemImpl.h"
#include "game/model/text/LocalizationController.h"
#include "game/notify/NtfInterviewEnd.h"
#include "game/notify/NtfTutorRoomTopPanelAnimate.h"
#include "game/view/EffectsLayer.h"
#include "game/view/FaderEffector.h"
#include "game/view/laboratory/interview/InterviewMediator.h"
#include "game/view/laboratory/interview/InterviewScreenMediator.h"
#include "game/view/laboratory/interview/InterviewScreenView.h"
#include "game/view/laboratory/interview/InterviewView.h"
#include "game/view/laboratory/interview/InterviewWindowMediator.h"
#include "game/view/laboratory/interview/InterviewWindowView.h"
#include "game/view/utils/ViewPortRoot.h"
#include "game/view/windows/WindowFixture.h"
#include "platform/display/TextField.h"
#include "platform/display/TouchEvent.h"
#include "platform/render/HeadlessSurface.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/LocalStoreRegistry.h"
#include "support/ContentDir.h"
#include "support/DeliveredItems.h"

using namespace game;
using namespace windowtest;
using platform::display::Touch;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

namespace {

using Pixel = std::array<int, 3>;

// The painted box of what differs from the backdrop in a rendered region.
struct Painted {
    int count = 0;
    int left = 0, top = 0, right = -1, bottom = -1;
};

// The game's own dialog window, interview and heroine packs; a loaded case whose characters
// are the heroine and the dockmaster (the same drawn pack under two names).
struct LaboratoryFixture : WindowFixture {
    testsupport::DeliveredItems delivered;
    std::unique_ptr<platform::runtime::LocalStoreRegistry> registry;

    void SetUp() override {
        WindowFixture::SetUp();
        registry = std::make_unique<platform::runtime::LocalStoreRegistry>(dir / "storage", clock);
        platform::runtime::LocalStoreRegistry::install(registry.get());
        LocalizationController::resetClassState();
        // The cases are written to the change log of this store.
        Statistics::init();
        // The view port the layout reads: the fixture stage's size.
        in.map<platform::display::DisplayList>().toValue(std::shared_ptr<platform::display::DisplayList>(
            &display, [](platform::display::DisplayList*) {}));
        in.getInstance<ScreenSize>()->inject(in);
        mediators->map<InterviewWindowView>().toMediator<InterviewWindowMediator>();
        for (const char* pack : {"window_dialog", "control_dialog", "character_inspector_vera"}) {
            std::ifstream description(testsupport::contentDir() + "/ui/common/x1/" + pack + ".json");
            installPack(std::string("common/x1/") + pack + ".zip", json::parse(description));
        }
        loadCase();
    }
    void TearDown() override {
        WindowFixture::TearDown();
        LocalizationController::resetClassState();
        Statistics::disconnect();
        registry.reset();
    }
    // The statistics cases written whose type starts with `prefix`, each with `field`'s value.
    std::vector<std::string> statisticCases(const std::string& prefix, const std::string& field) {
        std::vector<std::string> lines;
        const auto actions = registry->open("rur3")->get("statistic").get("actions");
        if (!actions.isList()) return lines;
        for (const platform::core::Value& entry : actions.asList()) {
            const platform::core::Value context = entry.get("context");
            const std::string type = context.get("@type").toText();
            const platform::core::Value value = context.get(field);
            if (type.rfind(prefix, 0) == 0)
                lines.push_back(value.isNullish() ? type : type + " " + value.toText());
        }
        return lines;
    }
    // The dialog ids of the "tutor_dialog_show" and "tutor_dialog_hide" cases written.
    std::vector<std::string> dialogCases() {
        std::vector<std::string> lines;
        const auto actions = registry->open("rur3")->get("statistic").get("actions");
        if (!actions.isList()) return lines;
        for (const platform::core::Value& entry : actions.asList()) {
            const platform::core::Value context = entry.get("context");
            const std::string type = context.get("@type").toText();
            if (type.rfind("tutor_dialog_", 0) == 0)
                lines.push_back(type + " " + context.get("dialog_id").toText());
        }
        return lines;
    }
    void loadCase() {
        testsupport::mapCaseModel(in, static_cast<double>(clock.nowMs()));
        write(dir / "storage/case_1/_project.json", R"({"data": {"character": [
            {"name": "inspector_vera", "characterSource": "app:/common/x1/character_inspector_vera.zip"},
            {"name": "dockmaster_oleg", "characterSource": "app:/common/x1/character_inspector_vera.zip"}]}})");
        in.getInstance<CommonAssets>()->resourcesComplete(
            {{CommonAssets::PROJECT_ALIAS,
              delivered.make<RequestJsonResourceItem>(
                  "app-storage:/common/_project.json", ResourceType::REQUEST_JSON,
                  R"({"data": {"case": [{"name": "case_1", "src": "case_1"}]}})")}});
        const auto cases = in.getInstance<CasesList>();
        cases->register_();
        ASSERT_EQ(cases->casesProfiles().size(), 1u);
        ASSERT_TRUE(until([&] { return cases->casesProfiles()[0]->records() != nullptr; }));
    }

    // Opened through the window list and turned until it stands in place with its figure in.
    std::shared_ptr<InterviewWindowView> open(std::vector<DialogLine> lines, std::function<void()> onEnd = {},
                                              std::string source = {}) {
        auto window =
            std::make_shared<InterviewWindowView>(std::move(lines), std::move(onEnd), "", std::move(source));
        windows->addWindow(window);
        EXPECT_TRUE(loaded(*window));
        EXPECT_TRUE(until([&] {
            advance(0.05);
            return window->isWindowReady();
        }));
        for (int i = 0; i < 20; ++i) advance(0.1);
        return window;
    }
    static void tap(platform::display::DisplayObject& target) {
        for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
            auto finger = std::make_shared<Touch>(1);
            finger->setPhase(phase);
            finger->setTarget(target.sharedSelf());
            TouchEvent event({finger}, false, false);
            target.dispatchEvent(event);
        }
    }
    int clicks() const {
        int n = 0;
        for (const std::string& sound : sounds()) n += sound == BaseWindowMediator::CLICK_SOUND;
        return n;
    }
    // What is drawn over the window's plain background in the region (x, y, w, h).
    Painted painted(int x, int y, int w, int h) {
        platform::render::HeadlessSurface surface(1334, 750);
        display.render(surface.painter());
        const auto bytes = surface.painter().readPixels(x, y, w, h);
        const Pixel backdrop{bytes[0], bytes[1], bytes[2]};
        Painted out;
        out.left = w;
        out.top = h;
        for (int row = 0; row < h; ++row)
            for (int col = 0; col < w; ++col) {
                const size_t i = (static_cast<size_t>(row) * w + col) * 4;
                bool same = true;
                for (int c = 0; c < 3; ++c) same = same && std::abs(bytes[i + c] - backdrop[c]) <= 6;
                if (same) continue;
                ++out.count;
                out.left = std::min(out.left, col);
                out.right = std::max(out.right, col);
                out.top = std::min(out.top, row);
                out.bottom = std::max(out.bottom, row);
            }
        return out;
    }
};

using InterviewWindowTest = LaboratoryFixture;

// A running interview's content view on the stage, with its own stage of speakers; the
// ends it tells are counted.
struct InterviewViewTest : LaboratoryFixture {
    int ends = 0;
    platform::mvc::ScopedConnection ended;

    void SetUp() override {
        LaboratoryFixture::SetUp();
        in.map<InterviewScene>().toType<InterviewScene>();
        in.map<NtfInterviewEnd>().asSingleton();
        ended = in.getInstance<NtfInterviewEnd>()->add([this](const std::shared_ptr<Interview>&) { ++ends; });
        mediators->map<InterviewView>().toMediator<InterviewMediator>();
    }
    // The interview "talk" of the lines (speaker, message), shown and started; turned until
    // its first line is in.
    std::shared_ptr<InterviewView> run(const std::vector<std::pair<std::string, std::string>>& lines) {
        platform::core::Value replics = platform::core::Value::list();
        for (const auto& [who, message] : lines) {
            platform::core::Value line = platform::core::Value::object();
            line.set("character", who);
            line.set("message", message);
            replics.push(line);
        }
        platform::core::Value record = platform::core::Value::object();
        record.set("name", "talk");
        record.set("replic", replics);
        auto view = std::make_shared<InterviewView>(
            std::make_shared<Interview>(std::make_shared<InterviewAsset>(root, record)), false);
        bool ready = false;
        const platform::mvc::ScopedConnection readied =
            view->ready().add([&](InterviewView*) { ready = true; });
        display.stage().addChild(view);
        EXPECT_TRUE(until([&] { return ready; }));
        view->start();
        advance(InterviewView::PANEL_DELAY_SECONDS + InterviewView::PANEL_SECONDS + 0.05);
        return view;
    }
    static void press(InterviewView& view, const char* name) {
        auto* button = dynamic_cast<UIButton*>(view.rootClip()->getChildByName(name));
        ASSERT_TRUE(button) << name;
        button->onClick().dispatch(button);
    }
    static std::string shown(InterviewView& view) { return view.dialogPanel()->messageText()->text(); }
};

}  // namespace

// The heroine stands at the lower left as wide as her 347 × 616 box, whose bottom is the
// screen's bottom edge: her head and shoulders stand well above the line panel (which
// starts at y 420); the upper right shows nothing but the window's background.
TEST_F(InterviewWindowTest, TheFirstSpeakerStandsAtTheLowerLeftAboveTheLinePanel) {
    const auto window = open({{"", "topic", "inspector_vera", "replic_1"}});
    ASSERT_TRUE(window->charactersPanel()->visible());
    const Painted figure = painted(0, 0, 347, 420);
    EXPECT_GT(figure.count, 347 * 200 / 3) << "the figure is drawn above the line panel";
    EXPECT_LT(figure.top, 200) << "head and shoulders stand above the panel";
    EXPECT_GT(figure.right - figure.left, 150) << "drawn at the box's width, not the picture's own 96";
    EXPECT_EQ(painted(700, 0, 600, 400).count, 0);
}

// One line: the window opens showing it; one tap on the line panel plays the click, slides
// the figure out, then the window, and the opener's callback runs once, after the window
// has left the list. The show and hide cases name the line.
TEST_F(InterviewWindowTest, OneLineEndsAtOneTapWithTheClickAndTheCallbackOnce) {
    int ended = 0;
    const auto window = open({{"id1", "topic", "inspector_vera", "replic_1"}}, [&] { ++ended; });
    EXPECT_EQ(window->messageText()->text(),
              LocalizationController::NO_KEY_FOUND + "tutor_dialogs/topic/replic_1");
    EXPECT_EQ(clicks(), 0);
    tap(*window->mainPanel());
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(ended, 0) << "the figure and the window slide out first";
    advance(InterviewWindowView::CHARACTER_SECONDS + 0.01);
    EXPECT_LT(window->charactersPanel()->x(), -window->charactersPanel()->width() + 1) << "the figure is out";
    EXPECT_EQ(windows->windowsStack().size(), 1u);
    tap(*window->mainPanel());
    EXPECT_EQ(clicks(), 1) << "a tap while it leaves changes nothing";
    advance(InterviewWindowView::HIDE_SECONDS + 0.01);
    EXPECT_TRUE(windows->windowsStack().empty());
    EXPECT_EQ(ended, 1);
    for (int i = 0; i < 10; ++i) advance(0.1);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(dialogCases(),
              (std::vector<std::string>{"tutor_dialog_show topic_id1_inspector_vera_replic_1",
                                        "tutor_dialog_hide topic_id1_inspector_vera_replic_1"}));
}

// Three lines by two speakers: the first speaker's figure alone stays for all three, each
// tap shows the next line under the alternative source, and the third tap's successor ends.
TEST_F(InterviewWindowTest, ThreeLinesOfTwoSpeakersKeepTheFirstFigureAndTakeThreeTaps) {
    int ended = 0;
    const auto window = open(
        {{"", "oleg", "inspector_vera", "a"},
         {"", "oleg", "dockmaster_oleg", "b"},
         {"", "oleg", "inspector_vera", "c"}},
        [&] { ++ended; }, "smartphone_dialogs");
    auto* figures = window->charactersPanel();
    const auto figure = figures->getChildAt(figures->numChildren() - 1);
    for (const char* message : {"a", "b", "c"}) {
        EXPECT_EQ(window->messageText()->text(),
                  LocalizationController::NO_KEY_FOUND + "smartphone_dialogs/oleg/" + message);
        EXPECT_EQ(figures->getChildAt(figures->numChildren() - 1), figure) << "one figure for every line";
        EXPECT_EQ(clicks(), 0);
        tap(*window->mainPanel());
        advance(0.1);
    }
    EXPECT_EQ(clicks(), 1) << "the tap after the last line ends the dialog";
    for (int i = 0; i < 10; ++i) advance(0.1);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(windows->windowsStack().empty());
}

// A speaker without a record: the line shows without a figure, and the dialog ends as usual.
TEST_F(InterviewWindowTest, ASpeakerWithoutARecordShowsTheLineWithoutAFigure) {
    int ended = 0;
    const auto window = open({{"", "topic", "nobody", "replic_1"}}, [&] { ++ended; });
    EXPECT_EQ(window->charactersPanel()->numChildren(), 1) << "only the box marker";
    EXPECT_EQ(window->messageText()->text(),
              LocalizationController::NO_KEY_FOUND + "tutor_dialogs/topic/replic_1");
    tap(*window->mainPanel());
    for (int i = 0; i < 10; ++i) advance(0.1);
    EXPECT_EQ(ended, 1);
}

// In the effects layer the window's own panels get no touches (the layer takes them as one
// group): the first tap that begins on the layer removes the window after its first line,
// and its end runs, the callback included.
TEST_F(InterviewWindowTest, HostedInTheEffectsLayerOneTapOnTheLayerRemovesItAndRunsTheCallback) {
    const auto effects = std::make_shared<EffectsLayer>();
    display.stage().addChild(effects);
    effects->setTouchable(true);
    effects->setTouchGroup(true);
    int ended = 0;
    const auto window = std::make_shared<InterviewWindowView>(
        std::vector<DialogLine>{{"", "topic", "inspector_vera", "replic_1"},
                                {"", "topic", "inspector_vera", "replic_2"}},
        [&] { ++ended; });
    effects->addChild(window);
    ASSERT_TRUE(loaded(*window));
    for (int i = 0; i < 20; ++i) advance(0.1);
    EXPECT_EQ(window->messageText()->text(),
              LocalizationController::NO_KEY_FOUND + "tutor_dialogs/topic/replic_1");
    tap(*effects);
    EXPECT_EQ(window->parent(), nullptr);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(effects->numChildren(), 0);
    display.stage().removeChild(effects.get());
}

// The items condition: the room's item panel is told to animate while the window stands,
// and two pointers (drawn upside down, marked as tutorial pointers) are on the window.
TEST_F(InterviewWindowTest, TheItemsConditionAnimatesTheItemPanelAndShowsTwoPointers) {
    in.map<NtfTutorRoomTopPanelAnimate>().asSingleton();
    std::vector<bool> told;
    const auto animate =
        in.getInstance<NtfTutorRoomTopPanelAnimate>()->add([&](bool on) { told.push_back(on); });
    auto window = std::make_shared<InterviewWindowView>(
        std::vector<DialogLine>{{"", "topic", "inspector_vera", "replic_1"}}, nullptr,
        InterviewWindowMediator::ITEMS_CONDITION);
    windows->addWindow(window);
    ASSERT_TRUE(loaded(*window));
    EXPECT_EQ(told, std::vector<bool>{true});
    int pointers = 0;
    for (int i = 0; i < window->numChildren(); ++i)
        if (const auto* arrow = dynamic_cast<const AnimatedWindowView*>(window->getChildAt(i).get()))
            pointers += arrow->tutorPointer() && arrow->position() == "bottom";
    EXPECT_EQ(pointers, 2);
    windows->removeWindow(window);
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
}

// Each "next" (or a tap on the line plate) shows the following line; the one after the last
// takes everyone off and slides the panels out, and the end is told once, when they are out.
TEST_F(InterviewViewTest, StepsThroughTheLinesAndEndsOnceAfterTheLast) {
    const auto view = run({{"inspector_vera", "a1"}, {"dockmaster_oleg", "b1"}, {"inspector_vera", "a2"}});
    EXPECT_NE(shown(*view).find("dialogs/talk/a1"), std::string::npos) << shown(*view);
    press(*view, "btn_next");
    EXPECT_NE(shown(*view).find("dialogs/talk/b1"), std::string::npos) << shown(*view);
    press(*view, "main_panel");
    EXPECT_NE(shown(*view).find("dialogs/talk/a2"), std::string::npos) << shown(*view);
    press(*view, "btn_next");
    advance(InterviewView::PANEL_SECONDS - 0.05);
    EXPECT_EQ(ends, 0) << "told when the panels are out";
    advance(0.1);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(view->panelsShown());
    press(*view, "btn_next");
    press(*view, "btn_skip");
    advance(1);
    EXPECT_EQ(ends, 1);
    display.stage().removeChild(view.get());
}

// "skip" during the second line ends at once: the rest is never shown, the panels slide out
// in 0.3 s, and the end is told once however often it is pressed.
TEST_F(InterviewViewTest, SkipDuringTheSecondLineEndsOnceWithoutTheRest) {
    const auto view = run({{"inspector_vera", "a1"}, {"dockmaster_oleg", "b1"}, {"inspector_vera", "a2"}});
    press(*view, "btn_next");
    press(*view, "btn_skip");
    press(*view, "btn_skip");
    advance(InterviewView::PANEL_SECONDS - 0.05);
    EXPECT_EQ(ends, 0);
    advance(0.1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(shown(*view).find("dialogs/talk/a2"), std::string::npos);
    press(*view, "btn_next");
    advance(1);
    EXPECT_EQ(ends, 1);
    display.stage().removeChild(view.get());
}

namespace {

// The player's metrics row.
class Metrics final : public DataSource {
public:
    const DataTableType& dataStorageTable() const override { return DataTableType::USER_METRICS; }
    std::vector<platform::core::Value> dataStorageLocation() const override { return {"me"}; }
};

// The interview screen over a screen queue item holding the interview; the loop's clock
// and the slides run together in 5 ms turns. No fader is set up (a fade completes at
// once) and no actor injector (the intro video cannot be played).
struct InterviewScreenTest : InterviewViewTest {
    test::ViewPortRoot viewPort{1334, 750};
    std::shared_ptr<UserMetricsTableRecord> metrics;
    std::shared_ptr<InterviewScreenView> screen;
    std::vector<std::string> captions;

    void SetUp() override {
        InterviewViewTest::SetUp();
        FaderEffector::resetClassState();
        Metrics source;
        metrics = std::static_pointer_cast<UserMetricsTableRecord>(
            in.getInstance<DataStorage>()->getRecord(source));
        if (!metrics->isExists()) metrics->createRecord();
        in.map<UserMetricsTableRecord>().toValue(metrics);
        mediators->map<InterviewScreenView>().toMediator<InterviewScreenMediator>();
    }
    void TearDown() override {
        if (screen) display.stage().removeChild(screen.get());
        screen.reset();
        FaderEffector::resetClassState();
        InterviewViewTest::TearDown();
    }
    void open(const std::string& name, bool firstStart) {
        metrics->setIsFirstStart(firstStart);
        platform::core::Value line = platform::core::Value::object();
        line.set("character", "inspector_vera");
        line.set("message", "a1");
        platform::core::Value record = platform::core::Value::object();
        record.set("name", name);
        record.set("replic", platform::core::Value::list({line}));
        const auto interview = std::make_shared<Interview>(std::make_shared<InterviewAsset>(root, record));
        screen = std::make_shared<InterviewScreenView>(
            std::make_shared<ScreenQueueItemImpl>(LocationType::INTERVIEW, ScreenData(interview)));
        display.stage().addChild(screen);
    }
    InterviewView* content() {
        for (int i = 0; i < screen->content().numChildren(); ++i)
            if (auto* view = dynamic_cast<InterviewView*>(screen->content().getChildAt(i).get())) return view;
        return nullptr;
    }
    bool started() {
        InterviewView* view = content();
        return view && view->panelsShown();
    }
    // Runs `ms` of loop and slides; notes each caption once it is typed whole.
    void run(double ms) {
        for (double at = 0; at < ms; at += 5) {
            clock.advance(5);
            loop->turn();
            advance(0.005);
            auto& stage = display.stage();
            for (int i = 0; i < stage.numChildren(); ++i)
                if (const auto* text =
                        dynamic_cast<const platform::display::TextField*>(stage.getChildAt(i).get()))
                    if (text->text().rfind(LocalizationController::NO_KEY_FOUND, 0) == 0 &&
                        text->text().ends_with("_start") &&
                        (captions.empty() ||
                         captions.back() != text->text().substr(LocalizationController::NO_KEY_FOUND.size())))
                        captions.push_back(text->text().substr(LocalizationController::NO_KEY_FOUND.size()));
        }
    }
};

}  // namespace

// A first start: the intro caption, the intro (which cannot play here, so its case says it
// was not watched and the caption follows at once), the case's caption, then the
// interview; "first_start" is false after.
TEST_F(InterviewScreenTest, AFirstStartRunsTheIntroCaptionTheIntroAndTheCaseCaptionBeforeTheInterview) {
    open("case_1_quest_1_started", true);
    ASSERT_TRUE(until([&] { return content() != nullptr; }));
    ASSERT_TRUE(until([&] { return content()->rootClip() != nullptr; }));
    run(500);
    EXPECT_FALSE(started()) << "the captions come first";
    run(20000);
    EXPECT_EQ(captions,
              (std::vector<std::string>{"subtitles/caption/intro_start", "subtitles/caption/case_1_start"}));
    EXPECT_EQ(statisticCases("intro_video_", "video_watched"),
              (std::vector<std::string>{"intro_video_started", "intro_video_watched false"}));
    EXPECT_FALSE(metrics->isFirstStart());
    EXPECT_TRUE(started());
    EXPECT_NE(std::find(sounds().begin(), sounds().end(), InterviewScreenMediator::PHONE_SOUND),
              sounds().end())
        << "the first interview rings the phone";
}

// Later starts: a case's first quest has its caption ("case_2"), any other interview starts
// at once; neither has the intro or the phone.
TEST_F(InterviewScreenTest, ACaseStartHasItsCaptionAndAnyOtherInterviewStartsAtOnce) {
    struct Case {
        const char* name;
        std::vector<std::string> captions;
    };
    for (const Case& c :
         {Case{"case_2_quest_1_started", {"subtitles/caption/case_2_start"}}, Case{"harbour_arrival", {}}}) {
        captions.clear();
        open(c.name, false);
        ASSERT_TRUE(until([&] { return content() != nullptr && content()->rootClip() != nullptr; }))
            << c.name;
        run(20000);
        EXPECT_EQ(captions, c.captions) << c.name;
        EXPECT_TRUE(started()) << c.name;
        display.stage().removeChild(screen.get());
        screen.reset();
    }
    EXPECT_TRUE(statisticCases("intro_video_", "video_watched").empty());
    EXPECT_EQ(std::find(sounds().begin(), sounds().end(), InterviewScreenMediator::PHONE_SOUND),
              sounds().end());
}

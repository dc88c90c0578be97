/*
 * Drives the rate-us window through star touches and checks the page it opens, the cases it writes
 * to the log, its panels and its characters. The fixture installs a store, settings, packs and one
 * loaded case, in that order, since the window takes its characters from the case. Tests add the
 * window through the windows list, wait for it to show and then send touches straight to the
 * stars. Results are read back from the recorded pages, the stored log and the window itself.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "AnimationBuilder.h"
#include "game/GlobalConst.h"
#include "game/asset/common/interviews/CharacterAsset.h"
#include "game/asset/uiElements/AnimatedWindowView.h"
#include "game/asset/uiElements/CharacterView.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UICharacterPanel.h"
#include "game/asset/uiElements/UICharactersPanel.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/BuildSettings.h"
#include "game/model/assets/CommonAssets.h"
#include "game/model/assets/download/RequestJsonResourceItem.h"
#include "game/model/cases/CaseModelFixture.h"
#include "game/model/cases/CaseProfile.h"
#include "game/model/cases/CasesList.h"
#include "game/model/data/Statistics.h"
#include "game/model/text/LocalizationController.h"
#include "game/notify/NtfCharacterReady.h"
#include "game/utils/extensions/actor/ActorInjector.h"
#include "game/view/windows/AnimatedWindowMediator.h"
#include "game/view/windows/WindowFixture.h"
#include "game/view/windows/rateUs/RateUsWindowMediator.h"
#include "game/view/windows/rateUs/RateUsWindowView.h"
#include "platform/display/TouchEvent.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/LocalStoreRegistry.h"
#include "platform/runtime/UrlOpener.h"
#include "support/ContentDir.h"
#include "support/DeliveredItems.h"

using namespace game;
using namespace windowtest;
using platform::core::Value;
using platform::display::DisplayObjectContainer;
using platform::display::Touch;
using platform::display::TouchEvent;
using platform::display::TouchPhase;
using Strings = std::vector<std::string>;

namespace {

// A character pack: the clip "character", one picture 80 × 160.
json characterPack() {
    // Extends the common control pack, whose "red.png" is the picture used; the scales 10 and 20
    // turn its 8 × 8 into 80 × 160.
    json pack = controltest::controlPack();
    // Nested braces of name and value pairs become JSON objects. The element list is marked as an
    // array explicitly, so that its single entry stays inside a list.
    pack["items"].push_back({{"libraryName", "character"},
                             {"itemType", "movie clip"},
                             {"element", json::array({{{"type", "instance"},
                                                       {"name", "figure"},
                                                       {"libraryItem", "red.png"},
                                                       {"scaleX", 10},
                                                       {"scaleY", 20}}})}});
    return pack;
}

// The game's own rate-us pack and background animation, with three characters in a
// loaded case: "vera" and "vera_sad" have packs, "ghost" names a pack that is not there.
struct RateUsWindowTest : WindowFixture {
    std::unique_ptr<platform::runtime::LocalStoreRegistry> registry;
    // Handed to the injector as a value, so the list of opened pages the tests read comes from the
    // same object the window uses.
    std::shared_ptr<platform::runtime::UrlOpener> opener =
        std::make_shared<platform::runtime::UrlOpener>(false);
    // Shared with the injector as well, so a test can still change a character name after SetUp,
    // as long as it does so before adding the window.
    std::shared_ptr<BuildSettings> settings = std::make_shared<BuildSettings>();
    testsupport::DeliveredItems delivered;

    void SetUp() override {
        WindowFixture::SetUp();
        registry = std::make_unique<platform::runtime::LocalStoreRegistry>(dir / "storage", clock);
        platform::runtime::LocalStoreRegistry::install(registry.get());
        // The language is class-wide state that outlives a test, and one test switches it to "ru";
        // it is reset here and again in TearDown.
        LocalizationController::resetClassState();
        // The cases are written to the change log of this store.
        Statistics::init();
        in.map<NtfCharacterReady>().asSingleton();
        in.map<ActorInjector>().asSingleton();
        in.map<platform::runtime::UrlOpener>().toValue(opener);
        settings->feedbackSite = "https://support.test";
        settings->rateUsPlayerCharacter = "vera";
        settings->rateUsPlayerSadCharacter = "vera_sad";
        settings->rateUsSecondCharacter = "oleg";
        in.map<BuildSettings>().toValue(settings);
        mediators->map<AnimatedWindowView>().toMediator<AnimatedWindowMediator>();
        mediators->map<RateUsWindowView>().toMediator<RateUsWindowMediator>();
        std::ifstream file(testsupport::contentDir() + "/ui/common/x1/window_rate_us.json");
        installPack("common/x1/window_rate_us.zip", json::parse(file));
        const auto bytes = content::AnimationBuilder::buildFile(
            std::filesystem::path(testsupport::contentDir()) /
            "animations/common/x1/movie_purple_haze_animated_vanim.json");
        std::ofstream(dir / "app/common/x1/movie_purple_haze_animated_vanim.zip", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // "oleg", the second character in the settings, gets a pack as well. "ghost" is left out,
        // although the case below names it.
        for (const char* name : {"vera", "vera_sad", "oleg"})
            installPack(std::string("chars/") + name + ".zip", characterPack());
        loadCase();
    }
    // The cases as the game makes them from the common data, which lists "case_1"; the
    // loader reads the case's project file, which names the characters, from the storage
    // folder.
    void loadCase() {
        testsupport::mapCaseModel(in, static_cast<double>(clock.nowMs()));
        // The project file must be in place before the cases register, because loading starts from
        // there. Its folder is the "src" given in the common data below.
        write(dir / "storage/case_1/_project.json", R"({"data": {"character": [
            {"name": "vera", "characterSource": "app:/chars/vera.zip"},
            {"name": "vera_sad", "characterSource": "app:/chars/vera_sad.zip"},
            {"name": "oleg", "characterSource": "app:/chars/oleg.zip"},
            {"name": "ghost", "characterSource": "app:/chars/ghost.zip"}]}})");
        // The common data is handed over as an item already delivered, so no request is made for
        // it. It comes before register_, which builds the profiles from it.
        in.getInstance<CommonAssets>()->resourcesComplete(
            {{CommonAssets::PROJECT_ALIAS,
              delivered.make<RequestJsonResourceItem>(
                  "app-storage:/common/_project.json", ResourceType::REQUEST_JSON,
                  R"({"data": {"case": [{"name": "case_1", "src": "case_1"}]}})")}});
        const auto cases = in.getInstance<CasesList>();
        cases->register_();
        // Stops before the wait below, which reads the first profile.
        ASSERT_EQ(cases->casesProfiles().size(), 1u);
        // The records appear once the project file has been read, and the characters with them.
        ASSERT_TRUE(until([&] { return cases->casesProfiles()[0]->records() != nullptr; }));
    }

    void TearDown() override {
        WindowFixture::TearDown();
        LocalizationController::resetClassState();
        // The statistics write to the store, so they are disconnected before the registry goes.
        Statistics::disconnect();
        registry.reset();
    }

    std::shared_ptr<RateUsWindowView> add() {
        auto window = std::make_shared<RateUsWindowView>();
        windows->addWindow(window);
        EXPECT_TRUE(loaded(*window));
        return window;
    }
    // Turned until both characters are in and the window shows.
    std::shared_ptr<RateUsWindowView> show() {
        const auto window = add();
        // The stars are missing until the pack is in, so each part of the condition guards the
        // next. The stars become touchable last, and a touch sent earlier might not count.
        EXPECT_TRUE(
            until([&] { return window->visible() && window->star(1) && window->star(1)->touchable(); }));
        advance(1);
        return window;
    }
    static void touch(DisplayObjectContainer& star, TouchPhase phase) {
        // One finger with the given phase is aimed at the star and sent to it directly, so neither
        // the star's place on the screen nor what covers it matters.
        auto finger = std::make_shared<Touch>(1);
        finger->setPhase(phase);
        finger->setTarget(star.sharedSelf());
        TouchEvent event({finger}, false, false);
        star.dispatchEvent(event);
    }
    static void rate(RateUsWindowView& window, int stars) {
        // A rating takes both phases: the touch fills the stars, and its end on the star rates.
        touch(*window.star(stars), TouchPhase::Began);
        touch(*window.star(stars), TouchPhase::Ended);
    }
    static std::vector<bool> filled(RateUsWindowView& window) {
        std::vector<bool> out;
        // Stars count from 1, so the first entry of the result belongs to star 1.
        for (int n = 1; n <= RateUsWindowView::STARS; ++n)
            out.push_back(window.star(n)->getChildByName("clip")->visible());
        return out;
    }
    // The "rate_us_statistic" cases written: their type, and the stars where given.
    Strings cases() {
        Strings lines;
        // With nothing written yet the path gives no list, and the result is empty.
        const auto actions = registry->open("rur3")->get("statistic").get("actions");
        if (!actions.isList()) return lines;
        for (const Value& entry : actions.asList()) {
            const Value context = entry.get("context");
            // The log holds other kinds of action too, so entries are picked by their type. One
            // with stars reads "rate_us_window_stars 4", one without is the bare type.
            if (context.get("@type").toText() != "rate_us_statistic") continue;
            std::string line = context.get("type").toText();
            if (context.get("stars").isNumber())
                line += " " + std::to_string(int(context.get("stars").asNumber()));
            lines.push_back(line);
        }
        return lines;
    }
    std::string currentLeft(RateUsWindowView& window) {
        // The cast gives null when the panel has no character yet, and the empty string then
        // stands for that.
        const auto* view =
            dynamic_cast<CharacterView*>(window.leftPanel()->leftCharacterPanel().currentChar().get());
        return view ? *view->character()->src() : std::string();
    }
};

}  // namespace

TEST_F(RateUsWindowTest, FourStarsOpenTheStorePageWriteTheRatingAndClose) {
    const auto window = show();
    // Four stars lead to the store and three to support, so these two tests stand on either side
    // of the border.
    rate(*window, 4);
    EXPECT_EQ(opener->opened(), Strings{GlobalConst::ANDROID_URL});
    // The closing case is written within the click, though the window leaves the stack only after
    // the second that is advanced below.
    EXPECT_EQ(cases(), (Strings{"rate_us_window_opened", "rate_us_window_stars 4", "rate_us_window_closed"}));
    EXPECT_EQ(sounds().back(), BaseWindowMediator::CLICK_SOUND);
    advance(1);
    EXPECT_TRUE(windows->windowsStack().empty());
}

TEST_F(RateUsWindowTest, ThreeStarsTurnTheWindowIntoTheSupportOfferWithTheSadCharacter) {
    // Set before the window is made; the locale at the end of the support page's address depends
    // on it.
    LocalizationController::currentLanguage("ru");
    const auto window = show();
    rate(*window, 3);
    EXPECT_TRUE(opener->opened().empty());
    EXPECT_FALSE(window->likePanel()->visible());
    EXPECT_TRUE(window->supportPanel()->visible());
    EXPECT_EQ(windows->windowsStack().size(), 1u) << "the window stays";
    // The condition also moves the time on by 0.1 s at each turn, since the change of character
    // may need both loading and animation.
    EXPECT_TRUE(until([&] {
        advance(0.1);
        return currentLeft(*window) == "app:/chars/vera_sad.zip";
    }));

    auto* support = dynamic_cast<UIButton*>(window->supportPanel()->getChildByName("btn_support"));
    support->onClick().dispatch(support);
    EXPECT_EQ(opener->opened(), Strings{"https://support.test/feedback/lumbrix/?lc=ru_RU"});
    // A low rating leaves no line with a number of stars, only the support case.
    EXPECT_EQ(cases(), (Strings{"rate_us_window_opened", "rate_us_window_support", "rate_us_window_closed"}));
}

TEST_F(RateUsWindowTest, ATouchOnAStarFillsItAndTheLowerOnes) {
    const auto window = show();
    EXPECT_EQ(filled(*window), std::vector<bool>(5, false));
    touch(*window->star(2), TouchPhase::Began);
    EXPECT_EQ(filled(*window), (std::vector<bool>{true, true, false, false, false}));
    // The finger moves on to star 5 without lifting, and the fill follows it.
    touch(*window->star(5), TouchPhase::Moved);
    EXPECT_EQ(filled(*window), std::vector<bool>(5, true));
    EXPECT_EQ(cases().size(), 1u) << "nothing is rated before a touch ends";
}

TEST_F(RateUsWindowTest, TheWindowStaysHiddenUntilBothCharactersAreIn) {
    settings->rateUsSecondCharacter = "ghost";
    // The window is only added here, since show() waits for a visibility that must not come.
    const auto window = add();
    // Thirty turns give the loader its chances and the animations 3 s, so a window that was merely
    // slow would show by then.
    for (int i = 0; i < 30; ++i) {
        loop->turn();
        advance(0.1);
    }
    // The first character has arrived, so it is the missing second one that keeps the window
    // hidden.
    EXPECT_NE(currentLeft(*window), "") << "the player character is in";
    EXPECT_FALSE(window->visible());
    EXPECT_EQ(cases(), Strings{"rate_us_window_opened"});
}

TEST(RateUsFeedback, TheFeedbackPageCarriesTheGameLanguagesLocale) {
    EXPECT_EQ(RateUsWindowMediator::feedbackUrl("https://s.test", "ru"),
              "https://s.test/feedback/lumbrix/?lc=ru_RU");
    // "de" has no locale of its own here and falls back to en_US.
    EXPECT_EQ(RateUsWindowMediator::feedbackUrl("https://s.test", "de"),
              "https://s.test/feedback/lumbrix/?lc=en_US");
    EXPECT_EQ(RateUsWindowMediator::feedbackUrl("", "ru"), "") << "no site, no page";
}

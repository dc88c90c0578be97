/*
 * Runs the settings, accounts, confirm and version windows with their mediators over packs read
 * from the content directory, and checks what a player's actions leave behind. A test stores the
 * state it needs, opens a window through open, acts on it with tap, pick, drag or click, then
 * reads the store, the sounds, the window stack, the opened addresses or the restart count.
 * Language, volumes and social network go into the store before the window opens, since its first
 * look depends on them. Localization, statistics and the installed registry are reached through
 * static calls, so SetUp prepares them afresh for each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/asset/xmlui/UIShape.h"
#include "game/model/BuildSettings.h"
#include "game/model/HardRestart.h"
#include "game/model/data/Statistics.h"
#include "game/model/data/StatisticsEvent.h"
#include "game/model/social/SocialController.h"
#include "game/model/text/LocalizationController.h"
#include "game/notify/NtfAddInAppItem.h"
#include "game/notify/NtfRestartUserSession.h"
#include "game/utils/extensions/actor/ActorInjector.h"
#include "game/view/FaderEffector.h"
#include "game/view/settings/SettingsWindowMediator.h"
#include "game/view/settings/SettingsWindowView.h"
#include "game/view/windows/ConfirmWindowMediator.h"
#include "game/view/windows/ConfirmWindowView.h"
#include "game/view/windows/WindowFixture.h"
#include "game/view/windows/version/VersionEntryMediator.h"
#include "game/view/windows/version/VersionEntryView.h"
#include "game/view/windows/version/WindowVersionInfoMediator.h"
#include "game/view/windows/version/WindowVersionInfoView.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayList.h"
#include "platform/display/TextField.h"
#include "platform/display/TouchEvent.h"
#include "platform/runtime/InputEvent.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/LocalStoreRegistry.h"
#include "platform/runtime/UrlOpener.h"
#include "support/ContentDir.h"

using namespace game;
using namespace windowtest;
using platform::core::Value;
using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;
using platform::display::Touch;
using platform::display::TouchEvent;
using platform::display::TouchPhase;
using Phase = platform::runtime::PointerEvent::Phase;
using Strings = std::vector<std::string>;

namespace {

// The game's own settings, accounts, confirm and version packs over the real windows list,
// with the restarts counted and the opened addresses kept by a headless opener.
struct SettingsWindowsTest : WindowFixture {
    // Owned here, while install only receives the raw pointer, so this must outlive everything
    // that reaches the store through the registry.
    std::unique_ptr<platform::runtime::LocalStoreRegistry> registry;
    // Kept as a member as well as mapped in the injector, so a test can read back the very opener
    // the windows use.
    std::shared_ptr<platform::runtime::UrlOpener> opener =
        std::make_shared<platform::runtime::UrlOpener>(false);
    // Raised by the HardRestart callback mapped in SetUp. Googletest builds a new fixture for each
    // test, so it starts at 0 every time.
    int restarts = 0;

    void SetUp() override {
        WindowFixture::SetUp();
        // Comes after the base SetUp, which has to run before dir and clock are used here.
        registry = std::make_unique<platform::runtime::LocalStoreRegistry>(dir / "storage", clock);
        platform::runtime::LocalStoreRegistry::install(registry.get());
        // Static state outlives a fixture, so a language or an open case from an earlier test
        // would otherwise show up in this one.
        LocalizationController::resetClassState();
        Statistics::clearAllTasks();
        in.map<NtfAddInAppItem>().asSingleton();
        in.map<NtfRestartUserSession>().asSingleton();
        in.map<SocialController>().asSingleton();
        in.map<HardRestart>(HARD_RESTART).toValue(std::make_shared<HardRestart>([this] { ++restarts; }));
        in.map<platform::runtime::UrlOpener>().toValue(opener);
        // The privacy address is the one page address set here; the page button test relies on the
        // Facebook one staying at its default.
        auto settings = std::make_shared<BuildSettings>();
        settings->privacyPolicyUrl = "https://kestrova.example/privacy/";
        in.map<BuildSettings>().toValue(settings);
        mediators->map<SettingsWindowView>().toMediator<SettingsWindowMediator>();
        mediators->map<AccountsWindowView>().toMediator<AccountsWindowMediator>();
        mediators->map<ConfirmWindowView>().toMediator<ConfirmWindowMediator>();
        mediators->map<WindowVersionInfoView>().toMediator<WindowVersionInfoMediator>();
        mediators->map<CurrentVersionView>().toMediator<CurrentVersionMediator>();
        mediators->map<PreviousVersionView>().toMediator<PreviousVersionMediator>();
        for (const char* name :
             {"window_settings", "window_accounts", "window_confirm", "window_version_info"}) {
            // The packs are parsed from the content directory, so the child names used below, such
            // as "panel_music" or "drop_down_list", must match those JSON files.
            std::ifstream file(testsupport::contentDir() + "/ui/common/x1/" + name + ".json");
            installPack(std::string("common/x1/") + name + ".zip", json::parse(file));
        }
        // Lies under the registry's own root directory and gives the version window a history with
        // no earlier versions.
        write(dir / "storage" / "common" / "versions.json", R"({"data": {"previous": []}})");
    }
    void TearDown() override {
        WindowFixture::TearDown();
        LocalizationController::resetClassState();
        // Goes last, so that the pointer given to install stays valid while the base fixture and
        // the localization state are taken down.
        registry.reset();
    }

    std::shared_ptr<platform::runtime::LocalStore> store() { return registry->open("rur3"); }
    // The code is stored first because checkLang takes no argument and has to find it in the
    // store. Call this before open, so that the window is built for that language.
    void language(const std::string& code) {
        store()->set("language", code);
        LocalizationController::checkLang();
    }
    template <class W>
    std::shared_ptr<W> open() {
        auto window = std::make_shared<W>();
        windows->addWindow(window);
        // An EXPECT, because the ASSERT macros return without a value and do not compile in a
        // function that returns one. After a failure here the test still goes on with the window.
        EXPECT_TRUE(loaded(*window));
        // Lets time run on before the window is handed over, so the tests need not step past its
        // arrival themselves.
        advance(1);
        return window;
    }
    template <class T = DisplayObject>
    static T* child(BaseWindowView& window, const std::string& name) {
        // Looks from the root clip, so objects inside a panel take a second getChildByName on that
        // panel. A child of another type than T gives nullptr.
        return dynamic_cast<T*>(window.rootClip()->getChildByName(name));
    }
    static DisplayObjectContainer* dropDown(BaseWindowView& window) {
        auto* panel = child<DisplayObjectContainer>(window, "panel_language");
        return dynamic_cast<DisplayObjectContainer*>(panel->getChildByName("drop_down_list"));
    }
    // A touch that ends on the object.
    static void tap(DisplayObject& target) {
        // The event is dispatched straight to the target, without pointer coordinates or a search
        // for what lies under the finger, so this works wherever the object stands. Both phases
        // use touch id 1, which makes them one finger going down and up.
        for (TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
            auto finger = std::make_shared<Touch>(1);
            finger->setPhase(phase);
            finger->setTarget(target.sharedSelf());
            TouchEvent event({finger}, false, false);
            target.dispatchEvent(event);
        }
    }
    // Opens the language list and picks the entry with that name.
    static void pick(BaseWindowView& window, const std::string& name) {
        DisplayObjectContainer* list = dropDown(window);
        // The list has to be opened first; the entries are searched only afterwards.
        tap(*list->getChildByName("bg_selected"));
        auto* entries = dynamic_cast<DisplayObjectContainer*>(list->getChildByName("drop_down_list_bg"));
        for (int i = 0; i < entries->numChildren(); ++i)
            if (auto* entry = dynamic_cast<platform::display::TextField*>(entries->getChildAt(i).get());
                entry && entry->text() == name)
                return tap(*entry);
        // FAIL returns from pick alone, so the calling test continues after this failure. It is
        // reached when no text entry matches, as would happen for the language already selected,
        // which the list leaves out.
        FAIL() << name << " is not listed";
    }
    // Drags a slider's knob by `dx` with the pointer, as a player would.
    void drag(BaseWindowView& window, const std::string& panel, float dx) {
        auto* slider = child<DisplayObjectContainer>(window, panel);
        // Bounds are taken in stage space because the pointer events below carry stage
        // coordinates. Unlike tap, this goes through the display's own input handling.
        const auto bounds = slider->getChildByName("btn")->getBounds(&display.stage());
        const float x = bounds.x + bounds.width / 2;
        const float y = bounds.y + bounds.height / 2;
        // Move and Up share one x, so the release adds no travel. With the knob's centre at 200
        // and dx 100 the pointer goes down at 200, moves to 300 and is lifted at 300.
        const std::pair<Phase, float> steps[] = {
            {Phase::Down, x}, {Phase::Move, x + dx}, {Phase::Up, x + dx}};
        for (const auto& [phase, at] : steps) {
            display.handleInput(platform::runtime::PointerEvent{phase, 0, at, y});
            // A frame follows each event, so that press, move and release are handled one after
            // another and not as one batch.
            display.advanceTime(1.0 / 60);
        }
    }
    static void click(UIButton* button) {
        // Ends only this helper when the button is missing; the test itself runs on and its later
        // checks fail too. The signal is dispatched directly, so a button inside a hidden panel
        // can be clicked as well.
        ASSERT_NE(button, nullptr);
        button->onClick().dispatch(button);
    }
    double stored(const char* chenal) { return store()->get("volume").get(chenal).asNumber(); }
    template <class W>
    std::shared_ptr<W> top() const {
        // Gives nullptr both for an empty stack and for a topmost window of another type, so a
        // test can poll it until the expected window is on top.
        return windows->windowsStack().empty() ? nullptr
                                               : std::dynamic_pointer_cast<W>(windows->windowsStack().back());
    }
};

}  // namespace

TEST_F(SettingsWindowsTest, OpeningShowsTheVersionTheLanguagesAndTheStoredVolumes) {
    language("fr");
    // Leaves the effect channels out on purpose of the third slider check: a missing channel has
    // to count as full volume, not as silence.
    store()->set("volume", Value::fromJson(R"({"MUSIC": 0, "EMBIENT": 0.5})"));
    const auto window = open<SettingsWindowView>();
    EXPECT_EQ(sounds().front(), SettingsWindowView::SOUND);
    auto* version = child<DisplayObjectContainer>(*window, "version");
    EXPECT_EQ(dynamic_cast<UITextField*>(version->getChildByName("text"))->text(), "v1.1.51");

    // The music knob stands at the left end of its track, the ambient one half-way, the
    // sounds one (nothing stored: full) at the right end.
    const auto knobShare = [&](const char* panel) {
        auto* slider = child<DisplayObjectContainer>(*window, panel);
        const auto track = dynamic_cast<UIShape*>(slider->getChildByName("slider_bounds"))->rectangle();
        const auto knob = dynamic_cast<UIShape*>(slider->getChildByName("slider_btn_bounds"))->rectangle();
        // The knob's left edge can travel only the track's width less its own. With a track at 10
        // that is 110 wide and a knob 10 wide, the travel is 100, and a knob at 60 gives (60 - 10)
        // / 100 = 0.5.
        return (slider->getChildByName("btn")->x() - track.x) / (track.width - knob.width);
    };
    EXPECT_FLOAT_EQ(knobShare("panel_music"), 0);
    EXPECT_FLOAT_EQ(knobShare("panel_ambient"), 0.5f);
    EXPECT_FLOAT_EQ(knobShare("panel_sounds"), 1);

    DisplayObjectContainer* list = dropDown(*window);
    EXPECT_EQ(dynamic_cast<platform::display::TextField*>(list->getChildByName("txt_selected"))->text(),
              "français");
    tap(*list->getChildByName("bg_selected"));
    Strings listed;
    auto* entries = dynamic_cast<DisplayObjectContainer*>(list->getChildByName("drop_down_list_bg"));
    for (int i = 0; i < entries->numChildren(); ++i)
        if (auto* entry = dynamic_cast<platform::display::TextField*>(entries->getChildAt(i).get()))
            listed.push_back(entry->text());
    // The selected "français" is missing from the entries: the open list offers only the other
    // languages.
    EXPECT_EQ(listed, (Strings{"русский", "english", "deutsch"}));
    // French has no panel of its own here and gets the English one.
    EXPECT_FALSE(child(*window, "panel_ru")->visible());
    EXPECT_TRUE(child(*window, "panel_en")->visible());
}

TEST_F(SettingsWindowsTest, EveryKnobMoveIsStoredAtOnceTheSoundsSliderForBothEffectChannels) {
    // Music starts at 0 so that a drag to the right has room to raise it, and no other channel is
    // stored, so a stray write would be seen.
    store()->set("volume", Value::fromJson(R"({"MUSIC": 0})"));
    const auto window = open<SettingsWindowView>();
    drag(*window, "panel_music", 100);
    const double music = stored("MUSIC");
    EXPECT_GT(music, 0);
    EXPECT_DOUBLE_EQ(audio->getVolume(AudioChenals::MUSIC), music);
    // Still undefined after the music drag: a slider writes its own channels and does not fill in
    // the rest.
    EXPECT_TRUE(store()->get("volume").get("EFFECTS").isUndefined());

    // Far more than the way to the left end, so the exact 0 expected below also shows that the
    // knob stops at the end of its track.
    drag(*window, "panel_sounds", -1000);
    EXPECT_EQ(stored("EFFECTS"), 0);
    EXPECT_EQ(stored("LOOPED_SOUNDS"), 0);
    EXPECT_EQ(stored("MUSIC"), music) << "the other channels keep theirs";
    EXPECT_EQ(top<SettingsWindowView>(), window) << "the window stays open";
}

TEST_F(SettingsWindowsTest, APickedLanguageIsStoredOnlyWhenConfirmedAndThenTheGameRestarts) {
    language("en");
    const auto window = open<SettingsWindowView>();
    pick(*window, "deutsch");
    // The confirm window needs time to arrive before it can be looked up as the topmost one.
    advance(1);
    auto confirm = top<ConfirmWindowView>();
    ASSERT_NE(confirm, nullptr);
    confirm->pressCancel();
    advance(1);
    // After a cancel the store, the current language and the selected text must all still say
    // English; the pick alone may change none of them.
    EXPECT_EQ(store()->get("language").asText(), "en");
    EXPECT_EQ(LocalizationController::currentLanguage(), "en");
    DisplayObjectContainer* list = dropDown(*window);
    EXPECT_EQ(dynamic_cast<platform::display::TextField*>(list->getChildByName("txt_selected"))->text(),
              "english");
    // Closing hides the entries and keeps them as children, so visibility is what tells an open
    // list from a closed one.
    EXPECT_FALSE(dynamic_cast<DisplayObjectContainer*>(list->getChildByName("drop_down_list_bg"))
                     ->getChildAt(0)
                     ->visible())
        << "the list is closed again";
    EXPECT_EQ(restarts, 0);

    // A second pick on the same window shows that the cancel left the list usable.
    pick(*window, "русский");
    advance(1);
    confirm = top<ConfirmWindowView>();
    ASSERT_NE(confirm, nullptr);
    confirm->pressConfirm();
    // The restart does not wait for the confirm window's slide.
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(store()->get("language").asText(), "ru");
    // The open settings window swaps its panels on the confirm itself, with no time advanced in
    // between.
    EXPECT_TRUE(child(*window, "panel_ru")->visible());
    EXPECT_FALSE(child(*window, "panel_en")->visible());
}

TEST_F(SettingsWindowsTest, ATapOnTheVersionSlidesTheSettingsOutThenOpensTheVersionWindow) {
    const auto window = open<SettingsWindowView>();
    tap(*child(*window, "version"));
    EXPECT_EQ(sounds().back(), SettingsWindowView::SOUND) << "closed with the Options tone";
    ASSERT_EQ(windows->windowQueue().size(), 1u) << "the version window waits for the settings to leave";
    // The settings have to slide out and the version pack has to load, so this polls in steps of
    // 0.1. Being on top is not enough: rootClip stays empty until the window is loaded.
    EXPECT_TRUE(until([&] {
        advance(0.1);
        return top<WindowVersionInfoView>() && top<WindowVersionInfoView>()->rootClip();
    }));
    // One window on the stack means the settings are gone, not merely covered.
    EXPECT_EQ(windows->windowsStack().size(), 1u);
}

TEST_F(SettingsWindowsTest, PageButtonsClickAndOpenTheBuildsAddressesOnly) {
    const auto window = open<SettingsWindowView>();
    // Counted after opening, because the window's own opening sound is already in the list. Two
    // clicks then make before + 2, the one without an address included.
    const size_t before = sounds().size();
    click(child<UIButton>(*window, "btn_privacy_policy"));
    EXPECT_EQ(opener->opened(), Strings{"https://kestrova.example/privacy/"});
    // The build sets no Facebook page: the click sounds and nothing opens.
    click(dynamic_cast<UIButton*>(
        child<DisplayObjectContainer>(*window, "panel_en")->getChildByName("btn_fb_group")));
    EXPECT_EQ(opener->opened().size(), 1u);
    EXPECT_EQ(sounds().size(), before + 2);
    EXPECT_EQ(sounds().back(), BaseWindowMediator::CLICK_SOUND);
}

// The intro button plays the intro through the video player; the test's storage has no
// film, so the video ends at once, not watched, and the fader is lifted at its end.
TEST_F(SettingsWindowsTest, TheIntroButtonPlaysTheIntroThroughTheVideoPlayer) {
    if (!in.hasMapping<ActorInjector>()) in.map<ActorInjector>().asSingleton();
    // Mapped only when absent, to leave a mapping of the base fixture in place. The deleter does
    // nothing because the display is a member of the fixture and must not be deleted through this
    // pointer.
    if (!in.hasMapping<platform::display::DisplayList>())
        in.map<platform::display::DisplayList>().toValue(std::shared_ptr<platform::display::DisplayList>(
            &display, [](platform::display::DisplayList*) {}));
    std::vector<std::string> logged;
    platform::core::Log::setSink(
        [&](platform::core::LogLevel, const std::string& line) { logged.push_back(line); });
    const auto window = open<SettingsWindowView>();
    const size_t before = sounds().size();
    click(child<UIButton>(*window, "btn_show_video"));
    // The sink refers to the local vector, so it is removed before that goes out of scope. This
    // can be done right after the click, as the video has ended by then.
    platform::core::Log::setSink({});
    EXPECT_TRUE(std::any_of(logged.begin(), logged.end(), [](const std::string& line) {
        return line.find("video: intro cannot be played: video app-storage:/common/video/intro_en.mp4") !=
               std::string::npos;
    })) << ::testing::PrintToString(logged);
    EXPECT_NE(std::find(logged.begin(), logged.end(), "video: ended intro watched=false"), logged.end());
    EXPECT_EQ(sounds().size(), before) << "no click sound";
    EXPECT_FALSE(FaderEffector::hasFadeEffect()) << "the fader is released";
}

TEST_F(SettingsWindowsTest, TheAccountsWindowOffersOneButtonByLanguageAndConnectedNetwork) {
    struct Case {
        const char* language;
        const char* network;
        const char* shown;
    };
    // With no network the language picks the connect button. With one connected, that network
    // picks the disconnect button whatever the language: the last two rows pair each language with
    // the other's network to tell the two rules apart.
    const Case cases[] = {{"ru", "", "btn_vk_connect"},
                          {"en", "", "btn_fb_connect"},
                          {"en", "vk_mobile", "btn_vk_disconnect"},
                          {"ru", "fb_mobile", "btn_fb_disconnect"}};
    // The Google buttons are listed so that their showing up would fail the comparison; no case
    // expects them.
    const Strings buttons = {"btn_vk_connect",    "btn_fb_connect",    "btn_google_connect",
                             "btn_vk_disconnect", "btn_fb_disconnect", "btn_google_disconnect"};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.network);
        language(c.language);
        SocialController::storeSocialNetwork(c.network);
        const auto window = open<AccountsWindowView>();
        Strings visible;
        for (const std::string& name : buttons)
            if (child(*window, name)->visible()) visible.push_back(name);
        EXPECT_EQ(visible, Strings{c.shown});
        // The button stands on its network's row, beside the network's name.
        DisplayObject* button = child(*window, c.shown);
        // "btn_vk_disconnect" contains "_vk_" and is matched with "vk_title"; the remaining cases
        // are Facebook ones.
        DisplayObject* title =
            child(*window, std::string(c.shown).find("_vk_") != std::string::npos ? "vk_title" : "fb_title");
        // Button and title are both children of the root clip, so their y values compare directly.
        // A button at 100 with height 40 has its middle at 120, which fits a title reaching from
        // 110 to 130.
        const float middle = button->y() + button->height() / 2;
        EXPECT_GE(middle, title->y());
        EXPECT_LE(middle, title->y() + title->height());
        EXPECT_FALSE(child(*window, "google_title")->visible()) << "the hidden row's name goes with it";
        // Each case needs a window built for its own language and network, so this one is taken
        // down before the next is opened.
        windows->removeWindow(window);
        window->dispose();
    }
}

TEST_F(SettingsWindowsTest, DisconnectingClearsTheNetworkAndTheOpenCasesAndRestarts) {
    SocialController::storeSocialNetwork("vk_mobile");
    const auto window = open<AccountsWindowView>();
    // Opened just before the click, so that the later check proves the disconnect closed it.
    Statistics::startCase(StatisticsEvent("rate_us_statistic"));
    click(child<UIButton>(*window, "btn_vk_disconnect"));
    EXPECT_EQ(SocialController::getSocialNetwork(), "");
    EXPECT_FALSE(Statistics::hasOpenCase());
    // Checked with no time advanced: the restart comes within the click itself.
    EXPECT_EQ(restarts, 1);
}

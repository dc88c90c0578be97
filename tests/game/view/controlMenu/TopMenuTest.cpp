/*
 * Runs the real top panel and its mediator over a wired player profile and checks what the panel
 * shows, opens and records. SetUp maps the models, hands over the common data, registers the
 * mediators and installs the interface packs; open then puts the panel on the stage and waits
 * until it is bound. From there a test changes a model or touches the panel and reads the result
 * from the clip's named items. Counters run over time, so their final values are read after
 * settle, while the countdown and the avatar follow their models at once.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "game/asset/common/levels/UserLevelAsset.h"
#include "game/asset/common/levels/UserLevelingAsset.h"
#include "game/asset/common/settings/FriendGlobalAsset.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UIImage.h"
#include "game/asset/uiElements/UIProgressBar.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/assets/CommonAssets.h"
#include "game/model/assets/atlas/Atlases.h"
#include "game/model/assets/download/RequestJsonResourceItem.h"
#include "game/model/assets/download/ResourceType.h"
#include "game/model/profile/ProfileFixture.h"
#include "game/model/social/FriendsController.h"
#include "game/model/social/LoggedInSocial.h"
#include "game/model/social/SocialController.h"
#include "game/notify/NtfAddInAppItem.h"
#include "game/notify/NtfAnimatedObjectReady.h"
#include "game/notify/NtfAtlasItemRemoved.h"
#include "game/view/controlMenu/top/TopMenuMediator.h"
#include "game/view/controlMenu/top/TopMenuView.h"
#include "game/view/hint/HinterMediator.h"
#include "game/view/hint/HinterView.h"
#include "game/view/windows/WindowFixture.h"
#include "game/view/windows/bank/BankWindowView.h"
#include "platform/controls/WebImage.h"
#include "platform/runtime/LocalStoreRegistry.h"
#include "support/ContentDir.h"
#include "support/DeliveredItems.h"

using namespace game;
using namespace windowtest;
using platform::core::Value;
using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;

namespace {

// The game's own top panel and hint bubble, over the whole player profile started from
// the profile tests' common data (three level rows, 300 experience past them), with one
// friend known to the server.
struct TopMenuTest : WindowFixture {
    // Owned here but installed globally as a plain pointer, so it has to outlive whatever still
    // reads or writes the store. That is why TearDown resets it last.
    std::unique_ptr<platform::runtime::LocalStoreRegistry> registry;
    profiletest::ProfileWiring wiring;
    testsupport::DeliveredItems delivered;
    // Stays null until open is called; a test that checks just a calculation does not need it.
    std::shared_ptr<TopMenuView> panel;

    void SetUp() override {
        WindowFixture::SetUp();
        // The folder and the clock come from the base fixture, so this has to follow its SetUp.
        registry = std::make_unique<platform::runtime::LocalStoreRegistry>(dir / "storage", clock);
        platform::runtime::LocalStoreRegistry::install(registry.get());
        // A shared pointer built on an empty owner: it points at the fixture's display but does
        // not own it, so dropping the mapping does not delete a member of the fixture.
        in.map<platform::display::DisplayList>().toValue(std::shared_ptr<platform::display::DisplayList>(
            std::shared_ptr<platform::display::DisplayList>(), &display));
        // The avatars' pictures load through the atlases.
        in.map<NtfAtlasItemRemoved>().asSingleton();
        in.map<Atlases>().asSingleton();
        in.map<NtfAddInAppItem>().asSingleton();
        in.map<SocialController>().asSingleton();
        const auto adapter = socialtest::LoggedInSocial::make(
            "vk", {"vk-0", "Vera", "Lind", ""}, {{"vk-1", "Anna", "Petrova", "http://127.0.0.1:1/anna.png"}});
        in.getInstance<SocialController>()->setSocialAdapter(adapter);
        wiring.wire(in, clock);
        in.map<CommonAssets>().asSingleton();
        const auto common = in.getInstance<CommonAssets>();
        // The test hands the common data over itself, not through the loader.
        common->remove();
        common->resourcesComplete(
            {{CommonAssets::PROJECT_ALIAS,
              delivered.make<RequestJsonResourceItem>("app-storage:/common/_project.json",
                                                      ResourceType::REQUEST_JSON, profiletest::PROJECT)}});
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs on a
        // half-loaded profile.
        ASSERT_TRUE(common->ready()) << common->error();
        // The key matches the id of the one friend in the social adapter above; that pairing is
        // what lets a test choose vk-1 as a friend with both a social and a server record.
        in.getInstance<FriendsController>()->initSocialFriends(Value::fromJson(
            R"([{"auth_key": "vk-1", "profile": {"bonus_rate": 15, "talent": "energy", "level": 4}}])"));
        // The recorded statistics are reached through static calls, so whatever was gathered
        // before this point is dropped to let a test count just its own.
        Statistics::clearAllTasks();
        mediators->map<TopMenuView>().toMediator<TopMenuMediator>();
        in.map<NtfAnimatedObjectReady>().asSingleton();
        mediators->map<HinterView>().toMediator<HinterMediator>();
        // Both packs are needed: one holds the panel's clip, the other the hint bubble that a
        // touch on the experience bar opens.
        for (const char* name : {"control_map_ui", "control_hinter"}) {
            std::ifstream file(testsupport::contentDir() + "/ui/common/x1/" + name + ".json");
            installPack(std::string("common/x1/") + name + ".zip", json::parse(file));
        }
    }
    // Takes things down in the reverse of their dependence: the panel leaves the stage while its
    // mediator and the models still exist, then the profile wiring goes, then the base fixture,
    // and the store registry at the very end.
    void TearDown() override {
        if (panel) {
            display.stage().removeChild(panel.get());
            panel->dispose();
        }
        panel.reset();
        wiring.unwire();
        WindowFixture::TearDown();
        registry.reset();
    }

    // The panel on the stage, turned until its clip is in and bound.
    void open() {
        // Replaces the panel held so far, so a test that opens a second one has to take the first
        // off the stage beforehand.
        panel = std::make_shared<TopMenuView>();
        display.stage().addChild(panel);
        // Bound once the profile-loaded callback is set, the mediator's last step but one.
        const auto social = in.getInstance<SocialController>();
        ASSERT_TRUE(until([&] { return panel->panelClip() && social->onProfileLoadedCallback(); }));
    }
    // Finds an item by its name in the clip. The cast gives null when the item is of another type,
    // and most callers use the result directly, so name and type have to agree with the clip.
    // Valid after open, once the clip has arrived.
    template <class T = DisplayObject>
    T* part(const std::string& name) {
        return dynamic_cast<T*>(panel->panelClip()->getUIItem(name)->displayObject());
    }
    std::string text(const std::string& name) { return part<UITextField>(name)->text(); }
    // Looks in two steps, first for the avatar panel and then inside it, because getChildByName
    // searches direct children.
    DisplayObjectContainer* avatar(const char* name) {
        auto* avatars = dynamic_cast<DisplayObjectContainer*>(panel->topPanel()->getChildByName("ava_panel"));
        return dynamic_cast<DisplayObjectContainer*>(avatars->getChildByName(name));
    }
    // Two seconds of frames: every counter has landed.
    void settle() {
        for (int i = 0; i < 120; ++i) advance(1.0 / 60);
    }
    std::shared_ptr<UserHealth> health() { return in.getInstance<UserHealth>(); }
    // The contexts of the statistics events as JSON text, in stored order, read from the local
    // store the statistics are kept in. Gives an empty list when nothing has been stored yet.
    std::vector<std::string> cases() {
        std::vector<std::string> lines;
        const auto actions = registry->open("rur3")->get("statistic").get("actions");
        if (actions.isList())
            for (const Value& entry : actions.asList()) lines.push_back(entry.get("context").toJson());
        return lines;
    }
};

}  // namespace

TEST_F(TopMenuTest, TheCountersRunToTheModelsValuesTheCurrencyFieldsCrosswise) {
    open();
    const auto soft = in.getInstance<UserSoftCurrencyValue>();
    const auto hard = in.getInstance<UserHardCurrencyValue>();
    // The model takes a change, not a value, so the difference to the current amount is added: the
    // result is 150 whatever the profile started with.
    soft->appendSoftCurrencyValue(150 - soft->softCurrencyValue());
    hard->appendHardCurrencyValue(20 - hard->hardCurrencyValue());
    in.getInstance<UserExpirience>()->setExperience(40);
    advance(0.5);
    // Half way through, the soft amount is still counting.
    const int midway = std::stoi(text("currency_hard_value"));
    EXPECT_NE(midway, 150);
    settle();
    // The names in the clip are crossed: the field called hard shows the soft amount of 150, and
    // the one called soft shows the hard amount of 20. Matching them up by name would swap the
    // player's two balances.
    EXPECT_EQ(text("currency_hard_value"), "150");
    EXPECT_EQ(text("currency_soft_value"), "20");
    EXPECT_EQ(text("level_text"), "1");
    // The bar counts from the start of the current level. At level 1 nothing was earned before, so
    // it shows the full 40.
    EXPECT_DOUBLE_EQ(part<UIProgressBar>("level_progress")->value(), 40);
    EXPECT_DOUBLE_EQ(part<UIProgressBar>("level_progress")->maximum(),
                     in.getInstance<UserLevel>()->experienceNextLevel());
    EXPECT_EQ(text("label"), std::to_string(in.getInstance<UserExpirience>()->percentExperience()) + "%");
    EXPECT_DOUBLE_EQ(part<UIProgressBar>("energy_progress")->maximum(), health()->healthMax());
}

TEST_F(TopMenuTest, TheCountdownShowsOnlyBelowTheMaximumAsMinutesAndSecondsWithinTheHour) {
    open();
    struct Case {
        int belowMax;
        double remainingMs;
        bool shown;
        std::string text;
    };
    // At the maximum the timer is hidden. 65000 ms are 65 s, shown as 01:05. 3725000 ms are 1 h 2
    // min 5 s, and the hour is dropped to give 02:05. A time already past, such as -300 ms, shows
    // 00:00 and no negative digits.
    const Case cases[] = {
        {0, 0, false, ""},
        {1, 65000, true, "01:05"},
        {1, 3725000, true, "02:05"},
        {2, -300, true, "00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.belowMax) + " below, " + std::to_string(c.remainingMs) + " ms");
        health()->setHealth(health()->healthMax() - c.belowMax);
        health()->setRemainingTime(c.remainingMs);
        EXPECT_EQ(panel->timerText()->visible(), c.shown);
        // The text and the timer's own clip are separate objects and have to be switched together.
        EXPECT_EQ(panel->energyPanel()->getChildByName("enerjy_timer")->visible(), c.shown);
        if (c.shown) {
            EXPECT_EQ(panel->timerText()->text(), c.text);
        }
    }
}

TEST_F(TopMenuTest, ThePlusButtonsOpenTheBankOnTheirCurrencyWithTheClickAndTheCase) {
    open();
    for (const std::string currency : {"hard", "soft"}) {
        SCOPED_TRACE(currency);
        // Clears the events of the round before, so that exactly one case is expected after the
        // click.
        Statistics::clearAllTasks();
        auto* button = part<UIButton>(currency == "hard" ? "button_plus_coins" : "button_plus_green");
        button->onClick().dispatch(button);
        // The newest window is at the back of the stack.
        const auto bank = std::dynamic_pointer_cast<BankWindowView>(windows->windowsStack().back());
        ASSERT_NE(bank, nullptr);
        EXPECT_EQ(bank->currency(), currency);
        EXPECT_EQ(sounds().back(), TopMenuMediator::CLICK_SOUND);
        ASSERT_EQ(cases().size(), 1u);
        const Value context = Value::fromJson(cases().front());
        EXPECT_EQ(context.get("@type").toText(), "bank_window_statistic");
        EXPECT_EQ(context.get("type").toText(), "bank_button_click");
        EXPECT_EQ(context.get("currency").toText(), currency);
        // Closed before the next round, so that the bank found then is the one opened by the other
        // button.
        windows->removeWindow(bank);
    }
}

TEST_F(TopMenuTest, TheExperienceBeforeALevelCountsPastTheTableOncePerLevel) {
    const auto& leveling = in.getInstance<UserLevel>()->userLevelingAsset();
    ASSERT_NE(leveling, nullptr);
    const int rows = leveling->levelsCount();
    const int after = leveling->expAfterLastLevel();
    ASSERT_EQ(after, 300);
    int64_t table = 0;
    // Stops before the last row: reaching level n costs the rows 1 to n - 1. With three rows,
    // level 3 takes the experience of rows 1 and 2.
    for (int i = 1; i < rows; ++i) table += leveling->getLevelAsset(i)->experience();
    struct Case {
        int level;
        int64_t earned;
    };
    // Level 1 has nothing before it and level 2 just the first row. From the last row on, a level
    // costs the flat 300: two levels past it, level 5 with three rows, comes to the table's sum
    // plus 600.
    const Case cases[] = {
        {1, 0},
        {2, leveling->getLevelAsset(1)->experience()},
        {rows, table},
        {rows + 2, table + 2 * after},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TopMenuMediator::experienceBefore(*leveling, c.level), c.earned) << "level " << c.level;
}

TEST_F(TopMenuTest, ATouchOnTheExperienceBarOpensOneBubbleWithTheTotals) {
    open();
    in.getInstance<UserExpirience>()->setExperience(20);
    const auto level = in.getInstance<UserLevel>();
    const auto touchBar = [&] {
        using Phase = platform::runtime::PointerEvent::Phase;
        // A point inside the level panel, turned into stage coordinates because input is given in
        // those.
        const auto at = panel->levelPanel()->localToGlobal({100, 20});
        for (const Phase phase : {Phase::Down, Phase::Up}) {
            display.handleInput(platform::runtime::PointerEvent{phase, 0, at.x, at.y});
            display.advanceTime(1.0 / 60);
        }
    };
    // Touched twice on purpose: the second touch must not leave a second bubble on the stage.
    touchBar();
    touchBar();
    std::vector<HinterView*> bubbles;
    for (int i = 0; i < display.stage().numChildren(); ++i)
        if (auto* bubble = dynamic_cast<HinterView*>(display.stage().getChildAt(i).get()))
            bubbles.push_back(bubble);
    ASSERT_EQ(bubbles.size(), 1u);
    // The title gives the experience reached against what the level needs, here 20 of it; the
    // message gives the rest still missing and the level it leads to, 2.
    EXPECT_EQ(bubbles[0]->titleText(), "20/" + std::to_string(level->experienceNextLevel()));
    EXPECT_EQ(bubbles[0]->messageText(), std::to_string(level->experienceNextLevel() - 20) + " " +
                                             TopMenuMediator::EXPERIENCE_TEXT + " 2");
}

TEST_F(TopMenuTest, TheFriendsAvatarShowsWhileAFriendIsChosen) {
    open();
    DisplayObjectContainer* friendAva = avatar("friend_ava");
    EXPECT_FALSE(friendAva->visible());
    const auto friends = in.getInstance<FriendsController>();
    // The avatar object fetched before stays the same one; choosing a friend switches its
    // visibility and fills its picture.
    friends->setSelectedFriend("vk-1");
    EXPECT_TRUE(friendAva->visible());
    auto* loader = dynamic_cast<platform::controls::WebImage*>(friendAva->getChildByName("friend_loader"));
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(loader->source(), friends->getSelectedFriend()->avatarURL());
    // The last child is drawn on top, so the friend's picture must not end up beneath the other
    // parts of the avatar.
    EXPECT_EQ(friendAva->getChildAt(friendAva->numChildren() - 1).get(), loader);
    // A finished room uses the call up.
    friends->roomCompleted(nullptr);
    EXPECT_FALSE(friendAva->visible());
    // The player's own avatar: the default name and picture, masked to a circle.
    auto* name = dynamic_cast<UITextField*>(avatar("user_ava")->getChildByName("name_txt"));
    // The default name is right although the social adapter is logged in: no social network is
    // stored as the player's own in this test, and the adapter alone does not count as connected.
    EXPECT_EQ(name->text(), SocialController::DEFAULT_NAME_KEY);
    auto* photo = dynamic_cast<UIImage*>(avatar("user_ava")->getChildByName("image"));
    EXPECT_EQ(photo->imageSrc(), "common/awatars/default_img.jpg");
    EXPECT_NE(photo->mask(), nullptr);
}

TEST_F(TopMenuTest, TheProfileCallbackRedrawsWhileThePanelLivesAndIsClearedAfter) {
    open();
    const auto social = in.getInstance<SocialController>();
    EXPECT_TRUE(static_cast<bool>(social->onProfileLoadedCallback()));
    // Leaving the stage is enough to clear the callback, before the panel is disposed. A callback
    // left behind would outlive the panel it redraws.
    display.stage().removeChild(panel.get());
    EXPECT_FALSE(static_cast<bool>(social->onProfileLoadedCallback()));
}

TEST_F(TopMenuTest, TheAvatarNamesTheConnectedPlayerWhetherTheLoginEndsBeforeOrAfterThePanelOpens) {
    const auto social = in.getInstance<SocialController>();
    // Both lookups go through the current panel at the time of the call, so they can be used again
    // after a second open.
    const auto name = [this] {
        return dynamic_cast<UITextField*>(avatar("user_ava")->getChildByName("name_txt"))->text();
    };
    const auto photo = [this] {
        return dynamic_cast<UIImage*>(avatar("user_ava")->getChildByName("image"))->imageSrc();
    };
    // A start with the stored account: its login ended on the splash, before the map.
    SocialController::storeSocialNetwork(SocialController::VK_MOBILE);
    open();
    EXPECT_EQ(name(), "Vera Lind");

    // A login that ends while the panel is up.
    display.stage().removeChild(panel.get());
    SocialController::storeSocialNetwork("");
    open();
    EXPECT_EQ(name(), SocialController::DEFAULT_NAME_KEY);
    // The network is stored before the adapter is set: setting the adapter redraws the avatar at
    // once, and that redraw must already find the player connected. No time is advanced before the
    // checks below.
    SocialController::storeSocialNetwork(SocialController::FB_MOBILE);
    social->setSocialAdapter(
        socialtest::LoggedInSocial::make("fb", {"101", "Vera", "Demo", "http://127.0.0.1:1/vera.png"}));
    EXPECT_EQ(name(), "Vera Demo");
    EXPECT_EQ(photo(), "http://127.0.0.1:1/vera.png");
}

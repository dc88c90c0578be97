/*
 * Opens the location and player level-up windows on the game's own packs and checks what they
 * show, play and send. The first fixture installs a local store and maps the data storage,
 * notifications and mediators; the second builds on it with a profile record and a level table. A
 * test sets the level in a stored record, adds a window to the layer so that its mediator starts,
 * and turns the loop until the window is visible. Notifications the windows send are collected as
 * text in one list, which a test clears before it looks at another window.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "AnimationBuilder.h"
#include "game/asset/common/levels/UserLevelingAsset.h"
#include "game/asset/common/room/RoomAsset.h"
#include "game/asset/uiElements/AnimatedWindowView.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UIImage.h"
#include "game/asset/uiElements/UIPanel.h"
#include "game/asset/uiElements/UIScrollArea.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/command/user/OpenLevelUpWindow.h"
#include "game/model/ScreenSize.h"
#include "game/model/data/Statistics.h"
#include "game/model/dataStorage/WebDataStorage.h"
#include "game/model/dataStorage/table/DataTableType.h"
#include "game/model/dataStorage/table/RoomTableRecord.h"
#include "game/model/dataStorage/table/UserProfileTableRecord.h"
#include "game/model/profile/ProfileRecordSource.h"
#include "game/model/profile/UserLevel.h"
#include "game/model/room/PlayRoomProfile.h"
#include "game/model/windows/AlignedDisplayObject.h"
#include "game/model/windows/DisplayObjectAlign.h"
#include "game/notify/NtfCloseRoom.h"
#include "game/notify/NtfDataStorageRecordAdded.h"
#include "game/notify/NtfDataStorageRecordRemoved.h"
#include "game/notify/NtfDataStorageRecordUpdate.h"
#include "game/notify/NtfGameModeRequireAdded.h"
#include "game/notify/NtfGameModeRequireRemoved.h"
#include "game/notify/NtfGameModeRequireRequest.h"
#include "game/notify/NtfGenerateDropItem.h"
#include "game/notify/NtfLevelUpWindowRequest.h"
#include "game/notify/NtfPlaRoomProfileUnlock.h"
#include "game/notify/NtfPlayRoomComplete.h"
#include "game/notify/NtfPlayRoomProfileRequest.h"
#include "game/notify/NtfPlayRoomSkillLevelUp.h"
#include "game/notify/NtfScreenResized.h"
#include "game/notify/NtfSetAnomalyInRoom.h"
#include "game/notify/NtfUserLevelChanged.h"
#include "game/view/windows/AnimatedWindowMediator.h"
#include "game/view/windows/WindowFixture.h"
#include "game/view/windows/levelup/LevelUpWindowMediator.h"
#include "game/view/windows/levelup/LevelUpWindowView.h"
#include "game/view/windows/levelup/LocationLevelUpItemMediator.h"
#include "game/view/windows/levelup/LocationLevelUpItemView.h"
#include "game/view/windows/levelup/LocationLevelUpModeMediator.h"
#include "game/view/windows/levelup/LocationLevelUpModeView.h"
#include "game/view/windows/levelup/LocationLevelUpWindowMediator.h"
#include "game/view/windows/levelup/LocationLevelUpWindowView.h"
#include "platform/core/Random.h"
#include "platform/display/DisplayList.h"
#include "platform/display/Quad.h"
#include "platform/mvc/CommandMap.h"
#include "platform/runtime/LocalStoreRegistry.h"
#include "support/ContentDir.h"

using namespace game;
using namespace windowtest;
using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;

namespace {

// A room whose five skill levels open play modes: "words" at 1, "mixed_words" at 2, three
// more at 3, none at 4, four at 5 (one more than the window has slots); only level 3 pays
// energy.
constexpr const char* ROOM = R"({"name": "pier", "roomSkillLevel": [
  {"name": "1", "skillPointsMax": 20, "gameMode": [{"name": "words"}]},
  {"name": "2", "skillPointsMax": 25, "gameMode": [{"name": "words"}, {"name": "mixed_words"}]},
  {"name": "3", "skillPointsMax": 30, "rewardEnergy": 5,
   "gameMode": [{"name": "words"}, {"name": "pair"}, {"name": "shadows"}, {"name": "night"}]},
  {"name": "4", "skillPointsMax": 30, "gameMode": [{"name": "pair"}, {"name": "night"}]},
  {"name": "5", "skillPointsMax": 40, "gameMode": [{"name": "twister"}, {"name": "time_mode"},
   {"name": "zoom_mode"}, {"name": "ultraviolet"}, {"name": "night"}]}
]})";

// The game's own level-up packs and the location window's animation, on the real loader,
// with the room-close and pickup notifications recorded.
struct LevelUpWindowsTest : WindowFixture {
    // Holds the notifications in the order they came, as lines such as "close room" or "drop
    // energy 1 1500", so one comparison checks kind, count and order.
    std::vector<std::string> heard;
    // The listeners capture this fixture, and each lasts as long as its connection, so TearDown
    // empties the list first.
    std::vector<platform::mvc::ScopedConnection> listening;
    std::shared_ptr<RoomAsset> room;

    // Installed globally as a plain pointer; this member is the owner and must outlive the
    // installation.
    std::unique_ptr<platform::runtime::LocalStoreRegistry> registry;
    // The fixed seed gives every run the same random sequence.
    platform::core::Random random{3};

    void SetUp() override {
        // The base goes first, because the steps below use its injector, mediator map, folder and
        // clock.
        WindowFixture::SetUp();
        registry = std::make_unique<platform::runtime::LocalStoreRegistry>(dir / "storage", clock);
        platform::runtime::LocalStoreRegistry::install(registry.get());
        DataTableType::setUp(static_cast<double>(clock.nowMs()), random);
        Statistics::init();
        in.map<NtfDataStorageRecordAdded>().asSingleton();
        in.map<NtfDataStorageRecordRemoved>().asSingleton();
        in.map<NtfDataStorageRecordUpdate>().asSingleton();
        in.map<DataStorage>().toSingleton<WebDataStorage>();
        // The storage is mapped under its base type but registered through the concrete one. As a
        // singleton it is the same object that profileAt later asks for its record.
        std::static_pointer_cast<WebDataStorage>(in.getInstance<DataStorage>())->register_();
        in.map<NtfPlaRoomProfileUnlock>().asSingleton();
        in.map<NtfPlayRoomSkillLevelUp>().asSingleton();
        in.map<NtfGameModeRequireRequest>().asSingleton();
        in.map<NtfGameModeRequireAdded>().asSingleton();
        in.map<NtfGameModeRequireRemoved>().asSingleton();
        in.map<NtfPlayRoomProfileRequest>().asSingleton();
        in.map<NtfSetAnomalyInRoom>().asSingleton();
        in.map<NtfPlayRoomComplete>().asSingleton();
        // A singleton mapping gives the listener below and the window's mediator the same
        // notification object; with separate instances the list would stay empty.
        in.map<NtfCloseRoom>().asSingleton();
        in.map<NtfGenerateDropItem>().asSingleton();
        mediators->map<AnimatedWindowView>().toMediator<AnimatedWindowMediator>();
        mediators->map<LocationLevelUpWindowView>().toMediator<LocationLevelUpWindowMediator>();
        mediators->map<LocationLevelUpItemView>().toMediator<LocationLevelUpItemMediator>();
        mediators->map<LocationLevelUpModeView>().toMediator<LocationLevelUpModeMediator>();
        std::ifstream file(testsupport::contentDir() + "/ui/common/x1/window_location_level_up.json");
        installPack("common/x1/window_location_level_up.zip", json::parse(file));
        installAnimation("movie_purple_haze_animated_vanim");
        listening.push_back(in.getInstance<NtfCloseRoom>()->add([this] { heard.push_back("close room"); }));
        listening.push_back(in.getInstance<NtfGenerateDropItem>()->add([this](const std::string& what,
                                                                              uint32_t count, double life) {
            // The cast to int drops the fraction, so a life of 1500.0 is written as "1500" and not
            // as "1500.000000".
            heard.push_back("drop " + what + " " + std::to_string(count) + " " + std::to_string(int(life)));
        }));
        room = std::make_shared<RoomAsset>(root, platform::core::Value::fromJson(ROOM),
                                           RoomAsset::Location{platform::core::Value("case_1")});
    }
    void TearDown() override {
        // The connections end while the notifications they belong to still exist. The global store
        // pointer is cleared further down before the registry behind it is destroyed, so it never
        // points at a dead object.
        listening.clear();
        WindowFixture::TearDown();
        Statistics::disconnect();
        platform::runtime::LocalStoreRegistry::install(nullptr);
        registry.reset();
    }

    // The room's registered profile, at that skill level with those points.
    std::shared_ptr<PlayRoomProfile> profileAt(int skillLevel, int skillPoints) {
        // The profile is injected before it registers. Level and points are then written straight
        // into its stored record, so a test can start at skill level 5 without earning the points
        // of the levels below.
        auto profile = std::make_shared<PlayRoomProfile>(room);
        in.injectInto(profile);
        profile->register_();
        auto record =
            std::static_pointer_cast<RoomTableRecord>(in.getInstance<DataStorage>()->getRecord(*profile));
        record->setSkill_level(skillLevel);
        record->setSkill_points(skillPoints);
        return profile;
    }

    void installAnimation(const std::string& name) {
        const auto bytes = content::AnimationBuilder::buildFile(
            std::filesystem::path(testsupport::contentDir()) / ("animations/common/x1/" + name + ".json"));
        // The "app" folder below dir stands for "app:/" addresses, so this name must match the one
        // the window asks for. The folders are made first, since an output stream does not create
        // them.
        const auto file = dir / ("app/common/x1/" + name + ".zip");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // The window on the stage (as the windows layer puts it there over a room), turned
    // until its animation is in and it is visible.
    std::shared_ptr<LocationLevelUpWindowView> open(int skillLevel, int skillPoints) {
        auto window = std::make_shared<LocationLevelUpWindowView>(profileAt(skillLevel, skillPoints));
        layer->addChild(window);
        // EXPECT is used because ASSERT returns without a value and so does not compile in a
        // function that returns one. After a timeout the window is still returned and the test
        // goes on, marked as failed.
        EXPECT_TRUE(until([&] { return window->visible() && window->rootClip(); }));
        return window;
    }
    // The first object of that name and kind below `container`, at any depth.
    template <class T>
    static T* find(DisplayObjectContainer& container, const std::string& name) {
        // Searches depth first: a child is tested before its own children, and its whole subtree
        // before the next sibling. A deep match under an early child therefore wins over a shallow
        // one under a later child.
        for (int i = 0; i < container.numChildren(); ++i) {
            DisplayObject* child = container.getChildAt(i).get();
            if (auto* found = dynamic_cast<T*>(child); found && child->name() == name) return found;
            // An object with the right name but another kind is no match, yet it is still searched
            // as a container.
            if (auto* inner = dynamic_cast<DisplayObjectContainer*>(child))
                if (T* found = find<T>(*inner, name)) return found;
        }
        return nullptr;
    }
    static std::vector<std::string> shownModes(const LocationLevelUpWindowView& window) {
        std::vector<std::string> modes;
        // The icons are gathered slot by slot, from 1, so comparing the result with a list also
        // checks which mode stands before which. Other children of a slot are passed over, and a
        // slot the window does not have is skipped.
        for (int i = 1; i <= 3; ++i) {
            DisplayObjectContainer* slot = window.modeSlot(i);
            if (!slot) continue;
            for (int c = 0; c < slot->numChildren(); ++c)
                if (auto* icon = dynamic_cast<LocationLevelUpModeView*>(slot->getChildAt(c).get()))
                    modes.push_back(icon->modeName());
        }
        return modes;
    }
};

}  // namespace

TEST_F(LevelUpWindowsTest, TheNewModesFillTheFirstSlotsCentredByTheirCount) {
    struct Case {
        int level;
        std::vector<std::string> modes;
        float shift;
    };
    // Level 5's fourth new mode has no slot: it is left out, and the three shown do not move.
    const Case cases[] = {
        {1, {"words"}, 160},
        {2, {"mixed_words"}, 160},
        {3, {"pair", "shadows", "night"}, 52},
        {4, {}, 0},
        {5, {"twister", "time_mode", "zoom_mode"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("skill level " + std::to_string(c.level));
        auto window = open(c.level, 0);
        EXPECT_EQ(shownModes(*window), c.modes);
        // Level 4 is the case that hides the title, as it has no new mode.
        EXPECT_EQ(window->modesTitle()->visible(), !c.modes.empty());
        // The slots stand 105 apart in the pack; the used ones moved by the shift.
        for (size_t i = 0; i < c.modes.size(); ++i)
            EXPECT_FLOAT_EQ(window->modeSlot(int(i) + 1)->x(), float(i) * 105 + c.shift);
        // Each window leaves the layer before the next is opened, so every pass looks at one
        // window alone.
        layer->removeChild(window.get());
        window->dispose();
    }
    // The list itself is not cut to the number of slots: all four modes of level 5 are in it,
    // though only three are shown.
    EXPECT_EQ(LocationLevelUpWindowMediator::newModes(*profileAt(5, 0)).size(), 4u);
    // No level of the room opens exactly two modes, so the shift for two is asked for directly.
    EXPECT_FLOAT_EQ(LocationLevelUpWindowMediator::slotShift(2), 105);
}

TEST_F(LevelUpWindowsTest, TheStarsFillUpToTheSkillLevelAndItsShareOfPoints) {
    // Level 3 needs 30 points, so 10 points fill a third of the third star.
    auto window = open(3, 10);
    for (int i = 1; i <= 5; ++i) EXPECT_FALSE(window->starSlot(i)->getChildByName("clip")->visible());
    // 0.6 s before the first star, then 0.35 s and two 0.03 s pops per star.
    for (int step = 0; step < 40; ++step) advance(0.1);
    // The share is written with 1.0, since 1 / 3 in integers would be 0. The last two stars show
    // their clip too, but under a mask of no width.
    const double expected[] = {1, 1, 1.0 / 3, 0, 0};
    for (int i = 1; i <= 5; ++i) {
        DisplayObject* clip = window->starSlot(i)->getChildByName("clip");
        ASSERT_TRUE(clip->visible()) << "star " << i;
        // The next check reads through the mask, so a missing one has to stop the test here.
        ASSERT_TRUE(clip->mask()) << "star " << i;
        EXPECT_NEAR(clip->mask()->scaleX(), expected[i - 1], 1e-6) << "star " << i;
        // The pops change the size of a star for a moment; it must end at its normal scale.
        EXPECT_FLOAT_EQ(window->starSlot(i)->scaleX(), 1) << "star " << i;
    }
}

TEST_F(LevelUpWindowsTest, TheEnergyRewardShowsItsPanelAndFliesOnlyWhenAboveZero) {
    auto paying = open(3, 0);
    EXPECT_TRUE(paying->dropPanel()->visible());
    // The notification carries a count of 1 and not the reward of 5; the amount is seen in the
    // panel's text, checked below.
    EXPECT_EQ(heard, std::vector<std::string>{"drop energy 1 1500"});
    // The reward's renderer, from the same pack, says how much energy.
    UITextField* count = nullptr;
    // The condition stores what it finds in count, so the search is repeated until the text exists
    // and the pointer is ready for use afterwards.
    ASSERT_TRUE(
        until([&] { return (count = find<UITextField>(*paying->dropList(), "count_txt")) != nullptr; }));
    EXPECT_EQ(count->text(), "5");
    EXPECT_EQ(sounds().back(), LocationLevelUpWindowMediator::SOUND);
    layer->removeChild(paying.get());
    paying->dispose();
    // Clearing the list makes the emptiness check below speak for the second window alone.
    heard.clear();

    auto unpaid = open(2, 0);
    EXPECT_FALSE(unpaid->dropPanel()->visible());
    EXPECT_TRUE(heard.empty());
}

TEST_F(LevelUpWindowsTest, OkClosesTheWindowAndTheRoom) {
    // Level 1 pays no energy, so no "drop" line comes before "close room" and the list can be
    // compared whole.
    auto window = open(1, 0);
    // The click signal is sent directly with the button as its argument, without a touch on the
    // stage.
    window->btnOk()->onClick().dispatch(window->btnOk());
    EXPECT_EQ(heard, std::vector<std::string>{"close room"});
    EXPECT_EQ(sounds().back(), BaseWindowMediator::CLICK_SOUND);
}

TEST_F(LevelUpWindowsTest, EachLevelUpRequestQueuesOnePlayerWindowForTheMap) {
    in.map<NtfLevelUpWindowRequest>().asSingleton();
    platform::mvc::CommandMap commands(in);
    // The mapping ties the command to the notification, so each dispatch runs it; two requests
    // must leave two windows and not one merged entry.
    commands.map<NtfLevelUpWindowRequest, OpenLevelUpWindow>();
    const auto request = in.getInstance<NtfLevelUpWindowRequest>();
    request->dispatch();
    request->dispatch();
    // Not the map: both wait, neither is on the screen.
    EXPECT_TRUE(windows->windowsStack().empty());
    ASSERT_EQ(windows->windowQueue().size(), 2u);
    for (const auto& queued : windows->windowQueue())
        EXPECT_TRUE(std::dynamic_pointer_cast<LevelUpWindowView>(queued));
    const LevelUpWindowsDisplayParams player;
    const LocationLevelUpWindowsDisplayParams location;
    // The two kinds of window divide the locations between them: the player's window may show over
    // the maps, the location window over a room or minigame. The list holds pointers because an
    // initializer list cannot hold references.
    for (const LocationType* type : {&LocationType::MAP, &LocationType::FRIEND_MAP})
        EXPECT_TRUE(player.canShowOverLocation(*type) && !location.canShowOverLocation(*type));
    for (const LocationType* type : {&LocationType::PLAY_ROOM, &LocationType::MINIGAME})
        EXPECT_TRUE(!player.canShowOverLocation(*type) && location.canShowOverLocation(*type));
}

namespace {

// The level table: level 1 paid nothing, level 2 soft and 3 hard.
constexpr const char* LEVELS = R"({"userLevel": [
  {"name": "1", "experience": 50, "softMoney": 0, "hardMoney": 0},
  {"name": "2", "experience": 100, "softMoney": 20, "hardMoney": 3}
], "experienceAfterLastLevel": 300})";

// The player's window over the real store's profile record and the level table.
struct PlayerLevelUpWindowTest : LevelUpWindowsTest {
    // Kept so that openAt can change the level of the stored profile; released in TearDown before
    // the base takes its own parts down.
    std::shared_ptr<UserProfileTableRecord> record;

    void SetUp() override {
        // The base comes first, as it maps the storage from which the profile record is taken
        // below.
        LevelUpWindowsTest::SetUp();
        in.map<NtfUserLevelChanged>().asSingleton();
        in.map<UserLevelingAsset>().toValue(
            std::make_shared<UserLevelingAsset>(root, platform::core::Value::fromJson(LEVELS)));
        in.map<UserLevel>().asSingleton();
        record = std::static_pointer_cast<UserProfileTableRecord>(
            in.getInstance<DataStorage>()->getRecord(ProfileRecordSource()));
        record->createRecord();
        mediators->map<LevelUpWindowView>().toMediator<LevelUpWindowMediator>();
        std::ifstream file(testsupport::contentDir() + "/ui/common/x1/window_level_up.json");
        installPack("common/x1/window_level_up.zip", json::parse(file));
        installAnimation("window_level_up_animated_vanim");
        installAnimation("window_level_up_button_animated_vanim");
    }
    void TearDown() override {
        record.reset();
        LevelUpWindowsTest::TearDown();
    }

    std::shared_ptr<LevelUpWindowView> openAt(int level) {
        // The level is written before the window reaches the layer, so the mediator already finds
        // it when it starts.
        record->setLevel(level);
        auto window = std::make_shared<LevelUpWindowView>();
        layer->addChild(window);
        EXPECT_TRUE(until([&] { return window->visible() && window->rootClip(); }));
        return window;
    }
    static std::string text(const LevelUpWindowView& window, const std::string& name) {
        return dynamic_cast<UITextField*>(window.textPanel()->getChildByName(name))->text();
    }
};

}  // namespace

TEST_F(PlayerLevelUpWindowTest, ShowsTheLevelAndTheHardRewardOfTheLevelLeft) {
    // Level 2 left level 1, which paid nothing: the pack's count stays.
    auto quiet = openAt(2);
    EXPECT_EQ(text(*quiet, "level_number"), "2");
    EXPECT_EQ(text(*quiet, "coins_count"), "0");
    EXPECT_EQ(sounds().back(), LevelUpWindowMediator::SOUND);
    layer->removeChild(quiet.get());
    quiet->dispose();

    auto paid = openAt(3);
    EXPECT_EQ(text(*paid, "level_number"), "3");
    // Level 3 left level 2, whose row pays 20 soft and 3 hard, so the count is the hard money.
    // That it equals the level number here is chance.
    EXPECT_EQ(text(*paid, "coins_count"), "3");
    // Past the table (level 7 left level 6, which has no row) the window still opens.
    layer->removeChild(paid.get());
    paid->dispose();
    auto past = openAt(7);
    EXPECT_EQ(text(*past, "level_number"), "7");
    EXPECT_EQ(text(*past, "coins_count"), "0");
}

// On a screen of the design's shape the window's panel stands in the middle both ways, and
// the share label is drawn over its button rather than hidden under it.
TEST_F(PlayerLevelUpWindowTest, ThePanelIsCentredAndTheShareLabelLiesOnItsButton) {
    display.stage().setSize(1334, 750);
    // The shared pointer is built with an empty owner, so it points at the fixture's display
    // without owning it and never deletes it.
    in.map<platform::display::DisplayList>().toValue(std::shared_ptr<platform::display::DisplayList>(
        std::shared_ptr<platform::display::DisplayList>(), &display));
    // The base fixtures may already have mapped this notification; a mapping that exists is kept.
    if (!in.hasMapping<NtfScreenResized>()) in.map<NtfScreenResized>().asSingleton();
    in.map<ScreenSize>().asSingleton();
    const auto size = in.getInstance<ScreenSize>();
    size->resize(1334, 750);
    // Placed as the windows list places a window that asks for no alignment: whenever its
    // bounds change; the mediator then centres it on one axis.
    record->setLevel(2);
    auto window = std::make_shared<LevelUpWindowView>();
    // Connected before the window is added, so the first change of bounds is caught too. The
    // lambda refers to the window without sharing ownership, and the connection, declared later,
    // ends before the window does.
    const platform::mvc::ScopedConnection placed =
        window->displayBoundsChanged().add([&window, &size](AlignedDisplayObject*) {
            window->displayAlign().apply(*window, platform::display::Rect{0, 0, 1334, 750}, *size->uiScale());
        });
    layer->addChild(window);
    ASSERT_TRUE(until([&] { return window->visible() && window->rootClip(); }));
    advance(1);  // slid in
    const auto& clip = window->rootClip();
    auto* panel = clip->getChildByName("bg");
    ASSERT_NE(panel, nullptr);
    // Measured against the stage, so the scale and offset of each parent are included. The centre
    // of 1334 × 750 is 667, 375, with one unit of tolerance.
    const auto drawn = panel->getBounds(&display.stage());
    EXPECT_NEAR(drawn.x + drawn.width / 2, 667, 1);
    EXPECT_NEAR(drawn.y + drawn.height / 2, 375, 1);

    auto* texts = window->textPanel();
    auto* share = clip->getChildByName("bt_share");
    ASSERT_NE(share, nullptr);
    // Children with a higher index are drawn later and so lie on top.
    EXPECT_GT(clip->getChildIndex(texts), clip->getChildIndex(share))
        << "the label is drawn after the button";
    // The label sits inside the text panel and the button beside that panel. Measuring both in the
    // clip's space makes the rectangles comparable, and the four checks below ask that the label
    // lies wholly within the button.
    const auto label = texts->getChildByName("share_text")->getBounds(clip.get());
    const auto button = share->getBounds(clip.get());
    EXPECT_GE(label.x, button.x);
    EXPECT_GE(label.y, button.y);
    EXPECT_LE(label.x + label.width, button.x + button.width);
    EXPECT_LE(label.y + label.height, button.y + button.height);
}

TEST_F(PlayerLevelUpWindowTest, BothButtonsCloseTheWindow) {
    for (const char* name : {"bt_close", "bt_share"}) {
        SCOPED_TRACE(name);
        auto window = openAt(2);
        auto* button = dynamic_cast<UIButton*>(window->rootClip()->getChildByName(name));
        ASSERT_NE(button, nullptr);
        button->onClick().dispatch(button);
        // The window is marked as closing within the click itself, before any time has passed.
        EXPECT_TRUE(window->closing());
        EXPECT_EQ(sounds().back(), BaseWindowMediator::CLICK_SOUND);
        // Gives the window a second to close before the next pass opens another one.
        advance(1);
    }
}

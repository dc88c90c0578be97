#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../../command/room/RoomFlowFixture.h"
#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/asset/common/inventory/ItemKinds.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/model/ItemsFindController.h"
#include "game/model/ScreenSize.h"
#include "game/model/events/GameEventsController.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/room/PlayRoomCompleteParams.h"
#include "game/model/room/RoomGameModeType.h"
#include "game/model/social/SocialBuffs.h"
#include "game/notify/NtfInventoryItemAssetAdded.h"
#include "game/notify/NtfPlayRoomComplete.h"
#include "game/notify/NtfScreenResized.h"
#include "game/view/windows/room/CompleteDropItemMediator.h"
#include "game/view/windows/room/CompleteDropItemView.h"
#include "game/view/windows/room/RoomCompleteWindowMediator.h"
#include "game/view/windows/room/RoomFoundCount.h"
#include "platform/render/HeadlessSurface.h"

using namespace game;
using Lines = std::vector<std::string>;

namespace {

// The result window over the demo's data, with the drop row's entries, the item finder and
// the game events as the game maps them.
struct RoomCompleteWindowTest : roomflowtest::RoomFlowFixture {
    void SetUp() override {
        RoomFlowFixture::SetUp();
        enterLocation(LocationType::PLAY_ROOM);
    }
    // A room whose own rewards give each item once, surely.
    std::shared_ptr<PlayRoomProfile> dropping(const std::vector<std::string>& names,
                                              const std::string& name = "dock") {
        std::string drops;
        for (const std::string& item : names)
            drops +=
                (drops.empty() ? "" : ", ") + std::string(R"({"name": ")") + item + R"(", "chance": 100})";
        return room(R"({"name": ")" + name + R"(", "dropItem": [)" + drops + R"(], "roomSkillLevel": [
            {"name": "1", "softMoneyReward": 100, "userExperience": 10, "skillPointsMax": 100}]})");
    }
    std::shared_ptr<RoomCompleteWindowView> complete(const std::shared_ptr<PlayRoomProfile>& profile,
                                                     bool success = true, int score = 10) {
        windows->addWindow(std::make_shared<RoomCompleteWindowView>(
            std::make_shared<PlayRoomCompleteParams>(profile, success, score, 1000)));
        return shown<RoomCompleteWindowView>();
    }
    // The drop row as "item count".
    Lines entries() {
        Lines lines;
        for (const auto& entry : window<RoomCompleteWindowView>()->dropEntries())
            if (const auto drop = std::dynamic_pointer_cast<CompleteDropItemView>(entry))
                lines.push_back(*drop->asset()->id() + " " + std::to_string(drop->count()));
        return lines;
    }
    bool arrowsShown(const RoomCompleteWindowView& view) {
        auto* next = view.winPart<platform::display::DisplayObject>("drop_panel", "btn_next");
        auto* prev = view.winPart<platform::display::DisplayObject>("drop_panel", "btn_prev");
        EXPECT_TRUE(next && prev);
        return next && prev && next->visible() && prev->visible();
    }
    std::shared_ptr<ItemsController> items() { return in.getInstance<ItemsController>(); }
    std::shared_ptr<InventoryItemAsset> item(const std::string& json) {
        return std::make_shared<InventoryItemAsset>(std::make_shared<AssetEnvironment>("", nullptr),
                                                    platform::core::Value::fromJson(json));
    }
    // The contexts of the change log's pending cases of that type.
    std::vector<platform::core::Value> contexts(const std::string& type) {
        std::vector<platform::core::Value> found;
        const auto actions = registry->open("rur3")->get("statistic").get("actions");
        if (actions.isList())
            for (const platform::core::Value& entry : actions.asList())
                if (entry.get("context").get("@type").toText() == type) found.push_back(entry.get("context"));
        return found;
    }
    Lines casesOf(const std::string& type) {
        Lines found;
        for (const std::string& line : cases())
            if (line.rfind(type + ":", 0) == 0) found.push_back(line);
        return found;
    }
};

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

// The drop title counts the entries; the arrows show only past five of them.
TEST_F(RoomCompleteWindowTest, TheDropRowCountsItsEntriesAndScrollsPastFive) {
    const std::vector<std::string> all{"salt", "fan", "mirror", "heater", "hourglass", "cat_collar"};
    for (const size_t count : {size_t(0), size_t(5), size_t(6)}) {
        SCOPED_TRACE(count);
        const auto view = complete(
            dropping({all.begin(), all.begin() + static_cast<long>(count)}, "dock" + std::to_string(count)));
        ASSERT_TRUE(view);
        EXPECT_EQ(entries().size(), count);
        auto* title = view->winPart<UITextField>("drop_panel", "title_txt");
        ASSERT_TRUE(title);
        EXPECT_TRUE(endsWith(title->text(), ": " + std::to_string(count))) << title->text();
        EXPECT_EQ(arrowsShown(*view), count > 5);
        click(view->okButton());
        advance(1);
        takeHeard();
    }
}

// One entry per item name, with the first count; a self-opening chest, a hidden item and an
// item without a picture get none; every power-up addition is counted in its own case.
TEST_F(RoomCompleteWindowTest, TheDropRowKeepsOneEntryPerItemAndSkipsWhatIsNotShown) {
    const auto view = complete(dropping({"salt"}));
    ASSERT_TRUE(view);
    const auto added = in.getInstance<NtfInventoryItemAssetAdded>();
    added->dispatch(items()->getItemAsset("salt"), 3);
    const auto chest = std::make_shared<ChestItemAsset>(
        std::make_shared<AssetEnvironment>("", nullptr),
        platform::core::Value::fromJson(R"({"name": "crate", "type": "chest", "image": "items/crate.png",
            "use": "auto", "dropItem": [{"name": "fan", "chance": 100}]})"));
    added->dispatch(chest, 1);
    added->dispatch(items()->getItemAsset("fan"), 2);
    added->dispatch(
        item(R"({"name": "bomb", "type": "powerUP", "image": "items/bomb.png", "hideInDrop": true})"), 2);
    added->dispatch(item(R"({"name": "laser", "type": "powerUP"})"), 1);
    EXPECT_EQ(entries(), (Lines{"salt 1", "fan 2"}));
    const auto stats = contexts(RoomCompleteWindowMediator::POWERUP_STATISTIC);
    ASSERT_EQ(stats.size(), 1u) << "the one without a picture is not counted";
    EXPECT_EQ(stats[0].get("item_id").toText(), "bomb");
    EXPECT_EQ(stats[0].get("contex").toText(), "room");
    EXPECT_EQ(stats[0].get("count").toText(), "2");
}

// Points that lift the room by one level or by two: the rewards and the found total are
// those of the level played, the stars show the new level with the points left over, and
// OK leaves the closing of the room to the level-up window.
TEST_F(RoomCompleteWindowTest, RisingLevelsPayTheLevelPlayedAndShowTheNewOne) {
    const struct {
        int score;
        int level;
        int left;
        const char* percent;
    } cases[] = {{10, 2, 5, "25%"}, {30, 3, 5, "10%"}};
    int run = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        const auto dock = room(R"({"name": "rise)" + std::to_string(run++) + R"(", "roomSkillLevel": [
            {"name": "1", "softMoneyReward": 100, "userExperience": 10, "skillPointsMax": 10, "easyCount": 3},
            {"name": "2", "softMoneyReward": 200, "userExperience": 20, "skillPointsMax": 20, "easyCount": 5},
            {"name": "3", "softMoneyReward": 300, "userExperience": 30, "skillPointsMax": 50, "easyCount": 7}]})",
                               1, 5);
        const auto view = complete(dock, true, c.score);
        ASSERT_TRUE(view);
        EXPECT_EQ(dock->skillLevel(), c.level);
        EXPECT_EQ(record(*dock)->skill_points(), c.left);
        for (int i = 0; i < 40; ++i) advance(0.1);
        auto* money = view->winPart<platform::display::DisplayObjectContainer>("reward_panel", "money_panel");
        ASSERT_TRUE(money);
        EXPECT_EQ(dynamic_cast<UITextField*>(money->getChildByName("txt_grey"))->text(), "100");
        auto* found = view->panelText(true, "found_txt");
        ASSERT_TRUE(found);
        EXPECT_TRUE(endsWith(found->text(), "/ 3")) << found->text();
        for (int i = 1; i <= RoomCompleteWindowView::STARS; ++i) {
            auto* label = dynamic_cast<UITextField*>(view->starSlot(true, i)->getChildByName("label"));
            ASSERT_TRUE(label);
            EXPECT_EQ(label->visible(), i == c.level) << i;
        }
        EXPECT_EQ(dynamic_cast<UITextField*>(view->starSlot(true, c.level)->getChildByName("label"))->text(),
                  c.percent);
        takeHeard();
        click(view->okButton());
        EXPECT_EQ(takeHeard(), Lines{"clear"});
        clock.advance(static_cast<int64_t>(ShowLocationLevelWindow::WINDOW_DELAY_MS));
        const auto levelUp = shown<LocationLevelUpWindowView>();
        ASSERT_TRUE(levelUp);
        click(levelUp->btnOk());
        EXPECT_EQ(takeHeard(), Lines{"close room"});
        advance(1);
    }
}

// The item the player was sent to find in this room comes with the result when no drop
// gave it; sent to another room, nothing comes; the promise ends either way.
TEST_F(RoomCompleteWindowTest, TheGuaranteedItemComesOnlyInItsRoom) {
    const auto finder = in.getInstance<ItemsFindController>();
    struct Case {
        const char* place;
        std::vector<std::string> drops;
        int32_t more;
        Lines shown;
    };
    const Case cases[] = {
        {"here", {}, 1, {"fan 1"}}, {"here", {"fan"}, 1, {"fan 1"}}, {"elsewhere", {}, 0, {}}};
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(run);
        const std::string name = "here" + std::to_string(run++);
        finder->setGuarantedItem("fan");
        finder->setGuarantedItemPlace(std::string(c.place) == "here" ? name : "elsewhere");
        const int32_t before = items()->getItemCount("fan");
        const auto view = complete(dropping(c.drops, name));
        ASSERT_TRUE(view);
        EXPECT_EQ(items()->getItemCount("fan"), before + c.more);
        EXPECT_EQ(entries(), c.shown);
        EXPECT_FALSE(finder->guarantedItem());
        click(view->okButton());
        advance(1);
        takeHeard();
    }
}

// A friend's "found" help for the room adds one to every drop of the room's lists and is
// used up.
TEST_F(RoomCompleteWindowTest, AFoundHelpAddsOneToTheListDropsAndIsUsedUp) {
    registry->open("rur3")->set(SocialBuffs::STORE_KEY,
                                platform::core::Value::fromJson(R"([{"target": "dock", "talent": "found",
                                    "power": 10, "time": )" + std::to_string(clock.nowMs()) +
                                                                "}]"));
    const auto view = complete(dropping({"salt"}));
    ASSERT_TRUE(view);
    EXPECT_EQ(entries(), Lines{"salt 2"});
    EXPECT_FALSE(in.getInstance<SocialBuffs>()->getBuffForTarget("dock", "found")) << "used up";
}

// A lost play: no drops, points or pickups; the failure panel with the four power-ups and
// the case "room_fail"; its button clears the room's effects and closes the room. A won
// play sends the experience pickup, then the cash one, and closes the same way.
TEST_F(RoomCompleteWindowTest, TheOutcomeDecidesPanelPickupsAndCase) {
    const auto lost = dropping({"salt"}, "lost");
    auto view = complete(lost, false, 0);
    ASSERT_TRUE(view);
    EXPECT_TRUE(takeHeard().empty()) << "no pickups, and no completion of a won play";
    EXPECT_TRUE(entries().empty());
    EXPECT_EQ(record(*lost)->skill_points(), 0);
    EXPECT_FALSE(view->panel(true)->visible());
    EXPECT_TRUE(view->panel(false)->visible());
    auto* powerUps = view->panelChild<platform::display::DisplayObjectContainer>(false, "power_up_panel");
    ASSERT_TRUE(powerUps);
    for (int i = 1; i <= 4; ++i)
        EXPECT_TRUE(powerUps->getChildByName("Image_bounds_" + std::to_string(i))) << i;
    EXPECT_EQ(casesOf("room_fail").size(), 1u);
    click(view->continueButton());
    EXPECT_EQ(takeHeard(), (Lines{"clear", "close room"}));
    advance(1);

    const auto won = dropping({}, "won");
    view = complete(won);
    ASSERT_TRUE(view);
    EXPECT_EQ(takeHeard(), (Lines{"complete won", "pickup exp 1 500", "pickup cash 1 500"}));
    EXPECT_EQ(record(*won)->skill_points(), 10);
    click(view->okButton());
    EXPECT_EQ(takeHeard(), (Lines{"clear", "close room"}));
}

// The stars: full below the level, the share of the points at it (none without a maximum),
// empty above it.
TEST(RoomCompleteStars, FillByLevelAndPoints) {
    EXPECT_EQ(RoomCompleteWindowMediator::starFill(1, 3, 10, 40), 1);
    EXPECT_EQ(RoomCompleteWindowMediator::starFill(3, 3, 10, 40), 0.25);
    EXPECT_EQ(RoomCompleteWindowMediator::starFill(4, 3, 10, 40), 0);
    EXPECT_EQ(RoomCompleteWindowMediator::starFill(3, 3, 10, 0), 0);
    EXPECT_EQ(RoomCompleteWindowMediator::starFill(5, 5, 90, 40), 1);
}

// A window taken away before its packs are in ends quietly: nothing of the outcome runs.
TEST_F(RoomCompleteWindowTest, AWindowRemovedBeforeItsPacksEndsQuietly) {
    const auto pier = dropping({"salt"}, "early");
    const auto view = std::make_shared<RoomCompleteWindowView>(
        std::make_shared<PlayRoomCompleteParams>(pier, true, 10, 1000));
    windows->addWindow(view);
    windows->removeWindow(view);
    advance(1);
    EXPECT_TRUE(takeHeard().empty());
    EXPECT_EQ(record(*pier)->skill_points(), 0);
    EXPECT_TRUE(casesOf("room_complete").empty());
}

// Each entry of the drop row is drawn: hiding it changes the picture where it stands, which
// a list clipped to nothing would not.
TEST_F(RoomCompleteWindowTest, TheDropEntriesAreDrawnInsideTheList) {
    const auto view = complete(dropping({"salt", "fan"}));
    ASSERT_TRUE(view);
    frames(3);
    ASSERT_EQ(view->dropEntries().size(), 2u);
    platform::render::HeadlessSurface surface(1334, 750);
    const auto pixels = [&](const platform::display::Rect& at) {
        display.render(surface.painter());
        return surface.painter().readPixels(static_cast<int>(at.x), static_cast<int>(at.y),
                                            static_cast<int>(at.width), static_cast<int>(at.height));
    };
    for (const auto& entry : view->dropEntries()) {
        const auto at = entry->getBounds(&display.stage());
        ASSERT_GT(at.width * at.height, 0);
        const auto shown = pixels(at);
        entry->setVisible(false);
        EXPECT_NE(pixels(at), shown) << "the entry at " << at.x << ", " << at.y << " is not drawn";
        entry->setVisible(true);
    }
}

// On a screen wider than 1.8 the shown panel is at 0.8 of its size, with the stretch from
// its title to its button centred on the screen's middle; on the design screen it keeps its
// size.
TEST_F(RoomCompleteWindowTest, OnAWideScreenThePanelIsSmallerAndCentredFromTitleToButton) {
    roomflowtest::RoomFlowFixture::mapOnce<NtfScreenResized>(in);
    for (const bool wide : {false, true}) {
        SCOPED_TRACE(wide);
        const int width = wide ? 1600 : 1334;
        display.stage().setSize(width, 750);
        const auto size = in.getInstance<ScreenSize>();
        in.injectInto(size);
        size->resize(width, 750);
        const auto view = complete(dropping({}, wide ? "wide" : "design"));
        ASSERT_TRUE(view);
        frames(2);
        auto* panel = view->panel(true);
        auto* title = view->panelChild<platform::display::DisplayObject>(true, "label");
        ASSERT_TRUE(panel && title && view->okButton());
        EXPECT_FLOAT_EQ(panel->scaleX(), wide ? 0.8f : 1.f);
        EXPECT_FLOAT_EQ(panel->scaleY(), wide ? 0.8f : 1.f);
        if (wide) {
            const auto top = title->getBounds(&display.stage());
            const auto button = RoomCompleteWindowMediator::buttonFrame(*view->okButton(), &display.stage());
            EXPECT_NEAR((top.y + button.y + button.height) / 2, 375, 0.5);
        }
        click(view->okButton());
        advance(1);
        takeHeard();
    }
}

// What the completion command's listeners give (a task's reward) is in the row with the
// drops, and in the title's count.
TEST_F(RoomCompleteWindowTest, ATaskRewardGivenByTheCompletionIsInTheRow) {
    listening.push_back(
        in.getInstance<NtfPlayRoomComplete>()->add([this](const auto&) { items()->addItem("mirror", 1); }));
    const auto view = complete(dropping({"salt"}, "rewarded"));
    ASSERT_TRUE(view);
    EXPECT_EQ(entries(), (Lines{"mirror 1", "salt 1"}));
    auto* title = view->winPart<UITextField>("drop_panel", "title_txt");
    ASSERT_TRUE(title);
    EXPECT_TRUE(endsWith(title->text(), ": 2")) << title->text();
}

// Found of all: a pair room counts N x 0.6 pairs, halves up, all found when the search list
// is empty; any other room N.
TEST_F(RoomCompleteWindowTest, AFoundTotalCountsPairsInAPairRoom) {
    const struct {
        const RoomGameModeType* mode;
        int items;
        int32_t total;
    } cases[] = {{&RoomGameModeType::PAIR, 5, 3},
                 {&RoomGameModeType::PAIR, 4, 2},
                 {&RoomGameModeType::PAIR, 3, 2},
                 {&RoomGameModeType::PAIR, 1, 1},
                 {&RoomGameModeType::WORDS, 4, 4}};
    int run = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode->name() + " " + std::to_string(c.items));
        const auto profile =
            room(R"({"name": "count)" + std::to_string(run++) +
                 R"(", "roomSkillLevel": [{"name": "1", "easyCount": )" + std::to_string(c.items) + "}]}");
        profile->setGameMode(*c.mode);
        const auto count = RoomFoundCount::of(*profile, nullptr, nullptr);
        EXPECT_EQ(count.total, c.total);
        EXPECT_EQ(count.found, c.mode == &RoomGameModeType::PAIR ? c.total : 0);
    }
}

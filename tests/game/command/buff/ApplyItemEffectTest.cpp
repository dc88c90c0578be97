/*
 * Checks what using an item sets off: energy pickups, chest contents, research, puzzle pieces,
 * reminders and power-ups. The items and buffs come from the JSON project below, which SetUp puts
 * in place before the base fixture starts. Notices, buff requests and sounds all land in one list,
 * `heard`, so a test can compare their order as well as their content. Most tests go through
 * use(), which adds an item, empties that list and returns only what the use itself wrote.
 * Research and notifications are replaced by fakes that record the calls they get.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../../model/profile/EnergyFixture.h"
#include "game/asset/common/inventory/ItemKinds.h"
#include "game/asset/common/inventory/PowerUPAsset.h"
#include "game/command/buff/ApplyItemEffect.h"
#include "game/model/localNotification/LocalNotifiController.h"
#include "game/model/powerUPs/PowerUPs.h"
#include "game/model/puzzles/Puzzles.h"
#include "game/model/research/Researches.h"
#include "game/model/room/OpenedRoom.h"
#include "game/notify/NtfAnimatePowerUp.h"
#include "game/notify/NtfHexagonItemMach.h"
#include "game/notify/NtfMinigamePairItemMach.h"
#include "game/notify/NtfPlayRoomClosed.h"
#include "game/notify/NtfPlayRoomItemClicked.h"
#include "game/notify/NtfPlayRoomOpened.h"
#include "game/notify/NtfPuzzleChanged.h"
#include "game/notify/NtfPuzzleCompleted.h"

using namespace game;
using namespace profiletest;

namespace {

// Food of four powers, an item with two buffs, a chest of rare finds, two blueprints (one
// used as soon as it comes), a puzzle with its buff, a reminder buff and a power-up.
const char* const PROJECT = R"({"data": {
  "town": [{"name": "first_town"}],
  "playerProfile": {"health": 60, "softCurrency": 500, "hardCurrency": 20},
  "userLevel": [{"name": "1", "experience": 50}, {"name": "2", "experience": 100}],
  "buff": [
    {"name": "nibble", "type": "energy_recover", "power": 1, "duration": 1, "class": "nibble"},
    {"name": "meal", "type": "energy_regen", "power": 10, "duration": 1, "class": "meal"},
    {"name": "feast", "type": "energy_cost_reduction", "power": 25, "duration": 1, "class": "feast"},
    {"name": "water", "type": "full_energy_recovery", "duration": 1, "class": "water"},
    {"name": "lucky", "type": "rare_item_drop", "power": 900, "duration": 1, "class": "lucky"},
    {"name": "coast_15", "type": "research_coast", "power": 15, "duration": 1, "class": "coast_15"},
    {"name": "coast_33", "type": "research_coast", "power": 33, "duration": 1, "class": "coast_33"},
    {"name": "coast_150", "type": "research_coast", "power": 150, "duration": 1, "class": "coast_150"},
    {"name": "star", "type": "get_puzzle_piece", "duration": 1, "class": "star"},
    {"name": "later_gift", "type": "reward_after_complete", "duration": 3, "completeReward": "salt",
     "class": "later_gift"},
    {"name": "vip_pass", "type": "vip", "duration": 1, "class": "vip_pass"}
  ],
  "item": [
    {"name": "soft", "image": "items/soft.png", "limit": 2000000000, "hideInDrop": true},
    {"name": "hard", "image": "items/hard.png", "limit": 2000000000, "hideInDrop": true},
    {"name": "salt", "image": "items/salt.png", "limit": 1000},
    {"name": "gem", "image": "items/gem.png", "limit": 1000},
    {"name": "sealed", "image": "items/sealed.png", "locked": true, "limit": 1000},
    {"name": "cracker", "image": "items/cracker.png", "limit": 50, "buff": ["nibble"]},
    {"name": "soup", "image": "items/soup.png", "limit": 50, "buff": ["meal"]},
    {"name": "cake", "image": "items/cake.png", "limit": 50, "buff": ["feast"]},
    {"name": "flask", "image": "items/flask.png", "limit": 50, "buff": ["water"]},
    {"name": "combo", "image": "items/combo.png", "limit": 50, "buff": ["vip_pass", "meal"]},
    {"name": "ghost_food", "image": "items/ghost.png", "limit": 50, "buff": ["undefined_buff"]},
    {"name": "chest_rare", "type": "chest", "image": "items/chest.png", "limit": 1000,
     "dropItem": [{"name": "gem", "chance": 10}, {"name": "sealed", "chance": 100}]},
    {"name": "chest_inner", "type": "chest", "image": "items/chest.png", "limit": 1000,
     "dropItem": [{"name": "chest_gold", "chance": 100}]},
    {"name": "chest_gold", "type": "chest", "image": "items/gold.png", "use": "auto", "guaranteed": true,
     "dropItem": [{"name": "soft", "count": 10, "chance": 100}]},
    {"name": "plan", "type": "blueprint", "image": "items/plan.png", "limit": 10,
     "requiredItem": [{"name": "soft", "count": 100}, {"name": "salt", "count": 2}]},
    {"name": "kit", "type": "blueprint", "image": "items/kit.png", "use": "auto",
     "requiredItem": [{"name": "salt", "count": 1}]},
    {"name": "star", "type": "puzzle", "image": "items/star.png",
     "piece": ["star_1", "star_2", "star_3"], "lockedPiece": "star_3"},
    {"name": "star_1", "type": "puzzle_piece", "image": "items/star_1.png", "target": "star"},
    {"name": "star_2", "type": "puzzle_piece", "image": "items/star_2.png", "target": "star"},
    {"name": "star_3", "type": "puzzle_piece", "image": "items/star_3.png", "target": "star"},
    {"name": "star_luck", "image": "items/luck.png", "limit": 10, "buff": ["star"]},
    {"name": "star_scrap", "image": "items/scrap.png", "use": "auto", "buff": ["star"]},
    {"name": "gift_box", "image": "items/box.png", "limit": 10, "buff": ["later_gift"]},
    {"name": "bomb", "type": "powerUP", "image": "items/bomb.png", "limit": 10}
  ]
}})";

// Each sound played is heard in line with the item notifications.
struct HeardAudio final : AudioPlayer {
    // A reference to the fixture's own list, not a copy: this is what puts sounds and notices in
    // one sequence. The list must outlive the player.
    std::vector<std::string>& heard;
    explicit HeardAudio(std::vector<std::string>& into) : heard(into) {}
    void startPlayEffect(const std::string& url) override { heard.push_back("sound " + url); }
};

// Records the id of each blueprint whose research is started, in order and with repeats, and
// answers the queries with nothing. A blueprint must have an id, since it is dereferenced
// unchecked.
struct FakeResearches final : Researches {
    std::vector<std::string> started;
    void startCraft(const std::shared_ptr<CraftBlueprintItemAsset>& blueprint) override {
        started.push_back(*blueprint->id());
    }
    bool removeCraft(const std::shared_ptr<CraftItem>&) override { return false; }
    std::vector<double> remainingTimes(const std::string&) const override { return {}; }
    std::vector<std::shared_ptr<CraftBlueprintItemAsset>> getResearchesForLab(
        const std::string&) const override {
        return {};
    }
    std::vector<std::shared_ptr<CraftItem>> getActiveResearchesForLab(const std::string&) const override {
        return {};
    }
};

// Keeps the scheduled notifications whole, so that type and date can be checked; removals are
// ignored and leave the list as it is.
struct FakeNotifications final : LocalNotifiController {
    std::vector<LocalNotification> scheduled;
    void addNotifi(const LocalNotification& notification) override { scheduled.push_back(notification); }
    void removeNotifi(const std::string&) override {}
};

struct ApplyItemEffectTest : EnergyFixture {
    std::shared_ptr<FakeResearches> researches = std::make_shared<FakeResearches>();
    void SetUp() override {
        // Set before the base SetUp, so that every later step can find this project and not
        // another.
        project = PROJECT;
        EnergyFixture::SetUp();
        // The earlier audio player has to be unmapped before the one that writes into `heard`
        // takes its place.
        in.unmap<AudioPlayer>();
        in.map<AudioPlayer>().toValue(std::make_shared<HeardAudio>(heard));
        wiring.commands->map<NtfApplyItemEffect, ApplyItemEffect>();
        // Mapped ahead of start(), as is the command, so both are there for whatever runs from
        // then on.
        in.map<Researches>().toValue(researches);
        start();
        ready();
        record();
        // What add() returns is kept in `listening` with the fixture's other listeners. The line
        // is written when a buff is asked for, whether or not the buff exists.
        listening.push_back(in.getInstance<NtfBuffRequest>()->add(
            [this](const std::string& name) { heard.push_back("request " + name); }));
    }
    // Held and then used: what the use is heard doing, without the add's own notices.
    std::vector<std::string> use(const std::string& id) {
        // Meant for items that wait to be used. One with "use": "auto" is already spent by
        // addItem, and what it did would be lost in the takeHeard() that follows, so the tests add
        // those directly.
        items()->addItem(id, 1, true);
        takeHeard();
        items()->useItem(id);
        return takeHeard();
    }
    std::string drop(uint32_t count) { return "drop energy " + std::to_string(count); }
    void endBuffs() {
        // Loops over a copy, because removeBuff changes the list that buffs() shows.
        for (const auto& buff : std::vector<std::shared_ptr<Buff>>(buffs()->buffs()))
            buffs()->removeBuff(buff->name(), buff->startTime());
    }
};

}  // namespace

// The pickups grow in steps and not in proportion: power 1 gives 1, power 10 gives 5 and power 25
// gives 15.
TEST_F(ApplyItemEffectTest, FoodPlaysTheEatingToneAndShowsEnergyPickupsByItsPower) {
    struct Case {
        const char* item;
        const char* buff;
        uint32_t pickups;
    };
    // "water" has no power: 0 counts as up to 10.
    for (const Case& c : {Case{"cracker", "nibble", 1}, Case{"soup", "meal", 5}, Case{"cake", "feast", 15},
                          Case{"flask", "water", 5}}) {
        SCOPED_TRACE(c.item);
        // The whole sequence is compared, so a line too many or out of place fails too. The item
        // is removed first, the request comes before the sound and the pickups, and the effect
        // notice closes the use.
        EXPECT_EQ(use(c.item), (std::vector<std::string>{"removed " + std::string(c.item),
                                                         std::string("request ") + c.buff,
                                                         std::string("sound ") + ApplyItemEffect::EAT_SOUND,
                                                         drop(c.pickups), "effect " + std::string(c.item)}));
    }
    // The upper end of a step belongs to it: 20 still gives 10, while 20.5 already falls into the
    // next step and gives 15.
    EXPECT_EQ(ApplyItemEffect::energyPickups(20), 10u);
    EXPECT_EQ(ApplyItemEffect::energyPickups(20.5), 15u);
}

TEST_F(ApplyItemEffectTest, TwoBuffsActInTheirOrderAndOneWithoutEffectIsOnlyRequested) {
    // "vip_pass" is requested first but brings neither sound nor pickups. The one sound and the 5
    // pickups come from "meal" with its power of 10, and the effect notice is sent once for the
    // item, not once for each buff.
    EXPECT_EQ(use("combo"), (std::vector<std::string>{"removed combo", "request vip_pass", "request meal",
                                                      std::string("sound ") + ApplyItemEffect::EAT_SOUND,
                                                      drop(5), "effect combo"}));
    // A buff without a definition is asked for, adds nothing and does nothing here.
    EXPECT_EQ(use("ghost_food"), (std::vector<std::string>{"removed ghost_food", "request undefined_buff",
                                                           "effect ghost_food"}));
}

// The item is still spent, the buff still requested and the effect still announced. Only the sound
// and the pickups are missing, compared with the "soup" row of the food test.
TEST_F(ApplyItemEffectTest, BeforeTheBuffsAreLoadedARequestHasNoEffectHere) {
    ServerAPI::setPlayerReady(false);
    buffs()->remove();
    EXPECT_EQ(use("soup"), (std::vector<std::string>{"removed soup", "request meal", "effect soup"}));
}

// "gem" has a chance of 10 and "sealed" one of 100, but "sealed" is locked. Forty openings should
// give about 4 gems, well inside the bounds of more than 0 and fewer than 20.
TEST_F(ApplyItemEffectTest, AChestYieldsNoLockedItemAndTheRareDropBuffRaisesItsChances) {
    constexpr int OPENED = 40;
    for (int i = 0; i < OPENED; ++i) use("chest_rare");
    const int32_t plain = items()->getItemCount("gem");
    EXPECT_GT(plain, 0);
    EXPECT_LT(plain, OPENED / 2) << "a chance of 10 %";
    buffs()->addNewBuff("lucky");
    for (int i = 0; i < OPENED; ++i) use("chest_rare");
    // The buff raises the chance in proportion: 10 % and 900 % of it more make 100 %, so each of
    // the 40 openings adds exactly one gem. Adding more openings keeps this exact, whereas the
    // count before the buff is random.
    EXPECT_EQ(items()->getItemCount("gem"), plain + OPENED) << "900 % more makes it certain";
    // Covers all 80 openings, with and without the buff: being locked outweighs even a chance of
    // 100.
    EXPECT_EQ(items()->getItemCount("sealed"), 0);
}

// "chest_gold" is used as soon as it comes, so its 10 soft arrive while "chest_inner" is still
// being used. A gain of 20 would mean that the inner chest had paid out twice.
TEST_F(ApplyItemEffectTest, AGuaranteedChestInsideAChestIsGivenOnce) {
    const int32_t soft = items()->getItemCount("soft");
    use("chest_inner");
    EXPECT_EQ(items()->getItemCount("soft"), soft + 10);
}

TEST_F(ApplyItemEffectTest, ABlueprintTakesItsSoftCostLessTheResearchDiscount) {
    struct Case {
        const char* buff;
        int32_t taken;
    };
    // The discount is a percentage of the 100 soft the plan costs: 15 leaves 85 and 33 leaves 67.
    // With 150 the cost stops at 0 and does not turn into a gain of 50. The empty name stands for
    // no buff at all.
    for (const Case& c : {Case{"", 100}, Case{"coast_15", 85}, Case{"coast_33", 67}, Case{"coast_150", 0}}) {
        SCOPED_TRACE(c.buff);
        if (*c.buff) buffs()->addNewBuff(c.buff);
        // Each plan uses up both salt, so every row needs a new pair; the discount touches the
        // soft cost only.
        items()->addItem("salt", 2, true);
        const int32_t soft = items()->getItemCount("soft");
        const auto heardNow = use("plan");
        // Index 0 is the removal of the plan. It has no buff, so no request comes between that and
        // the sound.
        EXPECT_EQ(heardNow.at(1), std::string("sound ") + ApplyItemEffect::USE_ITEM_SOUND);
        EXPECT_EQ(items()->getItemCount("soft"), soft - c.taken);
        EXPECT_EQ(items()->getItemCount("salt"), 0);
        // Without this the discount of one row would still be running in the next.
        endBuffs();
    }
    // Research starts in all four rows, also in the one where the discount brings the soft cost to
    // nothing.
    EXPECT_EQ(researches->started, (std::vector<std::string>(4, "plan")));
    // A negative discount never costs more than the count.
    EXPECT_EQ(ApplyItemEffect::softCost(100, -50), 100);
    // 15 % of 10 is 1.5, which leaves 8.5 and so a cost of 8.
    EXPECT_EQ(ApplyItemEffect::softCost(10, 15), 8) << "the fraction is cut";
}

// The use spent the blueprint before its ingredients were checked: a short ingredient
// takes nothing and gives the blueprint back, also one used as soon as it comes (which
// must not be used again by its return).
TEST_F(ApplyItemEffectTest, ABlueprintShortOfAnIngredientTakesNothingAndIsGivenBack) {
    // The plan needs 100 soft and 2 salt, and only the salt is short. The soft count checked below
    // therefore shows that no ingredient is taken before all of them are found to suffice.
    items()->addItem("plan", 1, true);
    items()->addItem("salt", 1, true);
    const int32_t soft = items()->getItemCount("soft");
    // Drops the notices of the two adds, so that an "added plan 1" found later can only come from
    // the blueprint's return.
    takeHeard();
    items()->useItem("plan");
    EXPECT_EQ(items()->getItemCount("plan"), 1) << "the blueprint is back";
    EXPECT_EQ(items()->getItemCount("soft"), soft);
    EXPECT_EQ(items()->getItemCount("salt"), 1);
    const auto heardNow = takeHeard();
    EXPECT_EQ(std::count(heardNow.begin(), heardNow.end(), "added plan 1"), 1) << "announced";
    EXPECT_EQ(std::count(heardNow.begin(), heardNow.end(), "drop items/plan.png 1"), 0) << "not dropped";

    // Takes the last salt away, which leaves the kit short of its single ingredient. The kit is
    // used on arrival, fails and comes back within the one addItem call.
    items()->removeItem("salt", 1);
    items()->addItem("kit", 1, true);
    EXPECT_EQ(items()->getItemCount("kit"), 1) << "kept, and used once only";
    EXPECT_TRUE(researches->started.empty());

    // With the ingredient the kit starts its research as soon as it comes.
    items()->addItem("salt", 1, true);
    // One kit is still held from before. The new one makes two, its use spends one together with
    // the salt, and one remains.
    items()->addItem("kit", 1, true);
    EXPECT_EQ(items()->getItemCount("kit"), 1) << "the new one is spent, the kept one stays";
    EXPECT_EQ(items()->getItemCount("salt"), 0);
    // The list holds no "plan" and just one "kit", so neither of the failed uses above reached the
    // research.
    EXPECT_EQ(researches->started, std::vector<std::string>{"kit"});
}

TEST_F(ApplyItemEffectTest, APuzzleBuffGivesAPieceOfItsPuzzleNotHeldNorLocked) {
    in.map<NtfPuzzleChanged>().asSingleton();
    in.map<NtfPuzzleCompleted>().asSingleton();
    in.map<Puzzles>().asSingleton();
    // Holding "star_1", with "star_3" locked, leaves "star_2" as the only choice, which makes the
    // result certain whatever way a piece is picked.
    items()->addItem("star_1", 1, true);
    // Index 2 here, unlike the blueprint's 1, because the request for the buff stands between the
    // removal and the sound.
    EXPECT_EQ(use("star_luck").at(2), std::string("sound ") + ApplyItemEffect::USE_ITEM_SOUND);
    EXPECT_EQ(items()->getItemCount("star_2"), 1) << "the one piece neither held nor locked";
    EXPECT_TRUE(in.getInstance<Puzzles>()->haveNewPiece());
    // None is left: the locked piece is never given.
    use("star_luck");
    // The count stays at 1 and does not become 2: a piece already held is not given again when the
    // choice has run out.
    EXPECT_EQ(items()->getItemCount("star_2"), 1);
    EXPECT_EQ(items()->getItemCount("star_3"), 0);

    // An item used as it comes gives its piece inside its use.
    items()->removeItem("star_2", 1);
    // "star_2" was just taken away so that it can be given once more. Clearing the cases keeps
    // that removal out of those examined below.
    clearCases();
    items()->addItem("star_scrap", 1);
    EXPECT_EQ(items()->getItemCount("star_2"), 1);
    EXPECT_EQ(items()->getItemCount("star_scrap"), 0);
    const auto cases = pendingCases();
    ASSERT_FALSE(cases.empty());
    // Guards the index below: size() is unsigned, so subtracting 2 from a smaller size would wrap
    // round to a huge number.
    ASSERT_GE(cases.size(), 2u);
    // One case must carry both changes, the spent scrap at 0 and the new piece at 1. Comparing
    // find() with 0 asks for a match at the very start, so more text may follow it.
    EXPECT_EQ(cases[cases.size() - 2].find("item_used: item star_scrap amount=0; item star_2 amount=1"), 0u)
        << cases[cases.size() - 2];
}

TEST_F(ApplyItemEffectTest, AReminderBuffSchedulesItsNotificationAndAPowerUpFires) {
    const auto notifications = std::make_shared<FakeNotifications>();
    // The registry's bomb needs the room's holder and what a click sends.
    in.map<NtfPlayRoomOpened>().asSingleton();
    in.map<NtfPlayRoomClosed>().asSingleton();
    in.map<OpenedRoom>().asSingleton();
    in.map<NtfMinigamePairItemMach>().asSingleton();
    in.map<NtfHexagonItemMach>().asSingleton();
    in.map<NtfPlayRoomItemClicked>().asSingleton();
    in.map<NtfAnimatePowerUp>().asSingleton();
    // Created here but mapped only after the first uses, so those run while the injector knows
    // neither the registry nor the notification controller.
    const auto powerUPs = std::make_shared<PowerUPs>();
    // Without them both are skipped.
    use("gift_box");
    use("bomb");
    in.map<LocalNotifiController>().toValue(notifications);
    in.map<PowerUPs>().toValue(powerUPs);
    // The registry was made by hand, so it is injected by hand too, and that has to happen before
    // register_() sets up its power-ups.
    in.injectInto(powerUPs);
    powerUPs->register_();
    use("gift_box");
    // A size of 1 after two gift boxes shows that the first was skipped and not kept for later.
    ASSERT_EQ(notifications->scheduled.size(), 1u);
    EXPECT_EQ(notifications->scheduled[0].type, "reward_after_complete");
    // The buff's duration of 3 counts as hours: 3 * 3600 * 1000 is 10,800,000 ms after the present
    // time of the fixture's clock. The comparison is exact, so the clock must not move between the
    // use and this line.
    EXPECT_EQ(notifications->scheduled[0].date, static_cast<double>(clock.nowMs()) + 3 * 3600 * 1000);
    use("bomb");
    EXPECT_EQ(in.getInstance<OpenedRoom>()->bombUseCount, 1) << "only the second use fired";
}

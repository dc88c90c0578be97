/*
 * Builds project settings, the player profile, scoring, marathon, leveling, stats, buffs, bank
 * packs and special offers from JSON text and checks their defaults, conversions and errors. Each
 * test constructs one asset or list and reads it through its getters; nothing is shared between
 * tests but the helper settings(). Time units depend on the attribute, so the expected
 * milliseconds record which unit a key is written in. Sentinels such as -1, NaN, "none" and an
 * empty optional all stand for a missing value, depending on the getter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/asset/common/RecordFixtures.h"
#include "game/asset/common/bank/BankAssetList.h"
#include "game/asset/common/buffs/BuffAssetList.h"
#include "game/asset/common/levels/UserLevelingAsset.h"
#include "game/asset/common/settings/MarathonAsset.h"
#include "game/asset/common/settings/PlayRoomScoreAsset.h"
#include "game/asset/common/settings/PlayerProfileAsset.h"
#include "game/asset/common/settings/ProjectSettingsAsset.h"
#include "game/asset/common/specialOffer/SpecialOfferAssetList.h"
#include "game/asset/common/stat/StatAssetList.h"
#include "game/asset/common/stat/StatModifiersList.h"
#include "game/model/cases/EventStatus.h"
#include "game/model/cases/EventType.h"
#include "game/model/room/ModifierType.h"
#include "game/model/stat/Stat.h"
#include "game/model/stat/StatFunc.h"

using namespace game;
using namespace recordtest;
using platform::core::Value;
using Strings = std::vector<std::string>;

namespace {

ProjectSettingsAsset settings(const std::string& section) {
    return ProjectSettingsAsset(scope(), json(section));
}

}  // namespace

TEST(ProjectSettingsAsset, AnAbsentSectionGivesEveryDefault) {
    const ProjectSettingsAsset s(scope(), Value());
    EXPECT_TRUE(s.enableIntroVideo());
    EXPECT_EQ(s.showBenPackageAfter(), "2");
    EXPECT_EQ(s.showRateUsAfter(), "1");
    EXPECT_EQ(&s.notifyEventParams().event(), &EventType::QUEST);
    EXPECT_EQ(&s.notifyEventParams().status(), &EventStatus::COMPLETED);
    EXPECT_EQ(s.notifyEventParams().location(), Strings({"3"}));
    // The timer defaults in milliseconds are one hour here, six hours for adRewardTimer and four
    // hours for decorAdTimer.
    EXPECT_EQ(s.craftAdTimer(), 3600000);
    EXPECT_EQ(s.craftAdCount(), 3);
    EXPECT_EQ(s.craftAdSpeedUp(), 5);
    EXPECT_EQ(s.adRewardTimer(), 21600000);
    EXPECT_EQ(s.adRewardEnergy(), 30);
    EXPECT_EQ(s.decorAdTimer(), 14400000);
}

TEST(ProjectSettingsAsset, TimersConvertTheirUnitsToWholeMilliseconds) {
    const auto s = settings(R"({"craftAdTimer": 1.5, "adRewardTimer": 0.5, "decorAdTimer": "2",
                                "craftAdSpeedUp": 7.9, "enableIntroVideo": "false"})");
    // craftAdTimer is in minutes, the other two timers in hours: 1.5 * 60000 = 90000 and 0.5 *
    // 3600000 = 1800000. Multiplying comes before cutting, so fractions count.
    EXPECT_EQ(s.craftAdTimer(), 90000);
    EXPECT_EQ(s.adRewardTimer(), 1800000);
    // Numbers and flags may also be written as text: "2" is two hours and "false" switches the
    // video off.
    EXPECT_EQ(s.decorAdTimer(), 7200000);
    EXPECT_EQ(s.craftAdSpeedUp(), 7);
    EXPECT_FALSE(s.enableIntroVideo());
}

TEST(ProjectSettingsAsset, TheNotificationTriggerReadsItsAttributesAndValue) {
    const auto s = settings(R"({"notifyRequestonEvent": {"type": "item", "status": "received",
                                                          "value": "case_2:lamp"}})");
    EXPECT_EQ(&s.notifyEventParams().event(), &EventType::ITEM);
    EXPECT_EQ(&s.notifyEventParams().status(), &EventStatus::RECEIVED);
    EXPECT_EQ(s.notifyEventParams().location(), Strings({"case_2", "lamp"}));
    // An array under the key has no attributes: both take their defaults.
    const auto listed = settings(R"({"notifyRequestonEvent": [{"type": "item", "value": "7"}]})");
    EXPECT_EQ(&listed.notifyEventParams().event(), &EventType::QUEST);
    // The value is still taken from the element inside the array, although its type "item" is
    // ignored.
    EXPECT_EQ(listed.notifyEventParams().location(), Strings({"7"}));
    EXPECT_EQ(failureOf([] { settings(R"({"notifyRequestonEvent": {"type": "weather"}})"); }),
              "Value weather not exists in EventType");
}

TEST(PlayerProfileAsset, ReadsStartValuesWithTheirUnits) {
    const PlayerProfileAsset p(scope(), json(R"({"health": 50, "healthPointRecoveryTime": 300,
        "softCurrency": 500, "startItems": {"dropItem": [{"name": "coffee", "count": 3}, {"name": "key"}]}})"));
    EXPECT_EQ(p.health(), 50);
    EXPECT_EQ(p.healthByLevel(), 10);
    // The recovery time is in seconds: 300 gives 300000 ms.
    EXPECT_EQ(p.healthPointRecoveryTime(), 300000);
    EXPECT_EQ(p.softCurrency(), 500);
    // -1 marks a hard currency amount that is not given, which keeps it apart from a written 0.
    EXPECT_EQ(p.hardCurrency(), -1);
    // The start items sit one level deeper, under dropItem, and a missing count means one piece.
    ASSERT_EQ(p.startItems().size(), 2u);
    EXPECT_EQ(p.startItems()[0]->id(), "coffee");
    EXPECT_EQ(p.startItems()[0]->count(), 3);
    EXPECT_EQ(p.startItems()[1]->count(), 1);
    EXPECT_EQ(p.playerRoomOpenType(), "");
    EXPECT_EQ(p.playerRoomOpenValue(), "1");
}

TEST(PlayRoomScoreAsset, TheLastPenaltyServesEveryFurtherOne) {
    const PlayRoomScoreAsset score(scope(), json(R"({"missTime": 4, "missclickCount": 3,
                                                     "missclick": {"time": [5, 10, "15"]}})"));
    EXPECT_EQ(score.missTime(), 4);
    EXPECT_EQ(score.missclickCount(), 3);
    // The "15" written as text is converted like the numbers beside it.
    EXPECT_EQ(score.missClickTimePunishment(), (std::vector<int32_t>{5, 10, 15}));
    // Penalties count from 1: the first costs 5 seconds and the third 15. Any later one, such as 4
    // or 40, takes the last entry instead of running past the list, and 0 costs nothing.
    const std::vector<std::pair<int32_t, int32_t>> cases = {{1, 5},  {2, 10},  {3, 15},
                                                            {4, 15}, {40, 15}, {0, 0}};
    for (const auto& [penalty, seconds] : cases) EXPECT_EQ(score.timePunishment(penalty), seconds) << penalty;
}

TEST(PlayRoomScoreAsset, WithoutPenaltyTimesAMissClickCostsNothing) {
    // Three shapes of nothing: no missclick, a missclick without time, and an empty time list.
    // There is no last entry to repeat, so timePunishment() has to return 0 before it picks one.
    for (const char* section :
         {R"({"missTime": 4})", R"({"missclick": {}})", R"({"missclick": {"time": []}})"}) {
        const PlayRoomScoreAsset score(scope(), json(section));
        EXPECT_TRUE(score.missClickTimePunishment().empty()) << section;
        EXPECT_EQ(score.timePunishment(1), 0) << section;
    }
}

TEST(MarathonAsset, ReadsDaysInFileOrderAndOneQuestGivenAlone) {
    const MarathonAsset m(scope(),
                          json(R"({"marathon": {"resumeCost": 12, "showAfterQuest": "1.3", "reward": [
        {"day": "1", "item": [{"value": "soft", "count": "150"}]},
        {"day": "2", "item": [{"value": "coffee", "count": 2}]}]}})"));
    EXPECT_EQ(m.resumeCost(), 12);
    EXPECT_EQ(m.showAfterQuest(), Strings({"1.3"}));
    ASSERT_EQ(m.rewards().size(), 2u);
    // The day stays text, while a count is converted to a number even when it is written as "150".
    EXPECT_EQ(m.rewards()[0].day, "1");
    EXPECT_EQ(m.rewards()[0].item, "soft");
    EXPECT_EQ(m.rewards()[0].count, 150);
    EXPECT_EQ(m.rewards()[1].item, "coffee");
    EXPECT_TRUE(MarathonAsset(scope(), json("{}")).rewards().empty());
}

TEST(UserLevelingAsset, LooksLevelsUpByNameAndGrowsPastTheTable) {
    // The levels are out of order in the file on purpose: a lookup by position would give 300 for
    // level 1 instead of 100.
    const UserLevelingAsset levels(scope(), json(R"({"userLevel": [
        {"name": "2", "experience": 300}, {"name": "1", "experience": 100, "softMoney": 20, "rewardID": ["a", "b"]},
        {"name": "3", "experience": 600, "hardMoney": 0}], "experienceAfterLastLevel": 250})"));
    EXPECT_EQ(levels.levelsCount(), 3);
    EXPECT_EQ(levels.getExperience(1), 100);
    EXPECT_EQ(levels.getExperience(3), 600);
    // A level outside the table gives -1 here, whereas getExperienceForLevel() below goes on
    // calculating.
    EXPECT_EQ(levels.getExperience(4), -1);
    EXPECT_EQ(levels.getLevelAsset(4), nullptr);
    EXPECT_EQ(levels.getLevelAsset(1)->softMoney(), 20);
    EXPECT_EQ(levels.getLevelAsset(1)->hardMoney(), 1);
    // A written 0 is not the default: the level pays no hard currency.
    EXPECT_EQ(levels.getLevelAsset(3)->hardMoney(), 0);
    EXPECT_EQ(levels.getLevelAsset(1)->rewardIdList(), Strings({"a", "b"}));
    EXPECT_EQ(levels.getExperienceForLevel(3), 600);
    // Past the table the result is the number of levels beyond it times experienceAfterLastLevel:
    // level 4 gives 1 * 250 and level 5 gives 2 * 250. The 600 of the last level is not added, so
    // the value drops after level 3.
    EXPECT_EQ(levels.getExperienceForLevel(4), 250);
    EXPECT_EQ(levels.getExperienceForLevel(5), 500);

    const UserLevelingAsset defaults(scope(), json("{}"));
    EXPECT_EQ(defaults.expAfterLastLevel(), 200);
    EXPECT_EQ(defaults.priceForOneHourCraft(), 6);
    EXPECT_EQ(defaults.priceForOneHourDecorUpgrade(), 6);
    // With an empty table counting starts from 0: level 2 is 2 * 200.
    EXPECT_EQ(defaults.getExperienceForLevel(2), 400);
    EXPECT_EQ(failureOf([] {
                  UserLevelingAsset(scope(), json(R"({"userLevel": [{"name": "1"}, {"name": "1"}]})"));
              }),
              "AssetStorage [AssetStorage userLevel] already contains item 1");
}

TEST(StatRecords, BaseValuesAndModifiersWithTheirEnumerations) {
    const StatAssetList stats(
        scope(), json(R"({"stat": [{"name": "bombCount", "value": 3.8}, {"name": "comboMax"}]})"));
    // The base value is cut to a whole number, 3.8 to 3. A stat listed without a value gives 0,
    // and one that is not listed gives null.
    EXPECT_EQ(stats.getAssetByType(Stat::BOMB_COUNT)->value(), 3);
    EXPECT_EQ(stats.getAssetByType(Stat::COMBO_MAX)->value(), 0);
    EXPECT_EQ(stats.getAssetByType(Stat::OVER_TIME), nullptr);

    const StatModifiersList mods(scope(), json(R"({"statModf": [
        {"statID": "overTime", "statType": "add", "statValue": 15},
        {"statID": "laserCount", "statType": "set", "statValue": 2, "modifierType": "base"}]})"));
    EXPECT_EQ(&mods.getStatModifierAssetAt(0)->stat(), &Stat::OVER_TIME);
    EXPECT_EQ(&mods.getStatModifierAssetAt(0)->statFunc(), &StatFunc::ADD);
    EXPECT_EQ(mods.getStatModifierAssetAt(0)->value(), 15);
    // A modifier applies to the current value unless modifierType says otherwise.
    EXPECT_EQ(&mods.getStatModifierAssetAt(0)->modifierType(), &ModifierType::CURRENT);
    EXPECT_EQ(&mods.getStatModifierAssetAt(1)->modifierType(), &ModifierType::BASE);

    // Each row breaks one enumeration. The first has no statID, which reads as an empty name and
    // leaves two blanks in the message.
    const std::vector<std::pair<std::string, std::string>> bad = {
        {R"({"statType": "add"})", "Value  not exists in Stat"},
        {R"({"statID": "speed", "statType": "add"})", "Value speed not exists in Stat"},
        {R"({"statID": "overTime", "statType": "pow"})", "Value pow not exists in StatFunc"},
        {R"({"statID": "overTime", "statType": "add", "modifierType": "max"})",
         "Value max not exists in ModifierType"}};
    // The init-capture is needed because C++17 lambdas cannot capture structured bindings.
    for (const auto& [entry, message] : bad)
        EXPECT_EQ(failureOf([&, entry = entry] {
                      StatModifiersList(scope(), json(R"({"statModf": [)" + entry + "]}"));
                  }),
                  message)
            << entry;
}

TEST(BuffAsset, DefaultsAndTheListKeyedByName) {
    const BuffAssetList buffs(scope(), json(R"({"buff": [
        {"name": "espresso", "type": "energy_regen", "power": 0.25, "duration": 2, "class": "drink"},
        {"name": "drink", "maxCount": 2, "endless": true}]})"));
    const auto espresso = buffs.getBuffAsset("espresso");
    EXPECT_EQ(espresso->type(), "energy_regen");
    // Power keeps its fraction, and duration is passed on as written, without a change of unit.
    EXPECT_EQ(espresso->power(), 0.25);
    EXPECT_EQ(espresso->duration(), 2);
    EXPECT_EQ(espresso->buffClass(), "drink");
    EXPECT_EQ(espresso->maxCount(), 1);
    EXPECT_EQ(espresso->icon(), "none");
    EXPECT_FALSE(espresso->completeReward().has_value());
    const auto drink = buffs.getBuffAsset("drink");
    // A duration that is not given is -1, not 0. Here the entry is marked endless as well, but
    // that is a flag of its own.
    EXPECT_EQ(drink->duration(), -1);
    EXPECT_TRUE(drink->endless());
    EXPECT_EQ(drink->maxCount(), 2);
    EXPECT_EQ(drink->buffClass(), "none");
    EXPECT_EQ(buffs.getBuffAsset("tea"), nullptr);
    EXPECT_TRUE(BuffAssetList(scope()).empty());
    // Two buffs without a name are both "none".
    EXPECT_EQ(failureOf([] { BuffAssetList(scope(), json(R"({"buff": [{"power": 1}, {"power": 2}]})")); }),
              "AssetStorage [AssetStorage buff] already contains item none");
}

TEST(BankAsset, PacksWithAndWithoutStoreProduct) {
    const BankAssetList bank(scope(), json(R"({"bank": [
        {"name": "hard_1", "sku": "kestrova.hard.1", "addMoneyCount": 50, "itemId": "hard", "mark": "best"},
        {"name": "soft_1", "price": 20, "addMoneyCount": 1000, "itemId": "soft", "type": "event"}]})"));
    const auto store = bank.getBankAssetAt(0);
    EXPECT_TRUE(store->isMarketItem());
    EXPECT_EQ(store->sku(), "kestrova.hard.1");
    EXPECT_EQ(store->addCount(), 50);
    // A pack without a price gives NaN. It is unequal even to itself, so it has to be tested with
    // isnan; EXPECT_EQ would fail.
    EXPECT_TRUE(std::isnan(store->price()));
    EXPECT_EQ(store->type(), BankAsset::BANK_ITEM);
    const auto hardBought = bank.getBankAsset("soft_1");
    // A pack counts as a store product when it has a sku; soft_1 has none and carries a price
    // instead.
    EXPECT_FALSE(hardBought->isMarketItem());
    EXPECT_EQ(hardBought->sku(), "none");
    EXPECT_EQ(hardBought->price(), 20);
    EXPECT_EQ(hardBought->type(), BankAsset::EVENT_OFFER);
    EXPECT_EQ(hardBought->displayMoney(), "none");
    EXPECT_EQ(bank.getBankAssetAt(2), nullptr);
}

TEST(SpecialOfferAsset, CoolDownsInHoursKeepNeverAsMinusOne) {
    const SpecialOfferAssetList offers(scope(), json(R"({"specialoffer": [
        {"name": "o1", "sku": "kestrova.offer.1", "itemID": "chest_1", "duration": 0.5, "showAfterPurchase": 24,
         "discount": 2.5, "onEvent": {"type": "quest_complete", "value": "case_1.1.2"}},
        {"name": "o2", "duration": 48, "priority": 3, "onEvent": {"type": "payment"}}]})"));
    const auto first = offers.getSpecialOfferAsset("o1");
    // Hours become milliseconds with the fraction kept: 0.5 * 3600000 = 1800000, and 24 hours give
    // 86400000.
    EXPECT_EQ(first->duration(), 1800000);
    EXPECT_EQ(first->showAfterPurchase(), 86400000);
    EXPECT_EQ(first->showAfterTime(), SpecialOfferAsset::NEVER);
    EXPECT_EQ(first->openEventType(), SpecialOfferAsset::OPEN_TYPE_QUEST);
    // The trigger value stays one text; unlike the ids of eventParams() it is not split.
    EXPECT_EQ(first->openEventValue(), "case_1.1.2");
    EXPECT_EQ(first->itemId(), "chest_1");
    const auto second = offers.getSpecialOfferAsset("o2");
    EXPECT_EQ(second->duration(), 172800000);
    // The missing value must skip the conversion: -1 multiplied like an hour would be -3600000 and
    // no longer match NEVER.
    EXPECT_EQ(second->showAfterPurchase(), -1);
    EXPECT_EQ(second->priority(), 3);
    EXPECT_FALSE(second->openEventValue().has_value());
    // The type is required, unlike in the notification trigger above. The rows are no onEvent, an
    // onEvent without type, and an array, whose inner type is not looked at.
    for (const char* entry : {R"({"name": "x"})", R"({"name": "x", "onEvent": {"value": "2"}})",
                              R"({"name": "x", "onEvent": [{"type": "payment"}]})"})
        EXPECT_EQ(failureOf([&] {
                      SpecialOfferAssetList(scope(), json(std::string(R"({"specialoffer": )") + entry + "}"));
                  }),
                  "Attribute type not found in onEvent")
            << entry;
}

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/asset/common/AssetEnvironment.h"
#include "game/asset/common/inventory/ItemKinds.h"
#include "game/model/research/CraftItem.h"
#include "game/model/text/ClockText.h"
#include "game/view/laboratory/CraftBlueprintListMediator.h"
#include "game/view/laboratory/CraftBlueprintMediator.h"
#include "game/view/laboratory/CraftBlueprintView.h"
#include "game/view/laboratory/CraftSlotMediator.h"
#include "game/view/laboratory/CraftSlotView.h"
#include "game/view/laboratory/LaboratoryMediator.h"
#include "game/view/laboratory/LaboratoryScreenMediator.h"
#include "platform/core/Clock.h"
#include "platform/runtime/EventLoop.h"

using namespace game;

namespace {

std::shared_ptr<CraftBlueprintItemAsset> blueprint(const std::string& json) {
    return std::make_shared<CraftBlueprintItemAsset>(std::make_shared<AssetEnvironment>("common", nullptr),
                                                     platform::core::Value::fromJson(json));
}

std::vector<std::string> ids(const std::vector<std::shared_ptr<CraftBlueprintItemAsset>>& list) {
    std::vector<std::string> names;
    names.reserve(list.size());
    for (const auto& entry : list) names.push_back(entry->id().value_or(""));
    return names;
}

}  // namespace

// The speed-up costs a sixtieth of the hourly price for each minute begun, the product
// rounded up; nothing once no time is left.
TEST(LaboratoryRules, TheSpeedUpPriceCountsEachMinuteBegun) {
    struct Case {
        int64_t remainingMs;
        double hourly;
        int32_t price;
    };
    const std::vector<Case> cases = {
        {30'000, 6, 1},      {600'000, 6, 1},     {601'000, 6, 2},
        {59 * 60'000, 6, 6}, {61 * 60'000, 6, 7}, {60 * 60'000, 6, 6},
        {1, 60, 1},          {90'000, 60, 2},     {25 * 3'600'000LL, 60, 1500},
        {0, 6, 0},           {-5'000, 6, 0},      {30'000, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CraftSlotMediator::speedUpPrice(c.remainingMs, c.hourly), c.price)
            << c.remainingMs << " ms at " << c.hourly << " an hour";
}

// A trade place lists the most owned first, the quickest among equal counts, and keeps the
// configuration's order among blueprints equal in both.
TEST(LaboratoryRules, ATradePlaceOrdersByCountThenCraftTime) {
    const auto x = blueprint(R"({"name": "x", "type": "blueprint", "craftTime": 600})");
    const auto y = blueprint(R"({"name": "y", "type": "blueprint", "craftTime": 60})");
    const auto z = blueprint(R"({"name": "z", "type": "blueprint", "craftTime": 300})");
    const auto w = blueprint(R"({"name": "w", "type": "blueprint", "craftTime": 300})");
    const std::map<std::string, int32_t> owned = {{"x", 2}, {"y", 0}, {"z", 2}, {"w", 2}};
    const auto count = [&](const std::string& id) { return owned.at(id); };
    EXPECT_EQ(ids(CraftBlueprintListMediator::tradeOrder({x, y, z}, count)),
              (std::vector<std::string>{"z", "x", "y"}));
    EXPECT_EQ(ids(CraftBlueprintListMediator::tradeOrder({x, z, w, y}, count)),
              (std::vector<std::string>{"z", "w", "x", "y"}));
    EXPECT_EQ(ids(CraftBlueprintListMediator::tradeOrder({w, x, z, y}, count)),
              (std::vector<std::string>{"w", "z", "x", "y"}));
    EXPECT_TRUE(CraftBlueprintListMediator::tradeOrder({}, count).empty());
    EXPECT_TRUE(CraftBlueprintListMediator::laboratoryProper("harbour_lab"));
    EXPECT_TRUE(CraftBlueprintListMediator::laboratoryProper("lab_chemist"));
    EXPECT_FALSE(CraftBlueprintListMediator::laboratoryProper("craft_buro"));
}

// The card's cost and time follow the research buffs: a 15 % discount shows 127 of 150,
// half the time of an hour reads 00:30:00, and hours are not capped.
TEST(LaboratoryRules, TheCardShowsTheReducedCostAndTime) {
    EXPECT_EQ(CraftBlueprintMediator::reducedCost(150, 15), 127);
    EXPECT_EQ(CraftBlueprintMediator::reducedCost(150, 0), 150);
    EXPECT_EQ(CraftBlueprintMediator::reducedCost(30, 100), 0);
    EXPECT_EQ(ClockText::format(CraftBlueprintMediator::reducedTime(3'600'000, 50)), "00:30:00");
    EXPECT_EQ(ClockText::format(CraftBlueprintMediator::reducedTime(3'600'000, 0)), "01:00:00");
    EXPECT_EQ(ClockText::format(CraftBlueprintMediator::reducedTime(25 * 3'600'000.0, 0)), "25:00:00");
    EXPECT_EQ(ClockText::format(CraftBlueprintMediator::reducedTime(3'600'000, 150)), "00:00:00");
}

// Three requirements make the recipe card, any other number the examination card.
TEST(LaboratoryRules, TheNumberOfRequirementsChoosesTheCard) {
    EXPECT_EQ(
        CraftBlueprintView::clipFor(*blueprint(
            R"({"name": "a", "type": "blueprint", "requiredItem": [{"name": "ink"}, {"name": "paper", "count": 3}]})")),
        CraftBlueprintView::EXAMINATION);
    EXPECT_EQ(
        CraftBlueprintView::clipFor(*blueprint(
            R"({"name": "b", "type": "blueprint", "requiredItem": [{"name": "ink"}, {"name": "paper"}, {"name": "soft", "count": 30}]})")),
        CraftBlueprintView::RECIPE);
    EXPECT_EQ(CraftBlueprintView::clipFor(*blueprint(R"({"name": "c", "type": "blueprint"})")),
              CraftBlueprintView::EXAMINATION);
}

// The laboratory's sound: the chemist's and the hacker's their own, every other place the
// pathologist's.
TEST(LaboratoryRules, EachLaboratoryPlaysItsSound) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"lab_chemist", "app:/common/sounds/sounds/ResearchXim.mp3"},
        {"lab_hacker", "app:/common/sounds/sounds/ResearchXak.mp3"},
        {"lab_pathologist", "app:/common/sounds/sounds/ResearchPat.mp3"},
        {"craft_buro", "app:/common/sounds/sounds/ResearchPat.mp3"},
        {"harbour_lab", "app:/common/sounds/sounds/ResearchPat.mp3"},
    };
    for (const auto& [name, sound] : cases) EXPECT_EQ(LaboratoryMediator::soundFor(name), sound) << name;
}

// The slots take researches in order: the first free open slot, none once both are taken
// or locked; the cards are disabled once no open slot is left, and a taken result frees
// its slot.
TEST(LaboratoryRules, ResearchesFillTheOpenSlotsInOrder) {
    platform::core::VirtualClock clock;
    platform::runtime::EventLoop loop(clock);
    const auto chart = blueprint(R"({"name": "bp_chart", "type": "blueprint", "craftTime": 60})");
    const auto research = [&] { return std::make_shared<CraftItem>(chart, 0, 0, loop); };
    using Place = std::optional<bool>;
    {
        SCOPED_TRACE("both slots open");
        CraftSlotView first(CraftSlotView::ITEM, "harbour_lab", true, true);
        CraftSlotView second(CraftSlotView::ITEM, "harbour_lab", true);
        const auto a = research(), b = research(), c = research();
        EXPECT_EQ(LaboratoryScreenMediator::placeInSlots(first, second, a), Place(false));
        EXPECT_EQ(LaboratoryScreenMediator::placeInSlots(first, second, b), Place(true));
        EXPECT_EQ(LaboratoryScreenMediator::placeInSlots(first, second, c), std::nullopt);
        EXPECT_EQ(first.craftItem(), a);
        EXPECT_EQ(second.craftItem(), b);
        EXPECT_FALSE(LaboratoryScreenMediator::removeFromSlots(first, second, c));
        EXPECT_TRUE(LaboratoryScreenMediator::removeFromSlots(first, second, b));
        EXPECT_TRUE(second.isEmpty());
        EXPECT_EQ(first.craftItem(), a);
    }
    {
        SCOPED_TRACE("the second slot locked");
        CraftSlotView first(CraftSlotView::ITEM, "harbour_lab", true, true);
        CraftSlotView second(CraftSlotView::ITEM, "harbour_lab", false);
        const auto a = research(), b = research();
        EXPECT_EQ(LaboratoryScreenMediator::placeInSlots(first, second, a), Place(true));
        EXPECT_EQ(LaboratoryScreenMediator::placeInSlots(first, second, b), std::nullopt);
        EXPECT_EQ(first.craftItem(), a);
        EXPECT_EQ(second.craftItem(), nullptr);
        EXPECT_FALSE(second.isEmpty());
        // The slot item bought opens the second slot for the next research.
        second.setEnabled(true);
        EXPECT_EQ(LaboratoryScreenMediator::placeInSlots(first, second, b), Place(true));
        EXPECT_EQ(second.craftItem(), b);
    }
}

#include <gtest/gtest.h>

#include <string>

#include "../../model/cases/StoryFixture.h"
#include "game/model/room/AnomalyStack.h"
#include "game/model/room/PlayRoomProfile.h"
#include "game/model/room/RoomGameModeType.h"
#include "game/view/map/PinPlacementMediator.h"
#include "game/view/map/PinPlacementView.h"

using namespace game;
using namespace storytest;

namespace {

struct PinPlacementRulesTest : StoryFixture {
    void SetUp() override {
        StoryFixture::SetUp();
        startStory();
    }
};

}  // namespace

// An open room shows the plain background and its play mode; with an anomaly the anomaly's
// background and icon; a mini-game room its own background and no mode icon. A locked
// location is plain whatever its room holds, and shows no mode icon.
TEST_F(PinPlacementRulesTest, ThePinShowsTheLocationsKindByTheFirstRuleThatApplies) {
    const auto pier = location("pier");
    const auto lighthouse = location("lighthouse");
    ASSERT_TRUE(pier && lighthouse);
    ASSERT_TRUE(pier->active());
    ASSERT_FALSE(lighthouse->active());
    EXPECT_STREQ(PinPlacementMediator::backgroundFor(*pier), PinPlacementView::BG_SIMPLE);
    EXPECT_EQ(PinPlacementMediator::locationIcon(*pier), "pier_pin");
    EXPECT_EQ(PinPlacementMediator::modeIcon(*pier), "mode_words");

    pier->roomProfile()->setGameAnomaly(&AnomalyStack::GARGULY);
    EXPECT_STREQ(PinPlacementMediator::backgroundFor(*pier), PinPlacementView::BG_ANOMALY);
    EXPECT_EQ(PinPlacementMediator::modeIcon(*pier), "mode_garguly");

    const auto warehouse = lighthouse->roomProfile();
    warehouse->setGameAnomaly(&AnomalyStack::FROST);
    EXPECT_STREQ(PinPlacementMediator::backgroundFor(*lighthouse), PinPlacementView::BG_SIMPLE) << "locked";
    EXPECT_EQ(PinPlacementMediator::modeIcon(*lighthouse), "") << "locked";
    EXPECT_EQ(PinPlacementMediator::locationIcon(*lighthouse), "lighthouse_pin");

    pier->roomProfile()->setGameAnomaly(nullptr);
    pier->roomProfile()->setGameMode(RoomGameModeType::MINIGAME_PAIR);
    EXPECT_STREQ(PinPlacementMediator::backgroundFor(*pier), PinPlacementView::BG_MINIGAME);
}

// A touch is a press when it ends at most 20 pixels from where it began; further, it
// dragged the map.
TEST_F(PinPlacementRulesTest, ATouchEndingWithinTwentyPixelsIsAPress) {
    struct Case {
        platform::display::Point from, to;
        bool press;
    };
    for (const Case& c :
         {Case{{0, 0}, {20, 0}, true}, Case{{0, 0}, {21, 0}, false}, Case{{100, 100}, {112, 116}, true},
          Case{{100, 100}, {115, 115}, false}, Case{{5, 5}, {5, 5}, true}})
        EXPECT_EQ(PinPlacementMediator::isPress(c.from, c.to), c.press)
            << c.from.x << "," << c.from.y << " -> " << c.to.x << "," << c.to.y;
}

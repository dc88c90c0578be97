#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "game/view/room/panels/IndicatorMediator.h"
#include "game/view/room/panels/IndicatorView.h"
#include "game/view/room/panels/LinearIndicatorMediator.h"
#include "game/view/room/panels/LinearIndicatorView.h"
#include "game/view/windows/WindowFixture.h"
#include "platform/core/Error.h"
#include "platform/display/Sprite.h"
#include "support/ContentDir.h"

using namespace game;
using platform::display::Point;
using platform::display::Sprite;

namespace {

struct LampStripTest : windowtest::WindowFixture {
    void SetUp() override {
        WindowFixture::SetUp();
        mediators->map<IndicatorView>().toMediator<IndicatorMediator>();
    }
    // A panel with lamps 1 to `count` (each with its lit look "active"), then a stray
    // fifth lamp after a gap.
    static std::shared_ptr<Sprite> panel(int count) {
        auto made = std::make_shared<Sprite>();
        const auto lamp = [&](int number) {
            auto one = std::make_shared<Sprite>();
            one->setName(LinearIndicatorView::LAMP_PREFIX + std::to_string(number));
            auto active = std::make_shared<Sprite>();
            active->setName(LinearIndicatorView::ACTIVE);
            one->addChild(active);
            made->addChild(one);
        };
        for (int number = 1; number <= count; ++number) lamp(number);
        lamp(count + 2);
        return made;
    }
    static std::vector<bool> lit(const LinearIndicatorView& strip) {
        std::vector<bool> out;
        for (auto* lamp : strip.lamps())
            out.push_back(lamp->getChildByName(LinearIndicatorView::ACTIVE)->visible());
        return out;
    }
};

}  // namespace

// The strip takes the panel's lamps up to the first number missing; making it leaves them
// as they are, and a count lights the first ones. Its mediator follows the count and the
// positions, and refuses any other property.
TEST_F(LampStripTest, TheCountLightsTheFirstLampsAndTheMediatorFollowsIt) {
    const auto strip =
        std::make_shared<LinearIndicatorView>(1, std::vector<Point>{{0, 0}, {10, 0}, {20, 0}}, panel(3));
    ASSERT_EQ(strip->lamps().size(), 3u) << "the stray lamp after the gap is not one of them";
    EXPECT_EQ(lit(*strip), (std::vector<bool>{true, true, true})) << "untouched until a count is set";
    // Attached as the mediator map attaches it: its view given.
    in.map<LinearIndicatorView>().toValue(strip);
    const auto mediator = in.instantiate<LinearIndicatorMediator>();
    in.unmap<LinearIndicatorView>();
    mediator->initialize();
    EXPECT_EQ(mediator->count(), 1u);
    EXPECT_EQ(mediator->maxValue(), 3u);

    strip->setIndicateCount(2);
    EXPECT_EQ(lit(*strip), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(mediator->count(), 2u);
    strip->setIndicateCount(0);
    EXPECT_EQ(lit(*strip), (std::vector<bool>{false, false, false}));
    strip->setPositions({{5, 5}});
    EXPECT_EQ(mediator->maxValue(), 1u);
    try {
        strip->propertyChangedSignal().dispatch(strip.get(), "colour", platform::core::Value(1));
        FAIL() << "an unknown property is taken";
    } catch (const platform::core::Error& e) {
        EXPECT_EQ(std::string(e.what()), "unknown property");
    }
    mediator->destroy();
}

// A lamp fills itself with the room pack's "GreenIndicator" once the pack is in, and lets
// the pack go when it leaves the stage.
TEST_F(LampStripTest, ALampTakesItsClipFromTheRoomsControlPack) {
    std::ifstream ui(testsupport::contentDir() + "/ui/common/x1/control_room_ui.json");
    installPack("common/x1/control_room_ui.zip", windowtest::json::parse(ui));
    const auto lamp = std::make_shared<IndicatorView>();
    display.stage().addChild(lamp);
    ASSERT_TRUE(until([&] { return lamp->numChildren() == 1; })) << "the lamp's clip";
    const auto* clip = dynamic_cast<platform::display::DisplayObjectContainer*>(lamp->getChildAt(0).get());
    ASSERT_TRUE(clip);
    EXPECT_NE(clip->getChildByName("active"), nullptr);
    EXPECT_NE(clip->getChildByName("bg"), nullptr);
    lamp->removeFromParent();
    EXPECT_EQ(lamp->numChildren(), 0) << "the clip goes with the mediator";
}

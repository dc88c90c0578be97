/*
 * Puts the dialog's top and bottom frame panels on the stage in turn and checks what each reports.
 * SetUp maps the notification and the mediator and installs the pack; adding a panel to the stage
 * then leads to its clip and to one notification with a top and a bottom height, which the
 * listener stores in `told` for the test to wait on.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <utility>
#include <vector>

#include "game/asset/xmlui/UIClip.h"
#include "game/notify/NtfRoomBottomMenuReady.h"
#include "game/view/laboratory/interview/DialogBottomPanelMediator.h"
#include "game/view/laboratory/interview/DialogBottomPanelView.h"
#include "game/view/screen/bounds/ScreenSide.h"
#include "game/view/utils/ControlFixture.h"
#include "support/ContentDir.h"

using namespace game;

namespace {

// The game's own frame panels (top 60 high, bottom 80) docked on a stage of the design size.
struct DialogBottomPanelTest : controltest::ControlFixture {
    // Pairs of top and bottom height in the order they came; a panel leaves the other's place at
    // 0.
    std::vector<std::pair<double, double>> told;
    platform::mvc::ScopedConnection ready;

    void SetUp() override {
        ControlFixture::SetUp();
        in.map<NtfRoomBottomMenuReady>().asSingleton();
        ready = in.getInstance<NtfRoomBottomMenuReady>()->add(
            [this](double top, double bottom) { told.emplace_back(top, bottom); });
        mediators->map<DialogBottomPanelView>().toMediator<DialogBottomPanelMediator>();
        std::ifstream description(testsupport::contentDir() + "/ui/common/x1/control_dialog.json");
        installPack("common/x1/control_dialog.zip", controltest::json::parse(description));
    }
};

}  // namespace

// Each panel tells its height once its clip is in, in its own place of the two; its bounds
// are empty before.
TEST_F(DialogBottomPanelTest, EachPanelTellsItsHeightInItsPlaceOnceItsClipIsIn) {
    struct Case {
        const char* source;
        const ScreenSide* side;
        std::pair<double, double> told;
    };
    for (const Case& c : {Case{DialogBottomPanelView::TOP_PANEL, &ScreenSide::TOP_SAVE_PROP, {60, 0}},
                          Case{DialogBottomPanelView::BOT_PANEL, &ScreenSide::BOTTOM_SAVE_PROP, {0, 80}}}) {
        // Drops the previous panel's report, which would end the wait below at once.
        told.clear();
        const auto panel = std::make_shared<DialogBottomPanelView>(c.source);
        EXPECT_EQ(&panel->side(), c.side) << c.source;
        EXPECT_EQ(panel->fakeBounds().height, 0) << c.source;
        int changes = 0;
        const platform::mvc::ScopedConnection changed =
            panel->changeSignal().add([&](ScreenSidePanel*) { ++changes; });
        display.stage().addChild(panel);
        ASSERT_TRUE(until([&] { return !told.empty(); })) << c.source;
        // Compares the whole list, so a second report or a height in the wrong place fails: the
        // top panel must give exactly one pair, 60 and 0.
        EXPECT_EQ(told, (std::vector<std::pair<double, double>>{c.told})) << c.source;
        EXPECT_EQ(changes, 1) << c.source;
        EXPECT_EQ(panel->rootDisplayObject(),
                  static_cast<platform::display::DisplayObject*>(panel->rootClip().get()));
        // Taken off so that the next panel is tested alone on the stage.
        display.stage().removeChild(panel.get());
    }
}

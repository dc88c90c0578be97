/*
 * Docks panels on the sides of a screen and compares the strips and the client rectangle that
 * result with figures worked out by hand. Panels are laid out in the order they were added, and a
 * cut side shrinks the client rectangle for those after it, while a borrowed side takes a strip
 * and leaves the client as it was. A resize, a newly added panel or a panel's change signal runs a
 * new pass, and the change handlers are told of it. Several tests displace a panel by hand first:
 * if it snaps back, a pass has run, and if it stays, none has.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/view/screen/bounds/ScreenBounds.h"
#include "game/view/screen/bounds/ScreenSide.h"
#include "game/view/screen/bounds/ScreenSidePanel.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"

using namespace game;
using platform::display::Rect;

namespace {

// A panel whose inner object is a quad of its bounds' size, so that the strip it was
// given reads back as its position and its inner object's size.
class TestPanel final : public platform::display::Sprite, public ScreenSidePanel {
public:
    // Without a root the inner object stays null, which stands for a panel whose clip has not
    // arrived. root() and strip() dereference it, so they must not be called on such a panel.
    TestPanel(const ScreenSide& side, Rect fake, bool withRoot = true) : _side(&side), _fake(fake) {
        if (!withRoot) return;
        _root = addChild(std::make_shared<platform::display::Quad>(fake.width, fake.height));
    }

    Rect fakeBounds() const override { return _fake; }
    ChangeSignal& changeSignal() override { return _changed; }
    platform::display::DisplayObject& displayObject() override { return *this; }
    platform::display::DisplayObject* rootDisplayObject() override { return _root.get(); }
    const ScreenSide& side() const override { return *_side; }

    platform::display::Quad& root() { return *_root; }
    // Where it lies, read back from its place and its inner object. A right or bottom
    // cut reports its whole gap as its strip, but its panel keeps its own thickness.
    Rect strip() { return {x(), y(), _root->width(), _root->height()}; }

    const ScreenSide* _side;
    // Open to the tests, which change it and then dispatch the signal to imitate a panel that
    // grew. Changing it alone lays nothing out.
    Rect _fake;
    std::shared_ptr<platform::display::Quad> _root;
    ChangeSignal _changed;
};

// One row of a layout table: which side to dock on and how thick the panel is.
struct Dock {
    const ScreenSide* side;
    float size;  // the bounds' width for left and right, else their height; 0 for a fill
};

// A UI scale of 1 on both axes, so that a strip is as thick as the bounds.
const ScreenScale UNIT(1000, 600, 1000, 600);

class ScreenBoundsTest : public ::testing::Test {
protected:
    // Sides are told apart by address. The 10 is a placeholder for the length along the edge,
    // which the layout stretches: a left cut of 50 starts as 50 x 10 and ends as 50 x 600 on an
    // empty 1000 x 600 screen.
    std::shared_ptr<TestPanel> panelFor(const Dock& dock) {
        const bool vertical = dock.side == &ScreenSide::LEFT_CUT || dock.side == &ScreenSide::RIGHT_CUT ||
                              dock.side == &ScreenSide::LEFT || dock.side == &ScreenSide::RIGHT;
        if (dock.size == 0) return std::make_shared<TestPanel>(*dock.side, Rect{0, 0, 10, 10});
        return std::make_shared<TestPanel>(*dock.side,
                                           vertical ? Rect{0, 0, dock.size, 10} : Rect{0, 0, 10, dock.size});
    }

    // Must stay above the bounds, whose initialiser takes this layer.
    std::shared_ptr<platform::display::Sprite> ui = std::make_shared<platform::display::Sprite>();
    ScreenBounds bounds{1000, 600, ui};
};

// The tolerance absorbs float rounding, and the text names the strip that failed, since one helper
// serves all the rows.
void expectRect(const Rect& actual, const Rect& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-3) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-3) << what;
}

}  // namespace

TEST_F(ScreenBoundsTest, PanelsTakeTheirStripsInTheOrderTheyWereAdded) {
    struct Case {
        const char* name;
        std::vector<Dock> docks;
        std::vector<Rect> strips;
        Rect client;
    };
    // First row traced: the top cut leaves a client of 0, 100, 1000 x 500, and the left cut makes
    // it 50, 100, 950 x 500. The right strip sits at 1000 - 80 = 920 and takes nothing, so the
    // bottom cut still spans 950 and stands at 600 - 60 = 540. That leaves a height of 440. In the
    // next rows a borrowed right strip is measured from the screen's edge even after a right cut,
    // while a borrowed left strip starts inside the left cut.
    const std::vector<Case> cases{
        {"three cuts and a borrowed right strip",
         {{&ScreenSide::TOP_CUT, 100},
          {&ScreenSide::LEFT_CUT, 50},
          {&ScreenSide::RIGHT, 80},
          {&ScreenSide::BOTTOM_CUT, 60}},
         {{0, 0, 1000, 100}, {0, 100, 50, 500}, {920, 100, 80, 500}, {50, 540, 950, 60}},
         {50, 100, 950, 440}},
        {"a right strip over the cut one at the edge",
         {{&ScreenSide::RIGHT_CUT, 50}, {&ScreenSide::RIGHT, 80}},
         {{950, 0, 50, 600}, {920, 0, 80, 600}},
         {0, 0, 950, 600}},
        {"a left strip inside the cut one",
         {{&ScreenSide::LEFT_CUT, 50}, {&ScreenSide::LEFT, 80}},
         {{0, 0, 50, 600}, {50, 0, 80, 600}},
         {50, 0, 950, 600}},
        {"a top strip after a left cut spans the client width",
         {{&ScreenSide::LEFT_CUT, 50}, {&ScreenSide::TOP, 100}},
         {{0, 0, 50, 600}, {50, 0, 950, 100}},
         {50, 0, 950, 600}},
        {"a top strip before a left cut spans the full width",
         {{&ScreenSide::TOP, 100}, {&ScreenSide::LEFT_CUT, 50}},
         {{0, 0, 1000, 100}, {0, 0, 50, 600}},
         {50, 0, 950, 600}},
        {"borrowed strips on one side overlap, cut ones stack outermost first",
         {{&ScreenSide::TOP, 100},
          {&ScreenSide::TOP, 40},
          {&ScreenSide::BOTTOM_CUT, 60},
          {&ScreenSide::BOTTOM_CUT, 30}},
         {{0, 0, 1000, 100}, {0, 0, 1000, 40}, {0, 540, 1000, 60}, {0, 510, 1000, 30}},
         {0, 0, 1000, 510}},
        {"a fill takes the client rectangle and leaves it",
         {{&ScreenSide::TOP_CUT, 100}, {&ScreenSide::FILL, 0}},
         {{0, 0, 1000, 100}, {0, 100, 1000, 500}},
         {0, 100, 1000, 500}},
        {"after a fill cut vertical strips are empty and a further cut goes negative",
         {{&ScreenSide::FILL_CUT, 0}, {&ScreenSide::LEFT, 80}, {&ScreenSide::TOP_CUT, 100}},
         {{0, 0, 1000, 600}, {0, 600, 80, 0}, {0, 600, 1000, 100}},
         {0, 700, 1000, -100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new layer for each row, so that the child count at the end covers this row's panels
        // and no others.
        auto container = std::make_shared<platform::display::Sprite>();
        ScreenBounds layout(1000, 600, container);
        // The scale comes before the panels, so each one is placed as soon as it is added.
        layout.resizeScreen(1000, 600, UNIT);
        std::vector<std::shared_ptr<TestPanel>> panels;
        for (const Dock& dock : c.docks) {
            panels.push_back(panelFor(dock));
            layout.addBoundObject(panels.back());
        }
        // Read after the last panel is in, so the strips of the earlier panels have to survive the
        // later passes unchanged.
        for (size_t i = 0; i < panels.size(); ++i)
            expectRect(panels[i]->strip(), c.strips[i], "strip " + std::to_string(i));
        // In the last row the fill cut moves the client to y 600 with height 0. The top cut of 100
        // after it gives y 700 and height -100, so a negative height is passed on and not clamped
        // to 0.
        expectRect({static_cast<float>(layout.clientX()), static_cast<float>(layout.clientY()),
                    static_cast<float>(layout.clientWidth()), static_cast<float>(layout.clientHeight())},
                   c.client, "client");
        EXPECT_EQ(container->numChildren(), static_cast<int>(panels.size()));
    }
}

TEST_F(ScreenBoundsTest, TheMapsThreeBarsStandOnTheirEdgesWithTheirOwnFactors) {
    // A screen wider than the design ratio: sX 1.5, sY 1.2.
    const float W = 2001, H = 900;
    // The factors are 2001 / 1334 = 1.5 and 900 / 750 = 1.2. They differ so that a mix-up of the
    // axes shows.
    const ScreenScale scale(1334, 750, W, H);
    const float sX = 1.5f, sY = 1.2f;
    // The origins are off zero because a panel is moved back by its own bounds' origin, scaled.
    // For the bottom bar x is -4 x 1.5 = -6 and y is 900 - 120 x 1.2 - 6 x 1.2 = 748.8.
    const Rect b{4, 6, 1334, 120}, t{-3, 5, 1334, 90}, n{10, -8, 600, 150};
    auto bottom = std::make_shared<TestPanel>(ScreenSide::BOTTOM, b);
    auto top = std::make_shared<TestPanel>(ScreenSide::TOP_SAVE_PROP, t);
    auto navigation = std::make_shared<TestPanel>(ScreenSide::BOTTOM_SAVE_PROP, n);
    bounds.setClientScale(sY);
    bounds.resizeScreen(W, H, scale);
    for (const auto& panel : {bottom, top, navigation}) bounds.addBoundObject(panel);

    struct Expected {
        std::shared_ptr<TestPanel> panel;
        float x, y, rootScaleY;
    };
    // The two SAVE_PROP sides use the horizontal factor for their height as well. The navigation
    // bar thus stands at 900 - 150 x 1.5 + 8 x 1.5 = 687, where the vertical factor would give
    // 729.6. Its root is still stretched to the full 2001 although its bounds are 600 wide.
    for (const Expected& e :
         std::vector<Expected>{{bottom, -b.x * sX, H - b.height * sY - b.y * sY, sY},
                               {top, -t.x * sX, -t.y * sX, sX},
                               {navigation, -n.x * sX, H - n.height * sX - n.y * sX, sX}}) {
        SCOPED_TRACE(e.panel->side().name());
        EXPECT_NEAR(e.panel->x(), e.x, 1e-3);
        EXPECT_NEAR(e.panel->y(), e.y, 1e-3);
        EXPECT_NEAR(e.panel->root().scaleY(), e.rootScaleY, 1e-5);
        EXPECT_NEAR(e.panel->root().width(), W, 1e-2);
        EXPECT_EQ(e.panel->root().x(), 0);
    }
    // None of the three sides cuts, so the client remains the whole screen.
    EXPECT_EQ(bounds.clientX(), 0);
    EXPECT_EQ(bounds.clientY(), 0);
    EXPECT_NEAR(bounds.clientWidth(), W * sY, 1e-2) << "times the client scale";
    EXPECT_NEAR(bounds.clientHeight(), H * sY, 1e-2);
    EXPECT_EQ(ui->getChildAt(2), navigation) << "drawn over the bottom bar";
}

TEST_F(ScreenBoundsTest, TheClientScaleMultipliesTheClientButNotTheGapsAndMovesNothing) {
    bounds.resizeScreen(1000, 600, UNIT);
    int passes = 0;
    bounds.addChangeHadler([&](ScreenBounds*) { ++passes; });
    EXPECT_EQ(bounds.clientWidth(), 1000) << "no panel: the whole screen";
    EXPECT_EQ(bounds.clientHeight(), 600);
    auto top = panelFor({&ScreenSide::TOP_CUT, 100});
    bounds.addBoundObject(top);
    // A marker: a layout pass would put the panel back at x 0.
    top->setX(33);
    passes = 0;
    bounds.setClientScale(2);
    // The handler has to run even though no panel moves, because the client values it may read
    // have changed.
    EXPECT_EQ(passes, 1);
    EXPECT_EQ(top->x(), 33) << "no pass ran";
    EXPECT_EQ(bounds.clientX(), 0);
    // The gap of 100 is doubled, and so is the rest of the height: (600 - 100) x 2 = 1000. The gap
    // itself is reported in unscaled pixels.
    EXPECT_EQ(bounds.clientY(), 200);
    EXPECT_EQ(bounds.clientWidth(), 2000);
    EXPECT_EQ(bounds.clientHeight(), 1000);
    EXPECT_EQ(bounds.topGap(), 100);
}

TEST_F(ScreenBoundsTest, SizesAreWholeNumbersAndEveryChangeLaysOutAgain) {
    int passes = 0;
    bounds.addChangeHadler([&](ScreenBounds*) { ++passes; });
    // Fractions are cut off, not rounded: 1000.7 gives 1000 here, and 800.9 further down gives
    // 800.
    bounds.resizeScreen(1000.7, 600.2, UNIT);
    EXPECT_EQ(bounds.screenWidth(), 1000);
    EXPECT_EQ(bounds.screenHeight(), 600);
    EXPECT_EQ(bounds.clientWidth(), 1000);
    auto bottom = panelFor({&ScreenSide::BOTTOM_CUT, 60});
    bounds.addBoundObject(bottom);
    bounds.setScreenHeight(800.9);
    // 800 - 60 = 740. With a thickness of 100 it becomes 700 after the signal.
    EXPECT_EQ(bottom->y(), 740);
    EXPECT_EQ(bounds.clientHeight(), 740);
    // The panel's clip arrived: thicker now.
    bottom->_fake.height = 100;
    bottom->changeSignal().dispatch(bottom.get());
    EXPECT_EQ(bottom->y(), 700);
    // One each for the resize, the added panel, the new height and the panel's signal.
    EXPECT_EQ(passes, 4);
    // Passes on unchanged input give the same result.
    bounds.setScreenWidth(1000);
    EXPECT_EQ(bottom->y(), 700);
    EXPECT_EQ(bottom->root().width(), 1000);
}

TEST_F(ScreenBoundsTest, ANoneCutPanelIsAddedButNeverMovedAndItsSignalStillLaysOut) {
    bounds.resizeScreen(1000, 600, UNIT);
    auto free = std::make_shared<TestPanel>(ScreenSide::NONE_CUT, Rect{0, 0, 300, 300});
    // The position and the scale are values no layout would produce, so any attempt to place the
    // panel would show.
    free->setX(7);
    free->setY(9);
    free->root().setScale(0.5f);
    auto top = panelFor({&ScreenSide::TOP_CUT, 100});
    bounds.addBoundObject(free);
    bounds.addBoundObject(top);
    EXPECT_EQ(free->parent(), ui.get());
    EXPECT_EQ(free->x(), 7);
    EXPECT_EQ(free->y(), 9);
    EXPECT_EQ(free->root().scaleX(), 0.5f);
    EXPECT_EQ(bounds.clientY(), 100) << "it takes nothing";
    // The top panel is displaced because the free one cannot show a pass: its own place stays the
    // same either way.
    top->setY(50);
    free->changeSignal().dispatch(free.get());
    EXPECT_EQ(top->y(), 0) << "its signal ran a pass";
}

TEST_F(ScreenBoundsTest, APanelWithoutItsClipIsOnlyMovedAndAPanelBeforeTheScaleWaitsForIt) {
    // The empty bounds give it a thickness of 0, so the bottom edge of 600 is also its y once a
    // scale is known.
    auto bare = std::make_shared<TestPanel>(ScreenSide::BOTTOM_CUT, Rect{}, false);
    bounds.addBoundObject(bare);
    EXPECT_EQ(bare->y(), 0) << "no UI scale yet: not placed";
    EXPECT_EQ(bare->parent(), ui.get());
    bounds.resizeScreen(1000, 600, UNIT);
    EXPECT_EQ(bare->y(), 600) << "on the bottom edge, taking nothing";
    EXPECT_EQ(bounds.clientHeight(), 600);
}

TEST_F(ScreenBoundsTest, DisposeLetsGoOfTheListenersAndTakesThePanelsOffTheLayer) {
    bounds.resizeScreen(1000, 600, UNIT);
    int passes = 0;
    bounds.addChangeHadler([&](ScreenBounds*) { ++passes; });
    auto top = panelFor({&ScreenSide::TOP_CUT, 100});
    auto moved = panelFor({&ScreenSide::LEFT_CUT, 50});
    bounds.addBoundObject(top);
    bounds.addBoundObject(moved);
    auto elsewhere = std::make_shared<platform::display::Sprite>();
    // Adding it to another parent takes it out of the UI layer while the bounds still hold it.
    // Disposal must then remove only the panels whose parent is still the layer.
    elsewhere->addChild(moved);
    bounds.dispose();
    EXPECT_EQ(top->parent(), nullptr);
    EXPECT_EQ(moved->parent(), elsewhere.get()) << "moved away: left where it is";
    // Cleared after disposal, because the resize and the two added panels have already been
    // counted.
    passes = 0;
    top->setY(40);
    top->changeSignal().dispatch(top.get());
    bounds.setClientScale(3);
    EXPECT_EQ(passes, 0);
    EXPECT_EQ(top->y(), 40) << "no longer laid out";
}

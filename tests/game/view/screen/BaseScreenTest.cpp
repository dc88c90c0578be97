/*
 * Builds a real screen over a view port root and reads back what its public calls leave behind:
 * the order of the layers, the place and size of the content, and what remains after disposal. A
 * docked bar takes a strip of the screen, the bounds work out the client rectangle that is left,
 * and the content is placed by that rectangle. Nothing is placed by the docking rules until
 * resizeScreen has supplied a UI scale, so a test docks first only where it wants to see that
 * wait.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/model/screens/queue/ScreenQueueItemImpl.h"
#include "game/view/screen/BaseScreen.h"
#include "game/view/screen/UILayerView.h"
#include "game/view/screen/bounds/ScreenBounds.h"
#include "game/view/screen/bounds/ScreenSide.h"
#include "game/view/screen/bounds/ScreenSidePanel.h"
#include "game/view/utils/ViewPortRoot.h"
#include "platform/display/Event.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"

using namespace game;
using platform::display::Rect;

namespace {

// Adds nothing to the base. The first test still expects baseScreenClass to name BaseScreen and
// not this type.
class PlainScreen final : public BaseScreen {
public:
    using BaseScreen::BaseScreen;
};

// A bar of 1334 x 100 design units that docks by its rule.
class Bar final : public platform::display::Sprite, public ScreenSidePanel {
public:
    // The side is kept by address, so it has to outlive the bar. The tests pass the ScreenSide
    // constants, which do.
    explicit Bar(const ScreenSide& side) : _side(&side) {
        _root = addChild(std::make_shared<platform::display::Quad>(1334, 100));
    }
    Rect fakeBounds() const override { return {0, 0, 1334, 100}; }
    ChangeSignal& changeSignal() override { return _changed; }
    platform::display::DisplayObject& displayObject() override { return *this; }
    platform::display::DisplayObject* rootDisplayObject() override { return _root.get(); }
    const ScreenSide& side() const override { return *_side; }

private:
    const ScreenSide* _side;
    std::shared_ptr<platform::display::Quad> _root;
    ChangeSignal _changed;
};

// Content that reports a change, as a screen content does when its clip is in.
class Content final : public platform::display::Quad {
public:
    Content() : Quad(10, 10) {}
};

struct BaseScreenTest : ::testing::Test {
    // Declared before the screen on purpose: members are built in this order, and the screen's
    // bounds start out with the view port's size.
    test::ViewPortRoot root{1334, 750};
    std::shared_ptr<PlainScreen> screen =
        std::make_shared<PlainScreen>(std::make_shared<ScreenQueueItemImpl>(LocationType::MAP, ScreenData()));
};

}  // namespace

TEST_F(BaseScreenTest, ItsLayersStandContentOverlayUIAndTheContentFollowsTheClientRectangle) {
    ASSERT_EQ(screen->numChildren(), 3);
    EXPECT_EQ(screen->getChildAt(0).get(), &screen->content());
    EXPECT_EQ(screen->getChildAt(1).get(), &screen->contentOverlayClip());
    EXPECT_EQ(screen->getChildAt(2).get(), &screen->uiRoot());
    EXPECT_EQ(screen->screenBounds().screenWidth(), 1334) << "the view port's size";
    EXPECT_EQ(screen->baseScreenClass(), typeid(BaseScreen));
    EXPECT_TRUE(screen->acceptBluring());

    // Docked before the first layout: placed once the screen is resized.
    auto top = std::make_shared<Bar>(ScreenSide::TOP_CUT);
    screen->addControlMenu(top);
    EXPECT_EQ(top->parent(), &screen->uiRoot());
    // The scale compares the 1334 x 750 design with the real size: 2001 / 1334 = 1.5 across and
    // 900 / 750 = 1.2 down. The bar docked above gets its place in this call.
    screen->resizeScreen(2001, 900, ScreenScale(1334, 750, 2001, 900));
    EXPECT_EQ(screen->screenWidth(), 2001);
    EXPECT_EQ(screen->screenBounds().clientScale(), 1.2) << "the UI scale's scaleY";
    // The cut is 100 x 1.2 = 120 pixels; the client values are times the client scale.
    EXPECT_NEAR(screen->content().y(), 144, 1e-3);
    EXPECT_EQ(screen->content().x(), 0);

    auto ui = std::make_shared<platform::display::Quad>(5, 5);
    // The bar went in first, yet the quad must end up at index 0, so addUI inserts below panels
    // that are already docked.
    screen->addUI(ui);
    EXPECT_EQ(screen->uiRoot().getChildAt(0), ui) << "under the docked panels";
}

TEST_F(BaseScreenTest, ContentGoesOnTopOrAtTheBottomAndTakesTheClientSizeOnEachChange) {
    screen->resizeScreen(1334, 750, ScreenScale(1334, 750, 1334, 750));
    // At a scale of 1 the bar cuts 100 of the 750 pixels off the bottom, which leaves the client
    // height of 650 expected below.
    screen->addControlMenu(std::make_shared<Bar>(ScreenSide::BOTTOM_CUT));
    auto first = std::make_shared<Content>();
    auto below = std::make_shared<platform::display::Quad>(3, 3);
    screen->addContent(first);
    screen->addContent(below, true);
    EXPECT_EQ(screen->content().getChildAt(0), below);
    EXPECT_EQ(screen->content().getChildAt(1), first);
    EXPECT_EQ(first->width(), 10) << "not sized before it reports a change";
    // The change event is what makes the screen give the content its client size, here 1334 x 650
    // in place of its own 10 x 10.
    first->dispatchEventWith(platform::display::Event::CHANGE);
    EXPECT_EQ(first->width(), 1334);
    EXPECT_EQ(first->height(), 650);
}

TEST_F(BaseScreenTest, DisposingTakesThePanelsOffAndDisposesTheContent) {
    screen->resizeScreen(1334, 750, ScreenScale(1334, 750, 1334, 750));
    auto holder = std::make_shared<platform::display::Sprite>();
    // Without a parent of its own the screen would pass the check for a null parent even if
    // disposal did not detach it.
    holder->addChild(screen);
    auto bar = std::make_shared<Bar>(ScreenSide::TOP);
    screen->addControlMenu(bar);
    auto content = std::make_shared<Content>();
    screen->addContent(content);
    int changes = 0;
    content->addEventListener(platform::display::Event::CHANGE,
                              [&](platform::display::Event&) { ++changes; });
    screen->disposeScreen();
    EXPECT_EQ(screen->parent(), nullptr);
    EXPECT_EQ(bar->parent(), nullptr) << "off the UI root, not destroyed";
    EXPECT_EQ(screen->numChildren(), 1) << "only the UI root is left";
    // The local pointer keeps the content alive, so the event can still be sent. A count of 0
    // means that even the listener added by the test itself was dropped.
    content->dispatchEventWith(platform::display::Event::CHANGE);
    EXPECT_EQ(changes, 0) << "the content was disposed with its listeners";
}

/*
 * Checks which objects hear ENTER_FRAME, and in what order, when the stage's time advances.
 * Listeners append names to one shared list, and each advance returns the names of that single
 * frame for comparison. The tests change the tree or its listeners first between frames, then from
 * inside a listener while the frame is being delivered.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/EnterFrameEvent.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

using namespace platform::display;

namespace {

// Objects that write their name into `heard` each frame they hear.
struct Frames {
    std::vector<std::string> heard;

    // The closure keeps references to this recorder and to the object, so both must be alive
    // whenever the event is delivered. The name is read at delivery, and the returned id allows
    // this one listener to be removed.
    EventDispatcher::ListenerId listen(DisplayObject& object) {
        return object.addEventListener(Event::ENTER_FRAME,
                                       [this, &object](Event&) { heard.push_back(object.name()); });
    }
    // Clearing first limits the result to one frame; listeners that were not added through listen
    // must push into heard themselves to be counted.
    std::vector<std::string> advance(Stage& stage) {
        heard.clear();
        stage.advanceTime(0.1);
        return heard;
    }
};

// Returns the pointer with its own type, so the object can be named and passed to addChild in one
// expression.
template <class T>
std::shared_ptr<T> named(const std::string& name, std::shared_ptr<T> object) {
    object->setName(name);
    return object;
}

using Names = std::vector<std::string>;

TEST(EnterFrameListeners, OnlyObjectsThatListenHearTheFrameInTreeOrderAsTheTreeChanges) {
    Stage stage(100, 100);
    stage.setName("stage");
    Frames frames;
    auto a = stage.addChild(named("a", std::make_shared<Sprite>()));
    auto b = a->addChild(named("b", std::make_shared<Quad>(1, 1)));
    auto c = stage.addChild(named("c", std::make_shared<Quad>(1, 1)));
    auto quiet = stage.addChild(named("quiet", std::make_shared<Quad>(1, 1)));
    auto overlaid = stage.nativeOverlay().addChild(named("overlaid", std::make_shared<Quad>(1, 1)));
    // Added in the order c, b, overlaid, stage, which differs from the expected order, so the
    // result cannot come from the order of registration.
    frames.listen(*c);
    frames.listen(*b);
    frames.listen(*overlaid);
    const auto stageListener = frames.listen(stage);
    EXPECT_EQ(frames.advance(stage), (Names{"stage", "b", "c", "overlaid"})) << "parents first, overlay last";

    stage.setChildIndex(c.get(), 0);
    EXPECT_EQ(frames.advance(stage), (Names{"stage", "c", "b", "overlaid"})) << "a new order is heard";
    stage.swapChildren(c.get(), a.get());
    EXPECT_EQ(frames.advance(stage), (Names{"stage", "b", "c", "overlaid"}));

    stage.removeEventListener(stageListener);
    frames.listen(*quiet);
    EXPECT_EQ(frames.advance(stage), (Names{"b", "c", "quiet", "overlaid"})) << "a listener added or removed";

    // A subtree that leaves takes its listeners along, and brings them back.
    a->removeFromParent();
    EXPECT_EQ(frames.advance(stage), (Names{"c", "quiet", "overlaid"}));
    // Index 0 puts the subtree back ahead of c, so b is heard first again without a new listener.
    stage.addChildAt(a, 0);
    EXPECT_EQ(frames.advance(stage), (Names{"b", "c", "quiet", "overlaid"}));

    // An object that leaves and is destroyed between frames is never visited again.
    c->removeFromParent();
    // Drops the test's own handle as well. The listener holds only a reference, so it does not
    // keep the object alive.
    c.reset();
    quiet->removeEventListeners();
    EXPECT_EQ(frames.advance(stage), (Names{"b", "overlaid"}));
}

TEST(EnterFrameListeners, ListenersChangedDuringAFrameCountFromTheNextOne) {
    Stage stage(100, 100);
    Frames frames;
    auto first = stage.addChild(named("first", std::make_shared<Quad>(1, 1)));
    auto late = named("late", std::make_shared<Quad>(1, 1));
    auto once = stage.addChild(named("once", std::make_shared<Quad>(1, 1)));
    frames.listen(*late);
    // The parent check lets the object join once, in the first frame; later frames find it already
    // on the stage.
    first->addEventListener(Event::ENTER_FRAME, [&](Event&) {
        frames.heard.push_back("first");
        if (!late->parent()) stage.addChild(late);  // joins while the frame is told
    });
    once->addEventListenerOnce(Event::ENTER_FRAME, [&](Event&) { frames.heard.push_back("once"); });
    // The late object is already a child of the stage when this frame ends, yet it is not in the
    // list.
    EXPECT_EQ(frames.advance(stage), (Names{"first", "once"}));
    EXPECT_EQ(frames.advance(stage), (Names{"first", "late"}));
    // Its only listener was used up in the first frame, so the object no longer counts as
    // listening.
    EXPECT_FALSE(once->hearsEnterFrame());
}

TEST(EnterFrameListeners, ObjectsTakenOffTheStageDuringAFrameHearNothingMoreOfIt) {
    Stage stage(100, 100);
    Frames frames;
    auto first = stage.addChild(named("first", std::make_shared<Quad>(1, 1)));
    auto doomed = stage.addChild(named("doomed", std::make_shared<Quad>(1, 1)));
    auto box = stage.addChild(named("box", std::make_shared<Sprite>()));
    auto inside = box->addChild(named("inside", std::make_shared<Quad>(1, 1)));
    auto last = stage.addChild(named("last", std::make_shared<Quad>(1, 1)));
    frames.listen(*doomed);
    frames.listen(*inside);
    frames.listen(*last);
    first->addEventListener(Event::ENTER_FRAME, [&](Event&) {
        frames.heard.push_back("first");
        // Later listeners leave before their turn: one destroyed outright, one with
        // the container it lies in.
        if (!doomed) return;
        doomed->removeFromParent();
        doomed.reset();
        // The test still holds the box and its child, so the listener inside survives for the
        // return below.
        box->removeFromParent();
    });
    // The last object comes after both removed ones, so hearing it proves that the removals did
    // not cut the delivery short.
    EXPECT_EQ(frames.advance(stage), (Names{"first", "last"}));
    EXPECT_EQ(frames.advance(stage), (Names{"first", "last"}));
    stage.addChild(box);
    EXPECT_EQ(frames.advance(stage), (Names{"first", "last", "inside"})) << "back on the stage, heard again";
}

}  // namespace

/*
 * Checks the display tree and its events without drawing anything. Small trees of named sprites
 * and quads are built, changed and sent events, while listeners and stage observers write what
 * they hear into lists. Comparing whole lists checks the order of the calls as well as the calls
 * themselves. The later tests cover the dispatcher on its own, with listeners changed or destroyed
 * in mid-dispatch, then the stage's frame, resize and key events, and finally disposal.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

using namespace platform::display;

namespace {

std::shared_ptr<Sprite> sprite(const std::string& name) {
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    return s;
}

std::shared_ptr<Quad> quad(const std::string& name) {
    auto q = std::make_shared<Quad>(10, 10);
    q->setName(name);
    return q;
}

// Lists the direct children in drawing order, the topmost last.
std::vector<std::string> names(const DisplayObjectContainer& c) {
    std::vector<std::string> out;
    for (const auto& child : c.children()) out.push_back(child->name());
    return out;
}

// Records "<event>:<object>" for the given event types on the given objects.
struct EventLog {
    std::vector<std::string> lines;
    // The listeners hold references to this log and to the object, so both must still exist
    // whenever a watched event is dispatched.
    void watch(DisplayObject& object, std::initializer_list<const char*> types) {
        for (const char* type : types) {
            // A trailing "<" marks a line heard on an ancestor while the event bubbled, not on the
            // target itself. The type is copied into the lambda as a string of its own.
            object.addEventListener(type, [this, &object, t = std::string(type)](Event& e) {
                lines.push_back(t + ":" + object.name() + (e.target() != &object ? "<" : ""));
            });
        }
    }
};

// Keeps joining and leaving in a single list, so that their order relative to each other can be
// checked too.
class RecordingObserver : public StageObserver {
public:
    void objectAddedToStage(DisplayObject& o) override { lines.push_back("+" + o.name()); }
    void objectRemovedFromStage(DisplayObject& o) override { lines.push_back("-" + o.name()); }
    std::vector<std::string> lines;
};

}  // namespace

TEST(DisplayTree, OrderingAndReAddingMoveChildren) {
    auto root = sprite("root");
    auto a = root->addChild(quad("a"));
    auto b = root->addChild(quad("b"));
    auto c = root->addChild(quad("c"));
    EXPECT_EQ(names(*root), (std::vector<std::string>{"a", "b", "c"}));

    // Adding a child its parent already has moves it and makes no second entry.
    root->addChild(a);  // to the top
    EXPECT_EQ(names(*root), (std::vector<std::string>{"b", "c", "a"}));
    root->addChildAt(a, 0);
    EXPECT_EQ(names(*root), (std::vector<std::string>{"a", "b", "c"}));
    root->setChildIndex(c.get(), 1);
    EXPECT_EQ(names(*root), (std::vector<std::string>{"a", "c", "b"}));
    root->swapChildren(a.get(), b.get());
    EXPECT_EQ(names(*root), (std::vector<std::string>{"b", "c", "a"}));
    EXPECT_EQ(root->getChildIndex(a.get()), 2);
    // Negative indexes count from the end, so -1 is the topmost child. An index past the end gives
    // null here, whereas removeChildAt throws.
    EXPECT_EQ(root->getChildAt(-1), a);
    EXPECT_EQ(root->getChildAt(7), nullptr);

    // Moving to another parent leaves the first one.
    auto other = sprite("other");
    // No removeChild is needed first: addChild takes the object out of its old parent, so it never
    // has two.
    other->addChild(b);
    EXPECT_EQ(names(*root), (std::vector<std::string>{"c", "a"}));
    EXPECT_EQ(b->parent(), other.get());

    root->removeChildren();
    EXPECT_EQ(root->numChildren(), 0);
    EXPECT_EQ(a->parent(), nullptr);
}

TEST(DisplayTree, ChildByNameIsTheFirstDirectMatch) {
    auto root = sprite("root");
    auto inner = root->addChild(sprite("box"));
    inner->addChild(quad("deep"));
    auto first = root->addChild(quad("twin"));
    root->addChild(quad("twin"));
    EXPECT_EQ(root->getChildByName("twin"), first.get());
    EXPECT_EQ(root->getChildByName("deep"), nullptr);
    // contains looks through the whole subtree, while getChildByName stops at direct children.
    EXPECT_TRUE(root->contains(inner->getChildByName("deep")));
}

TEST(DisplayTree, BadArgumentsFailClearly) {
    auto root = sprite("root");
    auto child = root->addChild(sprite("child"));
    // root is the parent of child, so accepting this would close a cycle; the next line is the
    // shortest such cycle.
    EXPECT_THROW(child->addChild(root), std::invalid_argument);
    EXPECT_THROW(root->addChild(root), std::invalid_argument);
    // With one child, the valid indexes for adding are 0 and 1.
    EXPECT_THROW(root->addChildAt(quad("q"), 5), std::out_of_range);
    EXPECT_THROW(root->addChild(std::shared_ptr<Quad>()), std::invalid_argument);
    EXPECT_THROW(root->removeChildAt(3), std::out_of_range);
    // The temporary quad lives until the end of the full expression, so the raw pointer stays
    // valid during the call. Removing an object that is not a child is no error.
    EXPECT_EQ(root->removeChild(quad("stranger").get()), nullptr);
}

TEST(DisplayTree, AddedBubblesAndStageEventsReachEveryObjectOfTheSubtree) {
    Stage stage(100, 100);
    stage.setName("stage");
    auto holder = stage.addChild(sprite("holder"));

    auto branch = sprite("branch");
    auto leaf = branch->addChild(quad("leaf"));
    EventLog log;
    // The listeners go on before the branch joins, or its first events would be missed.
    for (DisplayObject* o :
         std::initializer_list<DisplayObject*>{&stage, holder.get(), branch.get(), leaf.get()})
        log.watch(*o, {Event::ADDED, Event::ADDED_TO_STAGE, Event::REMOVED, Event::REMOVED_FROM_STAGE});

    holder->addChild(branch);
    // "added" goes to the branch alone and bubbles up from there, so the leaf does not hear it.
    // "addedToStage" comes afterwards and reaches each object of the subtree directly, parent
    // before child, without bubbling to the holder.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"added:branch", "added:holder<", "added:stage<",
                                                   "addedToStage:branch", "addedToStage:leaf"}));
    log.lines.clear();

    holder->removeChild(branch);
    // "removed" still bubbles through the old parent up to the stage, so it has to be sent before
    // the link to the parent is cut.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"removed:branch", "removed:holder<", "removed:stage<",
                                                   "removedFromStage:branch", "removedFromStage:leaf"}));
    log.lines.clear();

    // Off the stage, only "added"/"removed".
    auto loose = sprite("loose");
    log.watch(*loose, {Event::ADDED});
    // The branch still has its listeners for all four types, so the missing "addedToStage" line
    // shows that no such event was sent.
    loose->addChild(branch);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"added:branch", "added:loose<"}));
}

TEST(DisplayTree, ObserversHearEveryObjectJoiningOrLeavingEitherTree) {
    Stage stage(100, 100);
    RecordingObserver observer;
    stage.addObserver(&observer);
    auto branch = sprite("branch");
    branch->addChild(quad("leaf"));
    stage.addChild(branch);
    // The overlay is a tree beside the stage's ordinary children, yet the same observer hears of
    // both.
    stage.nativeOverlay().addChild(quad("splash"));
    branch->removeFromParent();
    EXPECT_EQ(observer.lines, (std::vector<std::string>{"+branch", "+leaf", "+splash", "-branch", "-leaf"}));

    // Every object on stage, with its dynamic type.
    stage.addChild(branch);
    std::vector<std::string> seen;
    stage.forEachObject([&](DisplayObject& o) {
        // The two roots are left out so that the list holds only the objects added here. typeid on
        // a reference gives the dynamic type, and the expected names come from typeid as well
        // because their spelling differs between compilers.
        if (&o != &stage && &o != &stage.nativeOverlay()) seen.push_back(o.name() + "/" + typeid(o).name());
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"branch/" + std::string(typeid(Sprite).name()),
                                              "leaf/" + std::string(typeid(Quad).name()),
                                              "splash/" + std::string(typeid(Quad).name())}));
    stage.removeObserver(&observer);
    observer.lines.clear();
    branch->removeFromParent();
    EXPECT_TRUE(observer.lines.empty());
}

TEST(DisplayTree, ObjectTakenOffStageByAListenerIsNotToldItJoined) {
    Stage stage(100, 100);
    RecordingObserver observer;
    stage.addObserver(&observer);
    auto branch = sprite("branch");
    auto leaf = branch->addChild(quad("leaf"));
    // The branch throws its leaf out as soon as it is on stage.
    branch->addEventListener(Event::ADDED_TO_STAGE, [&](Event&) { leaf->removeFromParent(); });
    stage.addChild(branch);
    // There is neither "+leaf" nor "-leaf". The observer hears of an object only after its stage
    // event, and only if it is still on the stage; one it was never told about is not reported as
    // leaving either.
    EXPECT_EQ(observer.lines, (std::vector<std::string>{"+branch"}));
}

TEST(DisplayTree, StopPropagationEndsBubblingButNotTheCurrentObject) {
    auto root = sprite("root");
    auto mid = root->addChild(sprite("mid"));
    auto leaf = mid->addChild(quad("leaf"));
    std::vector<std::string> heard;
    root->addEventListener("poke", [&](Event&) { heard.push_back("root"); });
    mid->addEventListener("poke", [&](Event& e) {
        heard.push_back("mid1");
        // Other listeners on the same object still run, so "mid2" is heard, but the root is not
        // reached.
        e.stopPropagation();
    });
    mid->addEventListener("poke", [&](Event&) { heard.push_back("mid2"); });
    leaf->dispatchEventWith("poke", true);
    EXPECT_EQ(heard, (std::vector<std::string>{"mid1", "mid2"}));

    heard.clear();
    // Clears both listeners of the first half, which would otherwise add their own lines to the
    // second.
    mid->removeEventListeners("poke");
    mid->addEventListener("poke", [&](Event& e) {
        heard.push_back("mid1");
        // Stronger than stopPropagation: the remaining listeners of the current object are skipped
        // too.
        e.stopImmediatePropagation();
    });
    mid->addEventListener("poke", [&](Event&) { heard.push_back("mid2"); });
    leaf->dispatchEventWith("poke", true);
    EXPECT_EQ(heard, (std::vector<std::string>{"mid1"}));

    // Not bubbling: only the target.
    heard.clear();
    // The leaf has no listener of its own, so any line heard here would have come from an
    // ancestor.
    leaf->dispatchEventWith("poke", false);
    EXPECT_TRUE(heard.empty());
}

TEST(EventDispatcher, ListenersChangedDuringDispatchAndOneShotListeners) {
    Sprite object;
    std::vector<std::string> heard;
    // Declared before the first listener, which captures it by reference, and filled in below
    // before anything is dispatched.
    EventDispatcher::ListenerId second = 0;
    object.addEventListener("tick", [&](Event&) {
        heard.push_back("first");
        object.removeEventListener(second);                                         // not called now
        // A listener added during a dispatch is not called for the event in progress, so "late" is
        // missing from the first result.
        object.addEventListener("tick", [&](Event&) { heard.push_back("late"); });  // from the next event
    });
    second = object.addEventListener("tick", [&](Event&) { heard.push_back("second"); });
    object.addEventListenerOnce("tick", [&](Event&) { heard.push_back("once"); });

    object.dispatchEventWith("tick");
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "once"}));
    heard.clear();
    // Without a type this drops every listener, "late" included, so only "fresh" is heard next.
    object.removeEventListeners();
    object.addEventListener("tick", [&](Event&) { heard.push_back("fresh"); });
    object.dispatchEventWith("tick");
    EXPECT_EQ(heard, (std::vector<std::string>{"fresh"}));
    EXPECT_FALSE(object.hasEventListener("other"));
}

TEST(EventDispatcher, ListenerMayDestroyItsDispatcher) {
    auto holder = std::make_unique<EventDispatcher>();
    int calls = 0;
    holder->addEventListener("bye", [&](Event&) {
        ++calls;
        // Destroys the dispatcher while it is still dispatching. The count goes up first, since
        // the reset also gives up the listener that is running.
        holder.reset();
    });
    holder->addEventListener("bye", [&](Event&) { ++calls; });
    holder->dispatchEventWith("bye");
    // The second listener is not called once its dispatcher is gone.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(holder, nullptr);
}

TEST(EventDispatcher, TypedListenersHearOnlyTheirEventClass) {
    Sprite object;
    // Starts at -1, a value no frame here passes, so an unwanted call would show.
    double passed = -1;
    object.addEventListener<EnterFrameEvent>(Event::ENTER_FRAME,
                                             [&](EnterFrameEvent& e) { passed = e.passedTime(); });
    // The type string matches, but the typed listener also checks the event's class and is
    // skipped.
    object.dispatchEventWith(Event::ENTER_FRAME);  // a plain event of that type is not an EnterFrameEvent
    EXPECT_EQ(passed, -1);
    EnterFrameEvent frame(0.25);
    object.dispatchEvent(frame);
    EXPECT_EQ(passed, 0.25);
}

TEST(Stage, EnterFrameResizeAndKeys) {
    Stage stage(100, 50);
    auto on = stage.addChild(quad("on"));
    auto off = std::make_shared<Quad>(1, 1);
    std::vector<double> frames;
    on->addEventListener<EnterFrameEvent>(Event::ENTER_FRAME, [&](EnterFrameEvent& e) {
        frames.push_back(e.passedTime());
        on->removeFromParent();  // leaving during the broadcast is safe
    });
    // This quad never joins the stage, so a -1 in the list would mean that the broadcast reached
    // objects outside the tree.
    off->addEventListener(Event::ENTER_FRAME, [&](Event&) { frames.push_back(-1); });
    stage.advanceTime(0.5);
    // By now the first quad has removed itself, so this second step adds nothing and a single 0.5
    // remains.
    stage.advanceTime(0.5);
    EXPECT_EQ(frames, (std::vector<double>{0.5}));

    int w = 0, h = 0;
    stage.addEventListener<ResizeEvent>(Event::RESIZE, [&](ResizeEvent& e) {
        w = e.width();
        h = e.height();
    });
    // The listener has already run when setSize returns, so the new size can be checked at once.
    stage.setSize(640, 480);
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 480);
    EXPECT_EQ(stage.stageWidth(), 640);

    std::string key;
    bool ctrl = false;
    stage.addEventListener<KeyboardEvent>(KeyboardEvent::KEY_DOWN, [&](KeyboardEvent& e) {
        key = e.key();
        ctrl = e.ctrlKey();
    });
    // The two true values make this a key press with ctrl held, which is why the KEY_DOWN listener
    // hears it.
    stage.dispatchKey({true, "a", true, false, false});
    EXPECT_EQ(key, "a");
    EXPECT_TRUE(ctrl);
}

TEST(DisplayTree, DisposeRemovesListenersDownTheTree) {
    auto root = sprite("root");
    auto leaf = root->addChild(quad("leaf"));
    int heard = 0;
    leaf->addEventListener("x", [&](Event&) { ++heard; });
    root->removeFromParent(true);
    // Called on the root alone, yet the leaf loses its listener as well. A disposed object can
    // still be sent events; it just has no one left to hear them.
    root->dispose();
    leaf->dispatchEventWith("x");
    EXPECT_EQ(heard, 0);
    // Removing with dispose.
    auto other = sprite("other");
    auto child = other->addChild(quad("child"));
    child->addEventListener("x", [&](Event&) { ++heard; });
    // The second argument disposes the child as it is removed. The local pointer keeps the object
    // alive for the dispatch that follows.
    other->removeChild(child, true);
    child->dispatchEventWith("x");
    EXPECT_EQ(heard, 0);
}

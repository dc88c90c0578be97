#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <utility>

#include "platform/display/EnterFrameEvent.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"

using namespace platform::display;

namespace {

// A listener's owner: its registration is a member, so the listener goes with it.
struct Owner {
    int* calls;
    ScopedEventListener listener;

    Owner(EventDispatcher& dispatcher, int& counter) : calls(&counter) {
        listener = dispatcher.addScopedEventListener("ping", [this](Event&) { ++*calls; });
    }
};

TEST(ScopedEventListener, AListenerWhoseOwnerIsGoneIsNeverCalled) {
    Quad target(1, 1);
    int calls = 0;
    auto owner = std::make_unique<Owner>(target, calls);
    target.dispatchEventWith("ping");
    EXPECT_EQ(calls, 1);
    owner.reset();
    target.dispatchEventWith("ping");
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(target.hasEventListener("ping"));

    // Destroyed by an earlier listener of the same event: not called in that dispatch.
    std::optional<Owner> later;
    target.addEventListener("ping", [&](Event&) { later.reset(); });
    later.emplace(target, calls);
    target.dispatchEventWith("ping");
    EXPECT_EQ(calls, 1);
}

TEST(ScopedEventListener, MovesKeepOneRegistrationAndTheDispatcherMayGoFirst) {
    auto target = std::make_unique<Quad>(1, 1);
    int calls = 0;
    ScopedEventListener first = target->addScopedEventListener("ping", [&](Event&) { ++calls; });
    ScopedEventListener moved = std::move(first);
    first.reset();  // a moved-from registration holds nothing
    target->dispatchEventWith("ping");
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(moved.connected());

    ScopedEventListener other = target->addScopedEventListener("ping", [&](Event&) { calls += 10; });
    moved = std::move(other);  // the first listener goes, the second stays
    target->dispatchEventWith("ping");
    EXPECT_EQ(calls, 11);

    ScopedEventListener once = target->addScopedEventListenerOnce("pong", [&](Event&) { ++calls; });
    target->dispatchEventWith("pong");
    target->dispatchEventWith("pong");
    EXPECT_EQ(calls, 12);
    EXPECT_FALSE(once.connected());

    target.reset();  // the registrations outlive their dispatcher and let go of nothing
    EXPECT_FALSE(moved.connected());
    moved.reset();
}

TEST(ScopedEventListener, AnEnterFrameListenerGoesOffTheStageWithItsOwner) {
    Stage stage(10, 10);
    auto object = stage.addChild(std::make_shared<Quad>(1, 1));
    int frames = 0;
    {
        const ScopedEventListener listener = object->addScopedEventListener<EnterFrameEvent>(
            Event::ENTER_FRAME, [&](EnterFrameEvent&) { ++frames; });
        stage.advanceTime(0.1);
    }
    stage.advanceTime(0.1);
    EXPECT_EQ(frames, 1);
    EXPECT_FALSE(object->hearsEnterFrame());
}

}  // namespace

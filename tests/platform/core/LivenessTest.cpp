#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Liveness.h"

using platform::core::Liveness;

namespace {

// An owner that leaves a late callback behind, as a timer or a web answer would.
struct Owner {
    int calls = 0;
    Liveness life;
    std::function<void(int)> later() {
        return life.guard([this](int n) { calls += n; });
    }
};

}  // namespace

TEST(Liveness, ACallbackWhoseOwnerIsGoneDoesNothing) {
    // Run under the address sanitiser: a call into the freed owner would be reported.
    auto owner = std::make_unique<Owner>();
    const auto callback = owner->later();
    const Liveness::Watch watch = owner->life.watch();
    callback(2);
    EXPECT_EQ(owner->calls, 2);
    EXPECT_TRUE(watch.alive());
    owner.reset();
    EXPECT_FALSE(watch.alive());
    callback(5);  // nothing happens
}

TEST(Liveness, RenewEndsEarlierWatchesOnlyAndEndEndsAll) {
    Liveness life;
    const auto first = life.watch();
    life.renew();
    const auto second = life.watch();
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);

    life.end();
    EXPECT_FALSE(second);
    EXPECT_TRUE(life.ended());
    EXPECT_FALSE(life.watch());  // born dead after the end
    life.renew();
    EXPECT_TRUE(life.watch());
}

TEST(Liveness, AnEmptyWatchIsDead) {
    EXPECT_FALSE(Liveness::Watch().alive());
}

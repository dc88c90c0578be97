#include <gtest/gtest.h>

#include <memory>

#include "game/utils/TweenAnimationUtils.h"
#include "game/view/FaderEffector.h"
#include "game/view/FaderEffectorView.h"
#include "platform/display/Juggler.h"
#include "platform/display/Stage.h"
#include "platform/mvc/Injector.h"

using namespace game;

// The splash curtain comes up over a second on a fader that is on the stage; without
// one the callback runs at once.
TEST(FaderEffector, TheSplashCurtainComesUpOverASecondThenCallsBack) {
    platform::display::Juggler juggler;
    TweenAnimationUtils::useJuggler(&juggler);
    int called = 0;
    FaderEffector::showSplash([&] { ++called; });
    EXPECT_EQ(called, 1) << "no fader at all";

    platform::mvc::Injector in;
    auto fader = std::make_shared<FaderEffectorView>();
    platform::mvc::ScopedValues scoped{{typeid(FaderEffectorView), fader}};
    const auto effector = in.instantiateWith<FaderEffector>(&scoped);
    effector->initialize();
    FaderEffector::showSplash([&] { ++called; });
    EXPECT_EQ(called, 2) << "a fader off the stage counts as none";

    platform::display::Stage stage(1334, 750);
    stage.addChild(fader);
    FaderEffector::showSplash([&] { ++called; });
    EXPECT_TRUE(fader->visible());
    EXPECT_EQ(fader->curtain().alpha(), 0);
    juggler.advanceTime(0.5);
    EXPECT_NEAR(fader->curtain().alpha(), 0.5, 0.02);
    EXPECT_EQ(called, 2);
    juggler.advanceTime(0.5);
    EXPECT_EQ(fader->curtain().alpha(), 1);
    EXPECT_EQ(called, 3);
    effector->destroy();
    TweenAnimationUtils::useJuggler(nullptr);
}

/*
 * Builds the window system on top of the control fixture: the notifications and lists go into the
 * injector, the windows list is started at the design size, and the windows layer is put on the
 * stage. TearDown() undoes this in reverse order, the base fixture last.
 */
#include "WindowFixture.h"

namespace windowtest {

WindowFixture::WindowFixture() = default;
WindowFixture::~WindowFixture() = default;

void WindowFixture::SetUp() {
    ControlFixture::SetUp();
    // Slides run on the fixture's own juggler, so they move only when a test calls advance().
    game::TweenAnimationUtils::useJuggler(&juggler);
    in.map<game::AudioPlayer>().toValue(audio);
    in.map<game::NtfPreloaderCompleted>().asSingleton();
    in.map<game::NtfWindowAdded>().asSingleton();
    in.map<game::NtfWindowRemoved>().asSingleton();
    in.map<game::NtfApplicationScreenChanged>().asSingleton();
    in.map<game::NtfShowMeHowHide>().asSingleton();
    in.map<game::NtfScreenResized>().asSingleton();
    in.map<game::WindowsList>().asSingleton();
    in.map<game::CurrentScreen>().asSingleton();
    windows = in.getInstance<game::WindowsList>();
    windows->register_();
    windows->resize(game::Size(1334, 750), game::ScreenScale(1334, 750, 1334, 750));
    mediators->map<game::WindowsLayerView>().toMediator<game::WindowsLayerMediator>();
    mediators->map<PackWindow>().toMediator<PackWindowMediator>();
    display.stage().addChild(layer);
}

void WindowFixture::TearDown() {
    display.stage().removeChild(layer.get());
    // The juggler is a member and dies with the fixture, so the shared pointer to it must be
    // cleared first.
    game::TweenAnimationUtils::useJuggler(nullptr);
    ControlFixture::TearDown();
}

auto WindowFixture::loaded(const game::BaseWindowView& window) -> bool {
    return until([&] { return window.rootClip() != nullptr; });
}

void WindowFixture::advance(double seconds) {
    juggler.advanceTime(seconds);
}

auto WindowFixture::sounds() const -> const std::vector<std::string>& {
    return audio->startedSounds();
}

}  // namespace windowtest

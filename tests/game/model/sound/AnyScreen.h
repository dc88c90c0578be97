/*
 * Gives the sound tests the smallest concrete screen to send with a screen-changed notification.
 * Its sizes are zero, its operations do nothing and its location is NOT_EXISTS, so a listener has
 * to learn the current location elsewhere.
 */
#pragma once

#include <typeinfo>

#include "game/view/screen/IApplicationScreen.h"
#include "platform/display/Sprite.h"

namespace soundtest {

// A screen as the application view announces it; only its being there counts.
class AnyScreen final : public game::IApplicationScreen {
public:
    const std::type_info& baseScreenClass() const override { return typeid(AnyScreen); }
    platform::display::DisplayObject& screenViewRoot() override { return _root; }
    void resizeScreen(int, int, const game::ScreenScale&) override {}
    bool acceptBluring() const override { return false; }
    void addControlMenu(const std::shared_ptr<game::ScreenSidePanel>&) override {}
    const game::LocationType& locationType() const override { return game::LocationType::NOT_EXISTS; }
    void disposeScreen() override {}
    int screenWidth() const override { return 0; }
    int screenHeight() const override { return 0; }

private:
    // Owned by the screen, so the reference from screenViewRoot is good only while the screen
    // lives.
    platform::display::Sprite _root;
};

}  // namespace soundtest

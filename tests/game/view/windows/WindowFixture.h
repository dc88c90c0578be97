#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/model/ScreenSize.h"
#include "game/model/screens/CurrentScreen.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/model/windows/WindowsList.h"
#include "game/notify/NtfApplicationScreenChanged.h"
#include "game/notify/NtfPreloaderCompleted.h"
#include "game/notify/NtfScreenResized.h"
#include "game/notify/NtfShowMeHowHide.h"
#include "game/notify/NtfWindowAdded.h"
#include "game/notify/NtfWindowRemoved.h"
#include "game/utils/TweenAnimationUtils.h"
#include "game/view/utils/ControlFixture.h"
#include "game/view/windows/BaseWindowMediator.h"
#include "game/view/windows/BaseWindowView.h"
#include "game/view/windows/WindowDisplayParams.h"
#include "game/view/windows/WindowsLayerMediator.h"
#include "game/view/windows/WindowsLayerView.h"

namespace windowtest {

using controltest::json;

// A window of a test pack, shown as soon as its pack is in; "btn_close" closes it.
class PackWindow : public game::BaseWindowView {
public:
    PackWindow(const std::string& source, bool popUp = false, bool background = true, bool animated = true)
        : BaseWindowView(source, std::make_shared<game::StandartWindowDisplayParams>(popUp), background),
          _animated(animated) {}

protected:
    bool animate() const override { return _animated; }

private:
    bool _animated;
};

class PackWindowMediator : public game::BaseWindowMediator {
public:
    void initialize() override {
        listenTutorPointer();
        BaseWindowMediator::initialize();
    }
    void declareBindings(game::BindingDeclarations& table) const override {
        BaseWindowMediator::declareBindings(table);
        table.binding("btn_close_onClick", &PackWindowMediator::btn_close_onClick);
    }

protected:
    void completed() override {
        BaseWindowMediator::completed();
        showWindow();
    }

private:
    void btn_close_onClick(game::UIItem*) { closeWindow(); }
};

// A window pack: the item "window" with its 600 × 400 bounds, a title and the button
// "btn_close".
inline json windowPack() {
    json pack = controltest::controlPack();
    pack["items"].push_back({{"libraryName", "window"},
                             {"itemType", "movie clip"},
                             {"element", json::array({
                                             {{"type", "instance"},
                                              {"name", "btn_close"},
                                              {"libraryItem", "btn_skin"},
                                              {"x", 540},
                                              {"property", {{"name", "ui_type"}, {"value", "test_button"}}}},
                                             {{"type", "shape"},
                                              {"name", "window_bounds"},
                                              {"x", 300},
                                              {"y", 200},
                                              {"width", 600},
                                              {"height", 400}},
                                             {{"type", "instance"},
                                              {"name", "bg"},
                                              {"libraryItem", "red.png"},
                                              {"scaleX", 75},
                                              {"scaleY", 50}},
                                         })}});
    return pack;
}

// The real loader and mediator map with the windows list, the windows layer on the stage,
// the slides' juggler and the sounds on a null device.
struct WindowFixture : controltest::ControlFixture {
    WindowFixture();
    ~WindowFixture() override;
    platform::display::Juggler juggler;
    // The test's application folder has no sound files: the sounds asked for are checked.
    std::shared_ptr<game::AudioPlayer> audio = std::make_shared<game::AudioPlayer>();
    std::shared_ptr<game::WindowsList> windows;
    std::shared_ptr<game::WindowsLayerView> layer = std::make_shared<game::WindowsLayerView>();

    void SetUp() override;
    void TearDown() override;

    // Turns the loop until the window is filled (on real time, for the file read).
    bool loaded(const game::BaseWindowView& window);
    void advance(double seconds);
    const std::vector<std::string>& sounds() const;
};

}  // namespace windowtest

#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/asset/uiElements/UIControlView.h"
#include "platform/display/Geometry.h"
#include "platform/mvc/Signal.h"

namespace platform::display {
class DisplayObject;
class Quad;
class Tween;
}  // namespace platform::display

namespace game {

class Interview;
class UIButton;
class UICharactersPanel;
class UIDialogPanel;

// What a running interview shows: at the back the place's backdrop between a top and a
// bottom frame panel (shaded at night) under a light blur, and over it the interview's
// control clip: the characters panel, the dialog panel with the speakers' names and the
// text, the main panel and the buttons "next" and "skip". The view is not scaled: its
// mediator scales the clip by the UI scale and lays the back layer out to the view port.
class InterviewView : public UIControlView {
public:
    static constexpr const char* SOURCE = "app:/common/x1/control_dialog.zip";
    static constexpr const char* ITEM = "control_interview";
    static constexpr const char* DIALOG_PANEL = "dialog-panel";
    static constexpr const char* CHARACTERS_PANEL = "characters_panel";
    static constexpr const char* MAIN_PANEL = "main_panel";
    static constexpr const char* BTN_NEXT = "btn_next";
    static constexpr const char* BTN_SKIP = "btn_skip";
    static constexpr const char* BOUNDS = "bounds";
    static constexpr uint32_t LABEL_COLOR = 0xC8CEC9;
    static constexpr float NIGHT_ALPHA = 0.9f;
    static constexpr double PANEL_SECONDS = 0.3;
    static constexpr double PANEL_DELAY_SECONDS = 1.0;
    using ReadySignal = platform::mvc::Signal<InterviewView*>;

    // `night` shades the backdrop and the frame panels.
    InterviewView(std::shared_ptr<Interview> interview, bool night);
    ~InterviewView() override;

    const std::shared_ptr<Interview>& interview() const { return _interview; }
    bool night() const { return _night; }
    UIDialogPanel* dialogPanel() const { return _dialogPanel; }
    UICharactersPanel* charactersPanel() const { return _charactersPanel; }
    platform::display::DisplayObject* mainPanel() const { return _mainPanel; }
    platform::display::Sprite& backLayer() const { return *_backLayer; }
    // The black shade at night; none by day or before the back layer is laid out.
    const std::shared_ptr<platform::display::Quad>& nightShade() const { return _shade; }
    bool panelsShown() const { return _panelsShown; }

    // Picks the panels and buttons out of the clip and keeps the panels' home places.
    void setControlClip(std::shared_ptr<UIClip> clip) override;
    // Lays out the back layer for a view port of `width` × `height`: the backdrop between
    // the panels, each panel as high as its "bounds" times `uiScaleX`; then sends `ready`.
    // Any of the three may be missing.
    void setBack(const std::shared_ptr<platform::display::DisplayObject>& back,
                 const std::shared_ptr<platform::display::DisplayObject>& top,
                 const std::shared_ptr<platform::display::DisplayObject>& bottom, float uiScaleX, float width,
                 float height);
    // Once the back layer is in place.
    ReadySignal& ready() { return _ready; }

    // Slides the dialog panel and the main panel in or out; `callback` runs when the
    // dialog panel's slide ends. Asking for the state the panels are in does nothing.
    void animatePanel(bool show, std::function<void()> callback);
    // The dialog panel's home x is 0 once the clip is scaled.
    void updateView();

    void setStartCallback(std::function<void()> callback) { _startCallback = std::move(callback); }
    void start();

    void dispose() override;

private:
    struct Home {
        platform::display::Point position;
        float scaleY = 1;
    };
    void slide(platform::display::DisplayObject& panel, const Home& home, bool show,
               std::function<void()> done);

    std::shared_ptr<Interview> _interview;
    bool _night;
    std::shared_ptr<platform::display::Sprite> _backLayer;
    std::shared_ptr<platform::display::Quad> _shade;
    UIDialogPanel* _dialogPanel = nullptr;
    UICharactersPanel* _charactersPanel = nullptr;
    platform::display::DisplayObject* _mainPanel = nullptr;
    Home _dialogHome;
    Home _mainHome;
    bool _panelsShown = false;
    std::shared_ptr<platform::display::Tween> _dialogTween;
    std::shared_ptr<platform::display::Tween> _mainTween;
    std::function<void()> _startCallback;
    ReadySignal _ready;
};

}  // namespace game

#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/model/interviews/DialogLine.h"
#include "game/view/EffectsLayer.h"
#include "game/view/windows/BaseWindowView.h"

namespace platform::display {
class Tween;
}

namespace game {

class UITextField;

// The dialog window: one story character at the lower left (the first line's speaker,
// for every line) and a line panel along the bottom edge; each tap on the panel shows
// the next line, and after the last the character slides out, the window closes and the
// opener's callback runs. Its lines are taken off the front of the list it was given.
// Tutorials host it in the effects layer instead of the window list: that layer takes
// the touches as one group and removes the window at the first tap on it.
class InterviewWindowView : public BaseWindowView, public EffectsLayer::DialogWindow {
public:
    static constexpr const char* SOURCE = "app:/common/x1/window_dialog.zip";
    static constexpr const char* DEFAULT_SOURCE = "tutor_dialogs";
    // The story's heroine, who speaks the game's own remarks.
    static constexpr const char* HEROINE = "inspector_vera";
    static constexpr double SHOW_SECONDS = 0.8;
    static constexpr double HIDE_SECONDS = 0.5;
    static constexpr double CHARACTER_DELAY_SECONDS = 0.4;
    static constexpr double CHARACTER_SECONDS = 0.3;

    // `dialog` holds at least one line (fails with a message otherwise).
    explicit InterviewWindowView(std::vector<DialogLine> dialog, std::function<void()> callBack = {},
                                 std::string conditionId = {},
                                 std::string alternativeLocalizationSource = {});
    ~InterviewWindowView() override;

    std::deque<DialogLine>& dialogList() { return _dialogList; }
    const DialogLine& dialogAsset() const { return _first; }
    const std::function<void()>& onDestroy() const { return _onDestroy; }
    const std::string& conditionId() const { return _conditionId; }
    const std::string& alterSource() const { return _alterSource; }
    // The text source of the lines: the alternative one when given.
    const std::string& textSource() const;
    float contentWidth() const;
    float contentHeight() const;
    const DisplayObjectAlign& displayAlign() const override;

    platform::display::DisplayObjectContainer* charactersPanel() const;
    platform::display::DisplayObjectContainer* dialogPanel() const;
    platform::display::DisplayObjectContainer* mainPanel() const;
    UITextField* messageText() const;

    // The character clip goes into the characters panel, hidden until it is shown.
    void setCharacterClip(std::shared_ptr<UIClip> clip);
    // Lays the window out for the view port once the character is in.
    void fitLayout(float viewPortWidth, float viewPortHeight);

    // Comes up from below the view port; the character follows 0.4 s after the start.
    void showWindow() override;
    // Goes down by its height, untouchable.
    void closeWindow(std::function<void()> callback) override;
    void showCharacter();
    // Slides the character out to the left, then runs `done`.
    void hideCharacter(std::function<void()> done);

    void dispose() override;

protected:
    bool keepsScaleOnWideScreen() const override { return true; }

private:
    // The panel's box in its own space: what it holds and its "bounds" marker.
    static platform::display::Rect panelBox(platform::display::DisplayObjectContainer& panel);
    float viewPortHeight() const;
    void killTweens();

    std::deque<DialogLine> _dialogList;
    DialogLine _first;
    std::function<void()> _onDestroy;
    std::string _conditionId;
    std::string _alterSource;
    std::shared_ptr<UIClip> _character;
    float _characterX = 0;
    std::shared_ptr<platform::display::Tween> _windowTween;
    std::shared_ptr<platform::display::Tween> _characterTween;
};

}  // namespace game

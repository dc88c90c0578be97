#pragma once

#include <memory>
#include <string>

#include "game/asset/uiElements/UIControlView.h"

namespace platform::display {
class DropShadowFilter;
}

namespace game {

class UITextField;

// The overlay over a full-screen video: a subtitle line centred at the bottom of the
// screen and a skip hint at the bottom left that the video player shows after a tap.
// It only draws; the player feeds it.
class VideoControlView : public UIControlView {
public:
    static constexpr const char* PACK = "app:/common/x1/control_video.zip";
    static constexpr const char* LIBRARY_ITEM = "control_video";
    static constexpr const char* SKIP = "btn_skip";
    static constexpr const char* SUBTITLES = "subs";
    // View ports wider than this draw the subtitles larger.
    static constexpr float WIDE_VIEW_PORT = 2000;
    static constexpr float WIDE_SUBTITLE_SCALE = 1.5f;

    VideoControlView();

    // Hides the skip hint and empties the subtitle line (word-wrapped, with a drop shadow,
    // larger on a wide view port), shows the clip, then sets the line on the bottom edge.
    void setControlClip(std::shared_ptr<UIClip> clip) override;

    // Shows or hides the skip hint; nothing without one or when it is so already.
    void setSkipButtonVisible(bool flag = false);
    void setSubText(const std::string& text);
    void clearSubText();

    platform::display::DisplayObject* btnSkip() const { return _btnSkip; }
    UITextField* subtitles() const { return _subtitles; }

private:
    platform::display::DisplayObject* _btnSkip = nullptr;
    UITextField* _subtitles = nullptr;
    std::shared_ptr<platform::display::DropShadowFilter> _shadow;
};

}  // namespace game

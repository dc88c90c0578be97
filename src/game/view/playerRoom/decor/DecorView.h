#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/asset/uiElements/UIControlView.h"

namespace platform::display {
class GlowFilter;
class Tween;
}  // namespace platform::display

namespace game {

class Decor;

// The picture of one decor piece at one level: the item "decor" of the skin pack
// "decor/decor_skins/decor_item_<piece><level>.zip" from the data root, loaded in the
// background. Its child "clip" is the picture, an optional empty child "ancor" the point
// that goes on the placement's origin. The view is named after the piece, so that the
// tutorial finds the piece's skin in its placement. A view that is to fade in starts
// fully transparent.
class DecorView : public UIControlView {
public:
    static constexpr const char* SKIN_PREFIX = "decor/decor_skins/decor_item_";
    static constexpr const char* ITEM = "decor";
    static constexpr const char* CLIP = "clip";
    static constexpr const char* ANCOR = "ancor";
    static constexpr double FADE_SECONDS = 0.4;
    static constexpr double GLOW_SECONDS = 0.2;
    static constexpr float GLOW_BLUR = 3;
    using Callback = std::function<void()>;

    // Whether a piece's name may form a pack address: letters, digits and "_" only.
    static bool isSafeName(const std::string& name);
    // The skin pack of the piece at the level; none for a name that is not safe.
    static std::optional<std::string> skinSource(const std::string& piece, int32_t level);

    // Fails with core::Error for a piece whose name is not safe (callers check first).
    DecorView(std::shared_ptr<Decor> decor, int32_t level, bool showAnim = false, Callback showCallback = {});
    ~DecorView() override;

    const std::shared_ptr<Decor>& decor() const { return _decor; }
    int32_t level() const { return _level; }
    bool showAnim() const { return _showAnim; }
    const Callback& showCallback() const { return _showCallback; }

    // Fades in (or out) over 0.4 s under a short white glow, then runs `done`.
    void show(Callback done);
    void hide(Callback done);
    bool fading() const { return _fade != nullptr; }

    void dispose() override;

private:
    void fade(float alpha, Callback done);
    void stopFade();

    std::shared_ptr<Decor> _decor;
    int32_t _level;
    bool _showAnim;
    Callback _showCallback;
    std::shared_ptr<platform::display::GlowFilter> _glow;
    std::shared_ptr<platform::display::Tween> _fade;
    std::shared_ptr<platform::display::Tween> _glowTween;
};

}  // namespace game

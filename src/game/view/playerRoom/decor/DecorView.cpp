/*
 * Turns a piece's name and level into a skin pack address and runs the view's fades. The
 * constructor only sets the starting opacity; show and hide both go through fade, which puts an
 * opacity tween and a glow tween on the shared juggler. A view holds at most one such pair: a new
 * fade, the end of a fade and dispose each go through stopFade before anything else follows.
 */
#include "game/view/playerRoom/decor/DecorView.h"

#include <algorithm>
#include <cctype>

#include "game/asset/common/playerRoom/DecorAsset.h"
#include "game/model/playerRoom/Decor.h"
#include "game/utils/TweenAnimationUtils.h"
#include "platform/core/Error.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/Tween.h"

namespace game {

namespace pd = platform::display;

namespace {

std::string pieceName(const std::shared_ptr<Decor>& decor) {
    return decor && decor->asset() ? decor->asset()->id().value_or("") : "";
}

// Runs while the base class's argument is being worked out, before the view has any member of its
// own, so the piece comes in as a parameter. A bad name throws here and no view comes into being.
std::string sourceOf(const std::shared_ptr<Decor>& decor, int32_t level) {
    const std::string name = pieceName(decor);
    const auto source = DecorView::skinSource(name, level);
    if (!source) throw platform::core::Error("DecorView: the piece name \"" + name + "\" cannot name a skin");
    return *source;
}

}  // namespace

bool DecorView::isSafeName(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// A piece "sofa" at level 2 gives "decor/decor_skins/decor_item_sofa2.zip".
std::optional<std::string> DecorView::skinSource(const std::string& piece, int32_t level) {
    if (!isSafeName(piece)) return std::nullopt;
    return std::string(SKIN_PREFIX) + piece + std::to_string(level) + ".zip";
}

DecorView::DecorView(std::shared_ptr<Decor> decor, int32_t level, bool showAnim, Callback showCallback)
    : UIControlView(sourceOf(decor, level), ITEM, true, false),
      _decor(std::move(decor)),
      _level(level),
      _showAnim(showAnim),
      _showCallback(std::move(showCallback)) {
    setName(pieceName(_decor));
    if (_showAnim) setAlpha(0);
}

DecorView::~DecorView() = default;

void DecorView::show(Callback done) {
    fade(1, std::move(done));
}

void DecorView::hide(Callback done) {
    fade(0, std::move(done));
}

void DecorView::fade(float alpha, Callback done) {
    stopFade();
    _glow = std::make_shared<pd::GlowFilter>(0xffffff, 1, GLOW_BLUR);
    _glow->setStrength(0);
    setFilter(_glow);
    // Up to full strength and back while the opacity moves.
    _glowTween = std::make_shared<pd::Tween>(GLOW_SECONDS);
    // Held weakly, so the glow tween does not keep the filter alive; with the filter gone it reads
    // 0 and writes nothing.
    const std::weak_ptr<pd::GlowFilter> glow = _glow;
    _glowTween->animate([glow] { return glow.lock() ? glow.lock()->strength() : 0.0; },
                        [glow](double value) {
                            if (const auto filter = glow.lock())
                                filter->setStrength(static_cast<float>(value));
                        },
                        1);
    // Two runs of 0.2 s, the second backwards, fill the 0.4 s of the fade, so the glow is back at
    // zero when the opacity arrives.
    _glowTween->setRepeatCount(2);
    _glowTween->setReverse(true);
    _fade = std::make_shared<pd::Tween>(FADE_SECONDS);
    _fade->animate([this] { return static_cast<double>(this->alpha()); },
                   [this](double value) { setAlpha(static_cast<float>(value)); }, alpha);
    _fade->setOnComplete([this, done = std::move(done)] {
        // The tween that runs this goes with stopFade: it is kept until the end here.
        const auto running = _fade;
        // The callback runs after stopFade, so it finds fading() false and may start another fade
        // without this one stopping it.
        const Callback then = done;
        stopFade();
        if (then) then();
    });
    TweenAnimationUtils::juggler().add(_glowTween);
    TweenAnimationUtils::juggler().add(_fade);
}

void DecorView::stopFade() {
    if (_fade) TweenAnimationUtils::killTween(_fade);
    if (_glowTween) TweenAnimationUtils::killTween(_glowTween);
    _fade.reset();
    _glowTween.reset();
    // Clears the filter only when a fade has put one on.
    if (_glow) setFilter(nullptr);
    _glow.reset();
}

void DecorView::dispose() {
    // The opacity tween works on a bare pointer to this view, so it has to go before the base
    // class is torn down.
    stopFade();
    UIControlView::dispose();
}

}  // namespace game

/*
 * Lays a copy of the room movie under the lamp and cuts a round, blurred lens out of it. setClip
 * takes the movie, hides its item clips and builds the mask; moveMask then places that mask on the
 * front clip, and viewRemoved lets the blur go. The mask's radius is the one in use when setClip
 * runs.
 */
#include "game/view/room/roomFilters/UltravioletFilterView.h"

#include <algorithm>
#include <cmath>

#include "game/model/room/item/DisplayItemMatch.h"
#include "game/view/utils/SpotFilter.h"
#include "platform/display/BitmapData.h"
#include "platform/display/BlurFilter.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"
#include "platform/display/PixelMaskContainer.h"
#include "platform/display/Texture.h"

namespace game {

namespace {

constexpr const char* ORIGIN = "origin";
constexpr float LENS_BLUR = 1;
constexpr float LENS_BLUR_RESOLUTION = 0.05f;

}  // namespace

UltravioletFilterView::UltravioletFilterView(platform::render::Painter& painter, unsigned width,
                                             unsigned height)
    : SpotlightFilterView(painter, width, height, ultraviolet()),
      _frontClip(std::make_shared<platform::display::PixelMaskContainer>()) {
    spotLight()->setAlpha(static_cast<float>(SPOT_ALPHA));
    // The copy lies over the room: taps go through it to the items beneath.
    _frontClip->setTouchable(false);
}

UltravioletFilterView::~UltravioletFilterView() = default;

void UltravioletFilterView::setClip(std::shared_ptr<platform::display::DisplayObjectContainer> movie) {
    if (!movie) return;
    _clip = std::move(movie);
    auto* origin = dynamic_cast<platform::display::DisplayObjectContainer*>(_clip->getChildByName(ORIGIN));
    // Measured before the item clips are hidden, so that hiding them cannot change it; without an
    // "origin" the whole movie's width serves.
    const float originWidth = origin ? origin->width() : _clip->width();
    if (origin) {
        origin->setTouchable(false);
        for (int i = 0; i < origin->numChildren(); ++i) {
            const auto& child = origin->getChildAt(i);
            if (DisplayItemMatch::followsGrammar(child->name())) child->setVisible(false);
        }
    }
    buildLensMask(originWidth);
    _frontClip->removeChildren();
    _frontClip->addChild(_clip);
    // Index 0 puts the copy under the spot the base class has added; a later movie finds the front
    // clip in place already.
    if (!_frontClip->parent()) addChildAt(_frontClip, 0);
}

// A black disc of the current radius, centred on its pivot, on a transparent square as
// wide as the room's "origin" (never narrower than the disc).
void UltravioletFilterView::buildLensMask(float side) {
    // A new movie gets a new mask. The old one's texture was made in this method, so it is
    // disposed here too.
    if (_lensMask) {
        if (_lensMask->texture()) _lensMask->texture()->dispose();
        _lensMask->dispose();
    }
    const auto r = static_cast<float>(currentRadius());
    // With a radius of 100, a side of 50 gives max(50, 200) = 200 pixels and a side of 640.5 gives
    // 641; the floor of 1 keeps the bitmap from being empty.
    const int size = std::max(1, static_cast<int>(std::ceil(std::max(side, 2 * r))));
    platform::display::BitmapData bitmap(size, size, 0x00000000);
    bitmap.drawCircle(r, r, r, 0xff000000);
    _lensMask =
        std::make_shared<platform::display::Image>(platform::display::Texture::fromBitmapData(bitmap));
    _lensMask->setPivotX(r);
    _lensMask->setPivotY(r);
    _lensBlur = std::make_shared<platform::display::BlurFilter>(LENS_BLUR, LENS_BLUR, LENS_BLUR_RESOLUTION);
    _lensMask->setFilter(_lensBlur);
}

void UltravioletFilterView::moveMask(platform::display::Point globalPoint) {
    if (!_lensMask) return;
    const platform::display::Point local = _frontClip->globalToLocal(globalPoint);
    _lensMask->setPosition(local.x, local.y);
    _frontClip->setPixelMask(_lensMask);
}

void UltravioletFilterView::viewRemoved() {
    if (!_lensBlur) return;
    if (_lensMask) _lensMask->setFilter(nullptr);
    _lensBlur.reset();
}

}  // namespace game

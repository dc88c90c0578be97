#pragma once

#include "platform/display/FragmentFilter.h"

namespace platform::display {

// The two gaussian passes (across, then down) that blur, glow and shadow filters share,
// with the targets they draw into. A blur value is in target pixels: the gaussian's
// standard deviation is half of it, and the spread fades out at 1.5 times it.
// `resolution` (0..1] draws the passes on a smaller texture; very wide blurs lower it
// further, so that a pass never needs more samples than the painter takes.
class BlurPasses {
public:
    // How far (in pixels) a blur of that value spreads.
    static float reach(float blur) { return blur * 1.5f; }

    FilterImage run(render::Painter& painter, const FilterImage& input, float blurX, float blurY,
                    float resolution);

private:
    FilterTarget _reduced;
    FilterTarget _across;
    FilterTarget _down;
};

}  // namespace platform::display

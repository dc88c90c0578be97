#pragma once

#include <vector>

#include "platform/display/BitmapData.h"
#include "platform/display/Geometry.h"

namespace game {

// The mask picture of the frost layer: opaque where frost shows, transparent where the
// finger has wiped it. Wiped ground regrows from its edges: each step draws four copies
// of the mask taken after the last wipe, each one pixel smaller than before and pinned
// by another corner, over the mask, so that the frost around a wiped area creeps one
// pixel further into it from four sides. The regrowth ends once the copies have shrunk
// below a quarter of the covered size.
class FrostMask {
public:
    enum class Step {
        Idle,      // nothing to regrow
        Grown,     // the mask changed
        Finished,  // the copies are used up; the regrowth is over
    };

    // A mask of the whole pixels of width x height, all frost; the covered size is what
    // the frost covers on the screen before the quality divides it.
    FrostMask(float width, float height, float coveredWidth, float coveredHeight);

    const platform::display::BitmapData& picture() const { return _picture; }
    // Whether frost is left at the point (cut to whole pixels); outside counts as wiped.
    bool frostAt(platform::display::Point point) const;
    // Clears the frost under a line of the thickness with round ends, and marks a change.
    void wipe(platform::display::Point from, platform::display::Point to, float thickness);
    // A change the next step takes new copies for.
    void markChanged() { _changed = true; }
    bool changed() const { return _changed; }
    Step regrow();

    // The copies' size, or none between regrowths.
    bool regrowing() const { return !_snapshots.empty(); }
    float snapshotWidth() const { return _snapshots.empty() ? 0 : _snapshots.front().width; }
    float snapshotHeight() const { return _snapshots.empty() ? 0 : _snapshots.front().height; }

private:
    struct Snapshot {
        platform::display::BitmapData picture;
        float x = 0, y = 0;
        float width = 0, height = 0;
    };

    platform::display::BitmapData _picture;
    float _coveredWidth;
    float _coveredHeight;
    bool _changed = false;
    std::vector<Snapshot> _snapshots;
};

}  // namespace game

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace platform::controls {
class ILayout;
}
namespace platform::display {
class FragmentFilter;
}

namespace game {

// What the list boxes and radial progress bars of the older UI-item layer take from the
// view: a list layout by the name of its kind, and the radial mask filter with the way
// to release it. The view's own makers are mapped for the model.
class KeyframeViewParts {
public:
    // A layout of the kind named, with the gap and the kind's own alignments; an unknown
    // kind fails with the kind enumeration's "Value <name> not exists in <enumeration>".
    using MakeLayout =
        std::function<std::shared_ptr<platform::controls::ILayout>(const std::string& kind, int gap)>;
    // A new radial mask: its numeric property "progress" is the share of progress shown.
    using MakeRadialMask = std::function<std::shared_ptr<platform::display::FragmentFilter>()>;
    // Lets go of what a radial mask holds; it may be attached again afterwards.
    using ReleaseRadialMask = std::function<void(platform::display::FragmentFilter&)>;

    KeyframeViewParts(MakeLayout layout, MakeRadialMask radialMask, ReleaseRadialMask releaseRadialMask)
        : _layout(std::move(layout)),
          _radialMask(std::move(radialMask)),
          _releaseRadialMask(std::move(releaseRadialMask)) {}

    std::shared_ptr<platform::controls::ILayout> createLayout(const std::string& kind, int gap) const {
        return _layout(kind, gap);
    }
    std::shared_ptr<platform::display::FragmentFilter> createRadialMask() const { return _radialMask(); }
    void releaseRadialMask(platform::display::FragmentFilter& filter) const { _releaseRadialMask(filter); }

private:
    MakeLayout _layout;
    MakeRadialMask _radialMask;
    ReleaseRadialMask _releaseRadialMask;
};

}  // namespace game

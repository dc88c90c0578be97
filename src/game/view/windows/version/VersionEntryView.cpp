/*
 * Holds the version, the height and the relayout callback of a list entry, and picks the pack's
 * item and clip sharing for each of the two kinds.
 */
#include "game/view/windows/version/VersionEntryView.h"

#include "game/GlobalConst.h"

namespace game {

VersionEntryView::VersionEntryView(const char* item, bool sharedClip, std::string version,
                                   std::function<void()> relayout)
    : UIControlView(SOURCE, item, true, sharedClip),
      _version(std::move(version)),
      _relayout(std::move(relayout)) {}

// The height is stored before the callback runs, so a layout that asks height() during it gets the
// new value.
void VersionEntryView::setHeight(float value) {
    _height = value;
    if (_relayout) _relayout();
}

CurrentVersionView::CurrentVersionView(std::function<void()> relayout)
    : VersionEntryView("current", true, GlobalConst::BUILD_VERSION, std::move(relayout)) {}

PreviousVersionView::PreviousVersionView(std::string version, std::function<void()> relayout)
    : VersionEntryView("previous", false, std::move(version), std::move(relayout)) {}

}  // namespace game

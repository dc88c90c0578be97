/*
 * Puts a location's room picture into the layout clip's back panel and signals that the backdrop
 * is ready. A picture that was placed belongs to this view from then on and is disposed with it.
 */
#include "game/view/laboratory/LaboratoryView.h"

#include "game/asset/xmlui/UIClip.h"
#include "game/model/location/GameLocation.h"
#include "game/view/laboratory/LabClips.h"

namespace game {

LaboratoryView::LaboratoryView(std::shared_ptr<GameLocation> location)
    : UIControlView(SOURCE, ITEM, false, false),
      _location(std::move(location)),
      _laboratoryType(_location ? _location->locationName() : std::string()) {}

LaboratoryView::~LaboratoryView() = default;

void LaboratoryView::setBack(const std::shared_ptr<platform::display::DisplayObject>& back) {
    auto* panel = labclips::find<platform::display::DisplayObjectContainer>(rootClip().get(), BACK_PANEL);
    if (back && panel) {
        // Measured before the picture becomes a child, so that it cannot affect the size it is
        // fitted to.
        const float width = panel->width();
        const float height = panel->height();
        panel->addChild(back);
        if (width > 0 && height > 0) {
            back->setWidth(width);
            back->setHeight(height);
        }
        _back = back;
    }
    // Fires without a picture or panel as well, so listeners are not left waiting.
    _ready.dispatch();
}

void LaboratoryView::dispose() {
    _ready.removeAll();
    if (_back) {
        _back->removeFromParent();
        _back->dispose();
    }
    _back.reset();
    UIControlView::dispose();
}

}  // namespace game

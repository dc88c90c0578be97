/*
 * Finds the named children of the two panels' clips once these are loaded, and keeps what the
 * mediators need for layout and text: the rectangle of "panel_bounds" and the text fields. Both
 * views read the clip first and then move it on to the base class. The bar holds bare pointers
 * into its clip, while the character panel shares ownership of a second clip, which it puts inside
 * its own and disposes itself.
 */
#include "game/view/laboratory/CraftTopMenuView.h"

#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/asset/xmlui/UIShape.h"
#include "game/view/laboratory/LabClips.h"

namespace game {

namespace pd = platform::display;

CraftTopMenuView::CraftTopMenuView(std::string characterName)
    : UIControlView(SOURCE, ITEM, true, true), _characterName(std::move(characterName)) {}

CraftTopMenuView::~CraftTopMenuView() = default;

void CraftTopMenuView::setControlClip(std::shared_ptr<UIClip> clip) {
    if (clip) {
        if (const auto* shape = dynamic_cast<UIShape*>(clip->getChildByName("panel_bounds")))
            _bounds = shape->rectangle();
        _title = dynamic_cast<UITextField*>(clip->getChildByName("title_txt"));
        // The pack's names are crosswise: the container decides the currency.
        _hard = labclips::find<UITextField>(labclips::find<pd::DisplayObjectContainer>(clip.get(), "hard"),
                                            "currency_soft_value");
        _soft = labclips::find<UITextField>(labclips::find<pd::DisplayObjectContainer>(clip.get(), "soft"),
                                            "currency_hard_value");
    }
    // Has to stay last: the move leaves `clip` null, so no child could be looked up after it.
    UIControlView::setControlClip(std::move(clip));
}

void CraftTopMenuView::dispose() {
    // These point into the clip without owning anything, so they are cleared before the base class
    // disposes the view.
    _title = _hard = _soft = nullptr;
    UIControlView::dispose();
}

CraftCharacterPanelView::CraftCharacterPanelView(std::string characterName)
    : UIControlView(SOURCE, ITEM, false, false), _characterName(std::move(characterName)) {}

CraftCharacterPanelView::~CraftCharacterPanelView() = default;

void CraftCharacterPanelView::setControlClip(std::shared_ptr<UIClip> clip) {
    if (clip)
        if (const auto* shape = dynamic_cast<UIShape*>(clip->getChildByName("panel_bounds")))
            _bounds = shape->rectangle();
    UIControlView::setControlClip(std::move(clip));
}

void CraftCharacterPanelView::setCharacter(std::shared_ptr<UIClip> clip) {
    // The former character goes first, even when the new one is null, so a null clip empties the
    // panel.
    if (_character) {
        _character->removeFromParent();
        _character->dispose();
    }
    _character = std::move(clip);
    // Without a root clip the character is kept but not added, and setControlClip does not add it
    // later, so the panel's clip has to be in before this call.
    if (!_character || !rootClip()) return;
    _character->setName("character");
    _character->setPosition(_bounds.x, _bounds.y);
    // An empty rectangle would squeeze the character to nothing, so it then keeps its own size.
    if (_bounds.width > 0 && _bounds.height > 0) {
        _character->setWidth(_bounds.width);
        _character->setHeight(_bounds.height);
    }
    rootClip()->addChild(_character);
}

void CraftCharacterPanelView::dispose() {
    if (_character) {
        _character->removeFromParent();
        _character->dispose();
    }
    _character.reset();
    UIControlView::dispose();
}

}  // namespace game

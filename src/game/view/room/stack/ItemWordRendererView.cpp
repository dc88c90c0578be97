/*
 * Writes an item's title into the clip's name field and can make it pulse. completionStep records
 * the field's resting look in _defaults, startPulse works out its centred position from that
 * record, and stopPulse puts it back. The tween runs in the shared juggler and starts anew from
 * its own completion callback, so it goes on until stopPulse cuts it off. Every new title stops
 * the pulse.
 */
#include "game/view/room/stack/ItemWordRendererView.h"

#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/utils/TweenAnimationUtils.h"
#include "platform/display/Juggler.h"
#include "platform/display/Tween.h"

namespace game {

namespace pd = platform::display;

ItemWordRendererView::ItemWordRendererView() : ItemWordRendererView(CLIP) {}

ItemWordRendererView::ItemWordRendererView(std::string libraryItemName)
    : BaseItemRendererView(std::move(libraryItemName)) {
    centreContent();
}

ItemWordRendererView::~ItemWordRendererView() = default;

std::shared_ptr<UITextField> ItemWordRendererView::takeNameField() const {
    auto field = clip() ? std::dynamic_pointer_cast<UITextField>(clip()->getUIItem(NAME_FIELD)) : nullptr;
    if (field) {
        field->setAutoScale(true);
        field->setText("");
    }
    return field;
}

void ItemWordRendererView::completionStep() {
    _nameField = takeNameField();
    takeClipSize();
    setScaleY(PANEL_SCALE_Y);
    setX(x() - SHIFT_LEFT);
    setPivotX(width() / 2);
    setPivotY(height() / 2);
    // Recorded while the field is at rest; pulsing changes all of these values.
    if (_nameField)
        _defaults = {_nameField->color(),
                     {_nameField->x(), _nameField->y()},
                     {_nameField->scaleX(), _nameField->scaleY()},
                     {_nameField->pivotX(), _nameField->pivotY()}};
}

std::string ItemWordRendererView::shownText() const {
    return _nameField ? _nameField->text() : std::string();
}

void ItemWordRendererView::drawStep(const std::shared_ptr<IPlayRoomItemInfo>& item) {
    if (!_nameField) return;
    if (!_nameField->text().empty()) _oldTitle = _nameField->text();
    _newTitle = titleOf(*item);
    titleStep();
}

void ItemWordRendererView::titleStep() {
    if (!_nameField) return;
    _nameField->setText(_newTitle);
    // The centre was worked out for the old text's field, so the pulse does not carry over to a
    // new title.
    stopPulse();
}

void ItemWordRendererView::startPulse() {
    stopPulse();
    if (!_nameField) return;
    _nameField->setColor(PULSE_COLOR);
    const float halfWidth = _nameField->width() / 2;
    const float halfHeight = _nameField->height() / 2;
    // Moving pivot and position together keeps the field in place while it scales about its
    // centre. At scale 1, a field at (10, 4) measuring 120 by 30 gets pivot offsets of 60 and 15
    // and the position (70, 19). The pivot is in unscaled units, hence the division by scale.
    _nameField->setPivotX(_defaults.pivot.x + halfWidth / _nameField->scaleX());
    _nameField->setPivotY(_defaults.pivot.y + halfHeight / _nameField->scaleY());
    _nameField->setPosition(_defaults.position.x + halfWidth, _defaults.position.y + halfHeight);
    _pulse =
        std::make_shared<pd::Tween>(std::static_pointer_cast<pd::DisplayObject>(_nameField), PULSE_SECONDS);
    _pulse->scaleTo(PULSE_SCALE);
    _pulse->setReverse(true);
    // Two runs with reverse make one beat: half a second growing, half a second shrinking back.
    // The next beat thus starts from the resting scale.
    _pulse->setRepeatCount(2);
    // The finished tween is still running its callback: it is let go, not touched.
    _pulse->setOnComplete([this] {
        _pulse.reset();
        startPulse();
    });
    TweenAnimationUtils::juggler().add(_pulse);
}

void ItemWordRendererView::stopPulse() {
    if (!_pulse) return;
    // The local keeps the tween alive while its callback is cleared and it leaves the juggler. The
    // callback holds a bare this, so the pulse must be stopped before the view goes.
    const auto pulse = std::move(_pulse);
    _pulse.reset();
    pulse->setOnComplete(nullptr);
    // The juggler may already be gone at shutdown, so it is asked for only if there is one.
    if (TweenAnimationUtils::hasJuggler()) TweenAnimationUtils::juggler().remove(pulse.get());
    if (!_nameField) return;
    _nameField->setColor(_defaults.color);
    _nameField->setPivotX(_defaults.pivot.x);
    _nameField->setPivotY(_defaults.pivot.y);
    _nameField->setPosition(_defaults.position.x, _defaults.position.y);
    _nameField->setScaleX(_defaults.scale.x);
    _nameField->setScaleY(_defaults.scale.y);
}

void ItemWordRendererView::dispose() {
    // Must come before the field is released, since stopping restores the field's look.
    stopPulse();
    _nameField.reset();
    BaseItemRendererView::dispose();
}

}  // namespace game

/*
 * Shows an item's title partly hidden and lets others read and replace the visible phrase.
 * drawStep makes a fresh hidden form from the title and writes it to the ink field; phrase and
 * setNewPhrase then work on that field's text alone. The full title is always read from the item.
 */
#include "game/view/room/stack/ItemWordInvisibleInkRendererView.h"

#include "game/asset/uiElements/UITextField.h"
#include "game/model/room/roomMode/PhraseInfo.h"
#include "game/utils/TextCase.h"
#include "platform/core/Random.h"

namespace game {

ItemWordInvisibleInkRendererView::ItemWordInvisibleInkRendererView() : ItemWordRendererView(CLIP) {}

ItemWordInvisibleInkRendererView::~ItemWordInvisibleInkRendererView() = default;

void ItemWordInvisibleInkRendererView::inject(platform::mvc::Injector& in) {
    in.fill(_random);
}

// The word renderer's own step is not called, so its name field stays empty and neither its scale
// nor its left shift is applied.
void ItemWordInvisibleInkRendererView::completionStep() {
    _inkField = takeNameField();
    takeClipSize();
    setPivotX(width() / 2);
    setPivotY(height() / 2);
}

void ItemWordInvisibleInkRendererView::drawStep(const std::shared_ptr<IPlayRoomItemInfo>& item) {
    if (!_inkField || !_random) return;
    // On the first draw after a clip arrives the field is empty, so the upper-case title set by
    // setControlClip survives for titleStep to compare with. Later draws keep the phrase last
    // shown instead.
    if (!_inkField->text().empty()) _oldTitle = _inkField->text();
    _newTitle = PhraseInfo::getInitalPercentInkedPhrase(titleOf(*item), INITIAL_SHARE, *_random);
    _inkField->setText(_newTitle);
}

void ItemWordInvisibleInkRendererView::titleStep() {
    if (!_inkField || !item()) return;
    if (TextCase::toUpperCase(titleOf(*item())) == _oldTitle)
        _inkField->setText(TextCase::toUpperCase(_newTitle));
}

std::string ItemWordInvisibleInkRendererView::phrase() const {
    return _inkField ? _inkField->text() : std::string();
}

void ItemWordInvisibleInkRendererView::setNewPhrase(const std::string& text) {
    if (_inkField) _inkField->setText(text);
}

std::string ItemWordInvisibleInkRendererView::originalPhrase() const {
    return item() ? titleOf(*item()) : std::string();
}

void ItemWordInvisibleInkRendererView::dispose() {
    _inkField.reset();
    ItemWordRendererView::dispose();
}

}  // namespace game

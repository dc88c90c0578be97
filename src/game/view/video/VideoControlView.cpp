/*
 * Finds the hint and the subtitle field in the clip by name, prepares them, and lets the base show
 * the clip before placing the text. Without a clip, or without those children, the setters do
 * nothing.
 */
#include "game/view/video/VideoControlView.h"

#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/NativeRoot.h"
#include "platform/display/DropShadowFilter.h"

namespace game {

VideoControlView::VideoControlView() : UIControlView(PACK, LIBRARY_ITEM, false, true) {}

void VideoControlView::setControlClip(std::shared_ptr<UIClip> clip) {
    // Bare pointers to children of the clip, looked up before the clip is moved into the base; a
    // null clip clears both.
    _btnSkip = clip ? clip->getChildByName(SKIP) : nullptr;
    _subtitles = clip ? dynamic_cast<UITextField*>(clip->getChildByName(SUBTITLES)) : nullptr;
    if (_btnSkip) _btnSkip->setVisible(false);
    const platform::display::Rect viewPort = NativeRoot::viewPort();
    if (_subtitles) {
        _subtitles->setText("");
        _subtitles->setWordWrap(true);
        _shadow =
            std::make_shared<platform::display::DropShadowFilter>(4.0f, 0.8f, 0x000000, 1.0f, 2.0f, 1.0f);
        _subtitles->setFilter(_shadow);
        _subtitles->setScale(viewPort.width > WIDE_VIEW_PORT ? WIDE_SUBTITLE_SCALE : 1.0f);
    }
    UIControlView::setControlClip(std::move(clip));
    if (_subtitles) {
        // Centred as drawn, at its scale.
        _subtitles->setX((viewPort.width - _subtitles->fieldWidth() * _subtitles->scaleX()) / 2);
        _subtitles->setY(viewPort.height - _subtitles->fieldHeight() * _subtitles->scaleY());
    }
}

void VideoControlView::setSkipButtonVisible(bool flag) {
    if (!_btnSkip || _btnSkip->visible() == flag) return;
    _btnSkip->setVisible(flag);
}

void VideoControlView::setSubText(const std::string& text) {
    if (_subtitles) _subtitles->setText(text);
}

void VideoControlView::clearSubText() {
    setSubText("");
}

}  // namespace game

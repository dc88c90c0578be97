/*
 * Holds the dialog window's moving parts: the lines still to be shown, the character clip, and the
 * tweens that slide window and character in and out. The steps have an order: setCharacterClip
 * puts the figure in hidden, fitLayout scales both panels to the view port and notes where the
 * figure rests, and showWindow then raises the window and starts the figure's slide to that place.
 * Layout parts are looked up by name at each use, and a missing one is tolerated. One tween is
 * kept for the window and one for the character, and a new move kills the tween before it.
 */
#include "game/view/laboratory/interview/InterviewWindowView.h"

#include <algorithm>

#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/asset/xmlui/UIShape.h"
#include "game/model/windows/DisplayObjectAlign.h"
#include "game/utils/TweenAnimationUtils.h"
#include "game/view/windows/WindowDisplayParams.h"
#include "platform/core/Error.h"
#include "platform/display/Juggler.h"
#include "platform/display/Stage.h"
#include "platform/display/Transitions.h"
#include "platform/display/Tween.h"

namespace game {

namespace pd = platform::display;

InterviewWindowView::InterviewWindowView(std::vector<DialogLine> dialog, std::function<void()> callBack,
                                         std::string conditionId, std::string alternativeLocalizationSource)
    : BaseWindowView(SOURCE, std::make_shared<StandartWindowDisplayParams>(true)),
      _dialogList(dialog.begin(), dialog.end()),
      _onDestroy(std::move(callBack)),
      _conditionId(std::move(conditionId)),
      _alterSource(std::move(alternativeLocalizationSource)) {
    // Must come before front(), which is undefined on an empty deque.
    if (_dialogList.empty()) throw platform::core::Error("InterviewWindowView: a dialog needs a line");
    // A copy, because lines are taken off the list as the dialog runs while the first speaker is
    // still needed.
    _first = _dialogList.front();
}

InterviewWindowView::~InterviewWindowView() = default;

// Returns a reference, so the fallback has to be a static string rather than a temporary.
const std::string& InterviewWindowView::textSource() const {
    static const std::string fallback = DEFAULT_SOURCE;
    return _alterSource.empty() ? fallback : _alterSource;
}

const DisplayObjectAlign& InterviewWindowView::displayAlign() const {
    return DisplayObjectAlign::BOTTOM_CENTER;
}

// Gives 0 when the marker shape is missing; fitLayout then uses a scale of 1 instead of dividing
// by zero.
float InterviewWindowView::contentWidth() const {
    auto* bounds = clipChild<UIShape>(BOUNDS);
    return bounds ? bounds->rectangle().width : 0;
}

float InterviewWindowView::contentHeight() const {
    auto* bounds = clipChild<UIShape>(BOUNDS);
    return bounds ? bounds->rectangle().height : 0;
}

pd::DisplayObjectContainer* InterviewWindowView::charactersPanel() const {
    return clipChild<pd::DisplayObjectContainer>("characters_panel");
}

pd::DisplayObjectContainer* InterviewWindowView::dialogPanel() const {
    return clipChild<pd::DisplayObjectContainer>("dialog-panel");
}

pd::DisplayObjectContainer* InterviewWindowView::mainPanel() const {
    auto* panel = dialogPanel();
    return panel ? dynamic_cast<pd::DisplayObjectContainer*>(panel->getChildByName("main_panel")) : nullptr;
}

UITextField* InterviewWindowView::messageText() const {
    auto* panel = dialogPanel();
    return panel ? dynamic_cast<UITextField*>(panel->getChildByName("message_text")) : nullptr;
}

// With no panel or no clip nothing is stored, and fitLayout and showCharacter then do nothing. The
// panel is hidden before the clip goes in, so the figure cannot appear ahead of its slide.
void InterviewWindowView::setCharacterClip(std::shared_ptr<UIClip> clip) {
    auto* panel = charactersPanel();
    if (!panel || !clip) return;
    _character = std::move(clip);
    panel->setVisible(false);
    panel->addChild(_character);
}

pd::Rect InterviewWindowView::panelBox(pd::DisplayObjectContainer& panel) {
    // The pack marks the box with its shape "bounds", which never widens the panel itself.
    pd::Rect box = panel.getBounds(&panel);
    if (const auto* marker = dynamic_cast<const UIShape*>(panel.getChildByName("bounds"))) {
        const pd::Rect& mark = marker->rectangle();
        // An empty panel has no usable position, so the marker's box replaces it instead of being
        // merged with it.
        if (box.width <= 0 || box.height <= 0) {
            box = mark;
        } else {
            // Both far edges are taken before x and y move, since they depend on the old origin.
            // Contents from x 10 to 110 and a marker from 0 to 100 give x 0 and width 110.
            const float right = std::max(box.x + box.width, mark.x + mark.width);
            const float bottom = std::max(box.y + box.height, mark.y + mark.height);
            box.x = std::min(box.x, mark.x);
            box.y = std::min(box.y, mark.y);
            box.width = right - box.x;
            box.height = bottom - box.y;
        }
    }
    return box;
}

// Off the stage there is no view port to ask, so the content height stands in for it.
float InterviewWindowView::viewPortHeight() const {
    auto* self = const_cast<InterviewWindowView*>(this);
    const pd::Stage* stage = self->stage();
    return stage ? static_cast<float>(stage->stageHeight()) : contentHeight();
}

// Needs the character clip, so it has to be called after setCharacterClip; before that it changes
// nothing.
void InterviewWindowView::fitLayout(float viewPortWidth, float viewPortHeight) {
    if (!_character) return;
    const float width = contentWidth();
    // A layout 640 wide in a view port 1280 wide gives 2. The same factor serves both axes, so the
    // panels keep their proportions.
    const float s = width > 0 ? viewPortWidth / width : 1;
    if (auto* bg = clipChild<pd::DisplayObject>("bg")) {
        bg->setPosition(0, 0);
        bg->setWidth(viewPortWidth);
        bg->setHeight(viewPortHeight);
    }
    if (auto* panel = charactersPanel()) {
        panel->setScale(s);
        // The clip fills the width of the panel's box, keeping its proportions; the panel's
        // bottom edge sits on the view port's bottom.
        const float boxWidth = panelBox(*panel).width;
        // Corrects the present scale by the ratio of wanted to actual width: at scale 1, a clip
        // 200 wide in a box of 300 ends at 1.5. A clip of zero width keeps its scale, as the
        // division would fail.
        if (_character->width() > 0) {
            _character->setScaleX(_character->scaleX() * boxWidth / _character->width());
            _character->setScaleY(_character->scaleX());
        }
        _character->setX(0);
        // Measured again, because rescaling the clip may have changed the box's height.
        const auto box = panelBox(*panel);
        panel->setPivotY(box.y + box.height);
        panel->setY(viewPortHeight);
        // The resting place showCharacter slides to; it has to be noted before the panel is moved
        // off to the left.
        _characterX = panel->x();
    }
    // The panels carry the scale themselves, so one on the window would apply twice.
    setScale(1);
    if (auto* panel = dialogPanel()) {
        panel->setScale(s);
        // The pivot is in the panel's own unscaled space. Using the height as the bottom edge
        // relies on the contents starting at y 0.
        panel->setPivotY(panel->getBounds(panel).height);
        panel->setY(viewPortHeight);
    }
}

void InterviewWindowView::showWindow() {
    setVisible(true);
    killTweens();
    // The y set by the layout is the tween's target, so it is read before the window is moved
    // below the view port.
    const float placedY = y();
    setY(viewPortHeight() + contentHeight());
    _windowTween = std::make_shared<pd::Tween>(sharedSelf(), SHOW_SECONDS, pd::Transitions::EASE_OUT);
    _windowTween->animate("y", placedY);
    // The window counts as ready only once it has arrived; the flag is set before the signal, so
    // listeners already find it set.
    _windowTween->setOnComplete([this] {
        setWindowReady(true);
        windowReadySignal().dispatch(this);
    });
    TweenAnimationUtils::juggler().add(_windowTween);
    showCharacter();
}

void InterviewWindowView::showCharacter() {
    auto* panel = charactersPanel();
    if (!panel || !_character) return;
    TweenAnimationUtils::killTween(_characterTween);
    // The panel waits one width to the left of x 0 and becomes visible only there. With a 0.4 s
    // delay and a 0.3 s slide it arrives at 0.7 s, just before the window settles at 0.8 s.
    const float width = panel->width();
    panel->setX(-width);
    panel->setVisible(true);
    _characterTween = std::make_shared<pd::Tween>(panel->sharedSelf(), CHARACTER_SECONDS);
    // Begins 0.4 s after the window starts to come up.
    _characterTween->setDelay(CHARACTER_DELAY_SECONDS);
    _characterTween->moveTo(_characterX, panel->y());
    TweenAnimationUtils::juggler().add(_characterTween);
}

void InterviewWindowView::hideCharacter(std::function<void()> done) {
    auto* panel = charactersPanel();
    // With no figure on show there is nothing to wait for, so the callback runs at once and the
    // closing sequence still goes on.
    if (!panel || !_character || !panel->visible()) {
        if (done) done();
        return;
    }
    TweenAnimationUtils::killTween(_characterTween);
    _characterTween = std::make_shared<pd::Tween>(panel->sharedSelf(), CHARACTER_SECONDS);
    _characterTween->moveTo(-panel->width(), panel->y());
    _characterTween->setOnComplete(std::move(done));
    TweenAnimationUtils::juggler().add(_characterTween);
}

// Starts from the present y, so a window closed while still rising goes down from where it is. The
// character's tween is left alone.
void InterviewWindowView::closeWindow(std::function<void()> callback) {
    setTouchable(false);
    TweenAnimationUtils::killTween(_windowTween);
    _windowTween = std::make_shared<pd::Tween>(sharedSelf(), HIDE_SECONDS, pd::Transitions::EASE_IN);
    _windowTween->animate("y", y() + contentHeight());
    _windowTween->setOnComplete(std::move(callback));
    TweenAnimationUtils::juggler().add(_windowTween);
}

void InterviewWindowView::killTweens() {
    TweenAnimationUtils::killTween(_windowTween);
    TweenAnimationUtils::killTween(_characterTween);
}

// Tweens are stopped first, since they move the window and panel and their callbacks use this
// object.
void InterviewWindowView::dispose() {
    killTweens();
    _windowTween.reset();
    _characterTween.reset();
    if (_character) _character->dispose();
    _character.reset();
    BaseWindowView::dispose();
}

}  // namespace game

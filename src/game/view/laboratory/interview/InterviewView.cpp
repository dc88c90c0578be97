/*
 * Builds the picture behind an interview and moves the panels in front of it. The clip arrives
 * through setControlClip(), which records where the panels rest; setBack() fills the back layer
 * and sends the ready signal; start() runs the callback that was set for it. animatePanel() slides
 * the panels to and from the recorded places, with one tween kept for each panel. dispose() stops
 * those tweens before it drops the raw panel pointers, which point into the clip.
 */
#include "game/view/laboratory/interview/InterviewView.h"

#include "game/asset/uiElements/UICharactersPanel.h"
#include "game/asset/uiElements/UIDialogPanel.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/asset/xmlui/UIShape.h"
#include "game/model/interviews/Interview.h"
#include "game/utils/TweenAnimationUtils.h"
#include "platform/display/BlurFilter.h"
#include "platform/display/Juggler.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/display/Tween.h"

namespace game {

namespace pd = platform::display;

namespace {

// The panel's "bounds" shape's height, in the panel's own space; 0 without one.
float boundsHeight(pd::DisplayObject& panel) {
    // A panel that is no container, or has no such shape, reserves no height, and the backdrop
    // then reaches to that edge.
    auto* container = dynamic_cast<pd::DisplayObjectContainer*>(&panel);
    auto* bounds =
        container ? dynamic_cast<UIShape*>(container->getChildByName(InterviewView::BOUNDS)) : nullptr;
    return bounds ? bounds->rectangle().height : 0;
}

// A missing clip, button or "_label" field is passed over, so a clip without one of the buttons
// still works.
void colourLabel(pd::DisplayObjectContainer* clip, const char* button) {
    auto* container =
        clip ? dynamic_cast<pd::DisplayObjectContainer*>(clip->getChildByName(button)) : nullptr;
    if (auto* label = container ? dynamic_cast<pd::TextField*>(container->getChildByName("_label")) : nullptr)
        label->setColor(InterviewView::LABEL_COLOR);
}

}  // namespace

InterviewView::InterviewView(std::shared_ptr<Interview> interview, bool night)
    : UIControlView(SOURCE, ITEM, false, false),
      _interview(std::move(interview)),
      _night(night),
      _backLayer(std::make_shared<pd::Sprite>()) {
    setName("interview_content");
    _backLayer->setName("back");
    _backLayer->setTouchable(false);
    // Added in the constructor, so that children added on top later cover it; being untouchable,
    // it takes no touches from them.
    addChild(_backLayer);
}

InterviewView::~InterviewView() = default;

// The clip must not be null. The panels are kept as raw pointers, valid only as long as the clip
// holds them, and each may be null when the clip lacks it.
void InterviewView::setControlClip(std::shared_ptr<UIClip> clip) {
    UIControlView::setControlClip(clip);
    _dialogPanel = dynamic_cast<UIDialogPanel*>(clip->getChildByName(DIALOG_PANEL));
    _charactersPanel = dynamic_cast<UICharactersPanel*>(clip->getChildByName(CHARACTERS_PANEL));
    _mainPanel = clip->getChildByName(MAIN_PANEL);
    for (pd::DisplayObject* panel :
         {static_cast<pd::DisplayObject*>(_dialogPanel), static_cast<pd::DisplayObject*>(_charactersPanel)})
        if (panel) panel->setTouchable(false);
    // Read before any slide moves the panels, because slide() uses these values as its resting
    // place.
    if (_dialogPanel) _dialogHome = {{_dialogPanel->x(), _dialogPanel->y()}, _dialogPanel->scaleY()};
    if (_mainPanel) _mainHome = {{_mainPanel->x(), _mainPanel->y()}, _mainPanel->scaleY()};
    colourLabel(clip.get(), BTN_NEXT);
    colourLabel(clip.get(), BTN_SKIP);
    // Hidden until the interview starts.
    for (pd::DisplayObject* panel : {static_cast<pd::DisplayObject*>(_dialogPanel), _mainPanel})
        if (panel) panel->setVisible(false);
}

void InterviewView::updateView() {
    // The stored home changes along with the panel; otherwise the next slide in would bring back
    // the old x.
    _dialogHome.position.x = 0;
    if (_dialogPanel) _dialogPanel->setX(0);
}

// A repeated call rebuilds the layer from nothing. Children are added from back to front:
// backdrop, top panel, bottom panel, night shade.
void InterviewView::setBack(const std::shared_ptr<pd::DisplayObject>& back,
                            const std::shared_ptr<pd::DisplayObject>& top,
                            const std::shared_ptr<pd::DisplayObject>& bottom, float uiScaleX, float width,
                            float height) {
    _backLayer->removeChildren();
    const auto fitWidth = [width](pd::DisplayObject& object) {
        const float natural = object.width();
        // Avoids a division by zero for an object without width. Otherwise a panel 500 wide at
        // scale 1 in a view 1000 wide gets 1000 / 500 * 1 = 2.
        if (natural <= 0) return;
        const float scale = width / natural * object.scaleX();
        object.setScale(scale);
    };
    float topHeight = 0;
    float bottomHeight = 0;
    if (top) {
        const float bounds = boundsHeight(*top);
        fitWidth(*top);
        topHeight = bounds * uiScaleX;
        top->setPosition(0, 0);
    }
    if (bottom) {
        const float bounds = boundsHeight(*bottom);
        fitWidth(*bottom);
        bottomHeight = bounds * uiScaleX;
        bottom->setPosition(0, height - bottomHeight);
    }
    if (back) {
        back->setPosition(0, topHeight);
        back->setWidth(width);
        // The backdrop is stretched over the gap that is left. In a view 800 high with uiScaleX
        // 1.5, bounds of 100 and 80 reserve 150 and 120, so it starts at y 150 and is 530 high,
        // and the bottom panel sits at y 680.
        back->setHeight(height - topHeight - bottomHeight);
        _backLayer->addChild(back);
    }
    if (top) _backLayer->addChild(top);
    if (bottom) _backLayer->addChild(bottom);
    if (_night) {
        _shade = std::make_shared<pd::Quad>(width, height, 0x000000);
        _shade->setAlpha(NIGHT_ALPHA);
        _backLayer->addChild(_shade);
    }
    _backLayer->setFilter(std::make_shared<pd::BlurFilter>(1, 1, 1));
    // Sent last, because a listener may start the interview straight away and needs the finished
    // layer.
    _ready.dispatch(this);
}

// The state flips when the slide begins, not when it ends. A call for the current state returns
// without running its callback, so a caller must not wait for it. Without a dialog panel the
// callback runs at once.
void InterviewView::animatePanel(bool show, std::function<void()> callback) {
    if (_panelsShown == show) return;
    _panelsShown = show;
    if (_mainPanel) slide(*_mainPanel, _mainHome, show, {});
    if (_dialogPanel)
        slide(*_dialogPanel, _dialogHome, show, std::move(callback));
    else if (callback)
        callback();
}

void InterviewView::slide(pd::DisplayObject& panel, const Home& home, bool show, std::function<void()> done) {
    const auto target = panel.shared_from_this();
    std::shared_ptr<pd::Tween>& tween = &panel == _mainPanel ? _mainTween : _dialogTween;
    // Ends the panel's earlier slide, so that two tweens do not pull it in opposite directions.
    TweenAnimationUtils::killTween(tween);
    const float drop = panel.height() > 0 ? panel.height() : 0;
    tween = std::make_shared<pd::Tween>(target, PANEL_SECONDS);
    if (show) {
        // Starts one panel height below home, flat and transparent: with home y 500 and height 200
        // it rises from 700 to 500. The delay applies only to showing.
        panel.setPosition(home.position.x, home.position.y + drop);
        panel.setScaleY(0);
        panel.setAlpha(0);
        panel.setVisible(true);
        tween->setDelay(PANEL_DELAY_SECONDS);
        tween->moveTo(home.position.x, home.position.y);
        tween->animate("scaleY", home.scaleY);
        tween->fadeTo(1);
    } else {
        // Jumps to the resting place first, so a slide in that was cut short does not shift the
        // way out. Afterwards the panel is still flagged visible, but with alpha 0 and scaleY 0.
        panel.setPosition(home.position.x, home.position.y);
        panel.setScaleY(home.scaleY);
        tween->moveTo(&panel == _dialogPanel ? 0 : home.position.x, home.position.y + drop);
        tween->animate("scaleY", 0);
        tween->fadeTo(0);
    }
    tween->setOnComplete(std::move(done));
    TweenAnimationUtils::juggler().add(tween);
}

void InterviewView::start() {
    if (_startCallback) _startCallback();
}

void InterviewView::dispose() {
    TweenAnimationUtils::killTween(_dialogTween);
    TweenAnimationUtils::killTween(_mainTween);
    _dialogTween.reset();
    _mainTween.reset();
    // Releases the callback and the listeners, along with whatever they captured.
    _startCallback = nullptr;
    _ready.removeAll();
    _dialogPanel = nullptr;
    _charactersPanel = nullptr;
    _mainPanel = nullptr;
    _shade.reset();
    _backLayer->removeChildren(0, -1, true);
    UIControlView::dispose();
}

}  // namespace game

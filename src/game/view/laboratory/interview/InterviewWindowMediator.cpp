/*
 * Runs a dialog window that shows its lines one at a time. The character's pack is requested in
 * resourceList(), picked up in resourcesComplete() and turned into a clip in completed(), which
 * also shows the first line before the window appears. Each new touch on the main panel calls
 * nextReplic(), which takes a line off the view's list and, once the list is empty, hides the
 * character and closes the window. The view's condition id decides whether pointer arrows are
 * added and whether the top panel is told to animate.
 */
#include "game/view/laboratory/interview/InterviewWindowMediator.h"

#include "game/asset/common/interviews/CharacterAsset.h"
#include "game/asset/uiElements/AnimatedWindowView.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/asset/xmlui/UILibrary.h"
#include "game/model/ScreenSize.h"
#include "game/model/assets/download/ResourceParam.h"
#include "game/model/assets/download/ResourceType.h"
#include "game/model/assets/download/resources/UIResourceItem.h"
#include "game/model/binding/BindingDeclarations.h"
#include "game/model/cases/CasesList.h"
#include "game/model/data/Statistics.h"
#include "game/model/data/StatisticsEvent.h"
#include "game/model/data/StatisticsEventType.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/model/text/LocalizationController.h"
#include "game/notify/NtfShowMeQuestPanel.h"
#include "game/notify/NtfTutorRoomTopPanelAnimate.h"
#include "game/utils/FillIfMapped.h"
#include "game/utils/Links.h"
#include "game/view/laboratory/interview/InterviewWindowView.h"
#include "platform/core/Log.h"
#include "platform/display/TouchEvent.h"

namespace game {

using platform::core::Log;
using platform::core::Value;

namespace {

void dialogCase(const char* type, const std::string& id) {
    Value args = Value::object();
    args.set("dialog_id", id);
    const Statistics::Case statistic(StatisticsEvent(type, args));
}

}  // namespace

InterviewWindowMediator::InterviewWindowMediator() = default;
InterviewWindowMediator::~InterviewWindowMediator() = default;

void InterviewWindowMediator::inject(platform::mvc::Injector& in) {
    BaseWindowMediator::inject(in);
    in.fill(_view);
    fillIfMapped(in, _cases);
    fillIfMapped(in, _ntfTopPanelAnimate);
}

void InterviewWindowMediator::initialize() {
    // Paired with the dispatch of false in destroy(), under the same condition; changing one
    // without the other would leave the top panel in the wrong state.
    if (_view->conditionId() == ITEMS_CONDITION && _ntfTopPanelAnimate) _ntfTopPanelAnimate->dispatch(true);
    BaseWindowMediator::initialize();
}

// Adds the character's pack to the base's resources. An empty id, an unknown character or an empty
// source only leaves the pack out, and the dialog still runs without a figure.
void InterviewWindowMediator::resourceList(std::vector<ResourceParam>& list) {
    BaseWindowMediator::resourceList(list);
    const std::string& id = _view->dialogAsset().character;
    const auto character = _cases && !id.empty() ? _cases->getCharacterAsset(id) : nullptr;
    if (!character || !character->src() || character->src()->empty()) {
        Log::warning("dialog window: no character record \"" + id + "\", the lines show without a figure");
        return;
    }
    // Kept because resourcesComplete() may have to look the pack up by this address.
    _characterSrc = *character->src();
    list.emplace_back(_characterSrc, ResourceType::UI_LIBRARY, std::string(CHARACTER_ALIAS));
}

void InterviewWindowMediator::resourcesComplete(const Items& dictionary) {
    // A pack the loader holds already comes under its address, not its alias.
    auto found = dictionary.find(CHARACTER_ALIAS);
    if (found == dictionary.end() && !_characterSrc.empty()) found = dictionary.find(_characterSrc);
    // An entry of another type gives null, just like a missing one. The pack is stored before the
    // base class goes on, since completed() takes it from here.
    _characterPack =
        found == dictionary.end() ? nullptr : std::dynamic_pointer_cast<UIResourceItem>(found->second);
    BaseWindowMediator::resourcesComplete(dictionary);
}

void InterviewWindowMediator::declareBindings(BindingDeclarations& table) const {
    BaseWindowMediator::declareBindings(table);
    table.binding("btn_next_onClick", &InterviewWindowMediator::btn_next_onClick);
}

// The order matters: the first line and the character are in place before updateView() fits the
// layout, and the window is shown last, so it does not appear empty or unfitted.
void InterviewWindowMediator::completed() {
    BaseWindowMediator::completed();
    if (auto* panel = _view->mainPanel())
        _touches = panel->addScopedEventListener(
            platform::display::TouchEvent::TOUCH,
            _life.guard([this](platform::display::Event& event) { onTouch(event); }));
    nextReplic();
    addPointers();
    if (_characterPack && _characterPack->library() && !_characterPack->hasError()) {
        // A pack without a usable "character" clip costs only the figure: the error is logged and
        // the window opens all the same.
        try {
            _view->setCharacterClip(_characterPack->library()->createClip("character"));
        } catch (const std::exception& error) {
            Log::error(std::string("dialog window: the character has no clip: ") + error.what());
        }
    }
    // The pack is needed only to create the clip, so its reference is dropped here.
    _characterPack.reset();
    updateView();
    showWindow();
}

// On a screen of 1200 by 600, ITEMS_CONDITION gives arrows at (400, 50) and (800, 50), and
// STORE_CONDITION one at about (383, 46). Other conditions give none. Without a screen size both
// measures are 0, so the arrows go to the corner.
void InterviewWindowMediator::addPointers() {
    const float w = _screenSize ? static_cast<float>(_screenSize->currentScreenWidth()) : 0;
    const float h = _screenSize ? static_cast<float>(_screenSize->currentScreenHeight()) : 0;
    std::vector<platform::display::Point> places;
    if (_view->conditionId() == ITEMS_CONDITION)
        places = {{w / 3, h / 12}, {2 * (w / 3), h / 12}};
    else if (_view->conditionId() == STORE_CONDITION)
        places = {{w / 3.13f, h / 13}};
    for (const platform::display::Point& place : places) {
        // Placed once its animation is in; the pointer owns the callback, which holds it weakly.
        const auto self = std::make_shared<std::weak_ptr<AnimatedWindowView>>();
        // The callback has to be passed to the constructor, before a pointer to the arrow exists.
        // It therefore shares the holder `self`, which is filled on the line after; run any
        // earlier, it finds nothing and does nothing.
        auto pointer = std::make_shared<AnimatedWindowView>(Links::ARROW, true, _life.guard([self, place] {
            if (const auto arrow = self->lock()) arrow->setPosition(place.x, place.y);
        }),
                                                            "bottom", true);
        *self = pointer;
        pointer->setTouchable(false);
        _view->addChild(pointer);
    }
}

void InterviewWindowMediator::updateView() {
    if (!_screenSize) return;
    _view->fitLayout(static_cast<float>(_screenSize->currentScreenWidth()),
                     static_cast<float>(_screenSize->currentScreenHeight()));
}

void InterviewWindowMediator::onTouch(platform::display::Event& event) {
    // The cast holds because this handler is registered for TOUCH events only.
    auto& touches = static_cast<platform::display::TouchEvent&>(event);
    // Only the start of a touch counts, so moving or lifting the finger does not skip a line.
    if (touches.getTouch(_view->mainPanel(), platform::display::TouchPhase::Began)) nextReplic();
}

// With two lines, completed() shows the first, one touch shows the second, and the next touch
// plays the click and begins to close. Touches during the closing stop at _ending, so
// closeWindow() is not requested twice.
void InterviewWindowMediator::nextReplic() {
    if (_ending) return;
    auto& lines = _view->dialogList();
    if (lines.empty()) {
        _ending = true;
        audioPlayer()->startPlayEffect(CLICK_SOUND);
        _view->hideCharacter(_life.guard([this] { closeWindow(); }));
        return;
    }
    // Copied, because pop_front() destroys the element and a reference to it would dangle.
    const DialogLine line = lines.front();
    lines.pop_front();
    // Remembered for destroy(), which reports the hiding of the line shown last.
    _lastShown = line.statisticsId();
    dialogCase(StatisticsEventType::TUTOR_DIALOG_SHOW, _lastShown);
    audioPlayer()->startPlayEffect(NEXT_SOUND);
    // A source "a", field "b" and message "c" give the key "a/b/c".
    const std::string key = _view->textSource() + "/" + line.field + "/" + line.message;
    const auto texts = LocalizationController::instance();
    if (UITextField* text = _view->messageText())
        text->setText(texts ? texts->getString(key) : LocalizationController::NO_KEY_FOUND + key);
}

void InterviewWindowMediator::destroy() {
    // Ended first, so a touch or a finished hide animation can no longer reach the mediator during
    // the teardown.
    _life.end();
    _touches.reset();
    if (_ntfShowMeQuestPanel) _ntfShowMeQuestPanel->dispatch(true);
    if (_view->conditionId() == ITEMS_CONDITION && _ntfTopPanelAnimate) _ntfTopPanelAnimate->dispatch(false);
    dialogCase(StatisticsEventType::TUTOR_DIALOG_HIDE, _lastShown);
    // Fetched before the base class tears down, after which the view may no longer be reachable,
    // and run last, so the callback finds the window already closed down.
    const auto onDestroy = _view->onDestroy();
    BaseWindowMediator::destroy();
    if (onDestroy) onDestroy();
}

}  // namespace game

#include "game/view/windows/BaseWindowMediator.h"

#include <exception>

#include "game/asset/xmlui/UIClip.h"
#include "game/model/assets/download/Assets.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/model/tutorials/ITutorable.h"
#include "game/model/tutorials/Tutorial.h"
#include "game/model/tutorials/TutorialController.h"
#include "game/model/tutorials/TutorialStep.h"
#include "game/model/windows/WindowsList.h"
#include "game/notify/NtfDeactivateStep.h"
#include "game/notify/NtfShowMeQuestPanel.h"
#include "game/notify/NtfShowTutorItem.h"
#include "game/notify/NtfTutorPointerRequest.h"
#include "game/notify/NtfTutorialStepRequest.h"
#include "game/utils/trigger/TriggerNot.h"
#include "game/view/windows/BaseWindowView.h"
#include "platform/core/Error.h"
#include "platform/display/BlurFilter.h"
#include "platform/runtime/EventLoop.h"

namespace game {

void BaseWindowMediator::inject(platform::mvc::Injector& in) {
    UIControlMediator::inject(in);
    in.fill(_windowsList, _audioPlayer, _injector, _loop, _mediated);
}

void BaseWindowMediator::initialize() {
    // The pack may complete inside the base's initialize, whose hooks need the window.
    _window = std::dynamic_pointer_cast<BaseWindowView>(_mediated);
    if (!_window) throw platform::core::Error("BaseWindowMediator: the mediated view is not a window");
    UIControlMediator::initialize();
    // A pack that failed in there has taken the window off the list and ended this mediator.
    if (_ended) return;
    _closeRequested = _window->closeRequested().add(
        [this](const std::function<void()>& then) { closeWindow(std::nullopt, then); });
    _audioPlayer->startPlayEffect(_window->soundUrl().value_or(OPEN_SOUND));
    if (blurIt) {
        // Connected before listening: the value at start changes nothing, later changes do.
        _blurTrigger->connect(_assets);
        _blurTrigger->connect(std::make_shared<TriggerNot>(_window->focusState()));
        _blurListener = _blurTrigger->triggerSignal().add([this](ITrigger*) { blurChanged(); });
    }
}

void BaseWindowMediator::resourcesComplete(const Items& dictionary) {
    try {
        UIControlMediator::resourcesComplete(dictionary);
    } catch (const std::exception&) {
        // Any failure of the set-up, not only the game's own errors: off the list without
        // slide or sound, so that the windows beneath get their focus back and the working
        // trigger lets the screen go; the loader reports the error.
        // Taking the window off the stage ends this mediator: locals only from here.
        const std::shared_ptr<BaseWindowView> window = _window;
        const std::shared_ptr<WindowsList> windows = _windowsList;
        if (window && windows) windows->removeWindow(window);
        throw;
    }
}

void BaseWindowMediator::destroy() {
    _ended = true;
    _tutorPointer.reset();
    _closeRequested.reset();
    _blurListener.reset();
    _blurTrigger->clear();
    if (_blurFilter) {
        _blurFilter->clearCache();
        if (_window && _window->windowRoot().filter() == _blurFilter)
            _window->windowRoot().setFilter(nullptr);
        _blurFilter.reset();
    }
    if (_window) _window->destroy();
    UIControlMediator::destroy();
}

void BaseWindowMediator::showWindow() {
    _window->showWindow();
}

// The sound is held by value: closing may end this mediator before it plays.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void BaseWindowMediator::closeWindow(std::optional<std::string> closeSound, std::function<void()> then) {
    // The slide-out under way takes the window off the list once.
    if (_window->closing()) return;
    _window->setClosing();
    _window->windowRoot().setTouchable(false);
    // Locals only: removing the window takes it off the stage, which ends this mediator,
    // and the quest panel's notice comes after that.
    const std::shared_ptr<BaseWindowView> window = _window;
    const std::shared_ptr<WindowsList> windows = _windowsList;
    const std::shared_ptr<NtfTutorialStepRequest> stepRequest = _ntfTutorialStepRequest;
    const std::shared_ptr<NtfShowMeQuestPanel> questPanel = _ntfShowMeQuestPanel;
    const std::shared_ptr<platform::runtime::EventLoop> loop = _loop;
    const std::shared_ptr<AudioPlayer> audio = _audioPlayer;
    // The window holds its slide, and the slide this step, while the list holds the
    // window: the window and the list are held weakly.
    const std::weak_ptr<BaseWindowView> weakWindow = window;
    const std::weak_ptr<WindowsList> weakWindows = windows;
    window->closeWindow([weakWindow, weakWindows, stepRequest, questPanel, loop, then = std::move(then)] {
        const std::shared_ptr<BaseWindowView> closed = weakWindow.lock();
        const std::shared_ptr<WindowsList> list = weakWindows.lock();
        if (!closed || !list) return;
        list->removeWindow(closed);
        if (list->topWindow()) stepRequest->dispatch();
        loop->setTimeout([questPanel] { questPanel->dispatch(true); }, QUEST_PANEL_DELAY_MS);
        if (then) then();
    });
    // Without a slide the window has left already, and this mediator with it.
    audio->startPlayEffect(closeSound.value_or(CLOSE_SOUND));
}

std::shared_ptr<TutorialController> BaseWindowMediator::tutorialController() const {
    return _injector->hasMapping<TutorialController>() ? _injector->getInstance<TutorialController>()
                                                       : nullptr;
}

void BaseWindowMediator::deactivateTutorStepForUnlockScreen(const std::string& tutorId) {
    const auto tutorials = tutorialController();
    const auto tutorial = tutorials ? tutorials->getTutor(tutorId) : nullptr;
    if (!tutorial || tutorial->completed() || !tutorial->started()) return;
    const auto step = tutorial->tutorialStep();
    if (step && !step->lockScreen()) _ntfDeactivateStep->dispatch();
}

void BaseWindowMediator::listenTutorPointer() {
    _tutorPointer =
        _ntfTutorPointerRequest->add([this](const platform::core::Value& names, const std::string& location) {
            onTutorPoint(names, location);
        });
}

void BaseWindowMediator::onTutorPoint(const platform::core::Value& itemNames, const std::string&) {
    if (!itemNames.isList()) return;
    for (const platform::core::Value& name : itemNames.asList())
        if (checkTutorItem(name.toText())) return;
}

bool BaseWindowMediator::checkTutorItem(const std::string& name) {
    const std::shared_ptr<UIClip>& clip = controlClip();
    if (!clip) return false;
    for (int i = 0; i < clip->numChildren(); ++i) {
        const std::shared_ptr<platform::display::DisplayObject>& child = clip->getChildAt(i);
        const auto* target = dynamic_cast<const ITutorable*>(child.get());
        if (!target || _window->windowName() + "#" + target->tutorTargetId() != name) continue;
        _ntfShowTutorItem->dispatch(child, platform::display::Point{}, "top");
        return true;
    }
    return false;
}

void BaseWindowMediator::blurChanged() {
    const bool blurred = _blurTrigger->triggerValue();
    platform::display::DisplayObject& root = _window->windowRoot();
    root.setTouchable(!blurred && !_window->closing());
    if (blurred) {
        _blurFilter = std::make_shared<platform::display::BlurFilter>(BLUR, BLUR, BLUR_RESOLUTION);
        // Drawn once and kept as a picture while the window stays covered.
        _blurFilter->cache();
        root.setFilter(_blurFilter);
    } else {
        root.setFilter(nullptr);
        _blurFilter.reset();
    }
}

}  // namespace game

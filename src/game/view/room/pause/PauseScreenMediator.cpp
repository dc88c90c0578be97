/*
 * Ties the pause screen's three sliders to the music, ambient and effects volumes, centres the
 * panel and answers its two buttons. completed() builds each slider from the current volume, and
 * from then on a movement sets that volume at once. Both buttons announce that play resumes; the
 * exit button then also dispatches the over-time notification with 0.
 */
#include "game/view/room/pause/PauseScreenMediator.h"

#include <any>

#include "game/asset/xmlui/UIClip.h"
#include "game/model/NativeRoot.h"
#include "game/model/binding/BindingDeclarations.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/notify/NtfOverTimeWindow.h"
#include "game/notify/NtfPlayRoomScoreResumed.h"
#include "game/view/room/pause/PauseScreenView.h"
#include "game/view/utils/SliderController.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"

namespace game {

using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;

PauseScreenMediator::PauseScreenMediator() = default;

PauseScreenMediator::~PauseScreenMediator() = default;

void PauseScreenMediator::inject(platform::mvc::Injector& in) {
    UIControlMediator::inject(in);
    in.fill(_view, _audio, _ntfResumed, _ntfOverTime);
}

void PauseScreenMediator::declareBindings(BindingDeclarations& table) const {
    UIControlMediator::declareBindings(table);
    table.binding("btn_back_onClick", &PauseScreenMediator::btn_back_onClick);
    table.binding("btn_exit_onClick", &PauseScreenMediator::btn_exit_onClick);
}

// A failure is logged and gives null with the connection untouched, so a pack that lacks one
// slider still gets the others.
std::unique_ptr<SliderController> PauseScreenMediator::makeSlider(const char* panel, double value,
                                                                  platform::mvc::ScopedConnection& connection,
                                                                  std::function<void(double)> moved) {
    auto* pausePanel = dynamic_cast<DisplayObjectContainer*>(controlClip()->getChildByName("pause_panel"));
    DisplayObject* child = pausePanel ? pausePanel->getChildByName(panel) : nullptr;
    // The controller is given a shared pointer, so the child is turned into one here; a child that
    // is no container becomes null and is reported below.
    auto slider = child ? std::dynamic_pointer_cast<DisplayObjectContainer>(child->sharedSelf()) : nullptr;
    if (!slider) {
        platform::core::Log::error(std::string("control_pause_effect: the pack has no slider \"") + panel +
                                   "\"");
        return nullptr;
    }
    std::unique_ptr<SliderController> controller;
    try {
        controller = std::make_unique<SliderController>(slider);
    } catch (const platform::core::Error& error) {
        platform::core::Log::error(std::string("control_pause_effect: \"") + panel +
                                   "\" is no slider: " + error.message());
        return nullptr;
    }
    // Set before the listener is connected, so the starting value is not sent back to the player
    // as a change.
    controller->setValue(value);
    connection = controller->propertyChangedSignal().add([moved = std::move(moved)](const std::any& sent) {
        // The pointer form of any_cast gives null for a payload that is not a double, so such a
        // change is ignored instead of throwing.
        if (const auto* volume = std::any_cast<double>(&sent)) moved(*volume);
    });
    return controller;
}

void PauseScreenMediator::completed() {
    UIControlMediator::completed();
    // The callbacks hold this shared copy rather than the mediator, so they need nothing from it
    // when a slider moves.
    const std::shared_ptr<AudioPlayer> audio = _audio;
    _music = makeSlider("panel_music", audio->getVolume(AudioChenals::MUSIC), _musicMoved,
                        [audio](double volume) { audio->setVolumeImmediately(volume, AudioChenals::MUSIC); });
    _ambient =
        makeSlider("panel_ambient", audio->getVolume(AudioChenals::EMBIENT), _ambientMoved,
                   [audio](double volume) { audio->setVolumeImmediately(volume, AudioChenals::EMBIENT); });
    _sounds =
        makeSlider("panel_sounds", audio->getVolume(AudioChenals::EFFECTS), _soundsMoved,
                   [audio](double volume) { audio->setVolumeImmediately(volume, AudioChenals::EFFECTS); });

    DisplayObject* panel = controlClip()->getChildByName("pause_panel");
    if (!panel || !NativeRoot::instance()) return;
    // With the panel at the clip's origin, the view's position alone decides where it appears.
    panel->setX(0);
    panel->setY(0);
    const platform::display::Rect port = NativeRoot::viewPort();
    // Half of the scaled panel is taken from the middle of the port: a port 1000 wide and a panel
    // 400 wide at scale 0.5 give 500 - 100 = 400, and the panel spans 400 to 600.
    _view->setX(port.width / 2 - panel->width() / 2 * _view->scaleX());
    _view->setY(port.height / 2 - panel->height() / 2 * _view->scaleY());
}

void PauseScreenMediator::btn_back_onClick(UIButton*) {
    _ntfResumed->dispatch();
}

void PauseScreenMediator::btn_exit_onClick(UIButton*) {
    _ntfResumed->dispatch();
    _ntfOverTime->dispatch(0);
}

void PauseScreenMediator::destroy() {
    // Disconnected first, so a slider cannot change a volume while it is being taken down.
    _musicMoved.reset();
    _ambientMoved.reset();
    _soundsMoved.reset();
    for (auto* slider : {&_music, &_ambient, &_sounds})
        if (*slider) std::exchange(*slider, nullptr)->destroy();
    UIControlMediator::destroy();
}

}  // namespace game

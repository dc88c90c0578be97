#pragma once

#include <functional>
#include <memory>

#include "game/view/utils/UIControlMediator.h"
#include "platform/mvc/Signal.h"

namespace game {

class AudioPlayer;
class NtfOverTimeWindow;
class NtfPlayRoomScoreResumed;
class PauseScreenView;
class SliderController;
class UIButton;

// The pause panel's buttons and volume sliders: back resumes the room; leave resumes it
// and gives it up, as the time-over window's close does; each slider sets its channel's
// volume at once while it moves.
class PauseScreenMediator : public UIControlMediator {
public:
    PauseScreenMediator();
    ~PauseScreenMediator() override;

    void inject(platform::mvc::Injector& in);
    void destroy() override;
    void declareBindings(BindingDeclarations& table) const override;

    SliderController* musicSlider() const { return _music.get(); }
    SliderController* ambientSlider() const { return _ambient.get(); }
    SliderController* soundsSlider() const { return _sounds.get(); }

protected:
    void completed() override;

private:
    std::unique_ptr<SliderController> makeSlider(const char* panel, double value,
                                                 platform::mvc::ScopedConnection& connection,
                                                 std::function<void(double)> moved);
    void btn_back_onClick(UIButton*);
    void btn_exit_onClick(UIButton*);

    std::shared_ptr<PauseScreenView> _view;
    std::shared_ptr<AudioPlayer> _audio;
    std::shared_ptr<NtfPlayRoomScoreResumed> _ntfResumed;
    std::shared_ptr<NtfOverTimeWindow> _ntfOverTime;
    std::unique_ptr<SliderController> _music;
    std::unique_ptr<SliderController> _ambient;
    std::unique_ptr<SliderController> _sounds;
    platform::mvc::ScopedConnection _musicMoved;
    platform::mvc::ScopedConnection _ambientMoved;
    platform::mvc::ScopedConnection _soundsMoved;
};

}  // namespace game

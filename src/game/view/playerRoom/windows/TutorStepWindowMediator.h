#pragma once

#include <string>

#include "game/view/windows/BaseWindowMediator.h"
#include "platform/mvc/Signal.h"

namespace game {

// A window of the apartment tutorial: when it has slid in at its step it runs the step,
// marks the control the tutorial asks for and, at the next tap on that target, tells the
// tutorial and closes.
class TutorStepWindowMediator : public BaseWindowMediator {
public:
    static constexpr const char* TUTOR = "player_room_tutor";

    bool checkTutorItem(const std::string& name) override;
    void destroy() override;

protected:
    explicit TutorStepWindowMediator(int tutorStep) : _tutorStep(tutorStep) {}

    // The window has slid in: the step runs when the tutorial stands at it.
    void slidIn();
    // Closes the window with the click sound.
    void close();

private:
    int _tutorStep;
    std::string _target;
    platform::mvc::ScopedConnection _globalPoint;
};

}  // namespace game

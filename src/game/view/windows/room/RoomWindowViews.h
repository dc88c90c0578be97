#pragma once

#include <memory>
#include <string>

#include "game/model/room/RoomWindows.h"
#include "platform/mvc/Injector.h"

namespace game {

class PlayRoomInfo;
class TimeOverWindowView;

// Room play's windows as the windows list shows them: the result window, one time-over
// window per room play (made at the play's first need, reused at each time-out), the
// bank, and the heroine's one-line remarks in a dialog window. No tutorial dialog stands
// over the room on the effects layer.
class RoomWindowViews final : public RoomWindows {
public:
    explicit RoomWindowViews(platform::mvc::Injector& in) : _injector(in) {}

    void closeAllWindows() override;
    void openRoomComplete(std::shared_ptr<PlayRoomCompleteParams> params) override;
    bool roomCompleteOpen() const override;

    void openTimeOver(int32_t continueCost, bool canWatchAd) override;
    void closeTimeOver() override;
    bool timeOverOpen() const override;
    void requestAdContent() override;
    void openBank(const std::string& page) override;

    bool tutorialDialogShown() const override { return false; }
    bool openDialog(const std::string& section, const std::string& line,
                    std::function<void()> onEnd) override;

    // The time-over window of the room played now.
    std::shared_ptr<TimeOverWindowView> timeOverWindow();

private:
    platform::mvc::Injector& _injector;
    std::shared_ptr<TimeOverWindowView> _timeOver;
    std::weak_ptr<PlayRoomInfo> _timeOverRoom;
};

}  // namespace game

#pragma once

#include <functional>
#include <memory>
#include <string>

namespace game {

class PlayRoomCompleteParams;

// The windows that room play opens and asks about, drawn by the view: the result
// window, the time-over window with its continue offers, the bank and the dialogs.
class RoomWindows {
public:
    virtual ~RoomWindows() = default;

    // Closes every open window.
    virtual void closeAllWindows() = 0;
    virtual void openRoomComplete(std::shared_ptr<PlayRoomCompleteParams> params) = 0;
    virtual bool roomCompleteOpen() const = 0;

    // The time-over window: one per timed room, opened again for every time-over.
    virtual void openTimeOver(int32_t continueCost, bool canWatchAd) = 0;
    virtual void closeTimeOver() = 0;
    virtual bool timeOverOpen() const = 0;
    // Asks for the room's rewarded video in advance: once, and again only after one was watched.
    virtual void requestAdContent() = 0;
    // The bank on the page of that currency ("hard").
    virtual void openBank(const std::string& page) = 0;

    // Whether a tutorial dialog stands on the effects layer (the clock stops under it).
    virtual bool tutorialDialogShown() const = 0;
    // A one-line dialog of the text section and line; `onEnd` runs when it ends. False
    // when the game has no dialog windows: nothing opens and `onEnd` never runs.
    virtual bool openDialog(const std::string& section, const std::string& line,
                            std::function<void()> onEnd) = 0;
};

}  // namespace game

#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/model/HardRestart.h"
#include "platform/mvc/Injector.h"

namespace game {

class WindowsList;

// Tells the player that the server link broke or needs a decision, in a check-connection
// window with the texts of the current language. A lost connection and a server error
// restart the game from the button; a download request starts the download; the
// maintenance message has no button and cannot be closed.
class ConnectionLost {
public:
    struct Texts {
        std::string title;
        std::string message;
        std::string button;
    };

    void inject(platform::mvc::Injector& in) {
        in.fill(_windowsList);
        _hardRestart = hardRestartOf(in);
    }
    void execute(const std::string& reason, const std::function<void()>& action,
                 const std::optional<double>& size);

    // The window's texts for a reason in a language ("ru", "en", "fr", "de"; another
    // language reads English). A reason of no known kind has none.
    static std::optional<Texts> texts(const std::string& reason, const std::string& language,
                                      const std::optional<double>& size);

private:
    std::shared_ptr<WindowsList> _windowsList;
    std::shared_ptr<HardRestart> _hardRestart;
};

}  // namespace game

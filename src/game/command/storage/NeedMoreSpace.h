#pragma once

#include <memory>
#include <string>

#include "platform/mvc/Injector.h"

namespace game {

class WindowsList;

// The device lacks the space for the packs: a window that cannot be closed says how many
// megabytes are needed, and start-up goes no further.
class NeedMoreSpace {
public:
    void inject(platform::mvc::Injector& in) { in.fill(_windowsList); }
    void execute(double bytes);

    static std::string title(const std::string& language);
    // The size in whole megabytes; a size that gives none (not finite, negative, too
    // large) is left out of the text.
    static std::string message(const std::string& language, double bytes);

private:
    std::shared_ptr<WindowsList> _windowsList;
};

}  // namespace game

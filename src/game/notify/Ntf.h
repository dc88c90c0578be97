#pragma once

#include <string>

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/mvc/Signal.h"
#include "platform/mvc/TypeName.h"

namespace game {

// The base of every notification: a typed signal, one class of its own per event,
// mapped as a context singleton so that senders and listeners share one instance.
//
//     class NtfConnectionLost final : public Ntf<NtfConnectionLost, std::string, Callback, double> {};
//
// A failure of the error kind (platform::core::Error) in a listener, or in a command that
// the command map runs inside the dispatch, is trapped: the remaining listeners of that
// dispatch are skipped, a diagnostic line with the notification's class name and the
// error's stack trace goes to the debug log, and the sender goes on. A plain message
// (platform::core::MessageError) is not trapped and reaches the sender.
template <class Self, class... Args>
class Ntf : public platform::mvc::Signal<Args...> {
public:
    // The notification's qualified class name ("game::NtfTesting").
    static const std::string& className() { return platform::mvc::typeName<Self>(); }

    void dispatch(const Args&... args) const {
        // The payload is typed at compile time: a dispatch with too few values, or with a
        // value of another class, does not compile, so it needs no check here.
        try {
            platform::mvc::Signal<Args...>::dispatch(args...);
        } catch (const platform::core::Error& e) {
            // No member is touched here: a listener may have destroyed this notification.
            platform::core::trace(className() + ": a listener failed: " + e.message() + "\n" +
                                  e.stackTrace());
        }
    }
};

}  // namespace game

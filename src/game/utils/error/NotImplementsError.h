#pragma once

#include <string>

#include "platform/core/Error.h"

namespace game {

// Raised by a member that a subclass must provide and did not (an error of the error
// kind, with its stack trace). Abstract members raise it without naming their owner or
// themselves, so both placeholders of the message read "null".
class NotImplementsError : public platform::core::Error {
public:
    static constexpr const char* FORMAT = "Method or propery is not implements\nClass: %s\nMethod: %s\n";

    NotImplementsError();
};

}  // namespace game

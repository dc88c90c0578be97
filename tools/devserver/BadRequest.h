#pragma once

#include <stdexcept>
#include <string>

namespace devserver {

// Input the server cannot read (malformed JSON, a missing or ill-formed field): it is
// answered with status 400 and the reason, never with a crash.
class BadRequest : public std::runtime_error {
public:
    explicit BadRequest(const std::string& reason) : std::runtime_error(reason) {}
};

}  // namespace devserver

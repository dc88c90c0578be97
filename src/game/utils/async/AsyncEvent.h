/*
 * Carries one type string, given at construction, that tells listeners whether a job completed or
 * failed.
 */
#pragma once

#include <string>

namespace game {

class AsyncEvent {
public:
    static inline const std::string COMPLETE = "complete";
    static inline const std::string ERROR = "error";

    explicit AsyncEvent(std::string type) : _type(std::move(type)) {}
    const std::string& type() const { return _type; }

private:
    std::string _type;
};

}  // namespace game

#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform::core {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Off = 4 };

// The process log, on stderr by default. Every line passes through `redact`, so a
// token, key or signature that slips into a message is never printed.
class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void setLevel(LogLevel level);
    static LogLevel level();
    // Replaces the stderr sink (tests capture lines); an empty sink restores stderr.
    static void setSink(Sink sink);

    static void write(LogLevel level, std::string_view message);
    static void debug(std::string_view message) { write(LogLevel::Debug, message); }
    static void info(std::string_view message) { write(LogLevel::Info, message); }
    static void warning(std::string_view message) { write(LogLevel::Warning, message); }
    static void error(std::string_view message) { write(LogLevel::Error, message); }

    // Masks the values of secret-bearing keys: query pairs and JSON members named
    // like a token, key or signature, and authorisation headers.
    static std::string redact(std::string_view text);
};

// The game's diagnostic trace (debug level).
inline void trace(std::string_view message) {
    Log::debug(message);
}

}  // namespace platform::core

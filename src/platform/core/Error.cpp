/*
 * Builds the text of a call stack and stores it in each Error as it is constructed.
 * captureStackTrace collects the raw frames and has them put into symbol lines, and demangleLine
 * rewrites each line with a readable name, so the trace is finished text before the exception is
 * thrown.
 */
#include "platform/core/Error.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>

namespace platform::core {

Error::Error(const std::string& message)
    : std::runtime_error(message), _message(message), _stackTrace(captureStackTrace(2)) {}

namespace {

// "binary(mangled+0x1f) [0x...]" -> "binary(demangled+0x1f) [0x...]"
std::string demangleLine(const char* line) {
    std::string s(line);
    const auto open = s.find('(');
    const auto plus = s.find('+', open == std::string::npos ? 0 : open);
    // A frame without a symbol name, such as "binary(+0x1f)", has the plus right after the bracket
    // and is returned as it is.
    if (open == std::string::npos || plus == std::string::npos || plus <= open + 1) return s;
    const std::string mangled = s.substr(open + 1, plus - open - 1);
    int status = 0;
    // The demangler allocates its result with malloc, so it must go back through free.
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), std::free);
    if (status != 0 || !name) return s;
    return s.substr(0, open + 1) + name.get() + s.substr(plus);
}

}  // namespace

std::string captureStackTrace(int skipFrames) {
    void* frames[64];
    const int count = backtrace(frames, 64);
    std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(frames, count), std::free);
    std::string out;
    for (int i = skipFrames; i < count && symbols; ++i) {
        out += "    at ";
        out += demangleLine(symbols.get()[i]);
        out += '\n';
    }
    return out;
}

}  // namespace platform::core

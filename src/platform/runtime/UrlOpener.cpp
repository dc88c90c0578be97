/*
 * Hands web addresses to xdg-open or, without a window, only logs and records them. open refuses
 * whatever isWebAddress rejects. Started processes are kept in a list, and reapChildren collects
 * the ended ones before each new start and at destruction.
 */
#include "platform/runtime/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "platform/core/Log.h"

extern char** environ;

namespace platform::runtime {

namespace {

bool startsWithNoCase(const std::string& text, const std::string& prefix) {
    if (text.size() < prefix.size()) return false;
    return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

}  // namespace

UrlOpener::~UrlOpener() {
    reapChildren();
}

bool UrlOpener::isWebAddress(const std::string& url) {
    const bool scheme = startsWithNoCase(url, "http://") || startsWithNoCase(url, "https://");
    // Control characters and blanks have no place in an address handed on.
    return scheme && std::none_of(url.begin(), url.end(), [](char c) {
               return std::iscntrl(static_cast<unsigned char>(c)) || c == ' ';
           });
}

bool UrlOpener::open(const std::string& url) {
    if (!isWebAddress(url)) {
        core::Log::warning("url: not opened, not a web address: " + url);
        return false;
    }
    if (!_window) {
        core::Log::info("url: open " + url);
        _opened.push_back(url);
        return true;
    }
    reapChildren();
    std::string program = "xdg-open";
    // argv needs writable characters, hence the copies. No shell is used for the start, so '&' or
    // ';' in the address stays part of the one argument.
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // The error number is the return value, not errno. Zero means that the program was started,
    // not that a page was shown.
    const int failed = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
    if (failed != 0) {
        core::Log::warning("url: xdg-open did not start for " + url + ": " + std::strerror(failed));
        return false;
    }
    _children.push_back(child);
    _opened.push_back(url);
    return true;
}

void UrlOpener::reapChildren() {
    std::erase_if(_children, [](pid_t child) {
        int status = 0;
        // Zero means that the child still runs, so it stays listed; its process id (ended) or -1
        // (nothing to wait for) removes it.
        return waitpid(child, &status, WNOHANG) != 0;
    });
}

}  // namespace platform::runtime

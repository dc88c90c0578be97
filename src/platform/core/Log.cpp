/*
 * Writes log lines that reach a process-wide level, either to an installed sink or to stderr.
 * Log::write first drops lines below the level, then masks secrets with redact, and only then
 * hands the line on, so a sink sees the masked text too. redact walks the text once, copying it
 * and replacing the values that follow known key names.
 */
#include "platform/core/Log.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>

namespace platform::core {

namespace {

LogLevel g_level = LogLevel::Info;
Log::Sink g_sink;

const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
        case LogLevel::Off:
            break;
    }
    return "";
}

// Names whose values are secrets, compared without case.
constexpr std::array<std::string_view, 10> SECRET_KEYS = {
    "access_token",      "synchronization_token", "auth_key", "sign",   "x-authorization",
    "x-synchronization", "authorization",         "password", "secret", "device_account"};

bool isKeyChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
}

bool equalsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

bool isSecretKey(std::string_view key) {
    return std::any_of(SECRET_KEYS.begin(), SECRET_KEYS.end(),
                       [&](std::string_view k) { return equalsNoCase(k, key); });
}

}  // namespace

void Log::setLevel(LogLevel level) {
    g_level = level;
}
LogLevel Log::level() {
    return g_level;
}
void Log::setSink(Sink sink) {
    g_sink = std::move(sink);
}

void Log::write(LogLevel level, std::string_view message) {
    // A message sent with level Off is dropped as well; a threshold of Off stops everything else,
    // since all other levels compare lower.
    if (level < g_level || level == LogLevel::Off) return;
    const std::string line = redact(message);
    if (g_sink) {
        g_sink(level, line);
        return;
    }
    std::fprintf(stderr, "[%s] %s\n", levelName(level), line.c_str());
}

std::string Log::redact(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        if (!isKeyChar(text[i]) || (i > 0 && isKeyChar(text[i - 1]))) {
            out += text[i++];
            continue;
        }
        // The whole run of key characters is compared, so "design" is not taken for "sign".
        size_t end = i;
        while (end < text.size() && isKeyChar(text[end])) ++end;
        const std::string_view key = text.substr(i, end - i);
        out.append(key);
        i = end;
        if (!isSecretKey(key)) continue;
        // key=value, key: value, "key":"value", "key": value
        size_t j = i;
        // The opening quote of a JSON key was copied earlier as an ordinary character; this steps
        // over the closing one.
        if (j < text.size() && text[j] == '"') ++j;
        while (j < text.size() && text[j] == ' ') ++j;
        if (j >= text.size() || (text[j] != '=' && text[j] != ':')) continue;
        const bool colon = text[j] == ':';
        ++j;
        while (j < text.size() && text[j] == ' ') ++j;
        const bool quoted = j < text.size() && text[j] == '"';
        if (quoted) ++j;
        size_t v = j;
        if (quoted) {
            while (v < text.size() && text[v] != '"') ++v;
        } else if (colon) {
            // A header or a JSON member: the value runs to the end of the line or member.
            while (v < text.size() && text[v] != '\n' && text[v] != ',' && text[v] != '}' && text[v] != '&')
                ++v;
        } else {
            // A query value also ends at a space, where ordinary log text may go on:
            // "sign=ab12&x=1" becomes "sign=***&x=1".
            while (v < text.size() && text[v] != '&' && text[v] != ',' && text[v] != ' ' && text[v] != '\n' &&
                   text[v] != '}' && text[v] != ';')
                ++v;
        }
        // The separator, spaces and opening quote are kept as written. An empty value gets no
        // mask, so the log still shows that it was empty.
        out.append(text.substr(i, j - i));
        if (v > j) out += "***";
        // Scanning resumes at the character that ended the value, so a closing quote or "&" is
        // copied and the next pair is found.
        i = v;
    }
    return out;
}

}  // namespace platform::core

#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace devserver {

// How the server answers the next request(s) to one path instead of, or on top of,
// its normal answer. Several fields may be combined: the delay comes first, then a
// drop, a raw status, an error, a whole answer, or the normal answer with a forced
// status and merged members.
struct Fault {
    std::string path;     // "/api/session.init", "/actuator/health", "/tech.json", "/"
    int64_t delayMs = 0;  // wait before answering
    bool drop = false;    // close the connection without an answer
    int httpStatus = 0;   // answer this status with `body`
    std::string body;
    std::optional<std::string> error;      // answer {"error":{"code":error}}
    std::optional<nlohmann::json> answer;  // answer this JSON as it stands
    std::optional<std::string> status;     // data.status of session start or connect ("need_confirm", ...)
    std::optional<nlohmann::json> merge;   // members merged into the normal answer's data
    int count = 1;                         // requests it applies to

    // From the control API's JSON: {"path": ..., "delayMs": ..., "drop": ..., "httpStatus": ..., "body": ...,
    // "error": ..., "answer": ..., "status": ..., "merge": ..., "count": ...}. Throws BadRequest.
    static Fault fromJson(const nlohmann::json& json);
    nlohmann::json toJson() const;
};

}  // namespace devserver

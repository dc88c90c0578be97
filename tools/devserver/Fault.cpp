#include "devserver/Fault.h"

#include "devserver/BadRequest.h"

namespace devserver {

using nlohmann::json;

Fault Fault::fromJson(const json& in) {
    if (!in.is_object()) throw BadRequest("a fault is a JSON object");
    static const char* KNOWN[] = {"path",  "delayMs", "drop",   "httpStatus", "body",
                                  "error", "answer",  "status", "merge",      "count"};
    for (const auto& [key, value] : in.items()) {
        bool known = false;
        for (const char* name : KNOWN) known = known || key == name;
        if (!known) throw BadRequest("unknown fault member \"" + key + "\"");
    }
    Fault fault;
    try {
        fault.path = in.at("path").get<std::string>();
        fault.delayMs = in.value("delayMs", int64_t{0});
        fault.drop = in.value("drop", false);
        fault.httpStatus = in.value("httpStatus", 0);
        fault.body = in.value("body", std::string());
        if (in.contains("error")) fault.error = in["error"].get<std::string>();
        if (in.contains("answer")) fault.answer = in["answer"];
        if (in.contains("status")) fault.status = in["status"].get<std::string>();
        if (in.contains("merge")) fault.merge = in["merge"];
        fault.count = in.value("count", 1);
    } catch (const json::exception& e) {
        throw BadRequest(std::string("fault: ") + e.what());
    }
    if (fault.path.empty() || fault.path[0] != '/') throw BadRequest("a fault's path starts with /");
    if (fault.delayMs < 0 || fault.delayMs > 600000) throw BadRequest("delayMs is 0 to 600000");
    if (fault.httpStatus != 0 && (fault.httpStatus < 100 || fault.httpStatus > 599))
        throw BadRequest("httpStatus is 100 to 599");
    if (fault.merge && !fault.merge->is_object()) throw BadRequest("merge is an object");
    if (fault.count < 1) throw BadRequest("count is at least 1");
    return fault;
}

json Fault::toJson() const {
    json out = {{"path", path}, {"count", count}};
    if (delayMs) out["delayMs"] = delayMs;
    if (drop) out["drop"] = true;
    if (httpStatus) {
        out["httpStatus"] = httpStatus;
        out["body"] = body;
    }
    if (error) out["error"] = *error;
    if (answer) out["answer"] = *answer;
    if (status) out["status"] = *status;
    if (merge) out["merge"] = *merge;
    return out;
}

}  // namespace devserver

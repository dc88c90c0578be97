#pragma once

#include <optional>
#include <string>

#include "devserver/FormFields.h"
#include "devserver/ReceivedRequest.h"

namespace devserver {

// A request to the game API as its handlers read it.
struct ApiCall {
    ReceivedRequest request;
    FormFields query;
    FormFields form;  // the body's pairs when it is form-encoded

    std::optional<std::string> header(const std::string& name) const { return request.header(name); }
    // A pair of the query or of a form body.
    std::optional<std::string> param(const std::string& name) const {
        if (auto value = query.get(name)) return value;
        return form.get(name);
    }
};

// What a handler answers. `waitForChangesOf` asks the server to hold the answer
// until something is queued for that account (the change poll).
struct ApiAnswer {
    int status = 200;
    std::string body;
    std::string contentType = "application/json; charset=utf-8";
    std::optional<int64_t> waitForChangesOf;
};

}  // namespace devserver

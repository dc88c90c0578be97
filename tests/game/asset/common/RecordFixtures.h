#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/asset/common/AssetEnvironment.h"
#include "platform/core/Error.h"
#include "platform/core/Value.h"

namespace recordtest {

// A project-file scope as the loaders build it: root "common" (or a case id).
inline std::shared_ptr<game::AssetEnvironment> scope(const std::string& root = "common") {
    return std::make_shared<game::AssetEnvironment>(root, nullptr);
}

inline platform::core::Value json(const std::string& text) {
    return platform::core::Value::fromJson(text);
}

// The message of the failure that `f` raises, of either kind; "no error" when none.
inline std::string failureOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const platform::core::Error& e) {
        return e.message();
    } catch (const platform::core::MessageError& e) {
        return e.message();
    }
    return "no error";
}

// A location as texts, for comparing with the records' locations.
inline std::vector<std::string> texts(const std::vector<platform::core::Value>& location) {
    std::vector<std::string> out;
    for (const auto& part : location) out.push_back(part.isNullish() ? "<none>" : part.toText());
    return out;
}

}  // namespace recordtest

#pragma once

#include <optional>
#include <string>

namespace platform::native {

// The text of a file the build ships for a stand-in SDK's answers ("app:/..."), or none
// with the reason in `problem`.
std::optional<std::string> readAppAnswerFile(const std::string& url, std::string& problem);

}  // namespace platform::native

#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>

namespace content {

// The JSON description a builder reads, parsed; fails with a core::Error naming the file
// when it cannot be read or is not JSON.
nlohmann::json readDescriptionFile(const std::filesystem::path& input);

}  // namespace content

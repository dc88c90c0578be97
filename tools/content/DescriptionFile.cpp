/*
 * Loads a whole JSON description as unaltered bytes and hands the text to the shared parser, along
 * with the path as the name of its source.
 */
#include "DescriptionFile.h"

#include <fstream>
#include <sstream>

#include "platform/anim/JsonFields.h"
#include "platform/core/Error.h"

namespace content {

nlohmann::json readDescriptionFile(const std::filesystem::path& input) {
    std::ifstream in(input, std::ios::binary);
    if (!in) throw platform::core::Error(input.string() + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    return platform::anim::parseJson(text.str(), input.string());
}

}  // namespace content

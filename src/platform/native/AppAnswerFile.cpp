#include "platform/native/AppAnswerFile.h"

#include <fstream>
#include <sstream>

#include "platform/runtime/ApplicationFolders.h"

namespace platform::native {

std::optional<std::string> readAppAnswerFile(const std::string& url, std::string& problem) {
    const auto path = runtime::ApplicationFolders::current().resolve(url);
    std::ifstream file;
    if (path) file.open(*path, std::ios::binary);
    if (!file) {
        problem = url + " cannot be opened";
        return std::nullopt;
    }
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace platform::native

#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace game {

// Reader of the text-library format that the localisation files use:
//
//   *room         room prefix: later containers are named "room:<id>"
//   @section      starts a section and clears the container
//   #container    the id runs to the first blank; the rest of the line is a remark
//   ; remark
//   key:value     an entry; "key:*" starts a block of lines closed by a line "*"
//
// An entry counts only inside a section and a container and with a value that is not
// empty; everything else is skipped without complaint, so a damaged file gives what
// can still be read.
class OldTxtLibrary {
public:
    using Handler = std::function<void(const std::string& section, const std::string& container,
                                       const std::string& key, const std::string& value)>;

    // Calls `handler` for every entry, in file order.
    static void getResult(std::string_view _source, const Handler& handler);
};

}  // namespace game

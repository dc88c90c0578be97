#pragma once

#include <string>

namespace game {

// One line of a dialog window: its id ("id1", a tutorial's step dialog name, or ""), the
// middle part of its text key, the speaker's character id and the last part of the key.
struct DialogLine {
    std::string id;
    std::string field;
    std::string character;
    std::string message;

    // The line's id in the statistics: field, id, character and message joined by "_",
    // each only when not empty, the first without its "_" ("a_id1_c_m", "_id1_c_m").
    std::string statisticsId() const {
        std::string out = field;
        for (const std::string* part : {&id, &character, &message})
            if (!part->empty()) out += "_" + *part;
        return out;
    }
};

}  // namespace game

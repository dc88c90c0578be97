#pragma once

#include <string>

namespace game {

// The text of a localisation key in the current language, for records whose shown
// texts are keyed by their id. Before the texts have a controller, the key reads as
// missing ("no key found " and the key), as it would with a controller that lacks it.
class LocalizedText {
public:
    static std::string of(const std::string& key);
};

}  // namespace game

#pragma once

#include <string>

namespace game {

// A record that the search control filters by one text.
class ISearchable {
public:
    virtual ~ISearchable() = default;
    virtual std::string valueToSearch() const = 0;
};

}  // namespace game

#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Value.h"

namespace game {

class KeyframeLibraryItem;

// A child of a library item as the older UI-item layer walks it: an "element" or
// "text" of the description, or the root of a movie.
class KeyframeElement {
public:
    using Properties = std::map<std::string, platform::core::Value>;

    virtual ~KeyframeElement() = default;
    // The library item the child is an instance of, or none.
    virtual std::shared_ptr<KeyframeLibraryItem> libraryItem() const = 0;
    // A copy of the child's properties.
    virtual Properties properties() const = 0;
    virtual const std::string& libraryName() const = 0;
    // None for a movie's root.
    virtual std::optional<std::string> name() const = 0;
    // How many earlier siblings in the description share the name.
    virtual int index() const = 0;
    // The tag ("element" or "text"); none for a movie's root.
    virtual std::optional<std::string> type() const = 0;
};

}  // namespace game

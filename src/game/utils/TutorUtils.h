#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Value.h"

namespace game {

class AssetItem;

// Turns the dialog lines of tutorial steps into the plain dialog objects from which the
// interview and tutorial windows read their lines: objects with the texts "id",
// "field", "character" and "message".
class TutorUtils {
public:
    using Value = platform::core::Value;

    static Value createDialogObject(const std::string& id, const std::string& char_, const std::string& field,
                                    const std::string& message);
    // One dialog object per dialog line, in order; none for an empty list or one whose
    // first element is not a dialog line. A later element that is not a dialog line
    // has nothing to show and is passed over.
    static std::optional<std::vector<Value>> prepareDialogObjectsList(
        const std::vector<std::shared_ptr<AssetItem>>& list);
};

}  // namespace game

#pragma once

#include <memory>
#include <string>

#include "game/asset/common/AssetItem.h"

namespace game {

// A dialog line shown with a tutorial step; its text is "tutor_dialogs/<field>/<message>".
// The line with id "1" opens the dialog.
class DialogStepAsset : public AssetItem {
public:
    DialogStepAsset(std::shared_ptr<AssetEnvironment> env, Value source, const Location& locationPrefix = {},
                    const Arguments& customArgs = Value());

    const std::string& field() const { return _field; }
    // The speaking character's id.
    const std::string& char_() const { return _char; }
    const std::string& message() const { return _message; }

private:
    std::string _field;
    std::string _char;
    std::string _message;
};

}  // namespace game

#pragma once

#include <memory>

#include "game/view/utils/UIControlMediator.h"

namespace game {

// Fills a version entry once its clip is in: the background over its "bounds", the title
// and the version, the notes wrapped in "description", and the entry's height grown by
// the notes' growth over the base "panel_bounds".
class VersionEntryMediator : public UIControlMediator {
public:
    static constexpr const char* NOTES = "window_version_info/notes/";

protected:
    void completed() override;
};

class CurrentVersionMediator : public VersionEntryMediator {};
class PreviousVersionMediator : public VersionEntryMediator {};

}  // namespace game

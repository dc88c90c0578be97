#pragma once

namespace game {

// Who sends the change log's pending cases to the game server. The change log asks it
// after every top-level case it stores; it decides whether a send can start now.
class ChangeLogUploader {
public:
    virtual ~ChangeLogUploader() = default;
    virtual void applyChanges() = 0;
};

}  // namespace game

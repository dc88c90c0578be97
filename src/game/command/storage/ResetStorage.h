#pragma once

namespace game {

// Before the server's progress replaces the local one: the local store is opened and
// flushed. No row is removed; the tables stay bound to the data storage, so the progress
// written next lands in the same rows.
class ResetStorage {
public:
    void execute();
};

}  // namespace game

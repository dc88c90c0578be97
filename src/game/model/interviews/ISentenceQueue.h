#pragma once

#include <string>

namespace game {

// The queued sentences of the line being spoken: a dialogue panel reads them one at a
// time.
class ISentenceQueue {
public:
    virtual ~ISentenceQueue() = default;
    virtual bool hasSentences() const = 0;
    // The next sentence, taken off the queue; only while hasSentences().
    virtual std::string popSentence() = 0;
};

}  // namespace game

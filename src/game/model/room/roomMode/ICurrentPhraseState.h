#pragma once

#include <string>

namespace game {

// A name of the search list as the invisible-ink letter updater reads and writes it: the
// renderer of that name implements it.
class ICurrentPhraseState {
public:
    virtual ~ICurrentPhraseState() = default;
    // The text shown now, hidden letters included ("" before the renderer has its clip).
    virtual std::string phrase() const = 0;
    // Shows the given text (ignored before the renderer has its clip).
    virtual void setNewPhrase(const std::string& text) = 0;
    // The item's whole title as the localisation renders it ("" without a title).
    virtual std::string originalPhrase() const = 0;
};

}  // namespace game

#pragma once

#include <string>
#include <vector>

#include "platform/core/Value.h"

namespace game {

// The store purchases the game server has not answered yet, oldest first: the store's
// purchase record, or on iOS {"receipt", "purchase"}. The list is kept in the local
// store, so that a purchase whose report was lost is reported at the next start; an
// entry leaves it only once the server has answered its report. The purchase tokens
// answered lately are remembered, so that the store's list of unconsumed purchases does
// not bring an answered one back.
class PendingPurchases {
public:
    static constexpr const char* STORE_PENDING = "pendingPurchases";
    static constexpr const char* STORE_ANSWERED = "answeredPurchases";
    static constexpr size_t ANSWERED_KEPT = 64;

    // Reads the stored list.
    PendingPurchases();

    // The purchase token of an entry of either form; empty when it has none.
    static std::string tokenOf(const platform::core::Value& entry);

    // False, and nothing added, for an entry without a token, one already listed, or one
    // the server has answered.
    bool add(const platform::core::Value& entry);
    const std::vector<platform::core::Value>& entries() const { return _entries; }
    bool empty() const { return _entries.empty(); }

    // The entries not being reported, newest first; they count as being reported from now on.
    std::vector<platform::core::Value> takeForReport();
    // The server answered: the entry leaves the list for good.
    void answered(const std::string& token);
    // The report did not arrive: the entry waits for the next report.
    void reportFailed(const std::string& token);
    bool isReporting(const std::string& token) const;

private:
    bool wasAnswered(const std::string& token) const;
    void store() const;

    std::vector<platform::core::Value> _entries;
    std::vector<std::string> _reporting;
    std::vector<std::string> _answered;
};

}  // namespace game

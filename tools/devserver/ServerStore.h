#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/SqliteDatabase.h"

namespace devserver {

// The game server's lasting state in one SQLite file: device accounts, social
// bindings, access tokens, sessions, pending account choices, uploaded change-log
// cases and the progress rows built from them, queued gifts, claims and purchases,
// applied store purchases, the product catalogue, offers, stand-in friends and error
// reports. Secrets (signs, tokens, confirmation keys) are kept only as hashes.
// Not thread-safe: the server calls it under its own lock.
class ServerStore {
public:
    struct Account {
        int64_t id = 0;
        std::string authKey;
        std::string platform;
        int64_t lastOnlineMs = 0;
    };
    struct Confirmation {
        int64_t accountId = 0;
        std::string kind;  // "another_progress" or "after_attach"
        std::optional<int64_t> otherAccountId;
        std::string network;
        std::string socialId;
        std::string offeredSyncHash;
    };
    struct Product {
        std::string itemId;
        int64_t amount = 1;
    };

    explicit ServerStore(const std::string& path);

    // Writes that belong together run in one transaction.
    void begin() { _db.exec("BEGIN IMMEDIATE"); }
    void commit() { _db.exec("COMMIT"); }
    void rollback() { _db.exec("ROLLBACK"); }

    Account createAccount(const std::string& platform, const std::string& authKey,
                          const std::string& signHash, int64_t nowMs);
    std::optional<Account> account(int64_t id);
    // The account whose key and sign hash both match.
    std::optional<Account> accountBySign(const std::string& authKey, const std::string& signHash);
    std::vector<Account> accounts();
    void touch(int64_t accountId, int64_t nowMs);

    void addAccessToken(const std::string& tokenHash, int64_t accountId, int64_t nowMs);
    std::optional<int64_t> accountByAccessToken(const std::string& tokenHash);

    std::optional<std::string> sessionSyncHash(int64_t accountId);
    void setSession(int64_t accountId, const std::string& syncHash, const std::string& deviceInfo,
                    const std::string& friends, int64_t nowMs);

    std::optional<int64_t> accountBySocial(const std::string& network, const std::string& socialId);
    // Any network: friends are asked for by their social id alone.
    std::optional<int64_t> accountBySocialId(const std::string& socialId);
    void bindSocial(const std::string& network, const std::string& socialId, int64_t accountId);
    nlohmann::json socialOf(int64_t accountId);

    void addConfirmation(const std::string& keyHash, const Confirmation& confirmation, int64_t nowMs);
    // Removes and answers it; a key is used once.
    std::optional<Confirmation> takeConfirmation(const std::string& keyHash);

    void storeCase(int64_t accountId, const std::string& caseId, const std::string& json, int64_t nowMs);
    bool hasCase(int64_t accountId, const std::string& caseId);
    nlohmann::json cases(int64_t accountId);
    void saveColumn(int64_t accountId, const std::string& table, const std::string& pk,
                    const std::string& column, const nlohmann::json& value);
    void deleteRow(int64_t accountId, const std::string& table, const std::string& pk);
    // One member per table, each an array of rows carrying "@pk" and their columns.
    nlohmann::json rows(int64_t accountId);
    nlohmann::json rowsOf(int64_t accountId, const std::string& table);
    std::optional<nlohmann::json> row(int64_t accountId, const std::string& table, const std::string& pk);
    bool hasProgress(int64_t accountId);
    void dropProgress(int64_t accountId);
    // Puts these rows (the shape `rows` answers) in place of the account's progress, and
    // marks it so that its next captured session start asks the device to reload it.
    // Throws std::invalid_argument on rows of another shape (nothing is kept then, as the
    // caller's transaction is rolled back).
    void replaceProgress(int64_t accountId, const nlohmann::json& tables);
    // Whether a reload is marked for the account; the mark is used up.
    bool takeProgressReload(int64_t accountId);

    // Queues a gift, claim or purchase entry; answers its key ("@pk", or
    // `payment_id` for purchases), assigned when the entry has none.
    std::string queueEntry(int64_t accountId, const std::string& kind, nlohmann::json entry);
    bool hasUndelivered(int64_t accountId);
    // Entries not yet delivered, by kind, now marked delivered.
    nlohmann::json takeUndelivered(int64_t accountId);
    // Entries of a kind that are not yet charged, now marked delivered.
    nlohmann::json uncharged(int64_t accountId, const std::string& kind);
    // Entries of a kind delivered but not yet charged go out again with the next change poll.
    void redeliverUncharged(int64_t accountId, const std::string& kind);
    void markCharged(int64_t accountId, const std::string& kind, const std::string& pk);

    std::optional<int64_t> purchaseOwner(const std::string& transactionId);
    void addPurchase(const std::string& transactionId, int64_t accountId, const std::string& productId,
                     int64_t nowMs);

    void setProducts(const nlohmann::json& products);
    std::optional<Product> product(const std::string& productId);
    void setOffers(const nlohmann::json& offers);
    nlohmann::json offers();
    void setFriends(const nlohmann::json& friends);
    std::optional<nlohmann::json> friendEntry(const std::string& socialId);

    void addReport(const std::string& query, const std::string& contentType, const std::string& body,
                   int64_t nowMs);
    nlohmann::json reports();

private:
    platform::runtime::SqliteDatabase _db;
};

}  // namespace devserver

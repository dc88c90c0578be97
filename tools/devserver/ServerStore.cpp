/*
 * Keeps the server's state in one SQLite database with accounts at its centre: tokens, sessions,
 * progress, queued entries and purchases refer to an account by id. Methods prepare their
 * statements as they need them, and single-row lookups answer nullopt when nothing matches.
 * Free-form data is held as JSON text, dumped on the way in and parsed on the way out. Progress
 * rows are handed out with their key as "@pk", which is stored in a column and not in the JSON.
 * Queued entries move through two flags, delivered and charged, which the methods that queue, hand
 * out and settle them share.
 */
#include "devserver/ServerStore.h"

#include <stdexcept>

namespace devserver {

using nlohmann::json;
using platform::runtime::SqliteDatabase;
using platform::runtime::SqliteStatement;

namespace {

// The keys carry rules the methods lean on: a social identity belongs to one account, an account
// has at most one session, a progress row is one (account, table, pk), and a transaction id is
// recorded once. Cases have no such rule, so the same case_id can be stored twice, and seq keeps
// the order of arrival. Rows that reference accounts need the account to exist first; products,
// offers, friends and reports stand on their own.
constexpr const char* SCHEMA = R"sql(
CREATE TABLE IF NOT EXISTS accounts (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    auth_key TEXT NOT NULL UNIQUE,
    sign_hash TEXT NOT NULL,
    platform TEXT NOT NULL,
    created_ms INTEGER NOT NULL,
    last_online_ms INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS social (
    network TEXT NOT NULL,
    social_id TEXT NOT NULL,
    account_id INTEGER NOT NULL REFERENCES accounts(id),
    PRIMARY KEY (network, social_id));
CREATE TABLE IF NOT EXISTS access_tokens (
    token_hash TEXT PRIMARY KEY,
    account_id INTEGER NOT NULL REFERENCES accounts(id),
    issued_ms INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS sessions (
    account_id INTEGER PRIMARY KEY REFERENCES accounts(id),
    sync_hash TEXT NOT NULL,
    device_info TEXT NOT NULL,
    friends TEXT NOT NULL,
    updated_ms INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS confirmations (
    key_hash TEXT PRIMARY KEY,
    account_id INTEGER NOT NULL REFERENCES accounts(id),
    kind TEXT NOT NULL,
    other_account_id INTEGER,
    network TEXT NOT NULL,
    social_id TEXT NOT NULL,
    offered_sync_hash TEXT NOT NULL,
    created_ms INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS cases (
    seq INTEGER PRIMARY KEY AUTOINCREMENT,
    account_id INTEGER NOT NULL REFERENCES accounts(id),
    case_id TEXT NOT NULL,
    body TEXT NOT NULL,
    received_ms INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS progress_rows (
    account_id INTEGER NOT NULL REFERENCES accounts(id),
    table_name TEXT NOT NULL,
    pk TEXT NOT NULL,
    columns TEXT NOT NULL,
    PRIMARY KEY (account_id, table_name, pk));
CREATE TABLE IF NOT EXISTS progress_reloads (
    account_id INTEGER PRIMARY KEY REFERENCES accounts(id));
CREATE TABLE IF NOT EXISTS entries (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    account_id INTEGER NOT NULL REFERENCES accounts(id),
    kind TEXT NOT NULL,
    pk TEXT NOT NULL,
    entry TEXT NOT NULL,
    delivered INTEGER NOT NULL DEFAULT 0,
    charged INTEGER NOT NULL DEFAULT 0,
    UNIQUE (account_id, kind, pk));
CREATE TABLE IF NOT EXISTS purchases (
    transaction_id TEXT PRIMARY KEY,
    account_id INTEGER NOT NULL REFERENCES accounts(id),
    product_id TEXT NOT NULL,
    applied_ms INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS products (
    product_id TEXT PRIMARY KEY,
    item_id TEXT NOT NULL,
    amount INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS offers (
    position INTEGER PRIMARY KEY,
    entry TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS friends (
    social_id TEXT PRIMARY KEY,
    entry TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS reports (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    query TEXT NOT NULL,
    content_type TEXT NOT NULL,
    body TEXT NOT NULL,
    received_ms INTEGER NOT NULL);
)sql";

// Takes values by position, so each SELECT that feeds it must list id, auth_key, platform,
// last_online_ms in that order. Swapping the two text columns would still compile and run, with
// the values in the wrong fields.
ServerStore::Account readAccount(const SqliteStatement& row) {
    return {row.number(0), row.text(1), row.text(2), row.number(3)};
}

}  // namespace

// SQLite keeps the foreign_keys setting per connection and not in the file, so it has to be
// switched on at each opening; without it the REFERENCES clauses would not be enforced by default.
ServerStore::ServerStore(const std::string& path) : _db(path, SqliteDatabase::Open::CreateIfMissing) {
    // WAL with NORMAL sync: a crash may lose the last commits but never corrupts the file.
    _db.exec("PRAGMA foreign_keys = ON; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;");
    // Runs at each start. IF NOT EXISTS leaves present tables and their rows as they are, so a
    // column added to SCHEMA does not reach a database file that already has that table.
    _db.exec(SCHEMA);
}

// The caller passes the sign already hashed. The key must be new, as auth_key is unique across all
// platforms, and the creation time also serves as the first last-online time.
ServerStore::Account ServerStore::createAccount(const std::string& platform, const std::string& authKey,
                                                const std::string& signHash, int64_t nowMs) {
    _db.prepare(
           "INSERT INTO accounts (auth_key, sign_hash, platform, created_ms, last_online_ms) VALUES (?, ?, "
           "?, ?, ?)")
        .bind(1, authKey)
        .bind(2, signHash)
        .bind(3, platform)
        .bind(4, nowMs)
        .bind(5, nowMs)
        .run();
    // The id is that of the latest insert on this connection, so no other insert may come between
    // the statement above and this line.
    return {_db.lastInsertId(), authKey, platform, nowMs};
}

std::optional<ServerStore::Account> ServerStore::account(int64_t id) {
    auto query = _db.prepare("SELECT id, auth_key, platform, last_online_ms FROM accounts WHERE id = ?");
    query.bind(1, id);
    if (!query.step()) return std::nullopt;
    return readAccount(query);
}

// Both values are matched in one query, so an unknown key and a wrong sign give the same empty
// result and the caller cannot tell them apart.
std::optional<ServerStore::Account> ServerStore::accountBySign(const std::string& authKey,
                                                               const std::string& signHash) {
    auto query = _db.prepare(
        "SELECT id, auth_key, platform, last_online_ms FROM accounts WHERE auth_key = ? AND sign_hash = ?");
    query.bind(1, authKey).bind(2, signHash);
    if (!query.step()) return std::nullopt;
    return readAccount(query);
}

std::vector<ServerStore::Account> ServerStore::accounts() {
    auto query = _db.prepare("SELECT id, auth_key, platform, last_online_ms FROM accounts ORDER BY id");
    std::vector<Account> out;
    while (query.step()) out.push_back(readAccount(query));
    return out;
}

// An unknown id matches no row and changes nothing.
void ServerStore::touch(int64_t accountId, int64_t nowMs) {
    _db.prepare("UPDATE accounts SET last_online_ms = ? WHERE id = ?")
        .bind(1, nowMs)
        .bind(2, accountId)
        .run();
}

// Adds a token beside the account's earlier ones, which go on resolving to it. Only the hash is
// kept, so a lookup must hash the presented token in the same way.
void ServerStore::addAccessToken(const std::string& tokenHash, int64_t accountId, int64_t nowMs) {
    _db.prepare("INSERT INTO access_tokens (token_hash, account_id, issued_ms) VALUES (?, ?, ?)")
        .bind(1, tokenHash)
        .bind(2, accountId)
        .bind(3, nowMs)
        .run();
}

std::optional<int64_t> ServerStore::accountByAccessToken(const std::string& tokenHash) {
    auto query = _db.prepare("SELECT account_id FROM access_tokens WHERE token_hash = ?");
    query.bind(1, tokenHash);
    if (!query.step()) return std::nullopt;
    return query.number(0);
}

// None means that no session was ever set for the account, which differs from a session whose hash
// does not match.
std::optional<std::string> ServerStore::sessionSyncHash(int64_t accountId) {
    auto query = _db.prepare("SELECT sync_hash FROM sessions WHERE account_id = ?");
    query.bind(1, accountId);
    if (!query.step()) return std::nullopt;
    return query.text(0);
}

// The account id is the primary key, so a second call overwrites the session in place. The former
// sync hash is gone after that, and a client still holding the old value no longer matches.
void ServerStore::setSession(int64_t accountId, const std::string& syncHash, const std::string& deviceInfo,
                             const std::string& friends, int64_t nowMs) {
    _db.prepare(
           "INSERT INTO sessions (account_id, sync_hash, device_info, friends, updated_ms) VALUES (?, ?, ?, "
           "?, ?) "
           "ON CONFLICT (account_id) DO UPDATE SET sync_hash = excluded.sync_hash, device_info = "
           "excluded.device_info, friends = excluded.friends, updated_ms = excluded.updated_ms")
        .bind(1, accountId)
        .bind(2, syncHash)
        .bind(3, deviceInfo)
        .bind(4, friends)
        .bind(5, nowMs)
        .run();
}

std::optional<int64_t> ServerStore::accountBySocial(const std::string& network, const std::string& socialId) {
    auto query = _db.prepare("SELECT account_id FROM social WHERE network = ? AND social_id = ?");
    query.bind(1, network).bind(2, socialId);
    if (!query.step()) return std::nullopt;
    return query.number(0);
}

// The same social id may exist in several networks and belong to different accounts. Ordering by
// network makes the choice repeatable: with bindings under "a" and "b", the account bound under
// "a" is returned.
std::optional<int64_t> ServerStore::accountBySocialId(const std::string& socialId) {
    auto query = _db.prepare("SELECT account_id FROM social WHERE social_id = ? ORDER BY network LIMIT 1");
    query.bind(1, socialId);
    if (!query.step()) return std::nullopt;
    return query.number(0);
}

// Binding an identity that is already bound moves it to the new account instead of failing. An
// account may hold several identities, and its other ones are not touched.
void ServerStore::bindSocial(const std::string& network, const std::string& socialId, int64_t accountId) {
    _db.prepare(
           "INSERT INTO social (network, social_id, account_id) VALUES (?, ?, ?) "
           "ON CONFLICT (network, social_id) DO UPDATE SET account_id = excluded.account_id")
        .bind(1, network)
        .bind(2, socialId)
        .bind(3, accountId)
        .run();
}

// Sorted by network and id, so the answer does not depend on the order of binding. An account
// without bindings gives an empty array, not null.
json ServerStore::socialOf(int64_t accountId) {
    auto query =
        _db.prepare("SELECT network, social_id FROM social WHERE account_id = ? ORDER BY network, social_id");
    query.bind(1, accountId);
    json out = json::array();
    while (query.step()) out.push_back({{"network", query.text(0)}, {"id", query.text(1)}});
    return out;
}

// Holds what a later confirmation needs to finish the choice offered to the client. The plain key
// is not stored, and other_account_id may be null when no second account is involved.
void ServerStore::addConfirmation(const std::string& keyHash, const Confirmation& c, int64_t nowMs) {
    _db.prepare(
           "INSERT INTO confirmations (key_hash, account_id, kind, other_account_id, network, social_id, "
           "offered_sync_hash, created_ms) VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
        .bind(1, keyHash)
        .bind(2, c.accountId)
        .bind(3, c.kind)
        .bind(4, c.otherAccountId)
        .bind(5, c.network)
        .bind(6, c.socialId)
        .bind(7, c.offeredSyncHash)
        .bind(8, nowMs)
        .run();
}

// Reads and removes in one call, so a key works once: a second call with the same hash finds no
// row and returns none.
std::optional<ServerStore::Confirmation> ServerStore::takeConfirmation(const std::string& keyHash) {
    auto query = _db.prepare(
        "SELECT account_id, kind, other_account_id, network, social_id, offered_sync_hash FROM confirmations "
        "WHERE key_hash = ?");
    query.bind(1, keyHash);
    if (!query.step()) return std::nullopt;
    Confirmation c;
    c.accountId = query.number(0);
    c.kind = query.text(1);
    // The column is nullable. On null the field keeps its default, so that a missing account is
    // not mistaken for account 0.
    if (!query.isNull(2)) c.otherAccountId = query.number(2);
    c.network = query.text(3);
    c.socialId = query.text(4);
    c.offeredSyncHash = query.text(5);
    // Deleted only after all fields are copied into c, since the row is their sole source.
    _db.prepare("DELETE FROM confirmations WHERE key_hash = ?").bind(1, keyHash).run();
    return c;
}

// The body must be JSON text, because cases() parses it again and would throw on anything else.
// Nothing here rejects a repeated case id; hasCase() tells whether it is already stored.
void ServerStore::storeCase(int64_t accountId, const std::string& caseId, const std::string& body,
                            int64_t nowMs) {
    _db.prepare("INSERT INTO cases (account_id, case_id, body, received_ms) VALUES (?, ?, ?, ?)")
        .bind(1, accountId)
        .bind(2, caseId)
        .bind(3, body)
        .bind(4, nowMs)
        .run();
}

bool ServerStore::hasCase(int64_t accountId, const std::string& caseId) {
    auto query = _db.prepare("SELECT 1 FROM cases WHERE account_id = ? AND case_id = ?");
    query.bind(1, accountId).bind(2, caseId);
    return query.step();
}

// Returns the bodies in the order of arrival given by seq, not sorted by case id or time.
json ServerStore::cases(int64_t accountId) {
    auto query = _db.prepare("SELECT body FROM cases WHERE account_id = ? ORDER BY seq");
    query.bind(1, accountId);
    json out = json::array();
    while (query.step()) out.push_back(json::parse(query.text(0)));
    return out;
}

// Changes one column of a row by reading the whole JSON object, altering it and writing it back; a
// missing row starts as an empty object. With {"a":1} stored, saving "b" as 2 leaves
// {"a":1,"b":2}, and saving "a" again replaces its value.
void ServerStore::saveColumn(int64_t accountId, const std::string& table, const std::string& pk,
                             const std::string& column, const json& value) {
    json columns = row(accountId, table, pk).value_or(json::object());
    // row() adds "@pk" to what it returns. It is taken out again so that the key lives only in its
    // own column.
    columns.erase("@pk");
    columns[column] = value;
    _db.prepare(
           "INSERT INTO progress_rows (account_id, table_name, pk, columns) VALUES (?, ?, ?, ?) "
           "ON CONFLICT (account_id, table_name, pk) DO UPDATE SET columns = excluded.columns")
        .bind(1, accountId)
        .bind(2, table)
        .bind(3, pk)
        .bind(4, columns.dump())
        .run();
}

// Removes the whole row with all its columns; a row that does not exist is no error.
void ServerStore::deleteRow(int64_t accountId, const std::string& table, const std::string& pk) {
    _db.prepare("DELETE FROM progress_rows WHERE account_id = ? AND table_name = ? AND pk = ?")
        .bind(1, accountId)
        .bind(2, table)
        .bind(3, pk)
        .run();
}

// Groups the rows by table: {"t": [{"@pk": "1", ...}, ...]}. A table without rows is absent from
// the object, and an account without progress gives {}. The result has the shape that
// replaceProgress() accepts.
json ServerStore::rows(int64_t accountId) {
    auto query = _db.prepare(
        "SELECT table_name, pk, columns FROM progress_rows WHERE account_id = ? ORDER BY table_name, pk");
    query.bind(1, accountId);
    json out = json::object();
    while (query.step()) {
        json row = json::parse(query.text(2));
        row["@pk"] = query.text(1);
        // The first access creates the table's member as null, which push_back turns into an
        // array.
        out[query.text(0)].push_back(std::move(row));
    }
    return out;
}

// Unlike rows(), this gives an array in each case, empty when the table has no rows. The keys are
// text, so they sort as text: "10" comes before "2".
json ServerStore::rowsOf(int64_t accountId, const std::string& table) {
    auto query = _db.prepare(
        "SELECT pk, columns FROM progress_rows WHERE account_id = ? AND table_name = ? ORDER BY pk");
    query.bind(1, accountId).bind(2, table);
    json out = json::array();
    while (query.step()) {
        json row = json::parse(query.text(1));
        row["@pk"] = query.text(0);
        out.push_back(std::move(row));
    }
    return out;
}

std::optional<json> ServerStore::row(int64_t accountId, const std::string& table, const std::string& pk) {
    auto query =
        _db.prepare("SELECT columns FROM progress_rows WHERE account_id = ? AND table_name = ? AND pk = ?");
    query.bind(1, accountId).bind(2, table).bind(3, pk);
    if (!query.step()) return std::nullopt;
    json row = json::parse(query.text(0));
    row["@pk"] = pk;
    return row;
}

// Stored cases count as progress too, so an account can have progress without a single row. Both
// subqueries use ?1, which is why one bind is enough.
bool ServerStore::hasProgress(int64_t accountId) {
    auto query = _db.prepare(
        "SELECT EXISTS (SELECT 1 FROM progress_rows WHERE account_id = ?1) OR "
        "EXISTS (SELECT 1 FROM cases WHERE account_id = ?1)");
    query.bind(1, accountId);
    return query.step() && query.number(0) != 0;
}

// Clears the rows only. Stored cases stay, so hasProgress() may still be true afterwards.
void ServerStore::dropProgress(int64_t accountId) {
    _db.prepare("DELETE FROM progress_rows WHERE account_id = ?").bind(1, accountId).run();
}

// Swaps all rows of an account for the given tables and notes that the client has to reload them.
// Tables absent from the argument end up empty. If a key occurs twice in a table, the later row
// replaces the earlier one whole, without merging their columns.
void ServerStore::replaceProgress(int64_t accountId, const json& tables) {
    // Checked before the drop, so an argument of the wrong type leaves the present rows alone.
    if (!tables.is_object()) throw std::invalid_argument("the rows are an object of tables");
    dropProgress(accountId);
    for (const auto& [table, rows] : tables.items()) {
        if (table.empty()) throw std::invalid_argument("a table has a name");
        if (!rows.is_array()) throw std::invalid_argument("the rows of \"" + table + "\" are an array");
        for (const json& row : rows) {
            // The tests run from left to right: the type and presence of "@pk" must be settled
            // before it is read as a string.
            if (!row.is_object() || !row.contains("@pk") || !row["@pk"].is_string() ||
                row["@pk"].get<std::string>().empty())
                throw std::invalid_argument("a row of \"" + table + "\" is an object with a text \"@pk\"");
            json columns = row;
            // The key goes into its own column, and the reading methods put it back into the
            // object.
            columns.erase("@pk");
            _db.prepare(
                   "INSERT INTO progress_rows (account_id, table_name, pk, columns) VALUES (?, ?, ?, ?) "
                   "ON CONFLICT (account_id, table_name, pk) DO UPDATE SET columns = excluded.columns")
                .bind(1, accountId)
                .bind(2, table)
                .bind(3, row["@pk"].get<std::string>())
                .bind(4, columns.dump())
                .run();
        }
    }
    // A mark, not a counter: two replacements before the client asks lead to one reload.
    _db.prepare("INSERT OR IGNORE INTO progress_reloads (account_id) VALUES (?)").bind(1, accountId).run();
}

// Answers true once for a pending reload and clears the mark, so the caller that gets true has to
// pass the reload on.
bool ServerStore::takeProgressReload(int64_t accountId) {
    auto query = _db.prepare("SELECT 1 FROM progress_reloads WHERE account_id = ?");
    query.bind(1, accountId);
    if (!query.step()) return false;
    _db.prepare("DELETE FROM progress_reloads WHERE account_id = ?").bind(1, accountId).run();
    return true;
}

// Queues an entry as undelivered and uncharged and returns its key. The entry is taken by value,
// so adding the key does not alter the caller's object.
std::string ServerStore::queueEntry(int64_t accountId, const std::string& kind, json entry) {
    if (!entry.is_object()) throw std::invalid_argument("an entry must be an object");
    const char* keyName = kind == "purchase" ? "payment_id" : "@pk";
    // The row goes in first with placeholders, because a generated key is built from the row id,
    // which exists only after the insert. The update below fills in the real key and text.
    _db.prepare("INSERT INTO entries (account_id, kind, pk, entry) VALUES (?, ?, '', '{}')")
        .bind(1, accountId)
        .bind(2, kind)
        .run();
    const int64_t id = _db.lastInsertId();
    // A key supplied by the caller is kept. Otherwise row id 7 gives payment_id "payment_7" for a
    // purchase and "@pk" "7" for any other kind.
    if (!entry.contains(keyName))
        entry[keyName] = (kind == "purchase" ? "payment_" : "") + std::to_string(id);
    // The pk column is text. A numeric key such as 12 is stored there as "12", while the entry
    // itself keeps the number; markCharged() has to be given the text form returned here.
    const std::string pk =
        entry[keyName].is_string() ? entry[keyName].get<std::string>() : entry[keyName].dump();
    _db.prepare("UPDATE entries SET pk = ?, entry = ? WHERE id = ?")
        .bind(1, pk)
        .bind(2, entry.dump())
        .bind(3, id)
        .run();
    return pk;
}

bool ServerStore::hasUndelivered(int64_t accountId) {
    auto query = _db.prepare("SELECT EXISTS (SELECT 1 FROM entries WHERE account_id = ? AND delivered = 0)");
    query.bind(1, accountId);
    return query.step() && query.number(0) != 0;
}

// Hands out the waiting entries grouped by kind, oldest first within a kind, and marks them
// delivered. Kinds with nothing waiting are absent, so an empty object means there is nothing to
// send.
json ServerStore::takeUndelivered(int64_t accountId) {
    auto query = _db.prepare(
        "SELECT kind, entry, charged FROM entries WHERE account_id = ? AND delivered = 0 ORDER BY id");
    query.bind(1, accountId);
    json out = json::object();
    while (query.step()) {
        json entry = json::parse(query.text(1));
        // The charged state lives in the table's column, so it is written into the entry at this
        // point; only gifts carry it.
        if (query.text(0) == "gift") entry["charged"] = query.number(2) != 0;
        out[query.text(0)].push_back(std::move(entry));
    }
    // Comes after the loop, as the SELECT filters on the same flag and would find nothing if the
    // update ran first.
    _db.prepare("UPDATE entries SET delivered = 1 WHERE account_id = ? AND delivered = 0")
        .bind(1, accountId)
        .run();
    return out;
}

// Lists the entries of one kind that are not charged yet, whether or not they were delivered
// before. Since the caller now has them, they are marked delivered and takeUndelivered() will not
// send them again.
json ServerStore::uncharged(int64_t accountId, const std::string& kind) {
    auto query = _db.prepare(
        "SELECT entry FROM entries WHERE account_id = ? AND kind = ? AND charged = 0 ORDER BY id");
    query.bind(1, accountId).bind(2, kind);
    json out = json::array();
    while (query.step()) {
        json entry = json::parse(query.text(0));
        // A constant suffices here, as the query admits only uncharged entries.
        if (kind == "gift") entry["charged"] = false;
        out.push_back(std::move(entry));
    }
    _db.prepare("UPDATE entries SET delivered = 1 WHERE account_id = ? AND kind = ? AND charged = 0")
        .bind(1, accountId)
        .bind(2, kind)
        .run();
    return out;
}

// Puts uncharged entries back in the queue, so that the next takeUndelivered() returns them again.
// Charged entries are left out and stay settled.
void ServerStore::redeliverUncharged(int64_t accountId, const std::string& kind) {
    _db.prepare("UPDATE entries SET delivered = 0 WHERE account_id = ? AND kind = ? AND charged = 0")
        .bind(1, accountId)
        .bind(2, kind)
        .run();
}

// Sets delivered as well, so an entry charged before it was ever sent does not turn up in the
// queue later. A pk that matches nothing changes nothing.
void ServerStore::markCharged(int64_t accountId, const std::string& kind, const std::string& pk) {
    _db.prepare("UPDATE entries SET charged = 1, delivered = 1 WHERE account_id = ? AND kind = ? AND pk = ?")
        .bind(1, accountId)
        .bind(2, kind)
        .bind(3, pk)
        .run();
}

// Tells a new transaction (none) from one already applied, and gives the account, so the caller
// can tell a repeat by the same account from a use by another.
std::optional<int64_t> ServerStore::purchaseOwner(const std::string& transactionId) {
    auto query = _db.prepare("SELECT account_id FROM purchases WHERE transaction_id = ?");
    query.bind(1, transactionId);
    if (!query.step()) return std::nullopt;
    return query.number(0);
}

// The transaction id is the primary key, so a second insert of the same id is refused;
// purchaseOwner() is the way to ask beforehand.
void ServerStore::addPurchase(const std::string& transactionId, int64_t accountId,
                              const std::string& productId, int64_t nowMs) {
    _db.prepare(
           "INSERT INTO purchases (transaction_id, account_id, product_id, applied_ms) VALUES (?, ?, ?, ?)")
        .bind(1, transactionId)
        .bind(2, accountId)
        .bind(3, productId)
        .bind(4, nowMs)
        .run();
}

// Replaces the whole catalogue, so products missing from the argument disappear. Each needs text
// "product_id" and "item_id", or at() and get() throw; a missing "amount" counts as 1.
void ServerStore::setProducts(const json& products) {
    _db.exec("DELETE FROM products");
    for (const auto& product : products) {
        _db.prepare("INSERT INTO products (product_id, item_id, amount) VALUES (?, ?, ?)")
            .bind(1, product.at("product_id").get<std::string>())
            .bind(2, product.at("item_id").get<std::string>())
            .bind(3, product.value("amount", int64_t{1}))
            .run();
    }
}

std::optional<ServerStore::Product> ServerStore::product(const std::string& productId) {
    auto query = _db.prepare("SELECT item_id, amount FROM products WHERE product_id = ?");
    query.bind(1, productId);
    if (!query.step()) return std::nullopt;
    return Product{query.text(0), query.number(1)};
}

// Replaces the whole list. Positions are numbered from 0 in the order given, which lets offers()
// return the same order without looking into the entries.
void ServerStore::setOffers(const json& offers) {
    _db.exec("DELETE FROM offers");
    int64_t position = 0;
    for (const auto& offer : offers)
        _db.prepare("INSERT INTO offers (position, entry) VALUES (?, ?)")
            .bind(1, position++)
            .bind(2, offer.dump())
            .run();
}

json ServerStore::offers() {
    auto query = _db.prepare("SELECT entry FROM offers ORDER BY position");
    json out = json::array();
    while (query.step()) out.push_back(json::parse(query.text(0)));
    return out;
}

// Replaces the whole list. The "auth_key" of an entry becomes its social_id, the key that
// friendEntry() searches by, so it must be present, text and unique within the list.
void ServerStore::setFriends(const json& friends) {
    _db.exec("DELETE FROM friends");
    for (const auto& entry : friends)
        _db.prepare("INSERT INTO friends (social_id, entry) VALUES (?, ?)")
            .bind(1, entry.at("auth_key").get<std::string>())
            .bind(2, entry.dump())
            .run();
}

std::optional<json> ServerStore::friendEntry(const std::string& socialId) {
    auto query = _db.prepare("SELECT entry FROM friends WHERE social_id = ?");
    query.bind(1, socialId);
    if (!query.step()) return std::nullopt;
    return json::parse(query.text(0));
}

// Appends the report as received, with no parsing, so a body that is not JSON is kept too.
void ServerStore::addReport(const std::string& query, const std::string& contentType, const std::string& body,
                            int64_t nowMs) {
    _db.prepare("INSERT INTO reports (query, content_type, body, received_ms) VALUES (?, ?, ?, ?)")
        .bind(1, query)
        .bind(2, contentType)
        .bind(3, body)
        .bind(4, nowMs)
        .run();
}

// Gives the reports oldest first, with the body as a plain string; the time of receipt stays in
// the table.
json ServerStore::reports() {
    auto query = _db.prepare("SELECT query, content_type, body FROM reports ORDER BY id");
    json out = json::array();
    while (query.step())
        out.push_back({{"query", query.text(0)}, {"content_type", query.text(1)}, {"body", query.text(2)}});
    return out;
}

}  // namespace devserver

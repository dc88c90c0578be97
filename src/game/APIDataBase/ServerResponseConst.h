#pragma once

namespace game {

// The fixed texts of the game server's answers: session and connect states, purchase
// states, the account choices and their reasons, and the error codes.
class ServerResponseConst {
public:
    static constexpr const char* STATUS_NEED_CONFIRM = "need_confirm";
    static constexpr const char* STATUS_CAPTURED = "captured";
    static constexpr const char* STATUS_CONNECTED = "connected";
    static constexpr const char* PURCHASE_COMLETED = "completed";
    static constexpr const char* PURCHASE_PRODUCT_NOT_FOUND = "product_not_found";
    static constexpr const char* PURCHASE_WRONG_ACCOUNT = "wrong_account";
    static constexpr const char* CHOICE_MINE = "mine";
    static constexpr const char* CHOICE_THEIR = "their";
    static constexpr const char* REASON_AFTER_ATTACH = "after_attach";
    static constexpr const char* REASON_ANOTHER_PROGRESS = "another_progress";
    static constexpr const char* ER_SYNC_INVALID = "api.invalid_synchronization_token";
    static constexpr const char* ER_SYNC_LOCKED = "api.synchronization_locked";
    // The server may send it; no answer handler acts on it.
    static constexpr const char* ER_SYNC_LOST = "api.synchronization_lost";
    static constexpr const char* ER_ACCESS_TOKEN_EXPIRED = "api.access_token_expired";
    static constexpr const char* ER_SAVEPOINT_NOT_FOUND = "savepoint.not_found";
    static constexpr const char* ER_SAVEPOINT_NOT_OWNED = "savepoint.not_owned";
    // Access: the deployment does not know this device account (it was made on another).
    static constexpr const char* ER_INVALID_SIGN = "api.invalid_sign";
};

}  // namespace game

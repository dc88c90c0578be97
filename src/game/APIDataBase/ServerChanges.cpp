/*
 * Keeps the device and the server in step in both directions. The poll asks for changes, hands
 * them to their receivers and asks again; the upload sends the stored change log and removes the
 * cases the server reports as processed. Both respect the process-wide request lock, which the
 * upload holds from sending until its answer or failure. Timers space out the retries, and stop()
 * ends them when the client goes.
 */
#include "game/APIDataBase/ServerChanges.h"

#include <algorithm>
#include <exception>

#include "game/APIDataBase/RequestBuilder.h"
#include "game/APIDataBase/ServerAPI.h"
#include "game/APIDataBase/ServerAnswer.h"
#include "game/APIDataBase/ServerLink.h"
#include "game/APIDataBase/ServerResponseConst.h"
#include "game/model/data/Statistics.h"
#include "game/model/gifts/GiftsController.h"
#include "game/model/social/SocialController.h"
#include "game/notify/NtfAddClaims.h"
#include "platform/core/Log.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/WebRequest.h"

namespace game {

using platform::core::Value;
using platform::runtime::WebRequest;
using Const = ServerResponseConst;

namespace {

// An id of the server's `processed` list matches a case id given as text: a number by
// the same digits.
bool sameId(const Value& processed, const std::string& id) {
    // The number 17 matches the id "17".
    if (processed.isNumber()) return Value::numberToText(processed.asNumber()) == id;
    return processed.isText() && processed.asText() == id;
}

}  // namespace

void ServerChanges::stop() {
    // The loop may not be there yet if the client goes before it was injected.
    if (_link.loop) {
        _link.loop->cancel(_pollTimer);
        _link.loop->cancel(_uploadTimer);
        _link.loop->cancel(_afterUploadTimer);
    }
    _pollTimer = 0;
    _uploadTimer = 0;
    _afterUploadTimer = 0;
    // Dropped without being called: a client that is going away runs no callbacks.
    _afterUpload = nullptr;
    // The lock is shared, so it is released only when this object's own upload still holds it.
    if (_upload && _upload->state() == WebRequest::State::Running) ServerLink::state().requestLock = false;
}

// --- the change poll ---------------------------------------------------------------------

void ServerChanges::schedulePoll(double delayMs) {
    // Replacing the former timer keeps at most one poll waiting.
    _link.loop->cancel(_pollTimer);
    _pollTimer = _link.loop->setTimeout(
        [this] {
            _pollTimer = 0;
            getChanges();
        },
        delayMs);
}

void ServerChanges::getChanges() {
    // While an upload holds the lock no poll is sent; the check is repeated every 2000 ms until
    // the lock is free.
    if (ServerLink::state().requestLock) {
        schedulePoll(ServerAPI::POLL_LOCKED_WAIT_MS);
        return;
    }
    auto request = RequestBuilder::getRequest(RequestBuilder::SESSION_GET_CHANGES);
    request->setIdleTimeoutMs(ServerAPI::POLL_IDLE_TIMEOUT_MS);
    _link.send(
        request,
        [this](const std::string& answerText) {
            const auto answer = ServerAnswer::parse(answerText);
            // A refusal is answered at once: polling again at once would be a tight loop
            // against a server that refuses, so it waits as after a failure.
            if (!answer || answer->isError()) {
                schedulePoll(ServerAPI::POLL_RETRY_MS);
                return;
            }
            takeChanges(answer->data());
            // After a good answer the next poll starts without a pause; the 5000 ms wait is for
            // failures and refusals.
            getChanges();
        },
        [this] { schedulePoll(ServerAPI::POLL_RETRY_MS); });
}

void ServerChanges::takeChanges(const Value& data) {
    const Value storage = data.get("storage");
    if (!storage.isObject()) return;
    try {
        // The three kinds are independent, and one that is missing or not a list is skipped. They
        // share one try, so a receiver that throws ends the handing out for this answer, while the
        // polling goes on.
        if (storage.get("gift").isList())
            if (const auto gifts = _link.collaborator<GiftsController>("gifts controller"))
                gifts->addGifts(storage.get("gift"));
        if (storage.get("claim").isList()) _link.ntfAddClaims->dispatch(storage.get("claim"));
        if (storage.get("purchase").isList()) _link.social->consumeItems(storage.get("purchase"));
    } catch (const std::exception& e) {
        // The poll runs for the rest of the process, whatever a receiver does.
        platform::core::Log::error(std::string("server client: handling the changes failed: ") + e.what());
    }
}

// --- the change upload -------------------------------------------------------------------

void ServerChanges::applyChanges() {
    if (!ServerAPI::playerReady() || ServerLink::state().requestLock) return;
    const Value pending = _link.pendingCases();
    if (!pending.isList() || pending.size() == 0) return;
    // This upload takes the place of a waiting retry, which would otherwise fire as a second
    // attempt.
    _link.loop->cancel(_uploadTimer);
    _uploadTimer = 0;
    _upload = RequestBuilder::getRequest(RequestBuilder::STORAGE_APPLY_CHANGES,
                                         RequestBuilder::JsonText{pending.toJson()});
    // From here both ends of the request, uploadAnswer and uploadFailed, must release the lock, or
    // polls and uploads would stay blocked.
    ServerLink::state().requestLock = true;
    _link.send(
        _upload, [this](const std::string& answerText) { uploadAnswer(answerText); },
        [this] { uploadFailed(); });
}

void ServerChanges::applyChangesThen(std::function<void()> done, double timeoutMs) {
    applyChanges();
    // applyChanges does not say whether it sent anything, so the upload's state is asked. An
    // upload that was already running counts too, and `done` then waits for that one.
    if (!_upload || _upload->state() != WebRequest::State::Running) {
        if (done) done();
        return;
    }
    _afterUpload = std::move(done);
    _link.loop->cancel(_afterUploadTimer);
    _afterUploadTimer = _link.loop->setTimeout(
        [this] {
            _afterUploadTimer = 0;
            // The exchange empties the slot, so whichever comes first, timeout or settled upload,
            // runs `done`, and the other finds nothing. The upload itself goes on after a timeout.
            if (const auto after = std::exchange(_afterUpload, nullptr)) after();
        },
        timeoutMs);
}

void ServerChanges::uploadSettled() {
    if (!_afterUpload) return;
    _link.loop->cancel(_afterUploadTimer);
    _afterUploadTimer = 0;
    std::exchange(_afterUpload, nullptr)();
}

void ServerChanges::uploadAnswer(const std::string& answerText) {
    // Released before anything else, so that `done`, run from uploadSettled, can already start a
    // new upload.
    ServerLink::state().requestLock = false;
    _upload.reset();
    const auto answer = ServerAnswer::parse(answerText);
    if (!answer) {
        uploadFailed();
        return;
    }
    if (answer->isError()) {
        const std::string code = answer->errorCode();
        if ((code == Const::ER_SYNC_LOCKED || code == Const::ER_ACCESS_TOKEN_EXPIRED) &&
            !ServerAPI::offline())
            _link.connectionLost();
    }
    // A refusal normally has no `processed` list and so settles below with the cases kept. The log
    // is read afresh because cases may have been added during the upload; their ids are not in the
    // answer, so they stay.
    const Value processed = answer->data().get("processed");
    const Value pending = _link.pendingCases();
    if (!processed.isList() || !pending.isList()) {
        uploadSettled();
        return;
    }
    const Value::List& cases = pending.asList();
    const Value::List& ids = processed.asList();
    // Each processed case leaves the list, and its row leaves the store with the flush.
    for (size_t i = cases.size(); i-- > 0;) {
        const std::string id = cases[i].get("id").toText();
        if (std::any_of(ids.begin(), ids.end(), [&](const Value& p) { return sameId(p, id); }))
            _link.store()->eraseElement(Statistics::STORE_KEY, Statistics::ACTIONS, i);
    }
    // Written out before `done` runs, so that what follows it finds the shortened log in the
    // store.
    _link.store()->flush();
    uploadSettled();
}

// The cases stay and go again; while online after a pause, so that a server that is
// down is not asked in a tight loop.
void ServerChanges::uploadFailed() {
    ServerLink::state().requestLock = false;
    _upload.reset();
    uploadSettled();
    // Offline, no retry is planned; the cases wait in the store for a later applyChanges call.
    if (ServerAPI::offline()) return;
    _link.loop->cancel(_uploadTimer);
    _uploadTimer = _link.loop->setTimeout(
        [this] {
            _uploadTimer = 0;
            applyChanges();
        },
        ServerAPI::UPLOAD_RETRY_MS);
}

}  // namespace game

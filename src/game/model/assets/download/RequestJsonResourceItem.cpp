/*
 * Turns the bytes of a JSON file into an envelope whose "data" object holds the file's own payload
 * and those of its includes. taskCompleted parses the body and either completes at once or
 * collects the include addresses and registers the item with the loader as a refer. resourceList
 * then gives out those addresses, and resourcesComplete takes the loaded items, merges them and
 * completes. Each failure goes through fail, so at completion "data" is an object, if need be an
 * empty one.
 */
#include "game/model/assets/download/RequestJsonResourceItem.h"

#include <algorithm>
#include <string_view>

#include "game/APIDataBase/ErrorReportSender.h"
#include "game/asset/common/AssetEnvironmentRoot.h"
#include "game/model/Environment.h"
#include "game/model/assets/download/Assets.h"
#include "game/model/assets/download/ResourceIncludes.h"
#include "platform/core/Error.h"
#include "platform/core/JsonInPlace.h"
#include "platform/core/UnicodeText.h"
#include "platform/core/ValueObject.h"

namespace game {

using platform::core::Error;
using platform::core::Value;

namespace {

const std::string INCLUDE = "include";

// Builds a new object at each call: copies of a Value share their object here, and resourceList
// and merge change "data" in place, so one common envelope would carry changes from item to item.
Value emptyEnvelope() {
    Value envelope = Value::object();
    envelope.set("data", Value::object());
    return envelope;
}

}  // namespace

void RequestJsonResourceItem::inject(platform::mvc::Injector& in) {
    ResourceItem::inject(in);
    std::shared_ptr<Assets> assets;
    in.fill(assets, _assetEnvironmentRoot, _env, _errors);
    // The loader holds its items: a hold back would keep both for ever.
    _assets = assets;
}

// The pointer is the same at each call and shares ownership with the item;
// ResourceItem::onReferRemoved finds a refer by this identity.
std::shared_ptr<IResourceRefer> RequestJsonResourceItem::asRefer() {
    return std::static_pointer_cast<RequestJsonResourceItem>(shared_from_this());
}

void RequestJsonResourceItem::fail(const std::string& reason) {
    // The envelope is emptied before completing, because waiters run inside complete and may read
    // responce() there.
    _responce = emptyEnvelope();
    complete(reason);
}

void RequestJsonResourceItem::taskCompleted(const AssetData& data) {
    _responce = emptyEnvelope();
    _dynamicData = data.value();
    // No bytes means the load gave nothing: the item completes without error, with the empty
    // envelope as its dynamic data too.
    if (!_dynamicData.isBytes()) {
        _dynamicData = _responce;
        return complete();
    }
    Value include;
    {
        // This is a reference into _dynamicData, which therefore must not be assigned until
        // parsing is over.
        const auto& bytes = _dynamicData.asBytes();
        Value parsed;
        try {
            // Sound UTF-8, as nearly every file is, is read where it lies, and parsed there
            // when the room the reader of the file left after the bytes is there.
            std::string decoded;
            const std::string_view raw(reinterpret_cast<const char*>(bytes.data()), bytes.size());
            const std::string_view text = platform::core::UnicodeText::view(raw, decoded);
            // The text lies in the file's own bytes exactly when both end at the same place;
            // comparing the ends still holds if the view skipped something at the start. With 100
            // bytes in a capacity of 116 the parser is told of 16 spare bytes; for text decoded
            // into the other buffer it is told 0.
            const bool inBytes = text.data() + text.size() == raw.data() + raw.size();
            parsed = platform::core::fromJsonInPlace(text, inBytes ? bytes.capacity() - bytes.size() : 0);
        } catch (const Error& e) {
            return fail(url().url() + " is not JSON: " + e.message());
        }
        if (!parsed.isObject())
            return fail(url().url() + " must hold one object, not " + Value::kindName(parsed.kind()));
        const Value payload = parsed.get("data");
        if (!payload.isObject())
            return fail(url().url() + " has no \"data\" object (it holds " + Value::kindName(payload.kind()) +
                        ")");
        include = payload.get(INCLUDE);
        _responce = std::move(parsed);
    }
    // The item alone holds the document now: whoever its completion reaches may take it
    // over once the item is gone.
    _dynamicData = _responce;
    // An absent or false "include" ends here and, if present, stays in the payload, as only
    // resourceList removes it.
    if (!include.toBoolean()) return complete();
    if (!collectIncludes(include)) return;
    const auto assets = _assets.lock();
    if (!assets) return fail(url().url() + ": the asset loader has gone");
    // This stays the last step: the item can be completed within the call, so _includes and
    // _responce must be ready before it.
    assets->registerRefer(asRefer());
}

// On false the item has already completed through fail, so the caller must return without
// completing it again.
bool RequestJsonResourceItem::collectIncludes(const Value& include) {
    _includes.clear();
    if (!include.isList()) {
        fail(url().url() + ": include must be a list of file names, not " + Value::kindName(include.kind()));
        return false;
    }
    const auto scope = ResourceIncludes::environmentFor(fullUrl(), _assetEnvironmentRoot);
    for (const Value& name : include.asList()) {
        if (!name.isText()) {
            fail(url().url() + ": include must be a list of file names, not of " +
                 Value::kindName(name.kind()));
            return false;
        }
        std::string address;
        try {
            // A plain name "common/texts" becomes "common/texts.json". A refused name is reported
            // and skipped, and the rest of the list still counts.
            address = ResourceIncludes::render(*scope, name.asText(), ".json");
        } catch (const Error& e) {
            _errors->sendReport(url().url() + ": " + e.message());
            continue;
        }
        // Checked before the item registers. If a includes b and b includes a, then while b is
        // collecting, a is among its refers: the climb from b reaches a's address, and b fails
        // instead of waiting for a.
        const auto chain = ResourceIncludes::cycle(*this, ResourceIncludes::fullUrlOf(*_env, address),
                                                   ResourceType::REQUEST_JSON);
        if (!chain.empty()) {
            _cycle = chain;
            fail(url().url() + " includes " + address + ", which includes it");
            return false;
        }
        // A file named twice is kept once, at its first place; otherwise its lists would be
        // appended twice.
        if (std::find(_includes.begin(), _includes.end(), address) == _includes.end())
            _includes.push_back(address);
    }
    return true;
}

void RequestJsonResourceItem::resourceList(std::vector<ResourceParam>& list) {
    for (const std::string& address : _includes) list.emplace_back(address, ResourceType::REQUEST_JSON);
    // The object is shared with _responce and _dynamicData, so the key disappears from both.
    _responce.get("data").asObject().remove(INCLUDE);
}

void RequestJsonResourceItem::merge(Value& data, const Value& included) {
    if (!included.isObject()) return;
    for (const auto& [key, theirs] : included.asObject()) {
        if (key == INCLUDE) continue;
        const Value ours = data.get(key);
        // Ours [1, 2] and theirs [3] give [1, 2, 3]. A list against a single value is replaced,
        // and so is an object against an object: nested objects are not merged key by key.
        if (ours.isList() && theirs.isList()) {
            Value::List joined = ours.asList();
            joined.insert(joined.end(), theirs.asList().begin(), theirs.asList().end());
            data.set(key, Value::list(std::move(joined)));
        } else {
            data.set(key, theirs);
        }
    }
}

void RequestJsonResourceItem::resourcesComplete(const Items& dictionary) {
    if (completed() || removed()) return;
    {
        Value data = _responce.get("data");
        // Walks the names in file order, not the dictionary's order, because for values that are
        // not lists the later include wins.
        for (const std::string& address : _includes) {
            const auto found = dictionary.find(address);
            if (found == dictionary.end()) continue;
            const auto* include = dynamic_cast<const RequestJsonResourceItem*>(found->second.get());
            if (!include) continue;
            const auto& cycle = include->includeCycle();
            // Say a includes b, b includes c and c includes a: c fails with the chain c, b, a.
            // Then b finds itself in that chain and fails too, and so does a. A file outside the
            // chain that includes c does not fail; it merges c's empty payload.
            if (std::find(cycle.begin(), cycle.end(), fullUrl()) != cycle.end()) {
                // This file waits for itself through that one: it fails as that one did.
                _cycle = cycle;
                return fail(include->error());
            }
            merge(data, include->responce().get("data"));
        }
    }
    // Nothing but the item holds the merged payload as it completes.
    complete();
}

void RequestJsonResourceItem::dispose() {
    // Its include files go with their last refer.
    if (const auto assets = _assets.lock()) assets->removeRefer(asRefer());
    // A removed item is never handed out again: its payload goes with it.
    _responce = emptyEnvelope();
    // The base frees byte data only, and this may be a parsed object by now, so it is let go here.
    _dynamicData = _responce;
    ResourceItem::dispose();
}

}  // namespace game

/*
 * Parses an XML file, has the loader fetch the files its "include" elements name, and appends
 * their contents to its own root. taskCompleted parses and registers the item as a refer,
 * resourceList gives out the collected addresses, and resourcesComplete copies the nodes in and
 * completes with the merged text. Failures found here empty the document before completing, so
 * those who include this file find nothing to append.
 */
#include "game/model/assets/download/RequestResourceItem.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "game/APIDataBase/ErrorReportSender.h"
#include "game/asset/common/AssetEnvironmentRoot.h"
#include "game/asset/xmlui/PackXml.h"
#include "game/model/Environment.h"
#include "game/model/assets/download/Assets.h"
#include "game/model/assets/download/ResourceIncludes.h"
#include "platform/core/Error.h"

namespace game {

using platform::core::Error;

void RequestResourceItem::inject(platform::mvc::Injector& in) {
    ResourceItem::inject(in);
    std::shared_ptr<Assets> assets;
    in.fill(assets, _assetEnvironmentRoot, _env, _errors);
    // The loader holds its items: a hold back would keep both for ever.
    _assets = assets;
}

std::shared_ptr<IResourceRefer> RequestResourceItem::asRefer() {
    return std::static_pointer_cast<RequestResourceItem>(shared_from_this());
}

void RequestResourceItem::parse(pugi::xml_document& document, const Value::Bytes& body,
                                const std::string& sourceName) {
    // Reset comes first, so nothing of an earlier document survives an empty body or a failed
    // parse.
    document.reset();
    if (body.empty()) return;
    PackXml::load(document, body.data(), body.size(), sourceName, MAX_DEPTH);
}

void RequestResourceItem::taskCompleted(const AssetData& data) {
    _dynamicData = data.value();
    try {
        if (data.value().isBytes())
            parse(_responce, data.value().asBytes(), url().url());
        else
            _responce.reset();
    } catch (const Error& e) {
        // Whatever the failed parse left behind is cleared before the waiters can read it.
        _responce.reset();
        return complete(e.message());
    }
    if (!collectIncludes()) return;
    const auto assets = _assets.lock();
    if (!assets) return complete(url().url() + ": the asset loader has gone");
    assets->registerRefer(asRefer());
}

bool RequestResourceItem::collectIncludes() {
    _includes.clear();
    const auto scope = ResourceIncludes::environmentFor(fullUrl(), _assetEnvironmentRoot);
    // An empty document has a null root without children, so it passes through here with no
    // includes and goes on to register.
    for (const pugi::xml_node& include : _responce.document_element().children("include")) {
        std::string address;
        try {
            // No suffix is added: XML entries carry their own extension. An element without text
            // gives an empty address, which render refuses.
            address = ResourceIncludes::render(*scope, include.child_value(), "");
        } catch (const Error& e) {
            _errors->sendReport(url().url() + ": " + e.message());
            continue;
        }
        const auto chain = ResourceIncludes::cycle(*this, ResourceIncludes::fullUrlOf(*_env, address),
                                                   ResourceType::REQUEST);
        if (!chain.empty()) {
            _cycle = chain;
            // This destroys the nodes being iterated, so the loop must be left right after it.
            _responce.reset();
            complete(url().url() + " includes " + address + ", which includes it");
            return false;
        }
        if (std::find(_includes.begin(), _includes.end(), address) == _includes.end())
            _includes.push_back(address);
    }
    return true;
}

void RequestResourceItem::resourceList(std::vector<ResourceParam>& list) {
    for (const std::string& address : _includes) list.emplace_back(address, ResourceType::REQUEST);
}

void RequestResourceItem::resourcesComplete(const Items& dictionary) {
    // A late answer must neither complete the item a second time nor touch one already disposed.
    if (completed() || removed()) return;
    // The root is null for an empty document, but then _includes is empty as well and nothing is
    // appended to it.
    pugi::xml_node root = _responce.document_element();
    for (const std::string& address : _includes) {
        const auto found = dictionary.find(address);
        if (found == dictionary.end()) continue;
        const auto* include = dynamic_cast<const RequestResourceItem*>(found->second.get());
        if (!include) continue;
        const auto& cycle = include->includeCycle();
        if (std::find(cycle.begin(), cycle.end(), fullUrl()) != cycle.end()) {
            // This file waits for itself through that one: it fails as that one did.
            _cycle = cycle;
            _responce.reset();
            return complete(include->error());
        }
        // The copies are deep, so this document does not depend on the include's staying alive.
        // Any "include" elements among them come along as plain nodes; they are not loaded again,
        // since _includes was settled before.
        for (const pugi::xml_node& child : include->responce().document_element().children())
            root.append_copy(child);
    }
    std::ostringstream text;
    _responce.save(text, "", pugi::format_raw);
    const std::string merged = text.str();
    // The base version is called by name: a virtual call would come back to this class and parse
    // the merged text anew.
    ResourceItem::taskCompleted(AssetData::bytes(Value::bytes(Value::Bytes(merged.begin(), merged.end()))));
}

void RequestResourceItem::dispose() {
    _responce.reset();
    // Its include files go with their last refer.
    if (const auto assets = _assets.lock()) assets->removeRefer(asRefer());
    ResourceItem::dispose();
}

}  // namespace game

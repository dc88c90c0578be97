/*
 * Turns the include entries of a file into checked addresses and finds the loops they would form.
 * For each file a caller makes one scope with environmentFor, renders every entry in it, expands
 * the result with fullUrlOf and gives that to cycle, which climbs from the item through its live
 * refers. No state is kept between calls. A refused address is thrown as an error, while a loop is
 * returned as a chain.
 */
#include "game/model/assets/download/ResourceIncludes.h"

#include <cctype>
#include <set>

#include "game/asset/common/AssetEnvironmentRoot.h"
#include "game/model/Environment.h"
#include "game/model/assets/download/AssetUrl.h"
#include "game/model/assets/download/IResourceRefer.h"
#include "game/model/assets/download/ResourceItem.h"
#include "game/model/assets/download/TaskType.h"
#include "platform/core/Error.h"

namespace game {

namespace {

constexpr std::string_view CASE_MARK = "case_";

// Whether a relative address stays under its root: no step above it, counted segment
// by segment (either slash separates).
bool staysUnderRoot(const std::string& address) {
    // The depth is tested at every step, not just at the end: "a/../b" runs 1, 0, 1 and passes,
    // while "../a" would end at 0 but is refused at -1.
    int depth = 0;
    size_t start = 0;
    while (start <= address.size()) {
        size_t end = address.find_first_of("/\\", start);
        if (end == std::string::npos) end = address.size();
        const std::string_view segment(address.data() + start, end - start);
        if (segment == "..") {
            if (--depth < 0) return false;
        } else if (!segment.empty() && segment != ".") {
            ++depth;
        }
        start = end + 1;
    }
    return true;
}

bool hasScheme(const std::string& address) {
    const size_t colon = address.find(':');
    const size_t slash = address.find_first_of("/\\");
    // Only a colon before the first slash counts: "x:y/z" has a scheme, "y/x:z" has none.
    return colon != std::string::npos && (slash == std::string::npos || colon < slash);
}

bool findChain(const ResourceItem& item, const std::string& target, const ResourceType& kind,
               std::set<const ResourceItem*>& seen, std::vector<std::string>& chain) {
    // Each item is visited once, so items reached by several ways cost nothing extra and a ring of
    // refers cannot recurse for ever.
    if (!seen.insert(&item).second) return false;
    chain.push_back(item.fullUrl());
    // The starting item is tested too, so a file that includes itself gives a chain of one
    // address.
    if (item.fullUrl() == target) return true;
    for (const auto& refer : item.liveRefers()) {
        const auto* including = dynamic_cast<const ResourceItem*>(refer.get());
        // Only refers of the same kind are followed; a match on the address alone could be another
        // item that loads the same file as a different kind.
        if (including && kind.isInstance(*including) && findChain(*including, target, kind, seen, chain))
            return true;
    }
    // A dead end takes its own address back, so the chain holds just the path from the start to
    // the current item.
    chain.pop_back();
    return false;
}

}  // namespace

std::string ResourceIncludes::rootOf(const std::string& fullUrl) {
    std::string root;
    if (fullUrl.find("common/") != std::string::npos) root = "common";
    if (const size_t mark = fullUrl.find(CASE_MARK); mark != std::string::npos) {
        // "common/case_12/a.xml" gives "case_12"; with no digit after the mark the root is "case_"
        // itself. The cast is needed because isdigit is undefined for negative char values.
        size_t end = mark + CASE_MARK.size();
        while (end < fullUrl.size() && std::isdigit(static_cast<unsigned char>(fullUrl[end]))) ++end;
        root = fullUrl.substr(mark, end - mark);
    }
    return root;
}

std::shared_ptr<AssetEnvironment> ResourceIncludes::environmentFor(
    const std::string& fullUrl, const std::shared_ptr<AssetEnvironmentRoot>& parent) {
    return std::make_shared<AssetEnvironment>(rootOf(fullUrl), parent);
}

std::string ResourceIncludes::render(const AssetEnvironment& scope, const std::string& entry,
                                     const std::string& suffix) {
    // An entry without "{" is used as it stands. The checks below look at the finished address,
    // not the entry, since a variable's value can bring in a slash or ".." too.
    const std::string address =
        (entry.find('{') == std::string::npos ? entry : scope.getTextItem(entry)->render()) + suffix;
    if (address.empty() || address.front() == '/' || address.front() == '\\' ||
        address.front() == AssetUrl::EMBEDED_MARK || hasScheme(address) || !staysUnderRoot(address))
        throw platform::core::Error("the include \"" + entry + "\" (" + address +
                                    ") leaves the data root and is not loaded");
    return address;
}

std::string ResourceIncludes::fullUrlOf(const Environment& environment, const std::string& address) {
    // cycle compares addresses as plain strings, so this one must be composed by AssetUrl just as
    // an item's own full address is.
    return AssetUrl(environment.proxy(), TaskType::PLATFORM.dataRoot(environment), address).fullUrl();
}

std::vector<std::string> ResourceIncludes::cycle(const ResourceItem& item, const std::string& includeFullUrl,
                                                 const ResourceType& kind) {
    std::set<const ResourceItem*> seen;
    std::vector<std::string> chain;
    if (!findChain(item, includeFullUrl, kind, seen, chain)) chain.clear();
    return chain;
}

}  // namespace game

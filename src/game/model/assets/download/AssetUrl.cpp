/*
 * Expands an address template once at construction, then answers questions about the result from
 * its prefix. The root is joined on just when the full address is asked for, and the group rules
 * see the address without the application scheme.
 */
#include "game/model/assets/download/AssetUrl.h"

#include "game/model/assets/download/UrlGroupItem.h"
#include "game/model/text/TextPreprocessor.h"
#include "game/model/text/tokenParser/TextProcessorTokenParser.h"
#include "platform/core/Random.h"
#include "platform/runtime/ApplicationFolders.h"

namespace game {

using platform::core::Value;

namespace {

// One template engine, with no variables of its own, expands every address.
TextPreprocessor& addressPreprocessor() {
    // Declared before the preprocessor that is built from it, so it is also destroyed after it.
    static platform::core::Random random;
    static TextPreprocessor preprocessor(random);
    return preprocessor;
}

std::string expand(const std::shared_ptr<const DictionarySource>& variables, const std::string& url) {
    if (url.find('{') == std::string::npos) return url;
    // A fresh object for each address; with no variables given, the template runs against an empty
    // one.
    Value dict = Value::object();
    if (variables)
        for (const std::string& key : variables->memberNames()) dict.set(key, variables->member(key));
    TextExpression tokens(TextProcessorTokenParser(url).getAll());
    return addressPreprocessor().exec(tokens, dict);
}

constexpr std::string_view APP = platform::runtime::ApplicationFolders::APP_SCHEME;

}  // namespace

AssetUrl::AssetUrl(const std::shared_ptr<const DictionarySource>& variables, std::string root,
                   const std::string& url)
    : _root(std::move(root)), _expanded(expand(variables, url)) {}

bool AssetUrl::embeded() const {
    return !_expanded.empty() && _expanded.front() == EMBEDED_MARK;
}

bool AssetUrl::isAppDir() const {
    // An address shorter than the scheme compares unequal, so url() cuts the prefix just where it
    // is whole.
    return _expanded.compare(0, APP.size(), APP) == 0;
}

std::string AssetUrl::fullUrl() const {
    if (embeded() || isAppDir()) return _expanded;
    // With root "data/", "common/a.png" becomes "data/common/a.png".
    return _root + _expanded;
}

std::string AssetUrl::url() const {
    return isAppDir() ? _expanded.substr(APP.size()) : _expanded;
}

std::optional<std::string> AssetUrl::resourceGroup() const {
    const std::string address = url();
    // The first rule that gives a group wins, so the order of the rules matters.
    for (const UrlGroupItem& rule : UrlGroupItem::rules())
        if (auto group = rule.groupOf(address)) return group;
    return std::nullopt;
}

}  // namespace game

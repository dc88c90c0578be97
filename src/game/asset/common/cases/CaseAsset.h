#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/asset/common/AssetItem.h"

namespace game {

// A case of the story: its folder (which holds the case's project file and names its
// texts) and the path prefix of its newspaper pictures.
class CaseAsset : public AssetItem {
public:
    CaseAsset(std::shared_ptr<AssetEnvironment> env, Value source, const Location& locationPrefix = {},
              const Arguments& customArgs = Value());

    const std::optional<std::string>& src() const { return _src; }
    const std::optional<std::string>& newsIcons() const { return _newsIcons; }

    // The case's localised texts, keyed "cases/<src>/<suffix>".
    std::string title() const { return text("title"); }
    std::string startDescription() const { return text("start_description"); }
    std::string endDescription() const { return text("end_description"); }
    std::string startArticleHead() const { return text("start_article_head"); }
    std::string endArticleHead() const { return text("end_article_head"); }
    std::string startArticleText() const { return text("start_article_text"); }
    std::string startArticleText2() const { return text("start_article_text2"); }
    std::string getEndArticleText(bool rightColumn) const {
        return text(rightColumn ? "end_article_text2" : "end_article_text");
    }

private:
    std::string textKey(const std::string& suffix) const;
    std::string text(const std::string& suffix) const;

    std::optional<std::string> _src;
    std::optional<std::string> _newsIcons;
};

}  // namespace game

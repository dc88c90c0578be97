#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/model/assets/text/TextItem.h"

namespace game {

class TextPreprocessor;
class TextExpression;

// A template text split into tokens once, when it is made, and evaluated by its
// preprocessor at every rendering. Without a preprocessor it shares one whose
// environment is empty.
class TextItemImpl : public TextItem {
public:
    explicit TextItemImpl(const std::string& source, std::shared_ptr<TextPreprocessor> preprocessor = nullptr);
    ~TextItemImpl() override;

    std::string renderEx(const Value& dict, const std::vector<Value>& args = {}) const override;

private:
    std::shared_ptr<TextExpression> _tokens;
    std::shared_ptr<TextPreprocessor> _preprocessor;
};

}  // namespace game

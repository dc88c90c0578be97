#pragma once

#include <memory>
#include <string>

#include "game/model/assets/text/TextStorage.h"
#include "platform/core/Random.h"
#include "platform/mvc/Injector.h"

namespace game {

class Environment;
class TextPreprocessor;

// The text store over the environment's variables.
class TextStorageImpl : public TextStorage {
public:
    void inject(platform::mvc::Injector& in);

    std::shared_ptr<TextItem> createTextItem(const std::string& source) override;

private:
    std::shared_ptr<Environment> _environment;
    std::shared_ptr<platform::core::Random> _random;  // the preprocessor draws from it
    std::shared_ptr<TextPreprocessor> _preprocessor;
};

}  // namespace game

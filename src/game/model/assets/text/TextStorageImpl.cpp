#include "game/model/assets/text/TextStorageImpl.h"

#include "game/model/Environment.h"
#include "game/model/assets/text/TextItemImpl.h"
#include "game/model/text/TextPreprocessor.h"
#include "platform/core/Random.h"

namespace game {

void TextStorageImpl::inject(platform::mvc::Injector& in) {
    std::shared_ptr<platform::core::Random> random;
    in.fill(_environment, random);
    _preprocessor = std::make_shared<TextPreprocessor>(*random);
    _random = random;
}

std::shared_ptr<TextItem> TextStorageImpl::createTextItem(const std::string& source) {
    return std::make_shared<TextItemImpl>(source, _preprocessor, _environment->proxy());
}

}  // namespace game

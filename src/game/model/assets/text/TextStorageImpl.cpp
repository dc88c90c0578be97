#include "game/model/assets/text/TextStorageImpl.h"

#include "game/model/Environment.h"
#include "game/model/assets/text/TextItemImpl.h"
#include "game/model/text/TextPreprocessor.h"

namespace game {

void TextStorageImpl::inject(platform::mvc::Injector& in) {
    in.fill(_environment);
    _preprocessor = std::make_shared<TextPreprocessor>(_environment->proxy());
}

std::shared_ptr<TextItem> TextStorageImpl::createTextItem(const std::string& source) {
    return std::make_shared<TextItemImpl>(source, _preprocessor);
}

}  // namespace game

#pragma once

#include <memory>

#include "game/model/cases/resolver/SectionEvent.h"
#include "game/notify/Ntf.h"

namespace game {

class ICaseSection;

// A quest or a task of a case changed status: the section event and the section.
class NtfCaseSectionStatusChanged final
    : public Ntf<NtfCaseSectionStatusChanged, SectionEvent, std::shared_ptr<ICaseSection>> {};

}  // namespace game

// A game-server answer, read as the client reads every answer.
#include <cstdint>

#include "FuzzInput.h"
#include "game/APIDataBase/ServerAnswer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto answer = game::ServerAnswer::parse(fuzz::text(data, size));
    if (!answer) return 0;
    if (answer->isError()) (void)answer->errorCode();
    (void)answer->data().toText();
    return 0;
}

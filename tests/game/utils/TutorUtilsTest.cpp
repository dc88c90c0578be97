/*
 * Tests the conversion of dialog line records into the plain objects a dialog uses. The records
 * come from a JSON asset list, and the results are compared as JSON text, which fixes the member
 * order too.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/asset/common/AssetEnvironment.h"
#include "game/asset/common/tutorials/DialogStepAssetList.h"
#include "game/utils/TutorUtils.h"

using namespace game;
using platform::core::Value;

TEST(TutorUtils, DialogObjectsFromDialogLines) {
    const auto env = std::make_shared<AssetEnvironment>("common", nullptr);
    // The second line has no field or character; the converted object carries both as empty
    // strings.
    const DialogStepAssetList lines(env, Value::fromJson(R"({"stepDialog": [
        {"name": "1", "field": "intro", "character": "marta", "message": "m1"}, {"name": "2", "message": "m2"}]})"));
    const auto records = lines.list();
    // The first record is passed twice on purpose: repeats are kept, in order, giving three
    // objects.
    const auto dialogs = TutorUtils::prepareDialogObjectsList({records.at(0), records.at(1), records.at(0)});
    ASSERT_TRUE(dialogs);
    ASSERT_EQ(dialogs->size(), 3u);
    EXPECT_EQ(dialogs->at(0).toJson(), R"({"id":"1","field":"intro","character":"marta","message":"m1"})");
    EXPECT_EQ(dialogs->at(1).toJson(), R"({"id":"2","field":"","character":"","message":"m2"})");
    EXPECT_EQ(dialogs->at(2).get("id").toText(), "1");

    // An empty list gives no value at all, not an empty list.
    EXPECT_EQ(TutorUtils::prepareDialogObjectsList({}), std::nullopt);
    // A list whose first element is no dialog line gives none, whatever follows.
    const auto notALine = std::make_shared<AssetItem>(env, Value::fromJson(R"({"name": "1"})"));
    EXPECT_EQ(TutorUtils::prepareDialogObjectsList({notALine, records.at(0)}), std::nullopt);

    // The arguments run id, character, field, message, while the object puts field before
    // character.
    EXPECT_EQ(TutorUtils::createDialogObject("7", "marta", "intro", "hi").toJson(),
              R"({"id":"7","field":"intro","character":"marta","message":"hi"})");
}

/*
 * Checks how a puzzle pack, a zip with a configuration, a picture and one mask for each piece,
 * becomes a board. Most tests assemble a pack in memory, hand its bytes to a manual task and turn
 * the loop until the item completes, since the pictures decode on later turns. They cover the
 * finished board and its services, packs that fail as a whole, and single pieces that are dropped
 * while the rest still make a board. The last test takes the same path with a pack made by the
 * content tool and read from the storage folder.
 */
#include <algorithm>
#include <memory>
#include <string>

#include "PuzzlePackBuilder.h"
#include "game/asset/common/AssetEnvironment.h"
#include "game/model/assets/download/LoaderFixture.h"
#include "game/model/assets/download/PuzzleResourceItem.h"
#include "game/model/puzzles/JigsawPuzzle.h"
#include "game/model/puzzles/PuzzlePieceGroup.h"
#include "game/model/puzzles/Puzzles.h"
#include "game/model/sound/AudioPlayer.h"
#include "support/ContentDir.h"
#include "support/PngBytes.h"
#include "support/ZipBytes.h"

using namespace game;
using loadertest::TestRefer;
using testsupport::pngBytes;
using testsupport::ZipMembers;

namespace {

// Some numbers are written as strings ("8", "2") and others as plain numbers, and both forms must
// be read. Pieces 1 and 2 are the left and right halves of the 8 x 4 picture. The brace that
// closes "data" directly before the last one is relied on by the test of the filters.
const std::string CONFIG = R"({"data": {
    "puzzle": {"width": "8", "height": 4},
    "pieces": {"piece": [
        {"id": 1, "rect": {"x": 0, "y": 0, "width": 4, "height": 4}, "neighbor": [{"id": 2}]},
        {"id": "2", "rect": {"x": 4, "y": 0, "width": 4, "height": 4}, "neighbor": [{"id": 1}]},
        {"id": 3, "rect": {"x": 0, "y": 0, "width": 1, "height": 1}}
    ]}
}})";

// A pack of two pieces with masks and a third listed without one.
ZipMembers pack() {
    return {{"config.json", CONFIG},
            {"puzzle.png", pngBytes(8, 4)},
            {"mask_1.png", pngBytes(4, 4, 0x000000FF)},
            {"mask_2.png", pngBytes(4, 4, 0x00000080)}};
}

std::string bytesOf(const ZipMembers& members) {
    const auto bytes = testsupport::zipBytes(members);
    return {bytes.begin(), bytes.end()};
}

// Works on a copy passed by value, so calls can be nested around pack(). Names are compared
// exactly, and a name that isn't there leaves the list as it was.
ZipMembers without(ZipMembers members, const std::string& name) {
    std::erase_if(members, [&](const auto& member) { return member.first == name; });
    return members;
}

ZipMembers with(ZipMembers members, const std::string& name, const std::string& content) {
    // Any entry of that name goes first, so the zip never holds it twice. A new name is simply
    // added, and a replaced entry moves to the end.
    members = without(std::move(members), name);
    members.emplace_back(name, content);
    return members;
}

// The pack with empty entries added up to `count` entries in all.
ZipMembers manyEntries(size_t count) {
    // The pack brings 4 entries, so a count of 301 adds 297, from "extra_4.txt" to
    // "extra_300.txt". Taking the current size as the number keeps the names distinct.
    ZipMembers members = pack();
    while (members.size() < count)
        members.emplace_back("extra_" + std::to_string(members.size()) + ".txt", "");
    return members;
}

struct PuzzleItemTest : loadertest::LoaderFixture {
    // The request names no task source, so it goes to the factory that manual() replaces by
    // default.
    std::shared_ptr<PuzzleResourceItem> request(const std::shared_ptr<TestRefer>& refer,
                                                const std::string& url) {
        return std::dynamic_pointer_cast<PuzzleResourceItem>(
            assets->getResourceItem(refer, ResourceParam(url, ResourceType::PUZZLE)));
    }
    bool completes(const std::shared_ptr<ResourceItem>& item) {
        return testsupport::turnUntil(*loop, [&] { return item->completed(); });
    }
};

TEST_F(PuzzleItemTest, ThePackBuildsItsBoardOnALaterTurnWithTheMappedServices) {
    auto asset = std::make_shared<PuzzleItemAsset>(
        std::make_shared<AssetEnvironment>("common", nullptr),
        platform::core::Value::fromJson(
            R"({"name": "puzzle_1", "type": "puzzle", "assetUrl": "common/p1.zip"})"));
    const auto model = std::make_shared<Puzzle>(asset);
    // Puzzles and audio are mapped before the request, so they are there when the board is built.
    // The model's address is "common/p1.zip" while the request says "app:/common/p1.zip".
    in.map<Puzzles>().toValue(std::make_shared<Puzzles>(std::vector<std::shared_ptr<Puzzle>>{model}));
    const auto audio = std::make_shared<AudioPlayer>();
    in.map<AudioPlayer>().toValue(audio);
    const auto factory = manual();

    const auto refer = std::make_shared<TestRefer>();
    const auto item = request(refer, "app:/common/p1.zip");
    ASSERT_NE(item, nullptr);
    factory->tasks.at(0)->finish(bytesOf(pack()));
    EXPECT_FALSE(item->completed()) << "the pictures decode on later turns";
    EXPECT_EQ(item->puzzle(), nullptr);

    ASSERT_TRUE(completes(item));
    EXPECT_FALSE(item->hasError()) << item->error();
    const auto board = item->puzzle();
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(board->piecesTotal(), 2) << "a piece without its mask makes no piece";
    EXPECT_EQ(board->pieces()[0]->id(), 1);
    EXPECT_EQ(board->pieces()[1]->id(), 2);
    EXPECT_EQ(board->pieces()[1]->neighbors(), std::vector<int>{1});
    EXPECT_FLOAT_EQ(board->pieces()[1]->originalRect().x, 4);
    const auto image = board->pieces()[1]->viewObject();
    ASSERT_NE(image, nullptr);
    // Bounds taken relative to the image itself leave its place on the board out, so the width is
    // that of the piece alone: 4, against 8 for the whole picture.
    EXPECT_FLOAT_EQ(image->getBounds(image.get()).width, 4) << "the mask's size, not the picture's";
    EXPECT_FLOAT_EQ(board->border().width, 8);
    EXPECT_FLOAT_EQ(board->border().height, 4);
    EXPECT_FLOAT_EQ(board->view().width, 1183);
    EXPECT_FLOAT_EQ(board->view().height, 530);
    // Built scattered, for the player to join.
    EXPECT_FALSE(board->autoPlace());
    EXPECT_TRUE(board->autoGroup());
    // Nothing was placed, so both pieces are still free. A finished board has no free items, as
    // the test of the filters shows.
    EXPECT_EQ(board->freeItems().size(), 2u);
    EXPECT_EQ(board->audio(), audio);
    EXPECT_EQ(board->puzzle(), model) << "found by the address without the application prefix";

    assets->removeRefer(refer);
    EXPECT_TRUE(item->removed());
    EXPECT_EQ(item->puzzle(), nullptr);
}

TEST_F(PuzzleItemTest, APackThatCannotMakeABoardCompletesWithTheError) {
    // Each case but the first starts from the good pack and changes one thing, so the error can
    // only come from that change. The two limits are tried one step over: 4097 for a side of 4096,
    // and 301 for 300 entries.
    const struct {
        const char* what;
        std::string bytes;
        const char* error;
    } cases[] = {
        {"no zip", "not a zip", ""},
        {"no configuration", bytesOf(without(pack(), "config.json")), "has no config.json"},
        {"configuration not JSON", bytesOf(with(pack(), "config.json", "{oops")), "is not JSON"},
        {"no data object", bytesOf(with(pack(), "config.json", R"({"data": 3})")), "has no \"data\" object"},
        {"no picture size", bytesOf(with(pack(), "config.json", R"({"data": {"pieces": {"piece": []}}})")),
         "gives no picture size"},
        {"no picture", bytesOf(without(pack(), "puzzle.png")), "has no picture"},
        {"a mask that does not decode", bytesOf(with(pack(), "mask_2.png", "garbage")), "Cannot decode"},
        {"the configuration in capitals",
         bytesOf(with(without(pack(), "config.json"), "Config.json", CONFIG)), "has no config.json"},
        {"a picture over 4096 a side", bytesOf(with(pack(), "puzzle.png", pngBytes(4097, 1))),
         "more than 4096"},
        {"more than 300 entries", bytesOf(manyEntries(301)), "more than 300 entries"},
    };
    const auto factory = manual();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto item = request(std::make_shared<TestRefer>(), std::string("puzzles/") + c.what + ".zip");
        // One factory serves all the cases and keeps their tasks in order. Each case requests an
        // address of its own, so the last task is the one that this request has just made.
        factory->tasks.back()->finish(c.bytes);
        ASSERT_TRUE(completes(item));
        EXPECT_TRUE(item->hasError());
        EXPECT_NE(item->error().find(c.error), std::string::npos) << item->error();
        EXPECT_EQ(item->puzzle(), nullptr);
    }
}

TEST_F(PuzzleItemTest, WithoutPuzzlesOrAudioMappedTheBoardHasNeither) {
    const auto factory = manual();
    const auto item = request(std::make_shared<TestRefer>(), "puzzles/p2.zip");
    // The added "puzzle.jpg" stands beside "puzzle.png" and holds no picture. The board can be
    // made only because the PNG is the one that gets decoded.
    factory->tasks.at(0)->finish(bytesOf(with(pack(), "puzzle.jpg", "jpg bytes are never read")));
    ASSERT_TRUE(completes(item));
    ASSERT_NE(item->puzzle(), nullptr) << item->error();
    EXPECT_EQ(item->puzzle()->audio(), nullptr);
    EXPECT_EQ(item->puzzle()->puzzle(), nullptr);
}

// Piece ids the saved board cannot hold, and ids listed again, make no piece.
TEST_F(PuzzleItemTest, PieceIdsOutsideOneTo127OrRepeatedAreLeftOut) {
    const std::string config = R"({"data": {
        "puzzle": {"width": 8, "height": 4},
        "pieces": {"piece": [
            {"id": 0, "rect": {"x": 0, "y": 0, "width": 4, "height": 4}},
            {"id": 1, "rect": {"x": 0, "y": 0, "width": 4, "height": 4}},
            {"id": 1, "rect": {"x": 4, "y": 0, "width": 4, "height": 4}},
            {"id": 128, "rect": {"x": 4, "y": 0, "width": 4, "height": 4}},
            {"id": 127, "rect": {"x": 4, "y": 0, "width": 4, "height": 4}}
        ]}
    }})";
    // Ids 0 and 128 have masks too, so a missing mask can't be the reason why they are left out.
    // Of the five listed pieces only the first with id 1 and the one with id 127 remain.
    const ZipMembers members = {{"config.json", config},          {"puzzle.png", pngBytes(8, 4)},
                                {"mask_0.png", pngBytes(4, 4)},   {"mask_1.png", pngBytes(4, 4)},
                                {"mask_128.png", pngBytes(4, 4)}, {"mask_127.png", pngBytes(4, 4)}};
    const auto factory = manual();
    const auto item = request(std::make_shared<TestRefer>(), "puzzles/ids.zip");
    factory->tasks.at(0)->finish(bytesOf(members));
    ASSERT_TRUE(completes(item));
    const auto board = item->puzzle();
    ASSERT_NE(board, nullptr) << item->error();
    ASSERT_EQ(board->piecesTotal(), 2);
    EXPECT_EQ(board->pieces()[0]->id(), 1);
    // The two listings of id 1 differ in x, 0 and 4, which tells which of them was kept.
    EXPECT_FLOAT_EQ(board->pieces()[0]->originalRect().x, 0) << "the first listing of an id stands";
    EXPECT_EQ(board->pieces()[1]->id(), 127);
}

// Entries are found by their exact names; a piece whose rectangle leaves the picture or
// whose mask has another size is left out and reported; the rest make the board.
TEST_F(PuzzleItemTest, PiecesThatDoNotFitThePictureAreLeftOutAndReported) {
    // Each piece from 2 to 4 fails in its own way against the 8 x 4 picture. Piece 2 would end at
    // 6 + 4 = 10, beyond the width of 8; piece 3 is 4 wide but its mask only 3; the mask of piece
    // 4 is stored under a name in capitals and isn't found. Pieces 1 and 5 fit.
    const std::string config = R"({"data": {
        "puzzle": {"width": 8, "height": 4},
        "pieces": {"piece": [
            {"id": 1, "rect": {"x": 0, "y": 0, "width": 4, "height": 4}},
            {"id": 2, "rect": {"x": 6, "y": 0, "width": 4, "height": 4}},
            {"id": 3, "rect": {"x": 4, "y": 0, "width": 4, "height": 4}},
            {"id": 4, "rect": {"x": 4, "y": 0, "width": 4, "height": 4}},
            {"id": 5, "rect": {"x": 4, "y": 0, "width": 4, "height": 4}}
        ]}
    }})";
    const ZipMembers members = {{"config.json", config},        {"puzzle.png", pngBytes(8, 4)},
                                {"mask_1.png", pngBytes(4, 4)}, {"mask_2.png", pngBytes(4, 4)},
                                {"mask_3.png", pngBytes(3, 4)}, {"MASK_4.png", pngBytes(4, 4)},
                                {"mask_5.png", pngBytes(4, 4)}};
    const auto factory = manual();
    const auto item = request(std::make_shared<TestRefer>(), "puzzles/fit.zip");
    factory->tasks.at(0)->finish(bytesOf(members));
    ASSERT_TRUE(completes(item));
    const auto board = item->puzzle();
    ASSERT_NE(board, nullptr) << item->error();
    ASSERT_EQ(board->piecesTotal(), 2);
    EXPECT_EQ(board->pieces()[0]->id(), 1);
    EXPECT_EQ(board->pieces()[1]->id(), 5);
    // The reports travel on their own requests, in either order.
    const auto sent = reports(2);
    // Three pieces are dropped but only two are reported: a piece without a mask, here piece 4, is
    // left out without a report.
    ASSERT_EQ(sent.size(), 2u);
    // Both texts have to stand in the same report, so that a reason given for one piece can't pass
    // for another's.
    const auto sentWith = [&sent](const std::string& a, const std::string& b) {
        return std::any_of(sent.begin(), sent.end(), [&](const std::string& report) {
            return report.find(a) != std::string::npos && report.find(b) != std::string::npos;
        });
    };
    EXPECT_TRUE(sentWith("piece 2", "outside the picture")) << sent[0] << "\n" << sent[1];
    EXPECT_TRUE(sentWith("piece 3", "another size")) << sent[0] << "\n" << sent[1];
}

// Every piece, and a group made of it, carries the pack's filters; a finished board gives
// way to the whole picture, centred in the view area, and takes no more touches.
TEST_F(PuzzleItemTest, PiecesCarryThePacksFiltersAndAFinishedBoardShowsTheWholePicture) {
    // Only one brace is replaced, so the inserted text has to end with a brace that closes "data"
    // again. The last brace of CONFIG stays and closes the whole object.
    std::string config = CONFIG;
    // Into "data", which closes at the last but one brace.
    config.replace(config.rfind("}}"), 1,
                   R"(, "filters": {"filter": [{"filterName": "glowFilter", "color": "#FFFFFFCC"}]}})");
    const auto factory = manual();
    const auto item = request(std::make_shared<TestRefer>(), "puzzles/filters.zip");
    factory->tasks.at(0)->finish(bytesOf(with(pack(), "config.json", config)));
    ASSERT_TRUE(completes(item));
    const auto board = item->puzzle();
    ASSERT_NE(board, nullptr) << item->error();
    for (const auto& piece : board->pieces()) {
        ASSERT_EQ(piece->volumeFilters().size(), 1u);
        // The last two digits of the colour are its alpha: CC is 204, and 204 / 255 = 0.8.
        EXPECT_DOUBLE_EQ(piece->volumeFilters()[0].alpha, 0.8);
        EXPECT_EQ(piece->name(), "piece_" + std::to_string(piece->id()));
    }
    EXPECT_EQ(PuzzlePieceGroup(board->pieces()[0]).volumeFilters().size(), 1u);

    // Loads the board as finished. Its pieces are no longer free, and the container is left with a
    // single child, the whole picture.
    board->load(std::nullopt, true);
    EXPECT_TRUE(board->freeItems().empty());
    ASSERT_EQ(board->container()->numChildren(), 1);
    const auto picture = board->container()->getChildAt(0);
    // The middle of the 1183 x 530 view less half of the 8 x 4 picture: 591.5 - 4 = 587.5 across
    // and 265 - 2 = 263 down.
    EXPECT_FLOAT_EQ(picture->x(), 1183.0f / 2 - 4);
    EXPECT_FLOAT_EQ(picture->y(), 530.0f / 2 - 2);
    EXPECT_FLOAT_EQ(picture->width(), 8);
}

TEST_F(PuzzleItemTest, TheDemoHarbourPackMakesABoardOfItsSixPieces) {
    // This local hides the pack() helper for the rest of the test.
    const auto pack = content::PuzzlePackBuilder::buildFile(testsupport::contentDir() +
                                                            "/puzzles/storage/puzzles/harbour_view.json");
    write(dir / "storage" / "puzzles" / "harbour_view.zip", std::string(pack.begin(), pack.end()));
    // Requested directly and not through request(), because the INTERNAL source reads the zip just
    // written under "storage" and no manual task takes part.
    const auto item = std::dynamic_pointer_cast<PuzzleResourceItem>(assets->getResourceItem(
        std::make_shared<TestRefer>(), ResourceParam("puzzles/harbour_view.zip", ResourceType::PUZZLE,
                                                     std::nullopt, false, true, &TaskType::INTERNAL)));
    ASSERT_TRUE(completes(item));
    const auto board = item->puzzle();
    ASSERT_NE(board, nullptr) << item->error();
    ASSERT_EQ(board->piecesTotal(), 6);
    EXPECT_FLOAT_EQ(board->border().width, 720);
    EXPECT_FLOAT_EQ(board->border().height, 400);
    for (const auto& piece : board->pieces()) {
        SCOPED_TRACE(piece->id());
        const auto bounds = piece->viewObject()->getBounds(piece->viewObject().get());
        // The builder must draw each mask at exactly the size of its rectangle, since a mask of
        // another size would cost the board that piece.
        EXPECT_FLOAT_EQ(bounds.width, piece->originalRect().width);
        EXPECT_FLOAT_EQ(bounds.height, piece->originalRect().height);
    }
    // A three by two grid: the middle of the upper row touches three pieces.
    EXPECT_EQ(board->pieces()[1]->neighbors(), (std::vector<int>{1, 3, 5}));
}

}  // namespace

#include <gtest/gtest.h>

#include "platform/core/Random.h"
#include "platform/runtime/LocalStoreCodec.h"
#include "platform/runtime/ValueTrees.h"

using namespace platform;
using core::Value;
using runtime::LocalStoreCodec;
using storetest::sameTree;

TEST(LocalStoreCodec, EveryKindComesBackExactly) {
    const Value tree = storetest::everyKind();
    const Value back = LocalStoreCodec::decode(LocalStoreCodec::encode(tree));
    std::string where;
    EXPECT_TRUE(sameTree(tree, back, where)) << where;
    // Each top-level kind on its own too (the store keeps them as top-level values).
    for (const auto& [key, member] : tree.asObject()) {
        const Value alone = LocalStoreCodec::decode(LocalStoreCodec::encode(member));
        EXPECT_TRUE(sameTree(member, alone, where)) << key << ": " << where;
    }
}

TEST(LocalStoreCodec, EncodingIsStableSoUnchangedValuesCompareEqual) {
    const Value tree = storetest::everyKind();
    const std::string blob = LocalStoreCodec::encode(tree);
    EXPECT_EQ(LocalStoreCodec::encode(LocalStoreCodec::decode(blob)), blob);
    EXPECT_EQ(static_cast<unsigned char>(blob[0]), LocalStoreCodec::FORMAT_VERSION);
}

TEST(LocalStoreCodec, ValuesThatContainThemselvesOrNestTooDeepAreRefused) {
    Value loop = Value::object();
    loop.set("self", loop);
    EXPECT_THROW(LocalStoreCodec::encode(loop), runtime::LocalStoreEncodeError);
    loop.asObject().remove("self");  // break the cycle so the test leaks nothing

    Value deep = Value::list();
    Value inner = deep;
    for (int i = 0; i < LocalStoreCodec::MAX_DEPTH; ++i) {
        Value next = Value::list();
        inner.push(next);
        inner = next;
    }
    EXPECT_THROW(LocalStoreCodec::encode(deep), runtime::LocalStoreEncodeError);

    // A shared, acyclic object is fine: it is written at each place.
    Value shared = Value::object();
    shared.set("n", 1);
    const Value twice = LocalStoreCodec::decode(LocalStoreCodec::encode(Value::list({shared, shared})));
    EXPECT_EQ(twice.at(1).get("n").toNumber(), 1);
}

TEST(LocalStoreCodec, DamagedBlobsFailCleanly) {
    const std::string blob = LocalStoreCodec::encode(storetest::everyKind());
    // Every cut of the blob is refused, none is misread.
    for (size_t size = 0; size < blob.size(); ++size)
        EXPECT_THROW(LocalStoreCodec::decode(blob.substr(0, size)), runtime::LocalStoreDecodeError) << size;
    EXPECT_THROW(LocalStoreCodec::decode(blob + "x"), runtime::LocalStoreDecodeError);

    std::string newer = blob;
    newer[0] = static_cast<char>(LocalStoreCodec::FORMAT_VERSION + 1);
    EXPECT_THROW(LocalStoreCodec::decode(newer), runtime::LocalStoreDecodeError);

    // A huge count in a short blob must not allocate or loop.
    EXPECT_THROW(LocalStoreCodec::decode(std::string("\x01\x08\xff\xff\xff\xff\x0f", 7)),
                 runtime::LocalStoreDecodeError);
    // Deep nesting that no encoder writes is refused before it exhausts the stack.
    std::string deep(1, '\x01');
    for (int i = 0; i < 100000; ++i) deep += "\x08\x01";
    EXPECT_THROW(LocalStoreCodec::decode(deep), runtime::LocalStoreDecodeError);

    // Flipped bytes give an error or some value, never a crash (run under the sanitisers).
    core::Random random(7);
    for (int round = 0; round < 2000; ++round) {
        std::string damaged = blob;
        damaged[static_cast<size_t>(random.range(1, static_cast<int64_t>(blob.size()) - 1))] =
            static_cast<char>(random.range(0, 255));
        try {
            LocalStoreCodec::decode(damaged);
        } catch (const runtime::LocalStoreDecodeError&) {
        }
    }
}

TEST(LocalStoreCodec, EncodingAppendsToTheBufferAndLeavesItAsItWasWhenRefused) {
    // Texts of every size around the growth steps of the buffer.
    Value texts = Value::list();
    for (int size : {0, 1, 127, 128, 255, 256, 257, 4000, 70000})
        texts.push(Value(std::string(static_cast<size_t>(size), 'x')));
    std::string buffer = "prefix";
    LocalStoreCodec::encodeInto(buffer, texts);
    ASSERT_EQ(buffer.substr(0, 6), "prefix");
    EXPECT_EQ(buffer.substr(6), LocalStoreCodec::encode(texts));
    const Value back = LocalStoreCodec::decode(std::string_view(buffer).substr(6));
    ASSERT_EQ(back.size(), texts.size());
    for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(back.at(i).asText(), texts.at(i).asText());

    Value loop = Value::list();
    loop.push(Value(std::string(1000, 'y')));
    loop.push(loop);
    const std::string before = buffer;
    EXPECT_THROW(LocalStoreCodec::encodeInto(buffer, loop), runtime::LocalStoreEncodeError);
    EXPECT_EQ(buffer, before);
    loop.asList().clear();  // the cycle would outlive the test
}

TEST(LocalStoreCodec, AnObjectThatNamesAMemberTwiceIsDamage) {
    // {"a": true, "a": false}, and the same with a member between.
    for (const std::string& blob : {std::string("\x01\x09\x02\x01"
                                                "a\x03\x01"
                                                "a\x02",
                                                9),
                                    std::string("\x01\x09\x03\x01"
                                                "a\x03\x01"
                                                "b\x03\x01"
                                                "a\x02",
                                                12)})
        EXPECT_THROW(LocalStoreCodec::decode(blob), runtime::LocalStoreDecodeError);
    EXPECT_EQ(LocalStoreCodec::decode(std::string("\x01\x09\x02\x01"
                                                  "a\x03\x01"
                                                  "b\x02",
                                                  9))
                  .size(),
              2u);
}

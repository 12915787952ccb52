#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/PropertyList.h"
#include "platform/posix/PosixFileSystem.h"
#include "support/DeviceTest.h"

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

std::string plistOf(const std::string& entries) {
    return "<plist version=\"1.0\"><dict>" + entries + "</dict></plist>";
}

TEST(PropertyLists, EveryKindOfValueSurvivesAWriteAndARead) {
    const ValueMap entries{
        {"text", "<&> 宝石 🌱"},
        {"blank", " "},
        {"empty", ""},
        {"numbers", ValueVector{-7, 0.1, true, false}},
        {"nested", ValueMap{{"when", Value::Verbatim{"date", "2025-01-01T00:00:00Z"}}}},
        {"huge", Value::Verbatim{"integer", "99999999999999999999999"}},
    };
    EXPECT_EQ(parsePropertyList(toPropertyList(entries)), entries);
    EXPECT_EQ(entries.at("huge").asInt(), std::numeric_limits<int>::max());
}

TEST(PropertyLists, WhatIsNotOneIsRefused) {
    std::string deep = "<key>a</key>";
    for (const char* tag : {"<array>", "</array>"})
        for (int level = 0; level < 100'000; ++level)
            deep += tag;
    const std::string whole = plistOf("<key>a</key><string>1</string>");
    for (const std::string& xml : {std::string(), whole.substr(0, whole.size() - 10), plistOf("<key>a</key>"),
                                   plistOf("<string>a</string><string>1</string>"), plistOf("<key>a</key><b/>"),
                                   std::string("<plist><array/></plist>"), plistOf(deep)})
        EXPECT_EQ(parsePropertyList(xml), std::nullopt) << xml.substr(0, 80);
}

using Storage = EngineTest;

TEST_F(Storage, AFailedWriteSaysSoAndLeavesTheOldFileWhole) {
    ASSERT_TRUE(files().write(pathOf("save"), "old"));
    std::filesystem::create_symlink("/dev/full", pathOf("save.tmp"));
    EXPECT_FALSE(files().write(pathOf("save"), "new"));
    EXPECT_EQ(readFile("save"), "old");
    player.nextFrame();
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("cannot write " + pathOf("save"))));
    EXPECT_TRUE(files().write(pathOf("save"), "new"));
}

TEST_F(Storage, IntegersOutliveTheRun) {
    keyValueStore().setInteger("TimeNo1", -5);
    const KeyValueStore nextRun(files());
    EXPECT_EQ(nextRun.getInteger("TimeNo1"), -5);
    EXPECT_EQ(nextRun.getInteger("absent"), 0);
}

TEST_F(Storage, ADamagedStoreIsKeptAndNeverOverAnEarlierOne) {
    const std::string name = KeyValueStore::FILE_NAME;
    for (const char* damage : {"first", "second"}) {
        writeFile(name, damage);
        EXPECT_TRUE(KeyValueStore(files()).setInteger("a", 1));
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(name)));
    }
    EXPECT_EQ(readFile(name + ".kept"), "first");
    EXPECT_EQ(readFile(name + ".kept2"), "second");
}

/// The real files, of which one cannot be moved while `stuck` says so.
class StuckFile final : public PosixFileSystem {
public:
    explicit StuckFile(std::string path) : PosixFileSystem(Syncing::Off), path_(std::move(path)) {}
    bool rename(const std::string& from, const std::string& to) override {
        return !(stuck && from == path_) && PosixFileSystem::rename(from, to);
    }
    bool stuck = true;

private:
    std::string path_;
};

using Devices = DeviceTest;

TEST_F(Devices, AStoreThatCanBeNeitherReadNorMovedIsNotSavedOver) {
    const std::string name = KeyValueStore::FILE_NAME;
    auto fileSystem = std::make_unique<StuckFile>(pathOf(name));
    StuckFile& stuck = *fileSystem;
    device.setFileSystem(std::move(fileSystem));
    const Files files(device);
    writeFile(name, "damaged");

    KeyValueStore store(files);
    EXPECT_THAT(takeErrors(), ElementsAre(AllOf(HasSubstr(pathOf(name)), HasSubstr("not saved over"))));
    EXPECT_FALSE(store.setInteger("a", 1));
    EXPECT_EQ(readFile(name), "damaged");
    EXPECT_EQ(store.getInteger("a"), 1) << "it is kept in memory";

    // Once it can be moved, it is kept, and the store is written anew.
    stuck.stuck = false;
    EXPECT_TRUE(store.setInteger("b", 2));
    EXPECT_EQ(readFile(name + ".kept"), "damaged");
    EXPECT_EQ(KeyValueStore(files).getInteger("a"), 1);
    EXPECT_THAT(takeErrors(), testing::IsEmpty());
}

}

#include "platform/desktop/Folders.h"

#include "support/DeviceTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::StartsWith;

namespace {

using DataFolderTest = DeviceTest;

TEST_F(DataFolderTest, IsRefusedToASecondCopyWhileTheFirstHoldsItThroughAMove) {
    auto first = prepareDataFolder(pathOf(""));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->getPath(), pathOf(""));
    const DataFolder moved = std::move(*first);
    first.reset();

    EXPECT_FALSE(prepareDataFolder(pathOf("")));
    EXPECT_THAT(takeErrors(),
                ElementsAre(StartsWith("Another copy of the game is using the data folder " + pathOf(""))));
}

// A host, such as a Java activity, may run the game twice in one process, and a lock that outlived the first run would
// refuse the second.
TEST_F(DataFolderTest, IsFreeOnceItsCopyHasEnded) {
    EXPECT_TRUE(prepareDataFolder(pathOf("")));
    EXPECT_TRUE(prepareDataFolder(pathOf("")));
}

}

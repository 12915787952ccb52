/*
 * Tests the bridge that calls static Java methods by class, name and signature, with the Java
 * class Probe at the far end. A call that works gives a Value, which is empty for a void method;
 * one that fails gives nothing and logs a single line, which the fixture collects through the log
 * sink.
 */
#include "platform/java/JavaHost.h"

#include "JavaMachine.h"

#include "engine/base/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <thread>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr HostMethod LIST_CODE_POINTS{"Probe", "listCodePoints", "(Ljava/lang/String;)Ljava/lang/String;"};
constexpr HostMethod TEXT_OF{"Probe", "textOf", "(I)Ljava/lang/String;"};
constexpr HostMethod NEGATE{"Probe", "negate", "(Z)Z"};
constexpr HostMethod ACCEPT{"Probe", "accept", "(Ljava/lang/String;)V"};
constexpr HostMethod THROWING{"Probe", "fail", "(Ljava/lang/String;)Ljava/lang/String;"};

/// The tests' thread never returns to Java, like the game's: a local reference that it leaks stays for good.
class JavaHostTest : public testing::Test {
protected:
    JavaHostTest() {
        setVerboseLogging(true);
        setLogSink([this](LogLevel, const std::string& line) { log.push_back(line); });
    }
    // The sink holds a pointer to this fixture, so it has to go before the log does.
    ~JavaHostTest() override { setLogSink({}); }

    JavaHost host{javaMachine()};
    std::vector<std::string> log;
};

TEST_F(JavaHostTest, TextReachesJavaIntact) {
    // The explicit length 3 keeps the zero byte, where a plain literal would end after "a". In the
    // last case 0xFF can start no UTF-8 sequence and 0xE4 starts one that is cut short: each
    // becomes U+FFFD, and the "!" between them survives as 21.
    const std::pair<std::string, std::string> cases[] = {{"", ""},
                                                         {"a中文", "61 4e2d 6587"},
                                                         {"🌱𠮷", "1f331 20bb7"},
                                                         {{"a\0b", 3}, "61 0 62"},
                                                         {"\xFF!\xE4", "fffd 21 fffd"}};
    for (const auto& [text, codePoints] : cases)
        EXPECT_EQ(host.call(LIST_CODE_POINTS, {text}), Value(codePoints));
}

TEST_F(JavaHostTest, TextComesBackIntact) {
    // 0xD83C is half of a surrogate pair. Alone it has no UTF-8 form, so the replacement character
    // comes back.
    const std::pair<int, const char*> cases[] = {{0x4E2D, "<中>"}, {0x1F331, "<🌱>"}, {0xD83C, "<\uFFFD>"}};
    for (const auto& [codePoint, text] : cases)
        EXPECT_EQ(host.call(TEXT_OF, {codePoint}), Value(text));
    EXPECT_EQ(host.call({"Probe", "nothing", "()Ljava/lang/String;"}, {}), Value(""));
}

TEST_F(JavaHostTest, ValuesTakeTheTypesOfTheSignature) {
    // The signature decides, not the type given: 7 becomes the text "7", 2 the float 2.0, 1 true,
    // and the text "-3" an int.
    EXPECT_EQ(host.call({"Probe", "describe", "(Ljava/lang/String;FZI)Ljava/lang/String;"}, {7, 2, 1, "-3"}),
              Value("7 2.0 true -3"));
    EXPECT_EQ(host.call(NEGATE, {false}), Value(true));
    EXPECT_EQ(host.call({"Probe", "halve", "(F)F"}, {3}), Value(1.5));
    EXPECT_EQ(host.call(ACCEPT, {"start"}), Value());
}

TEST_F(JavaHostTest, AFailedCallIsLoggedAndLeavesTheBridgeWorking) {
    // The first three fail in the lookup, the third because a Java method is found by name and
    // signature together. The next two are refused with a different message: one argument for two
    // parameters, and a long.
    const std::pair<HostMethod, const char*> cases[] = {
        {{"Absent", "negate", "(Z)Z"}, "Failed to find class of " VELLOMIRIA_JAVA_PACKAGE_PATH "/Absent"},
        {{"Probe", "absent", "(Z)Z"}, "Failed to find static method id of absent"},
        {{"Probe", "negate", "(I)Z"}, "Failed to find static method id of negate"},
        {{"Probe", "negate", "(ZZ)Z"}, "Cannot call Probe.negate"},
        {{"Probe", "negate", "(J)Z"}, "Cannot call Probe.negate"},
        {THROWING, "IllegalStateException: 没有🌱"}};
    for (const auto& [method, complaint] : cases) {
        log.clear();
        EXPECT_EQ(host.call(method, {"没有🌱"}), std::nullopt);
        EXPECT_THAT(log, ElementsAre(HasSubstr(complaint)));
        // A Java exception left pending would spoil the next JNI call, so a good call follows each
        // failure.
        EXPECT_EQ(host.call(NEGATE, {true}), Value(false));
    }
}

TEST_F(JavaHostTest, NoReferenceOutlivesItsCall) {
    for (int round = 0; round < 1000; ++round) {
        // The throwing method is included because a failed call has to release its references too.
        for (const HostMethod& method : {ACCEPT, LIST_CODE_POINTS, THROWING})
            host.call(method, {"text"});
    }
    EXPECT_EQ(host.call({"Probe", "countStillReferenced", "()I"}, {}), Value(0));
}

TEST_F(JavaHostTest, AThreadThatJavaDoesNotKnowMayCall) {
    // A JNIEnv belongs to one thread, so a new thread must be attached before it can call. Joining
    // at once keeps the fixture alive until the call is over.
    std::jthread([this] { EXPECT_EQ(host.call(NEGATE, {true}), Value(false)); }).join();
}

}

// The Java machine is never destroyed, and under -Xcheck:jni its own thread keeps checking the signal handlers while
// the process unwinds its libraries at exit, which it may report as a change. The process leaves at once instead.
int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const int result = RUN_ALL_TESTS();
    // std::_Exit runs no exit handlers and need not flush the streams, so the test report is
    // written out first.
    std::fflush(nullptr);
    std::_Exit(result);
}

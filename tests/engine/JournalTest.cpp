#include "engine/io/Journal.h"
#include "engine/io/Files.h"
#include "engine/io/PropertyList.h"
#include "support/JournalText.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

using namespace engine;
using journal_text::withChecksumOf;
using journal_text::withoutChecksum;
using testing::HasSubstr;

namespace {

std::string save(const std::string& value) {
    return "<plist version=\"1.0\"><dict><key>v</key><string>" + value + "</string></dict></plist>";
}

const Journal journal({"a", "b", "c"}, 100);

/// A change of a, which was there, and b, which was not.
const std::vector<JournalEntry> CHANGE{{"a", "new a", "old a"}, {"b", "new b", std::nullopt}};

// A journal that this build wrote, with one of the things that its checksum covers changed, is not believed: a damaged
// one would else put what it never held in the files, or take them back to what they never were.
TEST(Journals, OneWithAnyOfWhatTheChecksumCoversChangedIsNotBelieved) {
    ASSERT_EQ(journal.read(Journal::write(CHANGE)).entries, CHANGE);
    const struct {
        const char* what;
        std::function<void(std::vector<JournalEntry>&)> change;
    } changes[] = {
        {"a name", [](auto& entries) { entries[1].name = "c"; }},
        {"the new bytes", [](auto& entries) { entries[0].bytes = "new A"; }},
        {"the old bytes", [](auto& entries) { entries[0].before = "old A"; }},
        {"old bytes that were not there", [](auto& entries) { entries[1].before = "old b"; }},
        {"old bytes that are no longer there", [](auto& entries) { entries[0].before.reset(); }},
        {"an empty file for one that was not there", [](auto& entries) { entries[1].before = ""; }},
        {"the order", [](auto& entries) { std::swap(entries[0], entries[1]); }},
        {"a file more",
         [](auto& entries) {
             entries.push_back({"c", "new c", std::nullopt});
         }},
        {"a file less", [](auto& entries) { entries.pop_back(); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        std::vector<JournalEntry> forged = CHANGE;
        change(forged);
        const JournalReading reading = journal.read(withChecksumOf(Journal::write(forged), Journal::write(CHANGE)));
        EXPECT_EQ(reading.entries, std::nullopt);
        EXPECT_EQ(reading.reason, "its checksum does not hold");
    }

    // Where one part ends and the next begins: the same bytes, cut elsewhere.
    const std::vector<JournalEntry> cut{{"a", "x+", "y"}};
    const std::vector<JournalEntry> cutElsewhere{{"a", "x", "+y"}};
    EXPECT_EQ(journal.read(withChecksumOf(Journal::write(cutElsewhere), Journal::write(cut))).reason,
              "its checksum does not hold");
}

// Whole, and with a checksum that holds, a journal is believed only when it names what the game writes together, or
// the copies that it keeps of them, each once, and holds no more for any than a file of the folder holds.
TEST(Journals, OneThatNamesWhatTheGameDoesNotWriteTogetherOrHoldsTooMuchIsNotBelieved) {
    const std::string most(100, 'x');
    const struct {
        const char* what;
        std::vector<JournalEntry> entries;
        /// Empty when it is believed.
        const char* reason;
    } cases[] = {
        {"kept copies of them", {{"a.kept", "x", std::nullopt}, {"b.kept12", "x", std::nullopt}}, ""},
        {"the most for a file, new and old", {{"a", most, most}}, ""},
        {"a name twice", {{"a", "1", std::nullopt}, {"a", "2", std::nullopt}}, "it names a twice"},
        {"another file", {{"d", "x", std::nullopt}}, "it names a file that the game does not write with others"},
        {"the older version's lock", {{"vellomiria.lock", "x", std::nullopt}}, "does not write with others"},
        {"a file in a folder", {{"sub/a", "x", std::nullopt}}, "does not write with others"},
        {"a way out of the folder", {{"../a", "x", std::nullopt}}, "does not write with others"},
        {"no name", {{"", "x", std::nullopt}}, "does not write with others"},
        {"a name of 300 letters", {{std::string(300, 'a'), "x", std::nullopt}}, "does not write with others"},
        {"a kept copy of another", {{"d.kept", "x", std::nullopt}}, "does not write with others"},
        {"a copy numbered as none is", {{"a.kept01", "x", std::nullopt}}, "does not write with others"},
        {"a byte more than any file, new", {{"a", most + "x", std::nullopt}}, "is larger than any save"},
        {"a byte more than any file, old", {{"a", "x", most + "x"}}, "is larger than any save"},
        {"more files than a change holds",
         {{"a", "", std::nullopt},
          {"b", "", std::nullopt},
          {"c", "", std::nullopt},
          {"a.kept", "", std::nullopt},
          {"b.kept", "", std::nullopt},
          {"c.kept", "", std::nullopt},
          {"a.kept2", "", std::nullopt}},
         "more files"},
    };
    for (const auto& [what, entries, reason] : cases) {
        SCOPED_TRACE(what);
        const JournalReading reading = journal.read(Journal::write(entries));
        if (std::string(reason).empty()) {
            EXPECT_EQ(reading.entries, entries) << reading.reason;
        } else {
            EXPECT_EQ(reading.entries, std::nullopt);
            EXPECT_THAT(reading.reason, HasSubstr(reason));
        }
    }
}

// One of an earlier build, which had no checksum, is believed where each file that it would put in place, or back, is
// a save; anything else is refused, however it came to be.
TEST(Journals, OneWithoutAChecksumIsBelievedOnlyWhereItHoldsSaves) {
    const struct {
        const char* what;
        std::vector<JournalEntry> entries;
        /// Empty when it is believed.
        const char* reason;
    } cases[] = {
        {"saves", {{"a", save("new"), save("old")}, {"b", save("new"), std::nullopt}}, ""},
        {"no save to put in place", {{"a", "new", save("old")}}, "what it holds for a is no save"},
        {"no save to put back", {{"a", save("new"), "old"}}, "what it holds for a is no save"},
        {"a kept copy, which those builds never made", {{"a.kept", save("new"), std::nullopt}}, "names a file"},
    };
    const Journal large({"a", "b"}, Files::MAX_WRITTEN_SIZE);
    for (const auto& [what, entries, reason] : cases) {
        SCOPED_TRACE(what);
        const JournalReading reading = large.read(withoutChecksum(Journal::write(entries)));
        EXPECT_EQ(reading.entries.has_value(), std::string(reason).empty()) << reading.reason;
        if (!std::string(reason).empty()) {
            EXPECT_THAT(reading.reason,
                        testing::AllOf(testing::StartsWith("it has no checksum, and "), HasSubstr(reason)));
        }
    }
    for (const std::string& bytes :
         {std::string(), std::string("<plist><dict>"), save("a"),
          std::string("<plist><dict><key>Files</key><string>a</string></dict></plist>"),
          std::string("<plist><dict><key>Files</key><array><string>a</string></array></dict></plist>"),
          std::string("<plist><dict><key>Files</key><array><dict><key>Name</key><string>a</string><key>Bytes</key>"
                      "<string>a</string></dict></array></dict></plist>"),
          std::string("<plist><dict><key>Files</key><array><dict><key>Name</key><string>a</string><key>Bytes</key>"
                      "<data>@@@@</data></dict></array></dict></plist>")}) {
        EXPECT_EQ(large.read(bytes).reason, "it is no journal of the game's") << bytes;
    }
}

// The largest change, every file at its largest, new and as it was, fits the journal's bound, and is believed.
TEST(Journals, TheLargestChangeFitsTheBound) {
    const std::vector<std::string> together{"a", "b", "c"};
    const Journal real(together, Files::MAX_WRITTEN_SIZE);
    std::vector<JournalEntry> entries;
    const std::string most(Files::MAX_WRITTEN_SIZE, 'x');
    for (const std::string& name : together)
        for (const std::string& file : {name, name + ".kept"})
            entries.push_back({file, most, most});
    ASSERT_EQ(entries.size(), real.getMaxFiles());
    const std::string written = Journal::write(entries);
    EXPECT_LE(written.size(), real.getSizeLimit());
    EXPECT_EQ(real.read(written).entries, entries);
}

}

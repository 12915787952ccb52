/*
 * Passes the game's two save files through other property list implementations and back, to show
 * that each side reads what the other writes. Both tests take the same path: play a little and
 * leave so that the game writes its files, let the outside program read and rewrite them under a
 * "theirs_" name, put the result in place of the save, restart and look at the progress, then play
 * and leave again to see what the game writes back. The files must be replaced after the game has
 * left and before it restarts, as they are what the restart loads.
 */
#include "core/Feeding.h"
#include "core/GameDM.h"
#include "engine/io/PropertyList.h"
#include "engine/scene/Sprite.h"
#include "story/StoryTest.h"

#include <cstdio>
#include <sys/wait.h>

using namespace engine;

namespace {

// Nothing looks first whether these programs exist. The shell answers a missing one with exit
// status 127, which fails the status checks in the tests and shows the shell's message.
constexpr const char* PYTHON = "/usr/bin/python3";
constexpr const char* PLISTUTIL = "/usr/bin/plistutil";
constexpr int STAGE = 6;
constexpr int FOOD = 40;
constexpr int EVOLUTIONS = 3;

/// Reads a save file with Python's own property lists. "give" prints the text entries that it read, adds one to each
/// key named after the files as a number of its own kind, adds entries of every kind, and writes the result. "check"
/// says whether those entries came back as they went, and prints the text entries too.
constexpr const char* PLISTLIB_SCRIPT = R"(import datetime, plistlib, sys

THEIRS = {
    "TheirText": '<&> "quoted" \u5b9d\u77f3 \U0001f331',
    "TheirSpaced": "  two blanks  ",
    "TheirEmpty": "",
    "TheirNumbers": [-7, 0.5, True, False, 2 ** 40],
    "TheirNested": {"when": datetime.datetime(2025, 1, 1, 12, 30), "bytes": b"\x00\x01 binary"},
}

def load(path):
    with open(path, "rb") as file:
        return plistlib.load(file)

def show(entries):
    for key in sorted(entries):
        if isinstance(entries[key], str):
            print(key + "\t" + entries[key])

mode, path = sys.argv[1], sys.argv[2]
entries = load(path)
show(entries)
if mode == "give":
    for key in sys.argv[4:]:
        entries[key] = int(entries[key]) + 1
    entries.update(THEIRS)
    with open(sys.argv[3], "wb") as file:
        plistlib.dump(entries, file)
else:
    for key, value in THEIRS.items():
        if entries.get(key) != value:
            sys.exit("%s came back as %r" % (key, entries.get(key)))
)";

/// Entries of every kind, as another program may have put them in a save file.
const ValueMap MAIN_EXTRAS{{"OtherText", "<&> \"quoted\" 宝石 🌱"},
                           {"OtherSpaced", "  two blanks  "},
                           {"OtherEmpty", ""},
                           {"OtherNumbers", ValueVector{-7, 0.5, true, false}}};
// A date and a data element are held as the element's name and its raw text. The data text can
// come back broken into lines, so these entries are compared through withoutBreaksInData(), while
// the main file's extras are compared directly.
const ValueMap GAME_EXTRAS{{"OtherNested", ValueMap{{"when", Value::Verbatim{"date", "2025-01-01T12:30:00Z"}},
                                                    {"bytes", Value::Verbatim{"data", "AAEgYmluYXJ5"}}}}};

// Makes one shell word of any argument. Within single quotes the shell changes nothing, but a
// single quote ends them, so each one closes the quotes, adds an escaped quote and opens them
// again: it's becomes 'it'\''s'.
std::string quoted(const std::string& argument) {
    std::string result = "'";
    for (const char c : argument)
        result += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return result + "'";
}

/// The text entries, one a line as "key<TAB>text", in the order of their keys.
std::string textEntriesOf(const ValueMap& entries) {
    // This has to match what the script's show() prints, byte for byte: sorted by key, with
    // entries that are not text left out. A number that Python stored as an integer is therefore
    // missing on both sides.
    std::map<std::string, std::string> sorted;
    for (const auto& [key, value] : entries)
        if (const auto* text = std::get_if<std::string>(&value.getContent()))
            sorted[key] = *text;
    std::string lines;
    for (const auto& [key, text] : sorted)
        lines += key + "\t" + text + "\n";
    return lines;
}

/// Base64 may be cut into lines anywhere.
Value withoutBreaksInData(const Value& value) {
    // Works on a copy, down through maps and arrays, so that a data element is found at any depth.
    // Dates and plain texts keep their white space, since a difference there is a real one.
    if (const auto* entries = std::get_if<ValueMap>(&value.getContent())) {
        ValueMap result;
        for (const auto& [key, entry] : *entries)
            result[key] = withoutBreaksInData(entry);
        return result;
    }
    if (const auto* items = std::get_if<ValueVector>(&value.getContent())) {
        ValueVector result;
        for (const Value& item : *items)
            result.push_back(withoutBreaksInData(item));
        return result;
    }
    if (const auto* verbatim = std::get_if<Value::Verbatim>(&value.getContent());
        verbatim && verbatim->element == "data") {
        Value::Verbatim result = *verbatim;
        // isspace() is undefined for negative values, which a plain char can have, hence the cast.
        std::erase_if(result.text, [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
        return result;
    }
    return value;
}

class SaveExchange : public StoryTest {
protected:
    struct Outcome {
        // The exit status, or -1 if the command could not be started or did not end by exiting.
        int status;
        std::string output;
    };

    /// Runs a program to its end, with what it prints.
    static Outcome run(const std::vector<std::string>& arguments) {
        std::string command;
        for (const std::string& argument : arguments)
            command += quoted(argument) + " ";
        // popen() passes on standard output only. With standard error joined to it, a Python
        // traceback or a usage message ends up in the failure text of the test.
        FILE* pipe = ::popen((command + "2>&1").c_str(), "r");
        if (pipe == nullptr)
            return {-1, "cannot run " + command};
        std::string output;
        std::array<char, 4096> buffer{};
        // Read to the end before pclose(), which waits for the program: one that still had more to
        // print than the pipe holds could not finish normally.
        for (std::size_t count; (count = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
            output.append(buffer.data(), count);
        const int status = ::pclose(pipe);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
    }

    // The arguments follow the script's path, so the first is the mode and the second the file to
    // read; "give" also takes the file to write and then the keys to raise. The script is written
    // anew for each call, into the folder of the saves.
    Outcome plistlib(const std::vector<std::string>& arguments) const {
        writeFile("plists.py", PLISTLIB_SCRIPT);
        std::vector<std::string> command{PYTHON, "-B", pathOf("plists.py")};
        command.insert(command.end(), arguments.begin(), arguments.end());
        return run(command);
    }

    /// Plays a little, and has the game write both files.
    void feedAndLeave() {
        // ASSERT_TRUE returns without a value, so this helper has to be void.
        ASSERT_TRUE(isPlaying());
        feedSome(player);
        gdm()->saveDataAll();
        player.leaveApp();
    }
};

TEST_F(SaveExchange, PythonsPlistlibReadsOursAndWeReadWhatItWrites) {
    start({.stage = STAGE, .food = FOOD, .endings = {2}, .main = {{"EvolutionCount", EVOLUTIONS}}});
    feedAndLeave();
    const int food = gdm()->getFoodNormal();

    // Each file goes with the entry that Python raises by one. It comes back as an integer element
    // instead of a text, so the restart also shows that the game takes a number in that form: 3
    // evolutions are read as 4.
    const std::pair<const char*, const char*> files[] = {{MAIN_FILE, "EvolutionCount"}, {GAME_FILE, "FoodNormal"}};
    for (const auto& [file, bumped] : files) {
        SCOPED_TRACE(file);
        const Outcome given = plistlib({"give", pathOf(file), pathOf(std::string("theirs_") + file), bumped});
        ASSERT_EQ(given.status, 0) << given.output;
        // It read every text as we wrote it.
        EXPECT_EQ(given.output, textEntriesOf(readEntries(file)));
        writeFile(file, readFile(std::string("theirs_") + file));
    }

    restart();
    ASSERT_TRUE(isPlaying());
    EXPECT_EQ(gdm()->getCharaStageNow(CharaType::A), STAGE);
    EXPECT_TRUE(gdm()->isCharaComplete(CharaType::A, 1));
    EXPECT_EQ(gdm()->getEvolutionCount(), EVOLUTIONS + 1);
    EXPECT_EQ(gdm()->getFoodNormal(), food + 1);
    // Makes the game write the files again. Otherwise "check" would only read Python's own output.
    feedAndLeave();

    // What we write of theirs, it reads back unchanged; our own numbers are texts again.
    for (const char* file : {MAIN_FILE, GAME_FILE}) {
        SCOPED_TRACE(file);
        const Outcome checked = plistlib({"check", pathOf(file)});
        EXPECT_EQ(checked.status, 0) << checked.output;
        EXPECT_EQ(checked.output, textEntriesOf(readEntries(file)));
    }
    const Value stored = readEntries(GAME_FILE).at("FoodNormal");
    ASSERT_TRUE(std::holds_alternative<std::string>(stored.getContent()));
    // Python raised the food by one and the second feeding used up at least one: from 38, the game
    // restarts with 39 and stores 38 or less.
    EXPECT_LE(std::stoi(stored.asString()), food);
}

TEST_F(SaveExchange, LibplistReadsOursAndWeReadWhatItWrites) {
    start({.stage = STAGE, .food = FOOD, .endings = {2}, .main = MAIN_EXTRAS, .game = GAME_EXTRAS});
    feedAndLeave();
    const int food = gdm()->getFoodNormal();

    for (const char* file : {MAIN_FILE, GAME_FILE}) {
        SCOPED_TRACE(file);
        const std::string binary = pathOf(std::string(file) + ".bin");
        const std::string theirs = pathOf(std::string("theirs_") + file);
        // Through its binary form, so that nothing of our text can pass unread.
        const Outcome read = run({PLISTUTIL, "-i", pathOf(file), "-f", "bin", "-o", binary});
        ASSERT_EQ(read.status, 0) << read.output;
        const Outcome written = run({PLISTUTIL, "-i", binary, "-f", "xml", "-o", theirs});
        ASSERT_EQ(written.status, 0) << written.output;

        // Read with the game's own parser and compared with the save that is still in place,
        // before the converted file replaces it.
        const std::optional<ValueMap> entries = parsePropertyList(readFile(std::string("theirs_") + file));
        ASSERT_TRUE(entries.has_value()) << readFile(std::string("theirs_") + file);
        EXPECT_EQ(withoutBreaksInData(Value(*entries)), withoutBreaksInData(Value(readEntries(file))));
        writeFile(file, readFile(std::string("theirs_") + file));
    }

    restart();
    ASSERT_TRUE(isPlaying());
    EXPECT_EQ(gdm()->getCharaStageNow(CharaType::A), STAGE);
    EXPECT_TRUE(gdm()->isCharaComplete(CharaType::A, 1));
    // Unlike the Python script, plistutil only converts, so the food is exactly what it was.
    EXPECT_EQ(gdm()->getFoodNormal(), food);
    feedAndLeave();
    // By now these entries have been through the game's first save, both conversions, a load and a
    // second save.
    const ValueMap main = readEntries(MAIN_FILE);
    for (const auto& [key, value] : MAIN_EXTRAS)
        EXPECT_EQ(main.at(key), value) << key;
    EXPECT_EQ(withoutBreaksInData(readEntries(GAME_FILE).at("OtherNested")),
              withoutBreaksInData(GAME_EXTRAS.at("OtherNested")));
}

}

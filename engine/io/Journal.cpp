#include "engine/io/Journal.h"

#include "engine/base/Value.h"
#include "engine/io/KeptNames.h"
#include "engine/io/PropertyList.h"

#include <sodium.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace engine {

namespace {

// A property list whose "Files" are dictionaries of a "Name" in the writable folder, the "Bytes" that the file is to
// hold, and the "Before" that it held, absent when there was no file. The bytes are data, in base 64.
constexpr const char* KEY_FILES = "Files";
constexpr const char* KEY_NAME = "Name";
constexpr const char* KEY_BYTES = "Bytes";
constexpr const char* KEY_BEFORE = "Before";
// A hash of the files that it tells of (see `checksumOf`). The journals of earlier builds have none.
constexpr const char* KEY_CHECKSUM = "Checksum";
constexpr int BASE64 = sodium_base64_VARIANT_ORIGINAL;
/// The journal's own keys and markup, beside the base 64 of its files: far more than the names and tags of a change.
constexpr std::size_t MARKUP = std::size_t{64} << 10;

Value toData(std::string_view bytes) {
    std::string text(sodium_base64_ENCODED_LEN(bytes.size(), BASE64), '\0');
    sodium_bin2base64(text.data(), text.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                      BASE64);
    text.resize(text.size() - 1);
    return Value::Verbatim{"data", std::move(text)};
}

std::optional<std::string> fromData(const Value& value) {
    const auto* data = std::get_if<Value::Verbatim>(&value.getContent());
    if (data == nullptr || data->element != "data")
        return std::nullopt;
    // Each four letters of base 64 hold three bytes; room for a last group that lacks its padding.
    std::string bytes(data->text.size() / 4 * 3 + 3, '\0');
    std::size_t size = 0;
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), data->text.data(),
                          data->text.size(), " \t\r\n", &size, nullptr, BASE64) != 0)
        return std::nullopt;
    bytes.resize(size);
    return bytes;
}

/// Base 64 takes four letters for each three bytes, and a group for what is left.
constexpr std::size_t base64Size(std::size_t bytes) {
    return (bytes + 2) / 3 * 4;
}

/// Each part after its length, so that no two lists of parts give the same stream.
void hashPart(crypto_generichash_state& state, std::string_view part) {
    const auto size = static_cast<std::uint64_t>(part.size());
    std::array<unsigned char, sizeof size> length{};
    for (std::size_t index = 0; index < length.size(); ++index)
        length[index] = static_cast<unsigned char>(size >> (8 * index));
    crypto_generichash_update(&state, length.data(), length.size());
    crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(part.data()), part.size());
}

/// BLAKE2b of each file's name, new bytes and old bytes. It finds damage, not an editor of the folder, who could edit
/// the saves as well, so it has no key.
std::string checksumOf(const std::vector<JournalEntry>& entries) {
    crypto_generichash_state state;
    crypto_generichash_init(&state, nullptr, 0, crypto_generichash_BYTES);
    for (const JournalEntry& entry : entries) {
        hashPart(state, entry.name);
        hashPart(state, entry.bytes);
        // An absent file is told apart from an empty one.
        hashPart(state, entry.before ? "+" + *entry.before : std::string());
    }
    std::string checksum(crypto_generichash_BYTES, '\0');
    crypto_generichash_final(&state, reinterpret_cast<unsigned char*>(checksum.data()), checksum.size());
    return checksum;
}

/// One entry of the list, or nothing when it is not one.
std::optional<JournalEntry> readEntry(const Value& file) {
    const auto* fields = std::get_if<ValueMap>(&file.getContent());
    if (fields == nullptr)
        return std::nullopt;
    const auto name = fields->find(KEY_NAME);
    const auto after = fields->find(KEY_BYTES);
    const auto before = fields->find(KEY_BEFORE);
    if (name == fields->end() || after == fields->end() ||
        !std::holds_alternative<std::string>(name->second.getContent()))
        return std::nullopt;
    std::optional<std::string> bytes = fromData(after->second);
    std::optional<std::string> earlier = before != fields->end() ? fromData(before->second) : std::nullopt;
    if (!bytes || (before != fields->end() && !earlier))
        return std::nullopt;
    return JournalEntry{name->second.asString(), std::move(*bytes), std::move(earlier)};
}

}

Journal::Journal(std::vector<std::string> together, std::size_t maxFileSize)
    : together_(std::move(together)), maxFileSize_(maxFileSize) {}

bool Journal::mayName(std::string_view name) const {
    return std::ranges::any_of(together_,
                               [name](const std::string& file) { return name == file || isKeptName(name, file); });
}

std::size_t Journal::getSizeLimit() const {
    return getMaxFiles() * 2 * base64Size(maxFileSize_) + MARKUP;
}

std::string Journal::write(const std::vector<JournalEntry>& entries) {
    ValueVector files;
    for (const JournalEntry& entry : entries) {
        ValueMap file{{KEY_NAME, entry.name}, {KEY_BYTES, toData(entry.bytes)}};
        if (entry.before)
            file[KEY_BEFORE] = toData(*entry.before);
        files.emplace_back(std::move(file));
    }
    return toPropertyList({{KEY_FILES, std::move(files)}, {KEY_CHECKSUM, toData(checksumOf(entries))}});
}

JournalReading Journal::read(std::string_view bytes) const {
    const auto refuse = [](std::string reason) { return JournalReading{std::nullopt, std::move(reason)}; };
    const std::optional<ValueMap> journal = parsePropertyList(bytes);
    const auto files = journal ? journal->find(KEY_FILES) : ValueMap::const_iterator();
    if (!journal || files == journal->end() || !std::holds_alternative<ValueVector>(files->second.getContent()))
        return refuse("it is no journal of the game's");
    std::vector<JournalEntry> entries;
    for (const Value& file : files->second.asVector()) {
        // Before each is looked at, however many there are.
        if (entries.size() == getMaxFiles())
            return refuse("it names more files than a save writes");
        std::optional<JournalEntry> entry = readEntry(file);
        if (!entry)
            return refuse("it is no journal of the game's");
        if (!mayName(entry->name))
            return refuse("it names a file that the game does not write with others");
        if (std::ranges::find(entries, entry->name, &JournalEntry::name) != entries.end())
            return refuse("it names " + entry->name + " twice");
        // What the game would never write, the start does not either.
        if (entry->bytes.size() > maxFileSize_ || (entry->before && entry->before->size() > maxFileSize_))
            return refuse("what it holds for " + entry->name + " is larger than any save");
        entries.push_back(std::move(*entry));
    }
    if (const auto checksum = journal->find(KEY_CHECKSUM); checksum != journal->end()) {
        if (fromData(checksum->second) != checksumOf(entries))
            return refuse("its checksum does not hold");
        return {std::move(entries), {}};
    }
    // Those builds never kept copies.
    for (const JournalEntry& entry : entries) {
        if (std::ranges::find(together_, entry.name) == together_.end())
            return refuse("it has no checksum, and names a file that those builds did not write with others");
        if (!parsePropertyList(entry.bytes) || (entry.before && !parsePropertyList(*entry.before)))
            return refuse("it has no checksum, and what it holds for " + entry.name + " is no save");
    }
    return {std::move(entries), {}};
}

}

#pragma once

// The text of a journal as the game writes it, changed as damage or another build would change it.

#include <string>
#include <string_view>

namespace journal_text {

constexpr std::string_view CHECKSUM_KEY = "<key>Checksum</key>";
constexpr std::string_view DATA_START = "<data>";
constexpr std::string_view DATA_END = "</data>";

/// The element that holds a journal's checksum.
inline std::string checksumIn(const std::string& journal) {
    const std::size_t start = journal.find(DATA_START, journal.find(CHECKSUM_KEY));
    return journal.substr(start, journal.find(DATA_END, start) + DATA_END.size() - start);
}

/// The journal with the checksum of another.
inline std::string withChecksumOf(std::string journal, const std::string& other) {
    const std::string checksum = checksumIn(journal);
    return journal.replace(journal.find(checksum), checksum.size(), checksumIn(other));
}

/// As an earlier build wrote it: without a checksum.
inline std::string withoutChecksum(std::string journal) {
    const std::size_t key = journal.find(CHECKSUM_KEY);
    return journal.erase(key, journal.find(DATA_END, key) + DATA_END.size() - key);
}

}

#include "board/PieceIds.h"

#include <charconv>
#include <cstdint>
#include <optional>

#include "platform/engine/Debug.h"
#include "platform/store/PrefsStore.h"

namespace {

constexpr const char* kNextIdKey = "next_piece_id";
// Version 8 (a layout of the game's own), variant 10; the last 12 hex digits hold the number.
constexpr std::string_view kIdPrefix = "00000000-0000-8000-8000-";
constexpr std::size_t kNumberDigits = 12;
constexpr uint64_t kLastNumber = (uint64_t{1} << (4 * kNumberDigits)) - 1;

std::optional<uint64_t> ParseNumber(std::string_view text, int base) {
    uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, base);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

// The stored number of the next id; nullopt when there is none or it is damaged (said with a warning,
// and then overwritten by the caller: the restore moves it past every piece on the board anyway).
std::optional<uint64_t> StoredNext() {
    if (!PrefsStore::HasKey(kNextIdKey)) return std::nullopt;
    const std::optional<std::string> text = PrefsStore::FindString(kNextIdKey);
    const std::optional<uint64_t> next = text ? ParseNumber(*text, 10) : std::nullopt;
    if (next && *next >= 1 && *next <= kLastNumber) return next;
    Debug::LogWarning("store: key '" + std::string(kNextIdKey) + "' holds " +
                      (text ? "'" + *text + "'" : std::string("an int")) +
                      ", which is no piece number; piece numbers go on past the pieces on the board");
    return std::nullopt;
}

}  // namespace

std::string PieceIds::NewGuid() {
    const uint64_t number = StoredNext().value_or(1);
    // At the 12-digit end the counter stays put; 2^48 pieces are beyond any player.
    PrefsStore::SetString(kNextIdKey, std::to_string(number < kLastNumber ? number + 1 : number));
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text(kIdPrefix);
    text.resize(kIdPrefix.size() + kNumberDigits);
    uint64_t rest = number;
    for (std::size_t i = text.size(); i > kIdPrefix.size(); --i, rest >>= 4)
        text[i - 1] = kHex[rest & 0x0F];
    return text;
}

void PieceIds::NoteRestoredId(std::string_view id) {
    if (id.size() != kIdPrefix.size() + kNumberDigits || id.substr(0, kIdPrefix.size()) != kIdPrefix) return;
    const std::optional<uint64_t> number = ParseNumber(id.substr(kIdPrefix.size()), 16);
    if (!number || *number >= kLastNumber) return;
    const std::optional<uint64_t> next = StoredNext();
    if (!next || *next <= *number) PrefsStore::SetString(kNextIdKey, std::to_string(*number + 1));
}

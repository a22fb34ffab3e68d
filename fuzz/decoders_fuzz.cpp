// The decoders of stored values: time stamps, integer lists, Base64, and the store's typed reads of a
// text of any shape. Each must give a value or a default, and what it gives must survive a write and
// a read back unchanged.

#include <cstdint>
#include <span>
#include <string>

#include "FuzzSupport.h"
#include "platform/store/Base64.h"
#include "platform/store/PrefsEncoding.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSupport::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = FuzzSupport::Text(data, size);

    if (const std::optional<DateTime> time = PrefsEncoding::ParseTicks(text)) {
        FuzzSupport::MarkKind("time stamp");
        const std::optional<DateTime> again = PrefsEncoding::ParseTicks(PrefsEncoding::FormatTicks(*time));
        if (!again || again->Ticks() != time->Ticks()) __builtin_trap();
    }

    const std::vector<int> list = PrefsEncoding::ParseList(text, "fuzz_list");
    if (PrefsEncoding::ParseList(PrefsEncoding::FormatList(list), "fuzz_list") != list) __builtin_trap();

    FuzzSupport::MarkKind(list.empty() ? "empty list" : "list");
    if (const std::optional<std::vector<uint8_t>> bytes = Base64::Decode(text)) {
        FuzzSupport::MarkKind("base64");
        const std::optional<std::vector<uint8_t>> again = Base64::Decode(Base64::Encode(*bytes));
        if (!again || *again != *bytes) __builtin_trap();
    }
    Base64::Encode(std::span<const uint8_t>(data, size));

    // The same text as a stored value read by every kind of reader.
    FuzzSupport::FreshStore();
    PrefsStore::SetString("fuzz_key", text);
    (void)PrefsStore::GetInt("fuzz_key", 7);
    (void)PrefsEncoding::GetFlag("fuzz_key");
    (void)PrefsEncoding::GetTime("fuzz_key");
    (void)PrefsEncoding::FindTime("fuzz_key");
    (void)PrefsEncoding::GetList("fuzz_key");
    (void)PrefsEncoding::Decrement("fuzz_key", 3, 5);
    return 0;
}

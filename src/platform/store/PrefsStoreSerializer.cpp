#include "platform/store/PrefsStoreSerializer.h"

#include "platform/engine/Debug.h"
#include "platform/store/Base64.h"
#include "platform/store/PrefsStore.h"

// Stored form: Base64 of CBOR {"type": <type name>, "data": <the object>}. CBOR keeps numbers exact and
// is self-describing, so records can gain fields; the type name catches a key read as the wrong type.

namespace {

constexpr const char* kTypeField = "type";
constexpr const char* kDataField = "data";

}  // namespace

void PrefsStoreSerializer::BeginEnvelope(CborWriter& out, std::string_view typeName) {
    out.MapHead(2);
    out.Text(kTypeField);
    out.Text(typeName);
    out.Text(kDataField);
}

void PrefsStoreSerializer::Store(std::string_view name, const CborWriter& out) {
    PrefsStore::PutString(name, Base64::Encode(out.Bytes()));
}

std::string PrefsStoreSerializer::Encode(std::string_view typeName, const nlohmann::json& data) {
    CborWriter out;
    BeginEnvelope(out, typeName);
    out.Value(data);
    return Base64::Encode(out.Bytes());
}

std::optional<nlohmann::json> PrefsStoreSerializer::LoadData(std::string_view name,
                                                             std::string_view typeName) {
    if (!PrefsStore::HasKey(name)) return std::nullopt;
    std::optional<nlohmann::json> data = ReadData(name, typeName);
    if (!data) Discard(name);
    return data;
}

std::optional<nlohmann::json> PrefsStoreSerializer::ReadData(std::string_view name,
                                                             std::string_view typeName) {
    const std::optional<std::string> text = PrefsStore::FindString(name);
    if (!text) return std::nullopt;
    std::optional<std::vector<uint8_t>> bytes = Base64::Decode(*text);
    if (!bytes) return std::nullopt;
    nlohmann::json envelope = nlohmann::json::from_cbor(*bytes, true, false);
    if (envelope.is_discarded() || !envelope.is_object()) return std::nullopt;
    auto type = envelope.find(kTypeField);
    auto data = envelope.find(kDataField);
    if (type == envelope.end() || !type->is_string() || type->get_ref<const std::string&>() != typeName ||
        data == envelope.end()) {
        return std::nullopt;
    }
    return std::move(*data);
}

void PrefsStoreSerializer::Discard(std::string_view name) {
    Debug::LogWarning("Unable to deserialize data for key, deleting: " + std::string(name));
    PrefsStore::DeleteKey(name);
}

void PrefsStoreSerializer::ReportSaveFailure(std::string_view name, std::string_view reason) {
    Debug::LogError("store: cannot serialize data for key " + std::string(name) + ": " + std::string(reason));
}

#include "platform/store/PrefsStoreSerializer.h"

#include "platform/engine/Debug.h"
#include "platform/store/Base64.h"
#include "platform/store/PrefsStore.h"

// Stored form: Base64 of CBOR {"type": <type name>, "data": <the object>}. CBOR keeps numbers exact and
// is self-describing, so records can gain fields; the type name catches a key read as the wrong type.

namespace {

constexpr const char* kTypeField = "type";
constexpr const char* kDataField = "data";

// A saved object nests a few levels (the board save: envelope, records, fields). Deeper or longer than
// this is damage, and reading it on would recurse off the stack or ask for memory the save never held.
constexpr size_t kMaxDepth = 64;
constexpr size_t kMaxElements = size_t{1} << 24;

// The DOM builder of the JSON library with the limits above: it stops the read where the damage starts
// instead of letting the library throw or recurse.
class BoundedCborReader {
public:
    using Json = nlohmann::json;
    explicit BoundedCborReader(Json& result) : mDom(result, false) {}

    bool null() { return mDom.null(); }
    bool boolean(bool v) { return mDom.boolean(v); }
    bool number_integer(Json::number_integer_t v) { return mDom.number_integer(v); }
    bool number_unsigned(Json::number_unsigned_t v) { return mDom.number_unsigned(v); }
    bool number_float(Json::number_float_t v, const Json::string_t& s) { return mDom.number_float(v, s); }
    bool string(Json::string_t& v) { return mDom.string(v); }
    bool binary(Json::binary_t& v) { return mDom.binary(v); }
    bool start_object(size_t n) { return Open(n) && mDom.start_object(n); }
    bool key(Json::string_t& v) { return mDom.key(v); }
    bool end_object() { return Close() && mDom.end_object(); }
    bool start_array(size_t n) { return Open(n) && mDom.start_array(n); }
    bool end_array() { return Close() && mDom.end_array(); }
    bool parse_error(size_t, const std::string&, const nlohmann::detail::exception&) { return mFailed = true, false; }

    bool failed() const { return mFailed; }

private:
    bool Open(size_t n) {
        const bool unknownLength = n == static_cast<size_t>(-1);
        if (++mDepth > kMaxDepth || (!unknownLength && n > kMaxElements)) return mFailed = true, false;
        return true;
    }
    bool Close() {
        --mDepth;
        return true;
    }

    nlohmann::detail::json_sax_dom_parser<Json> mDom;
    size_t mDepth = 0;
    bool mFailed = false;
};

// The envelope read from CBOR; discarded when the bytes are not one whole, sane CBOR value.
nlohmann::json ReadCbor(const std::vector<uint8_t>& bytes) {
    nlohmann::json result;
    BoundedCborReader reader(result);
    bool ok = false;
    try {
        ok = nlohmann::json::sax_parse(bytes, &reader, nlohmann::json::input_format_t::cbor, true);
    } catch (const nlohmann::json::exception&) {
        ok = false;
    }
    if (!ok || reader.failed()) return nlohmann::json(nlohmann::json::value_t::discarded);
    return result;
}

}  // namespace

// Leaves the map unfinished: the head promises two pairs, so the caller must write exactly one
// value next.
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
    nlohmann::json envelope = ReadCbor(*bytes);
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

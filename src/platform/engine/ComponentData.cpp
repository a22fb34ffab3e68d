/*
 * Turns one component's JSON settings into typed values. Each getter looks its key up through
 * Find, which folds a missing and a null field into one null pointer, then checks the JSON type
 * before converting, so a mismatch ends in ReportError. Object references go through Resolve,
 * which also serves the templated getters in the header. The object keeps only a reference to the
 * JSON and a raw resolver pointer, so both must outlive it.
 */
#include "platform/engine/ComponentData.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>

#include "platform/engine/Debug.h"
#include "platform/engine/JsonMerge.h"
#include "platform/engine/ReferenceResolver.h"

namespace {

// Elements past value.size() are left untouched, so the caller's initial values act as defaults.
// On failure out may already hold the leading numbers, so callers must discard it.
bool ReadFloats(const nlohmann::json& value, float* out, std::size_t minCount, std::size_t maxCount) {
    if (!value.is_array() || value.size() < minCount || value.size() > maxCount) return false;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_number()) return false;
        out[i] = value[i].get<float>();
    }
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The text #FF8000 gives 1, 128 / 255 (about 0.502) and 0, and alpha keeps its initial 1 because
// the loop ends after three pairs; nine characters yield a fourth pair for alpha. out is written
// only once every digit has parsed.
bool ParseHexColor(const std::string& text, Color& out) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        int hi = HexDigit(text[1 + i * 2]);
        int lo = HexDigit(text[2 + i * 2]);
        if (hi < 0 || lo < 0) return false;
        channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

}  // namespace

ComponentData::ComponentData(const nlohmann::json& json, const ReferenceResolver* resolver,
                             std::string origin, std::string objectPath)
    : mJson(json), mResolver(resolver), mOrigin(std::move(origin)), mObjectPath(std::move(objectPath)) {}

// The pointer leads into mJson and is valid only while that JSON lives unchanged.
const nlohmann::json* ComponentData::Find(std::string_view key) const {
    if (!mJson.is_object()) return nullptr;
    auto it = mJson.find(key);
    if (it == mJson.end() || it->is_null()) return nullptr;
    return &*it;
}

void ComponentData::ReportError(std::string_view field, std::string_view problem) const {
    std::string type = JsonMerge::TextField(mJson, "type");
    std::string where = mOrigin + ", object '" + mObjectPath + "'";
    // Settings without a type still get a usable message; the component part is left out.
    if (!type.empty()) where += ", component '" + type + "'";
    Debug::LogError(where + ", field '" + std::string(field) + "': " + std::string(problem));
}

int ComponentData::GetInt(std::string_view key, int fallback) const {
    const nlohmann::json* value = Find(key);
    if (!value) return fallback;
    if (value->is_number_integer()) {
        auto v = value->get<std::int64_t>();
        // Reading 64 bits first lets a value such as 3000000000 fail the range test and reach the
        // error below instead of being narrowed.
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
            return static_cast<int>(v);
    } else if (value->is_number_float()) {
        double v = value->get<double>();
        // A float is taken only when it is whole: 3.0 gives 3, 3.5 is an error. The 2e9 bound
        // stays inside the int range, where the cast is defined.
        if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 2e9) return static_cast<int>(v);
    }
    ReportError(key, "expected a whole number, got " + value->dump());
    return fallback;
}

float ComponentData::GetFloat(std::string_view key, float fallback) const {
    const nlohmann::json* value = Find(key);
    if (!value) return fallback;
    if (value->is_number()) return value->get<float>();
    ReportError(key, "expected a number, got " + value->dump());
    return fallback;
}

bool ComponentData::GetBool(std::string_view key, bool fallback) const {
    const nlohmann::json* value = Find(key);
    if (!value) return fallback;
    if (value->is_boolean()) return value->get<bool>();
    // The integers 0 and 1 are accepted as false and true; 2 or 1.0 is reported.
    if (value->is_number_integer() && (*value == 0 || *value == 1)) return *value == 1;
    ReportError(key, "expected true or false, got " + value->dump());
    return fallback;
}

std::string ComponentData::GetString(std::string_view key, std::string fallback) const {
    const nlohmann::json* value = Find(key);
    if (!value) return fallback;
    if (value->is_string()) return value->get<std::string>();
    ReportError(key, "expected a text, got " + value->dump());
    return fallback;
}

Vector2 ComponentData::GetVector2(std::string_view key, Vector2 fallback) const {
    const nlohmann::json* value = Find(key);
    if (!value) return fallback;
    float v[2];
    if (ReadFloats(*value, v, 2, 2)) return {v[0], v[1]};
    ReportError(key, "expected [x, y], got " + value->dump());
    return fallback;
}

Vector3 ComponentData::GetVector3(std::string_view key, Vector3 fallback) const {
    const nlohmann::json* value = Find(key);
    if (!value) return fallback;
    float v[3];
    if (ReadFloats(*value, v, 3, 3)) return {v[0], v[1], v[2]};
    ReportError(key, "expected [x, y, z], got " + value->dump());
    return fallback;
}

Color ComponentData::GetColor(std::string_view key, Color fallback) const {
    const nlohmann::json* value = Find(key);
    if (!value) return fallback;
    float v[4] = {1, 1, 1, 1};
    // With three numbers v[3] keeps its initial 1, so the colour is opaque. Numbers are not
    // limited to 0..1 here.
    if (ReadFloats(*value, v, 3, 4)) return {v[0], v[1], v[2], v[3]};
    Color parsed;
    if (value->is_string() && ParseHexColor(value->get<std::string>(), parsed)) return parsed;
    ReportError(key, "expected [r, g, b, a] or \"#RRGGBB\", got " + value->dump());
    return fallback;
}

std::vector<int> ComponentData::GetInts(std::string_view key) const {
    std::vector<int> out;
    const nlohmann::json* value = Find(key);
    if (!value) return out;
    if (!value->is_array()) {
        ReportError(key, "expected a list of whole numbers");
        return out;
    }
    for (const auto& item : *value) {
        // A bad entry is reported and skipped, so the result can be shorter than the list and
        // later values move up: [1, "a", 3] gives {1, 3}.
        if (!item.is_number_integer()) {
            ReportError(key, "expected whole numbers, got " + item.dump());
            continue;
        }
        out.push_back(item.get<int>());
    }
    return out;
}

std::vector<std::string> ComponentData::GetStrings(std::string_view key) const {
    std::vector<std::string> out;
    const nlohmann::json* value = Find(key);
    if (!value) return out;
    if (!value->is_array()) {
        ReportError(key, "expected a list of texts");
        return out;
    }
    for (const auto& item : *value) {
        if (!item.is_string()) {
            ReportError(key, "expected texts, got " + item.dump());
            continue;
        }
        out.push_back(item.get<std::string>());
    }
    return out;
}

// Null and "" mean no reference and return nullptr without an error. A path that finds nothing is
// reported, and so is every non-empty path when no resolver was given.
GameObject* ComponentData::Resolve(std::string_view field, const nlohmann::json& value) const {
    if (value.is_null()) return nullptr;
    if (!value.is_string()) {
        ReportError(field, "expected an object path, got " + value.dump());
        return nullptr;
    }
    const std::string& path = value.get_ref<const std::string&>();
    if (path.empty()) return nullptr;
    GameObject* found = mResolver ? mResolver->Resolve(path) : nullptr;
    if (!found) ReportError(field, "no object at '" + path + "'");
    return found;
}

Handle<GameObject> ComponentData::GetObjectRef(std::string_view key) const {
    const nlohmann::json* value = Find(key);
    return value ? Handle<GameObject>(Resolve(key, *value)) : Handle<GameObject>{};
}

std::vector<Handle<GameObject>> ComponentData::GetObjectRefs(std::string_view key) const {
    std::vector<Handle<GameObject>> refs;
    const nlohmann::json* value = Find(key);
    if (!value) return refs;
    if (!value->is_array()) {
        ReportError(key, "expected a list of object paths");
        return refs;
    }
    // Each entry yields one handle, even when it resolves to nothing, so positions match the JSON
    // list, unlike GetInts and GetStrings, which skip bad entries.
    for (const auto& item : *value)
        refs.emplace_back(Resolve(key, item));
    return refs;
}

std::string ComponentData::Demangle(const char* name) {
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, hence std::free as the deleter. A non-zero status
    // falls back to the raw name, so the message still names the type.
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                                    std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(name);
}

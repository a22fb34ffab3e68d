/*
 * Resolves a setting through layers: the override for this run, then the environment, the loaded
 * file, the declared default, and last the default passed to the getter. The layers live in one
 * SettingsState that the static methods share. Declare has to run before Load, because Load adds
 * the declared keys that the file lacks and saves the result. The typed getters take raw JSON from
 * Find, and each has its own rules for converting it or falling back.
 */
#include "platform/outside/Settings.h"

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "platform/engine/Debug.h"

namespace {

// The std::less<> comparators let a string_view be looked up without building a string. file
// starts as an empty object, so Find can search it even before Load.
struct SettingsState {
    std::map<std::string, nlohmann::json, std::less<>> defaults;
    std::set<std::string, std::less<>> secrets;
    nlohmann::json file = nlohmann::json::object();
    std::map<std::string, nlohmann::json, std::less<>> overrides;
    std::filesystem::path path;
};

// Built at the first call, so it is ready whatever order static objects are initialised in.
SettingsState& State() {
    static SettingsState state;
    return state;
}

std::string EnvName(std::string_view key) {
    std::string name = "COINPUSHER_";
    // The cast to unsigned char is needed because toupper is undefined for negative char values.
    // As an example, "store_fail" becomes COINPUSHER_STORE_FAIL.
    for (char c : key) name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

// Environment values are text; read them as the kind of the declared default.
nlohmann::json FromEnvText(const std::string& text, const nlohmann::json& like) {
    try {
        // The match is case-sensitive, and other text reads as false.
        if (like.is_boolean()) return text == "1" || text == "true" || text == "yes";
        // Integers are tested first because is_number is true for them too; "3" would otherwise
        // come back as 3.0.
        if (like.is_number_integer()) return std::stoll(text);
        if (like.is_number()) return std::stod(text);
    } catch (const std::exception&) {
        Debug::LogWarning("settings: environment value is not a number, ignored");
        // Null tells Find to go on to the file's value.
        return nullptr;
    }
    return text;
}

// A settings file is a flat list of keys with small values. One nested deeper than this is damaged, and
// keeping it would cost a stack frame per level each time it is written back.
constexpr std::size_t kMaxDepth = 64;

// Walks the text without building it, and stops at the first level past kMaxDepth.
class DepthCheck final : public nlohmann::json_sax<nlohmann::json> {
public:
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return Enter(); }
    bool key(string_t&) override { return true; }
    bool end_object() override { return Leave(); }
    bool start_array(std::size_t) override { return Enter(); }
    bool end_array() override { return Leave(); }
    // Returning false makes malformed text fail the check as well.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    // The outermost object is level 1, so level 64 still passes and entering level 65 stops the
    // parse.
    bool Enter() { return ++mDepth <= kMaxDepth; }
    bool Leave() {
        --mDepth;
        return true;
    }
    std::size_t mDepth = 0;
};

bool ShallowEnough(const std::string& text) {
    DepthCheck check;
    return nlohmann::json::sax_parse(text, &check);
}

void MoveAside(const std::filesystem::path& path) {
    auto stamp = std::chrono::system_clock::now().time_since_epoch() / std::chrono::seconds(1);
    std::filesystem::path aside = path;
    aside += ".broken-" + std::to_string(stamp);
    std::error_code ec;
    // With an error_code a failed rename does not throw, so Load can carry on with the defaults.
    std::filesystem::rename(path, aside, ec);
    Debug::LogWarning("settings: " + path.string() + " could not be read; moved aside to " + aside.string() +
                      " and the defaults are used");
}

}  // namespace

// Declaring a key again replaces its default, but a secret mark stays until Reset.
void Settings::Declare(std::string_view key, nlohmann::json defaultValue, bool secret) {
    SettingsState& state = State();
    state.defaults[std::string(key)] = std::move(defaultValue);
    if (secret) state.secrets.insert(std::string(key));
}

void Settings::Load(const std::filesystem::path& dataDir) {
    SettingsState& state = State();
    state.path = dataDir / "settings.json";
    // Nothing from an earlier Load is kept; overrides and declarations are.
    state.file = nlohmann::json::object();

    if (std::ifstream in{state.path}) {
        std::stringstream text;
        text << in.rdbuf();
        // Text that fails the check becomes null and text that fails to parse becomes a discarded
        // value. Neither is an object, so both end up moved aside, as does a valid file whose top
        // level is an array.
        nlohmann::json parsed = ShallowEnough(text.str()) ? nlohmann::json::parse(text.str(), nullptr, false)
                                                          : nlohmann::json();
        if (parsed.is_object()) {
            state.file = std::move(parsed);
        } else {
            // Closed first, since some systems refuse to rename an open file.
            in.close();
            MoveAside(state.path);
        }
    }

    // Fill in what the file lacks. Secrets are listed empty: their values are the installer's to add.
    bool changed = !std::filesystem::exists(state.path);
    // Only missing keys are added, so the file's own values, undeclared keys included, survive the
    // rewrite.
    for (const auto& [key, value] : state.defaults) {
        if (state.file.contains(key)) continue;
        state.file[key] = state.secrets.count(key) ? nlohmann::json("") : value;
        changed = true;
    }
    if (!changed) return;
    std::ofstream out{state.path, std::ios::trunc};
    if (!out) {
        Debug::LogWarning("settings: cannot write " + state.path.string());
        return;
    }
    out << state.file.dump(2) << '\n';
}

// Clears the path too, so FilePath is empty until the next Load.
void Settings::Reset() { State() = SettingsState{}; }

void Settings::Override(std::string_view key, nlohmann::json value) {
    State().overrides[std::string(key)] = std::move(value);
}

std::optional<nlohmann::json> Settings::Find(std::string_view key) {
    SettingsState& state = State();
    if (auto it = state.overrides.find(key); it != state.overrides.end()) return it->second;

    auto declared = state.defaults.find(key);
    // An undeclared key gets a string as its model, so its environment text is taken unchanged.
    const nlohmann::json like = declared != state.defaults.end() ? declared->second : nlohmann::json("");
    if (const char* env = std::getenv(EnvName(key).c_str())) {
        nlohmann::json value = FromEnvText(env, like);
        if (!value.is_null()) return value;
    }
    // A null in the file counts as not set and gives way to the declared default.
    if (auto it = state.file.find(key); it != state.file.end() && !it->is_null()) return *it;
    if (declared != state.defaults.end()) return declared->second;
    return std::nullopt;
}

std::string Settings::GetString(std::string_view key, std::string_view defaultValue) {
    auto value = Find(key);
    if (!value) return std::string(defaultValue);
    if (value->is_string()) return value->get<std::string>();
    // Other kinds come back as their JSON text: 5 gives "5" and true gives "true".
    return value->dump();
}

int Settings::GetInt(std::string_view key, int defaultValue) {
    auto value = Find(key);
    // A fraction is cut off, so 2.9 gives 2. Text such as "42" is parsed below, and text that is
    // no number, or one too large for int, gives the default.
    if (value && value->is_number()) return value->get<int>();
    if (value && value->is_string()) {
        try {
            return std::stoi(value->get<std::string>());
        } catch (const std::exception&) {
        }
    }
    return defaultValue;
}

double Settings::GetDouble(std::string_view key, double defaultValue) {
    auto value = Find(key);
    // Unlike GetInt, this does not parse text: a quoted "1.5" in the file gives the default.
    if (value && value->is_number()) return value->get<double>();
    return defaultValue;
}

bool Settings::GetBool(std::string_view key, bool defaultValue) {
    auto value = Find(key);
    if (value && value->is_boolean()) return value->get<bool>();
    // Any number but zero is true; text gives the default.
    if (value && value->is_number()) return value->get<double>() != 0;
    return defaultValue;
}

bool Settings::IsSecret(std::string_view key) { return State().secrets.count(key) > 0; }

std::filesystem::path Settings::FilePath() { return State().path; }

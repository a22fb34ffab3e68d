/*
 * Reads tables and cells strictly: a cell becomes text, the numeric readers trim it, and
 * std::from_chars must then consume all that is left, or a TableError is thrown. GetInt and
 * GetLong share one template and differ only in width, GetFloat takes the same steps and also
 * demands a finite result, and GetString stops at the text.
 */
#include "core/DataMgr.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "core/TableError.h"
#include "core/TableRow.h"
#include "economy/CoinCtrl.h"
#include "platform/engine/Resources.h"

std::vector<CRewardPool> DataMgr::s_RewardPoolList;

namespace {

// The text a table cell stands for: strings as they are, numbers as written.
std::string TextForm(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    // A boolean becomes "true" or "false", which GetString returns and the numeric readers refuse.
    // Null, lists and objects fall through to the throw.
    if (value.is_number() || value.is_boolean()) return value.dump();
    throw TableError("not a value: " + value.dump());
}

// The number's digits without surrounding blanks and without a leading "+" (which from_chars refuses).
std::string_view NumberText(const std::string& text) {
    // The view points into the caller's string, so that string must outlive it; this is why the
    // parsers keep the text in a named local.
    std::string_view view = text;
    while (!view.empty() && (view.front() == ' ' || view.front() == '\t'))
        view.remove_prefix(1);
    while (!view.empty() && (view.back() == ' ' || view.back() == '\t'))
        view.remove_suffix(1);
    // "+5" becomes "5". "+-5" keeps its plus and is refused instead of being read as -5, and so is
    // a lone "+".
    if (view.size() > 1 && view.front() == '+' && view[1] != '-') view.remove_prefix(1);
    return view;
}

template <typename Int>
Int ParseInteger(const nlohmann::json& value) {
    const std::string text = TextForm(value);
    const std::string_view digits = NumberText(text);
    Int result{};
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), result);
    if (error == std::errc::result_out_of_range) throw TableError("out of range: " + value.dump());
    // Parsing stops at the first character that does not fit, so "12.5" and even 12.0 leave a rest
    // and are refused. 3000000000 is out of range for GetInt but fits GetLong.
    if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) {
        throw TableError("not an integer: " + value.dump());
    }
    return result;
}

}  // namespace

nlohmann::json DataMgr::LoadTableJsonData(const std::string& name) {
    std::optional<nlohmann::json> table = Resources::LoadJson("JsonFile/" + name);
    if (!table) throw TableError(name, TableError::kNoRow, "", "", "missing or not valid JSON");
    if (!table->is_array()) throw TableError(name, TableError::kNoRow, "", "", "not a list of rows");
    // Moves the table out of the optional; returning *table would copy every row.
    return std::move(*table);
}

int DataMgr::GetInt(const nlohmann::json& value) {
    return ParseInteger<int32_t>(value);
}

int64_t DataMgr::GetLong(const nlohmann::json& value) {
    return ParseInteger<int64_t>(value);
}

float DataMgr::GetFloat(const nlohmann::json& value) {
    const std::string text = TextForm(value);
    const std::string_view digits = NumberText(text);
    float result = 0.0f;
    auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), result, std::chars_format::general);
    if (error == std::errc::result_out_of_range) throw TableError("out of range: " + value.dump());
    // from_chars accepts "inf" and "nan" as floats, so the finiteness test is what keeps them out.
    if (error != std::errc() || end != digits.data() + digits.size() || digits.empty() ||
        !std::isfinite(result)) {
        throw TableError("not a number: " + value.dump());
    }
    return result;
}

std::string DataMgr::GetString(const nlohmann::json& value) {
    // Null reads as empty text here, while the numeric readers throw on it.
    if (value.is_null()) return "";
    return TextForm(value);
}

void DataMgr::Init() {
    if (CoinCtrl::sInstance) CoinCtrl::sInstance->InitJsonData();
    InitRewardPool();
}

void DataMgr::InitRewardPool() {
    const std::string name = "DazoZeva_Zorbit";
    const nlohmann::json table = LoadTableJsonData(name);
    // Read everything first: a broken row leaves the list as it was.
    std::vector<CRewardPool> rows;
    rows.reserve(table.size());
    for (size_t i = 0; i < table.size(); ++i)
        rows.emplace_back(TableRow(name, static_cast<int>(i), table[i]));
    s_RewardPoolList = std::move(rows);
}

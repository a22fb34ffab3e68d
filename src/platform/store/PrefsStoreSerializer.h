#pragma once

#include <exception>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/store/CborWriter.h"
#include "platform/store/PrefsTypeName.h"

// Keeps whole objects (the board save) under one key: the object goes through nlohmann's to_json /
// from_json (found by ADL, so each record defines its own), is wrapped with its type name, written as
// CBOR and stored as Base64 text. Anything that does not read back as the requested type is deleted
// with a warning, and the caller starts from nothing.
class PrefsStoreSerializer {
public:
    // False (and logged) when the object could not be serialised; the key is then left as it was.
    template <class T>
    static bool Save(std::string_view name, const T& obj) {
        try {
            CborWriter out;
            BeginEnvelope(out, PrefsTypeName<T>::Get());
            Write(out, obj);
            Store(name, out);
            return true;
        } catch (const std::exception& error) {
            ReportSaveFailure(name, error.what());
            return false;
        }
    }

    // nullopt when the key is absent, or after deleting a value that cannot be read back.
    template <class T>
    static std::optional<T> Load(std::string_view name) {
        std::optional<nlohmann::json> data = LoadData(name, PrefsTypeName<T>::Get());
        if (!data) return std::nullopt;
        std::optional<T> obj = Convert<T>(*data);
        if (!obj) Discard(name);
        return obj;
    }

    // As Load, but what cannot be read back stays in the store and goes unreported: a look before the
    // owner's own Load, which deletes and reports it.
    template <class T>
    static std::optional<T> Peek(std::string_view name) {
        std::optional<nlohmann::json> data = ReadData(name, PrefsTypeName<T>::Get());
        return data ? Convert<T>(*data) : std::nullopt;
    }

    // The stored text of data tagged with typeName, without the store (tests, tools).
    static std::string Encode(std::string_view typeName, const nlohmann::json& data);

private:
    template <class T>
    struct IsList : std::false_type {};
    template <class E, class A>
    struct IsList<std::vector<E, A>> : std::true_type {};
    template <class T>
    struct IsTextMap : std::false_type {};
    template <class V, class C, class A>
    struct IsTextMap<std::map<std::string, V, C, A>> : std::true_type {};

    // Lists and text-keyed maps are written element by element, exactly as their JSON tree would be, so
    // a board of hundreds of records never exists as one big tree.
    template <class T>
    static void Write(CborWriter& out, const T& obj) {
        if constexpr (IsList<T>::value && !std::is_same_v<T, std::vector<bool>>) {
            out.ArrayHead(obj.size());
            for (const auto& element : obj)
                Write(out, element);
        } else if constexpr (IsTextMap<T>::value) {
            out.MapHead(obj.size());
            for (const auto& [key, element] : obj) {
                out.Text(key);
                Write(out, element);
            }
        } else {
            out.Value(nlohmann::json(obj));
        }
    }

    template <class T>
    static std::optional<T> Convert(const nlohmann::json& data) {
        try {
            return data.template get<T>();
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }

    static void BeginEnvelope(CborWriter& out, std::string_view typeName);
    static void Store(std::string_view name, const CborWriter& out);
    static std::optional<nlohmann::json> LoadData(std::string_view name, std::string_view typeName);
    // The data under name when it is there and tagged typeName; nullopt otherwise, changing nothing.
    static std::optional<nlohmann::json> ReadData(std::string_view name, std::string_view typeName);
    static void Discard(std::string_view name);
    static void ReportSaveFailure(std::string_view name, std::string_view reason);
};

#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The name stored with a serialised object, so that reading it back as another type is caught.
// A record names itself with `static constexpr char kTypeName[] = "...";`; lists, maps and the basic
// values are named from their parts.
template <class T>
struct PrefsTypeName;

template <class T>
concept NamedPrefsRecord = requires {
    T::kTypeName;
};

template <NamedPrefsRecord T>
struct PrefsTypeName<T> {
    static std::string Get() { return std::string(T::kTypeName); }
};

template <class T>
struct PrefsTypeName<std::vector<T>> {
    static std::string Get() { return "list<" + PrefsTypeName<T>::Get() + ">"; }
};

template <class K, class V>
struct PrefsTypeName<std::map<K, V>> {
    static std::string Get() {
        return "map<" + PrefsTypeName<K>::Get() + "," + PrefsTypeName<V>::Get() + ">";
    }
};

#define COINPUSHER_PREFS_TYPE_NAME(Type, Name)    \
    template <>                                   \
    struct PrefsTypeName<Type> {                  \
        static std::string Get() { return Name; } \
    }

COINPUSHER_PREFS_TYPE_NAME(bool, "bool");
COINPUSHER_PREFS_TYPE_NAME(int32_t, "int");
COINPUSHER_PREFS_TYPE_NAME(int64_t, "long");
COINPUSHER_PREFS_TYPE_NAME(float, "float");
COINPUSHER_PREFS_TYPE_NAME(double, "double");
COINPUSHER_PREFS_TYPE_NAME(std::string, "string");

#undef COINPUSHER_PREFS_TYPE_NAME

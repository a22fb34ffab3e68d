/*
 * Builds a set of animation states from JSON. Load finds the resource and hands the parsed object
 * to Parse, which reads states first and then transitions, because a transition is kept only when
 * its target is already in the set. Each track goes through ReadKeys, which fills curves for
 * numeric properties and time-sorted lists for sprites and flags. The helpers return their
 * problems as values, and Parse logs them and goes on with the next entry.
 */
#include "platform/widgets/animation/AnimationClipSet.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"

namespace {

// Fields read without throwing: a missing field or one of the wrong type gives the fallback.
bool BoolField(const nlohmann::json& object, const char* key, bool fallback) {
    auto it = object.find(key);
    return it != object.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

std::string TextField(const nlohmann::json& object, const char* key, const std::string& fallback) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : fallback;
}

// Names must match exactly, in lower case. An empty name, which Parse passes for a missing or
// non-text property, gives nullopt like other unknown ones.
std::optional<AnimationTrack::Property> ParseProperty(const std::string& name) {
    if (name == "position") return AnimationTrack::Property::Position;
    if (name == "scale") return AnimationTrack::Property::Scale;
    if (name == "rotation") return AnimationTrack::Property::Rotation;
    if (name == "alpha") return AnimationTrack::Property::Alpha;
    if (name == "sprite") return AnimationTrack::Property::Sprite;
    if (name == "active") return AnimationTrack::Property::Active;
    return std::nullopt;
}

// One key as (time, value, easing) whatever its written form.
bool SplitKey(const nlohmann::json& k, const nlohmann::json*& t, const nlohmann::json*& v,
              const nlohmann::json*& e) {
    // Clearing all three first makes a key in neither form fail the check at the end. The pointers
    // lead into k, so they are usable only while that JSON lives.
    t = v = e = nullptr;
    if (k.is_object()) {
        if (k.contains("t")) t = &k["t"];
        if (k.contains("v")) v = &k["v"];
        if (k.contains("ease")) e = &k["ease"];
    } else if (k.is_array() && (k.size() == 2 || k.size() == 3)) {
        t = &k[0];
        v = &k[1];
        if (k.size() == 3) e = &k[2];
    }
    // The value's type is not checked here because it depends on the track's property; ReadKeys
    // does that.
    return t && v && t->is_number();
}

// Reads a track's keys; "" on success, else what is wrong.
std::string ReadKeys(const nlohmann::json& keys, AnimationTrack& track) {
    if (!keys.is_array() || keys.empty()) return "\"keys\" must be a non-empty list";
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const nlohmann::json *t, *v, *e;
        const std::string where = "key " + std::to_string(i);
        // An error returns at once with the earlier keys already in the track, so the caller must
        // drop the whole track, as Parse does.
        if (!SplitKey(keys[i], t, v, e)) return where + " needs a time and a value";
        const float time = t->get<float>();
        Easing::Type ease = Easing::Type::Linear;
        // Sprite and active keys store no easing, but one that is given is still checked, and an
        // unknown name rejects the track.
        if (e) {
            const std::optional<Easing::Type> parsed =
                e->is_string() ? Easing::Parse(e->get<std::string>()) : std::nullopt;
            if (!parsed) return where + " has an unknown easing " + e->dump();
            ease = *parsed;
        }
        switch (track.property) {
            case AnimationTrack::Property::Sprite:
                if (!v->is_string()) return where + " needs a sprite name";
                track.sprites.emplace_back(time, v->get<std::string>());
                break;
            case AnimationTrack::Property::Active:
                if (!v->is_boolean()) return where + " needs true or false";
                track.flags.emplace_back(time, v->get<bool>());
                break;
            case AnimationTrack::Property::Position:
            case AnimationTrack::Property::Scale:
                if (v->is_array() && v->size() == 2 && (*v)[0].is_number() && (*v)[1].is_number()) {
                    // Both axes get the same time and easing, so the two curves always have
                    // matching keys.
                    track.x.AddKey({time, (*v)[0].get<float>(), ease});
                    track.y.AddKey({time, (*v)[1].get<float>(), ease});
                } else if (v->is_number() && track.property == AnimationTrack::Property::Scale) {
                    track.x.AddKey({time, v->get<float>(), ease});
                    track.y.AddKey({time, v->get<float>(), ease});
                } else {
                    return where + " needs an [x, y] value";
                }
                break;
            case AnimationTrack::Property::Rotation:
            case AnimationTrack::Property::Alpha:
                if (!v->is_number()) return where + " needs a number";
                // One-number tracks fill x alone and leave y empty.
                track.x.AddKey({time, v->get<float>(), ease});
                break;
        }
    }
    // Curves sort their keys as they are added, but these two lists are filled in file order. The
    // stable sort keeps keys with equal times in the order they were written.
    auto byTime = [](const auto& a, const auto& b) { return a.first < b.first; };
    std::stable_sort(track.sprites.begin(), track.sprites.end(), byTime);
    std::stable_sort(track.flags.begin(), track.flags.end(), byTime);
    return {};
}

// Relies on the sorting at the end of ReadKeys: back() is the latest key only in a sorted list.
float LastKeyTime(const AnimationTrack& track) {
    float last = std::max(track.x.duration(), track.y.duration());
    if (!track.sprites.empty()) last = std::max(last, track.sprites.back().first);
    if (!track.flags.empty()) last = std::max(last, track.flags.back().first);
    return last;
}

}  // namespace

std::optional<AnimationClipSet> AnimationClipSet::Load(std::string_view name) {
    // The name "door" leads to "animations/door.json".
    const std::string resource = "animations/" + std::string(name) + ".json";
    if (!Resources::Exists(resource)) {
        Debug::LogError("animation clips '" + std::string(name) + "' not found (" + resource + ")");
        return std::nullopt;
    }
    std::optional<nlohmann::json> json = Resources::LoadJson(resource);
    if (!json) return std::nullopt;
    if (!json->is_object()) {
        Debug::LogError("animation clips " + resource + " must be a JSON object");
        return std::nullopt;
    }
    return Parse(*json, resource);
}

AnimationClipSet AnimationClipSet::Parse(const nlohmann::json& json, const std::string& origin) {
    AnimationClipSet set;
    // This only logs; leaving out the broken entry is up to the code that calls it.
    auto fault = [&](const std::string& where, const std::string& problem) {
        Debug::LogError("animation clips " + origin + ", " + where + ": " + problem + "; skipped");
    };
    if (auto d = json.find("defaultState"); d != json.end() && d->is_string())
        set.mDefaultState = d->get<std::string>();
    const auto states = json.find("states");
    if (states != json.end() && states->is_object()) {
        for (const auto& [name, desc] : states->items()) {
            const std::string where = "state '" + name + "'";
            if (!desc.is_object()) {
                fault(where, "must be an object");
                continue;
            }
            AnimationClip clip;
            clip.name = name;
            clip.loop = BoolField(desc, "loop", false);
            // The name is stored without a lookup, so a state may be followed by one that is
            // parsed after it. Find gives null for a name that has no state.
            if (auto n = desc.find("next"); n != desc.end() && n->is_string())
                clip.next = n->get<std::string>();
            // Collects the latest key time over the accepted tracks only; a skipped track does not
            // lengthen the state.
            float last = 0.0f;
            if (auto tracks = desc.find("tracks"); tracks != desc.end() && tracks->is_array()) {
                for (std::size_t i = 0; i < tracks->size(); ++i) {
                    const nlohmann::json& t = (*tracks)[i];
                    const std::string trackWhere = where + " track " + std::to_string(i);
                    // A track that is not an object gets an empty property name and is reported as
                    // an unknown property.
                    const std::string propertyName = t.is_object() ? TextField(t, "property", "") : "";
                    const std::optional<AnimationTrack::Property> property = ParseProperty(propertyName);
                    if (!property) {
                        fault(trackWhere, "unknown property '" + propertyName + "'");
                        continue;
                    }
                    AnimationTrack track;
                    track.property = *property;
                    track.path = TextField(t, "path", "");
                    if (track.property == AnimationTrack::Property::Active && track.path.empty()) {
                        fault(trackWhere, "an active track must name a child (\"path\")");
                        continue;
                    }
                    // A track without "keys" passes a null JSON value, which fails the list check
                    // in ReadKeys and so gets the same message as an empty list.
                    const std::string problem =
                        ReadKeys(t.contains("keys") ? t["keys"] : nlohmann::json(), track);
                    if (!problem.empty()) {
                        fault(trackWhere, problem);
                        continue;
                    }
                    last = std::max(last, LastKeyTime(track));
                    clip.tracks.push_back(std::move(track));
                }
            }
            // Without a usable "duration" the state lasts until its latest key: tracks ending at
            // 0.3 and 0.5 give 0.5. A given duration replaces this even when it is shorter, and
            // zero is accepted. A bad one is reported, but the state itself is kept.
            clip.duration = last;
            if (auto d = desc.find("duration"); d != desc.end()) {
                if (d->is_number() && d->get<float>() >= 0.0f) {
                    clip.duration = d->get<float>();
                } else {
                    fault(where + " \"duration\"", "must be a number of seconds");
                }
            }
            set.Add(std::move(clip));
        }
    } else if (states != json.end()) {
        fault("\"states\"", "must be an object of named states");
    }
    if (auto transitions = json.find("transitions"); transitions != json.end() && transitions->is_array()) {
        for (std::size_t i = 0; i < transitions->size(); ++i) {
            const nlohmann::json& t = (*transitions)[i];
            const std::string where = "transition " + std::to_string(i);
            // The contains checks must come before the lookups, since operator[] on a const JSON
            // object requires the key to exist.
            if (!t.is_object() || !t.contains("bool") || !t["bool"].is_string() || !t.contains("to") ||
                !t["to"].is_string()) {
                fault(where, "needs \"bool\" and \"to\"");
                continue;
            }
            AnimationTransition transition;
            transition.parameter = t["bool"].get<std::string>();
            // A transition that omits these fields fires on true and from any other state.
            transition.value = BoolField(t, "value", true);
            transition.from = TextField(t, "from", "*");
            transition.to = t["to"].get<std::string>();
            if (!set.Find(transition.to)) {
                fault(where, "goes to the unknown state '" + transition.to + "'");
                continue;
            }
            set.AddTransition(std::move(transition));
        }
    }
    // This waits until all states are in. Afterwards the default state is either empty or a name
    // that Find knows.
    if (!set.mDefaultState.empty() && !set.Find(set.mDefaultState)) {
        fault("\"defaultState\"", "names the unknown state '" + set.mDefaultState + "'");
        set.mDefaultState.clear();
    }
    return set;
}

const AnimationClip* AnimationClipSet::Find(std::string_view state) const {
    // The map's std::less<> compares a string_view directly, so no temporary string is built. The
    // pointer leads into the set and must not outlive it.
    auto it = mStates.find(state);
    return it == mStates.end() ? nullptr : &it->second;
}

void AnimationClipSet::Add(AnimationClip clip) {
    // The key is a separate copy because the clip is moved in the same call and must keep its own
    // name. A clip whose name is already present replaces the old one.
    std::string name = clip.name;
    mStates.insert_or_assign(std::move(name), std::move(clip));
}

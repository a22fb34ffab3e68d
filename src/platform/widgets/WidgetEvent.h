#pragma once

#include <functional>
#include <utility>
#include <vector>

// A list of listeners a widget calls when something happens to it (a click, a new value). Listeners may
// add or remove listeners while they run; the change applies from the next Invoke.
template <class... Args>
class WidgetEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for RemoveListener.
    int AddListener(Listener listener) {
        if (!listener) return 0;
        mListeners.push_back({++mLastId, std::move(listener)});
        return mLastId;
    }
    void RemoveListener(int id) {
        std::erase_if(mListeners, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { mListeners.clear(); }
    int listenerCount() const { return static_cast<int>(mListeners.size()); }

    void Invoke(Args... args) const {
        // A copy: a listener may destroy or rewire the widget that owns this event.
        const std::vector<Entry> listeners = mListeners;
        for (const Entry& entry : listeners)
            entry.listener(args...);
    }

private:
    struct Entry {
        int id;
        Listener listener;
    };
    std::vector<Entry> mListeners;
    int mLastId = 0;
};

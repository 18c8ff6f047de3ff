#pragma once

#include <string>

#include "engine/reflect/scene_event.h"

namespace tarn {

// A UI event with one text, as an object of its own so that the script can hold it or put another in its
// place. A file writes it as {"listeners": [...]}.
class TextClickEvent : public Object {
public:
    void AddListener(ActionOf<std::string> call) { listeners.AddListener(std::move(call)); }
    void RemoveListener(ActionOf<std::string> call) { listeners.RemoveListener(call); }
    void RemoveAllListeners() { listeners.RemoveAllListeners(); }
    // In place of every listener added at run time.
    void SetListener(ActionOf<std::string> call) {
        RemoveAllListeners();
        AddListener(std::move(call));
    }

    // By value, so that a listener may replace the event.
    static void Raise(std::shared_ptr<TextClickEvent> event, std::string text) {
        Required(event, "The click event").listeners(std::move(text));
    }

    SceneEvent<std::string> listeners;
};

}  // namespace tarn

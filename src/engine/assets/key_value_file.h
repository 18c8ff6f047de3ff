#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/json.h"

namespace tarn {

// What can be read of the key-value store's file, one JSON object of keys and values. It is read member by
// member, so a value that cannot be read costs that member alone, a file cut short keeps what came before
// the cut, and stray bytes before the object, a lost opening brace or more after its end cost nothing that
// can be read. Each problem is one line that gives the place: "line 4: ...".
struct KeyValueFile {
    static KeyValueFile Read(std::string_view text);

    struct Member {
        std::string key;
        Json value;
        int line;
        // The value as the file has it, so that it can be written back as it stands; without comments.
        std::string text;
    };

    std::vector<Member> members;
    std::vector<std::string> problems;
    // Nothing could be read: the text holds no object.
    bool unreadable = false;
};

}  // namespace tarn

#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/json.h"

namespace tarn {

// What can be read of the key-value store's file, one JSON object of keys and values. It is read member by
// member, so a value that cannot be read costs that member alone, and a file cut short keeps what came
// before the cut. Each problem is one line that gives the place: "line 4: ...".
struct KeyValueFile {
    static KeyValueFile Read(std::string_view text);

    struct Member {
        std::string key;
        Json value;
        int line;
    };

    std::vector<Member> members;
    std::vector<std::string> problems;
    // Nothing could be read: the text is not an object.
    bool unreadable = false;
};

}  // namespace tarn

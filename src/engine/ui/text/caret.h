#pragma once

namespace tarn {

struct TextRange {
    int start = 0, end = 0;
};

}  // namespace tarn

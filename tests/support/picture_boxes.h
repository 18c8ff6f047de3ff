#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/base/color.h"
#include "engine/render/pixel_texture.h"

// For tests that look at the player's screenshots: parts of a picture measured from its top left corner, as
// pictures are looked at.
namespace tarn {

struct Box {
    int left, top, width, height;
};

std::shared_ptr<PixelTexture> LoadPicture(const std::string& file);
Color PixelFromTop(const PixelTexture& picture, int x, int y);
Color PixelFromTop(const std::string& file, int x, int y);
// The sum of the differences of the colour channels.
float ColourDistance(Color a, Color b);

// The share of the box's pixels for which `test` holds, from 0 to 1. The box is cut to the picture.
template <class Test>
float ShareIn(const PixelTexture& picture, Box box, Test test) {
    const int left = std::max(box.left, 0), top = std::max(box.top, 0);
    const int right = std::min(box.left + box.width, picture.Width()),
              bottom = std::min(box.top + box.height, picture.Height());
    if (right <= left || bottom <= top) return 0;
    int count = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) count += test(PixelFromTop(picture, x, y));
    }
    return static_cast<float>(count) / static_cast<float>((right - left) * (bottom - top));
}

// Whether some pixel of the box passes the test. The box is cut to the picture.
template <class Test>
bool BoxHas(const PixelTexture& picture, Box box, Test test) {
    return ShareIn(picture, box, test) > 0;
}

template <class Test>
bool BoxHas(const std::string& file, Box box, Test test) {
    return BoxHas(*LoadPicture(file), box, test);
}

// Whether some pixel of the box has nearly this colour.
bool BoxHolds(const PixelTexture& picture, Box box, Color colour);
bool BoxHolds(const std::string& file, Box box, Color colour);

// Whether the colour shows in the box of the picture `shown` and not in that of the picture `gone`.
testing::AssertionResult ShowsOnlyIn(const std::string& shown, const std::string& gone, Box box,
                                     Color colour);

}  // namespace tarn

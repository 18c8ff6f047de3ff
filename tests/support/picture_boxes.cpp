#include "support/picture_boxes.h"

#include "engine/base/files.h"

namespace tarn {

std::shared_ptr<PixelTexture> LoadPicture(const std::string& file) {
    return PixelTexture::Decode(Files::ReadBytes(file));
}

Color PixelFromTop(const PixelTexture& picture, int x, int y) {
    return picture.Pixel(x, picture.Height() - 1 - y);
}

float ColourDistance(Color a, Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

bool BoxHolds(const PixelTexture& picture, Box box, Color colour) {
    return ShareIn(picture, box, [&](Color c) { return ColourDistance(c, colour) < 0.1f; }) > 0;
}

testing::AssertionResult ShowsOnlyIn(const std::string& shown, const std::string& gone, Box box,
                                     Color colour) {
    if (!BoxHolds(*LoadPicture(shown), box, colour))
        return testing::AssertionFailure() << "Nothing of it in " << shown;
    if (BoxHolds(*LoadPicture(gone), box, colour))
        return testing::AssertionFailure() << "Some of it in " << gone;
    return testing::AssertionSuccess();
}

}  // namespace tarn

#include "support/picture_boxes.h"

#include "engine/base/files.h"

namespace tarn {

std::shared_ptr<PixelTexture> LoadPicture(const std::string& file) {
    return PixelTexture::Decode(Files::ReadBytes(file));
}

Color PixelFromTop(const PixelTexture& picture, int x, int y) {
    return picture.Pixel(x, picture.Height() - 1 - y);
}

Color PixelFromTop(const std::string& file, int x, int y) {
    return PixelFromTop(*LoadPicture(file), x, y);
}

float ColourDistance(Color a, Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

bool BoxHolds(const PixelTexture& picture, Box box, Color colour) {
    return BoxHas(picture, box, [&](Color c) { return ColourDistance(c, colour) < 0.1f; });
}

bool BoxHolds(const std::string& file, Box box, Color colour) {
    return BoxHolds(*LoadPicture(file), box, colour);
}

testing::AssertionResult ShowsOnlyIn(const std::string& shown, const std::string& gone, Box box,
                                     Color colour) {
    if (!BoxHolds(shown, box, colour)) return testing::AssertionFailure() << "Nothing of it in " << shown;
    if (BoxHolds(gone, box, colour)) return testing::AssertionFailure() << "Some of it in " << gone;
    return testing::AssertionSuccess();
}

}  // namespace tarn

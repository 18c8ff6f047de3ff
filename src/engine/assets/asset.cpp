/*
 * Gives a text file's content as a view, which must not outlive the asset.
 */
#include "engine/assets/asset.h"

#include "engine/base/strings.h"

namespace tarn {

std::string_view TextAsset::Text() const {
    return WithoutByteOrderMark(AsText(bytes_));
}

}  // namespace tarn

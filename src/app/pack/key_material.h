#pragma once

#include <string>
#include <string_view>

#include "engine/base/bytes.h"

namespace tarn {

// What the shipped files are enciphered with. It follows from a phrase, so that every release of a game can
// be read by the applications that are already installed.
class KeyMaterial {
public:
    explicit KeyMaterial(std::string_view phrase);

    // The text of the built-in resource from which the client takes it.
    const std::string& Resource() const { return resource_; }

    Bytes EncipherStartupFile(std::string_view text) const;
    Bytes EncipherScript(Bytes assembly) const;

private:
    std::string resource_, key_, iv_;
};

}  // namespace tarn

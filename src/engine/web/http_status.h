#pragma once

#include <string>

namespace tarn {

// Code and standard reason, as in "404 Not Found". A server's own reason is not used: it may be missing (it
// always is in HTTP/2) or anything at all, and callers tell errors apart by their text.
std::string StatusText(int status);

}  // namespace tarn

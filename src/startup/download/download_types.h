#pragma once

namespace tarn {

class TypeRegistry;

// Downloads, text requests and the zip extractor.
void DescribeDownloadTypes(TypeRegistry& types);

}  // namespace tarn

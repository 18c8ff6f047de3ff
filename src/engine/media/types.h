/*
 * Declares the one call that registers the media types and sound importers.
 */
#pragma once

namespace tarn {

class TypeRegistry;

void DescribeMediaTypes(TypeRegistry& types);

}  // namespace tarn

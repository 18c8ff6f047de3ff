#pragma once

// The runtime's opaque types, so that its headers stay out of ours. Its collector moves objects, but scans
// the native stack: a MonoObject* is safe in a local variable and nowhere else.
using MonoClass = struct _MonoClass;
using MonoDomain = struct _MonoDomain;
using MonoImage = struct _MonoImage;
using MonoMethod = struct _MonoMethod;
using MonoObject = struct _MonoObject;

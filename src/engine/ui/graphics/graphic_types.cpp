/*
 * Enters the UI's graphics types in the type registry, each with its base, its members and the
 * names they go by. The names are strings of their own, so renaming a C++ member does not change
 * them. Graphic is described before Image and RawImage, and the enums before the Image properties
 * that use them.
 */
#include "engine/reflect/describe.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/gradient.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/mesh_effect.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/toolkit_types.h"

namespace tarn {

void DescribeGraphicTypes(TypeRegistry& types) {
    types.Describe<GradientKey>("GradientKey")
        .Field("time", &GradientKey::time)
        .Field("color", &GradientKey::color);
    // The keys are a bare field: whoever writes them must keep them in order of time, which
    // Evaluate relies on.
    types.Describe<Gradient>("Gradient").Field("keys", &Gradient::keys);

    // Colour and material go through their setters, so a write also marks the graphic dirty.
    // `catchesPointer` can be a bare field because neither mesh nor material depends on it.
    // UseNativeSize is virtual, so the pointer reaches the override in Image or RawImage.
    types.Describe<Graphic, Component>("Graphic")
        .Property("color", &Graphic::GetColor, &Graphic::SetColor, kStored | kBound)
        .Property("material", &Graphic::GetMaterial, &Graphic::SetMaterial, kStored | kBound)
        .Field("catchesPointer", &Graphic::catchesPointer, kStored | kBound)
        .Method("UseNativeSize", &Graphic::UseNativeSize, kBound)
        .Method("MarkAllDirty", &Graphic::MarkAllDirty, kBound);
    types.Describe<MeshEffect, Component>("MeshEffect");

    // A new enumerator needs its pair here to have a name.
    types.DescribeEnum<ImageMode>(
        "ImageMode",
        {{"Simple", ImageMode::Simple}, {"Sliced", ImageMode::Sliced}, {"Filled", ImageMode::Filled}});
    types.DescribeEnum<FillDirection>("FillDirection",
                                      {{"LeftToRight", FillDirection::LeftToRight},
                                       {"RightToLeft", FillDirection::RightToLeft},
                                       {"BottomToTop", FillDirection::BottomToTop},
                                       {"TopToBottom", FillDirection::TopToBottom},
                                       {"Clockwise", FillDirection::Clockwise},
                                       {"CounterClockwise", FillDirection::CounterClockwise}});
    // Going through SetFillAmount keeps the amount within 0 to 1: a written 1.5 is held as 1.
    types.Describe<Image, Graphic>("Image")
        .Property("sprite", &Image::GetSprite, &Image::SetSprite, kStored | kBound)
        .Property("mode", &Image::Mode, &Image::SetMode, kStored | kBound)
        .Property("keepsShape", &Image::KeepsShape, &Image::SetKeepsShape, kStored | kBound)
        .Property("fillDirection", &Image::GetFillDirection, &Image::SetFillDirection, kStored | kBound)
        .Property("fillAmount", &Image::FillAmount, &Image::SetFillAmount, kStored | kBound)
        .Method("SetFillAmount", &Image::SetFillAmount);

    types.Describe<RawImage, Graphic>("RawImage")
        .Property("texture", &RawImage::GetTexture, &RawImage::SetTexture, kStored | kBound)
        .Property("uvRect", &RawImage::UvRect, &RawImage::SetUvRect, kStored | kBound);
}

}  // namespace tarn

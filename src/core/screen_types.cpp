/*
 * Registers the sound and UI classes in a TypeRegistry under string names, so that code holding
 * only a name can find a type and its members. A Describe call gives the C++ type, its bases and
 * its name, and the chained calls add members to that description. Overloads that share a name and
 * calls that need adapting go through casts or small lambdas. DescribeCoreScreenTypes is the way
 * in, and the two helpers keep no state, writing only to the registry they are handed.
 */
#include "core/sound/sound_component.h"
#include "core/sound/sound_root.h"
#include "core/sound/sound_widgets.h"
#include "core/sound/video_player_ctr.h"
#include "core/types.h"
#include "core/ui/ui_root.h"
#include "core/ui/ui_view.h"
#include "engine/reflect/describe.h"
#include "engine/reflect/type_info.h"
#include "engine/ui/graphics/raw_image.h"

namespace tarn {
namespace {

void DescribeSound(TypeRegistry& types) {
    using enum TFW::SoundLayer;
    // The values can be combined as bits, and ALL covers the bits of the four layers. Stop
    // therefore takes ALL as the whole set, while Play given ALL finds no source for it and only
    // logs an error.
    types.DescribeEnum<TFW::SoundLayer>(
        "TFW.SoundLayer",
        {{"None", None}, {"UI", UI}, {"BG", BG}, {"Game", Game}, {"Guide", Guide}, {"ALL", ALL}});
    types.Describe<TFW::ISoundComponent>("TFW.ISoundComponent")
        .Method("Play", &TFW::ISoundComponent::Play, kBound)
        .Method("Stop", &TFW::ISoundComponent::Stop, kBound)
        .Method("Multiply", &TFW::ISoundComponent::Multiply, kBound)
        .Method("StopMultiply", &TFW::ISoundComponent::StopMultiply, kBound)
        .Method("SetMute", &TFW::ISoundComponent::SetMute, kBound)
        .Method("SetVolume", &TFW::ISoundComponent::SetVolume, kBound);
    // Adds no members of its own: the six methods are described once, on the interface named here
    // as a base.
    types.Describe<TFW::SoundComponent, Object, TFW::ISoundComponent>("TFW.SoundComponent");

    // Instance is a static function here, hence StaticProperty, where UIRoot registers its own as
    // a StaticField. Video is not listed, so the description offers the video only through the
    // three methods.
    types.Describe<SoundRoot, Component>("SoundRoot")
        .StaticProperty("Instance", &SoundRoot::Instance, kBound)
        .Field("BG", &SoundRoot::BG, kBound)
        .Field("UI", &SoundRoot::UI, kBound)
        .Field("Game", &SoundRoot::Game, kBound)
        .Field("Guide", &SoundRoot::Guide, kBound)
        .Method("PlayVideo", &SoundRoot::PlayVideo, kBound)
        .Method("StopVideo", &SoundRoot::StopVideo, kBound)
        .Method("ResetVideoSound", &SoundRoot::ResetVideoSound, kBound);

    using PlayFile = void (VideoPlayerCtr::*)(Ref<RawImage>, const std::string&, Vector2, bool, Action);
    // Play is overloaded, so its plain address would be ambiguous. The cast picks the
    // five-argument form and the lambda wraps the one without arguments; both are registered as
    // "Play" and differ only in their parameters.
    types.Describe<VideoPlayerCtr, Component>("VideoPlayerCtr")
        .Method("Play", static_cast<PlayFile>(&VideoPlayerCtr::Play), kBound)
        .Method(
            "Play", [](VideoPlayerCtr& video) { video.Play(); }, kBound)
        .Method("Pause", &VideoPlayerCtr::Pause, kBound)
        .Method("Stop", &VideoPlayerCtr::Stop, kBound)
        .Method("Release", &VideoPlayerCtr::Release, kBound)
        .Method("VideoPath", &VideoPlayerCtr::VideoPath, kBound);

    // A component whose soundName is never set plays "yisell", the value the member starts with.
    types.Describe<SignClickSound, Component>("SignClickSound")
        .Field("soundName", &SignClickSound::soundName, kStored | kBound)
        .Method("OnClick", &SignClickSound::OnClick, kBound);
    types.Describe<SoundHelper, Component>("SoundHelper")
        .Field("audio", &SoundHelper::audio)
        .Field("clip", &SoundHelper::clip)
        .Method("PlaySound", &SoundHelper::PlaySound);
    types.Describe<SoundControl, Component>("SoundControl")
        .Field("audioList", &SoundControl::audioList)
        .Method("SetAudio_mute", &SoundControl::SetAudio_mute)
        .Method("SetAudio_volume", &SoundControl::SetAudio_volume);
    // The two markers have no members, so just their names and their base are registered.
    types.Describe<SoundSystem, Component>("SoundSystem");
    types.Describe<SignSerializableUI, Component>("SignSerializableUI");
}

void DescribeViews(TypeRegistry& types) {
    types.Describe<UIRoot, Component>("UIRoot")
        .StaticField("Instance", &UIRoot::Instance, kBound)
        .Field("startCheck", &UIRoot::startCheck, kStored | kBound)
        .Field("TrBgPanel", &UIRoot::TrBgPanel, kBound)
        .Field("UIPanel", &UIRoot::UIPanel, kBound)
        .Field("TrUIPanel", &UIRoot::TrUIPanel, kBound)
        .Field("StayPanel", &UIRoot::StayPanel, kBound)
        .Field("TrStayPanel", &UIRoot::TrStayPanel, kBound)
        .Field("GuideCanvas", &UIRoot::GuideCanvas, kBound)
        .Field("TrGuideCanvas", &UIRoot::TrGuideCanvas, kBound)
        .Field("NoticeCanvas", &UIRoot::NoticeCanvas, kBound)
        .Field("TrNoticeCanvas", &UIRoot::TrNoticeCanvas, kBound)
        .Field("TrBlurCanvas", &UIRoot::TrBlurCanvas, kBound)
        .Field("MaskCanvas", &UIRoot::MaskCanvas, kBound)
        .Field("TrMaskCanvas", &UIRoot::TrMaskCanvas, kBound)
        .Method("SetCanvasAlpha", &UIRoot::SetCanvasAlpha, kBound);

    types.Describe<KeyObjectData>("KeyObjectData")
        .Field("key", &KeyObjectData::key)
        .Field("obj", &KeyObjectData::obj);
    types
        .Describe<SerializableKeyObject, Component>("SerializableKeyObject")
        // A component cannot stand alone, so the script's own comes with an object.
        .Constructor([] {
            // Each call creates a new object, so two constructions never share one. What is
            // returned is the component, not the object that carries it.
            return &SceneObject::Create("SerializableKeyObject").AddComponent<SerializableKeyObject>();
        })
        .Field("data", &SerializableKeyObject::data)
        .Method("GetObject", &SerializableKeyObject::GetObject, kBound)
        .Method(
            "Get",
            [](SerializableKeyObject& keys, const TypeInfo& type, std::string_view key) {
                // The caller names the type it expects, and the test is made on the object found
                // under the key. The null check comes first because IsInstance needs an object to
                // look at. An unknown key and an object of another type both give null, so the
                // caller cannot tell the two apart.
                const Ref<Object> object = keys.GetObject(key);
                return object && type.IsInstance(*object) ? object : nullptr;
            },
            kBound | kGeneric);
    // SerializableKeyObject is named as the base, so GetObject and Get are not repeated here.
    types.Describe<UIView, SerializableKeyObject>("UIView").Method("InstanceID", &UIView::InstanceID, kBound);
    types.Describe<GetAllObj, Component>("GetAllObj").Field("objList", &GetAllObj::objList, kStored | kBound);
}

}  // namespace

// DescribeCoreTypes calls this as its last step.
void DescribeCoreScreenTypes(TypeRegistry& types) {
    DescribeSound(types);
    DescribeViews(types);
}

}  // namespace tarn

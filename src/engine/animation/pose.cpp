/*
 * Turns animated properties of scene objects into vectors of four numbers, changes those numbers
 * and writes them back. Sampling a clip binds each of its tracks to a channel on first use, and
 * tracks that reach the same property share one. Channels and values are parallel vectors that
 * only grow, so an index stays good for every clip. Rest, Sample and Mix touch just the numbers;
 * the objects change in Apply.
 */
#include "engine/animation/pose.h"

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/reflect/type_registry.h"

namespace tarn {
namespace {

// Nothing for a value that a clip cannot animate.
std::optional<Vector4> ToNumbers(const Value& value) {
    // A flag is 1 or 0 here and comes back as on above 0.5, so a blend from off to on switches
    // just after halfway.
    if (const auto* flag = value.GetIf<bool>()) return Vector4(*flag, 0, 0, 0);
    if (const auto* number = value.GetIf<float>()) return Vector4(*number, 0, 0, 0);
    if (const auto* vector = value.GetIf<Vector2>()) return Vector4(*vector, 0, 0);
    if (const auto* vector = value.GetIf<Vector3>()) return Vector4(*vector, 0);
    if (const auto* vector = value.GetIf<Vector4>()) return *vector;
    if (const auto* color = value.GetIf<Color>()) return Vector4(color->r, color->g, color->b, color->a);
    return {};
}

Value FromNumbers(Vector4 numbers, TypeKind kind) {
    // clang-format off
    switch (kind) {
        case TypeKind::Bool: return numbers.x > 0.5f;
        case TypeKind::Vector2: return Vector2(numbers);
        case TypeKind::Vector3: return Vector3(numbers);
        case TypeKind::Vector4: return numbers;
        case TypeKind::Color: return Color{numbers.x, numbers.y, numbers.z, numbers.w};
        default: return numbers.x;
    }
    // clang-format on
}

}  // namespace

Vector4 Pose::Channel::Read() const {
    const Transform& transform = target->GetTransform();
    // clang-format off
    switch (kind) {
        case Kind::Position: return {transform.LocalPosition(), 0};
        case Kind::Rotation: return {transform.LocalEulerAngles(), 0};
        case Kind::Scale: return {transform.LocalScale(), 0};
        case Kind::Active: return {target->Owner().IsSwitchedOn(), 0, 0, 0};
        // Find has turned away fields whose value gives no numbers, which is what value() relies
        // on.
        default: return ToNumbers(field->Get(target.Get())).value();
    }
    // clang-format on
}

void Pose::Channel::Write(Vector4 value) const {
    Transform& transform = target->GetTransform();
    // clang-format off
    switch (kind) {
        case Kind::Position: return transform.SetLocalPosition(value);
        case Kind::Rotation: return transform.SetLocalEulerAngles(value);
        case Kind::Scale: return transform.SetLocalScale(value);
        case Kind::Active: return target->Owner().SetActive(value.x > 0.5f);
        case Kind::Field: return field->Set(target.Get(), FromNumbers(value, field->type->kind));
    }
    // clang-format on
}

// From 350 to 10 degrees the difference is -340, which rounds to -1 turn; the target becomes 370,
// and halfway is 360 instead of 180.
Vector4 Pose::Channel::Blend(Vector4 from, Vector4 to, float weight) const {
    if (weight >= 1) return to;
    // Angles take the shorter way round.
    if (kind == Kind::Rotation) to -= 360.0f * glm::round((to - from) / 360.0f);
    return Lerp(from, to, weight);
}

void Pose::Rest() {
    for (size_t i = 0; i < channels_.size(); ++i) values_[i] = channels_[i].rest;
}

void Pose::Sample(const std::shared_ptr<Clip>& clip, float time) {
    // The map's key shares ownership of the clip, so the clip lives as long as its bindings.
    std::vector<int>& channels = bound_[clip];
    for (size_t i = 0; i < clip->tracks.size(); ++i) {
        // Tracks bind in order, so the list is filled in the first call. A -1 is remembered too: a
        // track that failed is not looked up or logged again.
        if (i == channels.size()) channels.push_back(Bind(clip->tracks[i], *clip));
        if (channels[i] < 0) continue;
        values_[channels[i]] = clip->tracks[i].Evaluate(clip->loop ? Repeat(time, clip->length) : time);
    }
}

// A weight of 0 keeps the sampled values. Channels bound after `earlier` was copied have no entry
// in it and move towards rest.
void Pose::Mix(const std::vector<Vector4>& earlier, float weight) {
    for (size_t i = 0; i < channels_.size(); ++i) {
        values_[i] =
            channels_[i].Blend(values_[i], i < earlier.size() ? earlier[i] : channels_[i].rest, weight);
    }
}

void Pose::Apply() const {
    // By index, because activating an object runs callbacks, which may sample this pose.
    for (size_t i = 0; i < channels_.size(); ++i) {
        // The channel is copied because a callback that samples this pose can bind new tracks, and
        // the vector may then move its elements.
        if (const Channel channel = channels_[i]; channel.target) channel.Write(values_[i]);
    }
}

std::optional<Pose::Channel> Pose::Channel::Find(SceneObject& object, const std::string& property) {
    if (property == "position") return Channel{object, Kind::Position};
    if (property == "rotation") return Channel{object, Kind::Rotation};
    if (property == "scale") return Channel{object, Kind::Scale};
    if (property == "active") return Channel{object, Kind::Active};

    // The last dot splits type from field, as in "ParticleEmitter.rate". Without a dot, npos + 1
    // wraps to 0 and the whole string is tried as both names.
    const size_t dot = property.rfind('.');
    const TypeInfo* type = Types().Find(property.substr(0, dot));
    const FieldInfo* field = type ? type->FindField(property.substr(dot + 1)) : nullptr;
    const Ref<Component> component = field ? object.GetComponent(*type) : nullptr;
    if (!component || !field->setter || !ToNumbers(field->Get(component.Get()))) return {};
    return Channel{component, Kind::Field, field};
}

int Pose::Bind(const ClipTrack& track, const Clip& clip) {
    // Models may share a clip without having all the parts that it moves.
    const Ref<SceneObject> object = track.path.empty() ? root_ : root_->FindChild(track.path);
    if (!object) return -1;
    std::optional<Channel> channel = Channel::Find(*object, track.property);
    if (!channel) {
        Log::Error("The clip {} cannot animate \"{}\" of {}", clip.Name(), track.property, object->Path());
        return -1;
    }
    // With two channels for one property, Apply would write it twice, and a channel left at rest
    // could undo the animated one.
    const auto same = std::ranges::find_if(channels_, [&](const Channel& known) {
        return known.target == channel->target && known.kind == channel->kind &&
               known.field == channel->field;
    });
    if (same != channels_.end()) return static_cast<int>(same - channels_.begin());

    // This pose has not written the property yet, so this is the object's own value.
    channel->rest = channel->Read();
    channels_.push_back(*channel);
    values_.push_back(channel->rest);
    return static_cast<int>(channels_.size()) - 1;
}

}  // namespace tarn

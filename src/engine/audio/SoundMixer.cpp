/*
 * Works out how loud and how high a mixer group plays by combining its settings with those of its
 * parents, and lets named parameters change them at run time. `OnAfterDeserialize` must accept the
 * groups first, because `EffectOf` follows parents without a limit.
 */
#include "engine/audio/SoundMixer.h"

namespace engine {
namespace {

constexpr float LoudestDecibels = 20.0f;

} // namespace

void SoundMixer::Describe(TypeBuilder<SoundMixer>& type) {
    type.Field("groups", &SoundMixer::groups);
}

void SoundMixer::Group::Describe(TypeBuilder<Group>& type) {
    type.Field("parent", &Group::parent)
        .Field("volume", &Group::volume)
        .Field("pitch", &Group::pitch)
        .Field("volumeParameter", &Group::volumeParameter)
        .Field("pitchParameter", &Group::pitchParameter);
}

bool SoundMixer::SetParameter(std::string_view name, float value) {
    // `GetParameter` turns down empty names, so groups without a parameter are not matched by one.
    if (std::isnan(value) || !GetParameter(name)) {
        return false;
    }
    // Groups may share a parameter, so the loop does not stop at the first. A volume of 25 is
    // stored as 20.
    for (auto& [groupName, group] : groups) {
        if (group.volumeParameter == name) {
            group.volume = Clamp(value, SilentDecibels, LoudestDecibels);
        }
        if (group.pitchParameter == name) {
            group.pitch = value;
        }
    }
    return true;
}

std::optional<float> SoundMixer::GetParameter(std::string_view name) const {
    for (const auto& [groupName, group] : groups) {
        if (!name.empty() && (group.volumeParameter == name || group.pitchParameter == name)) {
            return group.volumeParameter == name ? group.volume : group.pitch;
        }
    }
    return std::nullopt;
}

SoundMixer::Effect SoundMixer::EffectOf(std::string_view name) const {
    Effect effect;
    for (const Group* group = FindGroup(name); group != nullptr; group = FindGroup(group->parent)) {
        // Decibels become a factor: -20 gives 0.1, and a parent at -20 makes it 0.01. At the
        // silent limit the gain is exactly 0.
        effect.gain *= group->volume <= SilentDecibels ? 0.0f : std::pow(10.0f, group->volume / 20.0f);
        effect.pitch *= group->pitch;
    }
    return effect;
}

void SoundMixer::OnAfterDeserialize() {
    for (const auto& [name, first] : groups) {
        const Group* group = &first;
        // A sound chain reaches a group without a parent within as many steps as there are groups.
        // A missing parent leaves `group` null, and a circle leaves it at a group whose parent
        // still exists.
        for (std::size_t depth = 0; group != nullptr && depth < groups.size(); ++depth) {
            if (group->parent.empty()) {
                break;
            }
            group = FindGroup(group->parent);
        }
        if (group == nullptr || FindGroup(group->parent) != nullptr) {
            throw std::invalid_argument(
                fmt::format("the parents of mixer group \"{}\" are missing or form a circle", name));
        }
    }
}

const SoundMixer::Group* SoundMixer::FindGroup(std::string_view name) const {
    const auto found = groups.find(name);
    return found != groups.end() ? &found->second : nullptr;
}

} // namespace engine

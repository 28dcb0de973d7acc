/*
 * Picks clips by remembering the index of the one given out last. Next moves on from that index
 * and Draw picks afresh, both after Prepare has made it valid.
 */
#include "characters/surfaces/FootstepSoundMapping.h"

#include "core/utilities/Math.h"

using namespace engine;

namespace TarnwickFPSRuntime::SystemModules {

bool ClipRotation::Prepare() {
    // The list may have been replaced by a shorter one.
    if (index >= Length()) {
        index = 0;
    }
    return !clips.empty();
}

Ref<SoundClip> ClipRotation::Next() {
    if (!Prepare()) {
        return nullptr;
    }
    // With three clips and index 0, calls give clips 1, 2, 0. Prepare has ruled out a length of 0
    // for the modulo.
    index = (index + 1) % Length();
    return clips[index];
}

Ref<SoundClip> ClipRotation::Draw() {
    if (!Prepare()) {
        return nullptr;
    }
    index = CoreModules::Math::RandomValue(index, 0, Length());
    return clips[index];
}

void FootstepSoundStorage::Describe(TypeBuilder<FootstepSoundStorage>& type) {
    type.Field("stepClips", &FootstepSoundStorage::stepClips)
        .Field("jumpClips", &FootstepSoundStorage::jumpClips)
        .Field("landClips", &FootstepSoundStorage::landClips);
}

} // namespace TarnwickFPSRuntime::SystemModules

/*
 * Registers the stored fields of ParticleSettings with a TypeBuilder, pairing a name with a member
 * pointer for each. Default values come from the struct itself, and nothing here checks or
 * converts a value. ParticleSystem::Describe takes in the same settings through FieldsOf.
 */
#include "engine/effects/ParticleSettings.h"

#include "engine/rendering/Mesh.h"

namespace engine {

// The chain covers each data member in the order of its declaration, so a new setting needs an
// entry here as well as a member. The name is a string of its own: renaming the member alone
// leaves the registered name as it was.
void ParticleSettings::Describe(TypeBuilder<ParticleSettings>& type) {
    type.Field("playOnEnable", &ParticleSettings::playOnEnable)
        .Field("delay", &ParticleSettings::delay)
        .Field("duration", &ParticleSettings::duration)
        .Field("loop", &ParticleSettings::loop)
        .Field("prewarm", &ParticleSettings::prewarm)
        .Field("unscaledTime", &ParticleSettings::unscaledTime)
        .Field("stopAction", &ParticleSettings::stopAction)
        .Field("burst", &ParticleSettings::burst)
        .Field("rate", &ParticleSettings::rate)
        .Field("ratePerMetre", &ParticleSettings::ratePerMetre)
        .Field("maxParticles", &ParticleSettings::maxParticles)
        .Field("shape", &ParticleSettings::shape)
        .Field("angle", &ParticleSettings::angle)
        .Field("radius", &ParticleSettings::radius)
        .Field("box", &ParticleSettings::box)
        .Field("local", &ParticleSettings::local)
        .Field("lifetime", &ParticleSettings::lifetime)
        .Field("speed", &ParticleSettings::speed)
        .Field("size", &ParticleSettings::size)
        .Field("rotation", &ParticleSettings::rotation)
        .Field("spin", &ParticleSettings::spin)
        .Field("colors", &ParticleSettings::colors)
        .Field("gravity", &ParticleSettings::gravity)
        .Field("wind", &ParticleSettings::wind)
        .Field("drag", &ParticleSettings::drag)
        .Field("floor", &ParticleSettings::floor)
        .Field("bounce", &ParticleSettings::bounce)
        .Field("sizeOverLife", &ParticleSettings::sizeOverLife)
        .Field("colorOverLife", &ParticleSettings::colorOverLife)
        .Field("look", &ParticleSettings::look)
        .Field("mesh", &ParticleSettings::mesh)
        .Field("facing", &ParticleSettings::facing)
        .Field("stretch", &ParticleSettings::stretch);
}

} // namespace engine

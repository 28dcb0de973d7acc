/*
 * Plays short synthesized sounds and checks them in two ways: by counting voices and by measuring
 * samples. Samples come either straight from a clip or from the loopback, which yields the mixed
 * output after sources, listener and mixer have acted on it. Tests that listen to the mix open the
 * loopback first. Loudness and pitch are measured by small helpers, so tolerances follow from the
 * length of the window measured. A last fixture applies the same measures to the sounds that ship.
 */
#include "engine/audio/Sound.h"
#include "support/WorldTest.h"

#include <cstdlib>

using namespace engine;

namespace {

constexpr float Rate = SoundClip::SampleRate;

// Cuts out the stretch between two times in seconds. Both must lie within the samples, since
// subspan does not check its range.
std::span<const float> Between(std::span<const float> samples, float from, float to) {
    return samples.subspan(static_cast<std::size_t>(from * Rate), static_cast<std::size_t>((to - from) * Rate));
}

// Root mean square of the samples. An empty span divides zero by zero and gives NaN, which fails
// the comparisons made with it.
float Loudness(std::span<const float> samples) {
    float sum = 0.0f;
    for (const float sample : samples) {
        sum += sample * sample;
    }
    return std::sqrt(sum / static_cast<float>(samples.size()));
}

// Counts the rises through zero and divides by the duration. The count is whole, so a window of
// 0.1 s resolves about 10 Hz and one of 0.3 s about 3 Hz.
float Frequency(std::span<const float> samples) {
    float rises = 0.0f;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        rises += samples[i - 1] < 0.0f && samples[i] >= 0.0f ? 1.0f : 0.0f;
    }
    return rises * Rate / static_cast<float>(samples.size());
}

class SoundTest : public WorldTest {
protected:
    struct Heard {
        float left, right, hertz;
    };

    SoundTest() {
        // A steady 440 Hz for exactly one second, with no fade at either end, so its loudness is
        // the same in whichever part is measured.
        WriteAsset("Tone", R"({ "$type": "SoundClip", "level": 0.4,
            "layers": { "tone": { "pitch": "A4", "attack": 0, "hold": 1, "decay": 0 } } })");
        WriteAsset("Mixer", R"({ "$type": "SoundMixer", "groups": {
            "Master": { "volumeParameter": "Volume" },
            "Effects": { "parent": "Master", "pitchParameter": "Pitch" } } })");
    }

    static Ref<SoundClip> Tone() { return Assets::Load<SoundClip>("Tone"); }

    Ref<SoundClip> Recipe(std::string_view fields) {
        // A new name for each recipe keeps one test's recipes from replacing each other.
        const std::string path = fmt::format("Recipe{}", ++recipeCount);
        WriteAsset(path, fmt::format(R"({{ "$type": "SoundClip", {} }})", fields));
        return Assets::Load<SoundClip>(path);
    }

    Ref<SoundSource> Source(std::string_view fields) {
        return Spawn(fmt::format(R"({{ "components": {{ "SoundSource": {{ {} }} }} }})", fields))
            ->GetComponent<SoundSource>();
    }

    /// Runs a frame and mixes 0.2 s, of which the first half lets changes settle.
    Heard Listen() {
        Step();
        // Left and right samples alternate, so a fifth of a second needs two fifths of the rate.
        // The half where reading starts must be an even index, or the sides would be swapped.
        std::vector<float> stereo(2 * SoundClip::SampleRate / 5), left, right;
        Sound::ReadLoopback(stereo);
        for (std::size_t i = stereo.size() / 2; i < stereo.size(); i += 2) {
            left.push_back(stereo[i]);
            right.push_back(stereo[i + 1]);
        }
        return {Loudness(left), Loudness(right), Frequency(left)};
    }

    int recipeCount = 0;
};

TEST_F(SoundTest, PlayingLastsForTheClipAtItsPitchEvenWhenTheGameIsPaused) {
    Time::SetScale(0.0f);
    const auto source = Source(R"("clip": "Tone", "playOnEnable": true, "pitch": 2)");
    // At pitch 2 the one-second clip lasts 0.5 s, which lies between the checks at 0.45 and 0.55
    // s.
    Run(0.45f);
    EXPECT_TRUE(source->IsPlaying());
    Run(0.1f);
    EXPECT_FALSE(source->IsPlaying());

    source->SetLooping(true);
    source->Play();
    // A second Play takes over the source's voice and does not add another.
    source->Play();
    Run(3.0f);
    EXPECT_EQ(Sound::VoiceCount(), 1);
}

TEST_F(SoundTest, DisablingEndsASourcesSoundsButNotThoseAtAPoint) {
    const auto source = Source(R"("clip": "Tone")");
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    source->PlayOneShot(Tone());
    // A null clip is ignored, so three voices remain: the source's own, its one-shot and the one
    // at a point.
    source->PlayOneShot(nullptr);
    Sound::PlayAtPoint(Tone(), {});
    EXPECT_EQ(Sound::VoiceCount(), 3);

    source->GetObject().SetActive(false);
    // An inactive source refuses new one-shots, which leaves just the voice at a point.
    source->PlayOneShot(Tone());
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(Sound::VoiceCount(), 1);
}

TEST_F(SoundTest, OneShotsAreLimitedAndNeverDisplaceASourcesOwnClip) {
    const auto music = Source(R"("clip": "Tone", "playOnEnable": true)");
    const auto gun = Source(R"("maxOneShots": 3)");
    for (int i = 0; i < 10; ++i) {
        gun->PlayOneShot(Tone());
    }
    EXPECT_EQ(Sound::VoiceCount(), 1 + 3);

    for (int i = 0; i < 100; ++i) {
        Sound::Play(Tone());
    }
    // The gun's three fall under the common limit too, or the sum would be 1 + 3 + MaxOneShots.
    // The music's voice is not counted against it.
    EXPECT_EQ(Sound::VoiceCount(), 1 + Sound::MaxOneShots);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_FALSE(gun->IsPlaying());
}

TEST_F(SoundTest, APlacedSoundIsHeardFromItsSideAndFadesWithDistance) {
    ASSERT_TRUE(Sound::OpenLoopback());
    Transform& ears = Spawn(R"({ "components": { "SoundListener": {} } })")->GetTransform();
    const auto source = Source(R"("clip": "Tone", "loop": true, "playOnEnable": true, "spatialBlend": 1)");

    source->GetTransform().SetPosition({3, 0, 0});
    const Heard onTheRight = Listen();
    EXPECT_GT(onTheRight.right, 2.0f * onTheRight.left);
    EXPECT_GT(onTheRight.left, 0.01f);

    // Facing the other way swaps the sides, so the source at x = 3 is now on the left.
    ears.SetEulerAngles({0, 180, 0});
    EXPECT_NEAR(Listen().left, onTheRight.right, 0.01f);
    ears.SetPosition({-3, 0, 0});
    // The distance has doubled from 3 to 6, and the loudness halves.
    EXPECT_NEAR(Listen().left, onTheRight.right / 2.0f, 0.01f);
    ears.SetPosition({-100, 0, 0});
    // Falling off by distance alone would leave about 3/103 of the level, still above this bound,
    // so the sound has to fade out completely.
    EXPECT_LT(Listen().left, 1e-4f);

    // Changes a sound that is already playing. Without spatial blend neither the distance of 103
    // nor the side matters.
    source->Settings().spatialBlend = 0.0f;
    const Heard flat = Listen();
    EXPECT_GT(flat.left, 0.1f);
    EXPECT_NEAR(flat.left, flat.right, 0.001f);
    source->Stop();
    EXPECT_LT(Listen().left, 1e-4f);
}

TEST_F(SoundTest, TheMixerAndTheListenerVolumeReachWhatIsPlaying) {
    Source(R"("clip": "Tone", "loop": true, "playOnEnable": true, "mixer": "Mixer", "group": "Effects")");
    ASSERT_TRUE(Sound::OpenLoopback());
    const auto mixer = Assets::Load<SoundMixer>("Mixer");
    const Heard full = Listen();
    EXPECT_NEAR(full.hertz, 440.0f, 15.0f);

    // -6.02 dB is a factor of 10^(-6.02 / 20) = 0.5. The parameter belongs to Master and reaches
    // the source through its child group Effects. Listener volume then multiplies with it, which
    // gives 0.25.
    EXPECT_TRUE(mixer->SetParameter("Volume", -6.02f));
    EXPECT_NEAR(Listen().left / full.left, 0.5f, 0.02f);
    Sound::SetListenerVolume(0.5f);
    EXPECT_NEAR(Listen().left / full.left, 0.25f, 0.02f);
    EXPECT_TRUE(mixer->SetParameter("Pitch", 0.5f));
    EXPECT_NEAR(Listen().hertz, 220.0f, 15.0f);

    EXPECT_FALSE(mixer->SetParameter("Treble", 1.0f));
    // NaN is refused, while minus infinity is a valid level in decibels and means silence.
    EXPECT_FALSE(mixer->SetParameter("Volume", std::nanf("")));
    EXPECT_TRUE(mixer->SetParameter("Volume", -Infinity));
    EXPECT_LT(Listen().left, 1e-4f);
}

TEST_F(SoundTest, ARecipePlaysItsNotesSweepsAndFilters) {
    // Twelve semitones raise A3 from 220 to 440 Hz. The stretch doubles the step to 0.5 s and the
    // decay to 0.4 s, so the second note ends at 0.9 s and a silent gap runs from 0.4 to 0.5 s.
    // Seven semitones above 440 Hz is 659 Hz.
    const auto tune = Recipe(R"("transpose": 12, "stretch": 2, "layers": { "tune": {
        "wave": "Square", "pitch": "A3", "notes": [0, 7], "step": 0.25, "attack": 0, "decay": 0.2, "curve": 0 } })");
    EXPECT_NEAR(tune->Length(), 0.9f, 1e-4f);
    EXPECT_NEAR(Frequency(Between(tune->Samples(), 0.0f, 0.3f)), 440.0f, 5.0f);
    EXPECT_LT(Loudness(Between(tune->Samples(), 0.45f, 0.49f)), 0.001f);
    EXPECT_NEAR(Frequency(Between(tune->Samples(), 0.5f, 0.8f)), 659.0f, 5.0f);

    const auto sweep = Recipe(R"("layers": { "fall": { "pitch": [1600, 100], "decay": 1 } })");
    // Pitch falls by equal ratios: halfway it is sqrt(1600 * 100) = 400 Hz, where a linear fall
    // would be at 850.
    EXPECT_NEAR(Frequency(Between(sweep->Samples(), 0.45f, 0.55f)), 400.0f, 15.0f);
    const auto ring = Recipe(R"("layers": { "ring": { "wave": "Noise", "bands": [2000], "resonance": 80 } })");
    EXPECT_NEAR(Frequency(Between(ring->Samples(), 0.0f, 0.15f)), 2000.0f, 100.0f);
}

TEST_F(SoundTest, AWavFileIsAClip) {
    WriteAsset("Recorded.wav", Tone()->ToWav());
    const auto clip = Assets::Load<SoundClip>("Recorded");
    EXPECT_NEAR(clip->Length(), 1.0f, 0.001f);
    EXPECT_THAT(clip->Samples(), testing::Pointwise(testing::FloatNear(1e-4f), Tone()->Samples()));
}

TEST_F(SoundTest, BadDataIsAnErrorThatNamesTheFile) {
    const std::pair<std::string, std::string> cases[] = {
        {"Noise.wav", "RIFF, but no more"},
        {"Note.json", R"({ "$type": "SoundClip", "layers": { "a": { "pitch": "H4" } } })"},
        {"Backwards.json", R"({ "$type": "SoundClip", "layers": { "a": { "decay": -1 } } })"},
        {"Endless.json", R"({ "$type": "SoundClip", "layers": { "a": { "hold": 1e9 } } })"},
        {"Orphan.json", R"({ "$type": "SoundMixer", "groups": { "A": { "parent": "B" } } })"},
        {"Circle.json", R"({ "$type": "SoundMixer", "groups": { "A": { "parent": "B" }, "B": { "parent": "A" } } })"},
    };
    for (const auto& [file, text] : cases) {
        WriteAsset(file, text);
        // Assets are loaded without their extension, so the message is searched for the bare name.
        const std::string path = file.substr(0, file.find('.'));
        EXPECT_THAT([&] { Assets::Load<Asset>(path); }, testing::ThrowsMessage<DataError>(testing::HasSubstr(path)));
    }
    // A layer that fails only as a whole is named by its line.
    WriteAsset("Layered.json",
               "{ \"$type\": \"SoundClip\", \"layers\": {\n  \"a\": {},\n  \"b\": { \"decay\": -1 } } }");
    EXPECT_THAT([] { Assets::Load<Asset>("Layered"); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr("Layered.json:3: a sound layer's times")));
}

class ShippedSounds : public WorldTest {
protected:
    ShippedSounds() : WorldTest(Shipped::Everything) {}
};

TEST_F(ShippedSounds, StartAtOnceAreAudibleAndDieAway) {
    const auto clips = Assets::LoadAll<SoundClip>("Sounds");
    // Without this check an empty folder would pass the test unnoticed.
    ASSERT_FALSE(clips.empty());
    for (const Ref<SoundClip>& clip : clips) {
        SCOPED_TRACE(clip->Path());
        const std::span<const float> samples = clip->Samples();
        const float loudness = Loudness(samples);
        EXPECT_GT(loudness, 0.01f);
        EXPECT_GT(Loudness(samples.first(samples.size() / 4)), 0.3f * loudness);
        // The last fiftieth must be nearly silent, so that a clip does not break off. Clips under
        // 50 samples would give an empty span and fail here.
        EXPECT_LT(Loudness(samples.last(samples.size() / 50)), 0.1f * loudness);
        // When the variable names a folder, each clip is also written there as a WAV file.
        if (const char* folder = std::getenv("GRAVELHORN_SOUND_DUMP")) {
            WriteFileAtomically(std::filesystem::path(folder) / (clip->Path() + ".wav"), clip->ToWav());
        }
    }
}

} // namespace

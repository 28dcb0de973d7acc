/*
 * Checks how names turn into text for people to read: layer lists, labels made from identifiers,
 * and method signatures. LabelledTimer exists to be described through reflection; the label test
 * looks its method up by registered name and argument count, then hands the result to the text
 * helpers.
 */
#include "core/utilities/LNC.h"
#include "core/utilities/MethodInfoExtensions.h"
#include "core/utilities/StringExtensions.h"
#include "support/WorldTest.h"

using namespace engine;
using namespace TarnwickFPSRuntime::CoreModules;

namespace {

struct LabelledTimer final : Component {
    static void Describe(TypeBuilder<LabelledTimer>& type) {
        // The parameter names have to be given here, since a C++ signature does not keep them at
        // run time.
        type.Method("reset_all", &LabelledTimer::Reset).Parameters({"other", "delay"});
    }
    void Reset(Ref<LabelledTimer>, float) {}
};

using NamesTest = WorldTest;

TEST_F(NamesTest, TheShippedLayersAreWhereTheFrameworkExpectsThem) {
    for (std::size_t i = 0; i < LNC::AllLayers.size(); ++i) {
        const std::string_view name = LNC::AllLayers[i];
        EXPECT_EQ(LNC::LayersWithIndex().at(i), fmt::format("{}: {}", name, Layers::Find(name).value_or(-1)));
    }
    EXPECT_EQ(LNC::IgnorePlayer().bits, ~(1u << 21));
}

TEST_F(NamesTest, NamesBecomeLabels) {
    EXPECT_EQ(StringExtensions::ToTitle("fire_weapon 2x"), "Fire_Weapon 2X");
    EXPECT_EQ(StringExtensions::ToTitle("éclair—süß"), "Éclair—Süß");
    EXPECT_EQ(StringExtensions::ToTitle(""), "");
    // Digits and the dash are dropped, while the Cyrillic letter counts as a letter and stays.
    EXPECT_EQ(StringExtensions::LettersOnly("a12б—c"), "aбc");

    const MethodInfo* method = TypeOf<LabelledTimer>().FindMethod("reset_all", 2);
    EXPECT_EQ(MethodInfoExtensions::ToText(method, true), "ResetAll(LabelledTimer other, float delay)");
    EXPECT_EQ(MethodInfoExtensions::ToContent(method, false)->text, "ResetAll()");
    EXPECT_FALSE(MethodInfoExtensions::ToContent(nullptr, true));
}

} // namespace

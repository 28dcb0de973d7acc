/*
 * Checks how settings sections turn into text and back, and how their files fare after damage,
 * blocked paths and failed saves. The format tests call WriteSection and ReadSection directly. The
 * file tests put files into the Config folder, call Restart where the sections must be loaded from
 * them, and then look at the values, the errors and the files left behind.
 */
#include "interface/settings/store/SectionFormat.h"
#include "interface/settings/store/SettingsSystem.h"
#include "support/WorldTest.h"

using namespace engine;
using namespace std::string_literals;
using namespace TarnwickFPSRuntime::SystemModules::Settings;

namespace {

// The content goes in as it is, so strings must bring their own quotes, and broken content can be
// built too. Line("1", "Int32") gives {"g":{"$content":1,"$type":"System.Int32"}}.
std::string Line(std::string_view content, std::string_view type) {
    return fmt::format(R"({{"g":{{"$content":{},"$type":"System.{}"}}}})", content, type);
}

TEST(SectionFormat, EachValueHasOneSpellingAndComesBackWithItsType) {
    const std::pair<SettingValue, std::string> cases[] = {
        {-1, Line("-1", "Int32")},
        {true, Line("true", "Boolean")},
        {0.1f, Line("0.1", "Single")},
        {85.0f, Line("85.0", "Single")},
        {0.00001f, Line("1E-05", "Single")},
        {1e7f, Line("1E+07", "Single")},
        {-Infinity, Line("-Infinity", "Single")},
        {"a\"\\/\a\b\f\n\r\t\0z"s, Line(R"("a\"\\/\a\b\f\n\r\t\0z")", "String")},
        {"é€😀"s, Line(R"("\u00e9\u20ac\ud83d\ude00")", "String")},
    };
    for (const auto& [value, line] : cases) {
        SectionValues values;
        values.Set("g", value);
        EXPECT_EQ(WriteSection(values), line);
        EXPECT_EQ(ReadSection(line).Find("g"), value) << line;
    }
    // NaN is not equal even to itself, so its round trip is compared as text. The check after it
    // shows a Single rounded to seven significant digits.
    EXPECT_EQ(WriteSection(ReadSection(Line("NaN", "Single"))), Line("NaN", "Single"));
    EXPECT_EQ(WriteSection(ReadSection(Line("0.123456789", "Single"))), Line("0.1234568", "Single"));
}

TEST(SectionFormat, TextThatIsNoUtf8IsWrittenAsReplacementCharactersThatReadBackTheSame) {
    // The stray byte E1 must not swallow the escaped quote after it. The encoded surrogate ED BC
    // A8 becomes one replacement character rather than three, and the last case gives one for C0
    // 80 and one for F4 90 80 80.
    const std::pair<std::string, std::string> cases[] = {
        {"\"\xE1\\\"\"", R"("\ufffd\"")"},
        {"\"a\xED\xBC\xA8z\"", R"("a\ufffdz")"},
        {"\"\xC0\x80\xF4\x90\x80\x80\"", R"("\ufffd\ufffd")"},
    };
    for (const auto& [read, written] : cases) {
        EXPECT_EQ(WriteSection(ReadSection(Line(read, "String"))), Line(written, "String")) << read;
        EXPECT_EQ(WriteSection(ReadSection(Line(written, "String"))), Line(written, "String"));
    }
}

class SettingsFiles : public WorldTest {
protected:
    std::filesystem::path File(std::string_view name) const { return DataFolder() / "Config" / name; }
};

TEST_F(SettingsFiles, SavingKeepsTheOrderAndWhatNobodyClaims) {
    // The entry g changes its type but keeps its place, z stays although nothing sets it here, and
    // the new a goes to the end. The text after the first line is dropped on saving.
    WriteFileAtomically(File("video.txt"),
                        R"({"z":{"$content":1,"$type":"System.Int32"},"g":{"$content":2,"$type":"System.Int32"}})"
                        "\r\nignored");
    Restart();
    SettingsSystem::AddValue("Video", "a", true);
    SettingsSystem::AddValue("Video", "g", "x");
    SettingsSystem::SaveAll();

    EXPECT_EQ(ReadWholeFile(File("video.txt")),
              R"({"z":{"$content":1,"$type":"System.Int32"},"g":{"$content":"x","$type":"System.String"},)"
              R"("a":{"$content":true,"$type":"System.Boolean"}})"
              "\n");
    EXPECT_FALSE(exists(File("audio.txt")));
}

TEST_F(SettingsFiles, ABadFileIsSetAsideAndTheOtherSectionsLoad) {
    const std::string good = Line("1", "Int32");
    // Among these are lines cut short, nesting deep enough to exhaust the stack of a parser that
    // recurses without limit, 2147483648, which is one above the largest Int32, and 1e300, which
    // does not fit a Single.
    const std::string badFiles[] = {
        good.substr(0, good.size() - 1),
        good.substr(0, 12),
        good + "}",
        Line('"' + std::string(5'000'000, 'a') + '"', "String"),
        Line(std::string(100'000, '['), "Int32"),
        Line(good, "String"),
        Line("\"60\"", "Int32"),
        Line("1.5", "Int32"),
        Line("2147483648", "Int32"),
        Line("1e300", "Single"),
        Line("1", "Boolean"),
        Line("1", "IO.File"),
        Line(R"("\u12")", "String"),
        "\xFF\0\x01"s,
    };
    WriteFileAtomically(File("input.txt"), good);
    for (int count = 0; const std::string& bad : badFiles) {
        SCOPED_TRACE(bad.substr(0, 60));
        WriteFileAtomically(File("video.txt"), bad);
        Restart();

        EXPECT_TRUE(TakeError("video.txt"));
        EXPECT_FALSE(SettingsSystem::TryGetValue("Video", "g"));
        EXPECT_EQ(SettingsSystem::TryGetValue("Input", "g"), SettingValue(1));
        SettingsSystem::AddValue("Video", "g", 1);
        SettingsSystem::Save("Video");
        EXPECT_EQ(ReadWholeFile(File("video.txt")), good + "\n");
        // The copies set aside are numbered from 1 and keep the bad bytes exactly. Comparing
        // inside EXPECT_TRUE keeps a failure from printing five million characters.
        EXPECT_TRUE(ReadWholeFile(File(fmt::format("video.txt.unreadable-{}", ++count))) == bad);
    }
}

TEST_F(SettingsFiles, AFileThatCannotBeReadIsLeftAloneAndTheOtherSectionsLoad) {
    // A directory under the file's name cannot be read as a file. Unlike after a bad file, the
    // section is then missing, so adding to it throws.
    create_directories(File("video.txt"));
    WriteFileAtomically(File("input.txt"), Line("1", "Int32"));
    Restart();

    EXPECT_TRUE(TakeError("Video settings cannot be loaded"));
    EXPECT_THROW(SettingsSystem::AddValue("Video", "g", 1), std::out_of_range);
    EXPECT_TRUE(SettingsSystem::TryGetValue("Input", "g"));
}

TEST_F(SettingsFiles, AFolderThatCannotBeMadeLoadsDefaultsAndFailsOnlyToSave) {
    remove_all(File(""));
    // A plain file now has the folder's name. Values can still be set in memory, and the error
    // comes on saving.
    WriteFileAtomically(DataFolder() / "Config", "in the way");
    Restart();

    SettingsSystem::AddValue("Video", "g", 1);
    EXPECT_THROW(SettingsSystem::Save("Video"), std::system_error);
}

TEST_F(SettingsFiles, AFailedSaveIsReportedAndKeepsTheOldFile) {
    SettingsSystem::AddValue("Video", "g", 1);
    SettingsSystem::Save("Video");
    // A save goes through video.txt.new first. A directory of that name with something in it
    // blocks the save before video.txt is touched.
    create_directories(File("video.txt.new") / "in the way");
    const Object listener;
    SettingsSystem::OnSaveCallback.Add(&listener, [] { FAIL() << "Receivers were told of a failed save."; });

    SettingsSystem::AddValue("Video", "g", 2);
    EXPECT_THROW(SettingsSystem::Save("Video"), std::system_error);
    EXPECT_EQ(ReadWholeFile(File("video.txt")), Line("1", "Int32") + "\n");
}

} // namespace

/*
 * Checks that preferences survive restarts, bad text, damaged files and failed writes. Restart
 * ends the run and begins another on the same data folder, so a value read after it must have come
 * from the disk. Several tests also look at the file itself.
 */
#include "engine/storage/Preferences.h"

#include "support/WorldTest.h"

#include <thread>

using namespace engine;
namespace fs = std::filesystem;

namespace {

class PreferencesTest : public WorldTest {
protected:
    const fs::path file = DataFolder() / "preferences.json";
    const fs::path backup = DataFolder() / "preferences.backup.json";
};

TEST_F(PreferencesTest, ValuesSurviveARestartExactly) {
    const std::string text = "a \"quoted\"\\ line\nand ünïcode";
    Preferences::SetInt("Cash", std::numeric_limits<int>::min());
    Preferences::SetFloat("Ratio", 0.1f);
    Preferences::SetFloat("Range", Infinity);
    Preferences::SetFloat("Drift", -0.0f);
    Preferences::SetString("Name", text);
    Restart();
    EXPECT_EQ(Preferences::GetInt("Cash"), std::numeric_limits<int>::min());
    EXPECT_EQ(Preferences::GetFloat("Ratio"), 0.1f);
    EXPECT_EQ(Preferences::GetFloat("Range"), Infinity);
    // Compares the sign, as -0.0f equals 0.0f and a lost sign would go unnoticed.
    EXPECT_TRUE(std::signbit(Preferences::GetFloat("Drift")));
    EXPECT_EQ(Preferences::GetString("Name"), text);
    // The key holds a float, so asking for an int gives the fallback.
    EXPECT_EQ(Preferences::GetInt("Ratio", 7), 7);
}

TEST_F(PreferencesTest, MalformedTextIsStoredAsReplacementCharacters) {
    Preferences::SetInt("Cash", 500);
    // The byte c3 opens a two-byte UTF-8 character that is cut off here, and ff occurs in no UTF-8
    // text. Each becomes U+FFFD, in keys as well, and the other values must not suffer.
    Preferences::SetString("Cut", "caf\xc3");
    Preferences::SetInt("Key\xff", 1);
    Restart();
    EXPECT_EQ(Preferences::GetInt("Cash"), 500);
    EXPECT_EQ(Preferences::GetString("Cut"), "caf\uFFFD");
    EXPECT_EQ(Preferences::GetInt("Key\uFFFD"), 1);
}

TEST_F(PreferencesTest, ChangeReachesTheDiskWithinASecondEvenWhilePaused) {
    Time::SetScale(0.0f);
    Preferences::SetInt("Cash", 123);
    Run(1.0f);
    // Run advances the engine's time, not the real clock, so the file may appear a little later.
    // Waits up to 1000 * 10 ms, or 10 seconds.
    for (int i = 0; i < 1000 && !fs::exists(file); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_THAT(ReadWholeFile(file), testing::HasSubstr("123"));
}

TEST_F(PreferencesTest, DamagedStoreIsSetAsideAndTheLastGoodCopyUsed) {
    Preferences::SetInt("Cash", 500);
    Restart();
    const std::string whole = ReadWholeFile(file);
    int number = 0;
    // Cut in half, empty, binary, the wrong kind of JSON, and an object without the expected
    // content. The length of 6 is given because the zero byte would otherwise end the string.
    for (const std::string& damaged : {whole.substr(0, whole.size() / 2), std::string(), std::string("\xff\0junk", 6),
                                       std::string("[1, 2]"), std::string("{}")}) {
        WriteFileAtomically(file, damaged);
        // The damage is found at this first read after the restart. The value comes from the good
        // copy, and the damaged file is kept under a numbered name.
        EXPECT_EQ(Preferences::GetInt("Cash"), 500);
        EXPECT_TRUE(TakeError("preferences.json:"));
        EXPECT_EQ(ReadWholeFile(fmt::format("{}.unreadable-{}", file.string(), ++number)), damaged);
        Restart();
        EXPECT_EQ(ReadWholeFile(file), whole);
    }
}

TEST_F(PreferencesTest, FailedWriteIsReportedOnceLeavesTheOldFileAndIsRetried) {
    Preferences::SetInt("Cash", 1);
    Preferences::Save();
    const std::string before = ReadWholeFile(file);
    const fs::path obstacle = DataFolder() / "preferences.json.new";
    // A directory with something in it stands where the new file would be written, so saving fails
    // until it is removed.
    fs::create_directories(obstacle / "in the way");
    for (int cash = 2; cash <= 4; ++cash) {
        Preferences::SetInt("Cash", cash);
        Preferences::Save();
    }
    // Three saves fail in a row but are reported once, so a lasting fault does not flood the log.
    EXPECT_EQ(LogCount("not being saved"), 1);
    EXPECT_TRUE(TakeError("preferences.json"));
    EXPECT_EQ(ReadWholeFile(file), before);

    fs::remove_all(obstacle);
    // Nothing is set again after the obstacle goes, so the 4 must have been kept as unsaved and
    // written now.
    Restart();
    EXPECT_EQ(Preferences::GetInt("Cash"), 4);
}

} // namespace

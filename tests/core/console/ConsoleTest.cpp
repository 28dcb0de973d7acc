/*
 * Drives the console through simulated typing, keys and clicks, and reads its answers back from
 * the log buffer. The buffer and the command shell are reached through static calls and not
 * through an instance, so helpers clear the buffer before a line whose answer matters. Input is
 * queued first and takes effect when the next frame is stepped. The tests cover opening and
 * closing, commands, editing, limits, threads and the on-screen buttons.
 */
#include "core/console/Console.h"

#include "core/input/InputReceiver.h"
#include "engine/frame/Application.h"
#include "engine/input/InputFeed.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Ui.h"
#include "support/WorldTest.h"

#include <thread>

using namespace engine;
using namespace TarnwickFPSRuntime::CoreModules;
using namespace CommandLine;
using testing::AllOf, testing::Contains, testing::ElementsAre, testing::HasSubstr, testing::MatchesRegex,
    testing::SizeIs;
using State = Console::State;

namespace {

class ConsoleTest : public WorldTest {
protected:
    // The fields go inside the braces of the component; the doubled braces are how fmt writes a
    // single one.
    void Make(std::string_view fields = "") {
        console =
            Spawn(fmt::format(R"({{ "components": {{ "Console": {{ {} }} }} }})", fields))->GetComponent<Console>();
        Step();
    }

    // The key is sent together with the character it types, as a keyboard would do, so the tests
    // also show that the character does not end up in the command.
    void Open(std::string_view fields = "") {
        Make(fields);
        Tap(Key::Backquote, "`");
    }

    // The text and the key are both fed before the step, so they reach the console in the same
    // frame.
    void Tap(Key key, std::string_view typed = "") {
        InputFeed::Type(typed);
        InputFeed::Tap(key);
        Step();
    }

    static std::vector<std::string> Lines() {
        ConsoleLog::Snapshot snapshot;
        Console::Buffer().Refresh(snapshot);
        std::vector<std::string> lines;
        std::ranges::transform(snapshot.Logs, std::back_inserter(lines), &ConsoleLog::LogItem::message);
        return lines;
    }

    /// Types a line and presses Enter in one frame; gives what is printed after the echo.
    std::vector<std::string> Enter(std::string_view line) {
        // Earlier output would otherwise be mixed into the answer.
        Console::Buffer().Clear();
        Tap(Key::Enter, line);
        std::vector<std::string> lines = Lines();
        std::erase(lines, fmt::format("> {}", line));
        return lines;
    }

    Ref<Console> console;
};

TEST_F(ConsoleTest, HoldsTheGameWhileOpenAndGivesItBack) {
    // A scale other than 1 makes it visible that closing restores the earlier value and does not
    // simply reset it.
    Time::SetScale(0.5f);
    Open();
    // The map is asked for while the console is open, and the request has to be refused or the
    // player would move behind the window.
    InputReceiver::EnableMap("Player");
    EXPECT_FALSE(InputReceiver::JumpAction()->IsEnabled());
    EXPECT_FALSE(Ui::AcceptsInput());
    EXPECT_EQ(Time::Scale(), 0.0f);
    // A negative y means that the window is still sliding in from above.
    EXPECT_LT(console->GetWindow().y, 0.0f);

    // With Shift held, the key enlarges the open window and does not close it. The full size is
    // the screen's width of 540 by 0.7 of its height of 960, which is 672.
    InputFeed::Press(Key::LeftShift);
    Tap(Key::Backquote, "~");
    Run(0.3f);
    EXPECT_EQ(console->GetWindow(), (Rect{0, 0, 540, 0.7f * 960}));
    EXPECT_EQ(console->GetCommand(), "");
    // The command changes the scale while the console is open, but closing still returns to the
    // 0.5 from before it opened.
    Enter("timescale 3");
    EXPECT_EQ(Time::Scale(), 3.0f);

    Tap(Key::Escape);
    EXPECT_TRUE(InputReceiver::JumpAction()->IsEnabled());
    EXPECT_TRUE(Ui::AcceptsInput());
    EXPECT_EQ(Time::Scale(), 0.5f);
    // The game gets its input and time back at once, while the window counts as closed only after
    // it has slid out.
    EXPECT_FALSE(console->IsClosed());
    Run(0.3f);
    EXPECT_TRUE(console->IsClosed());

    Tap(Key::Backquote, "`");
    EXPECT_THAT(Enter("print again"), ElementsAre("again"));
}

TEST_F(ConsoleTest, CommandsAnswer) {
    Open();
    // The lines run in this order and share history and variables. The first "history" finds
    // nothing because a line is recorded only after it has run, and the blank line is not
    // recorded. Variable names ignore case, and an unknown one such as $other stays as typed.
    // Print turns doubled braces into single ones, joins words with one space and leaves percent
    // signs alone. "AI" without a name yields an empty target, hence the two spaces in its
    // message.
    const std::pair<std::string_view, std::vector<std::string>> exchanges[] = {
        {"history", {"History is empty"}},
        {"", {}},
        {"history", {"History has 1 commands", "1: history"}},
        {"help time", {"Time the execution of a command"}},
        {"help foo", {"Error: Command FOO could not be found."}},
        {"foo", {"Error: Command FOO could not be found"}},
        {"noop a b", {}},
        {"timescale 1 2", {"Error: TIMESCALE requires exactly 1 argument"}},
        {"quit now", {"Error: QUIT requires exactly 0 arguments"}},
        {"stats", {"Error: STATS requires at least 1 argument"}},
        {"help a b", {"Error: HELP requires at most 1 argument"}},
        {"timescale -1", {"Error: The time scale cannot be -1"}},
        {"timescale nan", {"Error: The time scale cannot be nan"}},
        {"framerate abc", {"Game frame rate unlocked.", "Error: Incorrect type for abc, expected <int>"}},
        {"framerate 30", {"Game frame rate locked to 30."}},
        {"print {{é}}  %s%n", {"{é} %s%n"}},
        {"print {0} {", {"{0} {"}},
        {"set greeting hello world", {}},
        {"PRINT $Greeting $other", {"hello world $other"}},
        {"set", {"GREETING        : hello world"}},
        {"set $x", {"Warning: Variable name starts with '$', '$$x'."}},
        {"stats foo AI system_refresh fps",
         {"foo argument not found for stats command!", "AI controller with target name  not found!",
          "Invalid input refresh time. Format: system_refresh(value)"}},
        {"spawn sphere", {}},
        {"spawn cube", {"There is no main camera to spawn in front of!"}},
    };
    for (const auto& [line, answer] : exchanges) {
        EXPECT_EQ(Enter(line), answer) << line;
    }
    EXPECT_EQ(Screen::TargetFrameRate(), 30);
    EXPECT_THAT(Enter("help"), AllOf(SizeIs(12), Contains("CLEAR           : Clear the command console")));
    // The rest of the line runs as a command of its own, so its output precedes the measured time.
    EXPECT_THAT(Enter("time print hi"), ElementsAre("hi", MatchesRegex("Time: [0-9.]+ms")));
    // Tapped directly, because Enter empties the buffer itself and would hide whether the command
    // did anything.
    Tap(Key::Enter, "clear");
    EXPECT_THAT(Lines(), SizeIs(0));
    EXPECT_FALSE(Application::IsQuitRequested());
    Enter("quit");
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(ConsoleTest, RunawayLinesEndInAnError) {
    Open();
    // $a is still unset here, so its name is stored as plain text. Each later expansion then
    // yields another "time $a", and only the nesting limit ends it.
    Enter("set a time $a");
    EXPECT_THAT(Enter("time $a"), Contains(HasSubstr("nested")));
    Enter("set b x");
    // Every accepted pass joins two copies with a space, so the length goes 1, 3, 7, 15 and so on,
    // until the length limit has to refuse the line.
    for (int doubling = 0; doubling < 20; ++doubling) {
        Enter("set b $b $b");
    }
    EXPECT_THAT(Enter("set b $b $b"), ElementsAre(HasSubstr("longer than")));
    // The x's and the three characters of " fr" add up to exactly LongestText, so completing the
    // word has no room left. The next line feeds even more text, and the console must still run a
    // command afterwards.
    Tap(Key::Tab, std::string(ImmediateFrame::LongestText - 3, 'x') + " fr");
    Tap(Key::Enter, std::string(5000, 'x'));
    EXPECT_THAT(Enter("print fine"), ElementsAre("fine"));
}

TEST_F(ConsoleTest, SpawnsCubes) {
    // Turned by 90 degrees about y, the camera looks along x, so a cube placed in front of it
    // differs from the camera's position in x alone.
    Spawn(R"({ "tag": "MainCamera", "position": [0, 1, 0], "rotation": [0, 90, 0], "components": { "Camera": {} } })");
    Open();
    EXPECT_THAT(Enter("spawn cube name:Box pos:1,2.5,3 comp:RigidBody"), ElementsAre("4"));
    EXPECT_THAT(Get<RigidBody>("Box")->GetTransform().Position(), IsNear(Vec3(1, 2.5f, 3), 1e-4f));
    // Options that cannot be used are answered in the log without preventing the cube. With both
    // positions rejected, it lands in front of the camera, 1.25 along x from (0, 1, 0).
    EXPECT_THAT(Enter("spawn cube pos:1,2 pos:nan,0,0 comp:Mesh comp:Collider comp:Transform name:Odd"), SizeIs(6));
    EXPECT_THAT(Find("Odd")->GetTransform().Position(), IsNear(Vec3(1.25f, 1, 0), 1e-4f));
}

TEST_F(ConsoleTest, CompletesRecallsAndEdits) {
    Open();
    const auto after = [this](Key key, std::string_view typed = "") {
        Tap(key, typed);
        return console->GetCommand();
    };
    EXPECT_EQ(after(Key::UpArrow), "");
    // Two commands begin with "ti" whatever the case, so the text grows only to their common start
    // and both are listed.
    EXPECT_EQ(after(Key::Tab, "TI"), "time");
    EXPECT_THAT(Lines(), ElementsAre("time         timescale    "));
    // Only the last word is completed; "time" before it is left alone.
    EXPECT_EQ(after(Key::Tab, " no"), "time noop");
    EXPECT_EQ(after(Key::Tab, " xyz"), "time noop xyz");
    Tap(Key::Backspace);
    EXPECT_EQ(after(Key::Backspace), "time noop x");
    Tap(Key::Enter);
    Enter("noop");

    EXPECT_EQ(after(Key::UpArrow), "noop");
    EXPECT_EQ(after(Key::UpArrow), "time noop x");
    // The oldest entry is reached, so another step up stays on it.
    EXPECT_EQ(after(Key::UpArrow), "time noop x");
    EXPECT_EQ(after(Key::DownArrow), "noop");
    EXPECT_EQ(after(Key::Space, " 1"), "noop 1");
    // Going down past the newest entry clears the line, even though the recalled text had been
    // edited.
    EXPECT_EQ(after(Key::DownArrow), "");
}

TEST_F(ConsoleTest, KeepsTheNewestLinesFromAnyThread) {
    Open(R"("bufferSize": 8)");
    std::thread writer([] {
        for (int i = 0; i < 500; ++i) {
            Log::Info("line {}", i);
        }
    });
    Step(30);
    writer.join();
    EXPECT_THAT(Lines(), AllOf(SizeIs(8), Contains("line 492"), Contains("line 499")));
    // Asking for two does not bring the buffer below eight lines.
    console->SetBufferSize(2);
    Console::Log("one more");
    EXPECT_THAT(Lines(), SizeIs(8));
}

TEST_F(ConsoleTest, ClosesAtOnceWhenDeactivatedAndBearsZeroSettings) {
    // Neither zero may lead to a division by zero: the font still gets a usable size and the
    // window is in place without a slide.
    Open(R"("fontSizeRatio": 0, "crossfadeDuration": 0)");
    Screen::SetSize(1280, 720);
    Step();
    EXPECT_EQ(console->GetFontSize(), 15);
    EXPECT_EQ(console->GetWindow().y, 0.0f);
    console->OnSwitchStateCallback.Add(console.Get(), [](State now) { Log::Info("now {}", EnumName(now)); });
    // No frame follows this call, so closing, restoring the time scale and notifying subscribers
    // must all happen inside the deactivation.
    console->GetObject().SetActive(false);
    EXPECT_TRUE(console->IsClosed());
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_THAT(Lines(), Contains("now Close"));
}

TEST_F(ConsoleTest, ASecondConsoleCannotLeaveTheGameFrozen) {
    // Two consoles now react to the same keys, and only the first can define the commands. If the
    // second remembered the scale that the first had already set to 0, closing both could leave
    // time stopped.
    Make();
    Open();
    EXPECT_THAT(Lines(), ElementsAre("Error: Command QUIT is already defined."));
    Tap(Key::Escape);
    EXPECT_EQ(Time::Scale(), 1.0f);
}

TEST_F(ConsoleTest, WorksByItsButtons) {
    Make(R"("showGUIButtons": true, "crossfade": false)");
    // Takes y from the top, as the window does, and converts it to the input feed's distance from
    // the bottom of the 960 pixel screen.
    const auto click = [this](float x, float yFromTop) {
        InputFeed::Click({x, 960 - yFromTop});
        Step(3);
    };
    // Two buttons of 3.5 by 2 ems, at 540 / 39 = 13 pixels an em.
    click(95, 10);
    // Two buttons of 45.5 pixels end at 91, so x = 95 misses them, while x = 70 hits the second.
    EXPECT_TRUE(console->IsClosed());
    click(70, 10);
    const float height = console->GetWindow().height;
    ASSERT_FLOAT_EQ(height, 0.7f * 960);
    InputFeed::Type("print hi");
    Step();
    // This click at the right end of the input row submits the typed line in place of the Enter
    // key.
    click(520, height - 12);
    EXPECT_THAT(Lines(), ElementsAre("> print hi", "hi"));
    // The buttons sit below the open window, so the one that opened it is now found 10 pixels
    // under its lower edge.
    click(70, height + 10);
    EXPECT_TRUE(console->IsClosed());
}

} // namespace

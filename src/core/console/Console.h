#pragma once

#include "core/console/ConsoleLog.h"
#include "core/console/ConsoleShell.h"
#include "core/console/LineEditing.h"
#include "core/routines/CoroutineObject.h"
#include "core/utilities/Singleton.h"
#include "engine/immediate/ImmediateFrame.h"
#include "engine/input/InputAction.h"
#include "engine/text/Font.h"

namespace TarnwickFPSRuntime::CoreModules::CommandLine {

/// The drop-down developer console: the game's log above a command line. While it is open, time stands and the game's
/// input maps are off, as far as its settings say. Of several, only the one that was enabled first opens.
class Console final : public Singleton<Console> {
public:
    enum class State { Close, OpenSmall, OpenFull };
    friend engine::EnumNames NamesOf(State) { return "Close OpenSmall OpenFull"; }
    using OnSwitchEvent = engine::BoundEvent<State>;

    struct DefaultInputs {
        static engine::InputAction OpenSmall() { return engine::InputAction("Open Small", "<Keyboard>/backquote"); }
        static engine::InputAction OpenFull() {
            return engine::InputAction("Open Small").AddModifierBinding("<Keyboard>/leftShift", "<Keyboard>/backquote");
        }
        static engine::InputAction Close() { return engine::InputAction("Close", "<Keyboard>/escape"); }
        static engine::InputAction Apply() { return engine::InputAction("Apply", "<Keyboard>/enter"); }
        static engine::InputAction AutoComplete() { return engine::InputAction("Auto Complete", "<Keyboard>/Tab"); }
        static engine::InputAction NextCommand() { return engine::InputAction("Next Command", "<Keyboard>/downArrow"); }
        static engine::InputAction PreviousCommand() {
            return engine::InputAction("Previous Command", "<Keyboard>/upArrow");
        }
    };

    static void Describe(engine::TypeBuilder<Console>& type);

    // These last for the run, and all consoles share them.
    static ConsoleLog& Buffer() { return engine::Service<ConsoleLog>(); }
    static ConsoleShell& Shell() { return engine::Service<ConsoleShell>(); }
    static LineHistory& History() { return engine::Service<LineHistory>(); }
    static WordCompletion& Autocomplete() { return engine::Service<WordCompletion>(); }

    /// Adds a line to the console alone. "{0}" stands for the first value; a faulty format is printed as it is.
    template <class... Values>
    static void Log(ConsoleLog::LogType type, std::string_view format, const Values&... values) {
        Write(type, format, fmt::make_format_args(values...));
    }
    /// How commands print.
    template <class... Values>
    static void Log(std::string_view format, const Values&... values) {
        Log(ConsoleLog::LogType::ShellMessage, format, values...);
    }

    /// Raised at every switch, even to the state that it is in. A console that is not in charge ignores a switch to an
    /// open state, and raises nothing.
    engine::Event<State> OnSwitchStateCallback;

    void SwitchState(State newState);
    /// Closes it if it is in that state already.
    void ToggleState(State target) { SwitchState(target == state ? State::Close : target); }
    /// Closed, and done sliding away.
    bool IsClosed() const { return state == State::Close && window.height == 0.0f; }
    /// In pixels from the top left corner of the screen.
    const engine::Rect& GetWindow() const { return window; }
    /// The text of the command field.
    const std::string& GetCommand() const { return command; }

    // The settings; see their fields. The font and colours of the window and the command row are read once, at
    // creation; with `autoResizeFont`, the font size is read again when the screen changes size.
    engine::Ref<engine::Font> GetConsoleFont() const { return consoleFont; }
    void SetConsoleFont(engine::Ref<engine::Font> value) { consoleFont = value; }
    bool AutoResizeFont() const { return autoResizeFont; }
    void AutoResizeFont(bool value) { autoResizeFont = value; }
    int GetFontSize() const { return fontSize; }
    void SetFontSize(int value) { fontSize = value; }
    int GetFontSizeRatio() const { return fontSizeRatio; }
    void SetFontSizeRatio(int value) { fontSizeRatio = value; }
    const std::string& InputCaret() const { return inputCaret; }
    void InputCaret(std::string value) { inputCaret = std::move(value); }
    bool ShowGUIButtons() const { return showGUIButtons; }
    void ShowGUIButtons(bool value) { showGUIButtons = value; }
    bool RightAlignButtons() const { return rightAlignButtons; }
    void RightAlignButtons(bool value) { rightAlignButtons = value; }
    float GetInputContrast() const { return inputContrast; }
    void SetInputContrast(float value) { inputContrast = value; }
    float GetInputAlpha() const { return inputAlpha; }
    void SetInputAlpha(float value) { inputAlpha = value; }
    engine::Color GetWindowColor() const { return windowColor; }
    void SetWindowColor(engine::Color value) { windowColor = value; }
    engine::Color GetForegroundColor() const { return foregroundColor; }
    void SetForegroundColor(engine::Color value) { foregroundColor = value; }
    engine::Color GetShellColor() const { return shellColor; }
    void SetShellColor(engine::Color value) { shellColor = value; }
    engine::Color GetInputColor() const { return inputColor; }
    void SetInputColor(engine::Color value) { inputColor = value; }
    engine::Color GetWarningColor() const { return warningColor; }
    void SetWarningColor(engine::Color value) { warningColor = value; }
    engine::Color GetErrorColor() const { return errorColor; }
    void SetErrorColor(engine::Color value) { errorColor = value; }
    int GetBufferSize() const { return bufferSize; }
    void SetBufferSize(int value);
    float GetMaxHeight() const { return maxHeight; }
    void SetMaxHeight(float value) { maxHeight = value; }
    float GetSmallRatio() const { return smallRatio; }
    void SetSmallRatio(float value) { smallRatio = value; }
    bool HardwareCursor() const { return hardwareCursor; }
    void HardwareCursor(bool value) { hardwareCursor = value; }
    bool LockGameUI() const { return lockGameUI; }
    void LockGameUI(bool value) { lockGameUI = value; }
    bool Crossfade() const { return crossfade; }
    void Crossfade(bool value) { crossfade = value; }
    float GetCrossfadeDuration() const { return crossfadeDuration; }
    void SetCrossfadeDuration(float value) { crossfadeDuration = value; }
    const engine::Curve& GetCrossfadeCurve() const { return crossfadeCurve; }
    void SetCrossfadeCurve(engine::Curve value) { crossfadeCurve = std::move(value); }
    bool FreezeTime() const { return freezeTime; }
    void FreezeTime(bool value) { freezeTime = value; }
    float GetFreezeScale() const { return freezeScale; }
    void SetFreezeScale(float value) { freezeScale = value; }
    const std::vector<std::string>& GetLockMapNames() const { return lockMapNames; }
    void SetLockMapNames(std::vector<std::string> value) { lockMapNames = std::move(value); }

private:
    using Edit = void (Console::*)();

    struct Styles {
        engine::Ref<engine::Font> font;
        int fontSize = 0;
        engine::ImmediateStyle window;
        engine::ImmediateStyle input;
    };

    static void Write(ConsoleLog::LogType type, std::string_view format, fmt::format_args values);

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDisable() override;

    void SubscribeActions();
    void OpenSmallAction();
    void HandleEngineLog(engine::LogLevel level, const std::string& message);
    bool InputPredicate(const std::string& mapName);
    void OnConsoleOpen();
    void OnConsoleClose();
    std::array<engine::InputAction*, 3> SwitchingActions() { return {&openSmallInput, &openFullInput, &closeInput}; }
    std::array<engine::InputAction*, 4> EditingActions() {
        return {&applyInput, &autoCompleteInput, &nextCommandInput, &previousCommandInput};
    }

    void EnterCommand();
    void AutoCompleteCommand();
    void RecallNext() { command = History().Next(); }
    void RecallPrevious() { command = History().Previous(); }

    // In ConsoleDrawing.cpp.
    void BuildStyles();
    void MeasureScreen();
    void Resize(float height);
    engine::Routine CrossfadeAnimation(float height);
    void Draw();
    void DrawGUIButtons(engine::ImmediateFrame& frame);
    void DrawLogs(engine::ImmediateFrame& frame, const engine::Rect& area);
    void DrawCommandRow(engine::ImmediateFrame& frame, engine::Rect row);
    engine::Color ColorOf(ConsoleLog::LogType type) const;

    /// Two open at once would each take the other's frozen time for the game's, and one would put that back.
    static inline engine::RunLong<engine::Ref<Console>> inCharge;

    engine::Ref<engine::Font> consoleFont; ///< With none, "Fonts/Mono".
    bool autoResizeFont = true;            ///< Derives `fontSize` from the screen.
    int fontSize = 15;                     ///< In pixels.
    int fontSizeRatio = 39;                ///< The screen's shorter side over `fontSize`; 0 or less keeps the size.
    std::string inputCaret = ">";          ///< The prompt; may be empty.
    bool showGUIButtons = false;           ///< "Small", "Full" and "run", for a screen without keys.
    bool rightAlignButtons = false;
    float inputContrast = 0.0f; ///< How much darker than the window the command row is.
    float inputAlpha = 0.5f;
    engine::Color windowColor = engine::Color::Black;
    engine::Color foregroundColor = engine::Color::White; ///< The game's own messages.
    engine::Color shellColor = engine::Color::White;      ///< What commands print.
    engine::Color inputColor = engine::Color::Cyan;
    engine::Color warningColor{1.0f, 235.0f / 255.0f, 4.0f / 255.0f};
    engine::Color errorColor = engine::Color::Red;
    int bufferSize = ConsoleLog::DefaultMaxItems; ///< How many lines are kept.
    float maxHeight = 0.7f;                       ///< The full console's share of the screen.
    float smallRatio = 0.33f;                     ///< The small console's share of the full one.
    bool hardwareCursor = true;                   ///< Only stored; the console leaves the cursor alone.
    bool lockGameUI = true;                       ///< The retained interface ignores input while it is open.
    bool crossfade = true;                        ///< Slides in and out.
    float crossfadeDuration = 0.25f;              ///< Real seconds.
    engine::Curve crossfadeCurve = engine::Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    bool freezeTime = true;
    float freezeScale = 0.0f;                              ///< The time scale while it is open.
    std::vector<std::string> lockMapNames{"Player", "UI"}; ///< The input maps that are off while it is open.
    engine::InputAction openSmallInput = DefaultInputs::OpenSmall();
    engine::InputAction openFullInput = DefaultInputs::OpenFull();
    engine::InputAction closeInput = DefaultInputs::Close();
    engine::InputAction applyInput = DefaultInputs::Apply();
    engine::InputAction autoCompleteInput = DefaultInputs::AutoComplete();
    engine::InputAction nextCommandInput = DefaultInputs::NextCommand();
    engine::InputAction previousCommandInput = DefaultInputs::PreviousCommand();
    OnSwitchEvent onSwitchEvent;

    State state = State::Close;
    float previousTimeScale = 0.0f;
    bool holdsGameUI = false;
    std::string command;
    std::vector<Edit> pendingEdits; ///< They wait until the field has taken in what was typed in the same frame.

    engine::ImmediateUi ui;
    Styles styles;
    engine::Rect window;
    engine::Vec2 screenResolution;
    float scrollPosition = 0.0f;
    std::atomic<bool> scrollToNewest = false; ///< Any thread that logs sets it.
    ConsoleLog::Snapshot shownLog;
    std::vector<engine::ImmediateLine> shownLines;
    CoroutineObject<float> coroutineObject{this};
};

} // namespace TarnwickFPSRuntime::CoreModules::CommandLine

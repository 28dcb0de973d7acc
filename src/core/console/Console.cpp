/*
 * Runs the console window: its settings, its closed, small and full states, and the input actions
 * that drive it. One enabled instance at a time is in charge, and only that one can open or
 * collect the engine's log messages. Opening takes over input maps, time scale and game UI as the
 * settings ask, and closing hands them back. Editing actions are queued and carried out after
 * drawing in the late update; an entered line then goes through the shell, and its output returns
 * by way of the log buffer.
 */
#include "core/console/Console.h"

#include "core/attributes/ConditionAttributes.h"
#include "core/attributes/ValidatorAttributes.h"
#include "core/attributes/ViewAttributes.h"
#include "core/input/InputReceiver.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Ui.h"

#include <algorithm>

namespace TarnwickFPSRuntime::CoreModules::CommandLine {

using namespace engine;
using LogType = ConsoleLog::LogType;

namespace {

/// Blanks between the words of a list of completions.
constexpr std::size_t ColumnGap = 4;

LogType ToLogType(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return LogType::Message;
    case LogLevel::Warning: return LogType::Warning;
    case LogLevel::Exception: return LogType::Exception;
    // Levels without a case of their own show as errors.
    default: return LogType::Error;
    }
}

void ReportShellError() {
    if (const std::string& error = Console::Shell().Error(); !error.empty()) {
        Console::Log(LogType::Error, "Error: {0}", error);
    }
}

} // namespace

void Console::Describe(TypeBuilder<Console>& type) {
    type.Field("consoleFont", &Console::consoleFont)
        .Field("autoResizeFont", &Console::autoResizeFont)
        .Field("fontSize", &Console::fontSize)
        .With(VisibleIfAttribute("autoResizeFont", false))
        .Field("fontSizeRatio", &Console::fontSizeRatio)
        .With(VisibleIfAttribute("autoResizeFont"))
        .Field("inputCaret", &Console::inputCaret)
        .Field("showGUIButtons", &Console::showGUIButtons)
        .Field("rightAlignButtons", &Console::rightAlignButtons)
        .Field("inputContrast", &Console::inputContrast)
        .With(SliderAttribute(0.0f, 1.0f))
        .Field("inputAlpha", &Console::inputAlpha)
        .With(SliderAttribute(0.0f, 1.0f))
        .Field("windowColor", &Console::windowColor)
        .Field("foregroundColor", &Console::foregroundColor)
        .Field("shellColor", &Console::shellColor)
        .Field("inputColor", &Console::inputColor)
        .Field("warningColor", &Console::warningColor)
        .Field("errorColor", &Console::errorColor)
        .Field("bufferSize", &Console::bufferSize)
        .Field("maxHeight", &Console::maxHeight)
        .With(SliderAttribute(0.0f, 1.0f))
        .Field("smallRatio", &Console::smallRatio)
        .With(SliderAttribute(0.0f, 1.0f))
        .Field("hardwareCursor", &Console::hardwareCursor)
        .Field("lockGameUI", &Console::lockGameUI)
        .Field("crossfade", &Console::crossfade)
        .Field("crossfadeDuration", &Console::crossfadeDuration)
        .With(VisibleIfAttribute("crossfade"))
        .With(MinValueAttribute(0.01f))
        .Field("crossfadeCurve", &Console::crossfadeCurve)
        .With(VisibleIfAttribute("crossfade"))
        .Field("freezeTime", &Console::freezeTime)
        .Field("freezeScale", &Console::freezeScale)
        .With(VisibleIfAttribute("freezeTime"))
        .With(SliderAttribute(0.0f, 0.99f))
        .Field("lockMapNames", &Console::lockMapNames)
        .Field("openSmallInput", &Console::openSmallInput)
        .Field("openFullInput", &Console::openFullInput)
        .Field("closeInput", &Console::closeInput)
        .Field("applyInput", &Console::applyInput)
        .Field("autoCompleteInput", &Console::autoCompleteInput)
        .Field("nextCommandInput", &Console::nextCommandInput)
        .Field("previousCommandInput", &Console::previousCommandInput)
        .Field("onSwitchEvent", &Console::onSwitchEvent)
        .Method("SwitchState", &Console::SwitchState)
        .Method("ToggleState", &Console::ToggleState)
        .Event("OnSwitchStateCallback", &Console::OnSwitchStateCallback);
}

void Console::Write(LogType type, std::string_view format, fmt::format_args values) {
    // A text whose placeholders do not fit its values, such as "{1}" with a single value, is
    // logged as it stands instead of throwing into the caller.
    try {
        Buffer().HandleLog(fmt::vformat(format, values), type);
    } catch (const fmt::format_error&) {
        Buffer().HandleLog(std::string(format), type);
    }
}

// The open and close steps compare against the old `state`, so it may change only after they have
// run. Listeners are told last and thus see the new state in place.
void Console::SwitchState(State newState) {
    if (newState == State::Close) {
        OnConsoleClose();
        Resize(0.0f);
    } else if (*inCharge == this) {
        OnConsoleOpen();
        // With a screen 1080 high, a `maxHeight` of 0.5 and a `smallRatio` of 0.5, the full window
        // is 540 high and the small one 270.
        Resize(maxHeight * Screen::Size().y * (newState == State::OpenSmall ? smallRatio : 1.0f));
    } else {
        // A console that is not in charge refuses to open: its state stays as it was and no
        // listener is told. Closing is open to every instance.
        return;
    }
    state = newState;
    OnSwitchStateCallback.Raise(newState);
}

void Console::SetBufferSize(int value) {
    bufferSize = value;
    Buffer().SetMaxItems(value);
}

void Console::OnCreate() {
    Singleton::OnCreate();
    Buffer().SetMaxItems(bufferSize);
    Shell().RegisterCommands();
    // Has to follow the registration above, since the names offered for completion are read from
    // the shell's list.
    for (const ConsoleShell::Command& known : Shell().Commands()) {
        Autocomplete().Register(known.about.Name);
    }
    BuildStyles();
    SubscribeActions();
    OnSwitchStateCallback.Add(this, [this](State newState) { onSwitchEvent.Invoke(newState); });
}

void Console::OnEnable() {
    MeasureScreen();
    // Another console already has charge, so this one leaves its switching actions off and does
    // not listen to the engine's log, which would otherwise be written twice.
    if (*inCharge) {
        return;
    }
    inCharge = this;
    std::ranges::for_each(SwitchingActions(), &InputAction::Enable);
    engine::Log::OnMessage.Add(this, &Console::HandleEngineLog);
}

void Console::OnStart() {
    ReportShellError();
}

void Console::OnLateUpdate() {
    Draw();
    // The queue is emptied before the first edit runs. A command may close the console, which
    // clears `pendingEdits`, and that must not disturb the list being walked; edits queued
    // meanwhile wait for the next frame.
    for (const Edit edit : std::exchange(pendingEdits, {})) {
        (this->*edit)();
    }
}

void Console::OnDisable() {
    // Closing first, so that whatever the switch's listeners log still reaches the console.
    SwitchState(State::Close);
    std::ranges::for_each(SwitchingActions(), &InputAction::Disable);
    engine::Log::OnMessage.Remove(this, &Console::HandleEngineLog);
    // Only the holder gives up charge, so disabling a spare console does not unseat the active
    // one.
    if (*inCharge == this) {
        inCharge = nullptr;
    }
}

void Console::SubscribeActions() {
    openSmallInput.OnPerformed.Add(this, &Console::OpenSmallAction);
    openFullInput.OnPerformed.Add(this, [this] { SwitchState(State::OpenFull); });
    closeInput.OnPerformed.Add(this, [this] { SwitchState(State::Close); });

    const auto queueOn = [this](InputAction& action, Edit edit) {
        action.OnPerformed.Add(this, [this, edit] { pendingEdits.push_back(edit); });
    };
    queueOn(applyInput, &Console::EnterCommand);
    queueOn(autoCompleteInput, &Console::AutoCompleteCommand);
    queueOn(nextCommandInput, &Console::RecallNext);
    queueOn(previousCommandInput, &Console::RecallPrevious);
}

void Console::OpenSmallAction() {
    // Acts only on a closed console, so the small-window key does not shrink a full one.
    if (state == State::Close) {
        SwitchState(State::OpenSmall);
    }
}

void Console::HandleEngineLog(LogLevel level, const std::string& message) {
    Buffer().HandleLog(message, ToLogType(level));
    scrollToNewest = true;
}

bool Console::InputPredicate(const std::string& mapName) {
    // True lets a map be enabled. While the console is open this answers false for the locked
    // maps.
    return std::ranges::find(lockMapNames, mapName) == lockMapNames.end();
}

void Console::OnConsoleOpen() {
    // Going from small to full comes through here as well. Without this return the frozen time
    // scale would be saved as the previous one, and closing would leave the game slowed.
    if (state != State::Close) {
        return;
    }
    scrollToNewest = true;
    InputReceiver::EnableMapPredicate.Add(this, &Console::InputPredicate);
    std::ranges::for_each(lockMapNames, &InputReceiver::DisableMap);
    if (freezeTime) {
        previousTimeScale = Time::Scale();
        Time::SetScale(freezeScale);
    }
    // Remembers whether this console is the one that turned UI input off, so that closing does not
    // turn on input that was already off before.
    holdsGameUI = lockGameUI && Ui::AcceptsInput();
    if (holdsGameUI) {
        Ui::SetAcceptsInput(false);
    }
    std::ranges::for_each(EditingActions(), &InputAction::Enable);
}

void Console::OnConsoleClose() {
    if (state == State::Close) {
        return;
    }
    command.clear();
    // Edits still waiting belong to the line just discarded, so they go with it.
    pendingEdits.clear();
    // The predicate refuses exactly these maps, so it is taken away before they are enabled again.
    InputReceiver::EnableMapPredicate.Remove(this, &Console::InputPredicate);
    std::ranges::for_each(lockMapNames, &InputReceiver::EnableMap);
    if (freezeTime) {
        Time::SetScale(previousTimeScale);
    }
    if (holdsGameUI) {
        Ui::SetAcceptsInput(true);
    }
    std::ranges::for_each(EditingActions(), &InputAction::Disable);
}

void Console::EnterCommand() {
    // Takes the text out first, so the input line is already empty while the command runs.
    std::string line = std::exchange(command, {});
    Log(LogType::Input, "{0} {1}", inputCaret, line);
    Shell().Run(line);
    // Only now, so that HISTORY does not list itself.
    History().Push(std::move(line));
    ReportShellError();
    scrollToNewest = true;
}

void Console::AutoCompleteCommand() {
    std::size_t width = 0;
    const std::vector<std::string> candidates = Autocomplete().Complete(command, width);
    // With fewer than two candidates there is no choice to list.
    if (candidates.size() < 2) {
        return;
    }
    std::string line;
    for (const std::string& word : candidates) {
        // Each word is padded to a common width so the columns line up: with a width of 8, every
        // word fills 12 characters.
        line += fmt::format("{:<{}}", word, width + ColumnGap);
    }
    // Passed as a value, not as the format, so braces in a word are printed as they are.
    Log("{0}", line);
    scrollToNewest = true;
}

} // namespace TarnwickFPSRuntime::CoreModules::CommandLine

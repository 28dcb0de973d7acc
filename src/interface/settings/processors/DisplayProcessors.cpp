/*
 * Turns display settings into calls on the screen and the quality settings. The dropdown
 * processors here deal in option texts: the base class fills the list from Options, and gives the
 * chosen or loaded text to Apply, which must read back what Options wrote. Vertical sync and
 * display mode look their text up in a table, while resolution and refresh rate ask the screen
 * what it supports. The frame rate comes from a text field instead, and remembers the last number
 * that could be read.
 */
#include "interface/settings/processors/DisplayProcessors.h"

#include "engine/rendering/Quality.h"
#include "interface/settings/store/ParseNumber.h"
#include "interface/settings/store/SettingsSystem.h"

namespace TarnwickFPSRuntime::SystemModules::Settings {

using namespace engine;

namespace {

std::string SizeText(const Resolution& resolution) {
    return fmt::format("{}x{}", resolution.width, resolution.height);
}

/// 0 if the text is no whole number.
int WholeNumber(std::string_view text) {
    return ParseNumber<int>(text).value_or(0);
}

} // namespace

void VSyncLevel::Describe(TypeBuilder<VSyncLevel>& type) {
    type.Field("name", &VSyncLevel::name).Field("count", &VSyncLevel::count);
}

void VSyncLevel::Apply() const {
    Quality::Current().verticalSync = count;
}

void VSyncSettingsProcessor::Describe(TypeBuilder<VSyncSettingsProcessor>& type) {
    type.Base<OptionsProcessor>()
        .Field("defaultValue", &VSyncSettingsProcessor::defaultName)
        .Field("levels", &VSyncSettingsProcessor::table);
}

void DisplayMode::Describe(TypeBuilder<DisplayMode>& type) {
    type.Field("name", &DisplayMode::name)
        .Field("fullScreenMode", &DisplayMode::fullScreenMode)
        .Field("fullScreen", &DisplayMode::fullScreen);
}

void DisplayMode::Apply() const {
    Screen::SetFullScreen(fullScreen);
    Screen::SetMode(fullScreenMode);
}

void DisplayModeSettingsProcessor::Describe(TypeBuilder<DisplayModeSettingsProcessor>& type) {
    type.Base<OptionsProcessor>()
        .Field("defaultValue", &DisplayModeSettingsProcessor::defaultName)
        .Field("displayModes", &DisplayModeSettingsProcessor::table);
}

// The constructor takes entry 0 as the default, so the order matters. The names are also what gets
// stored: after a rename, a text saved earlier matches no entry.
std::vector<DisplayMode> DisplayModeSettingsProcessor::DefaultModes() {
    return {{"Fullscreen", ScreenMode::FullScreenWindow, true},
            {"Exclusive fullscreen", ScreenMode::ExclusiveFullScreen, true},
            {"Maximized window", ScreenMode::MaximizedWindow, false},
            {"Windowed", ScreenMode::Windowed, false}};
}

void ResolutionSettingsProcessor::Describe(TypeBuilder<ResolutionSettingsProcessor>& type) {
    using Self = ResolutionSettingsProcessor;
    type.Base<OptionsProcessor>()
        .Field("defaultValue", &Self::defaultValue)
        .Field("filterRefreshRate", &Self::filterRefreshRate)
        .Field("minResolution", &Self::minResolution)
        .Field("maxResolution", &Self::maxResolution)
        .Field("exceptResolutions", &Self::exceptResolutions);
}

SettingValue ResolutionSettingsProcessor::GetDefaultValue() const {
    if (!defaultValue.empty()) {
        return defaultValue;
    }
    const std::vector<Resolution> supported = Screen::Resolutions();
    // The last resolution listed is taken as the largest. An empty list falls back to the current
    // one, since back() needs at least one element.
    return SizeText(supported.empty() ? Screen::CurrentResolution() : supported.back());
}

std::vector<std::string> ResolutionSettingsProcessor::Options() const {
    std::vector<std::string> options;
    for (const Resolution& resolution : Screen::Resolutions()) {
        if (Offers(resolution)) {
            // The text leaves out the refresh rate, so with the filter off a size that the display
            // lists at two rates appears twice.
            options.push_back(SizeText(resolution));
        }
    }
    return options;
}

bool ResolutionSettingsProcessor::Offers(const Resolution& resolution) const {
    const Vec2 size(resolution.width, resolution.height);
    const auto fits = [](Vec2 inner, Vec2 outer) { return inner.x <= outer.x && inner.y <= outer.y; };
    // Both sides must fit: with the default minimum of 1280x720, 1024x768 is left out because of
    // its width, although its height would do. Exceptions need an exact match of both sides.
    return (!filterRefreshRate || resolution.refreshRate == Screen::CurrentResolution().refreshRate) &&
           fits(minResolution, size) && (maxResolution == Vec2() || fits(size, maxResolution)) &&
           std::ranges::find(exceptResolutions, size) == exceptResolutions.end();
}

void ResolutionSettingsProcessor::Apply(const std::string& option) {
    const std::size_t cross = option.find('x');
    // For "1280x720" the cross is at 4, giving 1280 from the first four characters and 720 from
    // position 5 on. Without an x the height is 0, so the text is refused. The check for npos is
    // needed because npos + 1 wraps to 0, and "720" would then be read as 720x720.
    const PixelSize size{WholeNumber(option.substr(0, cross)),
                         cross != option.npos ? WholeNumber(option.substr(cross + 1)) : 0};
    if (size.IsEmpty()) {
        Refuse(option);
    } else {
        Screen::SetResolution({size.width, size.height});
    }
}

void DisplayRefreshRateSettingsProcessor::OnCreate() {
    OptionsProcessor::OnCreate();
    // Refreshes after a save because the save may have changed the resolution, and with it the
    // rates on offer.
    SettingsSystem::OnSaveCallback.Add(this, &DisplayRefreshRateSettingsProcessor::ForceUpdateRefreshRates);
}

void DisplayRefreshRateSettingsProcessor::OnDestroy() {
    OptionsProcessor::OnDestroy();
    SettingsSystem::OnSaveCallback.Remove(this, &DisplayRefreshRateSettingsProcessor::ForceUpdateRefreshRates);
}

SettingValue DisplayRefreshRateSettingsProcessor::GetDefaultValue() const {
    return std::to_string(Screen::CurrentResolution().refreshRate);
}

void DisplayRefreshRateSettingsProcessor::ForceUpdateRefreshRates() {
    // Copies the text, because the next line replaces the options it belongs to. Indices may shift
    // between lists, so the selection is found again by its text: if "144" is no longer offered,
    // the present rate is selected instead.
    const std::string selected(dropdown->SelectedText());
    dropdown->SetOptions(Options());
    const int same = dropdown->IndexOf(selected);
    dropdown->SetIndex(same >= 0 ? same : dropdown->IndexOf(TextOf(GetDefaultValue())));
}

std::vector<std::string> DisplayRefreshRateSettingsProcessor::Options() const {
    const Resolution current = Screen::CurrentResolution();
    std::vector<std::string> options;
    for (const Resolution& resolution : Screen::Resolutions()) {
        if (resolution.width == current.width && resolution.height == current.height) {
            options.push_back(std::to_string(resolution.refreshRate));
        }
    }
    return options;
}

void DisplayRefreshRateSettingsProcessor::Apply(const std::string& option) {
    // 0 is what a display reports when it does not know its rate.
    if (const std::optional<int> rate = ParseNumber<int>(option); rate && *rate >= 0) {
        const Resolution current = Screen::CurrentResolution();
        // Passes the current size along with the new rate, so that only the rate changes.
        Screen::SetResolution({current.width, current.height, *rate});
    } else {
        Refuse(option);
    }
}

void FrameRateSettingsProcessor::Describe(TypeBuilder<FrameRateSettingsProcessor>& type) {
    type.Base<SettingsProcessor>()
        .Field("defaultValue", &FrameRateSettingsProcessor::defaultValue)
        .Field("inputField", &FrameRateSettingsProcessor::inputField);
}

SettingValue FrameRateSettingsProcessor::OnSave() {
    // Must come before the return, since it updates lastGoodRate. If the field reads "abc" after a
    // good 120, it shows 120 again and 120 is stored; before any good rate, both are the default.
    Apply(ParseNumber<int>(inputField->GetText()));
    return lastGoodRate.value_or(defaultValue);
}

void FrameRateSettingsProcessor::OnLoad(const SettingValue& value) {
    // Goes through text, so a rate stored as a number or as a string can be read.
    const std::optional<int> rate = ParseNumber<int>(TextOf(value));
    if (!rate) {
        Refuse(value);
    }
    // Also runs after a refusal: the empty rate leaves the target frame rate alone, but the field
    // still gets a number to show.
    Apply(rate);
}

void FrameRateSettingsProcessor::Apply(std::optional<int> rate) {
    if (rate) {
        lastGoodRate = rate;
        Screen::SetTargetFrameRate(*rate);
    }
    inputField->SetText(std::to_string(lastGoodRate.value_or(defaultValue)));
}

} // namespace TarnwickFPSRuntime::SystemModules::Settings

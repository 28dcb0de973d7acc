/*
 * Moves a dropdown's choice between widget and store as text: saving applies and returns the
 * selected option, loading applies the stored one and then selects it.
 */
#include "interface/settings/processors/DropdownProcessors.h"

namespace TarnwickFPSRuntime::SystemModules::Settings {

using namespace engine;

void DropdownProcessor::Describe(TypeBuilder<DropdownProcessor>& type) {
    type.Base<SettingsProcessor>().Field("dropdown", &DropdownProcessor::dropdown);
}

SettingValue DropdownProcessor::OnSave() {
    if (dropdown->Index() < 0) {
        return StoredOrDefault();
    }
    const std::string option(dropdown->SelectedText());
    Apply(option);
    return option;
}

void DropdownProcessor::OnLoad(const SettingValue& value) {
    const std::string option = TextOf(value);
    // Applies even a text that the dropdown lacks; the selection is then empty, and OnSave keeps
    // the stored value.
    Apply(option);
    dropdown->SetIndex(dropdown->IndexOf(option));
}

void DropdownSettingsProcessor::Describe(TypeBuilder<DropdownSettingsProcessor>& type) {
    type.Base<DropdownProcessor>().Field("defaultValue", &DropdownSettingsProcessor::defaultValue);
}

void OptionsProcessor::OnCreate() {
    DropdownProcessor::OnCreate();
    // Filled at creation, because the load at the start looks for its text among these options.
    dropdown->SetOptions(Options());
}

} // namespace TarnwickFPSRuntime::SystemModules::Settings

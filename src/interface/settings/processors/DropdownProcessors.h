#pragma once

#include "engine/ui/widgets/Dropdown.h"
#include "interface/settings/SettingsComponent.h"

#include <algorithm>

namespace TarnwickFPSRuntime::SystemModules::Settings {

/// Stores the text of a dropdown's selected option. With nothing selected, the setting stays as it was loaded.
class DropdownProcessor : public SettingsProcessor {
public:
    static void Describe(engine::TypeBuilder<DropdownProcessor>& type);

    SettingValue OnSave() final;
    void OnLoad(const SettingValue& value) final;

protected:
    /// Puts a choice into effect. A text that names none does nothing.
    virtual void Apply(const std::string& /*option*/) {}

    engine::Ref<engine::Dropdown> dropdown;
};

/// Only stores the choice among the options that the dropdown was given; a receiver puts it to use.
class DropdownSettingsProcessor final : public DropdownProcessor {
public:
    static void Describe(engine::TypeBuilder<DropdownSettingsProcessor>& type);

    SettingValue GetDefaultValue() const override { return defaultValue; }

private:
    std::string defaultValue;
};

/// Fills its dropdown itself, when it is created.
class OptionsProcessor : public DropdownProcessor {
protected:
    void OnCreate() override;
    virtual std::vector<std::string> Options() const = 0;
};

/// What the entries of a `TableProcessor` have in common.
class NamedLevel {
public:
    const std::string& GetName() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

protected:
    explicit NamedLevel(std::string name = "Level 1") : name(std::move(name)) {}

    std::string name; ///< The text of its option.
};

/// Offers a table whose entries have a name and know how to `Apply` themselves.
template <class Entry>
class TableProcessor : public OptionsProcessor {
public:
    SettingValue GetDefaultValue() const final { return defaultName; }

protected:
    TableProcessor(std::vector<Entry> entries, std::size_t defaultIndex)
        : table(std::move(entries)), defaultName(table.at(defaultIndex).GetName()) {}

    std::vector<std::string> Options() const final {
        std::vector<std::string> names(table.size());
        std::ranges::transform(table, names.begin(), &Entry::GetName);
        return names;
    }

    void Apply(const std::string& option) override {
        for (const Entry& entry : table) {
            if (entry.GetName() == option) {
                entry.Apply();
            }
        }
    }

    std::vector<Entry> table;
    std::string defaultName;
};

} // namespace TarnwickFPSRuntime::SystemModules::Settings

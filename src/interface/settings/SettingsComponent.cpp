/*
 * Links components to stored settings through a section and a guid. A save runs in two phases:
 * processors put their values into the store on OnBeforeSaveCallback, and receivers load theirs
 * again on OnSaveCallback. Both kinds also load once at the start, falling back to their default.
 * The callbacks carry the section's name, and components of other sections ignore them.
 */
#include "interface/settings/SettingsComponent.h"

#include "interface/settings/store/SettingsSystem.h"

#include <random>

namespace TarnwickFPSRuntime::SystemModules::Settings {

using namespace engine;

void SettingsComponent::Describe(TypeBuilder<SettingsComponent>& type) {
    type.Field("section", &SettingsComponent::section).Field("guid", &SettingsComponent::guid);
}

std::string SettingsComponent::NewGuid() {
    // Not the game's generator: drawing from that would change the course of a run.
    std::random_device bits;
    // The widths in the format are minimums, so the mask is what holds a half to four digits. The
    // last group of twelve is one half plus eight digits.
    const auto half = [&] { return bits() & 0xFFFFu; };
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:04x}{:08x}", bits(), half(), half(), half(), half(), bits());
}

SettingValue SettingsComponent::StoredOrDefault() const {
    const std::optional<SettingValue> stored = SettingsSystem::TryGetValue(section, guid);
    return stored ? *stored : GetDefaultValue();
}

void SettingsComponent::LoadStored() {
    const SettingValue value = StoredOrDefault();
    try {
        // OnLoad knows only the value, so a failed cast gets its section and guid added here
        // before it goes on to the caller.
        OnLoad(value);
    } catch (const InvalidCastError& error) {
        throw InvalidCastError(fmt::format("{}, in the {} settings under {}", error.what(), section, guid));
    }
}

// Only logs; the caller goes on and decides what to keep.
void SettingsComponent::Refuse(const SettingValue& value) const {
    Log::Error("{} cannot use the setting \"{}\". It is in the {} settings under {}.", DebugName(), TextOf(value),
               section, guid);
}

void SettingsProcessor::OnCreate() {
    SettingsSystem::OnBeforeSaveCallback.Add(this, &SettingsProcessor::OnSaveBuffer);
}

// Mirrors OnCreate, so that no save calls a destroyed processor.
void SettingsProcessor::OnDestroy() {
    SettingsSystem::OnBeforeSaveCallback.Remove(this, &SettingsProcessor::OnSaveBuffer);
}

void SettingsProcessor::OnSaveBuffer(const std::string& savedSection) {
    if (savedSection == section) {
        SettingsSystem::AddValue(section, guid, OnSave());
    }
}

void SettingsReceiver::OnCreate() {
    SettingsSystem::OnSaveCallback.Add(this, &SettingsReceiver::OnSaveBuffer);
}

void SettingsReceiver::OnDestroy() {
    SettingsSystem::OnSaveCallback.Remove(this, &SettingsReceiver::OnSaveBuffer);
}

void SettingsReceiver::OnSaveBuffer(const std::string& savedSection) {
    if (savedSection == section) {
        // The file is written by now: a receiver that cannot use its value must keep neither the other receivers from
        // theirs nor the sections after this one from being saved.
        Guarded(*this, [&] { LoadStored(); });
    }
}

void SaveSettingsButtonHandler::Describe(TypeBuilder<SaveSettingsButtonHandler>& type) {
    type.Method("SaveSection", &SaveSettingsButtonHandler::SaveSection)
        .Method("SaveAll", &SaveSettingsButtonHandler::SaveAll);
}

void SaveSettingsButtonHandler::SaveSection(const std::string& section) {
    SettingsSystem::Save(section);
}

void SaveSettingsButtonHandler::SaveAll() {
    SettingsSystem::SaveAll();
}

} // namespace TarnwickFPSRuntime::SystemModules::Settings

#pragma once

#include "interface/settings/store/SettingValue.h"

// The line that a section file holds. It looks like JSON, but has escapes and numbers that JSON lacks, and its
// members keep their order. docs/settings.md describes it.

namespace TarnwickFPSRuntime::SystemModules::Settings {

/// A line is not a section, or a section cannot be written as a line.
class SectionFormatError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Without a line end. Throws `SectionFormatError` for a guid that could not be read back.
std::string WriteSection(const SectionValues& values);
/// A blank line or "null" is an empty section. Throws `SectionFormatError`, saying what is wrong and where.
SectionValues ReadSection(std::string_view line);

} // namespace TarnwickFPSRuntime::SystemModules::Settings

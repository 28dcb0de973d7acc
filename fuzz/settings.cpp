// A settings file: whatever it holds is read or refused with a `SectionFormatError`, and what is read is written so
// that it reads back with the same settings, types and order. Bytes that are not UTF-8 are written as U+FFFD.

#include "engine/text/Utf8.h"
#include "interface/settings/store/JSONSettingsConfig.h"
#include "interface/settings/store/SectionFormat.h"
#include "support/FuzzWorld.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>

using namespace TarnwickFPSRuntime::SystemModules::Settings;

namespace {

std::string AsWritten(std::string_view text) {
    std::string written;
    for (std::size_t at = 0; at < text.size();) {
        engine::Utf8::Append(written, engine::Utf8::Decode(text, at));
    }
    return written;
}

/// Floats are written with seven significant digits, and so may come back one step off.
bool SameValue(const SettingValue& read, const SettingValue& reread) {
    if (const auto* text = std::get_if<std::string>(&read)) {
        return AsWritten(*text) == std::get<std::string>(reread);
    }
    const float* number = std::get_if<float>(&read);
    const float* renumber = std::get_if<float>(&reread);
    if (number == nullptr || renumber == nullptr || !std::isfinite(*number)) {
        return read == reread ||
               (number != nullptr && renumber != nullptr && std::isnan(*number) && std::isnan(*renumber));
    }
    return std::abs(*number - *renumber) <= 1e-6f * std::abs(*number);
}

void Check(bool holds, const std::string& written) {
    if (!holds) {
        std::fprintf(stderr, "The settings read back otherwise than written:\n%s\n", written.c_str());
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    static const engine::TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "video.txt";
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    SectionValues values;
    try {
        values = JSONSettingsConfig().Load(file);
    } catch (const SectionFormatError&) {
        return 0;
    }
    const std::string written = WriteSection(values);
    const SectionValues reread = ReadSection(written);
    Check(reread.Entries().size() == values.Entries().size(), written);
    for (std::size_t i = 0; i < values.Entries().size(); ++i) {
        const auto& [guid, value] = values.Entries()[i];
        const auto& [reguid, revalue] = reread.Entries()[i];
        Check(guid == reguid && value.index() == revalue.index() && SameValue(value, revalue), written);
    }
    return 0;
}

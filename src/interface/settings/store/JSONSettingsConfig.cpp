/*
 * Moves a section between memory and a one-line file. Saving formats the section, lets a subclass
 * transform the line, checks its length and then writes; loading undoes these steps in reverse
 * order.
 */
#include "interface/settings/store/JSONSettingsConfig.h"

#include "engine/storage/Files.h"
#include "interface/settings/store/SectionFormat.h"

#include <cerrno>
#include <fstream>

namespace TarnwickFPSRuntime::SystemModules::Settings {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

void CheckLength(std::string_view line) {
    if (line.size() > JSONSettingsConfig::LongestLine) {
        throw SectionFormatError(fmt::format("the line is longer than {} bytes", JSONSettingsConfig::LongestLine));
    }
}

std::string ReadFirstLine(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    // One byte beyond the limit is requested, so a line that is too long can be told from one that
    // just fits.
    std::string line(JSONSettingsConfig::LongestLine + 1, '\0');
    // A file shorter than the buffer sets the end and fail flags but not bad, so it does not count
    // as an error.
    if (!file.is_open() || file.read(line.data(), std::ssize(line)).bad()) {
        throw std::system_error(errno, std::generic_category(), "cannot read " + path.string());
    }
    // Without a line break the search gives npos, and the number of bytes read decides. Either way
    // the buffer's zero padding is cut off.
    line.resize(std::min(line.find_first_of("\r\n"), static_cast<std::size_t>(file.gcount())));
    CheckLength(line);
    return line.substr(line.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0);
}

} // namespace

void JSONSettingsConfig::Save(const std::filesystem::path& path, const SectionValues& buffer) {
    if (!buffer.Entries().empty()) {
        const std::string line = OnCompressedJson(WriteSection(buffer));
        // Checked after the transformation, since that is the line which Load will measure.
        CheckLength(line);
        engine::WriteFileAtomically(path, line + '\n');
    }
}

SectionValues JSONSettingsConfig::Load(const std::filesystem::path& path) {
    std::string line = std::filesystem::exists(path) ? ReadFirstLine(path) : "";
    return line.empty() ? SectionValues() : ReadSection(OnReadJson(std::move(line)));
}

} // namespace TarnwickFPSRuntime::SystemModules::Settings

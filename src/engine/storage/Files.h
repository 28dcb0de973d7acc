#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// File handling that never leaves a half-written file. Failures throw `std::system_error`, naming the file.

namespace engine {

std::string ReadWholeFile(const std::filesystem::path& file);

/// Writes through a temporary file and a rename, making the folder if need be.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

/// Renames an unreadable file to a free name beside it ("save.json.unreadable-1"), and returns that.
std::filesystem::path SetFileAside(const std::filesystem::path& file);

/// A fresh folder that is removed, with its contents, when this goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

} // namespace engine

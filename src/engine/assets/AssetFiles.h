#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The files below the asset roots. Nothing outside them can be reached, not even through a link.
class AssetFiles {
public:
    void SetRoots(const std::vector<std::filesystem::path>& folders);

    /// False for a name that is absolute or has an empty, "." or ".." step.
    static bool StaysInside(std::string_view file);

    bool Exists(std::string_view file) const { return Locate(file).has_value(); }
    /// Throws `DataError` if it cannot be read.
    std::string Read(std::string_view file) const;
    /// The files in `folder` and below it, sorted.
    std::vector<std::string> List(std::string_view folder) const;

private:
    std::optional<std::filesystem::path> Locate(std::string_view file) const;

    std::vector<std::filesystem::path> roots;
};

} // namespace engine

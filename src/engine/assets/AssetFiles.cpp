/*
 * Finds, reads and lists files below a list of root folders. For a single file the roots are tried
 * in order and the first that has it wins. Its name is checked as text before the disk is touched,
 * and the resolved path is then compared with the root, since a link could lead elsewhere.
 */
#include "engine/assets/AssetFiles.h"

#include "engine/base/Errors.h"
#include "engine/storage/Files.h"

#include <fmt/format.h>

#include <set>

namespace engine {

namespace fs = std::filesystem;

void AssetFiles::SetRoots(const std::vector<fs::path>& folders) {
    roots.clear();
    for (const fs::path& folder : folders) {
        // Resolved here because `Locate` compares roots with canonical paths by prefix. The weak
        // form also accepts a folder that does not exist.
        roots.push_back(fs::weakly_canonical(folder));
    }
}

bool AssetFiles::StaysInside(std::string_view file) {
    // With a slash at both ends every step lies between two, so one search each finds it anywhere.
    // An absolute or empty name shows up as "//".
    const std::string steps = fmt::format("/{}/", file);
    return steps.find("//") == steps.npos && steps.find("/./") == steps.npos && steps.find("/../") == steps.npos &&
           steps.find('\\') == steps.npos && steps.find('\0') == steps.npos;
}

std::optional<fs::path> AssetFiles::Locate(std::string_view file) const {
    if (!StaysInside(file)) {
        return std::nullopt;
    }
    for (const fs::path& root : roots) {
        std::error_code error;
        if (fs::is_regular_file(root / file, error)) {
            const fs::path real = fs::canonical(root / file, error);
            // The joined empty name ends the root in a separator; without it, "assets" would also
            // match a neighbour "assets-old".
            if (real.native().starts_with((root / "").native())) {
                return real;
            }
        }
    }
    return std::nullopt;
}

std::string AssetFiles::Read(std::string_view file) const {
    const std::optional<fs::path> found = Locate(file);
    if (!found) {
        throw DataError(fmt::format("{}: there is no such file below the asset root", file));
    }
    try {
        return ReadWholeFile(*found);
    } catch (const std::system_error& error) {
        throw DataError(error.what());
    }
}

std::vector<std::string> AssetFiles::List(std::string_view folder) const {
    // Otherwise "levels/" would become "/levels//" in the check and be refused.
    if (folder.ends_with('/')) {
        folder.remove_suffix(1);
    }
    if (!folder.empty() && !StaysInside(folder)) {
        throw DataError(fmt::format("the folder '{}' leaves the asset root", folder));
    }
    // Sorts the names and merges a file that several roots have.
    std::set<std::string> files;
    for (const fs::path& root : roots) {
        std::error_code missing;
        // A root without this folder yields an empty range instead of throwing.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder, missing)) {
            if (entry.is_regular_file()) {
                files.insert(entry.path().lexically_relative(root).generic_string());
            }
        }
    }
    return {files.begin(), files.end()};
}

} // namespace engine

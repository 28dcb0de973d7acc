/*
 * Reads files whole, replaces them in one step, moves unreadable ones out of the way and makes
 * temporary folders. A write goes to a file beside the target, which takes the target's name only
 * when its contents are on the disk, so a reader finds either the old contents or the new.
 */
#include "engine/storage/Files.h"

#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

// The default `errno` is read at the call, before building the message can change it.
[[noreturn]] void Fail(std::string_view action, const fs::path& file, int code = errno) {
    throw std::system_error(code, std::generic_category(), fmt::format("cannot {} {}", action, file.string()));
}

} // namespace

std::string ReadWholeFile(const fs::path& file) {
    const File stream(std::fopen(file.c_str(), "rb"), &std::fclose);
    if (!stream) {
        Fail("read", file);
    }
    std::string bytes;
    std::array<char, 16384> chunk;
    while (const std::size_t count = std::fread(chunk.data(), 1, chunk.size(), stream.get())) {
        bytes.append(chunk.data(), count);
    }
    // `fread` returns 0 both at the end of the file and on an error; only this tells them apart.
    if (std::ferror(stream.get()) != 0) {
        Fail("read", file);
    }
    return bytes;
}

void WriteFileAtomically(const fs::path& file, std::string_view bytes) {
    std::error_code ignored;
    // A folder that could not be made shows up below, when the temporary file fails to open.
    fs::create_directories(file.parent_path(), ignored);
    // In the same folder, because a rename cannot cross file systems.
    const fs::path temporary = fs::path(file) += ".new";
    const File stream(std::fopen(temporary.c_str(), "wb"), &std::fclose);
    // The order matters: the stream's buffer goes to the system, then to the disk, and only then
    // comes the rename. The first failure skips the rest, which leaves the target untouched. Empty
    // contents bypass `fwrite`, which would return 0 for them and look like a failure.
    const bool written = stream && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, stream.get()) == 1) &&
                         std::fflush(stream.get()) == 0 && fsync(fileno(stream.get())) == 0 &&
                         std::rename(temporary.c_str(), file.c_str()) == 0;
    if (!written) {
        // Saved before the clean-up, which may change `errno`.
        const int code = errno;
        fs::remove(temporary, ignored);
        Fail("write", file, code);
    }
}

fs::path SetFileAside(const fs::path& file) {
    // Takes the first free number, so earlier files stay: with 1 and 2 present, this one becomes
    // 3.
    for (int number = 1;; ++number) {
        const fs::path aside = fs::path(file) += fmt::format(".unreadable-{}", number);
        if (!fs::exists(aside)) {
            fs::rename(file, aside);
            return aside;
        }
    }
}

TemporaryFolder::TemporaryFolder() {
    // `mkdtemp` replaces the six X in place, so `pattern` then holds the real path.
    std::string pattern = fs::temp_directory_path() / "gravelhorn-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
        Fail("make", pattern);
    }
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // A destructor must not throw, so a folder that cannot be removed is left behind without a
    // word.
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

} // namespace engine

/*
 * Keeps preferences in memory and writes them to two files in the background. Getters and setters
 * work on the map in `PreferenceStore`; a change sets a time for saving, and at the end of a frame
 * `SaveWhenDue` collects a finished write and starts the next one that is due. The map is touched
 * only by the callers' thread, as the writing thread gets its own copy of the text.
 * `Preferences::Save` does the same work at once and waits for it.
 */
#include "engine/storage/Preferences.h"

#include "engine/Engine.h"
#include "engine/frame/Application.h"
#include "engine/frame/World.h"
#include "engine/storage/Files.h"
#include "engine/storage/PreferenceFormat.h"

#include <future>

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Seconds between a change and its write.
constexpr double SaveDelay = 0.5;

/// Keeps two copies on disk, written one after the other, so that one of them is whole whatever befalls the other.
class PreferenceStore final : public Object {
public:
    PreferenceStore() {
        // Without a data folder the values live in memory alone: nothing is loaded, no frame
        // saves, and `Save` has no files to write.
        if (const fs::path& folder = Application::DataFolder(); !folder.empty()) {
            copies = {folder / "preferences.json", folder / "preferences.backup.json"};
            Load();
            World::On(Phase::Finish).Add(this, &PreferenceStore::SaveWhenDue);
        }
    }

    template <class T>
    const T* Find(std::string_view key) const {
        const auto found = values.find(key);
        // Null also when the key holds another type, so `GetInt` on a stored float returns the
        // fallback.
        return found != values.end() ? std::get_if<T>(&found->second) : nullptr;
    }

    void Set(std::string_view key, PreferenceValue value) {
        const auto found = values.find(key);
        if (found == values.end()) {
            values.emplace(key, std::move(value));
        } else if (found->second != value) {
            found->second = std::move(value);
        } else {
            // Setting an equal value causes no write.
            return;
        }
        MarkChanged();
    }

    const PreferenceValues& Values() const { return values; }

    void Save() {
        // A write under way may hold older values, and if it failed this marks them as changed
        // again, so that the next line takes them up.
        FinishWrite();
        BeginWrite();
        FinishWrite();
    }

private:
    void Load() {
        std::optional<PreferenceValues> loaded;
        // Walks a copy of the list, because `ReadOrSetAside` may erase from `copies`. Both files
        // are read even if the first is good, so that a damaged backup is found and replaced too.
        for (const fs::path& file : std::vector(copies)) {
            std::optional<PreferenceValues> copy = ReadOrSetAside(file);
            // The first readable file wins, which makes the backup count only when the main file
            // is missing or unreadable.
            if (!loaded) {
                loaded = std::move(copy);
            }
        }
        values = loaded.value_or(PreferenceValues());
    }

    std::optional<PreferenceValues> ReadOrSetAside(const fs::path& file) {
        std::error_code ignored;
        // A missing file is no error: on a first run there is none.
        if (!fs::exists(file, ignored)) {
            return std::nullopt;
        }
        try {
            return ReadPreferences(ReadWholeFile(file), file.string());
        } catch (const std::exception& problem) {
            try {
                Log::Error("{}. The file is kept as {}.", problem.what(), SetFileAside(file).string());
                // Has a fresh copy written to the name that has just become free, even if no value
                // changes.
                MarkChanged();
            } catch (const fs::filesystem_error&) {
                Log::Error("{}. The file cannot be moved, and is left as it is.", problem.what());
                // Taken off the list, so that no later save overwrites the file that was left in
                // place.
                std::erase(copies, file);
            }
            return std::nullopt;
        }
    }

    // An earlier time is kept, so steady changes cannot put the write off: after changes at 10.0
    // and 10.3 it is due at 10.5.
    void MarkChanged() { saveTime = saveTime.value_or(Time::PreciseUnscaledNow() + SaveDelay); }

    void SaveWhenDue() {
        // Waiting for zero seconds only asks whether the write is done, so `FinishWrite` does not
        // block here.
        if (write.valid() && write.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            FinishWrite();
        }
        // One write at a time: two would use the same temporary files, and replacing the future of
        // a running one would block until it ended.
        if (!write.valid() && saveTime && *saveTime <= Time::PreciseUnscaledNow()) {
            BeginWrite();
        }
    }

    /// The disk is waited for on another thread, so that it cannot hold up a frame.
    void BeginWrite() {
        // Clearing the time marks the changes as taken; one made during the write sets a new time
        // and gets a write of its own. With nothing changed, no write starts.
        if (std::exchange(saveTime, std::nullopt)) {
            // The list and the text are made here, before the thread starts, so it shares nothing
            // with `values`. If the first file fails, the exception skips the second, which keeps
            // its earlier contents.
            write = std::async(std::launch::async, [files = copies, text = WritePreferences(values)] {
                for (const fs::path& file : files) {
                    WriteFileAtomically(file, text);
                }
            });
        }
    }

    void FinishWrite() {
        try {
            if (write.valid()) {
                // Rethrows what the writing thread threw. Either way the future is no longer valid
                // afterwards, which lets the next write begin.
                write.get();
                failing = false;
            }
        } catch (const std::system_error& error) {
            // Only the first of a row of failures is logged; a write that succeeds clears the
            // flag.
            if (!std::exchange(failing, true)) {
                Log::Error("Progress is not being saved: {}", error.what());
            }
            // The changes did not reach both files, so they are due again after `SaveDelay`.
            MarkChanged();
        }
    }

    PreferenceValues values;
    std::vector<fs::path> copies;
    std::optional<double> saveTime; ///< Set while there are changes that no write has taken.
    // Valid from the start of a write until `FinishWrite` has taken its result.
    std::future<void> write;
    bool failing = false;
};

PreferenceStore& Store() {
    return Service<PreferenceStore>();
}

} // namespace

int Preferences::GetInt(std::string_view key, int fallback) {
    const int* value = Store().Find<int>(key);
    return value != nullptr ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    const float* value = Store().Find<float>(key);
    return value != nullptr ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Store().Find<std::string>(key);
    return value != nullptr ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    Store().Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Store().Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Store().Set(key, std::string(value));
}

void Preferences::Save() {
    Store().Save();
}

// Shows the values in memory, including changes that are not on disk yet.
std::string Preferences::Dump() {
    return WritePreferences(Store().Values());
}

} // namespace engine

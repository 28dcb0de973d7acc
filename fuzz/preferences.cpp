// The preference store's file: whatever it holds is read or refused with a `DataError`, and what is read is written
// so that it reads back the same.

#include "engine/base/Errors.h"
#include "engine/storage/PreferenceFormat.h"
#include "support/FuzzWorld.h"

#include <cstdio>
#include <cstdlib>

using namespace engine;

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    PreferenceValues values;
    try {
        values = ReadPreferences(TextOf(data, size), "preferences.json");
    } catch (const DataError&) {
        return 0;
    }
    // Compared as text, where a NaN equals itself.
    const std::string written = WritePreferences(values);
    if (WritePreferences(ReadPreferences(written, "written")) != written) {
        std::fprintf(stderr, "The preferences read back otherwise than written:\n%s\n", written.c_str());
        std::abort();
    }
    return 0;
}

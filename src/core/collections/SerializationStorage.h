/*
 * Wraps one value so that it can be a stored field, and reads it back from either the full object
 * form or the bare value.
 */
#pragma once

#include "engine/Engine.h"

namespace TarnwickFPSRuntime::CoreModules {

/// Holds one stored value. In data: the value itself, or `{ "storageData": value }`.
template <class T>
class SerializationStorage {
public:
    static void Describe(engine::TypeBuilder<SerializationStorage>& type) {
        type.Field("storageData", &SerializationStorage::storageData);
    }

    const T& GetStorageData() const { return storageData; }
    void SetStorageData(T value) { storageData = std::move(value); }

    bool ReadShorthand(const engine::Data& data, engine::Reader& reader) {
        // `5` and `{ "x": 1 }` count as bare, while `{}` does not: then false is returned and the
        // value stays untouched here.
        const bool isBare = !data.IsObject() || (!data.Members().empty() && data.Find("storageData") == nullptr);
        if (isBare) {
            engine::ReadValue(storageData, data, reader);
        }
        return isBare;
    }

private:
    T storageData{};
};

} // namespace TarnwickFPSRuntime::CoreModules

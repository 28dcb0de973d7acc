#pragma once

#include "engine/objects/SceneObject.h"
#include "engine/types/Codec.h"

namespace engine {

/// Makes a hierarchy that does not run yet, from data or as a copy. All objects and components are made first and
/// their fields set afterwards, so that references may point anywhere in it.
class ObjectBuilder {
public:
    /// A scene's objects become the children of one root. `document` must live until `ReadFields` has run.
    std::unique_ptr<SceneObject> BuildShape(const Data& document, std::string_view path);
    void ReadFields();

    static std::unique_ptr<SceneObject> Copy(const SceneObject& source, Copier& copier);

private:
    std::unique_ptr<SceneObject> BuildObject(const Data& data, std::string_view fallbackName);
    void BuildComponents(SceneObject& object, const Data& components);
    static std::unique_ptr<SceneObject> CopyShape(const SceneObject& source, Copier& copier);
    static void CopyFields(SceneObject& copy, const SceneObject& source, Copier& copier);

    std::vector<std::pair<Component*, const Data*>> unread;
};

} // namespace engine

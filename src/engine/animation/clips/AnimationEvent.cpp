#include "engine/animation/clips/AnimationEvent.h"

#include <utility>

namespace engine {

ClipEvent::ClipEvent(float time, const Data& call)
    : time(time), method(call.IsObject() ? call["call"].AsString() : call.AsString()) {
    if (const Data* stored = call.IsObject() ? call.Find("with") : nullptr) {
        with = *stored;
    }
}

void ClipEvent::Fire(SceneObject& object, float weight) const {
    bool heard = false;
    for (Ref<Transform> holder = object.GetTransform(); holder && !heard; holder = holder->Parent()) {
        const auto& components = holder->GetObject().Components();
        // By index, because a receiver may add components.
        for (std::size_t i = 0, count = components.size(); i < count; ++i) {
            heard |= Call(*components[i], weight);
        }
    }
    if (!heard && !std::exchange(reportedUnheard, true)) {
        Log::Warning("The animation event \"{}\" of {} has no receiver.", method, object.Path());
    }
}

bool ClipEvent::Call(Component& receiver, float weight) const {
    const TypeInfo& type = receiver.Type();
    const MethodInfo* unary = type.FindMethod(method, 1);
    const ParameterInfo* parameter = unary != nullptr ? &unary->parameters.front() : nullptr;

    if (parameter != nullptr && *parameter->argumentType == typeid(AnimationEvent)) {
        const std::any event = AnimationEvent{time, weight};
        Guarded(receiver, [&] { unary->invoke(&receiver, {&event, 1}); });
    } else if (parameter != nullptr && parameter->read != nullptr && with) {
        Guarded(receiver, [&] {
            if (argumentOwner != unary) {
                Reader reader;
                argument = parameter->read(*with, reader);
                argumentOwner = unary;
            }
            unary->invoke(&receiver, {&argument, 1});
        });
    } else if (const MethodInfo* plain = type.FindMethod(method, 0)) {
        Guarded(receiver, [&] { plain->invoke(&receiver, {}); });
    } else {
        return false;
    }
    return true;
}

} // namespace engine

/*
 * Delivers a clip's timed call to components by method name. Fire climbs from the object through
 * its parents and stops after the first object where something answered. Prepare makes the same
 * climb ahead of time, only to convert the stored argument. The converted argument is cached for
 * one method at a time in mutable members, so even these const methods change the event.
 */
#include "engine/animation/clips/AnimationEvent.h"

#include <utility>

namespace engine {

ClipEvent::ClipEvent(float time, const Data& call)
    : time(time), method(call.IsObject() ? call["call"].AsString() : call.AsString()), place(call.Place()) {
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
            // The count was taken before the loop, so a component added by a receiver misses this
            // event. The |= still calls the remaining components after one has answered.
            heard |= Call(*components[i], weight);
        }
    }
    // The flag is only set when nothing answered, and it limits the event to one warning,
    // whichever objects it is fired on.
    if (!heard && !std::exchange(reportedUnheard, true)) {
        Log::Warning("{}: The animation event \"{}\" of {} has no receiver.", place, method, object.Path());
    }
}

void ClipEvent::Prepare(SceneObject& object) const {
    if (!with) {
        return;
    }
    for (Ref<Transform> holder = object.GetTransform(); holder; holder = holder->Parent()) {
        bool heard = false;
        for (const auto& component : holder->GetObject().Components()) {
            if (const MethodInfo* taker = ArgumentTaker(*component)) {
                Guarded(*component, [&] { ReadArgumentFor(*taker); });
                return;
            }
            // These receivers need no stored argument, but Fire would stop at their object, so the
            // search must not climb past it.
            heard |= TakesEvent(*component) || component->Type().FindMethod(method, 0) != nullptr;
        }
        if (heard) {
            return;
        }
    }
}

bool ClipEvent::Call(Component& receiver, float weight) const {
    const TypeInfo& type = receiver.Type();
    // The order decides which overload wins: one that takes an AnimationEvent, then one that takes
    // the stored argument, then one without parameters.
    if (const MethodInfo* unary = TakesEvent(receiver)) {
        const std::any event = AnimationEvent{time, weight};
        Guarded(receiver, [&] { unary->invoke(&receiver, {&event, 1}); });
    } else if (const MethodInfo* taker = ArgumentTaker(receiver)) {
        Guarded(receiver, [&] {
            ReadArgumentFor(*taker);
            taker->invoke(&receiver, {&argument, 1});
        });
    } else if (const MethodInfo* plain = type.FindMethod(method, 0)) {
        Guarded(receiver, [&] { plain->invoke(&receiver, {}); });
    } else {
        return false;
    }
    return true;
}

const MethodInfo* ClipEvent::TakesEvent(const Component& receiver) const {
    const MethodInfo* unary = receiver.Type().FindMethod(method, 1);
    return unary != nullptr && *unary->parameters.front().argumentType == typeid(AnimationEvent) ? unary : nullptr;
}

const MethodInfo* ClipEvent::ArgumentTaker(const Component& receiver) const {
    const MethodInfo* unary = with ? receiver.Type().FindMethod(method, 1) : nullptr;
    if (unary == nullptr) {
        return nullptr;
    }
    const ParameterInfo& parameter = unary->parameters.front();
    // Without a reader the parameter cannot be made from data, and Call then falls back to the
    // method without parameters.
    return parameter.read != nullptr && *parameter.argumentType != typeid(AnimationEvent) ? unary : nullptr;
}

void ClipEvent::ReadArgumentFor(const MethodInfo& taker) const {
    if (argumentOwner != &taker) {
        Reader reader;
        argument = taker.parameters.front().read(*with, reader);
        // Set only after the read, so a read that throws leaves the cache as it was and the next
        // call tries again.
        argumentOwner = &taker;
    }
}

} // namespace engine

/*
 * Hands out scene objects made from templates and takes them back for reuse instead of destroying
 * them. The static `ObjectPool` calls forward to one shared `Pools` service, whose `members` table
 * tells pooled instances from foreign ones. An instance moves from `Spawn` into use, then through
 * `Despawn` onto an inactive shelf object and into its source's resting list, where the next
 * `Spawn` finds it. Activation hooks may call back into the pool, so the bookkeeping is ordered to
 * stand up to that.
 */
#include "engine/pooling/ObjectPool.h"

#include "engine/frame/Clock.h"
#include "engine/frame/World.h"

#include <unordered_map>

namespace engine {

namespace {

class Pools final : public Object {
public:
    // A delayed despawn happens in this phase, so its instance stays active for the rest of the
    // step in which it falls due.
    Pools() { World::On(Phase::Finish).Add(this, &Pools::DespawnDue); }

    Ref<SceneObject> Spawn(SceneObject& source, const Placement& placement) {
        if (!shelf) {
            shelf = CreateObject("Object Pool")->GetTransform();
            shelf->GetObject().SetActive(false);
        }
        Ref<SceneObject> instance = TakeResting(source);
        if (!instance) {
            // Made on the inactive shelf, so that it is known to the pool before any of its hooks can despawn it.
            instance = Instantiate(source, {.parent = shelf});
            // The shelf alone kept it inactive. Without its own flag off, moving it under an
            // active parent in `Place` would run its enable hooks before its pose is set.
            instance->SetActive(false);
            std::erase_if(members, [](const auto& member) { return !member.first; });
        }
        members[instance] = {source, false};
        Place(instance->GetTransform(), source.GetTransform(), placement);
        instance->SetActive(true);
        return instance;
    }

    void Despawn(Ref<SceneObject> instance) {
        // Drops delays still pending. If an instance has a delay of 5 seconds but is despawned
        // after 2 and reused after 3, nothing cuts that new use short at 5.
        std::erase_if(delayed, [&](const Delayed& entry) { return entry.instance == instance; });
        const auto member = members.find(instance);
        if (member == members.end()) {
            instance->SetActive(false);
            // Not in `members`, so the pool did not make it and has no source to file it under.
            Destroy(instance);
        } else if (!std::exchange(member->second.resting, true)) {
            // The flag is already set, so a disable hook that despawns the same instance again
            // does nothing. The source is copied out before the hooks run, because one that spawns
            // can change `members` and invalidate the iterator.
            const Ref<SceneObject> source = member->second.source;
            instance->SetActive(false);
            if (shelf) {
                instance->GetTransform().SetParent(shelf, KeepPose::Local);
            }
            // Filed last, so that a disable hook that spawns from the same source cannot be handed
            // this instance while it is still being put away.
            resting[source].push_back(instance);
        }
    }

    void DespawnLater(Ref<SceneObject> instance, float delay) {
        const auto member = members.find(instance);
        // A resting instance gets no delay, since that could end its next use. One in use may be
        // queued several times: the first entry handled clears the rest.
        if (member == members.end() || !member->second.resting) {
            delayed.push_back({instance, Clock::Deadline(Time::PreciseNow(), delay)});
        }
    }

    int RestingCount(Ref<SceneObject> source) {
        std::erase(resting[source], nullptr);
        return static_cast<int>(resting[source].size());
    }

private:
    struct Member {
        Ref<SceneObject> source;
        bool resting = false;
    };
    struct Delayed {
        Ref<SceneObject> instance;
        double due = 0.0;
    };

    // Null if none rests, which makes `Spawn` create one. The last to come back goes out first,
    // and instances destroyed while resting are dropped beforehand.
    Ref<SceneObject> TakeResting(SceneObject& source) {
        std::vector<Ref<SceneObject>>& candidates = resting[source];
        std::erase(candidates, nullptr);
        if (candidates.empty()) {
            return nullptr;
        }
        const Ref<SceneObject> instance = candidates.back();
        candidates.pop_back();
        return instance;
    }

    // The parent comes first, as the local pose is relative to it. A template at local (0, 1, 0)
    // under an unrotated, unscaled parent at (5, 0, 0) lands at (5, 1, 0); a given position or
    // rotation then replaces just that part, in world space.
    static void Place(Transform& transform, const Transform& source, const Placement& placement) {
        transform.SetParent(placement.parent, KeepPose::Local);
        transform.SetLocalPosition(source.LocalPosition());
        transform.SetLocalRotation(source.LocalRotation());
        transform.SetLocalScale(source.LocalScale());
        if (placement.position) {
            transform.SetPosition(*placement.position);
        }
        if (placement.rotation) {
            transform.SetRotation(*placement.rotation);
        }
    }

    void DespawnDue() {
        std::erase_if(delayed, [](const Delayed& entry) { return !entry.instance; });
        const auto isDue = [](const Delayed& entry) { return entry.due <= Time::PreciseNow(); };
        // Each despawn runs hooks that may change the list.
        for (auto due = std::ranges::find_if(delayed, isDue); due != delayed.end();
             due = std::ranges::find_if(delayed, isDue)) {
            // `Despawn` takes its argument by value, which matters here: it erases this very entry
            // from `delayed`. That erasure also ends the loop, and the search starts afresh
            // because iterators do not survive it.
            Despawn(due->instance);
        }
    }

    Ref<Transform> shelf; ///< The parent of resting instances. It goes with its scene, and they with it.
    std::unordered_map<Ref<SceneObject>, Member> members;
    std::unordered_map<Ref<SceneObject>, std::vector<Ref<SceneObject>>> resting; ///< By source.
    std::vector<Delayed> delayed;
};

} // namespace

Ref<SceneObject> ObjectPool::Spawn(Ref<SceneObject> source, const Placement& placement) {
    return Service<Pools>().Spawn(*source, placement);
}

void ObjectPool::Despawn(Ref<SceneObject> instance, float delay) {
    if (!instance) {
        return;
    }
    if (delay > 0.0f) {
        Service<Pools>().DespawnLater(instance, delay);
    } else {
        Service<Pools>().Despawn(instance);
    }
}

int ObjectPool::RestingCount(Ref<SceneObject> source) {
    return Service<Pools>().RestingCount(source);
}

} // namespace engine

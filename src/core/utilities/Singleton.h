#pragma once

#include "engine/Engine.h"

#include <mutex>

namespace TarnwickFPSRuntime::CoreModules {

/// Base of a component that exists once and is reached from anywhere: `class Pool : public Singleton<Pool>`. The
/// instance created last is the one that counts. On a root object it outlives its scene.
template <class TMono>
class Singleton : public engine::Component {
public:
    /// The instance; looked for in the scenes, or made, if there is none. Empty once the game has begun to quit.
    static engine::Ref<TMono> GetRuntimeInstance() {
        if (*applicationIsQuitting) {
            engine::Log::Warning("[Singleton] Instance '{}' already destroyed on application quit. Won't create again "
                                 "- returning null.",
                                 engine::TypeOf<TMono>().qualifiedName);
            return nullptr;
        }
        const std::scoped_lock lock(lockInstance);
        if (!*instance) {
            instance = FindOrCreate();
        }
        return *instance;
    }

protected:
    Singleton() = default;

    /// An override calls this first.
    void OnCreate() override {
        instance = GetComponent<TMono>();
        if (!GetTransform().Parent()) {
            GetObject().KeepAcrossScenes();
        }
    }

    void OnQuit() override { applicationIsQuitting = true; }

private:
    static engine::Ref<TMono> FindOrCreate() {
        const std::vector<engine::Ref<TMono>> found = engine::FindComponents<TMono>();
        if (found.size() > 1) {
            engine::Log::Error("[Singleton] Something went really wrong  - there should never be more than 1 "
                               "singleton! Reopening the scene might fix it.");
        }
        if (!found.empty()) {
            return found.front();
        }
        const std::string name = fmt::format("[Singleton] - {}", engine::TypeOf<TMono>().name);
        return engine::CreateObject(name)->AddComponent<TMono>();
    }

    static inline engine::RunLong<engine::Ref<TMono>> instance;
    static inline std::recursive_mutex lockInstance; ///< Recursive: a new instance's hooks may ask for it.
    static inline engine::RunLong<bool> applicationIsQuitting;
};

} // namespace TarnwickFPSRuntime::CoreModules

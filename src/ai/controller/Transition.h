#pragma once

#include "ai/controller/Condition.h"

#include <optional>

namespace TarnwickFPSRuntime::AIModules::Transitions {

class ITransition {
public:
    virtual ~ITransition() = default;
    virtual bool IsComplete() = 0;
};

class ITransitionConditions {
public:
    virtual ~ITransitionConditions() = default;
    virtual void AddCondition(std::unique_ptr<Conditions::Condition> condition) = 0;
    /// False if it was not in the list.
    virtual bool RemoveCondition(const Conditions::Condition& condition) = 0;
};

/// A way from one behaviour to another, taken when all its conditions hold. A bad index throws `std::out_of_range`.
class Transition final : public ITransition, public ITransitionConditions {
public:
    using Condition = Conditions::Condition;
    using ConditionList = std::vector<std::unique_ptr<Condition>>;

    static void Describe(engine::TypeBuilder<Transition>& type);

    /// Never while muted. It asks the unmuted conditions in order, up to the first that fails; with none, it is true.
    bool IsComplete() override;

    /// One that is added after the controller's creation needs its `Internal_Initialize` called.
    void AddCondition(std::unique_ptr<Condition> condition) override { conditions.push_back(std::move(condition)); }
    bool RemoveCondition(const Condition& condition) override;
    void RemoveCondition(int index);
    void ClearConditions() { conditions.clear(); }

    /// The first of that class, or none.
    template <class T>
    engine::Ref<T> FindCondition() const {
        const auto found = FindConditions<T>();
        return found ? found->front() : nullptr;
    }
    /// All of that class. The list is never empty: without any, there is no list.
    template <class T>
    std::optional<std::vector<engine::Ref<T>>> FindConditions() const {
        std::vector<engine::Ref<T>> found;
        for (const auto& condition : conditions) {
            if (T* match = dynamic_cast<T*>(condition.get())) {
                found.push_back(match);
            }
        }
        return found.empty() ? std::nullopt : std::optional(std::move(found));
    }

    // For its behaviour. Each reaches every condition, muted or not.
    void Internal_Initialization(AIController& owner) { Tell(&Condition::Internal_Initialize, owner); }
    void Internal_Enable() { Tell(&Condition::Internal_Enable); }
    void Internal_Disable() { Tell(&Condition::Internal_Disable); }
    void Internal_Resume() { Tell(&Condition::Internal_Resume); }

    const std::string& GetTargetBehaviour() const { return targetBehaviour; }
    void SetTargetBehaviour(std::string value) { targetBehaviour = std::move(value); }
    bool IsMuted() const { return mute; }
    void SetMute(bool value) { mute = value; }
    const ConditionList& GetConditions() const { return conditions; }
    void SetConditions(ConditionList value) { conditions = std::move(value); }
    engine::Ref<Condition> GetCondition(int index) const { return conditions.at(index).get(); }
    void SetCondition(int index, std::unique_ptr<Condition> value) { conditions.at(index) = std::move(value); }
    int GetConditionCount() const { return static_cast<int>(conditions.size()); }

private:
    void Tell(auto hook, auto&... arguments) {
        for (const auto& condition : conditions) {
            if (condition) {
                (*condition.*hook)(arguments...);
            }
        }
    }

    std::string targetBehaviour;
    ConditionList conditions;
    bool mute = false;
};

} // namespace TarnwickFPSRuntime::AIModules::Transitions

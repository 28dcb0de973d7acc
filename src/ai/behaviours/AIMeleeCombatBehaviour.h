#pragma once

#include "ai/combat/Cues.h"
#include "ai/controller/AIBehaviour.h"
#include "ai/vision/FieldOfView.h"
#include "core/routines/CoroutineObject.h"

namespace TarnwickFPSRuntime::AIModules::Behaviour {

/// One kind of blow.
struct AttackStateProperties {
    static void Describe(engine::TypeBuilder<AttackStateProperties>& type);

    CoreModules::AnimatorState state;
    float time = 0.0f;       ///< Seconds that the whole attack lasts.
    float damageTime = 0.0f; ///< Seconds from its start to the hit.
    int damageAmount = 0;
};

/// Faces a target and, once the character has arrived, strikes whenever it is in reach. It never sets a destination:
/// pair it with a behaviour that closes in.
class AIMeleeCombatBehaviour final : public AIBehaviour {
public:
    /// How the next attack is chosen. A sequence begins with the second.
    enum class AttackState { Sequental, Random };
    friend engine::EnumNames NamesOf(AttackState) { return "Sequental Random"; }

    static void Describe(engine::TypeBuilder<AIMeleeCombatBehaviour>& type);

private:
    void OnInitialize() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnResume() override;

    bool TargetInReach() const;
    const AttackStateProperties& ChooseAttack();
    engine::Routine AttackProcessing();
    engine::Routine Attack(AttackStateProperties attack);
    void EndAttack();

    Vision::TargetSelection targetSelection = Vision::TargetSelection::Nearest;
    engine::Ref<Vision::FieldOfView> fieldOfView;
    AttackState attackState = AttackState::Random;
    float attackDistance = 1.25f; ///< Horizontal metres.
    std::vector<AttackStateProperties> attackStateProperties;

    Combat::Cues cues;
    engine::Ref<engine::Transform> target;
    int currentAttackStateIndex = 0;
    bool attacking = false; ///< The character is being held in place.
    CoreModules::CoroutineObject<> attackCoroutine;
};

} // namespace TarnwickFPSRuntime::AIModules::Behaviour

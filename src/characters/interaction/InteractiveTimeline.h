#pragma once

#include "characters/interaction/InteractiveObject.h"

namespace engine {
class TimelineDirector;
}

namespace TarnwickFPSRuntime::SystemModules {

/// A switch that plays a timeline. Its message code is 1 once a single use is spent, else 0.
class InteractiveTimeline : public InteractiveObject {
public:
    static void Describe(engine::TypeBuilder<InteractiveTimeline>& type);

    /// Allows another use after the single one.
    void ResetExecution() { isExecuted = false; }

    engine::Ref<engine::TimelineDirector> GetPlayableDirector() const { return playableDirector; }
    void SetPlayableDirector(engine::Ref<engine::TimelineDirector> value) { playableDirector = value; }
    bool ExecuteOnce() const { return executeOnce; }
    void ExecuteOnce(bool value) { executeOnce = value; }

protected:
    void CalculateMessageCode(Activator /*other*/, int& messageCode) override { messageCode = isExecuted ? 1 : 0; }
    bool Execute(Activator other) override;

private:
    engine::Ref<engine::TimelineDirector> playableDirector; ///< Must be set.
    bool executeOnce = false;

    bool isExecuted = false;
};

} // namespace TarnwickFPSRuntime::SystemModules

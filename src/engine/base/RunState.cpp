#include "engine/base/RunState.h"

#include <vector>

namespace engine {
namespace {

constinit RunState* firstState = nullptr;
constinit std::vector<void (*)()> serviceEnds;

} // namespace

RunState::RunState() : next(std::exchange(firstState, this)) {}

void RunState::EndWithRun(void (*end)()) {
    serviceEnds.push_back(end);
}

void RunState::ResetAll() {
    auto endServices = [] {
        while (!serviceEnds.empty()) {
            const auto end = serviceEnds.back();
            serviceEnds.pop_back();
            end();
        }
    };
    endServices();
    for (RunState* state = firstState; state != nullptr; state = state->next) {
        state->ResetForNextRun();
    }
    // The destructor of a value that was just reset may have asked for a service again.
    endServices();
}

} // namespace engine

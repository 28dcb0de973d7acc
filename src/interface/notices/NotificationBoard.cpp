/*
 * Builds a fixed pool of entries at creation and hands them out in turn, switching each on only
 * when it is shown.
 */
#include "interface/notices/NotificationBoard.h"

using namespace engine;

namespace TarnwickFPSRuntime::UIModules::UIElements::NotificationSystem {

void NotificationBoard::Describe(TypeBuilder<NotificationBoard>& type) {
    type.Field("container", &NotificationBoard::container)
        .Field("template", &NotificationBoard::entryTemplate)
        .Field("capacity", &NotificationBoard::capacity)
        .Method("Show", &NotificationBoard::Show);
}

void NotificationBoard::OnCreate() {
    for (int i = 0; i < capacity; ++i) {
        const Ref<NotificationLog> log =
            Instantiate(entryTemplate, {.position = Vec3(), .rotation = Quat(), .parent = container->GetTransform()});
        log->GetObject().SetActive(false);
        logs.push_back(log);
    }
}

Ref<NotificationLog> NotificationBoard::Show() {
    // Also keeps the modulo below from dividing by zero.
    if (logs.empty()) {
        return nullptr;
    }
    const Ref<NotificationLog> log = logs[index];
    // With a capacity of 3 the entries go 0, 1, 2, 0; one that is still showing is taken again and
    // its life time restarts.
    index = (index + 1) % logs.size();
    log->GetTransform().SetSiblingIndex(0);
    log->Show();
    return log;
}

} // namespace TarnwickFPSRuntime::UIModules::UIElements::NotificationSystem

#pragma once

#include "engine/ui/Text.h"
#include "interface/notices/NotificationBoard.h"

namespace TarnwickFPSRuntime::UIModules::UIElements::NotificationSystem {

/// An entry that says one line.
class TextNotification final : public NotificationLog {
public:
    static void Describe(engine::TypeBuilder<TextNotification>& type) {
        type.Base<NotificationLog>().Field("label", &TextNotification::label);
    }

    void SetMessage(std::string_view message) { label->SetText(message); }

private:
    engine::Ref<engine::Text> label;
};

/// Lets data post lines to the board of its own object, whose entries must be `TextNotification`s.
class TextNotifier final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<TextNotifier>& type) {
        type.Requires<NotificationBoard>().Method("Post", &TextNotifier::Post);
    }

    void Post(const std::string& message) {
        if (const engine::Ref<NotificationLog> entry = GetComponent<NotificationBoard>()->Show()) {
            entry.As<TextNotification>()->SetMessage(message);
        }
    }
};

} // namespace TarnwickFPSRuntime::UIModules::UIElements::NotificationSystem

/*
 * Registers the component types of the notice widgets with the engine in a single call.
 */
#include "interface/notices/NoticeTypes.h"

#include "interface/notices/LoadingTips.h"
#include "interface/notices/NotificationBoard.h"
#include "interface/notices/ProjectVersionReceiver.h"
#include "interface/notices/TextNotification.h"

namespace TarnwickFPSRuntime::UIModules {

void RegisterNoticeTypes() {
    using namespace UIElements;
    using namespace UIElements::NotificationSystem;
    // NotificationLog is absent here: its constructor is protected, and TextNotification names it
    // as its base.
    engine::RegisterTypes<LoadingTips, NotificationBoard, TextNotification, TextNotifier, ProjectVersionReceiver>();
}

} // namespace TarnwickFPSRuntime::UIModules

#pragma once

#include "engine/events/Event.h"

#include <string>

namespace engine {

class Links {
public:
    /// Raised for each link that `Open` accepts. The main loop hands it to the system's browser.
    static inline StaticEvent<const std::string&> OnOpen;

    /// Opens a web page. Anything but a well-formed http or https address is refused with a warning.
    static bool Open(const std::string& url);
};

} // namespace engine

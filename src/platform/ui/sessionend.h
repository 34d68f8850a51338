#pragma once

#include <functional>

namespace platform {

/// Calls end, on the main thread and from whatever event loop runs (a modal window's too),
/// when the program is told to end from outside: TERM or HUP, or the desktop's session
/// manager asking it to save before the session ends. Nobody may be there to answer then.
/// One handler for the run; installed once the application object exists.
void onSessionEnd(std::function<void()> end);

} // namespace platform

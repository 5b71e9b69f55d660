// The local socket a running window listens on, one per user and display, so that a second
// start on the same desktop finds it and one on another display (or of another user) does not.
#pragma once

#include <sys/types.h>
#include <string>

// In szRuntimeFolder ($XDG_RUNTIME_DIR, the user's own) when it is an absolute path, else in
// /tmp with the user's id in the name. The display ($WAYLAND_DISPLAY, else $DISPLAY, else
// none) is in the name with any byte but letters, digits, '.', '-' and '_' as '_'.
std::string InstanceSocketPath(uid_t uid, const std::string& szRuntimeFolder,
                               const std::string& szDisplay);

// The socket for this process's user, runtime folder and display.
std::string ThisInstanceSocketPath();

// Talking to the X server as a window manager would; kept apart because Xlib's macros clash
// with GoogleTest's names.
#pragma once

#include <sys/types.h>

// Starts a virtual X server (Xvfb) on a display number it picks itself, so tests running at the
// same time never share one, and points DISPLAY at it. The server's process id, or -1 when it
// could not be started.
pid_t StartVirtualDisplay();
// Ends the server StartVirtualDisplay started.
void StopVirtualDisplay(pid_t pid);

// Sends the window WM_DELETE_WINDOW, what a window manager sends when the user clicks the
// window's close button. False when the display cannot be opened or the event not sent.
bool SendDeleteWindow(unsigned long nWindow);

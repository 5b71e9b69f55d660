// Talking to the X server as a window manager would; kept apart because Xlib's macros clash
// with GoogleTest's names.
#pragma once

// Sends the window WM_DELETE_WINDOW, what a window manager sends when the user clicks the
// window's close button. False when the display cannot be opened or the event not sent.
bool SendDeleteWindow(unsigned long nWindow);

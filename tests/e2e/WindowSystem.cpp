#include "WindowSystem.h"

#include <X11/Xlib.h>

bool SendDeleteWindow(unsigned long nWindow) {
    Display* pDisplay = XOpenDisplay(nullptr);
    if (pDisplay == nullptr) return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = nWindow;
    event.xclient.message_type = XInternAtom(pDisplay, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(pDisplay, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    const Status sent = XSendEvent(pDisplay, nWindow, False, NoEventMask, &event);
    XFlush(pDisplay);
    XCloseDisplay(pDisplay);
    return sent != 0;
}

/*
 * Starts and stops an X server for the tests and sends a window its close request.
 * StartVirtualDisplay learns the display number from Xvfb through a pipe and stores it in DISPLAY,
 * where SendDeleteWindow's own connection finds it, so the server must be started first.
 */
#include "WindowSystem.h"

#include <X11/Xlib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

pid_t StartVirtualDisplay() {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        close(pipeFds[0]);
        const std::string szFd = std::to_string(pipeFds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", szFd.c_str(), "-screen", "0", "1280x1024x24",
               "-nolisten", "tcp", static_cast<char*>(nullptr));
        // Reached only when execlp fails; _exit skips the exit handlers copied from the test
        // process.
        _exit(127);
    }
    // With this end still open in the parent, the read below would not see end of file and would
    // hang if Xvfb exited without writing a number.
    close(pipeFds[1]);
    // Xvfb writes the display number and a newline once it accepts clients.
    std::string szNumber;
    char c = 0;
    while (read(pipeFds[0], &c, 1) == 1 && c != '\n') szNumber += c;
    close(pipeFds[0]);
    if (pid < 0 || szNumber.empty()) {
        if (pid > 0) StopVirtualDisplay(pid);
        return -1;
    }
    setenv("DISPLAY", (":" + szNumber).c_str(), 1);
    // The program must show a real window there, whatever platform the test run chose.
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    return pid;
}

void StopVirtualDisplay(pid_t pid) {
    kill(pid, SIGTERM);
    // Collects the ended process so that it does not remain as a zombie.
    waitpid(pid, nullptr, 0);
}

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
    // XSendEvent only queues the request; this pushes it out to the server.
    XFlush(pDisplay);
    XCloseDisplay(pDisplay);
    return sent != 0;
}

/*
 * Compares the connected peer's effective user, as the kernel recorded it, with this process's own
 * effective user.
 */
#include "window/PeerUser.h"

#include <sys/socket.h>
#include <unistd.h>

bool PeerIsThisUser(int fd) {
    if (fd < 0) return false;
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0) return false;
    return size == sizeof credentials && credentials.uid == geteuid();
}

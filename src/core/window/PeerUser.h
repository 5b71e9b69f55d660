// Whose process is at the other end of a local socket: a window hands over and takes requests
// only between processes of one user, whatever a socket file's rights or place let others do.
#pragma once

// True when the process at the other end of the connected local socket fd runs as this
// process's user; false when it does not or the system cannot tell.
bool PeerIsThisUser(int fd);

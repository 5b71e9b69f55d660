// The calling thread's last failure, as NbImg_GetLastError tells it. The innermost place that
// knows why something failed records it; outer places only fill in a code when none was
// recorded, so the most precise reason wins.
#pragma once

#include <cstdint>

#include "pixmill.h"

namespace pixmill {

void ClearLastError();
int32_t LastError();
// Records nCode, replacing what was there.
void SetLastError(int32_t nCode);
// Records nCode unless a code was recorded since the last clear.
void SetLastErrorIfNone(int32_t nCode);

// Records nCode and answers false, for a failure point's return.
inline bool Failed(int32_t nCode) {
    SetLastError(nCode);
    return false;
}

// The code for a failed open, write, link or rename of an output file, from its errno.
int32_t WriteErrorCode(int nErrno);
// The code for a failed open of a file to read, from its errno.
int32_t ReadErrorCode(int nErrno);

}  // namespace pixmill

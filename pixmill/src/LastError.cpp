/*
 * Keeps one failure code per thread and turns errno values into such codes. Success never resets
 * the code, so ClearLastError has to run before an operation whose outcome is read through
 * LastError.
 */
#include "LastError.h"

#include <cerrno>

namespace pixmill {

namespace {

thread_local int32_t t_nLastError = NB_ERROR_NONE;

// What reading and writing share.
int32_t AnyErrorCode(int nErrno) {
    if (nErrno == ENAMETOOLONG) return NB_ERROR_NAME_TOO_LONG;
    if (nErrno == ENOMEM) return NB_ERROR_TOO_LARGE;
    return NB_ERROR_OTHER;
}

}  // namespace

void ClearLastError() {
    t_nLastError = NB_ERROR_NONE;
}

int32_t LastError() {
    return t_nLastError;
}

void SetLastError(int32_t nCode) {
    t_nLastError = nCode;
}

void SetLastErrorIfNone(int32_t nCode) {
    if (t_nLastError == NB_ERROR_NONE) t_nLastError = nCode;
}

int32_t WriteErrorCode(int nErrno) {
    switch (nErrno) {
        case ENOENT:
        case ENOTDIR:
            return NB_ERROR_FOLDER_MISSING;
        case EACCES:
        case EPERM:
        case EROFS:
            return NB_ERROR_FOLDER_UNWRITABLE;
        // An exhausted quota (EDQUOT) and a file over the size limit (EFBIG) are told as a full
        // disk.
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return NB_ERROR_DISK_FULL;
        default:
            return AnyErrorCode(nErrno);
    }
}

int32_t ReadErrorCode(int nErrno) {
    switch (nErrno) {
        case ENOENT:
        case ENOTDIR:
        // A loop of symbolic links counts as a missing file here, while WriteErrorCode lets ELOOP
        // fall through to AnyErrorCode.
        case ELOOP:
            return NB_ERROR_FILE_MISSING;
        case EACCES:
        case EPERM:
            return NB_ERROR_FILE_UNREADABLE;
        default:
            return AnyErrorCode(nErrno);
    }
}

}  // namespace pixmill

// The one place where exceptions stop inside the library: the exports and the codecs run their
// bodies through Guarded, so nothing thrown (memory short included) reaches a caller.
#pragma once

#include <new>

#include "LastError.h"

namespace pixmill {

// Runs body and returns what it returns; if anything is thrown, returns `failed` instead (memory
// short is recorded as the thread's last failure).
template <class Result, class Body>
Result Guarded(Body&& body, Result failed = Result{}) noexcept {
    try {
        return body();
    } catch (const std::bad_alloc&) {
        SetLastError(NB_ERROR_TOO_LARGE);
    } catch (...) {
    }
    return failed;
}

// Runs one export body through Guarded: clears the thread's last failure first, and records
// NB_ERROR_NONE on success, NB_ERROR_OTHER for a failure nobody explained.
template <class Body>
auto GuardedExport(Body&& body) noexcept -> decltype(body()) {
    using Result = decltype(body());
    ClearLastError();
    if (Result result = Guarded<Result>(body)) {
        ClearLastError();
        return result;
    }
    SetLastErrorIfNone(NB_ERROR_OTHER);
    return Result{};
}

}  // namespace pixmill

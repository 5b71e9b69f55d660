// The one place where exceptions stop inside the library: the exports and the codecs run their
// bodies through Guarded, so nothing thrown (memory short included) reaches a caller.
#pragma once

namespace pixmill {

// Runs body and returns what it returns; if anything is thrown, returns `failed` instead.
template <class Result, class Body>
Result Guarded(Body&& body, Result failed = Result{}) noexcept {
    try {
        return body();
    } catch (...) {
        return failed;
    }
}

}  // namespace pixmill

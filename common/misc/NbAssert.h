// Fatal internal checks: a broken precondition prints where it broke and ends the process.
#pragma once

#include <cstdio>
#include <cstdlib>

[[noreturn]] inline void NbAssertFail(const char* pszCond, const char* pszFile, int nLine) {
    std::fprintf(stderr, "Assertion failed: %s, file %s, line %d\n", pszCond, pszFile, nLine);
    std::fflush(stderr);
    std::abort();
}

// NB_ASSERT(m_pPicMgr!=NULL) reports "Assertion failed: m_pPicMgr!=NULL, file ..., line ...".
#define NB_ASSERT(cond) ((cond) ? static_cast<void>(0) : NbAssertFail(#cond, __FILE__, __LINE__))

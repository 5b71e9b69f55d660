// A reference on the image library binding held for a scope: a worker's job holds one so the
// library stays loaded while the job runs, even when the window has dropped its own. Needs a
// binding whose reference count may be changed from any thread.
#pragma once

#include "library/ImageLib.h"

class ImageLibRef {
public:
    ImageLibRef() : m_bBound(LoadImageLibrary() != 0) {}
    ~ImageLibRef() {
        if (m_bBound) FreeImageLibrary();  // a failed load took no reference
    }
    ImageLibRef(const ImageLibRef&) = delete;
    ImageLibRef& operator=(const ImageLibRef&) = delete;
    bool IsBound() const { return m_bBound; }

private:
    bool m_bBound;
};

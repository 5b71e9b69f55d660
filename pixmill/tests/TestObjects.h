// ImageObjects for the library's tests, returned to the library when the test ends.
#pragma once

#include <memory>

#include "ImageObject.h"
#include "TestPictures.h"
#include "pixmill.h"

namespace pixmill_test {

struct ObjectDeleter {
    void operator()(ImageObject* p) const { NbImg_DestroyImageObject(p); }
};
using Object = std::unique_ptr<ImageObject, ObjectDeleter>;

inline Object HoldingPicture(pixmill::Picture picture) {
    Object object(NbImg_CreateEmptyImageObject());
    object->picture = std::move(picture);
    return object;
}

inline Object PatternObject(int32_t width, int32_t height, uint16_t bits) {
    return HoldingPicture(PatternPicture(width, height, bits));
}

}  // namespace pixmill_test

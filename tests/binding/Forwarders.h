// Every forwarder called with the fake arguments, as a table: entry number, name, and the call,
// whose pointer or integer result comes back as an intptr_t.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "FakeArguments.h"
#include "library/ImageLib.h"

namespace binding_test {

struct ForwarderCall {
    int entry;
    const char* name;
    std::function<intptr_t()> call;
};

// Size-reporting calls also expect the fake's size to have come back through their pointer.
inline intptr_t WithSize(int32_t result, const int32_t* size) {
    // Both numbers must match, so a swapped or half-written pair counts as not filled.
    const bool filled = size[0] == fake::kWidth && size[1] == fake::kHeight;
    // An answer of 102 with 11 and 22 in the buffer stays 102, but with the buffer still 0 and 0
    // it becomes -2, which no fake answer equals. Results of 0 or less pass through, so an unbound
    // forwarder still shows its 0.
    return result > 0 && !filled ? -2 : result;
}

// The entry number also gives the answer to expect through fake::Answer: entry 12 should return
// 112. Nothing is called while the table is built, so the same table serves before and after the
// library is loaded.
inline std::vector<ForwarderCall> AllForwarders() {
    using namespace fake;
    // The lambdas that use this helper capture it by copy, because they run after this function
    // has returned.
    auto asInt = [](ImageObject* p) { return reinterpret_cast<intptr_t>(p); };
    return {
        {1, "NbImg_IsValidImage", [] { return intptr_t{NbImg_IsValidImage(kPath)}; }},
        {2, "NbImg_GetImageSize",
         [] {
             // Starts at zero so that leftover memory cannot pass for the fake's size.
             int32_t size[2] = {};
             return WithSize(NbImg_GetImageSize(kPath, size), size);
         }},
        {3, "NbImg_GetImageFileSize",
         [] {
             int32_t size = 0;
             return intptr_t{NbImg_GetImageFileSize(kPath, &size)};
         }},
        {4, "NbImg_DrawImageOnDC", [] { return intptr_t{NbImg_DrawImageOnDC(kPath, kDC, 1, 2)}; }},
        {5, "NbImg_DrawImageOnDCRect",
         [] { return intptr_t{NbImg_DrawImageOnDCRect(kPath, kDC, 1, 2, 3, 4)}; }},
        {6, "NbImg_DrawImageRectOnDCRect",
         [] { return intptr_t{NbImg_DrawImageRectOnDCRect(kPath, kDC, 1, 2, 3, 4, 5, 6, 7, 8)}; }},
        {7, "NbImg_CaptureDCToJPEG",
         [] { return intptr_t{NbImg_CaptureDCToJPEG(kDC, 1, 2, 3, 4, kPath, kFlag)}; }},
        {8, "NbImg_CreateEmptyImageObject", [=] { return asInt(NbImg_CreateEmptyImageObject()); }},
        {9, "NbImg_CreateImageObject", [=] { return asInt(NbImg_CreateImageObject(1, 2, 3)); }},
        {10, "NbImg_CreateImageObjectByFile",
         [=] { return asInt(NbImg_CreateImageObjectByFile(kPath)); }},
        {11, "NbImg_GetSizeOfImageObject",
         [] {
             int32_t size[2] = {};
             return WithSize(NbImg_GetSizeOfImageObject(kImage, size), size);
         }},
        {12, "NbImg_ImageObjectLoad",
         [] { return intptr_t{NbImg_ImageObjectLoad(kImage, kPath)}; }},
        {13, "NbImg_DestroyImageObject", [] { return intptr_t{NbImg_DestroyImageObject(kImage)}; }},
        {14, "NbImg_DrawImageObjectOnDC",
         [] { return intptr_t{NbImg_DrawImageObjectOnDC(kImage, kDC, 1, 2)}; }},
        {15, "NbImg_DrawImageObjectOnDCRect",
         [] { return intptr_t{NbImg_DrawImageObjectOnDCRect(kImage, kDC, 1, 2, 3, 4)}; }},
        {16, "NbImg_DrawImageObjectRectOnDCRect",
         [] {
             // The numbers run on from 1 to 8 so that a swapped or dropped argument shows:
             // fake::IsRect accepts 1, 2, 3, 4 but not 1, 2, 4, 3.
             return intptr_t{
                 NbImg_DrawImageObjectRectOnDCRect(kImage, kDC, 1, 2, 3, 4, 5, 6, 7, 8)};
         }},
        {17, "NbImg_StretchImageObject",
         [] { return intptr_t{NbImg_StretchImageObject(kImage, 1, 2)}; }},
        {18, "NbImg_GetImageObjectSubBlock",
         [] { return intptr_t{NbImg_GetImageObjectSubBlock(kImage, kTarget, 1, 2, 3, 4)}; }},
        {19, "NbImg_SaveImageObject",
         [] { return intptr_t{NbImg_SaveImageObject(kImage, kPath, kFlag)}; }},
        {20, "NbImg_ImageObjectLoadForSize",
         [] {
             // Only the result is returned here; what arrives in the two arrays is not looked at.
             int32_t size[2] = {};
             int32_t scale[2] = {};
             return intptr_t{NbImg_ImageObjectLoadForSize(kImage, kPath, 1, 2, size, scale)};
         }},
        {21, "NbImg_ResampleImageObject",
         [] { return intptr_t{NbImg_ResampleImageObject(kImage, 1, 2, 3, 4, 5, 6, 7, 8)}; }},
    };
}

// Expects every forwarder to answer 0 (null), as it must while the library is unbound.
inline void ExpectAllAnswerZero() {
    // EXPECT_EQ lets the loop go on after a failure, so one run names each forwarder that answered
    // wrongly.
    for (const ForwarderCall& f : AllForwarders()) EXPECT_EQ(0, f.call()) << f.name;
}

}  // namespace binding_test

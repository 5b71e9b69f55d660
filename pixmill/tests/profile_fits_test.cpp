// Whether a colour profile may go into a copy: only a whole profile (its header's size is its
// length, its signature is there) made for the copy's pixels, RGB for colour and grey for grey.
// Anything else would make a colour-managed viewer misread the copy or read past the profile.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>

#include "PhotoMetadata.h"
#include "PhotoTestSupport.h"

namespace {

using photo_test::Bytes;

Bytes With(Bytes icc, size_t at, const std::string& text) {
    std::copy(text.begin(), text.end(), icc.begin() + static_cast<std::ptrdiff_t>(at));
    return icc;
}

Bytes SizedAs(Bytes icc, uint32_t claimed) {
    photo_test::PutBig32(icc, 0, claimed);
    return icc;
}

TEST(ProfileFits, OnlyWholeProfilesForTheCopysPixels) {
    const Bytes rgb = photo_test::MakeProfile("RGB ", 400);
    const Bytes grey = photo_test::MakeProfile("GRAY", 400);
    // The header and the tag count, with no tag: the least a profile can be.
    const Bytes smallest = SizedAs(Bytes(rgb.begin(), rgb.begin() + 132), 132);
    const Bytes cut = SizedAs(Bytes(rgb.begin(), rgb.begin() + 131), 131);
    struct Case {
        const char* name;
        Bytes icc;
        bool bForColour;
        bool bForGrey;
    };
    const Case cases[] = {
        {"RGB profile", rgb, true, false},
        {"grey profile", grey, false, true},
        {"CMYK profile", With(rgb, 16, "CMYK"), false, false},
        {"Lab profile", With(rgb, 16, "Lab "), false, false},
        {"header alone", smallest, true, false},
        {"shorter than a header", cut, false, false},
        {"claims a byte more", SizedAs(rgb, 401), false, false},
        {"claims a byte less", SizedAs(rgb, 399), false, false},
        {"no signature", With(rgb, 36, "ACSP"), false, false},
        {"empty", Bytes{}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.bForColour, pixmill::ProfileFits(c.icc, false));
        EXPECT_EQ(c.bForGrey, pixmill::ProfileFits(c.icc, true));
    }
}

}  // namespace

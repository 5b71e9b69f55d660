// What an ImageObject handle points to.
#pragma once

#include "Picture.h"

struct ImageObject {
    pixmill::Picture picture;
};

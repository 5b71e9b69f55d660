// The frame of a benchmark of the program's windows.
#pragma once

#include <QApplication>
#include <cstdio>
#include <functional>

#include "library/ImageLibRef.h"

// Runs body inside a QApplication on the offscreen platform (unless another is chosen), with the
// image library bound; its result, or 1 when the library cannot be bound.
inline int RunGuiBench(int argc, char** argv, const std::function<int()>& body) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ImageLibRef library;
    if (!library.IsBound()) {
        std::fprintf(stderr, "libpixmill.so not found\n");
        return 1;
    }
    return body();
}

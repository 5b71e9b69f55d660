// The product's pictures, drawn at run time: the logo (mark, name and tag line) and the
// application icon (the mark alone).
#pragma once

#include <QIcon>
#include <QImage>
#include <QSize>

inline constexpr char kProductName[] = "Vistrel Converter";

// The logo on a transparent background, scaled to fit size, its name in inks for a light or a
// dark background.
QImage DrawLogo(QSize size, bool bDark);

// The mark in the sizes a desktop asks for.
QIcon AppIcon();

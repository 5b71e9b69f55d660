// The product's pictures, drawn at run time: the logo (mark, name and tag line) and the
// application icon (the mark alone).
#pragma once

#include <QIcon>
#include <QImage>
#include <QSize>

inline constexpr char kProductName[] = "Vistrel Converter";

// The logo on a transparent background, scaled to fit size (layout pixels), drawn at dRatio
// device pixels a layout pixel and carrying that device pixel ratio; its name in inks for a light
// or a dark background.
QImage DrawLogo(QSize size, qreal dRatio, bool bDark);
// The logo for the theme shown now (artwork for an image box).
QImage DrawThemedLogo(QSize size, qreal dRatio);

// The mark in the sizes a desktop asks for, at 1, 2 and 3 device pixels a pixel.
QIcon AppIcon();

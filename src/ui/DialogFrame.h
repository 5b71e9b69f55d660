// The frame of the program's fixed dialogs. Their design places count from the top of a skinned
// frame that drew its own title bar inside the dialog; here the desktop draws the title bar
// outside, so places move up by that bar's height.
#pragma once

#include <QRect>
#include <QSize>
#include <QString>

class QDialog;

inline constexpr int kSkinTitleHeight = 28;

// A design rectangle as a place in the dialog.
QRect DesignRect(int x, int y, int nWidth, int nHeight);

// Names the dialog, gives it its caption, the BlueGlass skin, a fixed size for a design client area
// of designClient, a title bar with the close button only, and a place in the middle of the screen.
void SetUpDialogFrame(QDialog* pDialog, const char* pszName, const QString& szCaption,
                      QSize designClient);

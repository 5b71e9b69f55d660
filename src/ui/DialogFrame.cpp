/*
 * Prepares fixed-size dialogs whose layout was designed with a title bar inside the client area.
 * The same title height is taken off the control positions and off the dialog's height, so the two
 * functions must be used together for the layout to fit.
 */
#include "DialogFrame.h"

#include <QDialog>
#include <QScreen>

#include "Skins.h"

QRect DesignRect(int x, int y, int nWidth, int nHeight) {
    return QRect(x, y - kSkinTitleHeight, nWidth, nHeight);
}

void SetUpDialogFrame(QDialog* pDialog, const char* pszName, const QString& szCaption,
                      QSize designClient) {
    pDialog->setObjectName(pszName);
    pDialog->setWindowTitle(szCaption);
    // CustomizeWindowHint switches off the default decorations, leaving just those listed.
    pDialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    ApplySkin(pDialog, Skin::BlueGlass);
    // A design of 400 x 300 becomes 400 x 272. The size is set before the move below, which reads
    // it to find the centre.
    pDialog->setFixedSize(designClient.width(), designClient.height() - kSkinTitleHeight);
    if (const QScreen* pScreen = pDialog->screen()) {
        pDialog->move(pScreen->availableGeometry().center() - pDialog->rect().center());
    }
}

/*
 * Builds separator lines and fonts for controls placed at fixed rectangles. MakeSeparator names
 * and positions a frame through Placed and makes it a sunken horizontal line. The font helpers
 * return Arial or the application font at a pixel size, or Arial at the application's default
 * size.
 */
#include "ui/PlacedControls.h"

#include <QApplication>
#include <QFrame>

QFrame* MakeSeparator(QWidget* parent, const QString& name, const QRect& geometry) {
    auto* line = Placed(new QFrame(parent), name, geometry);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QFont ArialPixelFont(int pixels, bool bold) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QFont ArialDefaultSizeFont() {
    const QFont platform = QApplication::font();
    QFont font(QStringLiteral("Arial"));
    // A font whose size is set in pixels reports a point size of -1, so the pixel size is copied
    // in that case.
    if (platform.pointSizeF() > 0) {
        font.setPointSizeF(platform.pointSizeF());
    } else {
        font.setPixelSize(platform.pixelSize());
    }
    return font;
}

QFont SystemPixelFont(int pixels) {
    QFont font = QApplication::font();
    font.setPixelSize(pixels);
    return font;
}

#include "ui/DonationPicture.h"

#include "app/Maker.h"
#include "platform/DefaultApplication.h"

#include <QMouseEvent>
#include <QPixmap>
#include <QUrl>

const QImage& DonationImage() {
    // A QImage, not a QPixmap: it may outlive the application object safely.
    static const QImage image(QStringLiteral(":/image"));
    return image;
}

DonationPicture::DonationPicture(QWidget* parent) : QLabel(parent) {
    setAutoFillBackground(false);
    setAlignment(Qt::AlignCenter);
    setPixmap(QPixmap::fromImage(DonationImage()));
}

void DonationPicture::enterEvent(QEnterEvent* event) {
    QLabel::enterEvent(event);
    setCursor(Qt::PointingHandCursor);
}

void DonationPicture::leaveEvent(QEvent* event) {
    QLabel::leaveEvent(event);
    setCursor(Qt::ArrowCursor);
}

void DonationPicture::mousePressEvent(QMouseEvent* event) {
    platform::openInBrowser(QUrl(Maker::DonationPage));
    // Not handled here: the picture takes no grab and sees no release.
    event->ignore();
}

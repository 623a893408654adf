#include "ui/DonationPicture.h"

#include "app/Maker.h"
#include "platform/DefaultApplication.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPixmap>
#include <QUrl>

#include <map>

const QImage& DonationImage() {
    // The picture carries words, so each language names its own resource.
    const QString resource = QCoreApplication::translate(
        "DonationPicture", ":/image", "Resource name of the donation picture in this language");
    // QImages, not QPixmaps: they may outlive the application object safely.
    static std::map<QString, QImage> loaded;
    auto found = loaded.find(resource);
    if (found == loaded.end()) {
        found = loaded.emplace(resource, QImage(resource)).first;
    }
    return found->second;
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
    platform::OpenInBrowser(QUrl(maker::DonationPage()));
    // Not handled here: the picture takes no grab and sees no release.
    event->ignore();
}

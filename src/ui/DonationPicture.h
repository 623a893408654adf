#pragma once

#include <QImage>
#include <QLabel>

// The donation picture of the application's resources (named "image", or
// the name the interface's translation gives, such as "image_de"), loaded on
// first use and kept for the rest of the run.
const QImage& DonationImage();

// Shows the donation picture on a transparent background. The pointer is a
// pointing hand over it, and a press opens the maker's donation page in the
// browser.
class DonationPicture : public QLabel {
    Q_OBJECT
public:
    explicit DonationPicture(QWidget* parent = nullptr);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

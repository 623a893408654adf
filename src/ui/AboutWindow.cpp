#include "ui/AboutWindow.h"

#include "app/Maker.h"
#include "app/Version.h"
#include "platform/Clock.h"
#include "ui/DonationPicture.h"
#include "ui/EscapeCloses.h"
#include "ui/PlacedControls.h"
#include "ui/SingleWindow.h"
#include "ui/WindowPlacement.h"
#include "ui/WindowStyle.h"

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {

// What Tesselo is, and the request for a donation when the build names a
// donation page; one empty line between the paragraphs.
QString DonationText(bool askForDonation) {
    QStringList paragraphs{AboutWindow::tr("Tesselo is free software: anyone may use, share and "
                                           "change it (GNU GPL, version 3 or later).")};
    if (askForDonation) {
        paragraphs << AboutWindow::tr("Making and maintaining software costs money. If you use "
                                      "Tesselo regularly, we would be glad of a small donation.");
    }
    return paragraphs.join(QStringLiteral("\n\n"));
}

QPointer<AboutWindow>& OpenAbout() {
    static QPointer<AboutWindow> window;
    return window;
}

// "Version 1.00.00", followed by the marks of the flags that are set.
QString VersionLine(const StartupOptions& options) {
    return AboutWindow::tr("Version %1").arg(ProgramVersion()) +
           BuildFlagsSuffix(BetaBuild, options.developerMode);
}

// The notice lines: the copyright, its span of years running from the first
// year to `year`, and the certificate's font with its licence.
QString CopyrightLine(int year) {
    // A clock set before the first year still names the first year alone.
    const QString years = year > maker::FirstYear
                              ? QStringLiteral("%1\u2013%2").arg(maker::FirstYear).arg(year)
                              : QString::number(maker::FirstYear);
    return AboutWindow::tr("\u00A9 %1 The Tesselo Developers").arg(years) + QLatin1Char('\n') +
           AboutWindow::tr("Page font: Arimo, SIL Open Font License 1.1");
}

} // namespace

AboutWindow* AboutWindow::ShowAbout(QWidget* mainWindow, const StartupOptions& options) {
    return ShowSingleWindow(OpenAbout(),
                            [mainWindow, options] { return new AboutWindow(mainWindow, options); });
}

AboutWindow::AboutWindow(QWidget* mainWindow, const StartupOptions& options)
    : QWidget(mainWindow, SecondaryWindowFlags), m_options(options) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("About Tesselo"));
    setFixedSize(523, 329);

    m_titleLabel = Placed(new QLabel(QStringLiteral("Tesselo"), this), QStringLiteral("titleLabel"),
                          QRect(20, 14, 386, 29));
    m_titleLabel->setFont(ArialPixelFont(30, true));
    // The heading's line is taller than its label: see SettingsWindow.
    m_titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignBottom);

    m_versionLabel =
        Placed(new QLabel(this), QStringLiteral("versionLabel"), QRect(20, 55, 390, 20));
    m_versionLabel->setFont(ArialPixelFont(18, true));

    m_upperSeparator =
        MakeSeparator(this, QStringLiteral("upperSeparator"), QRect(20, 79, 483, 20));

    m_donationLabel =
        Placed(new QLabel(this), QStringLiteral("donationLabel"), QRect(20, 103, 295, 171));
    m_donationLabel->setFont(SystemPixelFont(14));
    m_donationLabel->setWordWrap(true);
    m_donationLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_donationPicture = Placed(new DonationPicture(this), QStringLiteral("donationPicture"),
                               QRect(332, 99, 171, 91));

    m_lowerSeparator =
        MakeSeparator(this, QStringLiteral("lowerSeparator"), QRect(20, 276, 483, 20));

    m_copyrightLabel =
        Placed(new QLabel(this), QStringLiteral("copyrightLabel"), QRect(20, 289, 375, 38));
    m_copyrightLabel->setFont(SystemPixelFont(14));

    m_closeButton = Placed(new QPushButton(tr("&Close"), this), QStringLiteral("closeButton"),
                           QRect(401, 296, 102, 25));
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);
    CloseOnEscape(this);

    // Without a donation page of the build there is nothing to ask for: no
    // picture, and the text takes the whole width.
    if (maker::DonationPage().isEmpty()) {
        m_donationPicture->hide();
        // One sentence: the lines below move up rather than leave an empty middle.
        const int saved = 171 - 48;
        m_donationLabel->setGeometry(20, 103, 483, 48);
        for (QWidget* below :
             {static_cast<QWidget*>(m_lowerSeparator), static_cast<QWidget*>(m_copyrightLabel),
              static_cast<QWidget*>(m_closeButton)}) {
            below->move(below->x(), below->y() - saved);
        }
        setFixedSize(width(), height() - saved);
    }

    for (QLabel* label : {m_titleLabel, m_versionLabel, m_donationLabel, m_copyrightLabel}) {
        label->setTextFormat(Qt::PlainText);
    }

    Opening(mainWindow);
}

void AboutWindow::Opening(const QWidget* mainWindow) {
    if (mainWindow) {
        CentreOnWindow(this, mainWindow);
    } else {
        CentreOnMainScreen(this);
    }
    ApplyWindowStyle(this);
    m_versionLabel->setText(VersionLine(m_options));
    m_copyrightLabel->setText(CopyrightLine(platform::Now().date().year()));
    m_donationLabel->setText(DonationText(!maker::DonationPage().isEmpty()));
}

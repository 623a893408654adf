// Every caption fits its control, in English and in German: the geometry of
// the windows is fixed, so a translation must choose words that fit.
#include "TestControls.h"
#include "TranslationsTest.h"

#include "CaptionFit.h"
#include "app/Translations.h"
#include "ui/AboutWindow.h"
#include "ui/DeveloperTestWindow.h"
#include "ui/MainWindow.h"
#include "ui/RegisterWindow.h"
#include "ui/SettingsWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <memory>

namespace {

// The secondary windows delete themselves when closed.
struct ClosesWindow {
    void operator()(QWidget* window) const {
        if (qobject_cast<MainWindow*>(window)) {
            delete window;
            return;
        }
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};
using OpenWindow = std::unique_ptr<QWidget, ClosesWindow>;

OpenWindow openWindow(const QString& kind, app::Settings& settings) {
    if (kind == QLatin1String("About")) {
        return OpenWindow(AboutWindow::ShowAbout(nullptr, {}));
    }
    if (kind == QLatin1String("Settings")) {
        return OpenWindow(SettingsWindow::ShowSetting(nullptr, settings));
    }
    if (kind == QLatin1String("developer test window")) {
        return OpenWindow(DeveloperTestWindow::ShowWorker(nullptr));
    }
    return OpenWindow(new MainWindow(settings));
}

} // namespace

void TranslationsTest::captionsFit_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("window");
    for (const char* language : {"en", "de"}) {
        for (const char* window :
             {"main window", "About", "Settings", "developer test window", "Stock Book"}) {
            QTest::addRow("%s, %s", language, window) << language << window;
        }
    }
}

void TranslationsTest::captionsFit() {
    QFETCH(QString, language);
    QFETCH(QString, window);
    QCOMPARE(app::InstallTranslations(language), language);
    QList<CaptionMisfit> misfits;
    if (window == QLatin1String("Stock Book")) {
        // The register window belongs to the main window.
        const OpenWindow owner = openWindow(QStringLiteral("main window"), m_settings);
        RegisterWindow* shown =
            RegisterWindow::ShowRegister(qobject_cast<MainWindow*>(owner.get()));
        // Each page as it shows: a page not shown has no size yet.
        auto* pages = Control<QTabWidget>(*shown, "pageTabs");
        for (int page = 0; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            shown->layout()->activate();
            misfits += CaptionsThatDoNotFit(pages->widget(page));
        }
    } else if (window == QLatin1String("Settings")) {
        // Each page shown once, so that each has its size; then the whole.
        const OpenWindow shown = openWindow(window, m_settings);
        auto* pages = Control<QTabWidget>(*shown, "settingsTabs");
        for (int page = pages->count() - 1; page >= 0; --page) {
            pages->setCurrentIndex(page);
            if (QLayout* layout = pages->currentWidget()->layout()) {
                layout->activate();
            }
        }
        misfits = CaptionsThatDoNotFit(shown.get());
    } else {
        const OpenWindow shown = openWindow(window, m_settings);
        misfits = CaptionsThatDoNotFit(shown.get());
    }
    QVERIFY2(misfits.isEmpty(), qPrintable(QStringLiteral("\n") + Describe(misfits)));
}

void TranslationsTest::fitFindsACaptionTooLong() {
    // The measure itself: each kind of control with a caption one character
    // too long for it is named, the same control with room is not.
    QWidget window;
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(14);
    window.setFont(font);
    const QString caption = QStringLiteral("Bestandsbuch-Nr.");
    const int width = QFontMetrics(font).horizontalAdvance(caption);

    auto* tight = new QLabel(caption, &window);
    tight->setObjectName(QStringLiteral("tightLabel"));
    tight->setGeometry(0, 0, width - 1, 20);
    auto* roomy = new QLabel(caption, &window);
    roomy->setObjectName(QStringLiteral("roomyLabel"));
    roomy->setGeometry(0, 20, width, 20);

    auto* button = new QPushButton(caption, &window);
    button->setObjectName(QStringLiteral("tightButton"));
    button->setGeometry(0, 40, width + 4, 25); // room for the caption, not for the margins
    auto* box = new QCheckBox(caption, &window);
    box->setObjectName(QStringLiteral("tightBox"));
    box->setGeometry(0, 70, width + 4, 20); // no room for the indicator
    auto* popup = new QComboBox(&window);
    popup->setObjectName(QStringLiteral("tightPopup"));
    popup->addItems({QStringLiteral("Ring"), caption});
    popup->setGeometry(0, 90, width + 10, 25); // no room for the arrow

    QStringList named;
    for (const CaptionMisfit& misfit : CaptionsThatDoNotFit(&window)) {
        named << misfit.control;
        QVERIFY(misfit.needed > misfit.available);
    }
    named.sort();
    QCOMPARE(named, QStringList({"tightBox", "tightButton", "tightLabel", "tightPopup row 1"}));
}

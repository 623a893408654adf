#include "ui/Rectangle.h"
#include "ui/WindowStyle.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace modGolbalVariables;

class TestWindowStyle : public QObject {
    Q_OBJECT

private slots:
    void colourConversion() {
        QCOMPARE(ToQColor(ColorWindowsBackground), QColor(190, 220, 150));
        QCOMPARE(ToQColor(ColorPanelBorder), QColor(90, 140, 40));
        QCOMPARE(ToQColor(ColorMenueBorder), QColor(0, 0, 0));
    }

    void styleReachesEveryControl() {
        QWidget window;
        auto* panel = new Rectangle(&window);
        panel->setColours(ColorMenueBorder, ColorMenueBackground);
        auto* nestedPanel = new Rectangle(panel);
        auto* button = new QPushButton(QStringLiteral("Close"), nestedPanel);
        auto* check = new QCheckBox(panel);
        auto* label = new QLabel(QStringLiteral("Name"), panel);
        auto* field = new QLineEdit(panel);

        ApplyWindowStyle(&window);

        QCOMPARE(window.palette().color(QPalette::Window), QColor(0xBE, 0xDC, 0x96));
        for (Rectangle* rectangle : {panel, nestedPanel}) {
            QCOMPARE(rectangle->borderColour(), ColorPanelBorder);
            QCOMPARE(rectangle->fillColour(), ColorPanelBackground);
        }
        QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(check->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(label->cursor().shape(), Qt::ArrowCursor);
        // Fields stay black on white whatever the system theme says.
        QCOMPARE(field->palette().color(QPalette::Base), QColor(Qt::white));
        QCOMPARE(field->palette().color(QPalette::Text), QColor(Qt::black));
    }

    void panelPaintsItsColours() {
        Rectangle panel;
        panel.resize(40, 30);
        panel.setColours(ColorMenueBorder, ColorMenueBackground);
        const QImage image = panel.grab().toImage();
        QCOMPARE(image.pixelColor(0, 0), QColor(0, 0, 0));
        QCOMPARE(image.pixelColor(39, 29), QColor(0, 0, 0));
        QCOMPARE(image.pixelColor(20, 15), QColor(150, 150, 150));
        QCOMPARE(image.pixelColor(1, 1), QColor(150, 150, 150));
    }

    void panelReportsThePointer() {
        Rectangle panel;
        int entered = 0;
        int exited = 0;
        connect(&panel, &Rectangle::mouseEntered, [&] { ++entered; });
        connect(&panel, &Rectangle::mouseExited, [&] { ++exited; });
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(&panel, &enter);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&panel, &leave);
        QCOMPARE(entered, 1);
        QCOMPARE(exited, 1);
    }
};

QTEST_MAIN(TestWindowStyle)
#include "tst_windowstyle.moc"

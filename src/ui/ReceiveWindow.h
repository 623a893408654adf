#pragma once

#include "app/Context.h"
#include "receive/ReceivedCertificate.h"

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class Rectangle;

// "Received Certificate": what a certificate from the previous owner holds
// (species, animals by sex, from whom, date, origin and its numbers), with
// the commands to add it to the stock book as an arrival and to load it into
// the form to pass the animals on.
class ReceiveWindow : public QWidget {
    Q_OBJECT
public:
    // Fills the form with a record; false when the keeper chose to keep the
    // form as it is.
    using LoadIntoFormFunction = std::function<bool(const ReceivedCertificate&)>;

    // Reads the certificate pdfFile and shows it in a window of its own, or
    // brings the window already showing it to the front. A file that cannot
    // be read is named with the reason in a warning, and nothing is shown
    // (nullptr). An arrival goes into context's register, in its version.
    static ReceiveWindow* ShowCertificate(QWidget* mainWindow, const QString& pdfFile,
                                          const app::Context& context,
                                          LoadIntoFormFunction loadIntoForm);
    // File › "Receive Certificate…": asks for the PDF, starting in folder
    // (which becomes the chosen file's folder), and shows it.
    static ReceiveWindow* AskAndShow(QWidget* mainWindow, QString& folder,
                                     const app::Context& context,
                                     LoadIntoFormFunction loadIntoForm);

    const ReceivedCertificate& Certificate() const { return m_certificate; }

    // The commands, for the buttons and the tests.
    void AddToStockBook();
    void LoadIntoForm();

signals:
    // An arrival was added to the stock book.
    void StockBookChanged();

protected:
    void changeEvent(QEvent* event) override;

private:
    ReceiveWindow(QWidget* mainWindow, ReceivedCertificate certificate, const app::Context& context,
                  LoadIntoFormFunction loadIntoForm);
    void CreateControls();
    void ShowCertificateTexts();
    void ShowState();

    ReceivedCertificate m_certificate;
    QString m_registerFile;
    QString m_version; // the program's, in the stock book's entries
    LoadIntoFormFunction m_loadIntoForm;
    QWidget* m_mainWindow;

    // The controls; the tests reach them by their object names.
    QLabel* m_speciesLabel = nullptr;
    QLabel* m_animalsLabel = nullptr;
    QLabel* m_senderLabel = nullptr;
    QLabel* m_newOwnerLabel = nullptr;
    QLabel* m_dateLabel = nullptr;
    QLabel* m_originLabel = nullptr;
    QLabel* m_numbersLabel = nullptr;
    QLabel* m_fileLabel = nullptr;
    QLabel* m_cutLabel = nullptr; // what the form's rules cut, when they cut anything
    QLabel* m_stateLabel = nullptr;
    Rectangle* m_buttonRow = nullptr;
    QPushButton* m_addToStockBookButton = nullptr;
    QPushButton* m_loadIntoFormButton = nullptr;
    QPushButton* m_closeButton = nullptr;
};

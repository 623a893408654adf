/*
 * A window-modal dialog in which a hash is typed as printed. The check button is enabled only
 * while Hash() gives exactly 64 lowercase hex characters. Accept and reject come from the button
 * box, and the caller reads Hash() after acceptance.
 */
#include "ui/PrintedHashDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

PrintedHashDialog::PrintedHashDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Check Against a Printed Book"));
    setWindowModality(Qt::WindowModal);
    auto* layout = new QVBoxLayout(this);
    auto* explanation =
        new QLabel(tr("A printed stock book ends with its last hash. Type it as printed: Tesselo "
                      "finds the entry with that hash and says whether the book up to it is "
                      "unchanged."),
                   this);
    explanation->setWordWrap(true);
    layout->addWidget(explanation);
    auto* label = new QLabel(tr("&Last hash (SHA-256):"), this);
    hashEdit = new QLineEdit(this);
    hashEdit->setObjectName(QStringLiteral("hashEdit"));
    hashEdit->setPlaceholderText(tr("64 characters, 0–9 and a–f"));
    label->setBuddy(hashEdit);
    layout->addWidget(label);
    layout->addWidget(hashEdit);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    checkButton = buttons->addButton(tr("C&heck"), QDialogButtonBox::AcceptRole);
    checkButton->setObjectName(QStringLiteral("checkButton"));
    checkButton->setDefault(true);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The lambda runs on every text change and once at construction, so the button starts disabled
    // for the empty field.
    const auto whole = [this] {
        // The pattern tests Hash(), not the raw text, so pasted uppercase hex with spaces or line
        // breaks still enables Check.
        static const QRegularExpression Sha256(QStringLiteral("^[0-9a-f]{64}$"));
        checkButton->setEnabled(Sha256.match(QString::fromLatin1(Hash())).hasMatch());
    };
    connect(hashEdit, &QLineEdit::textChanged, this, whole);
    whole();
    // The dialog is 560 pixels wide, with the height its layout asks for.
    resize(560, sizeHint().height());
}

QByteArray PrintedHashDialog::Hash() const {
    QString text = hashEdit->text();
    // Every whitespace character is removed, including spaces and line breaks inside the hash.
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text.toLower().toLatin1();
}

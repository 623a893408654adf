#pragma once

#include "form/PassOn.h"
#include "receive/ReceivedCertificate.h"

#include <QDate>
#include <QString>

// What handing on the animals of certificate starts from: the day they
// arrived and what that arrival still holds, when the stock book
// registerFile has recorded it; otherwise today and the paper's numbers.
form::PassOnSource PassOnSourceFor(const ReceivedCertificate& certificate,
                                   const QString& registerFile, const QDate& today);

#pragma once

// Records and look-ups shared by the certificate tests.

#include "TestRecords.h"
#include "platform/pdf/Graphics.h"
#include "record/CertificateRecord.h"

#include <QString>

#include <vector>

using Ops = std::vector<platform::GraphicsOperation>;

// A record with every text empty, also the source letters.
CertificateRecord EmptyRecord();

// The drawing operations of the whole page for record.
Ops CertificateOps(const CertificateRecord& record, bool draft = false);

bool near(double a, double b);

// Text operations drawing exactly this (possibly shortened) text.
std::vector<platform::GraphicsOperation> textsNamed(const Ops& ops, const QString& text);
// Text operations whose baseline starts at (x, y).
std::vector<platform::GraphicsOperation> textsAt(const Ops& ops, double x, double y);
// Lines from (x1, y1) to (x2, y2).
std::vector<platform::GraphicsOperation> linesBetween(const Ops& ops, double x1, double y1,
                                                      double x2, double y2);
// Rectangles with this top left corner.
std::vector<platform::GraphicsOperation> rectanglesAt(const Ops& ops, double x, double y);

// A check box of size 10 at (x, y) exists; ticked says whether its cross is drawn.
bool boxExists(const Ops& ops, double x, double y);
bool boxTicked(const Ops& ops, double x, double y);

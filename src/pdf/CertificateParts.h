#pragma once

#include "platform/pdf/Graphics.h"
#include "record/CertificateRecord.h"

// The sections of the certificate page, top to bottom, each drawn on the
// state the one before left.
namespace certificate_parts {

void DrawFrame(platform::Graphics& g);
// Parties' boxes, title and the present holder's declaration.
void DrawHeading(platform::Graphics& g, const CertificateRecord& record);
// The five rows describing the animals.
void DrawAnimals(platform::Graphics& g, const CertificateRecord& record);
// The declaration of origin and the four origin sections.
void DrawOrigin(platform::Graphics& g, const CertificateRecord& record);
// Remarks, place and date, signature.
void DrawSignature(platform::Graphics& g, const CertificateRecord& record);
// Footnotes under the frame and the rotated footer along the left edge,
// which names the program's version.
void DrawFooter(platform::Graphics& g, const QString& version);

} // namespace certificate_parts

#include "pdf/Certificate.h"
#include "pdf/CertificateGrid.h"
#include "pdf/CertificateParts.h"
#include "pdf/DrawingHelpers.h"

using namespace certificate_grid;

namespace certificate_parts {

namespace {

constexpr double AddressWidth = 335;
// The parents' markings end 2 points inside the frame; 230 would cross it.
constexpr double ParentMarkingWidth = 225;

// The common parts of row A: top rule, origin box, statement (one or two lines).
void BeginSection(platform::Graphics& g, double rA, bool fullWidth, bool flag,
                  const QString& statement1, const QString& statement2 = {}) {
    if (fullWidth) {
        FullRule(g, rA);
    } else {
        InsetRule(g, rA);
    }
    pdf::DrawCheckBox(g, L() + 10, T() + rA + 8.5, RulePen, flag, 10);
    Text(g, 10, statement1, L() + 26, T() + rA + 16);
    if (!statement2.isEmpty()) {
        Text(g, 10, statement2, L() + 26, T() + rA + 28);
    }
}

// The strike-through of a section not chosen, then the rule over row B. The
// line's top is a page coordinate (rB - 2 without the top margin): it starts
// just below the section's top rule and ends just above its bottom.
void BeginRowB(platform::Graphics& g, double rB, bool flag) {
    if (!flag) {
        pdf::DrawDiagonalLine(g, rB - 2, 2 * RowHeight, 0.8);
    }
    RuleFrom(g, Col55mm, rB);
}

// A cell whose value shows only in the chosen section.
void OriginCell(platform::Graphics& g, double c, double r, const QString& caption,
                const QString& text, double w, bool flag) {
    Cell(g, c, r, caption, flag ? text : QString(), w);
}

// A long address: from size 14 down to at most size 7 until it fits, each
// step half a point higher. The fitting runs for every section so that the
// font state afterwards does not depend on the flag.
void FittedAddressCell(platform::Graphics& g, double c, double r, const QString& caption,
                       const QString& address, bool flag) {
    Label(g, c, r, caption);
    const QString trimmed = address.trimmed();
    g.fontSize = 14;
    double baseline = T() + r + 27;
    for (int step = 0; step < 7; ++step) {
        if (g.TextWidth(trimmed) > AddressWidth) {
            g.fontSize = g.fontSize - 1;
            baseline -= 0.5;
        }
    }
    if (flag && !trimmed.isEmpty()) {
        g.DrawText(trimmed, L() + c + 10, baseline, AddressWidth, true);
    }
}

void BredByMyself(platform::Graphics& g, const CertificateRecord& record) {
    const bool flag = record.originOwnBreeding;
    const double rA = 374.22; // 132 mm
    const double rB = rA + RowHeight;
    BeginSection(g, rA, true, flag, QStringLiteral("are captive born and"),
                 QStringLiteral("bred by myself"));
    Separator(g, Col55mm, rA);
    Separator(g, Col95mm, rA);
    OriginCell(g, Col55mm, rA, QStringLiteral("Stocklist No of male parent"),
               record.parentMaleStockbookNo, 100, flag);
    OriginCell(g, Col95mm, rA, QStringLiteral("Marking Method and No of male parent"),
               record.parentMaleMarking, ParentMarkingWidth, flag);
    BeginRowB(g, rB, flag);
    Separator(g, Col55mm, rB);
    Separator(g, Col95mm, rB);
    OriginCell(g, Col55mm, rB, QStringLiteral("Stocklist No of female parent"),
               record.parentFemaleStockbookNo, 100, flag);
    OriginCell(g, Col95mm, rB, QStringLiteral("Marking Method and No of female parent"),
               record.parentFemaleMarking, ParentMarkingWidth, flag);
}

void BredByOther(platform::Graphics& g, const CertificateRecord& record) {
    const bool flag = record.originOtherBreeder;
    const double rA = 442.26;
    const double rB = rA + RowHeight;
    BeginSection(g, rA, false, flag, QStringLiteral("are captive born and"),
                 QStringLiteral("bred by following person"));
    FittedAddressCell(g, Col55mm, rA, QStringLiteral("Address of Breeder"), record.breederAddress,
                      flag);
    // The inset top rule stops 2 points short of the frame; this part of it
    // reaches the frame.
    RuleFrom(g, Col55mm, rA);
    Separator(g, Col55mm, rA);
    BeginRowB(g, rB, flag);
    Separator(g, Col55mm, rB);
    OriginCell(g, Col55mm, rB, QStringLiteral("Date of acquisition"), record.dateOfAcquisition,
               AddressWidth, flag);
}

void LegallyImported(platform::Graphics& g, const CertificateRecord& record) {
    const bool flag = record.originImport;
    const double rA = 510.3;
    const double rB = rA + RowHeight;
    BeginSection(g, rA, true, flag, QStringLiteral("are legally imported"));
    Separator(g, Col165mm, rA);
    Separator(g, Col55mm, rA);
    OriginCell(g, Col55mm, rA, QStringLiteral("Country of origin"), record.importCountry, 300,
               flag);
    OriginCell(g, Col165mm, rA, QStringLiteral("Source²"), record.importSource, 0, flag);
    BeginRowB(g, rB, flag);
    Separator(g, Col55mm, rB);
    Separator(g, Col95mm, rB);
    OriginCell(g, Col55mm, rB, QStringLiteral("Date of import"), record.importDate, 100, flag);
    OriginCell(g, Col95mm, rB, QStringLiteral("Permit No of import"), record.importPermitNo, 220,
               flag);
}

// Who acquired animals held since before protection: the keeper or the
// previous owner. Both boxes stay empty for a section not chosen.
void AcquiredBy(platform::Graphics& g, double rA, bool flag, bool byMyself) {
    pdf::DrawCheckBox(g, L() + 160.925, T() + rA + 5, RulePen, flag && byMyself, 10);
    pdf::DrawCheckBox(g, L() + 160.925, T() + rA + 19, RulePen, flag && !byMyself, 10);
    Text(g, 10, QStringLiteral("acquired by myself"), L() + 175.925, T() + rA + 13);
    Text(g, 10, QStringLiteral("acquired by pre-owner"), L() + 175.925, T() + rA + 27);
}

void HeldBeforeProtection(platform::Graphics& g, const CertificateRecord& record) {
    const bool flag = record.originOldStock;
    const double rA = 578.34;
    const double rB = rA + RowHeight;
    BeginSection(g, rA, false, flag, QStringLiteral("were acquired before this"),
                 QStringLiteral("species were protected"));
    Separator(g, Col115mm, rA);
    Separator(g, Col165mm, rA);
    Separator(g, Col55mm, rA);
    AcquiredBy(g, rA, flag, record.oldStockOwnHolding);
    OriginCell(g, Col115mm, rA, QStringLiteral("in captivity since"), record.oldStockSince, 130,
               flag);
    OriginCell(g, Col165mm, rA, QStringLiteral("Source²"), record.oldStockSource, 0, flag);
    BeginRowB(g, rB, flag);
    Separator(g, Col55mm, rB);
    FittedAddressCell(g, Col55mm, rB, QStringLiteral("Address of pre-owner"),
                      record.oldStockPreviousOwnerAddress, flag);
}

} // namespace

void DrawOrigin(platform::Graphics& g, const CertificateRecord& record) {
    Text(g, 10, QStringLiteral("I hereby certify that the specimens described above:"), L() + 5,
         T() + 369.21);
    BredByMyself(g, record);
    BredByOther(g, record);
    LegallyImported(g, record);
    HeldBeforeProtection(g, record);
}

} // namespace certificate_parts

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
void beginSection(platform::Graphics& g, double rA, bool fullWidth, bool flag,
                  const QString& statement1, const QString& statement2 = {}) {
    if (fullWidth) {
        fullRule(g, rA);
    } else {
        insetRule(g, rA);
    }
    pdf::DrawCheckBox(g, L() + 10, T() + rA + 8.5, RulePen, flag, 10);
    text(g, 10, statement1, L() + 26, T() + rA + 16);
    if (!statement2.isEmpty()) {
        text(g, 10, statement2, L() + 26, T() + rA + 28);
    }
}

// The strike-through of a section not chosen, then the rule over row B. The
// line's top is a page coordinate (rB - 2 without the top margin): it starts
// just below the section's top rule and ends just above its bottom.
void beginRowB(platform::Graphics& g, double rB, bool flag) {
    if (!flag) {
        pdf::DrawDiagonalLine(g, rB - 2, 2 * RowHeight, 0.8);
    }
    ruleFrom(g, Col55mm, rB);
}

// A cell whose value shows only in the chosen section.
void originCell(platform::Graphics& g, double c, double r, const QString& caption,
                const QString& text, double w, bool flag) {
    cell(g, c, r, caption, flag ? text : QString(), w);
}

// A long address: from size 14 down to at most size 7 until it fits, each
// step half a point higher. The fitting runs for every section so that the
// font state afterwards does not depend on the flag.
void fittedAddressCell(platform::Graphics& g, double c, double r, const QString& caption,
                       const QString& address, bool flag) {
    label(g, c, r, caption);
    const QString trimmed = address.trimmed();
    g.FontSize = 14;
    double baseline = T() + r + 27;
    for (int step = 0; step < 7; ++step) {
        if (g.TextWidth(trimmed) > AddressWidth) {
            g.FontSize = g.FontSize - 1;
            baseline -= 0.5;
        }
    }
    if (flag && !trimmed.isEmpty()) {
        g.DrawText(trimmed, L() + c + 10, baseline, AddressWidth, true);
    }
}

void bredByMyself(platform::Graphics& g, const CertificateRecord& record) {
    const bool flag = record.OriginOwnBreeding;
    const double rA = 374.22; // 132 mm
    const double rB = rA + RowHeight;
    beginSection(g, rA, true, flag, QStringLiteral("are captive born and"),
                 QStringLiteral("bred by myself"));
    separator(g, Col55mm, rA);
    separator(g, Col95mm, rA);
    originCell(g, Col55mm, rA, QStringLiteral("Stocklist No of male parent"),
               record.ParentMaleStockbookNo, 100, flag);
    originCell(g, Col95mm, rA, QStringLiteral("Marking Method and No of male parent"),
               record.ParentMaleMarking, ParentMarkingWidth, flag);
    beginRowB(g, rB, flag);
    separator(g, Col55mm, rB);
    separator(g, Col95mm, rB);
    originCell(g, Col55mm, rB, QStringLiteral("Stocklist No of female parent"),
               record.ParentFemaleStockbookNo, 100, flag);
    originCell(g, Col95mm, rB, QStringLiteral("Marking Method and No of female parent"),
               record.ParentFemaleMarking, ParentMarkingWidth, flag);
}

void bredByOther(platform::Graphics& g, const CertificateRecord& record) {
    const bool flag = record.OriginOtherBreeder;
    const double rA = 442.26;
    const double rB = rA + RowHeight;
    beginSection(g, rA, false, flag, QStringLiteral("are captive born and"),
                 QStringLiteral("bred by following person"));
    fittedAddressCell(g, Col55mm, rA, QStringLiteral("Address of Breeder"), record.BreederAddress,
                      flag);
    // The inset top rule stops 2 points short of the frame; this part of it
    // reaches the frame.
    ruleFrom(g, Col55mm, rA);
    separator(g, Col55mm, rA);
    beginRowB(g, rB, flag);
    separator(g, Col55mm, rB);
    originCell(g, Col55mm, rB, QStringLiteral("Date of acquisition"), record.DateOfAcquisition,
               AddressWidth, flag);
}

void legallyImported(platform::Graphics& g, const CertificateRecord& record) {
    const bool flag = record.OriginImport;
    const double rA = 510.3;
    const double rB = rA + RowHeight;
    beginSection(g, rA, true, flag, QStringLiteral("are legally imported"));
    separator(g, Col165mm, rA);
    separator(g, Col55mm, rA);
    originCell(g, Col55mm, rA, QStringLiteral("Country of origin"), record.ImportCountry, 300,
               flag);
    originCell(g, Col165mm, rA, QStringLiteral("Source²"), record.ImportSource, 0, flag);
    beginRowB(g, rB, flag);
    separator(g, Col55mm, rB);
    separator(g, Col95mm, rB);
    originCell(g, Col55mm, rB, QStringLiteral("Date of import"), record.ImportDate, 100, flag);
    originCell(g, Col95mm, rB, QStringLiteral("Permit No of import"), record.ImportPermitNo, 220,
               flag);
}

// Who acquired animals held since before protection: the keeper or the
// previous owner. Both boxes stay empty for a section not chosen.
void acquiredBy(platform::Graphics& g, double rA, bool flag, bool byMyself) {
    pdf::DrawCheckBox(g, L() + 160.925, T() + rA + 5, RulePen, flag && byMyself, 10);
    pdf::DrawCheckBox(g, L() + 160.925, T() + rA + 19, RulePen, flag && !byMyself, 10);
    text(g, 10, QStringLiteral("acquired by myself"), L() + 175.925, T() + rA + 13);
    text(g, 10, QStringLiteral("acquired by pre-owner"), L() + 175.925, T() + rA + 27);
}

void heldBeforeProtection(platform::Graphics& g, const CertificateRecord& record) {
    const bool flag = record.OriginOldStock;
    const double rA = 578.34;
    const double rB = rA + RowHeight;
    beginSection(g, rA, false, flag, QStringLiteral("were acquired before this"),
                 QStringLiteral("species were protected"));
    separator(g, Col115mm, rA);
    separator(g, Col165mm, rA);
    separator(g, Col55mm, rA);
    acquiredBy(g, rA, flag, record.OldStockOwnHolding);
    originCell(g, Col115mm, rA, QStringLiteral("in captivity since"), record.OldStockSince, 130,
               flag);
    originCell(g, Col165mm, rA, QStringLiteral("Source²"), record.OldStockSource, 0, flag);
    beginRowB(g, rB, flag);
    separator(g, Col55mm, rB);
    fittedAddressCell(g, Col55mm, rB, QStringLiteral("Address of pre-owner"),
                      record.OldStockPreviousOwnerAddress, flag);
}

} // namespace

void drawOrigin(platform::Graphics& g, const CertificateRecord& record) {
    text(g, 10, QStringLiteral("I hereby certify that the specimens described above:"), L() + 5,
         T() + 369.21);
    bredByMyself(g, record);
    bredByOther(g, record);
    legallyImported(g, record);
    heldBeforeProtection(g, record);
}

} // namespace certificate_parts

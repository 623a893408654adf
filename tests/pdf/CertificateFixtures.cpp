/*
 * Shared helpers for certificate tests: an empty record, the drawing operations of a whole page,
 * and filters over those operations by kind and position. Each filter runs select with a predicate
 * and returns copies of the matching operations, so callers check counts and fields. Every
 * coordinate comparison goes through near. boxExists and boxTicked build on rectanglesAt and
 * linesBetween to recognise a check box and its cross.
 */
#include "CertificateFixtures.h"
#include "app/Version.h"

#include "pdf/Certificate.h"

CertificateRecord EmptyRecord() {
    CertificateRecord r;
    // Clearing both source fields leaves the record with no text at all, the source letters
    // included.
    r.importSource.clear();
    r.oldStockSource.clear();
    return r;
}

Ops CertificateOps(const CertificateRecord& record, bool draft) {
    // Renders the page with the running program version and returns the operations its drawing
    // recorded.
    return pdf::CertificateDocument(record, draft, ProgramVersion()).Drawing().Operations();
}

bool near(double a, double b) {
    // Uses an absolute tolerance of 1e-6 points, so positions that differ only by floating-point
    // rounding count as equal.
    return qAbs(a - b) < 1e-6;
}

namespace {
template <class Pred> std::vector<platform::GraphicsOperation> select(const Ops& ops, Pred pred) {
    std::vector<platform::GraphicsOperation> found;
    for (const auto& op : ops) {
        if (pred(op)) {
            found.push_back(op);
        }
    }
    return found;
}
using Kind = platform::GraphicsOperation::Kind;
} // namespace

std::vector<platform::GraphicsOperation> textsNamed(const Ops& ops, const QString& text) {
    return select(ops, [&](const auto& op) { return op.kind == Kind::Text && op.text == text; });
}

std::vector<platform::GraphicsOperation> textsAt(const Ops& ops, double x, double y) {
    return select(ops, [&](const auto& op) {
        return op.kind == Kind::Text && near(op.x, x) && near(op.y, y);
    });
}

std::vector<platform::GraphicsOperation> linesBetween(const Ops& ops, double x1, double y1,
                                                      double x2, double y2) {
    return select(ops, [&](const auto& op) {
        return op.kind == Kind::Line && near(op.x, x1) && near(op.y, y1) && near(op.x2, x2) &&
               near(op.y2, y2);
    });
}

std::vector<platform::GraphicsOperation> rectanglesAt(const Ops& ops, double x, double y) {
    return select(ops, [&](const auto& op) {
        return op.kind == Kind::Rectangle && near(op.x, x) && near(op.y, y);
    });
}

bool boxExists(const Ops& ops, double x, double y) {
    const auto boxes = rectanglesAt(ops, x, y);
    // Only exactly one rectangle at that corner passes, and it must be 10 by 10 with pen size 0.7.
    // A second rectangle at the same corner makes the check fail.
    return boxes.size() == 1 && near(boxes[0].width, 10) && near(boxes[0].height, 10) &&
           near(boxes[0].state.penSize, 0.7);
}

bool boxTicked(const Ops& ops, double x, double y) {
    // The cross is two diagonals inset 2 horizontally and 1.5 vertically. For a box at (100, 200)
    // the lines run from (102, 201.5) to (108, 207.5) and from (108, 201.5) to (102, 207.5). Each
    // must be drawn exactly once and in that direction.
    return linesBetween(ops, x + 2, y + 1.5, x + 8, y + 7.5).size() == 1 &&
           linesBetween(ops, x + 8, y + 1.5, x + 2, y + 7.5).size() == 1;
}

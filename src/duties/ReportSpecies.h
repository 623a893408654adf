#pragma once

#include <QString>

// What the law says of a species for the reports to the authority.
namespace report_species {

// Whether Annex 5 of the Federal Species Protection Ordinance exempts the
// species from the duty to report (its keepers still need the certificate of
// origin). A listed species covers its subspecies; a listed subspecies only
// itself. Matched on the scientific name in any letter case and spacing.
bool ExemptFromReports(const QString& species);

// Whether the species is Trachemys scripta, any subspecies: on the EU list
// of invasive species, whose passing on is restricted.
bool RestrictedInvasive(const QString& species);

} // namespace report_species

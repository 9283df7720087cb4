// The ten regional offices the program knows without an office file.
// Telephone numbers lie in the ranges set aside for fiction and examples.
#include <array>

#include "catalogue/shared_state.h"
#include "offices/offices.h"

namespace {

using OfficeText = std::array<const char*, 8>;

// Each row holds the region's label for the country list, then seven address texts in the order
// the introduction screen shows them. Positions are fixed: that screen joins texts 4 and 5 on one
// line and takes 6 and 7 as telephone and fax. A row without a separate postcode therefore keeps
// an empty text at 4, as Germany does, so that the later ones don't move up.
constexpr std::array<OfficeText, 10> kBuiltInOffices = {{
    {"United Kingdom", "Quorin Gas Boosters Ltd", "Unit 4, Brackenfield Way", "Leeds",
     "LS12 9QZ", "England", "Tel: +44 (0)113 496 0471", "Fax: +44 (0)113 496 0472"},
    {"Scotland", "Quorin Gas Boosters Ltd", "Scottish Sales Office", "12 Dunmore Quay, Glasgow",
     "G51 4XQ", "Scotland", "Tel: +44 (0)141 496 0230", "Fax: +44 (0)141 496 0231"},
    {"Germany", "Halvorsen Drucktechnik GmbH", "Kesselstrasse 17", "12435 Berlin", "",
     "Germany", "Tel: +49 (0)30 23125 418", "Fax: +49 (0)30 23125 419"},
    {"France", "Ardelle Fluides S.A.R.L.", "23 rue des Tanneurs", "Zone Industrielle Nord",
     "91300 Massy", "France", "Tel: +33 (0)1 99 00 47 12", "Fax: +33 (0)1 99 00 47 13"},
    {"Scandinavia", "Nordvik Tryckluft AB", "Varvsgatan 8", "117 29 Stockholm", "", "Sweden",
     "Tel: +46 (0)8 465 004 27", "Fax: +46 (0)8 465 004 28"},
    {"USA - East", "Quorin Booster Systems Inc.", "410 Harbor Industrial Park", "Quincy, MA",
     "02169", "USA", "Tel: +1 (617) 555-0142", "Fax: +1 (617) 555-0143"},
    {"USA - Gulf Coast", "Quorin Booster Systems Inc.", "Gulf Coast Office",
     "7725 Bellcrest Drive, Houston, TX", "77041", "USA", "Tel: +1 (713) 555-0186",
     "Fax: +1 (713) 555-0187"},
    {"Canada", "Prairie Pneumatics Ltd", "2150 - 44th Avenue NE", "Calgary, Alberta", "T2E 7K3",
     "Canada", "Tel: +1 (403) 555-0119", "Fax: +1 (403) 555-0120"},
    {"Australia", "Southern Cross Pressure Pty Ltd", "6 Kewdale Court", "Welshpool WA", "6106",
     "Australia", "Tel: +61 (0)8 5550 3174", "Fax: +61 (0)8 5550 3175"},
    {"Export - Asia & Middle East", "Quorin Gas Boosters Ltd", "Export Sales Department",
     "30 Cardinal Wharf, London", "SE16 7XR", "England", "Tel: +44 (0)20 7946 0855",
     "Fax: +44 (0)20 7946 0856"},
}};

}  // namespace

void FillBuiltInOffices() {
  Shared.OfficeIndex = 1;
  // Runs over the whole shared table and not just the built-in rows, so entries left from an
  // earlier list are blanked. Entry 9 gets the last built-in office, and any entry from 10 on gets
  // eight empty texts.
  for (size_t entry = 0; entry < Shared.Offices.size(); ++entry) {
    // The 8 has to match the length of OfficeText, as the texts are copied by position.
    for (size_t line = 0; line < 8; ++line)
      Shared.Offices[entry][line] =
          entry < kBuiltInOffices.size() ? QString::fromUtf8(kBuiltInOffices[entry][line]) : QString();
  }
}

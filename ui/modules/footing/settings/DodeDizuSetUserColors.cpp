/*
 * Adds a page with six footing colours to the general colour form. One table pairs each grid row
 * with its field in the save record, and both loading and storing run through it.
 * InitialiseControls puts the record's colours into the cells, which then hold the edited values
 * until StoreColors compares them with the record. The footing settings are marked modified only
 * when at least one colour differs.
 */
#include "DodeDizuSetUserColors.h"

#include <QHeaderView>
#include <QVBoxLayout>

#include <cstring>

#include "DodeDizuSystemData.h"
#include "VeskSystemData.h"

namespace {
using FootData = DodeDizuSystemDataSaveDataType;

// The rows of the footing page, in grid order.
struct FootColourRow {
  const char* caption;
  TColor FootData::*field;
};
// Rows may be reordered freely, since caption and field move together and the row count follows
// from the table.
const FootColourRow kFootColourRows[] = {
    {"Back fill color", &FootData::BackFillColor},
    {"Footing color", &FootData::FootingColor},
    {"Ground surface color", &FootData::GroundSurfaceColor},
    {"Upstand color", &FootData::UpStandColor},
    {"Member load eccentricity color", &FootData::MemberLoadColor},
    {"Additional load eccentricity color", &FootData::AdditionalLoadColor},
};

// The save record is packed: its fields are read and written bytewise.
TColor ReadColour(const FootData& d, TColor FootData::*field) {
  // A direct read could be misaligned, as packing may place the field at an address not fit for a
  // TColor.
  TColor value;
  std::memcpy(&value, &(d.*field), sizeof value);
  return value;
}
}  // namespace

TFormDodeDizuSetUserColors::TFormDodeDizuSetUserColors(QWidget* parent) : TFormVeskSetUserColors(parent) {
  setObjectName(QStringLiteral("FormDodeDizuSetUserColors"));
  setWindowTitle(QStringLiteral("Colors"));
  helpKeyword = QStringLiteral("Set_Display_Colours");
  tsFooting = new QWidget(pcMain);
  pcMain->addTab(tsFooting, QStringLiteral("Footing"));
  auto* page = new QVBoxLayout(tsFooting);
  StringGridF = new QTableWidget(0, 2, tsFooting);
  StringGridF->setObjectName(QStringLiteral("StringGridF"));
  StringGridF->setToolTip(QStringLiteral("Double click to select color..."));
  StringGridF->verticalHeader()->setDefaultSectionSize(20);
  StringGridF->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  StringGridF->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  page->addWidget(StringGridF);
  AttachColourGrid(StringGridF);
}

void TFormDodeDizuSetUserColors::SetGridRows() {
  TFormVeskSetUserColors::SetGridRows();
  // Needed before InitialiseControls sets items, because the grid is created without rows.
  StringGridF->setRowCount(int(std::size(kFootColourRows)));
}

void TFormDodeDizuSetUserColors::SizeGrid() {
  TFormVeskSetUserColors::SizeGrid();
  // The tab control asks while the pages are still being built.
  if (StringGridF) SizeColourGrid(StringGridF);
}

void TFormDodeDizuSetUserColors::InitialiseControls() {
  TFormVeskSetUserColors::InitialiseControls();
  const DodeDizuSystemDataClass* foot = veskSystemData() ? veskSystemData()->footSystemData() : nullptr;
  for (int r = 0; r < int(std::size(kFootColourRows)); ++r) {
    StringGridF->setItem(r, 0, new QTableWidgetItem(QString::fromLatin1(kFootColourRows[r].caption)));
    // Without footing settings the captions still appear, but no colour is set.
    if (foot) SetCellColour(StringGridF, r, ReadColour(foot->footData, kFootColourRows[r].field));
  }
}

void TFormDodeDizuSetUserColors::StoreColors() {
  // The general colours are stored first, so they are kept even when there are no footing settings
  // and the function returns below.
  TFormVeskSetUserColors::StoreColors();
  DodeDizuSystemDataClass* foot = veskSystemData() ? veskSystemData()->footSystemData() : nullptr;
  if (!foot) return;
  bool changed = false;
  for (int r = 0; r < int(std::size(kFootColourRows)); ++r) {
    // A row without a colour item has no choice to store, and its setting stays as it is.
    if (!StringGridF->item(r, 1)) continue;
    const TColor chosen = CellColour(StringGridF, r);
    if (ReadColour(foot->footData, kFootColourRows[r].field) == chosen) continue;
    std::memcpy(&(foot->footData.*(kFootColourRows[r].field)), &chosen, sizeof chosen);
    changed = true;
  }
  if (changed) foot->SetModified();
}

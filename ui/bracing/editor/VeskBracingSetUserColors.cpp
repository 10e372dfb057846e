/*
 * Adds a page of plan colours to the general colour dialog, driven by one table that pairs each
 * row's caption with a member of the bracing data. The overrides run the base step first and then
 * do the same for the second grid: rows are set, cells are filled from the settings, and the
 * picked colours are copied back in StoreColors. The table index is also the grid row, so filling
 * and storing agree without any lookup.
 */
#include "VeskBracingSetUserColors.h"

#include <QHeaderView>
#include <QVBoxLayout>

#include "VeskBracingSystemData.h"
#include "VeskSystemData.h"

namespace {
using BracingData = VeskBracingSystemDataSaveDataType;

// The rows of the page, in grid order.
struct BracingColourRow {
  const char* caption;
  TColor BracingData::*field;
};
// Row r of the grid is entry r here, for reading and for writing: row 2, for example, shows and
// stores BracingColor. The row count and both loops take their size from this table.
const BracingColourRow kBracingColourRows[] = {
    {"Floor above color", &BracingData::FloorAboveColor},
    {"Floor below color", &BracingData::FloorBelowColor},
    {"Bracing color", &BracingData::BracingColor},
    {"Door color", &BracingData::DoorColor},
    {"Inside wall color", &BracingData::InsideWallColor},
    {"Inside wall fill color", &BracingData::InsideWallFillColor},
    {"Stud color", &BracingData::StudColor},
    {"Tie down color", &BracingData::TieDownColor},
    {"Wall color", &BracingData::WallColor},
    {"Wall fill color", &BracingData::WallFillColor},
    {"Window color", &BracingData::WindowColor},
    {"Design span color", &BracingData::DraftSpanColor},
    {"Node color", &BracingData::NodeColor},
    {"Span group color", &BracingData::SpanGroupColor},
    {"End condition color", &BracingData::EndConditionColor},
};

VeskBracingSystemDataClass* BracingSettings(const VeskSystemDataClass* s) { return s ? s->bracingSystemData() : nullptr; }
}  // namespace

TFormVeskBracingSetUserColors::TFormVeskBracingSetUserColors(QWidget* parent) : TFormVeskSetUserColors(parent) {
  setObjectName(QStringLiteral("FormVeskBracingSetUserColors"));
  setWindowTitle(QStringLiteral("Colors"));
  helpKeyword = QStringLiteral("Setting_Display_Colours");
  TabSheetBracing = new QWidget(pcMain);
  TabSheetBracing->setObjectName(QStringLiteral("TabSheetBracing"));
  pcMain->addTab(TabSheetBracing, QStringLiteral("Bracing"));
  auto* page = new QVBoxLayout(TabSheetBracing);
  StringGridB = new QTableWidget(0, 2, TabSheetBracing);
  StringGridB->setObjectName(QStringLiteral("StringGridB"));
  StringGridB->setToolTip(QStringLiteral("Double click to select color..."));
  StringGridB->verticalHeader()->setDefaultSectionSize(20);
  StringGridB->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  page->addWidget(StringGridB);
  AttachColourGrid(StringGridB);
}

void TFormVeskBracingSetUserColors::SetGridRows() {
  TFormVeskSetUserColors::SetGridRows();
  StringGridB->setRowCount(int(std::size(kBracingColourRows)));
}

void TFormVeskBracingSetUserColors::SizeGrid() {
  TFormVeskSetUserColors::SizeGrid();
  // The tab control asks while the pages are still being built.
  if (StringGridB) SizeColourGrid(StringGridB);
}

// A cell can be set only in a row that exists, and the grid is built with none, so SetGridRows has
// to run before the loop here. Without bracing settings the captions still appear but no colours
// are set.
void TFormVeskBracingSetUserColors::InitialiseControls() {
  TFormVeskSetUserColors::InitialiseControls();
  const VeskBracingSystemDataClass* b = BracingSettings(veskSystemData());
  for (int r = 0; r < int(std::size(kBracingColourRows)); ++r) {
    StringGridB->setItem(r, 0, new QTableWidgetItem(QString::fromLatin1(kBracingColourRows[r].caption)));
    if (b) SetCellColour(StringGridB, r, b->bracingData.*(kBracingColourRows[r].field));
  }
}

void TFormVeskBracingSetUserColors::StoreColors() {
  TFormVeskSetUserColors::StoreColors();
  VeskBracingSystemDataClass* b = BracingSettings(veskSystemData());
  if (!b) return;
  bool changed = false;
  for (int r = 0; r < int(std::size(kBracingColourRows)); ++r) {
    // A row whose colour cell was never made has nothing picked, so its stored colour stays.
    if (!StringGridB->item(r, 1)) continue;
    const TColor chosen = CellColour(StringGridB, r);
    TColor& stored = b->bracingData.*(kBracingColourRows[r].field);
    // Equal colours are passed over, so OK without a new pick does not mark the bracing settings
    // modified.
    if (stored == chosen) continue;
    stored = chosen;
    changed = true;
  }
  if (changed) b->SetModified();
}

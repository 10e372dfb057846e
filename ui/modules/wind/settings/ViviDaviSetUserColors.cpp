/*
 * Adds wind and result colours to the general colour dialog through two tables that pair a caption
 * with a field of the wind save record. The same tables give the row counts, fill the grids and
 * write the colours back, so a row's index is its link to its field. InitialiseControls copies
 * from record to grid, StoreColors from grid to record.
 */
#include "ViviDaviSetUserColors.h"

#include <QHeaderView>
#include <QVBoxLayout>
#include <cstring>

#include "VeskSystemData.h"
#include "ViviDaviSystemData.h"

namespace {
using WindData = ViviDaviSystemDataSaveDataType;

// The field is a pointer to member, so one pair of functions serves all the colours. A further
// colour needs one more entry in a table below, as the loops and row counts take their length from
// the array.
struct WindColourRow {
  const char* caption;
  TColor WindData::*field;
};
const WindColourRow kWindRows[] = {
    {"Roof color", &WindData::RoofColor},
    {"Wall color", &WindData::WallColor},
    {"Subfloor color", &WindData::SubFloorColor},
    {"Cantilever path color", &WindData::CantileverPathColor},
    {"Overhang patch color", &WindData::OverhangPatchColor},
    {"Post color", &WindData::PostColor},
};
const WindColourRow kResultRows[] = {
    {"Positive pressure color", &WindData::PositivePressureColor},
    {"Negative pressure color", &WindData::NegativePressureColor},
};

// The save record is packed: its fields are read and written bytewise.
TColor ReadColour(const WindData& d, TColor WindData::*field) {
  TColor value;
  std::memcpy(&value, &(d.*field), sizeof value);
  return value;
}

template <std::size_t N>
void ShowRows(TFormViviDaviSetUserColors& form, QTableWidget* grid, const WindColourRow (&rows)[N],
              const ViviDaviSystemDataClass* wind) {
  for (std::size_t r = 0; r < N; ++r) {
    // The grid takes ownership of the item and deletes the one it replaces, so filling the rows
    // again leaks nothing.
    grid->setItem(int(r), 0, new QTableWidgetItem(QString::fromLatin1(rows[r].caption)));
    // Without wind settings the captions still appear, but the colour cells are left unset.
    if (wind) form.SetCellColour(grid, int(r), ReadColour(wind->windData, rows[r].field));
  }
}

// Writes the rows that differ and returns whether there was at least one, so the caller can tell a
// real change from a plain OK.
template <std::size_t N>
bool StoreRows(TFormViviDaviSetUserColors& form, QTableWidget* grid, const WindColourRow (&rows)[N],
               ViviDaviSystemDataClass& wind) {
  bool changed = false;
  for (std::size_t r = 0; r < N; ++r) {
    // A row without an item in the colour column has no colour to store, so its field keeps its
    // value.
    if (!grid->item(int(r), 1)) continue;
    const TColor chosen = form.CellColour(grid, int(r));
    if (ReadColour(wind.windData, rows[r].field) == chosen) continue;
    std::memcpy(&(wind.windData.*(rows[r].field)), &chosen, sizeof chosen);
    changed = true;
  }
  return changed;
}

QTableWidget* AddGrid(QWidget* page, const char* name) {
  auto* layout = new QVBoxLayout(page);
  auto* grid = new QTableWidget(0, 2, page);
  grid->setObjectName(QLatin1String(name));
  grid->setToolTip(QStringLiteral("Double click to select color..."));
  grid->verticalHeader()->setDefaultSectionSize(20);
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  layout->addWidget(grid);
  return grid;
}
}  // namespace

TFormViviDaviSetUserColors::TFormViviDaviSetUserColors(QWidget* parent) : TFormVeskSetUserColors(parent) {
  setObjectName(QStringLiteral("FormViviDaviSetUserColors"));
  setWindowTitle(QStringLiteral("Colors"));
  helpKeyword = QStringLiteral("Set_Wind_Display_Colours");
  tsWind = new QWidget(pcMain);
  pcMain->addTab(tsWind, QStringLiteral("Wind"));
  StringGridW = AddGrid(tsWind, "StringGridW");
  AttachColourGrid(StringGridW);
  tsResultsColors = new QWidget(pcMain);
  pcMain->addTab(tsResultsColors, QStringLiteral("Results"));
  StringGridR = AddGrid(tsResultsColors, "StringGridR");
  AttachColourGrid(StringGridR);
}

void TFormViviDaviSetUserColors::SetGridRows() {
  TFormVeskSetUserColors::SetGridRows();
  // The rows have to exist before ShowRows fills them, since a QTableWidget has no place for an
  // item beyond its row count.
  StringGridW->setRowCount(int(std::size(kWindRows)));
  StringGridR->setRowCount(int(std::size(kResultRows)));
}

void TFormViviDaviSetUserColors::SizeGrid() {
  TFormVeskSetUserColors::SizeGrid();
  // The tab control asks while the pages are still being built.
  for (QTableWidget* grid : {StringGridW, StringGridR})
    if (grid) SizeColourGrid(grid);
}

void TFormViviDaviSetUserColors::InitialiseControls() {
  TFormVeskSetUserColors::InitialiseControls();
  const ViviDaviSystemDataClass* wind = veskSystemData() ? veskSystemData()->windSystemData() : nullptr;
  ShowRows(*this, StringGridW, kWindRows, wind);
  ShowRows(*this, StringGridR, kResultRows, wind);
}

void TFormViviDaviSetUserColors::StoreColors() {
  TFormVeskSetUserColors::StoreColors();
  ViviDaviSystemDataClass* wind = veskSystemData() ? veskSystemData()->windSystemData() : nullptr;
  if (!wind) return;
  // Each result gets its own variable so that both calls run. Joined directly with ||, a change on
  // the first page would skip storing the second.
  const bool parts = StoreRows(*this, StringGridW, kWindRows, *wind);
  const bool results = StoreRows(*this, StringGridR, kResultRows, *wind);
  if (parts || results) wind->SetModified();
}

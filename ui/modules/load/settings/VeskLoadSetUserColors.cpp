/*
 * Adds a page of load type colours to the shared colour dialog. kLoadColourRows drives it: its
 * order gives the grid rows, and each row's member pointer names the field that is shown and
 * stored. InitialiseControls copies the saved colours into the grid and StoreColors copies them
 * back, so the load settings change only there.
 */
#include "VeskLoadSetUserColors.h"

#include <QHeaderView>
#include <QVBoxLayout>

#include <cstring>

#include "VeskLoadSystemData.h"
#include "VeskSystemData.h"

namespace {
using LoadData = VeskLoadSystemDataSaveDataType;

// One loop can serve every row through the member pointer; a further colour needs just a further
// table row.
struct LoadColourRow {
  const char* caption;
  TColor LoadData::*field;
};
const LoadColourRow kLoadColourRows[] = {
    {"UD load type color", &LoadData::UDLoadTypeColor},
    {"Point load type color", &LoadData::PointLoadTypeColor},
    {"Moment load type color", &LoadData::MomentLoadTypeColor},
};

// The save record is packed: its fields are read and written bytewise.
TColor ReadColour(const LoadData& d, TColor LoadData::*field) {
  TColor value;
  // A packed field may be misaligned, which memcpy tolerates and a plain TColor reference does
  // not.
  std::memcpy(&value, &(d.*field), sizeof value);
  return value;
}
}  // namespace

TFormVeskLoadSetUserColors::TFormVeskLoadSetUserColors(QWidget* parent) : TFormVeskSetUserColors(parent) {
  setObjectName(QStringLiteral("FormVeskLoadSetUserColors"));
  setWindowTitle(QStringLiteral("Colors"));
  tsLoadType = new QWidget(pcMain);
  pcMain->addTab(tsLoadType, QStringLiteral("Load type "));
  auto* page = new QVBoxLayout(tsLoadType);
  StringGridLT = new QTableWidget(0, 2, tsLoadType);
  StringGridLT->setObjectName(QStringLiteral("StringGridLT"));
  StringGridLT->setToolTip(QStringLiteral("Double click to select color..."));
  StringGridLT->verticalHeader()->setDefaultSectionSize(20);
  StringGridLT->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  page->addWidget(StringGridLT);
  AttachColourGrid(StringGridLT);
}

void TFormVeskLoadSetUserColors::SetGridRows() {
  TFormVeskSetUserColors::SetGridRows();
  // The grid is built with no rows, so this must run before InitialiseControls puts items into it.
  StringGridLT->setRowCount(int(std::size(kLoadColourRows)));
}

void TFormVeskLoadSetUserColors::SizeGrid() {
  TFormVeskSetUserColors::SizeGrid();
  // The tab control asks while the pages are still being built.
  if (StringGridLT) SizeColourGrid(StringGridLT);
}

void TFormVeskLoadSetUserColors::InitialiseControls() {
  TFormVeskSetUserColors::InitialiseControls();
  const VeskLoadSystemDataClass* load = veskSystemData() ? veskSystemData()->loadSystemData() : nullptr;
  for (int r = 0; r < int(std::size(kLoadColourRows)); ++r) {
    StringGridLT->setItem(r, 0, new QTableWidgetItem(QString::fromLatin1(kLoadColourRows[r].caption)));
    if (load) SetCellColour(StringGridLT, r, ReadColour(load->loadData, kLoadColourRows[r].field));
  }
}

void TFormVeskLoadSetUserColors::StoreColors() {
  TFormVeskSetUserColors::StoreColors();
  VeskLoadSystemDataClass* load = veskSystemData() ? veskSystemData()->loadSystemData() : nullptr;
  if (!load) return;
  bool changed = false;
  for (int r = 0; r < int(std::size(kLoadColourRows)); ++r) {
    // Without an item in column 1 there is no colour to read, as when no load settings were there
    // at filling.
    if (!StringGridLT->item(r, 1)) continue;
    const TColor chosen = CellColour(StringGridLT, r);
    // Equal colours are passed over, so that an OK without a change does not mark the settings as
    // modified.
    if (ReadColour(load->loadData, kLoadColourRows[r].field) == chosen) continue;
    std::memcpy(&(load->loadData.*(kLoadColourRows[r].field)), &chosen, sizeof chosen);
    changed = true;
  }
  if (changed) load->SetModified();
}

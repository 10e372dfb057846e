/*
 * Adds a "Joints" grid to the general colour dialog and ties each of its rows to one colour field
 * of the connection settings through a single table. That table gives the row count, the captions
 * and the fields, so filling and storing walk the same index and cannot drift apart. The colours
 * go from the settings into the cells, and back when the colours are stored, with the settings
 * marked modified if one differs. The overrides run the base step first, so the general colours
 * follow the same path.
 */
#include "ZoziRuvururSetUserColors.h"

#include <QHeaderView>
#include <QVBoxLayout>

#include <cstring>

#include "VeskSystemData.h"
#include "ZoziRuvururSystemData.h"

namespace {
using ConnectData = ZoziRuvururSystemDataSaveDataType;

// Holds a pointer to member, not an address, so the static table works for whichever settings
// object is current.
struct JointColourRow {
  const char* caption;
  TColor ConnectData::*field;
};
// The order here is the row order of the grid. A further entry gets its row, display and storing
// from the loops below.
const JointColourRow kJointColourRows[] = {
    {"End plate color", &ConnectData::EndPlateColor},   {"Cap plate color", &ConnectData::CapPlateColor},
    {"Doubler plate color", &ConnectData::DoublerPlateColor}, {"Stiffener color", &ConnectData::StiffenerColor},
    {"Bolt color", &ConnectData::BoltColor},            {"Weld color", &ConnectData::WeldColor},
};

// The save record is packed: its fields are read and written bytewise.
TColor ReadColour(const ConnectData& d, TColor ConnectData::*field) {
  // A packed field may lie at an address not aligned for TColor, so its bytes are copied into an
  // aligned local.
  TColor value;
  std::memcpy(&value, &(d.*field), sizeof value);
  return value;
}
}  // namespace

TFormZoziRuvururSetUserColors::TFormZoziRuvururSetUserColors(QWidget* parent) : TFormVeskSetUserColors(parent) {
  setObjectName(QStringLiteral("FormZoziRuvururSetUserColors"));
  setWindowTitle(QStringLiteral("Colors"));
  helpKeyword = QStringLiteral("Set_Display_Colours");
  tsJoints = new QWidget(pcMain);
  pcMain->addTab(tsJoints, QStringLiteral("Joints"));
  auto* page = new QVBoxLayout(tsJoints);
  StringGridJ = new QTableWidget(0, 2, tsJoints);
  StringGridJ->setObjectName(QStringLiteral("StringGridJ"));
  StringGridJ->setToolTip(QStringLiteral("Double click to select color..."));
  StringGridJ->verticalHeader()->setDefaultSectionSize(20);
  StringGridJ->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  page->addWidget(StringGridJ);
  AttachColourGrid(StringGridJ);
}

void TFormZoziRuvururSetUserColors::SetGridRows() {
  TFormVeskSetUserColors::SetGridRows();
  // The rows must exist before InitialiseControls puts items in them, as a QTableWidget takes no
  // item beyond its row count.
  StringGridJ->setRowCount(int(std::size(kJointColourRows)));
}

void TFormZoziRuvururSetUserColors::SizeGrid() {
  TFormVeskSetUserColors::SizeGrid();
  // The tab control asks while the pages are still being built.
  if (StringGridJ) SizeColourGrid(StringGridJ);
}

void TFormZoziRuvururSetUserColors::InitialiseControls() {
  TFormVeskSetUserColors::InitialiseControls();
  const ZoziRuvururSystemDataClass* c = veskSystemData() ? veskSystemData()->connectSystemData() : nullptr;
  for (int r = 0; r < int(std::size(kJointColourRows)); ++r) {
    StringGridJ->setItem(r, 0, new QTableWidgetItem(QString::fromLatin1(kJointColourRows[r].caption)));
    if (c) SetCellColour(StringGridJ, r, ReadColour(c->connectData, kJointColourRows[r].field));
  }
}

void TFormZoziRuvururSetUserColors::StoreColors() {
  TFormVeskSetUserColors::StoreColors();
  ZoziRuvururSystemDataClass* c = veskSystemData() ? veskSystemData()->connectSystemData() : nullptr;
  if (!c) return;
  bool changed = false;
  for (int r = 0; r < int(std::size(kJointColourRows)); ++r) {
    // A row that never got a colour cell has no choice to store, so its field stays as it is.
    if (!StringGridJ->item(r, 1)) continue;
    const TColor chosen = CellColour(StringGridJ, r);
    // Equal colours are skipped, so storing an untouched grid does not mark the settings modified.
    if (ReadColour(c->connectData, kJointColourRows[r].field) == chosen) continue;
    std::memcpy(&(c->connectData.*(kJointColourRows[r].field)), &chosen, sizeof chosen);
    changed = true;
  }
  if (changed) c->SetModified();
}

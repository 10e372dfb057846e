/*
 * Edits the terrain data of the current wind mark in place: check boxes, single values, wall
 * direction and grid cells write to the mark as they are used. InitialiseControls therefore
 * records the opening state on the dialog's own controller before it fills the controls. Single
 * boxes and grid cells share the wind_terrain rules for checking and storing. On OK, done joins
 * the opening and the final state into one undo step on the wind module's controller.
 */
#include "ViviDaviTerrainDataEditor.h"

#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPalette>
#include <QVBoxLayout>

#include <cmath>

#include "VeskCellGrid.h"
#include "VeskEditControls.h"
#include "VeskInputEditorCore.h"
#include "VeskMessageDialogs.h"
#include "ViviDaviEditObjectCommand.h"
#include "ViviDaviTerrainData.h"
#include "WindEditCommandTarget.h"

using namespace wind_terrain;

namespace {
// Two fixed decimals, so 1 shows as 1.00 and 1.084 as 1.08.
QString RealText(double value) { return QString::number(value, 'f', 2); }
// A category as the standard and the single list write it ("2", "2.5"),
// the multipliers with two decimals.
QString CellText(TerrainValue kind, double value) {
  return kind == tv_Category ? TerrainCategoryText(value) : RealText(value);
}
}  // namespace

TFormViviDaviTerrainDataEditor::TFormViviDaviTerrainDataEditor(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormViviDaviTerrainDataEditor"));
  setWindowTitle(QStringLiteral("Terrain data editor"));
  helpKeyword = QStringLiteral("Wind_Terrain_Data");
  auto* layout = new QVBoxLayout(PanelMain);
  auto* top = new QHBoxLayout;
  auto* boxes = new QVBoxLayout;
  chbUseSingleTC = new QCheckBox(QStringLiteral("Use single Terrain category"), PanelMain);
  chbUseSingleTM = new QCheckBox(QStringLiteral("Use single Topographic multiplier"), PanelMain);
  chbUseSingleSM = new QCheckBox(QStringLiteral("Use single Shielding multiplier"), PanelMain);
  for (QCheckBox* b : {chbUseSingleTC, chbUseSingleTM, chbUseSingleSM}) boxes->addWidget(b);
  top->addLayout(boxes);
  auto* form = new QFormLayout;
  cbTerrainCategory = new QComboBox(PanelMain);
  cbTerrainCategory->setEditable(true);
  cbTerrainCategory->addItems({"1", "2", "2.5", "3", "3.5", "4"});
  cbTerrainCategory->setToolTip(QStringLiteral("Refer to Clause 3.2.5"));
  form->addRow(QStringLiteral("Terrain category"), cbTerrainCategory);
  ebTopographic = new QLineEdit(PanelMain);
  form->addRow(QStringLiteral("Topographic multiplier"), ebTopographic);
  ebShielding = new QLineEdit(PanelMain);
  ebShielding->setToolTip(QStringLiteral("Refer to cl. 3.2.7"));
  form->addRow(QStringLiteral("Shielding multiplier"), ebShielding);
  cbOrientation = new QComboBox(PanelMain);
  cbOrientation->setToolTip(QStringLiteral("Refer to Clause 3.2.5"));
  // Offers North (0) to North West (7). DirectionName also knows 8, "Any", which is left out
  // because a wall faces one definite direction.
  for (int i = 0; i < 8; ++i) cbOrientation->addItem(DirectionName(i), i);
  form->addRow(QStringLiteral(" Wall A is facing"), cbOrientation);
  top->addLayout(form);
  layout->addLayout(top);

  StringGrid = new TVeskCellGrid(PanelMain);
  StringGrid->setObjectName(QStringLiteral("StringGrid"));
  StringGrid->SetColumns(4);
  StringGrid->SetNumbered(false);
  const char* const headings[] = {"Direction", "Terrain category", "Topographic multiplier", "Shielding multiplier"};
  for (int c = 0; c < 4; ++c) StringGrid->SetHeading(c, QString::fromLatin1(headings[c]));
  for (int c = 1; c < 4; ++c) StringGrid->SetColumnWidthPx(c, 140);
  StringGrid->SetStretchColumn(0);
  // This check also stores the value. Grid rows count from 0 but GetDirectionData from 1, and the
  // column number doubles as the TerrainValue. An entry in row 2, column 3 thus sets the shielding
  // multiplier of direction 3. Column 0 holds the direction's name and is refused.
  StringGrid->SetCellCheck([this](const TVeskCellEdit& edit) {
    ViviDaviTerrainDataClass* terrain = terrainData();
    ViviDaviDirectionDataClass* entry = terrain ? terrain->GetDirectionData(edit.Row + 1) : nullptr;
    if (!entry || edit.Column < 1 || edit.Column > 3) return TVeskCellVerdict::Refuse();
    // The same ranges as the single values: a category or multiplier
    // outside the standard's tables gives a wrong pressure.
    QString message;
    if (!StoreTerrainValue(*entry, TerrainValue(edit.Column), edit.Text, message))
      return TVeskCellVerdict::Refuse(message);
    const TerrainValue kind = TerrainValue(edit.Column);
    // Shows the stored number in the grid's own format, so a typed 0.8 becomes 0.80.
    StringGrid->SetCellText(edit.Row, edit.Column, CellText(kind, TerrainValueOf(*entry, kind)));
    return TVeskCellVerdict::Accept();
  });
  layout->addWidget(StringGrid);

  // Takes the setter as a pointer to member, so one lambda wires all three boxes. It listens to
  // clicked, which a setChecked from code does not emit, so filling the dialog does not write to
  // the mark.
  const auto flag = [this](QCheckBox* box, void (ViviDaviTerrainDataClass::*set)(bool)) {
    connect(box, &QCheckBox::clicked, this, [this, box, set] {
      if (ViviDaviTerrainDataClass* terrain = terrainData()) (terrain->*set)(box->isChecked());
      RefreshEnabling();
    });
  };
  flag(chbUseSingleTC, &ViviDaviTerrainDataClass::setUseSingleTC);
  flag(chbUseSingleTM, &ViviDaviTerrainDataClass::setUseSingleTM);
  flag(chbUseSingleSM, &ViviDaviTerrainDataClass::setUseSingleSM);
  // activated comes from a choice by the user and not from setCurrentIndex, so FillControls does
  // not trigger a write here.
  connect(cbOrientation, &QComboBox::activated, this, [this](int index) {
    if (ViviDaviTerrainDataClass* terrain = terrainData(); terrain && index >= 0)
      terrain->setWallOrientation(WallOrientationTypeSet(cbOrientation->itemData(index).toInt()));
  });
  // These boxes have no store handler of their own: eventFilter sees them lose the focus and then
  // checks and stores the text.
  for (QWidget* w : {static_cast<QWidget*>(cbTerrainCategory), static_cast<QWidget*>(ebTopographic),
                     static_cast<QWidget*>(ebShielding)})
    w->installEventFilter(this);
  resize(620, 420);
}

TFormViviDaviTerrainDataEditor::~TFormViviDaviTerrainDataEditor() = default;

// Looked up at each call and not kept, so the result follows the model's current member. It is
// null without a wind model or when that member is not a wind mark, and the callers here test for
// that.
ViviDaviTerrainDataClass* TFormViviDaviTerrainDataEditor::terrainData() const {
  ViviDaviModelClass* wind = wind_edit_command::WindModelOf(veskModel());
  auto* mark = wind ? dynamic_cast<ViviDaviMemberClass*>(wind->currentMember()) : nullptr;
  return mark ? mark->terraindData() : nullptr;
}

void TFormViviDaviTerrainDataEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  p_Snapshot = nullptr;
  if (veskModel()) {
    // The controller owns the command, and p_Snapshot only points to it. The opening state has to
    // be taken before the user can touch a control, because edits go straight into the mark.
    p_Snapshot = undoController().DoCommand(
        std::make_unique<ViviDaviEditObjectCommand>(veskModel(), uret_WindTerrainData), undoLimit());
    p_Snapshot->SetUndoValue(veskModel());
  }
  FillControls();
}

void TFormViviDaviTerrainDataEditor::FillControls() {
  ViviDaviTerrainDataClass* terrain = terrainData();
  SetCheckBoxSilently(chbUseSingleTC, terrain && terrain->useSingleTC() ? Qt::Checked : Qt::Unchecked);
  SetCheckBoxSilently(chbUseSingleTM, terrain && terrain->useSingleTM() ? Qt::Checked : Qt::Unchecked);
  SetCheckBoxSilently(chbUseSingleSM, terrain && terrain->useSingleSM() ? Qt::Checked : Qt::Unchecked);
  ShowSingleValues();
  cbOrientation->setCurrentIndex(terrain ? cbOrientation->findData(int(terrain->wallOrientation())) : -1);
  // The grid needs its rows before RefreshEnabling, which walks the rows present to set their
  // colours and whether they can be edited.
  FillGrid();
  RefreshEnabling();
}

// Also called after a refused entry, to replace the rejected text with what the mark holds.
void TFormViviDaviTerrainDataEditor::ShowSingleValues() {
  ViviDaviTerrainDataClass* terrain = terrainData();
  cbTerrainCategory->setEditText(terrain ? TerrainCategoryText(terrain->category()) : QString());
  ebTopographic->setText(terrain ? RealText(terrain->topographic()) : QString());
  ebShielding->setText(terrain ? RealText(terrain->shielding()) : QString());
}

void TFormViviDaviTerrainDataEditor::FillGrid() {
  ViviDaviTerrainDataClass* terrain = terrainData();
  // Without terrain data the count is 0, which empties the grid and keeps the loop below from
  // using the null pointer.
  const int rows = terrain ? ShownDirections(*terrain) : 0;
  StringGrid->SetDataRowCount(rows);
  for (int r = 0; r < rows; ++r) {
    ViviDaviDirectionDataClass* entry = terrain->GetDirectionData(r + 1);
    StringGrid->SetReadOnlyCell(r, 0, DirectionName(entry->wallOrientation()));
    for (int c = 1; c <= 3; ++c)
      StringGrid->SetTextCell(r, c, CellText(TerrainValue(c), TerrainValueOf(*entry, TerrainValue(c))));
  }
}

// Opens each value in one place, the single box or its grid column. With only the single category
// ticked, the category box is enabled, column 1 is grey, and columns 2 and 3 can be edited. The
// wall direction is then enabled too, as two values still vary by direction.
void TFormViviDaviTerrainDataEditor::RefreshEnabling() {
  ViviDaviTerrainDataClass* terrain = terrainData();
  cbTerrainCategory->setEnabled(terrain && terrain->useSingleTC());
  ebTopographic->setEnabled(terrain && terrain->useSingleTM());
  ebShielding->setEnabled(terrain && terrain->useSingleSM());
  cbOrientation->setEnabled(terrain && OrientationUsed(*terrain));
  const QPalette palette = StringGrid->palette();
  for (int r = 0; terrain && r < StringGrid->DataRowCount(); ++r)
    for (int c = 1; c <= 3; ++c) {
      const bool edited = PerDirection(*terrain, TerrainValue(c));
      StringGrid->SetCellEditable(r, c, edited);
      StringGrid->SetCellColors(r, c, edited ? palette.color(QPalette::Base) : palette.color(QPalette::Button),
                                edited ? palette.color(QPalette::Text) : QColor(Qt::gray));
    }
}

bool TFormViviDaviTerrainDataEditor::LeaveSingle(TerrainValue kind, const QString& text) {
  ViviDaviTerrainDataClass* terrain = terrainData();
  if (!terrain) return true;
  double value = 0;
  const QString message = CheckTerrainValue(kind, text, value);
  if (message.isEmpty()) {
    // The terrain data is passed as a direction entry itself, so its single values use the same
    // read and store functions as a grid row. The tolerance skips a write when the number has not
    // changed, such as "1.00" over a stored 1.
    if (std::fabs(value - TerrainValueOf(*terrain, kind)) > 1e-6) {
      // The same text has just passed the check, so no message can come back from storing it.
      QString unused;
      StoreTerrainValue(*terrain, kind, text, unused);
    }
    return true;
  }
  // ignoreValidate holds back only the message. The box returns to the stored value in either
  // case.
  if (!ignoreValidate) ShowMessageNoDimmer(message, helpKeyword);
  ShowSingleValues();
  return false;
}

void TFormViviDaviTerrainDataEditor::cbExit() { LeaveSingle(tv_Category, cbTerrainCategory->currentText()); }

void TFormViviDaviTerrainDataEditor::ebExit(QLineEdit* edit) {
  // Anything but ebTopographic counts as shielding, which holds because eventFilter passes only
  // these two boxes.
  LeaveSingle(edit == ebTopographic ? tv_Topographic : tv_Shielding, edit->text());
}

bool TFormViviDaviTerrainDataEditor::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut) {
    if (watched == cbTerrainCategory) cbExit();
    if (watched == ebTopographic || watched == ebShielding) ebExit(static_cast<QLineEdit*>(watched));
  }
  // The event still goes on to the base after the text is handled, as the boxes need their own
  // focus handling too.
  return TFormVeskBaseEditor::eventFilter(watched, event);
}

void TFormViviDaviTerrainDataEditor::done(int result) {
  if (result == QDialog::Accepted && p_Snapshot && veskModel()) {
    // One step of the wind window: the terrain as opened and as kept.
    auto step = std::make_unique<ViviDaviEditObjectCommand>(veskModel(), uret_WindTerrainData);
    // The mark has been edited in place by now, so the opening state must come from the snapshot.
    // Only the redo side is read from the model.
    step->p_MarkName = p_Snapshot->p_MarkName;
    step->p_UndoStream = p_Snapshot->p_UndoStream;
    step->SetRedoValue(veskModel());
    // Equal streams mean no net change, for instance a box ticked and cleared again, and then the
    // wind window gets no undo step.
    if (step->p_UndoStream.data() != step->p_RedoStream.data())
      VeskModuleUndoController().DoCommand(std::move(step), undoLimit());
  }
  // On Cancel this method restores nothing itself: the snapshot is still on the dialog's own
  // controller when the base's done runs. Only the pointer is dropped, and InitialiseControls sets
  // it anew.
  p_Snapshot = nullptr;
  TFormVeskBaseEditor::done(result);
}

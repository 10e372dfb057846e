/*
 * Edits one set of nogging rules: whether it applies, whether it aligns with the wall noggings,
 * and either a number of equal rows or a list of custom distances. Changes made in the controls go
 * straight into p_Rules, and RefreshControls carries the values the other way with the toggle
 * handlers muted. The grid mirrors the custom rows, grid row r being nogging row r + 1, so Add and
 * Delete have to change the rules and the grid together. EnableControls follows such changes and
 * decides what can be used.
 */
#include "VeskBracingNoggingRulesEditor.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "VeskBracingNoggingRules.h"
#include "VeskCellGrid.h"
#include "VeskMessageDialogs.h"
#include "VeskNumberEntry.h"
#include "VeskStudRuleRules.h"
#include "VeskSystemData.h"
#include "VeskWallEditRules.h"

TFrameVeskBracingNoggingRulesEditor::TFrameVeskBracingNoggingRulesEditor(QWidget* parent)
    : TFrameVeskBaseEmptyEditor(parent) {
  setObjectName(QStringLiteral("FrameVeskBracingNoggingRulesEditor"));
  auto* v = new QVBoxLayout(this);
  chbApply = new QCheckBox(QStringLiteral("Apply nogging"), this);
  chbApply->setObjectName(QStringLiteral("chbApply"));
  chbAlignWith = new QCheckBox(QStringLiteral("Align with wall noggings"), this);
  chbAlignWith->setObjectName(QStringLiteral("chbAlignWith"));
  v->addWidget(chbApply);
  v->addWidget(chbAlignWith);
  auto* type = new QGroupBox(QStringLiteral(" Nogging type "), this);
  p_Type = type;
  auto* th = new QHBoxLayout(type);
  rbEqual = new QRadioButton(QStringLiteral("Equal"), type);
  rbCustom = new QRadioButton(QStringLiteral("Custom"), type);
  th->addWidget(rbEqual);
  th->addWidget(rbCustom);
  v->addWidget(type);
  // The two pages without tabs: the page follows the nogging type.
  pcNogging = new QStackedWidget(this);
  auto* custom = new QWidget(pcNogging);
  custom->setObjectName(QStringLiteral("tsCustom"));
  auto* cv = new QVBoxLayout(custom);
  sgRows = new TVeskCellGrid(custom);
  sgRows->setObjectName(QStringLiteral("sgRows"));
  sgRows->SetColumns(2);
  // Column 0 is taken by the row numbers, so the distance sits in column 1, the only column
  // RowEdited accepts.
  sgRows->SetNumbered(true);
  sgRows->SetColumnWidthPx(0, 25);
  sgRows->SetStretchColumn(1);
  cv->addWidget(sgRows, 1);
  auto* cb = new QHBoxLayout;
  btnAdd = new QPushButton(QStringLiteral("&Add"), custom);
  btnDelete = new QPushButton(QStringLiteral("&Delete"), custom);
  // In a dialog Qt makes push buttons auto-default, and Enter could then press Add or Delete while
  // a distance is being typed.
  btnAdd->setAutoDefault(false);
  btnDelete->setAutoDefault(false);
  cb->addWidget(btnAdd);
  cb->addWidget(btnDelete);
  cb->addStretch(1);
  cv->addLayout(cb);
  auto* equal = new QWidget(pcNogging);
  equal->setObjectName(QStringLiteral("tsEqual"));
  auto* eh = new QHBoxLayout(equal);
  sebNumberOfRows = new QSpinBox(equal);
  sebNumberOfRows->setObjectName(QStringLiteral("sebNumberOfRows"));
  // The spin box clamps what it is given: rules with 0 rows show as 1 and rules with 5 as 3.
  sebNumberOfRows->setRange(1, 3);
  eh->addWidget(new QLabel(QStringLiteral("Number of nogging rows"), equal));
  eh->addWidget(sebNumberOfRows);
  eh->addStretch(1);
  // The order sets the page numbers, custom 0 and equal 1, which the rbEqual handler and
  // RefreshControls use as plain numbers.
  pcNogging->addWidget(custom);
  pcNogging->addWidget(equal);
  v->addWidget(pcNogging, 1);

  // toggled also fires when code calls setChecked, so the mute flag keeps a refresh from writing
  // back into the rules.
  connect(chbApply, &QCheckBox::toggled, this, [this](bool on) {
    if (MuteChangeEvents || !p_Rules) return;
    p_Rules->setApply(on);
    EnableControls();
  });
  connect(chbAlignWith, &QCheckBox::toggled, this, [this](bool on) {
    if (MuteChangeEvents || !p_Rules) return;
    p_Rules->setAlignWith(on);
    EnableControls();
  });
  // One handler serves both buttons. They share a parent and exclude each other, so choosing
  // Custom switches Equal off and arrives here with on = false, which gives page 0.
  connect(rbEqual, &QRadioButton::toggled, this, [this](bool on) {
    if (MuteChangeEvents || !p_Rules) return;
    p_Rules->setEqualSpacing(on);
    pcNogging->setCurrentIndex(on ? 1 : 0);
  });
  // Needs no mute check, because setValue does not emit editingFinished. The number is stored on
  // Enter or when the field loses focus, not at each step.
  connect(sebNumberOfRows, &QSpinBox::editingFinished, this, [this] {
    if (p_Rules) p_Rules->setNumberOfRows(sebNumberOfRows->value());
  });
  connect(btnAdd, &QPushButton::clicked, this, [this] { Add(); });
  connect(btnDelete, &QPushButton::clicked, this, [this] { Delete(); });
  // Whether Delete can be used depends on the current row.
  connect(sgRows, &QTableWidget::currentCellChanged, this, [this] { EnableControls(); });
  sgRows->SetCellCheck([this](const TVeskCellEdit& e) { return RowEdited(e); });
}

TFrameVeskBracingNoggingRulesEditor::~TFrameVeskBracingNoggingRulesEditor() = default;

void TFrameVeskBracingNoggingRulesEditor::setEditState(bool value) {
  p_EditState = value;
  EnableControls();
}

void TFrameVeskBracingNoggingRulesEditor::RefreshControls() {
  TFrameVeskBaseEmptyEditor::RefreshControls();
  MuteChangeEvents = true;
  chbAlignWith->setVisible(NoggingAlignShown(p_Rules));
  if (p_Rules) {
    chbApply->setChecked(p_Rules->apply());
    chbAlignWith->setChecked(p_Rules->alignWith());
    rbEqual->setChecked(p_Rules->equalSpacing());
    rbCustom->setChecked(!p_Rules->equalSpacing());
    sebNumberOfRows->setValue(p_Rules->numberOfRows());
    // Set here as well because the rbEqual handler, which otherwise turns the page, is muted.
    pcNogging->setCurrentIndex(p_Rules->equalSpacing() ? 1 : 0);
  }
  sgRows->SetHeading(1, QStringLiteral("Distance (mm)"));
  if (QTableWidgetItem* h = sgRows->horizontalHeaderItem(1)) h->setTextAlignment(Qt::AlignCenter);
  FillRows();
  MuteChangeEvents = false;
  // The muted handlers skipped this call, so it is made once when all values are in place.
  EnableControls();
}

void TFrameVeskBracingNoggingRulesEditor::ShowFrame() { sgRows->horizontalHeader()->setStretchLastSection(true); }

// Without rules the count is 0 and the grid is emptied, so no rows of an earlier set stay on show.
void TFrameVeskBracingNoggingRulesEditor::FillRows() {
  const int n = p_Rules ? p_Rules->numberOfNoggingRows() : 0;
  sgRows->SetDataRowCount(n);
  for (int r = 0; r < n; ++r) sgRows->SetTextCell(r, 1, QString::number(p_Rules->GetNoggingRow(r + 1)->distance()));
}

void TFrameVeskBracingNoggingRulesEditor::EnableControls() {
  const NoggingRuleEnables e = NoggingEnables(p_Rules, p_EditState);
  chbApply->setEnabled(e.apply);
  chbAlignWith->setEnabled(e.alignWith);
  p_Type->setEnabled(e.rows);
  pcNogging->setEnabled(e.rows);
  btnAdd->setEnabled(e.add);
  // With no current cell currentRow is -1 and the first row is meant, as in Delete. In an empty
  // list 0 < 0 is false, so the button stays off.
  const int row = sgRows->currentRow() < 0 ? 0 : sgRows->currentRow();
  btnDelete->setEnabled(p_EditState && p_Rules && row < p_Rules->numberOfNoggingRows());
}

TVeskCellVerdict TFrameVeskBracingNoggingRulesEditor::RowEdited(const TVeskCellEdit& edit) {
  // Refused without a message, since no user input is wrong here: there is no nogging row behind
  // the cell.
  if (!p_Rules || edit.Column != 1 || edit.Row >= p_Rules->numberOfNoggingRows()) return TVeskCellVerdict::Refuse();
  std::int32_t d = 0;
  // Spaces around the number are dropped first, so " 450 " is stored as 450, while "abc" is
  // refused with the message and the rule keeps its old distance.
  if (!ReadVeskWholeNumber(edit.Text.trimmed(), d))
    return TVeskCellVerdict::Refuse(QStringLiteral("The value for Distance must be a whole number."));
  p_Rules->GetNoggingRow(edit.Row + 1)->setDistance(d);
  return TVeskCellVerdict::Accept();
}

void TFrameVeskBracingNoggingRulesEditor::Add() {
  // Asks the same question that enables the button, so a call that does not come from a click
  // keeps to the same rule.
  if (!NoggingEnables(p_Rules, p_EditState).add) return;
  // The rules get the row first because the new grid cell shows the distance that row was given.
  VeskBracingNoggingRowClass* row = AddNoggingRow(p_Rules);
  const int r = sgRows->AppendDataRow();
  sgRows->SetTextCell(r, 1, QString::number(row->distance()));
  sgRows->SelectCell(r, 1);
  sgRows->setFocus();
  EnableControls();
}

void TFrameVeskBracingNoggingRulesEditor::Delete() {
  const int r = sgRows->currentRow() < 0 ? 0 : sgRows->currentRow();
  if (!p_EditState || !p_Rules || r >= p_Rules->numberOfNoggingRows()) return;
  const VeskSystemDataClass* s = veskSystemData();
  // The question is asked when the setting wants it and also when there are no settings to read.
  // Any answer but Yes leaves both the rules and the grid as they were.
  if (!s || s->systemData.ConfirmToDelete) {
    const VeskDimmerSettings dimmer = DimmerSettingsOf(s);
    if (MessageDialogDimmed(window(), &dimmer, WallEditDeleteQuestion(QStringLiteral("the selected nogging row?")),
                            VeskMsgDlgType::mtConfirmation, mbYes | mbNo, helpKeyword) != mrYes)
      return;
  }
  // r was fixed before the question was shown, so the row removed from the rules and the one
  // removed from the grid are the same.
  p_Rules->RemoveNoggingRow(p_Rules->GetNoggingRow(r + 1));
  if (sgRows->DataRowCount() <= 1)
    sgRows->SetDataRowCount(0);
  else
    sgRows->RemoveDataRow(r);
  EnableControls();
}

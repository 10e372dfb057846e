/*
 * Edits the values that belong to the material as a whole: bearing lengths, K12 factors, CHI
 * capacity factors and the note. Each grid has its own check method, which asks
 * VeskManufacturedCodeRules, writes an accepted value to the material at once and removes the
 * error colour. The note is written when its box loses focus or after a spell check. Only the
 * visibility of the CHI part depends on markDesignMethod, so ShowFrame has to run after that
 * changes; the CHI values themselves come from limitStateData in either case.
 */
#include "VeskTimberManufacturedCodeK12Editor.h"

#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>

#include "TimberMaterial.h"
#include "VeskAddictSpellEdit.h"
#include "VeskAddictSpellRichEdit.h"
#include "VeskCellGrid.h"
#include "VeskColor.h"
#include "VeskEditControls.h"
#include "VeskManufacturedCodeRules.h"
#include "VeskMemberModel.h"
#include "VeskSystemData.h"

namespace {

// One column more than asked for, because column 0 is hidden; the visible columns are therefore
// numbered from 1 in all three grids.
TVeskCellGrid* K12FrameGrid(QWidget* parent, const char* name, int columns) {
  auto* grid = new TVeskCellGrid(parent);
  grid->setObjectName(QString::fromLatin1(name));
  grid->SetColumns(columns + 1);
  grid->setColumnHidden(0, true);
  grid->verticalHeader()->hide();
  return grid;
}

QLabel* K12FrameLabel(QWidget* parent, const QString& text) {
  auto* label = new QLabel(text, parent);
  QFont f = label->font();
  f.setUnderline(true);
  label->setFont(f);
  return label;
}

}  // namespace

// Puts a note into its stored form, with a mark in place of each line break. Blank lines at either
// end are trimmed away, those in the middle stay: two line breaks in a row give two marks.
QString EncodedNoteText(const QString& plainText) {
  QString text = plainText.trimmed();
  // The pair has to go first. If the single line feed were replaced before it, the carriage return
  // of each pair would be left behind in the note.
  text.replace(QStringLiteral("\r\n"), VeskNoteLineBreak.toString());
  text.replace(u'\n', VeskNoteLineBreak.toString());
  return text;
}

TFrameVeskTimberManufacturedCodeK12Editor::TFrameVeskTimberManufacturedCodeK12Editor(QWidget* parent)
    : TFrameVeskBaseEmptyEditor(parent) {
  setObjectName(QStringLiteral("FrameVeskTimberManufacturedCodeK12Editor"));
  auto* g = new QGridLayout(this);
  g->setContentsMargins(0, 0, 0, 0);

  StringGridBearing = K12FrameGrid(this, "StringGridBearing", 2);
  StringGridBearing->horizontalHeader()->hide();
  StringGridBearing->SetStretchColumn(1);
  StringGridBearing->SetColumnWidthPx(2, 45);
  StringGridBearing->SetCellCheck([this](const TVeskCellEdit& e) { return CheckBearing(e); });
  // Allows 24 pixels for each of the three rows and 4 more, 76 in all; a further row in FillGrids
  // needs a larger height here.
  StringGridBearing->setFixedHeight(3 * 24 + 4);

  StringGridK12 = K12FrameGrid(this, "StringGridK12", 4);
  StringGridK12->SetHeadingGroups(
      {{1, 2, QStringLiteral("For single span")}, {3, 4, QStringLiteral("For continues span")}});
  const char* k12Headings[4] = {"Shear", "Moment", "Shear", "Moment"};
  for (int c = 0; c < 4; ++c) {
    StringGridK12->SetHeading(c + 1, QString::fromLatin1(k12Headings[c]));
    StringGridK12->SetColumnWidthPx(c + 1, 60);
  }
  StringGridK12->SetCellCheck([this](const TVeskCellEdit& e) { return CheckK12(e); });
  StringGridK12->setFixedHeight(24 + 52);

  lbChi = K12FrameLabel(this, QStringLiteral("Capacity factor CHI"));
  StringGridChi = K12FrameGrid(this, "StringGridChi", 4);
  const char* chiHeadings[4] = {"", "Case 1", "Case 2", "Case 3"};
  for (int c = 0; c < 4; ++c) StringGridChi->SetHeading(c + 1, QString::fromLatin1(chiHeadings[c]));
  StringGridChi->SetStretchColumn(1);
  for (int c = 2; c <= 4; ++c) StringGridChi->SetColumnWidthPx(c, 44);
  StringGridChi->SetCellCheck([this](const TVeskCellEdit& e) { return CheckChi(e); });
  StringGridChi->setFixedHeight(2 * 24 + 30);

  rebNotes = new TVeskAddictSpellRichEdit(this);
  rebNotes->setObjectName(QStringLiteral("rebNotes"));
  // Pasted text loses its formatting, in keeping with a note that is stored as plain text.
  rebNotes->setAcceptRichText(false);
  rebNotes->installEventFilter(this);

  g->addWidget(StringGridBearing, 0, 0);
  g->addWidget(new QLabel(QStringLiteral("Notes"), this), 1, 0);
  g->addWidget(rebNotes, 2, 0, 3, 1);
  g->addWidget(K12FrameLabel(this, QStringLiteral("K12")), 0, 1, Qt::AlignTop);
  g->addWidget(StringGridK12, 1, 1, 2, 1);
  g->addWidget(lbChi, 3, 1);
  g->addWidget(StringGridChi, 4, 1);
  g->setColumnStretch(0, 1);
  g->setColumnStretch(1, 1);
  setMinimumSize(520, 200);
}

// Also runs without a material: the frame is then disabled, the row titles still appear and the
// note is emptied.
void TFrameVeskTimberManufacturedCodeK12Editor::RefreshControls() {
  TFrameVeskBaseEmptyEditor::RefreshControls();
  setEnabled(material != nullptr);
  FillGrids();
  SetRichEditEncodedText(material ? material->note() : QString(), rebNotes);
  ShowFrame();
}

void TFrameVeskTimberManufacturedCodeK12Editor::ShowFrame() {
  const bool limitState = markDesignMethod == dmt_LimitState;
  lbChi->setVisible(limitState);
  StringGridChi->setVisible(limitState);
}

void TFrameVeskTimberManufacturedCodeK12Editor::FillGrids() {
  const VeskSystemDataClass* s = veskSystemData();
  // Without settings there are no error colours to take, and bad values stay unmarked.
  auto colourBad = [s](TVeskCellGrid* grid, int row, int column, bool bad) {
    if (bad && s)
      grid->SetCellColors(row, column, TColorToQColor(s->systemData.ErrorColor),
                          TColorToQColor(s->systemData.ErrorFontColor));
  };
  const char* bearingRows[3] = {"Min end bearing length (mm)", "Max end bearing length (mm)",
                                "Min internal bearing length (mm)"};
  StringGridBearing->SetDataRowCount(3);
  for (int r = 0; r < 3; ++r) {
    StringGridBearing->SetReadOnlyCell(r, 1, QString::fromLatin1(bearingRows[r]));
    // Skips only the value; the row title is already written.
    if (!material) continue;
    const int value = r == 0 ? material->endBearLengthMin()
                             : (r == 1 ? material->endBearLengthMax() : material->interBearLengthMin());
    StringGridBearing->SetTextCell(r, 2, QString::number(value));
    // Marks stored values outside 1 to 200: 0 and 201 are coloured, 1 and 200 are not.
    colourBad(StringGridBearing, r, 2, value < 1 || value > 200);
  }
  StringGridK12->SetDataRowCount(1);
  StringGridK12->SetReadOnlyCell(0, 1, QStringLiteral("-----------"));
  StringGridK12->SetReadOnlyCell(0, 3, QStringLiteral("-----------"));
  if (material)
    for (int i = 1; i <= 2; ++i) {
      // Factor 1 goes to column 2 and factor 2 to column 4, the two "Moment" columns. The shear
      // columns hold only dashes.
      StringGridK12->SetTextCell(0, 2 * i, QString::number(material->GetK12(i), 'f', 2));
      // Tests the stored number and not the rounded text, so 0.004 shows as 0.00 without being
      // marked.
      colourBad(StringGridK12, 0, 2 * i, material->GetK12(i) <= 0);
    }
  StringGridChi->SetDataRowCount(2);
  StringGridChi->SetReadOnlyCell(0, 1, QStringLiteral("For shear"));
  StringGridChi->SetReadOnlyCell(1, 1, QStringLiteral("For bending"));
  if (material)
    for (int c = 0; c < 3; ++c) {
      // Case c of the record, counted from 0, stands in column c + 2, behind the hidden column and
      // the row title. CheckChi takes the same 2 off again.
      const ManufacturedDataRecord& d = material->limitStateData;
      StringGridChi->SetTextCell(0, c + 2, QString::number(d.ChiShear[c], 'f', 2));
      StringGridChi->SetTextCell(1, c + 2, QString::number(d.ChiBending[c], 'f', 2));
      colourBad(StringGridChi, 0, c + 2, d.ChiShear[c] <= 0);
      colourBad(StringGridChi, 1, c + 2, d.ChiBending[c] <= 0);
    }
}

TVeskCellVerdict TFrameVeskTimberManufacturedCodeK12Editor::CheckBearing(const TVeskCellEdit& edit) {
  if (!material || edit.Column != 2) return TVeskCellVerdict::Refuse();
  const VeskCodeCellVerdict v = VeskManufacturedCodeRules::CheckBearing(edit.Text);
  p_ValidEntry = v.valid;
  if (!v.valid) return TVeskCellVerdict::Refuse(v.message);
  const auto value = std::int32_t(v.value);
  // The row order must match the titles in FillGrids: smallest end length, largest end length,
  // then smallest internal length.
  if (edit.Row == 0)
    material->setEndBearLengthMin(value);
  else if (edit.Row == 1)
    material->setEndBearLengthMax(value);
  else
    material->setInterBearLengthMin(value);
  StringGridBearing->SetCellColors(edit.Row, 2, QColor());
  return TVeskCellVerdict::Accept();
}

TVeskCellVerdict TFrameVeskTimberManufacturedCodeK12Editor::CheckK12(const TVeskCellEdit& edit) {
  // Refuses the two shear columns, which have no value behind them.
  if (!material || (edit.Column != 2 && edit.Column != 4)) return TVeskCellVerdict::Refuse();
  const VeskCodeCellVerdict v = VeskManufacturedCodeRules::CheckK12(edit.Text);
  p_ValidEntry = v.valid;
  if (!v.valid) return TVeskCellVerdict::Refuse(v.message);
  // Turns the column back into the factor number: 2 / 2 gives 1 and 4 / 2 gives 2.
  material->SetK12(edit.Column / 2, v.value);
  material->SetModified();
  StringGridK12->SetCellColors(edit.Row, edit.Column, QColor());
  // Only the display is rounded: after an entry of 0.856 the cell shows 0.86 while the material
  // was given 0.856.
  StringGridK12->SetCellText(edit.Row, edit.Column, QString::number(v.value, 'f', 2));
  return TVeskCellVerdict::Accept();
}

TVeskCellVerdict TFrameVeskTimberManufacturedCodeK12Editor::CheckChi(const TVeskCellEdit& edit) {
  if (!material || edit.Column < 2 || edit.Column > 4) return TVeskCellVerdict::Refuse();
  const VeskCodeCellVerdict v = VeskManufacturedCodeRules::CheckChi(edit.Text);
  p_ValidEntry = v.valid;
  if (!v.valid) return TVeskCellVerdict::Refuse(v.message);
  // Works on a copy of the whole record and hands it back through SetDesignData, so the other
  // factors return with the values they had. An edit in row 0, column 3 changes ChiShear[1], the
  // shear factor of "Case 2".
  ManufacturedDataRecord d = material->limitStateData;
  (edit.Row == 0 ? d.ChiShear : d.ChiBending)[edit.Column - 2] = v.value;
  VeskManufacturedCodeRules::SetDesignData(material, dmt_LimitState, d);
  StringGridChi->SetCellColors(edit.Row, edit.Column, QColor());
  StringGridChi->SetCellText(edit.Row, edit.Column, QString::number(v.value, 'f', 2));
  return TVeskCellVerdict::Accept();
}

bool TFrameVeskTimberManufacturedCodeK12Editor::eventFilter(QObject* watched, QEvent* event) {
  if (watched == rebNotes && event->type() == QEvent::FocusOut) rebNotesExit();
  // Passed on in every case, so the note box still handles its own loss of focus.
  return TFrameVeskBaseEmptyEditor::eventFilter(watched, event);
}

void TFrameVeskTimberManufacturedCodeK12Editor::rebNotesExit() {
  if (!material) return;
  const VeskSystemDataClass* s = veskSystemData();
  QString text = GetRichEditText(rebNotes);
  if (s && s->systemData.DoSpellCheck) {
    // An empty list means there is no checked text to take, and the note is stored as typed.
    const QStringList checked = SpellCheckTexts(this, {text}, false);
    if (!checked.isEmpty()) text = checked.first();
  }
  // Encoding comes last, so the spell check sees real line breaks and not the marks.
  material->setNote(EncodedNoteText(text));
}

// Runs whatever the DoSpellCheck setting says, unlike the check on leaving the box. An empty
// result changes nothing; otherwise box and material get the same encoded text and stay in step.
void TFrameVeskTimberManufacturedCodeK12Editor::SpellCheck() {
  if (!material) return;
  const QStringList checked = SpellCheckTexts(this, {GetRichEditText(rebNotes)}, true);
  if (checked.isEmpty()) return;
  SetRichEditEncodedText(EncodedNoteText(checked.first()), rebNotes);
  material->setNote(EncodedNoteText(checked.first()));
}

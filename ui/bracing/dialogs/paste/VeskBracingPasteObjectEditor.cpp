/*
 * Builds the paste dialog, loads the remembered entries and turns them into a move that the caller
 * reads after OK. The constructor makes the controls, and InitialiseControls fills them for
 * p_Kind, which must be set before it along with the object, plane and node. From then on
 * p_Entries holds the input and p_Move the result: a changed distance, radio button or check box
 * updates p_Entries and calls Compute, which rebuilds p_Move, the new positions and the preview.
 * On OK done passes the move through PasteMoveOnOK; on any close it stores the entries and unmarks
 * the object.
 */
#include "VeskBracingPasteObjectEditor.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>

#include "VeskBracingSystemData.h"
#include "VeskCalcEdit.h"
#include "VeskDraftNode.h"
#include "VeskDrawingPlane.h"
#include "VeskEditControls.h"
#include "VeskNumberEntry.h"
#include "VeskPaintBox.h"
#include "VeskPaintBoxView.h"
#include "VeskPasteEntryBoxes.h"
#include "VeskSystemData.h"

namespace {

TVeskCalcEdit* CalcBox(QWidget* parent, const char* name) {
  auto* e = new TVeskCalcEdit(parent);
  e->setObjectName(QLatin1String(name));
  e->setDecimals(0);
  return e;
}

QLineEdit* ShownBox(QWidget* parent, const QString& name) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  e->setReadOnly(true);
  return e;
}

// " Current position " and the like: X and Y of one point.
QGroupBox* PointGroup(QWidget* parent, const char* name, const QString& caption, QLineEdit*& x, QLineEdit*& y,
                      const QString& stem) {
  auto* g = new QGroupBox(caption, parent);
  g->setObjectName(QLatin1String(name));
  auto* l = new QGridLayout(g);
  // x and y are references to the form's own pointers, so these lines set members such as
  // ebICurrentX. The stem ebICurrent gives the object names ebICurrentX and ebICurrentY.
  x = ShownBox(g, stem + QStringLiteral("X"));
  y = ShownBox(g, stem + QStringLiteral("Y"));
  l->addWidget(new QLabel(QStringLiteral("X"), g), 0, 0);
  l->addWidget(x, 0, 1);
  l->addWidget(new QLabel(QStringLiteral("(mm)"), g), 0, 2);
  l->addWidget(new QLabel(QStringLiteral("Y"), g), 1, 0);
  l->addWidget(y, 1, 1);
  l->addWidget(new QLabel(QStringLiteral("(mm)"), g), 1, 2);
  return g;
}

// Null when there are no settings, so both callers test the result before they load or store
// entries.
VeskBracingSystemDataClass* BracingSettings(VeskSystemDataClass* settings) {
  return settings ? settings->bracingSystemData() : nullptr;
}

}  // namespace

TFormVeskBracingPasteObjectEditor::TFormVeskBracingPasteObjectEditor(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormVeskBracingPasteObjectEditor"));
  setWindowTitle(QStringLiteral("Paste object"));
  helpKeyword = QStringLiteral("Paste object");
  auto* h = new QHBoxLayout(PanelMain);
  auto* left = new QVBoxLayout;
  h->addLayout(left);

  gbOrigin = new QGroupBox(QStringLiteral(" Origin offset "), PanelMain);
  gbOrigin->setObjectName(QStringLiteral("gbOrigin"));
  auto* og = new QGridLayout(gbOrigin);
  ebOriginX = CalcBox(gbOrigin, "ebOriginX");
  ebOriginY = CalcBox(gbOrigin, "ebOriginY");
  og->addWidget(new QLabel(QStringLiteral("X"), gbOrigin), 0, 0);
  og->addWidget(ebOriginX, 0, 1);
  og->addWidget(new QLabel(QStringLiteral("(mm)"), gbOrigin), 0, 2);
  og->addWidget(new QLabel(QStringLiteral("Y"), gbOrigin), 1, 0);
  og->addWidget(ebOriginY, 1, 1);
  og->addWidget(new QLabel(QStringLiteral("(mm)"), gbOrigin), 1, 2);
  left->addWidget(gbOrigin);

  auto* positions = new QGridLayout;
  positions->addWidget(PointGroup(PanelMain, "gbICurrent", QStringLiteral(" Current position "), ebICurrentX,
                                  ebICurrentY, QStringLiteral("ebICurrent")),
                       0, 0);
  positions->addWidget(PointGroup(PanelMain, "gbJCurrent", QStringLiteral(" Current position "), ebJCurrentX,
                                  ebJCurrentY, QStringLiteral("ebJCurrent")),
                       0, 1);
  positions->addWidget(
      PointGroup(PanelMain, "gbINew", QStringLiteral(" New position "), ebINewX, ebINewY, QStringLiteral("ebINew")), 1,
      0);
  positions->addWidget(
      PointGroup(PanelMain, "gbJNew", QStringLiteral(" New position "), ebJNewX, ebJNewY, QStringLiteral("ebJNew")), 1,
      1);
  left->addLayout(positions);

  gbLineUpWith = new QGroupBox(QStringLiteral(" Line up with "), PanelMain);
  gbLineUpWith->setObjectName(QStringLiteral("gbLineUpWith"));
  auto* lu = new QHBoxLayout(gbLineUpWith);
  rbRedPoint = new QRadioButton(QStringLiteral("Red point"), gbLineUpWith);
  rbRedPoint->setObjectName(QStringLiteral("rbRedPoint"));
  rbBluePoint = new QRadioButton(QStringLiteral("Blue point"), gbLineUpWith);
  rbBluePoint->setObjectName(QStringLiteral("rbBluePoint"));
  lu->addWidget(rbRedPoint);
  lu->addWidget(rbBluePoint);
  left->addWidget(gbLineUpWith);

  auto* offset = new QGroupBox(QStringLiteral(" Translate offset "), PanelMain);
  offset->setObjectName(QStringLiteral("gbTranslateOffset"));
  auto* fg = new QGridLayout(offset);
  ebOffsetX = CalcBox(offset, "ebOffsetX");
  ebOffsetY = CalcBox(offset, "ebOffsetY");
  fg->addWidget(new QLabel(QStringLiteral("X"), offset), 0, 0);
  fg->addWidget(ebOffsetX, 0, 1);
  fg->addWidget(new QLabel(QStringLiteral("(mm)"), offset), 0, 2);
  fg->addWidget(new QLabel(QStringLiteral("Y"), offset), 1, 0);
  fg->addWidget(ebOffsetY, 1, 1);
  fg->addWidget(new QLabel(QStringLiteral("(mm)"), offset), 1, 2);
  left->addWidget(offset);

  auto* more = new QGridLayout;
  more->addWidget(new QLabel(QStringLiteral("Number of"), PanelMain), 0, 0);
  sebNumberOf = new QLineEdit(PanelMain);
  sebNumberOf->setObjectName(QStringLiteral("sebNumberOf"));
  more->addWidget(sebNumberOf, 0, 1);
  chbPastePerpendicular = new QCheckBox(QStringLiteral("Paste perpendicular"), PanelMain);
  chbPastePerpendicular->setObjectName(QStringLiteral("chbPastePerpendicular"));
  more->addWidget(chbPastePerpendicular, 1, 0, 1, 3);
  lbOriginDistance = new QLabel(QStringLiteral("Origin distance"), PanelMain);
  ebOriginDistance = CalcBox(PanelMain, "ebOriginDistance");
  more->addWidget(lbOriginDistance, 2, 0);
  more->addWidget(ebOriginDistance, 2, 1);
  more->addWidget(new QLabel(QStringLiteral("(mm)"), PanelMain), 2, 2);
  lbOffsetDistance = new QLabel(QStringLiteral("Offset distance"), PanelMain);
  ebOffsetDistance = CalcBox(PanelMain, "ebOffsetDistance");
  more->addWidget(lbOffsetDistance, 3, 0);
  more->addWidget(ebOffsetDistance, 3, 1);
  more->addWidget(new QLabel(QStringLiteral("(mm)"), PanelMain), 3, 2);
  left->addLayout(more);

  gbTranslateDirection = new QGroupBox(QStringLiteral(" Translate direction "), PanelMain);
  gbTranslateDirection->setObjectName(QStringLiteral("gbTranslateDirection"));
  auto* td = new QHBoxLayout(gbTranslateDirection);
  rbLeft = new QRadioButton(QStringLiteral("Left"), gbTranslateDirection);
  rbLeft->setObjectName(QStringLiteral("rbLeft"));
  rbRight = new QRadioButton(QStringLiteral("Right"), gbTranslateDirection);
  rbRight->setObjectName(QStringLiteral("rbRight"));
  td->addWidget(rbLeft);
  td->addWidget(rbRight);
  left->addWidget(gbTranslateDirection);
  left->addStretch(1);

  pbMain = new TVeskPaintBoxView(PanelMain);
  pbMain->setObjectName(QStringLiteral("pbMain"));
  pbMain->setMinimumSize(360, 320);
  pbMain->box().setDoubleBuffer(true);
  // Reads p_Start, p_End and p_Move afresh at each paint, so Compute only has to ask for an
  // update. Without ends the box is just cleared.
  pbMain->box().OnPaint = [this](TVeskPaintBox* box) {
    box->Clear(true);
    if (p_HasEnds) DrawPastePreview(*box, p_Start, p_End, &p_Move.newStart, &p_Move.newEnd);
    box->UpdateScreen();
  };
  h->addWidget(pbMain, 1);

  // Each box is tied to one member of p_Entries. Leave gets that member by reference, so a box
  // connected to the wrong one would overwrite another entry.
  connect(ebOriginX, &QLineEdit::editingFinished, this,
          [this] { Leave(ebOriginX, QStringLiteral("Origin X"), p_Entries.originX); });
  connect(ebOriginY, &QLineEdit::editingFinished, this,
          [this] { Leave(ebOriginY, QStringLiteral("Origin Y"), p_Entries.originY); });
  connect(ebOffsetX, &QLineEdit::editingFinished, this,
          [this] { Leave(ebOffsetX, QStringLiteral("Offset X"), p_Entries.offsetX); });
  connect(ebOffsetY, &QLineEdit::editingFinished, this,
          [this] { Leave(ebOffsetY, QStringLiteral("Offset Y"), p_Entries.offsetY); });
  connect(ebOriginDistance, &QLineEdit::editingFinished, this,
          [this] { Leave(ebOriginDistance, QStringLiteral("Origin distance"), p_Entries.originDistance); });
  connect(ebOffsetDistance, &QLineEdit::editingFinished, this,
          [this] { Leave(ebOffsetDistance, QStringLiteral("Offset distance"), p_Entries.offsetDistance); });
  connect(sebNumberOf, &QLineEdit::editingFinished, this, [this] { LeaveNumber(); });
  // One connection serves both buttons: they are exclusive within their group box, so choosing
  // blue switches red off and this runs with on false. The left and right pair works the same way.
  connect(rbRedPoint, &QRadioButton::toggled, this, [this](bool on) {
    p_Entries.redPoint = on;
    Compute();
  });
  connect(rbLeft, &QRadioButton::toggled, this, [this](bool on) {
    p_Entries.moveLeft = on;
    Compute();
  });
  connect(chbPastePerpendicular, &QCheckBox::toggled, this, [this](bool on) {
    p_Entries.perpendicular = on;
    ApplyPerpendicularState();
    Compute();
  });
  resize(820, 520);
}

TFormVeskBracingPasteObjectEditor::~TFormVeskBracingPasteObjectEditor() = default;

// Nothing is shown until InitialiseControls reads these three links, so setting one later does not
// refresh an open dialog.
void TFormVeskBracingPasteObjectEditor::setVeskObject(VeskObjectClass* item) { p_Object = item; }
void TFormVeskBracingPasteObjectEditor::setDrawingPlane(VeskDrawingPlaneClass* plane) { p_Plane = plane; }
void TFormVeskBracingPasteObjectEditor::setDraftNode(VeskDraftNodeClass* node) { p_Node = node; }

// The order matters: the remembered entries are loaded first, then the switch overrides those that
// p_Kind fixes, and only then are the boxes filled and the move computed. Loading after the switch
// would put the remembered origin back over the picked point.
void TFormVeskBracingPasteObjectEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  VeskObjectClass* item = p_Object.get();
  VeskBracingSystemDataClass* bracing = BracingSettings(veskSystemData());
  if (!item) return;
  item->setSelected(false);
  if (bracing) p_Entries = PasteEntriesOf(*bracing);
  // PasteObjectEnds is called only when there is a plane. While p_HasEnds is false Compute does
  // nothing and the preview stays empty.
  p_HasEnds = p_Plane && PasteObjectEnds(item, *p_Plane, p_Start, p_End);
  // done makes the matching call with false, so the two must be kept as a pair.
  MarkPasteObjectEnds(item, true);
  setWindowTitle(PasteObjectCaption(item, p_Kind));
  for (QLineEdit* e : {ebICurrentX, ebICurrentY, ebJCurrentX, ebJCurrentY}) e->clear();
  if (p_HasEnds) {
    ebICurrentX->setText(PasteWholeText(p_Start.X));
    ebICurrentY->setText(PasteWholeText(p_Start.Y));
    ebJCurrentX->setText(PasteWholeText(p_End.X));
    ebJCurrentY->setText(PasteWholeText(p_End.Y));
  }
  switch (p_Kind) {
    // The origin comes from the draft node here, not from the remembered entries, so its boxes are
    // locked and take the button colour to show it.
    case poet_ToSelectedPoint: {
      gbOrigin->setTitle(QStringLiteral(" Origin position "));
      for (QLineEdit* e : {static_cast<QLineEdit*>(ebOriginX), static_cast<QLineEdit*>(ebOriginY)}) {
        e->setReadOnly(true);
        QPalette p = e->palette();
        p.setColor(QPalette::Base, palette().color(QPalette::Button));
        e->setPalette(p);
      }
      // The node's point is global, while the origin is kept in plane coordinates. Without a node
      // or a plane the origin is 0, 0.
      TPointF at{0, 0};
      if (p_Node && p_Plane) at = p_Plane->GlobalToLocal(p_Node->point());
      p_Entries.originX = at.X;
      p_Entries.originY = at.Y;
      p_Entries.originDistance = 0;
      break;
    }
    case poet_ToUserPoint: gbOrigin->setTitle(QStringLiteral(" User point position ")); break;
    // Covers poet_WithOffset: there is no target point to put an end on, so the choice between the
    // red and the blue end is hidden.
    default:
      gbOrigin->setTitle(QStringLiteral(" Origin offset "));
      gbLineUpWith->setVisible(false);
      break;
  }
  const bool offsetKind = p_Kind == poet_WithOffset;
  // A remembered tick must not steer the point kinds, whose check box is disabled below and could
  // not be cleared by the user.
  if (!offsetKind) p_Entries.perpendicular = false;
  SetCheckBoxSilently(chbPastePerpendicular, p_Entries.perpendicular ? Qt::Checked : Qt::Unchecked);
  chbPastePerpendicular->setEnabled(offsetKind);
  for (QWidget* w : {static_cast<QWidget*>(ebOriginDistance), static_cast<QWidget*>(ebOffsetDistance),
                     static_cast<QWidget*>(lbOriginDistance), static_cast<QWidget*>(lbOffsetDistance)})
    w->setEnabled(offsetKind);
  ebOriginDistance->SetValueSilently(p_Entries.originDistance);
  ebOffsetDistance->SetValueSilently(p_Entries.offsetDistance);
  // Rounding affects only what is shown: an origin of 1234.6 appears as 1235 while p_Entries keeps
  // 1234.6 for Compute. Halves go away from zero, so -2.5 shows as -3.
  ebOriginX->SetValueSilently(std::round(p_Entries.originX));
  ebOriginY->SetValueSilently(std::round(p_Entries.originY));
  ebOffsetX->SetValueSilently(std::round(p_Entries.offsetX));
  ebOffsetY->SetValueSilently(std::round(p_Entries.offsetY));
  SetRadioButtonSilently(p_Entries.redPoint ? rbRedPoint : rbBluePoint, true);
  SetRadioButtonSilently(p_Entries.moveLeft ? rbLeft : rbRight, true);
  sebNumberOf->setText(QString::number(p_Entries.numberOff));
  // These come last, once the entries and boxes are filled. Calling them outright means that
  // loading does not rely on the toggled handlers.
  ApplyPerpendicularState();
  Compute();
  if (VeskSystemDataClass* s = veskSystemData()) pbMain->box().setColor(s->systemData.BackgroundColour);
}

// Decides which boxes take input. When an offset is pasted perpendicular the two distances are
// typed and the X and Y boxes only show results; with the tick off it is the reverse. It runs on
// loading and on each toggle of the check box.
void TFormVeskBracingPasteObjectEditor::ApplyPerpendicularState() {
  const bool perpendicular = p_Kind == poet_WithOffset && p_Entries.perpendicular;
  for (QLineEdit* e : {static_cast<QLineEdit*>(ebOffsetX), static_cast<QLineEdit*>(ebOffsetY)})
    e->setReadOnly(perpendicular);
  // For a selected point InitialiseControls has locked the origin boxes. Setting them from
  // perpendicular, which is false for that kind, would unlock them.
  if (p_Kind != poet_ToSelectedPoint)
    for (QLineEdit* e : {static_cast<QLineEdit*>(ebOriginX), static_cast<QLineEdit*>(ebOriginY)})
      e->setReadOnly(perpendicular);
  if (p_Kind == poet_WithOffset) {
    ebOriginDistance->setReadOnly(!perpendicular);
    ebOffsetDistance->setReadOnly(!perpendicular);
  }
  gbTranslateDirection->setVisible(perpendicular);
}

// Rebuilds p_Move from the entries and the ends, not from the previous move, so repeated calls do
// not add up. Without ends p_Move keeps the value it had.
void TFormVeskBracingPasteObjectEditor::Compute() {
  if (!p_HasEnds) return;
  p_Move = PasteMoveOf(p_Kind, p_Entries, p_Start, p_End);
  // The X and Y boxes are read-only in this state and show what PasteMoveOf made of the distances.
  // The values are not copied into p_Entries.
  if (p_Kind == poet_WithOffset && p_Entries.perpendicular) {
    ebOriginX->SetValueSilently(p_Move.origin.X);
    ebOriginY->SetValueSilently(p_Move.origin.Y);
    ebOffsetX->SetValueSilently(p_Move.offset.X);
    ebOffsetY->SetValueSilently(p_Move.offset.Y);
  }
  ebINewX->setText(PasteWholeText(p_Move.newStart.X));
  ebINewY->setText(PasteWholeText(p_Move.newStart.Y));
  ebJNewX->setText(PasteWholeText(p_Move.newEnd.X));
  ebJNewY->setText(PasteWholeText(p_Move.newEnd.Y));
  pbMain->update();
}

void TFormVeskBracingPasteObjectEditor::Leave(TVeskCalcEdit* edit, const QString& field, double& stored) {
  // A read-only box can also send editingFinished. Its text is a calculated or rounded value, and
  // storing that would replace the one in p_Entries: a picked origin of 1234.6 would turn into
  // 1235.
  if (edit->isReadOnly()) return;
  LeavePasteCalcBox({this, veskSystemData(), helpKeyword, ignoreValidate}, edit, field, stored);
  Compute();
}

// The 100 stands where the perpendicular editor passes its kMostCopies of 1000. Compute is not
// called, so a new count leaves the shown positions as they are.
void TFormVeskBracingPasteObjectEditor::LeaveNumber() {
  LeavePasteNumberBox({this, veskSystemData(), helpKeyword, ignoreValidate}, sebNumberOf, 100, p_Entries.numberOff);
}

void TFormVeskBracingPasteObjectEditor::done(int result) {
  // Only OK replaces p_Move, and origin and offset return the replaced move from then on. After
  // any other close they still give the last computed one.
  if (result == QDialog::Accepted) p_Move = PasteMoveOnOK(p_Kind, p_Move);
  TFormVeskBaseEditor::done(result);
  // Remembered however the dialog closes.
  if (VeskBracingSystemDataClass* bracing = BracingSettings(veskSystemData()))
    StorePasteEntries(*bracing, p_Kind, p_Entries);
  MarkPasteObjectEnds(p_Object.get(), false);
}

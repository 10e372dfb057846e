/*
 * Runs the translate dialog both for a drawing plane and, with p_Global set, for global axes.
 * InitialiseControls reads the object's ends and the remembered entries, so the object, plane and
 * model have to be set before it runs. From then on a typed value, a changed check box or a
 * direction goes through Compute, which turns p_Entries into an offset, refreshes the position
 * fields and asks for a repaint. GeometryEntryValues keeps the last accepted value of an entry
 * apart from the text being typed. Closing goes through done, which unmarks the end nodes and, for
 * the plane dialog, writes the entries back to the bracing settings.
 */
#include "VeskBracingTranslateObjectEditor.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "PlanItemEnds.h"
#include "VeskBracingModel.h"
#include "VeskBracingSystemData.h"
#include "VeskBracingWallData.h"
#include "VeskCalcEdit.h"
#include "VeskDraftNode.h"
#include "VeskDraftSpan.h"
#include "VeskDrawingPlane.h"
#include "VeskEditControls.h"
#include "VeskGeometryDialogFields.h"
#include "VeskMaths.h"
#include "VeskModel.h"
#include "VeskNumberEntry.h"
#include "VeskPaintBoxView.h"
#include "VeskSystemData.h"


TFormVeskBracingTranslateObjectEditor::TFormVeskBracingTranslateObjectEditor(QWidget* parent)
    : TFormVeskBracingTranslateObjectEditor(parent, false) {}

// p_Global is fixed before Build runs, because it decides how many axis rows there are and which
// controls get hidden. A derived dialog can replace the object name and title set here, as its own
// constructor body runs later.
TFormVeskBracingTranslateObjectEditor::TFormVeskBracingTranslateObjectEditor(QWidget* parent, bool global)
    : TFormVeskBaseEditor(parent), p_Global(global) {
  setObjectName(QStringLiteral("FormVeskBracingTranslateObjectEditor"));
  setWindowTitle(QStringLiteral("Translate object"));
  helpKeyword = QStringLiteral("Translate object");
  Build();
}

TFormVeskBracingTranslateObjectEditor::~TFormVeskBracingTranslateObjectEditor() = default;

void TFormVeskBracingTranslateObjectEditor::Build() {
  auto* v = new QVBoxLayout(PanelMain);
  auto* top = new QHBoxLayout;
  const int axes = p_Global ? 3 : 2;
  // Builds the group for one end and fills that end's row of ebCurrent and ebNew. With two axes
  // the third pointer of each row stays null, so code that writes the Z fields must be limited to
  // the 3D dialog.
  auto endGroup = [&](int end, const QString& caption) {
    auto* g = new QGroupBox(caption, PanelMain);
    QGridLayout* grid = GeometryEndPositions(g, end, axes, ebCurrent[end], ebNew[end]);
    QCheckBox*& move = end == 0 ? chbMoveI : chbMoveJ;
    move = new QCheckBox(QStringLiteral("Move node to new position"), g);
    move->setObjectName(end == 0 ? QStringLiteral("chbMoveI") : QStringLiteral("chbMoveJ"));
    // Row 0 holds the headings and rows 1 to axes the coordinates, so the check box lands in row 3
    // for a plane and row 4 in 3D.
    grid->addWidget(move, axes + 1, 0, 1, 4);
    top->addWidget(g);
    return g;
  };
  gbStart = endGroup(0, QStringLiteral(" Start "));
  gbEnd = endGroup(1, QStringLiteral(" End "));
  v->addLayout(top);

  auto* middle = new QHBoxLayout;
  auto* offsets = new QGroupBox(QStringLiteral(" Translate offset "), PanelMain);
  auto* og = new QGridLayout(offsets);
  // Room for the bold captions of the focused entry.
  og->setColumnMinimumWidth(0, 80);
  og->setColumnMinimumWidth(2, 45);
  auto* focus = new TVeskFocusLabels(this, [this] {
    const VeskSystemDataClass* s = veskSystemData();
    return s && s->systemData.ShowFocusColor;
  });
  // Takes the edit pointer by reference so that the member itself is set. The label and unit
  // pointers are optional outputs, wanted just for the distance row, whose captions are later
  // hidden or disabled with it.
  auto entry = [&](TVeskCalcEdit*& edit, const QString& name, const QString& caption, int row, QLabel** label,
                   QLabel** unit) {
    auto* l = new QLabel(caption, offsets);
    auto* u = new QLabel(QStringLiteral("(mm)"), offsets);
    edit = new TVeskCalcEdit(offsets);
    edit->setObjectName(name);
    edit->setDecimals(0);
    og->addWidget(l, row, 0);
    og->addWidget(edit, row, 1);
    og->addWidget(u, row, 2);
    focus->Add(edit, l);
    focus->Add(edit, u);
    if (label) *label = l;
    if (unit) *unit = u;
  };
  entry(ebOffsetX, QStringLiteral("ebOffsetX"), QStringLiteral("X"), 0, nullptr, nullptr);
  entry(ebOffsetY, QStringLiteral("ebOffsetY"), QStringLiteral("Y"), 1, nullptr, nullptr);
  // In the plane dialog ebOffsetZ stays null and grid row 2 stays empty; code that goes through
  // the entries has to allow for that.
  if (p_Global) entry(ebOffsetZ, QStringLiteral("ebOffsetZ"), QStringLiteral("Z"), 2, nullptr, nullptr);
  chbMovePerpendicular = new QCheckBox(QStringLiteral("Move perpendicular"), offsets);
  chbMovePerpendicular->setObjectName(QStringLiteral("chbMovePerpendicular"));
  og->addWidget(chbMovePerpendicular, 3, 0, 1, 3);
  entry(ebDistance, QStringLiteral("ebDistance"), QStringLiteral("Distance"), 4, &lbDistance, &lbDistanceUnit);
  middle->addWidget(offsets);

  gbDirection = new QGroupBox(QStringLiteral(" Translate direction "), PanelMain);
  auto* dl = new QHBoxLayout(gbDirection);
  gbUpDown = new QGroupBox(gbDirection);
  gbUpDown->setObjectName(QStringLiteral("gbUpDown"));
  auto* ud = new QVBoxLayout(gbUpDown);
  rbUp = new QRadioButton(QStringLiteral("Up"), gbUpDown);
  rbUp->setObjectName(QStringLiteral("rbUp"));
  rbDown = new QRadioButton(QStringLiteral("Down"), gbUpDown);
  rbDown->setObjectName(QStringLiteral("rbDown"));
  ud->addWidget(rbUp);
  ud->addWidget(rbDown);
  // Radio buttons exclude each other within one parent, so Left and Right need a group box of
  // their own. In a box shared with Up and Down, choosing Left would clear Up.
  auto* lr = new QGroupBox(gbDirection);
  auto* lrl = new QVBoxLayout(lr);
  rbLeft = new QRadioButton(QStringLiteral("Left"), lr);
  rbLeft->setObjectName(QStringLiteral("rbLeft"));
  rbRight = new QRadioButton(QStringLiteral("Right"), lr);
  rbRight->setObjectName(QStringLiteral("rbRight"));
  lrl->addWidget(rbLeft);
  lrl->addWidget(rbRight);
  dl->addWidget(gbUpDown);
  dl->addWidget(lr);
  rbUp->setChecked(true);
  rbRight->setChecked(true);
  middle->addWidget(gbDirection);
  v->addLayout(middle);

  pbMain = new TVeskPaintBoxView(PanelMain);
  pbMain->setObjectName(QStringLiteral("pbMain"));
  pbMain->setMinimumSize(420, 220);
  pbMain->box().setDoubleBuffer(true);
  pbMain->box().OnPaint = [this](TVeskPaintBox*) { Paint(); };
  v->addWidget(pbMain, 1);
  if (p_Global) {
    // The 3D dialog has no plane: no perpendicular, no directions, no preview.
    chbMovePerpendicular->hide();
    ebDistance->hide();
    lbDistance->hide();
    lbDistanceUnit->hide();
    gbDirection->hide();
  }

  for (TVeskCalcEdit* e : {ebOffsetX, ebOffsetY, ebOffsetZ, ebDistance}) {
    if (!e) continue;
    // The return type is spelled out as a reference so that the handlers below assign to the
    // member behind the entry; a plain lambda would return a copy.
    auto working = [this, e]() -> double& {
      return e == ebOffsetX ? p_Entries.x : e == ebOffsetY ? p_Entries.y : e == ebOffsetZ ? p_Z : p_Entries.distance;
    };
    // A text that does not read shows so while typed.
    connect(e, &QLineEdit::textEdited, this, [this, e, working] {
      // Typing changes the working value but not the held one. With 100 held, typing 250 moves the
      // object by 250 at once; if the text then stops being readable, the working value falls back
      // to 100, not 250.
      working() = p_Values.Typed(e, false);
      ShowEditErrorState(e, !p_Values.TextReads(e, false), veskSystemData());
      Compute();
    });
    // Leaving shows the value held, whole millimetres.
    connect(e, &QLineEdit::editingFinished, this, [this, e, working] {
      // Leave makes a readable text the new held value, or puts the old held value back in the
      // field. Either way the field ends up with a valid number, so the error state is cleared
      // without another test.
      working() = p_Values.Leave(e, false);
      ShowEditErrorState(e, false, veskSystemData());
      Compute();
    });
  }
  // The clicked signal comes from the user and not from setChecked, so InitialiseControls can set
  // the box without starting this handler. The state is applied first because switching off
  // reloads the X and Y entries that Compute then uses.
  connect(chbMovePerpendicular, &QCheckBox::clicked, this, [this] {
    ApplyPerpendicularState();
    Compute();
  });
  for (QRadioButton* b : {rbUp, rbDown, rbLeft, rbRight})
    connect(b, &QRadioButton::clicked, this, [this] { Compute(); });
  resize(p_Global ? 640 : 640, p_Global ? 360 : 560);
}

// A model set by the caller wins; otherwise the current job's bracing model is used. The result
// can be null, and callers test for that.
VeskBracingModelClass* TFormVeskBracingTranslateObjectEditor::model() const {
  if (p_Model) return p_Model;
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  return job ? dynamic_cast<VeskBracingModelClass*>(job->bracingModel()) : nullptr;
}

bool TFormVeskBracingTranslateObjectEditor::isPoint() const {
  return dynamic_cast<const VeskDraftNodeClass*>(p_Object.get()) != nullptr;
}

// Ends are counted from 1 here, unlike the 0 and 1 of the field arrays. An end without a node is
// skipped, and switching off sets nst_None whatever state the node had before.
void TFormVeskBracingTranslateObjectEditor::MarkEnds(bool on) {
  if (isPoint()) return;
  for (int end = 1; end <= 2; ++end)
    if (VeskDraftNodeClass* n = ItemEndNode(p_Object.get(), end))
      n->setNodeState(on ? (end == 1 ? nst_INode : nst_JNode) : nst_None);
}

// Without an object this returns before p_Initialised is set, which leaves Compute idle and keeps
// done from writing untouched controls into the settings.
void TFormVeskBracingTranslateObjectEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  VeskObjectClass* object = p_Object.get();
  VeskBracingModelClass* m = model();
  if (!object) return;
  if (const auto* node = dynamic_cast<const VeskDraftNodeClass*>(object)) p_Start = p_End = node->point();
  else ItemEndPoints(object, false, p_Start, p_End);

  VeskBracingSystemDataClass* bracing = veskSystemData() ? veskSystemData()->bracingSystemData() : nullptr;
  const bool point = isPoint();
  if (!p_Global && bracing) {
    const auto& d = bracing->bracingData;
    chbMoveI->setChecked(d.MoveIToNew);
    chbMoveJ->setChecked(d.MoveJToNew);
    // Hold ignores a value that is not finite, and held gives 0 for an entry that holds nothing,
    // so a bad stored offset starts as no move.
    p_Values.Hold(ebOffsetX, d.OffsetX);
    p_Values.Hold(ebOffsetY, d.OffsetY);
    (d.MoveUp ? rbUp : rbDown)->setChecked(true);
    (d.MoveLeft ? rbLeft : rbRight)->setChecked(true);
    p_Values.Hold(ebDistance, d.PerpendicularDistance);
  }
  // A point has a start only: its own check box says whether it moves or
  // a new point is made at the new position.
  gbEnd->setVisible(!point);
  QString caption = QStringLiteral("Translate node");
  if (dynamic_cast<VeskBracingWallDataClass*>(object)) caption = QStringLiteral("Translate wall");
  else if (dynamic_cast<VeskConstructionSpanClass*>(object)) caption = QStringLiteral("Translate construction line");
  else if (dynamic_cast<VeskDraftSpanClass*>(object)) caption = QStringLiteral("Translate span");
  setWindowTitle(caption);
  if (!point) {
    MarkEnds(true);
    if (m) {
      // Counts the selected objects of the same kind as this one. Draft spans are indexed from 1
      // and their selected flags summed, so two selected spans give 2 and turn on p_Multiple,
      // while one leaves it off.
      const int selected = [&] {
        if (dynamic_cast<VeskBracingWallDataClass*>(object)) return m->numberOfSelectedWallData();
        if (dynamic_cast<VeskConstructionSpanClass*>(object)) return m->numberOfSelectedConstructionSpans();
        int spans = 0;
        for (int i = 1; i <= m->numberOfDraftSpans(); ++i) spans += m->GetDraftSpan(i)->selected();
        return spans;
      }();
      p_Multiple = selected > 1;
    }
  }
  if (p_Global) {
    // A wall stays on its floor: no move up or down.
    const bool wall = dynamic_cast<VeskBracingWallDataClass*>(object) != nullptr;
    // Both the read-only flag and the colour are set for either case, so a wall gets a grey, fixed
    // Y and another object gets an ordinary entry.
    ebOffsetY->setReadOnly(wall);
    QPalette pal = ebOffsetY->palette();
    pal.setColor(QPalette::Base, palette().color(wall ? QPalette::Button : QPalette::Base));
    ebOffsetY->setPalette(pal);
  } else {
    // A point or a multiple selection forces this off whatever was remembered; done leaves the
    // remembered choice alone in those cases.
    const bool perpendicular = !point && !p_Multiple && bracing && bracing->bracingData.MovePerpendicular;
    chbMovePerpendicular->setChecked(perpendicular);
    chbMovePerpendicular->setEnabled(!point && !p_Multiple);
    for (QWidget* w : {static_cast<QWidget*>(chbMovePerpendicular), static_cast<QWidget*>(ebDistance),
                       static_cast<QWidget*>(lbDistance), static_cast<QWidget*>(lbDistanceUnit)})
      w->setVisible(!point);
    if (p_Multiple)
      for (QWidget* w : {static_cast<QWidget*>(ebDistance), static_cast<QWidget*>(lbDistance),
                         static_cast<QWidget*>(lbDistanceUnit)})
        w->setEnabled(false);
  }
  // What the fields show is what the object moves by.
  p_Entries.x = p_Values.held(ebOffsetX);
  p_Entries.y = p_Values.held(ebOffsetY);
  p_Entries.distance = p_Values.held(ebDistance);
  p_Z = 0;
  if (const VeskSystemDataClass* s = veskSystemData()) pbMain->box().setColor(s->systemData.BackgroundColour);
  // Has to come before the call to Compute below, which returns at once while this is false.
  p_Initialised = true;
  if (!p_Global) ApplyPerpendicularState();
  Compute();
}

// Swaps which entries accept typing: with the box on, the distance is typed and X and Y show the
// resulting offset. Left and Right stay available in both states.
void TFormVeskBracingTranslateObjectEditor::ApplyPerpendicularState() {
  const bool on = chbMovePerpendicular->isChecked();
  ebDistance->setReadOnly(!on);
  ebOffsetX->setReadOnly(on);
  ebOffsetY->setReadOnly(on);
  gbUpDown->setVisible(!on);
  // Back to typed offsets: they are what X and Y show now.
  if (!on) {
    // While the box was on, Compute held the calculated offset in X and Y. If that was 0 and 500,
    // those become the entries now, not the offsets typed earlier.
    p_Entries.x = p_Values.held(ebOffsetX);
    p_Entries.y = p_Values.held(ebOffsetY);
  }
}

// Brings p_Offset, or p_Offset3D in the 3D dialog, up to date with the controls. The offset has to
// be settled before the position fields and the preview, since both read it.
void TFormVeskBracingTranslateObjectEditor::Compute() {
  if (!p_Initialised) return;
  if (p_Global) {
    p_Offset3D = TPoint3D{float(p_Entries.x), float(p_Entries.y), float(p_Z)};
  } else {
    VeskDrawingPlaneClass* plane = p_Plane.get();
    if (plane) {
      // The ends are stored in global coordinates, but the offset is worked out in those of the
      // plane, so they are converted first.
      const TPointF a = plane->GlobalToLocal(p_Start), b = plane->GlobalToLocal(p_End);
      p_Entries.start = QPointF(a.X, a.Y);
      p_Entries.end = QPointF(b.X, b.Y);
    }
    p_Entries.left = rbLeft->isChecked();
    p_Entries.down = rbDown->isChecked();
    p_Entries.perpendicular = chbMovePerpendicular->isChecked();
    p_Offset = TranslateOffset(p_Entries);
    if (p_Entries.perpendicular) {
      // Done just in perpendicular mode, where X and Y are read-only. Writing to them in the other
      // mode would replace the text while the user is typing it.
      p_Values.Hold(ebOffsetX, p_Offset.x());
      p_Values.Hold(ebOffsetY, p_Offset.y());
    }
  }
  ShowPositions();
  pbMain->Invalidate();
}

void TFormVeskBracingTranslateObjectEditor::ShowPositions() {
  const TPoint3D ends[2] = {p_Start, p_End};
  for (int end = 0; end < 2; ++end) {
    if (p_Global) {
      const TPoint3D moved = AddPoint3D(ends[end], p_Offset3D);
      const double now[3] = {ends[end].X, ends[end].Y, ends[end].Z}, next[3] = {moved.X, moved.Y, moved.Z};
      for (int a = 0; a < 3; ++a) {
        ebCurrent[end][a]->setText(GeometryWholeText(now[a]));
        ebNew[end][a]->setText(GeometryWholeText(next[a]));
      }
    } else if (VeskDrawingPlaneClass* plane = p_Plane.get()) {
      const TPointF at = plane->GlobalToLocal(ends[end]);
      ebCurrent[end][0]->setText(GeometryWholeText(at.X));
      ebCurrent[end][1]->setText(GeometryWholeText(at.Y));
      // The sum is rounded, not its parts: 100.4 moved by 0.4 shows 100 as the current position
      // and 101 as the new one.
      ebNew[end][0]->setText(GeometryWholeText(at.X + p_Offset.x()));
      ebNew[end][1]->setText(GeometryWholeText(at.Y + p_Offset.y()));
    }
  }
}

void TFormVeskBracingTranslateObjectEditor::Paint() {
  TVeskPaintBox& box = pbMain->box();
  box.Clear(true);
  VeskBracingModelClass* m = model();
  VeskDrawingPlaneClass* plane = p_Plane.get();
  VeskSystemDataClass* settings = veskSystemData();
  // The box is already cleared, so updating the screen here leaves an empty background instead of
  // an outdated picture.
  if (p_Global || !m || !plane || !p_Initialised) {
    box.UpdateScreen();
    return;
  }
  m->SetPaintBoxOnPlane(box, plane);
  const TPointF a = plane->GlobalToLocal(p_Start), b = plane->GlobalToLocal(p_End);
  const float ox = float(p_Offset.x()), oy = float(p_Offset.y());
  // The object where it is and where it goes, widened on every side.
  const float left = std::min({a.X, b.X, a.X + ox, b.X + ox}), right = std::max({a.X, b.X, a.X + ox, b.X + ox});
  const float bottom = std::min({a.Y, b.Y, a.Y + oy, b.Y + oy}), top = std::max({a.Y, b.Y, a.Y + oy, b.Y + oy});
  // A span from 0 to 4000 in X at Y 0, moved 500 in Y, gets a margin of 400 + 200 = 600. The fixed
  // part keeps the rectangle from collapsing when an unmoved point has no extent.
  const float margin = std::max(right - left, top - bottom) * 0.1f + (isPoint() ? 10.0f : 200.0f);
  // World Y grows upwards, so top is the larger value; the ellipse below follows the same order.
  box.setWorldRect(TVeskRectF{left - margin, top + margin, right + margin, bottom - margin});
  VeskBracingSystemDataClass* bracing = settings ? settings->bracingSystemData() : nullptr;
  const bool drawPerpendicular = bracing && bracing->bracingData.DrawPerpendicular;
  // DrawPerpendicular belongs to the shared settings that DrawOnPlane receives. It is lent the
  // check box's state for this one drawing and put back straight after, so no return may be added
  // in between.
  if (bracing) bracing->bracingData.DrawPerpendicular = chbMovePerpendicular->isChecked();
  m->DrawOnPlane(box, settings, nullptr, plane);
  if (bracing) bracing->bracingData.DrawPerpendicular = drawPerpendicular;
  TVeskPen pen;
  pen.Color = bracing ? bracing->bracingData.DraftSpanColor : TColor(0xFF0000);
  pen.Width = 2;
  pen.Style = psDash;
  box.canvas().setPen(pen);
  if (isPoint()) {
    box.DEllipse(a.X + ox - 40, a.Y + oy + 40, a.X + ox + 40, a.Y + oy - 40);
  } else {
    box.DDrawLine(a.X + ox, a.Y + oy, b.X + ox, b.Y + oy);
  }
  box.UpdateScreen();
}

void TFormVeskBracingTranslateObjectEditor::ActionOKExecute() {
  // Taken over on OK alone, so both flags stay false after Cancel. The offsets follow the controls
  // all the time, so a caller must check the dialog's result before using them.
  p_IMove = chbMoveI->isChecked();
  p_JMove = chbMoveJ->isChecked();
  TFormVeskBaseEditor::ActionOKExecute();
}

void TFormVeskBracingTranslateObjectEditor::done(int result) {
  MarkEnds(false);
  // The plane dialog's entries are remembered however it closes.
  VeskBracingSystemDataClass* bracing = veskSystemData() ? veskSystemData()->bracingSystemData() : nullptr;
  if (!p_Global && bracing && p_Initialised) {
    auto& d = bracing->bracingData;
    if (!p_Multiple && !isPoint()) d.MovePerpendicular = chbMovePerpendicular->isChecked();
    d.MoveIToNew = chbMoveI->isChecked();
    d.MoveJToNew = chbMoveJ->isChecked();
    d.MoveUp = rbUp->isChecked();
    d.MoveLeft = rbLeft->isChecked();
    // Just the entries of the active mode are stored. With the box on, X and Y show calculated
    // numbers, and saving them would overwrite the remembered typed offsets; with it off, the
    // remembered distance is kept.
    if (chbMovePerpendicular->isChecked()) {
      d.PerpendicularDistance = p_Entries.distance;
    } else {
      d.OffsetX = p_Entries.x;
      d.OffsetY = p_Entries.y;
    }
  }
  TFormVeskBaseEditor::done(result);
}

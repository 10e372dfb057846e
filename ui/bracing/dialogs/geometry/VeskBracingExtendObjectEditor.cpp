/*
 * Works out new ends for a span or wall from a typed extension at each end, and shows the new
 * positions and length as the user types. One class serves both forms: p_Global selects three
 * global axes without a picture, otherwise two axes of a drawing plane with a preview of the plan.
 * InitialiseControls reads ends and length from the object; Compute then passes them with the two
 * extensions to ExtendEnds and keeps the result in p_Ends, which Paint draws. The object's
 * geometry is not changed here: OK only stores the offsets and the choice to move each node.
 */
#include "VeskBracingExtendObjectEditor.h"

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


TFormVeskBracingExtendObjectEditor::TFormVeskBracingExtendObjectEditor(QWidget* parent)
    : TFormVeskBracingExtendObjectEditor(parent, false) {}

// p_Global must be set before Build, which lays out rows and window size by it. The 3D class
// replaces the object name and title after this constructor has run.
TFormVeskBracingExtendObjectEditor::TFormVeskBracingExtendObjectEditor(QWidget* parent, bool global)
    : TFormVeskBaseEditor(parent), p_Global(global) {
  setObjectName(QStringLiteral("FormVeskBracingExtendObjectEditor"));
  setWindowTitle(QStringLiteral("Extend object"));
  helpKeyword = QStringLiteral("Extend object");
  Build();
}

TFormVeskBracingExtendObjectEditor::~TFormVeskBracingExtendObjectEditor() = default;

void TFormVeskBracingExtendObjectEditor::Build() {
  auto* v = new QVBoxLayout(PanelMain);
  auto* top = new QHBoxLayout;
  // Also places the rows under the positions: with two axes the caption is in row 3, the entry in
  // row 4 and the tick box in row 5; with three axes each sits one lower.
  const int axes = p_Global ? 3 : 2;
  // The setting is asked for through the function rather than copied; missing system data counts
  // as off.
  auto* focus = new TVeskFocusLabels(this, [this] {
    const VeskSystemDataClass* s = veskSystemData();
    return s && s->systemData.ShowFocusColor;
  });
  for (int end = 0; end < 2; ++end) {
    auto* g = new QGroupBox(end == 0 ? QStringLiteral(" Start ") : QStringLiteral(" End "), PanelMain);
    QGridLayout* grid = GeometryEndPositions(g, end, axes, ebCurrent[end], ebNew[end]);
    // Room for the bold captions of the focused entry.
    grid->setColumnMinimumWidth(2, 45);
    auto* ext = new QLabel(QStringLiteral(" Length extension "), g);
    grid->addWidget(ext, axes + 1, 0, 1, 4);
    auto* d = new QLabel(QStringLiteral("d"), g);
    auto* unit = new QLabel(QStringLiteral("(mm)"), g);
    // A reference to the member pointer, so that one loop body fills the fields of either end.
    TVeskCalcEdit*& edit = end == 0 ? ebIExtension : ebJExtension;
    edit = new TVeskCalcEdit(g);
    edit->setObjectName(end == 0 ? QStringLiteral("ebIExtension") : QStringLiteral("ebJExtension"));
    edit->setDecimals(0);
    grid->addWidget(d, axes + 2, 0);
    grid->addWidget(edit, axes + 2, 1);
    grid->addWidget(unit, axes + 2, 2);
    focus->Add(edit, d);
    focus->Add(edit, unit);
    QCheckBox*& move = end == 0 ? chbMoveI : chbMoveJ;
    move = new QCheckBox(QStringLiteral("Move node to new position"), g);
    move->setObjectName(end == 0 ? QStringLiteral("chbMoveI") : QStringLiteral("chbMoveJ"));
    grid->addWidget(move, axes + 3, 0, 1, 4);
    top->addWidget(g);
  }
  v->addLayout(top);
  auto* lengths = new QHBoxLayout;
  auto lengthBox = [&](const QString& caption, QLineEdit*& edit, const QString& name) {
    auto* g = new QGroupBox(caption, PanelMain);
    auto* h = new QHBoxLayout(g);
    h->addWidget(new QLabel(QStringLiteral("L"), g));
    edit = GeometryReadOnlyField(g, name);
    h->addWidget(edit);
    h->addWidget(new QLabel(QStringLiteral("(mm)"), g));
    lengths->addWidget(g);
  };
  lengthBox(QStringLiteral(" Current length "), ebCurrentLength, QStringLiteral("ebCurrentLength"));
  lengthBox(QStringLiteral(" New length "), ebNewLength, QStringLiteral("ebNewLength"));
  v->addLayout(lengths);
  pbMain = new TVeskPaintBoxView(PanelMain);
  pbMain->setObjectName(QStringLiteral("pbMain"));
  pbMain->setMinimumSize(420, 200);
  pbMain->box().setDoubleBuffer(true);
  // Drawing happens only in this handler; Compute merely invalidates the box.
  pbMain->box().OnPaint = [this](TVeskPaintBox*) { Paint(); };
  v->addWidget(pbMain, 1);
  // Each entry reports twice. While it is typed in, Typed gives the value and a text that does not
  // read is marked; when editing finishes, Leave gives the value and the mark goes. Both store the
  // extension of their own end and recompute. textEdited comes from the user's typing only, so a
  // text set by code starts nothing here.
  for (TVeskCalcEdit* e : {ebIExtension, ebJExtension}) {
    // In 3D the entries are plain numbers.
    connect(e, &QLineEdit::textEdited, this, [this, e] {
      (e == ebIExtension ? p_DStart : p_DEnd) = p_Values.Typed(e, p_Global);
      ShowEditErrorState(e, !p_Values.TextReads(e, p_Global), veskSystemData());
      Compute();
    });
    connect(e, &QLineEdit::editingFinished, this, [this, e] {
      (e == ebIExtension ? p_DStart : p_DEnd) = p_Values.Leave(e, p_Global);
      ShowEditErrorState(e, false, veskSystemData());
      Compute();
    });
  }
  // The 3D form is lower because its preview is hidden.
  resize(640, p_Global ? 420 : 560);
}

// p_Model goes first; without it the job's bracing model is looked up. The result is null when
// either cast fails, and Paint then shows an empty box.
VeskBracingModelClass* TFormVeskBracingExtendObjectEditor::model() const {
  if (p_Model) return p_Model;
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  return job ? dynamic_cast<VeskBracingModelClass*>(job->bracingModel()) : nullptr;
}

// Ends count from 1 here, 1 for the start and 2 for the end, unlike the arrays indexed from 0 in
// the other methods. An end without a node is passed over.
void TFormVeskBracingExtendObjectEditor::MarkEnds(bool on) {
  for (int end = 1; end <= 2; ++end)
    if (VeskDraftNodeClass* n = ItemEndNode(p_Object.get(), end))
      n->setNodeState(on ? (end == 1 ? nst_INode : nst_JNode) : nst_None);
}

void TFormVeskBracingExtendObjectEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  VeskObjectClass* object = p_Object.get();
  // Leaving here skips setting p_Initialised, the flag Compute and Paint wait for.
  if (!object || !ItemEndPoints(object, false, p_Start, p_End)) return;
  // A wall gives its own length as it stands; another span's is rounded to a whole number, 2999.6
  // to 3000.
  if (const auto* wall = dynamic_cast<const VeskBracingWallDataClass*>(object)) p_Length = wall->wallLength();
  else if (const auto* span = dynamic_cast<const VeskCommonSpanClass*>(object)) p_Length = std::round(span->spanLength());
  if (p_Global) {
    if (dynamic_cast<VeskBracingWallDataClass*>(object)) setWindowTitle(QStringLiteral("Extend wall"));
    else if (dynamic_cast<VeskConstructionSpanClass*>(object)) setWindowTitle(QStringLiteral("Extend construction line"));
    else setWindowTitle(QStringLiteral("Extend span"));
  }
  // The marks set on the end nodes here are taken off again in done().
  MarkEnds(true);
  ebCurrentLength->setText(GeometryWholeText(p_Length));
  p_Values.Hold(ebIExtension, 0);
  p_Values.Hold(ebJExtension, 0);
  // Compute reads these two numbers, not the entries, so they are zeroed along with them.
  p_DStart = p_DEnd = 0;
  const TPoint3D ends[2] = {p_Start, p_End};
  for (int end = 0; end < 2; ++end) {
    if (p_Global) {
      const double at[3] = {ends[end].X, ends[end].Y, ends[end].Z};
      for (int a = 0; a < 3; ++a) ebCurrent[end][a]->setText(GeometryWholeText(at[a]));
    } else if (VeskDrawingPlaneClass* plane = p_Plane.get()) {
      // The plane form shows positions in the plane's own X and Y, converted from the global ends
      // the object gave.
      const TPointF at = plane->GlobalToLocal(ends[end]);
      ebCurrent[end][0]->setText(GeometryWholeText(at.X));
      ebCurrent[end][1]->setText(GeometryWholeText(at.Y));
    }
  }
  if (const VeskSystemDataClass* s = veskSystemData()) pbMain->box().setColor(s->systemData.BackgroundColour);
  pbMain->setVisible(!p_Global);
  // Set only after the ends, length and extensions are in place, because Compute returns at once
  // without it.
  p_Initialised = true;
  Compute();
}

// Always starts from the original ends and length, so repeated typing does not add up: entering
// 100 and then 200 extends by 200, not 300.
void TFormVeskBracingExtendObjectEditor::Compute() {
  if (!p_Initialised) return;
  p_Ends = ExtendEnds(p_Start, p_End, p_Length, p_DStart, p_DEnd);
  const TPoint3D ends[2] = {p_Ends.start, p_Ends.end};
  for (int end = 0; end < 2; ++end) {
    if (p_Global) {
      const double at[3] = {ends[end].X, ends[end].Y, ends[end].Z};
      for (int a = 0; a < 3; ++a) ebNew[end][a]->setText(GeometryWholeText(at[a]));
    } else if (VeskDrawingPlaneClass* plane = p_Plane.get()) {
      const TPointF at = plane->GlobalToLocal(ends[end]);
      ebNew[end][0]->setText(GeometryWholeText(at.X));
      ebNew[end][1]->setText(GeometryWholeText(at.Y));
    }
  }
  ebNewLength->setText(GeometryWholeText(p_Ends.length));
  // Paint reads p_Ends, so the repaint is asked for only once the new result is stored.
  pbMain->Invalidate();
}

void TFormVeskBracingExtendObjectEditor::Paint() {
  TVeskPaintBox& box = pbMain->box();
  box.Clear(true);
  VeskBracingModelClass* m = model();
  VeskDrawingPlaneClass* plane = p_Plane.get();
  VeskSystemDataClass* settings = veskSystemData();
  if (p_Global || !m || !plane || !p_Initialised) {
    box.UpdateScreen();
    return;
  }
  m->SetPaintBoxOnPlane(box, plane);
  const TPointF a = plane->GlobalToLocal(p_Start), b = plane->GlobalToLocal(p_End);
  const TPointF na = plane->GlobalToLocal(p_Ends.start), nb = plane->GlobalToLocal(p_Ends.end);
  // Old and new ends both count, so the view holds the object before and after the change.
  const float left = std::min({a.X, b.X, na.X, nb.X}), right = std::max({a.X, b.X, na.X, nb.X});
  const float bottom = std::min({a.Y, b.Y, na.Y, nb.Y}), top = std::max({a.Y, b.Y, na.Y, nb.Y});
  // A tenth of the larger side plus 200: an object 4000 long along X gets 600 on every side. The
  // fixed part keeps a height for a line lying along X and a width for one along Y.
  const float margin = std::max(right - left, top - bottom) * 0.1f + 200.0f;
  // The top takes the larger y, as the plane's Y runs upward.
  box.setWorldRect(TVeskRectF{left - margin, top + margin, right + margin, bottom - margin});
  m->DrawOnPlane(box, settings, nullptr, plane);
  // The object at its new length over the plan.
  const VeskBracingSystemDataClass* bracing = settings ? settings->bracingSystemData() : nullptr;
  TVeskPen pen;
  // A fixed colour stands in when there are no bracing settings.
  pen.Color = bracing ? bracing->bracingData.DraftSpanColor : TColor(0xFF0000);
  pen.Width = 2;
  pen.Style = psDash;
  box.canvas().setPen(pen);
  box.DDrawLine(na.X, na.Y, nb.X, nb.Y);
  box.UpdateScreen();
}

void TFormVeskBracingExtendObjectEditor::ActionOKExecute() {
  // The results are copied before the base handler runs, so they are in place whatever it does
  // next. The offsets are those of the latest Compute.
  p_IMove = chbMoveI->isChecked();
  p_JMove = chbMoveJ->isChecked();
  p_IOffset = p_Ends.offsetI;
  p_JOffset = p_Ends.offsetJ;
  TFormVeskBaseEditor::ActionOKExecute();
}

// Qt's accept() and reject() both end in done(), so the node marks come off after OK and Cancel
// alike.
void TFormVeskBracingExtendObjectEditor::done(int result) {
  MarkEnds(false);
  TFormVeskBaseEditor::done(result);
}

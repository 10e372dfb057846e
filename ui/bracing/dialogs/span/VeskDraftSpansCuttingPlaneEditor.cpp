/*
 * Runs a modal dialog that edits, directly on the model, the end cutting planes of two selected
 * framing spans, red as group 0 and blue as group 1. InitialiseControls picks the spans, finds
 * which end of each touches the other, records an undo step and fills the read-only boxes. The
 * angle and offset menus then read those boxes back and write the cut, so the boxes must be filled
 * first. With a drawing plane the result shows in a 2D paint box, without one in a 3D viewer made
 * on demand. Display flags and span states changed for the dialog are reset in done.
 */
#include "VeskDraftSpansCuttingPlaneEditor.h"

#include <QCursor>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

#include "VeskBracingEditorsCommand.h"
#include "VeskBracingModel.h"
#include "VeskBracingSystemData.h"
#include "VeskCuttingPlaneNormalEditor.h"
#include "VeskDraftSpan.h"
#include "VeskDraftSpanRules.h"
#include "VeskDrawingPlane.h"
#include "VeskEditControls.h"
#include "VeskModel.h"
#include "VeskNumberEntry.h"
#include "VeskOpenGLViewer.h"
#include "VeskOpenGLWidget.h"
#include "VeskPaintBoxView.h"
#include "VeskPlane.h"
#include "VeskSpanCuttingPlaneEditor.h"
#include "VeskSystemData.h"

namespace {

namespace rules = draft_span_rules;

QLineEdit* ValueBox(const QString& name, QWidget* parent) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  e->setAlignment(Qt::AlignRight);
  e->setMaximumWidth(90);
  SetEditReadOnly(e, true);
  return e;
}

// A field's number, 0 for one that does not read (an empty field).
double FieldValue(const QLineEdit* e) {
  // The apply methods take their input from the displayed text, so a cut is built from the rounded
  // figure: an offset of 12.34 is shown as 12.3 and used as 12.3.
  double v = 0;
  return ReadVeskNumber(e->text(), v) ? v : 0;
}

}  // namespace

TFormVeskDraftSpansCuttingPlaneEditor::TFormVeskDraftSpansCuttingPlaneEditor(QWidget* parent)
    : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormVeskDraftSpansCuttingPlaneEditor"));
  setWindowTitle(QStringLiteral("Spans end conditions"));
  helpKeyword = QStringLiteral("Spans end conditions");
  setMinimumSize(980, 800);
  auto* main = new QHBoxLayout(PanelMain);
  auto* left = new QVBoxLayout;
  const char* const titles[] = {" Red span ", " Blue span "};
  const char* const prefixes[] = {"Red", "Blue"};
  for (int g = 0; g < 2; ++g) {
    SpanGroup& s = groups[g];
    const QString p = QLatin1String(prefixes[g]);
    s.box = new QGroupBox(QLatin1String(titles[g]), PanelMain);
    s.box->setObjectName(QStringLiteral("gb%1Span").arg(p));
    auto* grid = new QGridLayout(s.box);
    // Builds one line of the grid and hands the edit box back through the reference. Rows given no
    // button stay out of joinedOnly, so Length and Slope remain enabled for a span that touches
    // nothing.
    const auto row = [&](int r, const char* caption, QLineEdit*& edit, const char* unit, QPushButton** button) {
      auto* label = new QLabel(QLatin1String(caption), s.box);
      edit = ValueBox(QStringLiteral("eb%1%2").arg(p, QLatin1String(caption)), s.box);
      auto* unitLabel = new QLabel(QLatin1String(unit), s.box);
      grid->addWidget(label, r, 0);
      grid->addWidget(edit, r, 1);
      grid->addWidget(unitLabel, r, 2);
      if (!button) return;
      *button = new QPushButton(QStringLiteral("..."), s.box);
      (*button)->setObjectName(QStringLiteral("btn%1%2").arg(p, QLatin1String(caption)));
      (*button)->setMaximumWidth(30);
      grid->addWidget(*button, r, 3);
      s.joinedOnly << label << edit << unitLabel << *button;
    };
    row(0, "Length", s.ebLength, "mm", nullptr);
    row(1, "Slope", s.ebSlope, "deg", nullptr);
    row(2, "Angle", s.ebAngle, "deg", &s.btnAngle);
    row(3, "Offset", s.ebOffset, "mm", &s.btnOffset);
    s.frame = new TFrameVeskCuttingPlaneNormalEditor(s.box);
    s.frame->setObjectName(QStringLiteral("Frame%1").arg(p));
    grid->addWidget(s.frame, 4, 0, 1, 4);
    left->addWidget(s.box);
    // The group number is captured by value because the loop variable is gone when the click
    // comes. The menu can live on the stack since exec returns only once it has closed. Menu
    // positions are cast to the enum, so captions and enum must keep the same order: i = 2 is
    // OppositeAlpha.
    connect(s.btnAngle, &QPushButton::clicked, this, [this, g] {
      QMenu menu(this);
      for (int i = 0; i < 4; ++i)
        connect(menu.addAction(QLatin1String(rules::kEndAngleCaptions[i])), &QAction::triggered, this,
                [this, g, i] { ApplyAngleItem(g, rules::EndAngleItem(i)); });
      menu.exec(QCursor::pos());
    });
    connect(s.btnOffset, &QPushButton::clicked, this, [this, g] {
      QMenu menu(this);
      for (int i = 0; i < 3; ++i)
        connect(menu.addAction(QLatin1String(rules::kEndOffsetCaptions[i])), &QAction::triggered, this,
                [this, g, i] { ApplyOffsetItem(g, rules::EndOffsetItem(i)); });
      menu.exec(QCursor::pos());
    });
    // An edit made in the frame only needs the pictures redrawn; the boxes above keep the figures
    // they were given when the dialog was filled.
    s.frame->onDataChanged = [this] { Redraw(); };
  }
  left->addStretch(1);
  main->addLayout(left);
  pbMain = new TVeskPaintBoxView(PanelMain);
  pbMain->setObjectName(QStringLiteral("pbMain"));
  pbMain->setMinimumSize(300, 300);
  // The model and settings are looked up again at every paint, and the box is cleared first, so a
  // missing one leaves an empty picture and not a stale one.
  pbMain->box().OnPaint = [this](TVeskPaintBox* b) {
    b->Clear(true);
    VeskBracingModelClass* m = model();
    VeskSystemDataClass* s = veskSystemData();
    VeskBracingSystemDataClass* bracing = s ? s->bracingSystemData() : nullptr;
    if (!m || !p_Plane || !bracing) return;
    // The spans' outlines on the plane, for this picture only.
    bracing->bracingData.ViewDraftSpanOutline = true;
    m->DrawOnPlaneSpans(*b, s, p_Plane.get());
    bracing->bracingData.ViewDraftSpanOutline = false;
  };
  main->addWidget(pbMain, 1);
  popup3D = new QMenu(this);
  popup3D->setObjectName(QStringLiteral("PopupMenu3D"));
  for (int i = 0; i < kSpanEndShowItems; ++i) {
    QAction* item = popup3D->addAction(SpanEndShowCaption(nullptr, i));
    connect(item, &QAction::triggered, this, [this, item] {
      if (bool* on = ShowSettingOf(item)) {
        *on = !*on;
        CaptionShowItem(item);
        p_Timer->start();
      }
    });
  }
  // Each toggle restarts this single-shot timer, so toggles less than 10 ms apart cost one 3D
  // refresh, and the refresh runs after the menu's handler has returned.
  p_Timer = new QTimer(this);
  p_Timer->setSingleShot(true);
  p_Timer->setInterval(10);
  connect(p_Timer, &QTimer::timeout, this, [this] {
    if (!viewer3D) return;
    viewer3D->RefreshBackgroundColour();
    viewer3D->Refresh3DView(false);
  });
}

TFormVeskDraftSpansCuttingPlaneEditor::~TFormVeskDraftSpansCuttingPlaneEditor() = default;

// Has to be called before InitialiseControls, which chooses between the 2D and the 3D view by
// whether a plane is set.
void TFormVeskDraftSpansCuttingPlaneEditor::setDrawingPlane(VeskDrawingPlaneClass* plane) { p_Plane = plane; }

// Looked up on each call and not kept, because the result can be null and a cancel reads the spans
// back in. Callers test it before use.
VeskBracingModelClass* TFormVeskDraftSpansCuttingPlaneEditor::model() const {
  return VeskBracingEditorsCommand::BracingModelOf(dynamic_cast<VeskObjectClass*>(veskModel()));
}

void TFormVeskDraftSpansCuttingPlaneEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  VeskBracingModelClass* m = model();
  VeskSystemDataClass* settings = veskSystemData();
  // The first two selected spans in model order.
  int found = 0;
  // Spans are counted from 1. With spans 2, 5 and 7 selected, 2 becomes red, 5 becomes blue and 7
  // is ignored.
  for (int i = 1; m && i <= m->numberOfDraftSpans() && found < 2; ++i)
    if (VeskDraftSpanClass* s = m->GetDraftSpan(i); s->selected()) p_Spans[found++] = s;
  VeskDraftSpanClass* red = redSpan();
  VeskDraftSpanClass* blue = blueSpan();
  // The test is made both ways because the answers can differ. If end J of red lies on the middle
  // of blue, red gets J and blue gets None, and only the red group can then be edited.
  p_Joined[0] = red && blue ? rules::JoinedEndOf(*red, *blue) : rules::JoinedEnd::None;
  p_Joined[1] = red && blue ? rules::JoinedEndOf(*blue, *red) : rules::JoinedEnd::None;
  if (settings) pbMain->box().setColor(settings->systemData.BackgroundColour);
  // The node flags are saved once. A second pass would find ShowNode3D already forced on, conclude
  // that nodes had not been hidden, and done would then leave them showing.
  if (VeskBracingSystemDataClass* b = settings ? settings->bracingSystemData() : nullptr; b && !p_FlagsTaken) {
    p_FlagsTaken = true;
    p_NodesWereHidden = !b->bracingData.ShowNode3D;
    p_NodeNumbersShown = b->bracingData.ShowNodeNumber3D;
    if (p_NodesWereHidden) {
      b->bracingData.ShowNode3D = true;
      b->bracingData.ShowNodeNumber3D = false;
    }
  }
  // Cancel puts every span back.
  auto* job = dynamic_cast<VeskObjectClass*>(veskModel());
  // Recorded before any span state is set or any cut can change, so the stored value holds the
  // spans as they were when the dialog opened.
  if (job && m)
    undoController().DoCommand(std::make_unique<VeskBracingEditorsCommand>(job, urest_DraftSpans), undoLimit())->SetUndoValue(job);
  // Spherical has to be among the types given to the frames, because ApplyAngleItem switches the
  // normal to it.
  const unsigned types = TFrameVeskPlaneNormalEditor::TypeBit(_vtX) | TFrameVeskPlaneNormalEditor::TypeBit(_vtUserXYZ) |
                         TFrameVeskPlaneNormalEditor::TypeBit(_vtSpherical);
  VeskDraftSpanClass* spans[] = {red, blue};
  for (int g = 0; g < 2; ++g) {
    SpanGroup& s = groups[g];
    // A span without a joined end, or a missing span, gives a null cut. Its frame is still
    // initialised, but with no span and no plane, and is disabled after its refresh.
    VeskCuttingPlaneClass* cut = spans[g] ? rules::JoinedCut(*spans[g], p_Joined[g]) : nullptr;
    s.frame->veskSpan = cut ? spans[g] : nullptr;
    s.frame->setCuttingPlane(cut);
    s.frame->helpKeyword = helpKeyword;
    s.frame->vectorTypes = types;
    s.frame->InitialiseData(veskJob(), nullptr, settings);
    s.frame->RefreshControls();
    if (!cut) EnableContainerControls(s.frame, false);
    if (spans[g]) spans[g]->setSpanState(g == 0 ? sst_Red : sst_Blue);
    s.ebLength->setText(QString::number(spans[g] ? spans[g]->spanLength() : 0, 'f', 1));
    // Slope, angle and offset start at zero; the code below replaces them only where there is a
    // plane and, for the last two, a joined end.
    for (QLineEdit* e : {s.ebSlope, s.ebAngle, s.ebOffset}) e->setText(QString::number(0.0, 'f', e == s.ebOffset ? 1 : 2));
  }
  // Without a plane there is nothing to draw in 2D, so the 3D viewer takes the paint box's place.
  // The popup captions are set again here because the constructor made them without settings.
  if (!p_Plane) {
    pbMain->hide();
    for (QAction* item : popup3D->actions()) CaptionShowItem(item);
    Show3D();
    return;
  }
  VeskCoordinateSystemClass& plane = *p_Plane.get();
  for (int g = 0; g < 2; ++g) {
    SpanGroup& s = groups[g];
    VeskDraftSpanClass* span = spans[g];
    VeskDraftSpanClass* other = spans[1 - g];
    if (span) {
      const double slope = span->GetSpanAngleOnPlane(plane);
      s.ebSlope->setText(QString::number(std::isfinite(slope) ? slope : 0, 'f', 2));
    }
    const bool joined = span && other && p_Joined[g] != rules::JoinedEnd::None;
    if (joined) {
      // Angle and offset are measured on the plane, from this span to the other. A result that is
      // not finite is shown as 0, which keeps the text readable for FieldValue.
      const double angle = span->AngleWithSpan(*other, plane);
      const double offset = span->OffsetWithSpanOutline(*other, plane);
      s.ebAngle->setText(QString::number(std::isfinite(angle) ? angle : 0, 'f', 2));
      s.ebOffset->setText(QString::number(std::isfinite(offset) ? offset : 0, 'f', 1));
    }
    for (QWidget* w : s.joinedOnly) w->setEnabled(joined);
  }
  FitView();
}

// Turns the cutting plane at the joined end to the normal that EndNormalFor gives for the
// displayed angle. A group outside 0 to 1, a missing span or an end without a cut leaves the model
// untouched.
void TFormVeskDraftSpansCuttingPlaneEditor::ApplyAngleItem(int group, rules::EndAngleItem item) {
  if (group < 0 || group > 1 || !p_Spans[group]) return;
  VeskCuttingPlaneClass* cut = rules::JoinedCut(*p_Spans[group].get(), p_Joined[group]);
  if (!cut) return;
  VeskPlaneNormalClass* normal = cut->planeNormal();
  normal->setNormalType(_vtSpherical);
  normal->setNormalSpherical(rules::EndNormalFor(item, FieldValue(groups[group].ebAngle)));
  cut->SetToRedraw();
  groups[group].frame->RefreshControls();
  Redraw();
}

// Sets the cut at the joined end by a length worked out from the displayed offset and angle. Both
// groups use the red span's width but each its own angle, and the sign of the correction depends
// on the group.
void TFormVeskDraftSpansCuttingPlaneEditor::ApplyOffsetItem(int group, rules::EndOffsetItem item) {
  if (group < 0 || group > 1 || !p_Spans[group]) return;
  VeskCuttingPlaneClass* cut = rules::JoinedCut(*p_Spans[group].get(), p_Joined[group]);
  if (!cut) return;
  // The correction is from the red span's width across the plane.
  const double width = redSpan() && p_Plane ? redSpan()->OutlineWidth(*p_Plane.get()) : 0;
  cut->setOffsetDefinitionType(ldt_Length);
  // With a width of 100, an angle of 45 and an offset of 200, the correction is 100 * 1 / 2 = 50,
  // so "offset + corr" gives 150 on red and 250 on blue. Without a plane the width is 0 and the
  // correction vanishes.
  cut->setLength(rules::EndCutLength(item, group == 0, FieldValue(groups[group].ebOffset),
                                     FieldValue(groups[group].ebAngle), width));
  cut->SetToRedraw();
  groups[group].frame->RefreshControls();
  Redraw();
}

// Repaints without fitting again, so the 2D view keeps its scale while a cut is being changed.
void TFormVeskDraftSpansCuttingPlaneEditor::Redraw() {
  pbMain->update();
  if (viewer3D) viewer3D->Refresh3DView(false);
}

// The fit depends on the paint box's current size, so it is repeated when the window is shown and
// at each resize.
void TFormVeskDraftSpansCuttingPlaneEditor::FitView() {
  VeskBracingModelClass* m = model();
  if (!m || !p_Plane) return;
  m->SetPaintBoxOnPlane(pbMain->box(), p_Plane.get());
  pbMain->update();
}

// Makes the viewer on the first call and reuses it afterwards. Where OpenGL is not available the
// pointer stays null and the method ends without a picture.
void TFormVeskDraftSpansCuttingPlaneEditor::Show3D() {
  if (!viewer3D && VeskOpenGLContextsAvailable()) {
    viewer3D = new TFrameVeskOpenGLViewer(PanelMain);
    viewer3D->setObjectName(QStringLiteral("FrameOpenGLViewer"));
    viewer3D->setMinimumSize(300, 300);
    // The cast holds because the constructor gave PanelMain a QHBoxLayout; it must change if that
    // layout does.
    static_cast<QBoxLayout*>(PanelMain->layout())->addWidget(viewer3D, 1);
  }
  if (!viewer3D) return;
  viewer3D->setVeskSystemData(veskSystemData());
  viewer3D->setDrawingObject(model());
  viewer3D->SetOpenGLPopUpMenu(popup3D);
  viewer3D->show();
  viewer3D->DoOnShow();
  viewer3D->setCameraMoveType(mSpin);
  viewer3D->Refresh3DView(true);
}

// An action's place in the popup is the index of its setting, so the popup may hold only the
// entries the constructor added, in that order. The result can be null.
bool* TFormVeskDraftSpansCuttingPlaneEditor::ShowSettingOf(QAction* item) const {
  return SpanEndShowSetting(veskSystemData(), int(popup3D->actions().indexOf(item)));
}

void TFormVeskDraftSpansCuttingPlaneEditor::CaptionShowItem(QAction* item) {
  const int index = int(popup3D->actions().indexOf(item));
  if (index >= 0) item->setText(SpanEndShowCaption(veskSystemData(), index));
}

void TFormVeskDraftSpansCuttingPlaneEditor::showEvent(QShowEvent* event) {
  TFormVeskBaseEditor::showEvent(event);
  for (SpanGroup& s : groups) s.frame->DoOnShow();
  FitView();
}

void TFormVeskDraftSpansCuttingPlaneEditor::resizeEvent(QResizeEvent* event) {
  TFormVeskBaseEditor::resizeEvent(event);
  FitView();
}

void TFormVeskDraftSpansCuttingPlaneEditor::done(int result) {
  // Stopped first so that no pending 3D refresh fires while the dialog is closing.
  p_Timer->stop();
  // The base class goes first because a cancel restores the spans there. The states are then
  // cleared on spans fetched again from the model, not through p_Spans.
  TFormVeskBaseEditor::done(result);
  // After a Cancel the spans are those read back from the snapshot.
  if (VeskBracingModelClass* m = model())
    for (int i = 1; i <= m->numberOfDraftSpans(); ++i) m->GetDraftSpan(i)->setSpanState(sst_None);
  // Runs after OK and cancel alike, but only if the dialog had turned the nodes on itself.
  // Clearing the flag afterwards keeps a repeated call from writing the settings again.
  if (VeskSystemDataClass* s = veskSystemData(); s && p_NodesWereHidden)
    if (VeskBracingSystemDataClass* b = s->bracingSystemData()) {
      b->bracingData.ShowNode3D = false;
      b->bracingData.ShowNodeNumber3D = p_NodeNumbersShown;
    }
  p_NodesWereHidden = false;
}

// The plane may be null, which gives the 3D view. Anything but OK returns before the selection is
// cleared.
bool RunDraftSpansCuttingPlaneEditor(QWidget* owner, VeskObjectClass* job, IVeskJobModel* model,
                                     VeskSystemDataClass* settings, VeskDrawingPlaneClass* plane) {
  TFormVeskDraftSpansCuttingPlaneEditor dialog(owner);
  dialog.setDrawingPlane(plane);
  dialog.InitialiseData(job, model, settings);
  if (dialog.exec() != QDialog::Accepted) return false;
  if (VeskBracingModelClass* plan = VeskBracingEditorsCommand::BracingModelOf(dynamic_cast<VeskObjectClass*>(model)))
    draft_span_rules::ClearPlanSelection(*plan);
  return true;
}

/*
 * Shows one dimension between two points in three tabs and lets the frames on them edit its data,
 * pen and font directly. InitialiseControls either takes the plan's current dimension and records
 * an undo command, or creates a new one from the selection, then hands its parts to the frames.
 * done is the counterpart for a new dimension, which it removes unless the dialog was accepted.
 * The edit mode and the drawing plane must therefore be set before the controls are initialised.
 */
#include "VeskDraftDimensionEditor.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>

#include "VeskBracingEditorsCommand.h"
#include "VeskBracingModel.h"
#include "VeskDraftDimension.h"
#include "VeskDraftDimensionDataEditor.h"
#include "VeskDrawingPlane.h"
#include "VeskFontEditor.h"
#include "VeskModel.h"
#include "VeskNode.h"
#include "VeskPenEditor.h"
#include "VeskPlanPointGroups.h"


// Builds the controls only; no model is touched until InitialiseControls, so the setters may be
// called in between.
TFormVeskDraftDimensionEditor::TFormVeskDraftDimensionEditor(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormVeskDraftDimensionEditor"));
  setWindowTitle(QStringLiteral("Dimension editor"));
  helpKeyword = QStringLiteral("Dimension editor");
  auto* v = new QVBoxLayout(PanelMain);
  pcMain = new QTabWidget(PanelMain);
  pcMain->setObjectName(QStringLiteral("pcMain"));
  v->addWidget(pcMain);

  auto* properties = new QWidget(pcMain);
  auto* pv = new QVBoxLayout(properties);
  // The braces bind references to this form's own fields, so the helper fills gbFirst to ebY2 and
  // they can be used once it returns.
  AddPlanPointGroups(properties, pv, QStringLiteral(" Node "), QStringLiteral("X"), QStringLiteral("Y"),
                     {gbFirst, gbSecond, ebX1, ebY1, ebX2, ebY2});
  auto* kinds = new QHBoxLayout;
  // Takes the frame pointer by reference so that one lambda can create the frame, store it in the
  // given field and put it in its captioned box.
  auto kind = [&](TFrameVeskDraftDimensionDataEditor*& frame, const char* caption, const char* name) {
    auto* box = new QGroupBox(QLatin1String(caption), properties);
    auto* bl = new QVBoxLayout(box);
    frame = new TFrameVeskDraftDimensionDataEditor(box);
    frame->setObjectName(QLatin1String(name));
    bl->addWidget(frame);
    kinds->addWidget(box);
  };
  kind(FrameHorizontal, " Horizontal ", "FrameHorizontal");
  kind(FrameVertical, " Vertical ", "FrameVertical");
  kind(FrameAligned, " Aligned ", "FrameAligned");
  pv->addLayout(kinds);
  pcMain->addTab(properties, QStringLiteral("Properties"));

  auto* line = new QWidget(pcMain);
  auto* lv = new QVBoxLayout(line);
  auto* pen = new QGroupBox(QStringLiteral(" Line pen properties"), line);
  auto* penLayout = new QVBoxLayout(pen);
  FramePenEditor = new TFrameVeskPenEditor(pen);
  penLayout->addWidget(FramePenEditor);
  lv->addWidget(pen);
  lv->addStretch(1);
  pcMain->addTab(line, QStringLiteral("Line"));

  auto* font = new QWidget(pcMain);
  auto* fv = new QVBoxLayout(font);
  auto* fontBox = new QGroupBox(QStringLiteral(" Font properties "), font);
  auto* fontLayout = new QVBoxLayout(fontBox);
  FrameFontEditor = new TFrameVeskFontEditor(fontBox);
  fontLayout->addWidget(FrameFontEditor);
  fv->addWidget(fontBox);
  fv->addStretch(1);
  pcMain->addTab(font, QStringLiteral("Font"));
}

TFormVeskDraftDimensionEditor::~TFormVeskDraftDimensionEditor() = default;

void TFormVeskDraftDimensionEditor::setDrawingPlane(VeskDrawingPlaneClass* plane) { p_Plane = plane; }
VeskDraftDimensionClass* TFormVeskDraftDimensionEditor::dimension() const { return p_Dimension.get(); }

// A model given by setBracingModel wins; otherwise it is looked up through the job. The result is
// null when there is no job of the expected type or its bracing model is of another type, so
// callers test it.
VeskBracingModelClass* TFormVeskDraftDimensionEditor::model() const {
  if (p_Model) return p_Model;
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  return job ? dynamic_cast<VeskBracingModelClass*>(job->bracingModel()) : nullptr;
}

void TFormVeskDraftDimensionEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  VeskBracingModelClass* m = model();
  VeskDrawingPlaneClass* plane = p_Plane.get();
  // Without a model or a plane there is nothing to show, and the boxes stay empty.
  if (!m || !plane) return;
  if (p_EditMode) {
    p_Dimension = m->currentDraftDimension();
    // The snapshot covers the plan's current drawing item: the dimension.
    m->setCurrentDrawingItem(p_Dimension.get());
    auto* job = dynamic_cast<VeskObjectClass*>(veskModel());
    // The undo value is taken before the frames get their data. They write each change at once, so
    // a later snapshot could already hold the user's edits.
    auto* command =
        undoController().DoCommand(std::make_unique<VeskBracingEditorsCommand>(job, urest_DraftDimension), undoLimit());
    command->SetUndoValue(job);
  } else {
    // No undo command is made for a new dimension; leaving without OK is handled by its removal in
    // done.
    p_Dimension = m->CreateAndAddDimensionForSelection(*plane);
  }
  VeskDraftDimensionClass* d = p_Dimension.get();
  // Creation may give nothing, and both end points are needed for all that follows.
  if (!d || !d->GetByIndex(1) || !d->GetByIndex(2)) return;
  // The points are turned into the plane's own coordinates, so the X and Y shown and the lengths
  // below are measured in the plane.
  const TPointF a = plane->GlobalToLocal(d->GetByIndex(1)->point());
  const TPointF b = plane->GlobalToLocal(d->GetByIndex(2)->point());
  gbFirst->setTitle(QStringLiteral(" Node %1 ").arg(d->GetByIndex(1)->number()));
  gbSecond->setTitle(QStringLiteral(" Node %1 ").arg(d->GetByIndex(2)->number()));
  const auto whole = [](double v) { return QString::number(std::round(v) + 0.0, 'f', 0); };
  ebX1->setText(whole(a.X));
  ebY1->setText(whole(a.Y));
  ebX2->setText(whole(b.X));
  ebY2->setText(whole(b.Y));
  // The frame is given the dimension's own pen, not a copy, and must have it before DoOnShow; the
  // font below goes the same way.
  FramePenEditor->linePen = d->linePen();
  FramePenEditor->DoOnShow();
  FrameFontEditor->font = d->textFont();
  FrameFontEditor->DoOnShow();
  // Horizontal and vertical lengths in whole millimetres; the aligned one as measured.
  const double dx = double(b.X) - a.X, dy = double(b.Y) - a.Y;
  // Ends are rounded before subtracting so that the length agrees with the boxes above: X at 100.4
  // and 2500.6 shows 100 and 2501, giving 2401, where the plain difference of 2400.2 would show
  // 2400. The aligned length uses the unrounded differences: 3000 across and 4000 up give 5000.
  const std::pair<TFrameVeskDraftDimensionDataEditor*, std::pair<VeskDraftDimensionDataClass*, double>> kinds[] = {
      {FrameHorizontal, {d->horizontalData(), std::fabs(std::round(double(b.X)) - std::round(double(a.X)))}},
      {FrameVertical, {d->verticalData(), std::fabs(std::round(double(b.Y)) - std::round(double(a.Y)))}},
      {FrameAligned, {d->alignedData(), std::hypot(dx, dy)}}};
  // Data and distance go in first because the frame's InitialiseControls reads both, and returns
  // at once without data.
  for (const auto& [frame, data] : kinds) {
    frame->setDimensionData(data.first);
    frame->setDistance(data.second);
    frame->InitialiseControls();
  }
}

// OK, Cancel and closing the window all end here in a QDialog, so one test of the result covers
// every way out. An edited dimension is never removed.
void TFormVeskDraftDimensionEditor::done(int result) {
  TFormVeskBaseEditor::done(result);
  // A new dimension not kept goes again.
  if (!p_EditMode && result != QDialog::Accepted)
    if (VeskBracingModelClass* m = model(); m && p_Dimension) {
      // The link is cleared after the removal, so dimension() returns null to the caller and a
      // second call of done finds nothing to remove.
      m->RemoveDimension(p_Dimension.get());
      p_Dimension = nullptr;
    }
}

/*
 * Asks for a name, a rotation and an end for the origin, and on OK has the model make a drawing
 * plane through the chosen item. The item is looked up again by kind and number whenever it is
 * needed, so both must be set before opening and stay unchanged until done has cleared the end
 * marks. p_Name holds the last accepted name, which LeaveName keeps in step with the edit box and
 * ActionOKExecute gives to the new plane.
 */
#include "VeskBracingPlaneForItemEditor.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "VeskBracingModel.h"
#include "VeskBracingWallData.h"
#include "VeskDraftBlocking.h"
#include "VeskDraftLine.h"
#include "VeskDraftNode.h"
#include "VeskDraftSpan.h"
#include "VeskDrawingPlane.h"
#include "VeskDrawingPlaneRules.h"
#include "VeskMessages.h"
#include "VeskModel.h"
#include "VeskPaintBoxView.h"
#include "VeskSystemData.h"

TFormVeskBracingPlaneForItemEditor::TFormVeskBracingPlaneForItemEditor(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormVeskBracingPlaneForItemEditor"));
  setWindowTitle(QStringLiteral("Define plane for item"));
  helpKeyword = QStringLiteral("Define plane for item");
  auto* v = new QVBoxLayout(PanelMain);
  auto* top = new QHBoxLayout;
  auto* form = new QFormLayout;
  ebPlaneName = new QLineEdit(PanelMain);
  ebPlaneName->setObjectName(QStringLiteral("ebPlaneName"));
  form->addRow(QStringLiteral("Plane name"), ebPlaneName);
  auto* rotation = new QHBoxLayout;
  sebRotation = new QSpinBox(PanelMain);
  sebRotation->setObjectName(QStringLiteral("sebRotation"));
  sebRotation->setRange(-90, 90);
  sebRotation->setSingleStep(5);
  sebRotation->setValue(90);
  rotation->addWidget(sebRotation);
  rotation->addWidget(new QLabel(QStringLiteral("deg"), PanelMain));
  form->addRow(QStringLiteral("Rotation"), rotation);
  top->addLayout(form);
  auto* origin = new QGroupBox(QStringLiteral(" Origin at point "), PanelMain);
  auto* ol = new QVBoxLayout(origin);
  rbRed = new QRadioButton(QStringLiteral("Red"), origin);
  rbRed->setObjectName(QStringLiteral("rbRed"));
  rbRed->setChecked(true);
  rbBlue = new QRadioButton(QStringLiteral("Blue"), origin);
  rbBlue->setObjectName(QStringLiteral("rbBlue"));
  ol->addWidget(rbRed);
  ol->addWidget(rbBlue);
  top->addWidget(origin);
  v->addLayout(top);
  pbMain = new TVeskPaintBoxView(PanelMain);
  pbMain->setObjectName(QStringLiteral("pbMain"));
  pbMain->setMinimumSize(360, 240);
  pbMain->box().setDoubleBuffer(true);
  // The view is fitted to the element again at each paint.
  pbMain->box().OnPaint = [this](TVeskPaintBox* box) {
    box->Clear(true);
    if (VeskBracingModelClass* m = model(); m && p_Plane) {
      if (auto* element = dynamic_cast<VeskSelectableObjectClass*>(Element())) {
        const TVeskRectF r = element->GetBoundingRectOnPlane(p_Plane.get());
        // A rectangle with left beyond right has no extent to fit, so the world rectangle is left
        // as it was.
        if (r.Left <= r.Right) {
          // A tenth of the longer side plus a fixed 200, so even a flat or very short item gets
          // room around it: 3000 wide and 0 high gives a margin of 500 on all sides. The max and
          // min below accept Top and Bottom in either order.
          const float margin = std::max(r.Right - r.Left, std::fabs(r.Top - r.Bottom)) * 0.1f + 200.0f;
          box->setWorldRect(TVeskRectF{r.Left - margin, std::max(r.Top, r.Bottom) + margin, r.Right + margin,
                                       std::min(r.Top, r.Bottom) - margin});
        }
      }
      m->DrawOnPlanePT(*box, veskSystemData(), p_Plane.get());
    }
    box->UpdateScreen();
  };
  v->addWidget(pbMain, 1);
  connect(ebPlaneName, &QLineEdit::editingFinished, this, [this] { LeaveName(); });
  resize(520, 440);
}

TFormVeskBracingPlaneForItemEditor::~TFormVeskBracingPlaneForItemEditor() = default;

void TFormVeskBracingPlaneForItemEditor::setDrawingPlane(VeskDrawingPlaneClass* plane) { p_Plane = plane; }
VeskDrawingPlaneClass* TFormVeskBracingPlaneForItemEditor::drawingPlane() const { return p_Plane.get(); }
VeskDrawingPlaneClass* TFormVeskBracingPlaneForItemEditor::madePlane() const { return p_Made.get(); }

VeskBracingModelClass* TFormVeskBracingPlaneForItemEditor::model() const {
  if (p_Model) return p_Model;
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  return job ? dynamic_cast<VeskBracingModelClass*>(job->bracingModel()) : nullptr;
}

// Null when there is no model, for a kind not listed, or for a wall line without a current wall;
// the callers test for it.
VeskObjectClass* TFormVeskBracingPlaneForItemEditor::Element() const {
  const VeskBracingModelClass* m = model();
  if (!m) return nullptr;
  switch (p_Kind) {
    case det_ConstructionSpan: return m->GetConstructionSpan(p_Number);
    case det_DraftSpan: return m->GetDraftSpan(p_Number);
    case det_Wall: return m->GetWallData(p_Number);
    case det_Line: return m->GetDraftLine(p_Number);
    case det_WallLine: return m->currentWallData() ? m->currentWallData()->GetDraftLine(p_Number) : nullptr;
    default: return nullptr;
  }
}

// Marks the two end nodes of construction and framing spans; for the other kinds it does nothing.
// Either node may be missing.
void TFormVeskBracingPlaneForItemEditor::SetEndMarks(bool on) {
  VeskObjectClass* element = Element();
  VeskCommonSpanClass* span = p_Kind == det_ConstructionSpan || p_Kind == det_DraftSpan
                                  ? dynamic_cast<VeskCommonSpanClass*>(element)
                                  : nullptr;
  if (!span) return;
  if (span->INode()) span->INode()->setNodeState(on ? nst_INode : nst_None);
  if (span->JNode()) span->JNode()->setNodeState(on ? nst_JNode : nst_None);
}

void TFormVeskBracingPlaneForItemEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  VeskBracingModelClass* m = model();
  if (!m) return;
  m->setCurrentDrawingItem(Element());
  SetEndMarks(true);
  // The proposed name becomes the first one to fall back on. setText does not emit
  // editingFinished, so LeaveName is not run by it.
  p_Name = m->GetNextDrawingPlaneName(dpt_UserDefinedItem);
  ebPlaneName->setText(p_Name);
  if (const VeskSystemDataClass* s = veskSystemData()) pbMain->box().setColor(s->systemData.BackgroundColour);
  ebPlaneName->setFocus();
}

// An accepted name is stored trimmed; a refused one is replaced in the box by the last accepted
// name. ignoreValidate silences the message but not the replacement.
void TFormVeskBracingPlaneForItemEditor::LeaveName() {
  const VeskBracingModelClass* m = model();
  if (!m) return;
  const QString refused = VeskDrawingPlaneRules::CheckName(*m, nullptr, ebPlaneName->text());
  if (refused.isEmpty()) {
    p_Name = ebPlaneName->text().trimmed();
    return;
  }
  if (!ignoreValidate) ShowErrorMessage(refused);
  ebPlaneName->setText(p_Name);
  ebPlaneName->setFocus();
}

void TFormVeskBracingPlaneForItemEditor::ActionOKExecute() {
  // The name is settled here too, as OK may come without the edit box having reported its end of
  // editing. From here on p_Name is used, not the box's text.
  LeaveName();
  VeskBracingModelClass* m = model();
  VeskObjectClass* element = Element();
  if (!m || !p_Plane || !element) {
    TFormVeskBaseEditor::ActionOKExecute();
    return;
  }
  // Planes are made for spans and wall lines; walls and draft lines are only shown.
  if (p_Kind == det_ConstructionSpan || p_Kind == det_DraftSpan || p_Kind == det_WallLine) {
    // The spin box counts from 90 as no turn: 90 turns the normal by 0, 0 by -90 and -90 by -180
    // degrees.
    const TPoint3D turned = p_Plane->RotateNormal(double(sebRotation->value()) - 90.0);
    // If the model returns no plane, p_Made is left alone and the dialog carries on with OK.
    if (VeskDrawingPlaneClass* made = m->AddPlaneForObject1(element, turned, rbRed->isChecked(), false)) {
      made->setName(p_Name);
      p_Made = made;
    }
  }
  TFormVeskBaseEditor::ActionOKExecute();
}

// Runs for OK and Cancel alike, so the end marks are taken off however the dialog closes.
void TFormVeskBracingPlaneForItemEditor::done(int result) {
  TFormVeskBaseEditor::done(result);
  SetEndMarks(false);
}

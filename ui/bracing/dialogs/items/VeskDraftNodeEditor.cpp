/*
 * Edits the support type of one draft point, with a picture of the point under the choice. The
 * constructor ties the combo box to the point, so a choice is written and redrawn at once.
 * InitialiseControls makes the point the model's current one, takes the snapshot and only then
 * shows the present support.
 */
#include "VeskDraftNodeEditor.h"

#include <QFormLayout>
#include <QVBoxLayout>

#include <algorithm>

#include "VeskBracingEditorsCommand.h"
#include "VeskBracingModel.h"
#include "VeskItemDialogSnapshot.h"
#include "VeskPaintBoxView.h"
#include "VeskSystemData.h"

TFormVeskDraftNodeEditor::TFormVeskDraftNodeEditor(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormVeskDraftNodeEditor"));
  setWindowTitle(QStringLiteral("Draft point editor"));
  helpKeyword = QStringLiteral("Draft point editor");
  auto* v = new QVBoxLayout(PanelMain);
  auto* form = new QFormLayout;
  cbNodeSupport = new QComboBox(PanelMain);
  cbNodeSupport->setObjectName(QStringLiteral("cbNodeSupport"));
  // Only the three supports a plan point takes by hand.
  cbNodeSupport->addItem(QStringLiteral("Free"), int(mst_Free));
  // The enum value is kept as the entry's data, so the entries can be reordered without changing
  // what is stored.
  cbNodeSupport->addItem(QStringLiteral("Pin"), int(mst_Pin));
  cbNodeSupport->addItem(QStringLiteral("Fixed"), int(mst_Fixed));
  form->addRow(QStringLiteral("Support type"), cbNodeSupport);
  v->addLayout(form);
  pbMain = new TVeskPaintBoxView(PanelMain);
  pbMain->setObjectName(QStringLiteral("pbMain"));
  pbMain->setMinimumSize(240, 200);
  pbMain->box().setDoubleBuffer(true);
  pbMain->box().OnPaint = [this](TVeskPaintBox* box) {
    box->Clear(true);
    if (VeskDraftNodeClass* n = draftNode(); n && p_Plane) {
      // The point's rectangle on the plane widened by 10 on every side.
      const TVeskRectF r = n->GetBoundingRectOnPlane(p_Plane.get());
      // The margin also gives a point without any extent a world to be drawn in: a rectangle
      // shrunk to (500, 300) becomes 490 to 510 across and 290 to 310 up.
      box->setWorldRect(TVeskRectF{r.Left - 10, std::max(r.Top, r.Bottom) + 10, r.Right + 10, std::min(r.Top, r.Bottom) - 10});
      n->DrawOnPlanePT(*box, VeskDrawSettingsFrom(veskSystemData()), *p_Plane.get());
    }
    box->UpdateScreen();
  };
  v->addWidget(pbMain, 1);
  // Only a choice by the user gets here. Setting the index in InitialiseControls does not, so
  // opening the dialog leaves the support alone.
  connect(cbNodeSupport, &QComboBox::activated, this, [this] {
    if (VeskDraftNodeClass* n = draftNode()) n->setSupportType(MemberSupportTypeSet(cbNodeSupport->currentData().toInt()));
    pbMain->update();
  });
  resize(300, 320);
}

TFormVeskDraftNodeEditor::~TFormVeskDraftNodeEditor() = default;

void TFormVeskDraftNodeEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  VeskDraftNodeClass* n = draftNode();
  auto* job = dynamic_cast<VeskObjectClass*>(veskModel());
  // A missing point ends the filling here, before the snapshot. A missing bracing model only skips
  // the step that makes the point current.
  if (!n) return;
  // The point's kind takes the plan's current point.
  if (VeskBracingModelClass* m = VeskBracingEditorsCommand::BracingModelOf(job)) m->setCurrentDraftNode(n);
  TakeItemSnapshot(*this, n, urest_DraftNode);
  // A spring or roller support shows no entry until one of the three is chosen.
  cbNodeSupport->setCurrentIndex(cbNodeSupport->findData(int(n->supportType())));
  pbMain->update();
}

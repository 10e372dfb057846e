#include "VeskDraftFlooringDetailsEditor.h"

#include <QFormLayout>

#include "VeskBracingCommonDataCollection.h"
#include "VeskBracingEditorsCommand.h"
#include "VeskBracingModel.h"
#include "VeskBracingSpanGroup.h"
#include "VeskDraftSpanMaterialData.h"
#include "VeskEditorsCommand.h"

TFormVeskDraftFlooringDetailsEditor::TFormVeskDraftFlooringDetailsEditor(QWidget* parent)
    : TFormVeskDraftOutlineEditor(WithClearAll, true, parent) {
  setObjectName(QStringLiteral("FormVeskDraftFlooringDetailsEditor"));
  setWindowTitle(QStringLiteral("Vesk flooring details editor"));
  // The span group details editor's topic.
  helpKeyword = QStringLiteral("Span_Group_Details_Editor");
  auto* design = new QWidget(pcMain);
  design->setObjectName(QStringLiteral("tsDesign"));
  pcMain->addTab(design, QStringLiteral("Design"));
  auto* f = new QFormLayout(design);
  cbMaterialData = new QComboBox(design);
  cbMaterialData->setObjectName(QStringLiteral("cbMaterialData"));
  f->addRow(QStringLiteral("Material data"), cbMaterialData);
  connect(cbMaterialData, &QComboBox::activated, this, [this](int i) {
    VeskBracingModelClass* m = plan();
    VeskBracingCommonDataCollectionClass* lib = m ? m->bracingLibrary() : nullptr;
    if (p_Flooring && lib) p_Flooring->setMaterialData(lib->GetFlooringMaterialData(i + 1));
  });
}

VeskBracingCommonGroupClass* TFormVeskDraftFlooringDetailsEditor::outline() const { return p_Flooring; }

void TFormVeskDraftFlooringDetailsEditor::InitialiseControls() {
  VeskBracingModelClass* m = plan();
  if (m && p_Flooring) m->setCurrentFlooring(p_Flooring);
  TFormVeskDraftOutlineEditor::InitialiseControls();
  if (m && p_Flooring) {
    auto* job = dynamic_cast<VeskObjectClass*>(veskModel());
    undoController()
        .DoCommand(std::make_unique<VeskBracingEditorsCommand>(job, urest_BracingFlooring), undoLimit())
        ->SetUndoValue(job);
  }
  const QSignalBlocker quiet(cbMaterialData);
  cbMaterialData->clear();
  if (VeskBracingCommonDataCollectionClass* lib = m ? m->bracingLibrary() : nullptr)
    for (int i = 1; i <= lib->numberOfFlooringMaterialData(); ++i)
      cbMaterialData->addItem(lib->GetFlooringMaterialData(i)->name());
  cbMaterialData->setCurrentIndex(-1);
  if (VeskBracingCommonDataCollectionClass* lib = m ? m->bracingLibrary() : nullptr; lib && p_Flooring)
    for (int i = 1; i <= lib->numberOfFlooringMaterialData(); ++i)
      if (lib->GetFlooringMaterialData(i) == p_Flooring->materialData()) cbMaterialData->setCurrentIndex(i - 1);
  pcMain->setCurrentIndex(0);
}

void TFormVeskDraftFlooringDetailsEditor::DrawPlan(TVeskPaintBox& box) {
  if (VeskBracingModelClass* m = plan()) m->DrawOnPlaneFlooring(box, veskSystemData(), drawingPlane());
}

#include "VeskTimberWebbedBeamCodeEditorFrame.h"

#include "TimberMaterial.h"
#include "TimberWebbedBeamCode.h"
#include "VeskCellGrid.h"
#include "VeskTimberWebbedBeamCodePropertiesEditor.h"

TFrameVeskTimberWebbedBeamCodeEditor::TFrameVeskTimberWebbedBeamCodeEditor(QWidget* parent)
    : TFrameVeskTimberManufacturedCodeEditor(parent, VeskCodeGridKind::cgk_WebbedBeam) {
  setObjectName(QStringLiteral("FrameVeskTimberWebbedBeamCodeEditor"));
}

ManufacturedCodeClass* TFrameVeskTimberWebbedBeamCodeEditor::CreateCode() {
  return material->CreateAndAddWebbedBeamCode();
}

void TFrameVeskTimberWebbedBeamCodeEditor::CodeMade(ManufacturedCodeClass* code, bool copy) {
  auto* beam = static_cast<TimberWebbedBeamCodeClass*>(code);
  if (!copy) beam->UpdateDefaultMaterialData1(veskSystemData());
  beam->FixUp();
}

void TFrameVeskTimberWebbedBeamCodeEditor::BeforeFillRow(ManufacturedCodeClass* code) {
  // Worked out only for a code that validates; otherwise cleared.
  code->RecalculateProperties(nullptr);
}

void TFrameVeskTimberWebbedBeamCodeEditor::StringGridButtonClick(int row) {
  auto* beam = dynamic_cast<TimberWebbedBeamCodeClass*>(CodeOfRow(row));
  if (!beam || !materialCode) return;
  StringGrid->SelectCell(row, GridColumn(0));
  materialCode = beam;
  TFormVeskTimberWebbedBeamCodePropertiesEditor properties(this);
  properties.materialCollection = materialCollection;
  properties.webbedBeamCode = beam;
  if (RunCodeDialog(properties) != QDialog::Accepted) return;
  FillCodeRow(row, beam);
}

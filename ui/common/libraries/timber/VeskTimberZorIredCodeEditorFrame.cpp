#include "VeskTimberZorIredCodeEditorFrame.h"

#include "TimberMaterial.h"
#include "TimberZorIredCode.h"
#include "VeskCellGrid.h"
#include "VeskTimberManufacturedCodeHoleEditor.h"

TFrameVeskTimberZorIredCodeEditor::TFrameVeskTimberZorIredCodeEditor(QWidget* parent)
    : TFrameVeskTimberManufacturedCodeEditor(parent, VeskCodeGridKind::cgk_ZorIred) {
  setObjectName(QStringLiteral("FrameVeskTimberZorIredCodeEditor"));
  btnHoles = new QPushButton(QStringLiteral("Holes"), this);
  btnHoles->setObjectName(QStringLiteral("btnHoles"));
  ButtonRow->insertWidget(5, btnHoles);
  connect(btnHoles, &QPushButton::clicked, this, [this] { ActionEditHoles(); });
}

ManufacturedCodeClass* TFrameVeskTimberZorIredCodeEditor::CreateCode() { return material->CreateAndAddZorIredCode(); }

void TFrameVeskTimberZorIredCodeEditor::RefreshControls() {
  btnHoles->setVisible(material && material->typeOfTimber() == MTB);
  TFrameVeskTimberManufacturedCodeEditor::RefreshControls();
}

void TFrameVeskTimberZorIredCodeEditor::CodeChanged(ManufacturedCodeClass* code, bool geometry) {
  // The moment follows the web width and the section; the library works it
  // out only for a code that validates.
  if (geometry) code->RecalculateProperties(nullptr);
}

void TFrameVeskTimberZorIredCodeEditor::BeforeFillRow(ManufacturedCodeClass* code) {
  code->RecalculateProperties(nullptr);
}

void TFrameVeskTimberZorIredCodeEditor::UpdateActions() {
  TFrameVeskTimberManufacturedCodeEditor::UpdateActions();
  btnHoles->setEnabled(CodeOfRow(StringGrid->currentRow()) != nullptr);
}

void TFrameVeskTimberZorIredCodeEditor::ActionEditHoles() {
  auto* code = dynamic_cast<TimberZorIredCodeClass*>(CodeOfRow(StringGrid->currentRow()));
  if (!code) return;
  TFormVeskTimberManufacturedCodeHoleEditor holes(this);
  holes.materialCollection = materialCollection;
  holes.materialCode = code;
  RunCodeDialog(holes);
}

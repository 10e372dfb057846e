/*
 * Lets the user change one bar's material, size and grade directly on the bar, through a frame
 * that is given the same pointer. setReinforcementBar has to come before InitialiseControls, which
 * notes the three old pointers. On every result but Accepted, done writes those pointers back to
 * the bar.
 */
#include "FormVeskCompReinforcementBarMaterialEditor.h"

#include <QVBoxLayout>

#include "VeskReinforcementMaterial.h"

TFormVeskCompReinforcementBarMaterialEditor::TFormVeskCompReinforcementBarMaterialEditor(QWidget* parent)
    : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormVeskCompReinforcementBarMaterialEditor"));
  setWindowTitle(QStringLiteral("Reinforcement bar material editor"));
  auto* main = new QVBoxLayout(PanelMain);
  Frame = new TFrameVeskReinforcementMaterialEditor(PanelMain);
  Frame->setObjectName(QStringLiteral("FrameReinforcementMaterial"));
  main->addWidget(Frame);
  resize(320, 170);
}

void TFormVeskCompReinforcementBarMaterialEditor::setReinforcementBar(VeskReinforcementMaterialClass* bar) {
  p_Bar = bar;
  Frame->setReinforcementMaterial(bar);
}

void TFormVeskCompReinforcementBarMaterialEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  p_OldMaterial = p_Bar ? p_Bar->material() : nullptr;
  p_OldSize = p_Bar ? p_Bar->materialSize() : nullptr;
  p_OldGrade = p_Bar ? p_Bar->materialGrade() : nullptr;
  Frame->InitialiseData(veskJob(), veskModel(), veskSystemData());
}

void TFormVeskCompReinforcementBarMaterialEditor::ActionOKExecute() {
  // Taking the focus makes a box still being typed in finish its entry before Validate reads the
  // bar.
  if (!btnOK->hasFocus()) btnOK->setFocus(Qt::OtherFocusReason);
  // Without a bar there is nothing to check and the dialog just closes.
  if (!p_Bar || p_Bar->Validate(this, veskSystemData(), QString(), true) || CloseAnyway()) accept();
}

void TFormVeskCompReinforcementBarMaterialEditor::done(int result) {
  TFormVeskBaseEditor::done(result);
  if (result == QDialog::Accepted || !p_Bar) return;
  p_Bar->setMaterial(p_OldMaterial);
  p_Bar->setMaterialSize(p_OldSize);
  p_Bar->setMaterialGrade(p_OldGrade);
}

/*
 * Adds a size to a steel material, either under a typed name or by running a spreadsheet import.
 * AppendSize uses material without testing it, so it relies on CheckName, which refuses when there
 * is none, having run first.
 */
#include "VeskCreateNewSteelMaterialSize.h"

#include "SteelMaterial.h"
#include "VeskSteelMaterialImportEditor.h"

TFormVeskCreateNewSteelMaterialSize::TFormVeskCreateNewSteelMaterialSize(QWidget* parent)
    : TFormVeskCreateNewMaterialSize(parent, smt_Steel, QStringLiteral("steel")) {
  helpKeyword = QStringLiteral("VC_AddingSections");
  connect(btnImport, &QPushButton::clicked, this, [this] { ImportData(); });
}

void TFormVeskCreateNewSteelMaterialSize::ImportData() {
  if (!material) return;
  TFormVeskSteelMaterialImportEditor dialog(this);
  dialog.material = material;
  dialog.p_SaveInitialData = p_SaveInitialData;
  // An accepted import that leaves the material without sizes keeps this dialog open, as there is
  // no size to hand back; otherwise size number 1 is reported.
  if (RunChildDialog(dialog) != QDialog::Accepted || material->numberOfSizes() == 0) return;
  p_Size = material->GetSize(1);
  accept();
}

QString TFormVeskCreateNewSteelMaterialSize::CheckNewSizeName(const SteelMaterialClass& material, const QString& text) {
  const QString name = text.trimmed();
  return NewSizeNameRefusal(QStringLiteral("steel"), name, material.SizeNameAlreadyExists(name, nullptr));
}

QString TFormVeskCreateNewSteelMaterialSize::CheckName(const QString& text) const {
  return material ? CheckNewSizeName(*material, text) : QStringLiteral("No material is selected.");
}

void TFormVeskCreateNewSteelMaterialSize::AppendSize(const QString& name) {
  p_Size = material->CreateAndAddSize();
  p_Size->setName(name);
}

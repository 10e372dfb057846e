#include "VeskCreateNewConcreteMaterialSize.h"

#include "ConcreteMaterial.h"
#include "VeskConcreteMaterialImportEditor.h"

TFormVeskCreateNewConcreteMaterialSize::TFormVeskCreateNewConcreteMaterialSize(QWidget* parent)
    : TFormVeskCreateNewMaterialSize(parent, smt_Concrete, QStringLiteral("concrete")) {
  connect(btnImport, &QPushButton::clicked, this, [this] { ImportData(); });
}

void TFormVeskCreateNewConcreteMaterialSize::ImportData() {
  if (!material) return;
  TFormVeskConcreteMaterialImportEditor dialog(this);
  dialog.concreteMaterial = material;
  dialog.p_SaveInitialData = p_SaveInitialData;
  // The sizes the import added are in the material: there is no one size
  // of this dialog's own.
  if (RunChildDialog(dialog) != QDialog::Accepted || material->numberOfSizes() == 0) return;
  p_Size = nullptr;
  accept();
}

QString TFormVeskCreateNewConcreteMaterialSize::CheckNewSizeName(const ConcreteMaterialClass& material,
                                                                const QString& text) {
  const QString name = text.trimmed();
  // A size without a name could not be told apart in the lists.
  if (name.isEmpty()) return QStringLiteral("No size name has been entered");
  return NewSizeNameRefusal(QStringLiteral("concrete"), name, material.SizeNameAlreadyExists(name, nullptr));
}

QString TFormVeskCreateNewConcreteMaterialSize::CheckName(const QString& text) const {
  return material ? CheckNewSizeName(*material, text) : QStringLiteral("No material is selected.");
}

void TFormVeskCreateNewConcreteMaterialSize::AppendSize(const QString& name) {
  p_Size = material->CreateAndAddSize();
  p_Size->setName(name);
}

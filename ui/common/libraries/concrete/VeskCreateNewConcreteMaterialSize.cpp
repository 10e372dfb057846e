#include "VeskCreateNewConcreteMaterialSize.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "ConcreteMaterial.h"
#include "VeskCreateNewSteelMaterialSize.h"
#include "VeskMessageDialogs.h"
#include "VeskSystemData.h"

TFormVeskCreateNewConcreteMaterialSize::TFormVeskCreateNewConcreteMaterialSize(QWidget* parent)
    : TFormVeskLibraryDialog(parent), editModeType(VeskNewSizeMode::fem_Create) {
  asksOnCancel = false;
  spanMaterialType = smt_Concrete;
  setFixedWidth(321);
  auto* layout = new QVBoxLayout(PanelMain);
  layout->addWidget(new QLabel(QStringLiteral("New concrete material size"), PanelMain));
  ebNewName = new QLineEdit(PanelMain);
  ebNewName->setObjectName(QStringLiteral("ebNewName"));
  ebNewName->setFixedWidth(296);
  layout->addWidget(ebNewName);
  auto* row = new QHBoxLayout;
  btnImport = new QPushButton(QStringLiteral("&Import data"), PanelMain);
  btnImport->setObjectName(QStringLiteral("btnImport"));
  btnImport->setAutoDefault(false);
  // The concrete spreadsheet import is not available yet.
  btnImport->setEnabled(false);
  row->addWidget(btnImport);
  row->addStretch(1);
  layout->addLayout(row);
  sbStatus->hide();
}

QString TFormVeskCreateNewConcreteMaterialSize::CheckNewSizeName(const ConcreteMaterialClass& material,
                                                                const QString& text) {
  const QString name = text.trimmed();
  // A size without a name could not be told apart in the lists.
  if (name.isEmpty()) return QStringLiteral("No size name has been entered");
  if (material.SizeNameAlreadyExists(name, nullptr))
    return QStringLiteral("The concrete material size '") + name + QStringLiteral("' already exists.");
  return {};
}

void TFormVeskCreateNewConcreteMaterialSize::InitialiseControls() {
  TFormVeskLibraryDialog::InitialiseControls();
  setWindowTitle(editModeType == VeskNewSizeMode::fem_Copy ? QStringLiteral("Copy current concrete material size")
                                                          : QStringLiteral("Create new concrete material size"));
  btnImport->setVisible(editModeType == VeskNewSizeMode::fem_CreateFirst);
  ebNewName->clear();
  ebNewName->setFocus();
}

void TFormVeskCreateNewConcreteMaterialSize::ActionOKExecute() {
  if (!material) return;
  const QString refusal = CheckNewSizeName(*material, ebNewName->text());
  if (!refusal.isEmpty()) {
    const VeskDimmerSettings dimmer = DimmerSettingsOf(veskSystemData());
    ShowMessageDialog(this, &dimmer, refusal, helpKeyword);
    ebNewName->setFocus();
    return;
  }
  p_Size = material->CreateAndAddSize();
  p_Size->setName(ebNewName->text().trimmed());
  accept();
}

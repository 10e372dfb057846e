#include "VeskCreateNewSteelMaterialSize.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "SteelMaterial.h"
#include "VeskMessageDialogs.h"
#include "VeskSystemData.h"

TFormVeskCreateNewSteelMaterialSize::TFormVeskCreateNewSteelMaterialSize(QWidget* parent)
    : TFormVeskLibraryDialog(parent) {
  asksOnCancel = false;
  spanMaterialType = smt_Steel;
  helpKeyword = QStringLiteral("VC_AddingSections");
  setFixedWidth(321);
  auto* layout = new QVBoxLayout(PanelMain);
  layout->addWidget(new QLabel(QStringLiteral("New steel material size"), PanelMain));
  ebNewName = new QLineEdit(PanelMain);
  ebNewName->setObjectName(QStringLiteral("ebNewName"));
  ebNewName->setFixedWidth(296);
  layout->addWidget(ebNewName);
  auto* row = new QHBoxLayout;
  btnImport = new QPushButton(QStringLiteral("&Import data"), PanelMain);
  btnImport->setObjectName(QStringLiteral("btnImport"));
  btnImport->setAutoDefault(false);
  row->addWidget(btnImport);
  row->addStretch(1);
  layout->addLayout(row);
  sbStatus->hide();
  connect(btnImport, &QPushButton::clicked, this, [this] { ImportData(); });
}

void TFormVeskCreateNewSteelMaterialSize::ImportData() {
  if (!material) return;
  TFormVeskSteelMaterialImportEditor dialog(this);
  dialog.material = material;
  dialog.p_SaveInitialData = p_SaveInitialData;
  if (RunChildDialog(dialog) != QDialog::Accepted || material->numberOfSizes() == 0) return;
  p_Size = material->GetSize(1);
  accept();
}

QString TFormVeskCreateNewSteelMaterialSize::CheckNewSizeName(const SteelMaterialClass& material, const QString& text) {
  const QString name = text.trimmed();
  if (material.SizeNameAlreadyExists(name, nullptr))
    return QStringLiteral("The steel material size '") + name + QStringLiteral("' already exists.");
  return {};
}

void TFormVeskCreateNewSteelMaterialSize::InitialiseControls() {
  TFormVeskLibraryDialog::InitialiseControls();
  setWindowTitle(editModeType == VeskNewSizeMode::fem_Copy ? QStringLiteral("Copy current steel material size")
                                                          : QStringLiteral("Create new steel material size"));
  btnImport->setVisible(editModeType == VeskNewSizeMode::fem_CreateFirst);
  ebNewName->clear();
  ebNewName->setFocus();
}

void TFormVeskCreateNewSteelMaterialSize::ActionOKExecute() {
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

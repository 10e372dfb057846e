/*
 * Lays out a one-field name dialog and runs its OK. The opener sets the mode before
 * InitialiseControls, which turns it into the caption and the visibility of the import button. At
 * OK the text passes through the family's CheckName; only an empty refusal lets the trimmed name
 * reach AppendSize and close the dialog.
 */
#include "VeskCreateNewMaterialSize.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "VeskMessageDialogs.h"
#include "VeskSystemData.h"

TFormVeskCreateNewMaterialSize::TFormVeskCreateNewMaterialSize(QWidget* parent, SpanMaterialTypeSet family,
                                                               const QString& familyWord)
    : TFormVeskLibraryDialog(parent), p_FamilyWord(familyWord) {
  // Makes reject close without its question, even when earlier edits in the opener left the
  // library's JustModified set.
  asksOnCancel = false;
  spanMaterialType = family;
  setFixedWidth(321);
  auto* layout = new QVBoxLayout(PanelMain);
  layout->addWidget(new QLabel(QStringLiteral("New ") + familyWord + QStringLiteral(" material size"), PanelMain));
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
}

QString TFormVeskCreateNewMaterialSize::NewSizeNameRefusal(const QString& familyWord, const QString& name, bool taken) {
  if (!taken) return {};
  return QStringLiteral("The ") + familyWord + QStringLiteral(" material size '") + name +
         QStringLiteral("' already exists.");
}

void TFormVeskCreateNewMaterialSize::InitialiseControls() {
  TFormVeskLibraryDialog::InitialiseControls();
  // With the family word "steel", fem_Copy gives "Copy current steel material size"; both other
  // modes give "Create new steel material size".
  setWindowTitle((editModeType == VeskNewSizeMode::fem_Copy ? QStringLiteral("Copy current ")
                                                            : QStringLiteral("Create new ")) +
                 p_FamilyWord + QStringLiteral(" material size"));
  btnImport->setVisible(editModeType == VeskNewSizeMode::fem_CreateFirst);
  ebNewName->clear();
  ebNewName->setFocus();
}

void TFormVeskCreateNewMaterialSize::ActionOKExecute() {
  // The check gets the text as typed while AppendSize gets it trimmed, so a CheckName that
  // compares names has to trim for itself.
  const QString refusal = CheckName(ebNewName->text());
  if (!refusal.isEmpty()) {
    const VeskDimmerSettings dimmer = DimmerSettingsOf(veskSystemData());
    ShowMessageDialog(this, &dimmer, refusal, helpKeyword);
    ebNewName->setFocus();
    return;
  }
  AppendSize(ebNewName->text().trimmed());
  accept();
}

/*
 * Shows which program the desktop opens a job or module file with, and can make the running
 * program that opener. The constructor builds and wires the controls. Both button actions then
 * read the combo box's current text afresh and hand it to associations, which does the desktop
 * work. Associating takes effect at the click, so closing the dialog neither saves nor undoes
 * anything.
 */
#include "VeskAssociateAppWithFileExtEditor.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "VeskMessageDialogs.h"
#include "VeskSystemData.h"

TFormVeskAssociateAppWithFileExtEditor::TFormVeskAssociateAppWithFileExtEditor(QWidget* parent)
    : TFormVeskBaseEditor(parent) {
  setWindowTitle(QStringLiteral("Associate application with file extension"));
  // A tool with no data to confirm: one Close button.
  btnOK->hide();
  btnHelp->hide();
  btnCancel->setText(QStringLiteral("Close"));

  auto* layout = new QVBoxLayout(PanelMain);
  auto* form = new QFormLayout;
  auto* extensionRow = new QHBoxLayout;
  cbFileExtension = new QComboBox(PanelMain);
  cbFileExtension->setObjectName(QStringLiteral("cbFileExtension"));
  cbFileExtension->addItems(VeskAssociateAppWithFileExtClass::Extensions());
  edApplicationName = new QLineEdit(PanelMain);
  edApplicationName->setObjectName(QStringLiteral("edApplicationName"));
  edApplicationName->setReadOnly(true);
  extensionRow->addWidget(cbFileExtension);
  extensionRow->addWidget(edApplicationName, 1);
  form->addRow(QStringLiteral("File extension"), extensionRow);
  edAssociatedApplication = new QLineEdit(PanelMain);
  edAssociatedApplication->setObjectName(QStringLiteral("edAssociatedApplication"));
  edAssociatedApplication->setReadOnly(true);
  form->addRow(QStringLiteral("Associated application"), edAssociatedApplication);
  layout->addLayout(form);
  auto* buttons = new QHBoxLayout;
  btnGetApplication = new QPushButton(QStringLiteral("Get application"), PanelMain);
  btnAssociate = new QPushButton(QStringLiteral("Associate current application with selected extension"), PanelMain);
  // Push buttons in a dialog are auto-default, so Enter could press one of these; turning that off
  // keeps a stray Enter from changing the association.
  for (QPushButton* b : {btnGetApplication, btnAssociate}) {
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  buttons->addStretch(1);
  layout->addLayout(buttons);
  layout->addStretch(1);

  connect(cbFileExtension, &QComboBox::currentTextChanged, this,
          [this](const QString& text) { edApplicationName->setText(VeskAssociateAppWithFileExtClass::ApplicationName(text)); });
  connect(btnGetApplication, &QPushButton::clicked, this, [this] { GetApplication(); });
  connect(btnAssociate, &QPushButton::clicked, this, [this] { AssociateCurrentApplication(); });
  // The items were added before the signal was connected, so the first extension's name has to be
  // filled in by hand.
  edApplicationName->setText(VeskAssociateAppWithFileExtClass::ApplicationName(cbFileExtension->currentText()));
  resize(560, 200);
}

void TFormVeskAssociateAppWithFileExtEditor::GetApplication() {
  // An empty field is the answer when no program is registered for the extension.
  edAssociatedApplication->setText(associations.GetApplication(cbFileExtension->currentText()));
}

void TFormVeskAssociateAppWithFileExtEditor::AssociateCurrentApplication() {
  const QString extension = cbFileExtension->currentText().trimmed();
  QString error;
  // The full path of the running executable is registered, so a copy started from another folder
  // registers that other path.
  if (associations.Associate(extension, QCoreApplication::applicationFilePath(), &error)) return;
  // Not a silent failure: the desktop keeps its old association.
  const VeskDimmerSettings dimmer = DimmerSettingsOf(veskSystemData());
  ShowMessageDialog(this, veskSystemData() ? &dimmer : nullptr,
                    QStringLiteral("The application could not be associated with ") + extension +
                        QStringLiteral(".\n") + error);
}

/*
 * Runs a small modal dialog for one name and, in AskForName, repeats it until the caller's check
 * accepts the result. The dialog's public fields are its parameters: exec() copies them into the
 * widgets, so they must be set before it, and accept() writes newName back. After a cancel newName
 * still holds the text that was passed in.
 */
#include "VeskRename.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <functional>

#include "VeskAddictSpellEdit.h"
#include "VeskSystemData.h"

TFormVeskRename::TFormVeskRename(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FormVeskRename"));
  auto* layout = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  lbName = new QLabel(this);
  ebName = new QLineEdit(this);
  ebName->setObjectName(QStringLiteral("ebName"));
  ebName->setMinimumWidth(220);
  row->addWidget(lbName);
  row->addSpacing(8);
  row->addWidget(ebName, 1);
  layout->addLayout(row);
  auto* buttons = new QHBoxLayout;
  btnSpellCheck = new QPushButton(QStringLiteral("Spelling"), this);
  btnSpellCheck->setObjectName(QStringLiteral("btnSpellCheck"));
  // Return in the name presses OK, never a check of the spelling.
  btnSpellCheck->setAutoDefault(false);
  btnSpellCheck->hide();
  buttons->addWidget(btnSpellCheck);
  buttons->addStretch(1);
  btnOK = new QPushButton(QStringLiteral("&OK"), this);
  btnCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  buttons->addWidget(btnOK);
  buttons->addWidget(btnCancel);
  layout->addLayout(buttons);
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(btnSpellCheck, &QPushButton::clicked, this, [this] { SpellCheckEdits(this, {ebName}, true); });
}

int TFormVeskRename::exec() {
  setWindowTitle(formCaption);
  lbName->setText(labelCaption);
  ebName->setText(newName);
  // Takes both the caller's flag and the setting; AskForName leaves the flag off.
  const bool upper = upperCase && veskSystemData && veskSystemData->systemData.SaveMarkNameInUC;
  // textEdited comes from the user's typing and not from setText, so the handler does not trigger
  // itself. setText moves the cursor to the end, hence the restore: a "b" typed between A and C
  // gives "ABC" with the cursor still after the B.
  if (upper)
    connect(ebName, &QLineEdit::textEdited, this, [this](const QString& t) {
      const int at = ebName->cursorPosition();
      ebName->setText(t.toUpper());
      ebName->setCursorPosition(at);
    });
  btnOK->setDefault(!(veskSystemData && veskSystemData->systemData.ReturnIsTab));
  btnSpellCheck->setVisible(doSpellCheck);
  return QDialog::exec();
}

void TFormVeskRename::accept() {
  // Runs before the text is read, so that corrections made in the edit reach newName.
  if (doSpellCheck && veskSystemData && veskSystemData->systemData.DoSpellCheck) SpellCheckEdits(this, {ebName}, false);
  newName = ebName->text().trimmed();
  QDialog::accept();
}

QString AskForName(QWidget* parent, const QString& caption, const QString& label, const QString& proposed,
                   VeskSystemDataClass* settings, const std::function<bool(const QString&)>& accept,
                   bool doSpellCheck) {
  QString name = proposed;
  for (;;) {
    // A new dialog for each round, opened with the refused name so the user can correct it.
    TFormVeskRename dialog(parent);
    dialog.formCaption = caption;
    dialog.labelCaption = label;
    dialog.newName = name;
    dialog.veskSystemData = settings;
    dialog.doSpellCheck = doSpellCheck;
    if (dialog.exec() != QDialog::Accepted) return {};
    name = dialog.newName;
    // An empty name reaches accept as well; if accept takes it, the caller cannot tell the result
    // from a cancel.
    if (accept(name)) return name;
  }
}

/*
 * Fills a small dialog with two version texts and hands a download address to the browser on
 * request. The caller sets the public texts and address before showing it: the show event copies
 * the texts into the labels, while the address is read only at the click.
 */
#include "VeskUpdateEditor.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "VeskMessageDialogs.h"
#include "VeskMessageForm.h"

TFormVeskUpdateEditor::TFormVeskUpdateEditor(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Update editor"));
  auto* layout = new QVBoxLayout(this);
  auto* box = new QGroupBox(QStringLiteral(" Version info "), this);
  auto* grid = new QGridLayout(box);
  lbYourVersion = new QLabel(box);
  lbYourVersion->setObjectName(QStringLiteral("lbYourVersion"));
  lbCurrentVersion = new QLabel(box);
  lbCurrentVersion->setObjectName(QStringLiteral("lbCurrentVersion"));
  grid->addWidget(new QLabel(QStringLiteral("Your version"), box), 0, 0);
  grid->addWidget(lbYourVersion, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("Current version"), box), 1, 0);
  grid->addWidget(lbCurrentVersion, 1, 1);
  layout->addWidget(box);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  btnUpdate = new QPushButton(QStringLiteral("Update"), this);
  // Keeps Return from pressing Update even when it has the focus; the key goes to Close, the
  // default button.
  btnUpdate->setAutoDefault(false);
  btnClose = new QPushButton(QStringLiteral("&Close"), this);
  btnClose->setDefault(true);
  buttons->addWidget(btnUpdate);
  buttons->addWidget(btnClose);
  layout->addLayout(buttons);
  // Closing ends with Accepted, so that result does not tell whether Update was pressed.
  connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
  // The result is dropped here: the dialog stays open whether or not the page opened.
  connect(btnUpdate, &QPushButton::clicked, this, [this] { btnUpdateClick(); });
}

void TFormVeskUpdateEditor::showEvent(QShowEvent* event) {
  // Copied at each show, so a text changed while the dialog is up appears only at the next one.
  lbYourVersion->setText(curVersionInfo);
  lbCurrentVersion->setText(newVersionInfo);
  btnUpdate->setVisible(true);
  // The texts arrive after the size was first worked out.
  adjustSize();
  QDialog::showEvent(event);
  PlaceFormOnMainMonitor(this, VeskMainWindow(), 4, Qt::WindowNoState);
}

bool TFormVeskUpdateEditor::btnUpdateClick() {
  if (OpenWebPage(downloadPage.toString())) return true;
  ShowMessageNoDimmer(QStringLiteral("The download page \"") + downloadPage.toString() +
                      QStringLiteral("\" could not be opened."));
  return false;
}

/*
 * Builds the frame shared by the editors: PanelMain, which derived forms fill, above the OK,
 * Cancel and Help buttons. OK runs through the virtual ActionOKExecute, where a derived form can
 * save or check before calling the base to close. Cancel goes straight to reject. The settings
 * decide whether Return presses OK, so the default button is set again whenever they change or the
 * form is shown.
 */
#include "VeskBaseEditor.h"

#include <QHBoxLayout>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "VeskMessageDialogs.h"
#include "VeskMessageForm.h"
#include "VeskSystemData.h"

TFormVeskBaseEditor::TFormVeskBaseEditor(QWidget* parent) : TFormVeskBaseEmptyEditor(parent) {
  auto* layout = new QVBoxLayout(this);
  PanelMain = new QFrame(this);
  PanelMain->setObjectName(QStringLiteral("PanelMain"));
  PanelMain->setFrameShape(QFrame::StyledPanel);
  layout->addWidget(PanelMain, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  btnOK = new QPushButton(QStringLiteral("&OK"), this);
  btnCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  btnHelp = new QPushButton(QStringLiteral("&Help"), this);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  btnCancel->setObjectName(QStringLiteral("btnCancel"));
  btnHelp->setObjectName(QStringLiteral("btnHelp"));
  buttons->addWidget(btnOK);
  buttons->addWidget(btnCancel);
  buttons->addWidget(btnHelp);
  layout->addLayout(buttons);
  connect(btnOK, &QPushButton::clicked, this, [this] { ActionOKExecute(); });
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(btnHelp, &QPushButton::clicked, this, [this] {
    if (helpAvailable()) OpenEditorHelp(helpKeyword);
  });
  btnHelp->setEnabled(helpAvailable());
  UpdateDefaultButton();
}

void TFormVeskBaseEditor::setVeskSystemData(VeskSystemDataClass* settings) {
  TFormVeskBaseEmptyEditor::setVeskSystemData(settings);
  UpdateDefaultButton();
}

void TFormVeskBaseEditor::UpdateDefaultButton() {
  // When Return moves between fields, OK must not be the default button, or Return would close the
  // dialog.
  const bool returnIsTab = veskSystemData() && veskSystemData()->systemData.ReturnIsTab;
  btnOK->setDefault(!returnIsTab);
  btnOK->setAutoDefault(!returnIsTab);
  btnCancel->setAutoDefault(false);
  btnHelp->setAutoDefault(false);
}

void TFormVeskBaseEditor::ActionOKExecute() {
  // Moving the focus makes the field being left run its check at once, which can clear validEntry
  // before the next line reads it.
  if (!btnOK->hasFocus() && btnOK->isVisible()) btnOK->setFocus(Qt::OtherFocusReason);
  if (validEntry) accept();
}

bool TFormVeskBaseEditor::CloseAnyway() {
  const VeskDimmerSettings dimmer = DimmerSettingsOf(veskSystemData());
  if (MessageDialogDimmed(this, &dimmer, QStringLiteral("Do you want to close this editor anyway?"),
                          VeskMsgDlgType::mtConfirmation, mbYes | mbNo, helpKeyword) == mrYes)
    return true;
  // Staying open turns validation back on and notifies the form of the change.
  ignoreValidate = false;
  DoOnIgnoreValidateChanged();
  return false;
}

void TFormVeskBaseEditor::resizeEvent(QResizeEvent* event) {
  TFormVeskBaseEmptyEditor::resizeEvent(event);
  if (SizeWithAspect && event->oldSize().isValid() && event->size().width() != event->oldSize().width()) {
    // The height follows the width. The resize brings a second event with the same width, which
    // fails the test above, so this does not loop.
    const int h = int(event->size().width() * AspectHeight / AspectWidth);
    if (h != height()) resize(width(), h);
  }
}

void TFormVeskBaseEditor::showEvent(QShowEvent* event) {
  TFormVeskBaseEmptyEditor::showEvent(event);
  btnHelp->setEnabled(helpAvailable());
  UpdateDefaultButton();
}

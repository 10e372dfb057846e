/*
 * Wraps the shared pen frame in a dialog with OK, Cancel and Help. setLinePen passes the pen to
 * the frame and saves its state in p_Opened, showEvent fills the frame, and reject restores the
 * saved state. OK needs no copying, since the pen already holds the changes.
 */
#include "VeskPenEditorForm.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>

#include "VeskBaseEmptyEditor.h"
#include "VeskCommonDataModule.h"
#include "VeskMessageForm.h"
#include "VeskPen.h"
#include "VeskPenEditor.h"

TFormVeskPenEditor::TFormVeskPenEditor(QWidget* owner) : QDialog(owner) {
  setObjectName(QStringLiteral("FormVeskPenEditor"));
  setWindowTitle(QStringLiteral("Pen editor"));
  auto* v = new QVBoxLayout(this);
  FrameVeskPenEditor = new TFrameVeskPenEditor(this);
  FrameVeskPenEditor->setObjectName(QStringLiteral("FrameVeskPenEditor"));
  v->addWidget(FrameVeskPenEditor);
  auto* buttons = new QHBoxLayout;
  btnOK = new QPushButton(QStringLiteral("OK"), this);
  btnOK->setDefault(true);
  btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
  btnHelp = new QPushButton(QStringLiteral("Help"), this);
  buttons->addStretch(1);
  for (QPushButton* b : {btnOK, btnCancel, btnHelp}) buttons->addWidget(b);
  v->addLayout(buttons);
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(btnHelp, &QPushButton::clicked, this, [] { OpenEditorHelp(QStringLiteral("Pen_editor")); });
  // Help opens only with the program's help file beside it.
  const TVeskCommonDataModuleUnit* module = VeskCommonDataModule();
  btnHelp->setEnabled(module && !module->helpFile().isEmpty() && QFileInfo::exists(module->helpFile()));
}

TFormVeskPenEditor::~TFormVeskPenEditor() = default;

// The stream is emptied first so that it holds this pen alone. With a null pen it stays empty and
// reject restores nothing. The pen is not owned and must outlive its use here.
void TFormVeskPenEditor::setLinePen(VeskPenClass* pen) {
  p_Pen = pen;
  FrameVeskPenEditor->linePen = pen;
  p_Opened.Clear();
  if (pen) pen->SaveIt(p_Opened);
}

// Escape and the window's close button come here too, not only Cancel. The pen is restored before
// the dialog ends, so the caller finds the old values.
void TFormVeskPenEditor::reject() {
  // The frame changed the pen as the user went: the pen goes back.
  if (p_Pen && p_Opened.size() > 0) p_Pen->RestoreItAsTaken(p_Opened);
  QDialog::reject();
}

void TFormVeskPenEditor::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous shows come from the window system, such as a return from being minimised; they
  // must not move the dialog or refill the frame.
  if (event->spontaneous()) return;
  if (parentWidget()) CentreDialogOnForm(parentWidget(), this);
  FrameVeskPenEditor->DoOnShow();
}

/*
 * Fills the mark form from the mark being copied and adds a checkbox for its alternatives, which
 * stays hidden until other code shows it.
 */
#include "VeskCopyCurrentMember.h"

#include "VeskAddictSpellRichEdit.h"
#include "VeskEditControls.h"
#include "VeskMember.h"

TFormVeskCopyCurrentMember::TFormVeskCopyCurrentMember(QWidget* parent) : TFormVeskMarkFormBase(parent) {
  chbCopyAlternatives = new QCheckBox(QStringLiteral("Copy alternative marks"), PanelMain);
  chbCopyAlternatives->setObjectName(QStringLiteral("chbCopyAlternatives"));
  chbCopyAlternatives->hide();
  PanelModule->addWidget(chbCopyAlternatives);
}

void TFormVeskCopyCurrentMember::InitialiseControls() {
  TFormVeskMarkFormBase::InitialiseControls();
  setWindowTitle(QStringLiteral("Copy current mark editor"));
  FillSchedules(p_VeskMember ? p_VeskMember->memberSchedule() : nullptr);
  // Without a mark the schedules are still filled, from a null selection, and the description and
  // notes keep what the base form gave them.
  if (!p_VeskMember) return;
  cbDescription->setEditText(p_VeskMember->description());
  SetRichEditEncodedText(p_VeskMember->note(), rebNotes);
}

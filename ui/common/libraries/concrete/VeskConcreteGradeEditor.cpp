/*
 * Edits the strength of one concrete grade and writes an accepted value straight into
 * materialGrade, which the caller sets before InitialiseControls. StrengthRule serves twice: it
 * colours the text while it is typed, and LeaveStrength uses it to store or refuse the value
 * before showing the stored one again. OK takes text still being typed before handing over to the
 * base class.
 */
#include "VeskConcreteGradeEditor.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "ConcreteMaterialGrade.h"
#include "VeskLabel.h"
#include "VeskTextUtils.h"
#include "VeskTimberManufacturedCodeEditor.h"

TFormVeskConcreteGradeEditor::TFormVeskConcreteGradeEditor(QWidget* parent) : TFormVeskLibraryDialog(parent) {
  spanMaterialType = smt_Concrete;
  asksOnCancel = false;
  setWindowTitle(QStringLiteral("Concrete grade editor"));
  resize(394, 219);
  auto* layout = new QVBoxLayout(PanelMain);
  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel(QStringLiteral("Compressive strength"), PanelMain));
  ebStrength = new QLineEdit(PanelMain);
  ebStrength->setObjectName(QStringLiteral("ebStrength"));
  ebStrength->setToolTip(QStringLiteral("Compressive strength"));
  ebStrength->setFixedWidth(80);
  row->addWidget(ebStrength);
  lblUnit = new TVeskLabel(QStringLiteral("MPa"), PanelMain);
  row->addWidget(lblUnit);
  row->addStretch(1);
  layout->addLayout(row);
  layout->addStretch(1);
  sbStatus->hide();
  ebStrength->installEventFilter(this);
  connect(ebStrength, &QLineEdit::textEdited, this,
          [this] { ColourNumberEntry(ebStrength, StrengthRule(), veskSystemData()); });
  connect(ebStrength, &QLineEdit::editingFinished, this, [this] { LeaveStrength(); });
}

TVeskNumberRule TFormVeskConcreteGradeEditor::StrengthRule() {
  return TVeskNumberRule::Between(QStringLiteral("Compressive Strength"), 0.01, 100);
}

QString TFormVeskConcreteGradeEditor::StoredText() const {
  return materialGrade ? FormatFloatDecimals(1, 1, materialGrade->strength(), 0) : QString();
}

void TFormVeskConcreteGradeEditor::InitialiseControls() {
  TFormVeskLibraryDialog::InitialiseControls();
  // Taken before the box can be edited, because LeaveStrength writes into the live grade.
  TakeSnapshot(libraryOfFamily().currentMaterialUndoKind(), false);
  ebStrength->setText(StoredText());
  // The modified flag tells ActionOKExecute that typed text is waiting, so text put there by code
  // must not raise it.
  ebStrength->setModified(false);
  ebStrength->setEnabled(materialGrade && !libraryReadOnly());
}

bool TFormVeskConcreteGradeEditor::LeaveStrength() {
  // Without a grade or in a read-only library nothing is stored and the text is left alone.
  if (!materialGrade || libraryReadOnly()) return false;
  double value = 0;
  const auto exit =
      LeaveNumberEntry(ebStrength, StrengthRule(), materialGrade->strength(), StoredText(), EntryTeller(), value);
  if (exit == TVeskNumberRule::Exit::Accepted) materialGrade->setStrength(value);
  // Accepted or refused, the box ends up with the stored strength in its display format.
  ebStrength->setText(StoredText());
  ebStrength->setModified(false);
  return exit == TVeskNumberRule::Exit::Accepted;
}

void TFormVeskConcreteGradeEditor::ActionOKExecute() {
  // The value still being typed is taken (or refused) first.
  if (ebStrength->isModified()) LeaveStrength();
  TFormVeskLibraryDialog::ActionOKExecute();
}

bool TFormVeskConcreteGradeEditor::eventFilter(QObject* watched, QEvent* event) {
  // The focus change is only observed here and then passed on, so the box still gets the event.
  if (watched == ebStrength && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
    HighlightUnitLabel(veskSystemData(), ebStrength, lblUnit, event->type() == QEvent::FocusIn);
  return TFormVeskLibraryDialog::eventFilter(watched, event);
}

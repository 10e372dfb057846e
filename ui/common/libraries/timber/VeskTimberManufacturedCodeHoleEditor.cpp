/*
 * Edits the hole data of one code: a tick for whether holes apply and three lengths in
 * millimetres. Typing only colours a box; its value reaches the code in ebExit, which eventFilter
 * calls when the box loses focus, while the tick is written at once. The limits for spacing and
 * diameter are asked of the code at each check, so one value can change what is valid for another.
 * materialCode must be set before InitialiseControls, which takes the undo snapshot and fills the
 * boxes.
 */
#include "VeskTimberManufacturedCodeHoleEditor.h"

#include <QEvent>
#include <QGridLayout>

#include "TimberZorIredCode.h"
#include "VeskEditControls.h"
#include "VeskEditorsCommand.h"
#include "VeskMessageDialogs.h"
#include "VeskMessages.h"
#include "VeskNumberEntry.h"
#include "VeskTimberManufacturedCodeEditor.h"

using HoleRules = VeskManufacturedCodeRules;

TFormVeskTimberManufacturedCodeHoleEditor::TFormVeskTimberManufacturedCodeHoleEditor(QWidget* parent)
    : TFormVeskLibraryDialog(parent) {
  setObjectName(QStringLiteral("FormVeskTimberManufacturedCodeHoleEditor"));
  setWindowTitle(QStringLiteral("Timber manufactured code hole editor"));
  asksOnCancel = false;
  auto* g = new QGridLayout(PanelMain);
  chbHoleApply = new QCheckBox(QStringLiteral("Apply holes"), PanelMain);
  chbHoleApply->setObjectName(QStringLiteral("chbHoleApply"));
  chbHoleApply->setToolTip(QStringLiteral("Apply holes"));
  g->addWidget(chbHoleApply, 0, 1);
  auto box = [&](int row, const char* name, const QString& label, const QString& hint, QLabel*& unit) {
    auto* edit = new QLineEdit(PanelMain);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setToolTip(hint);
    edit->installEventFilter(this);
    unit = new QLabel(QStringLiteral("mm"), PanelMain);
    g->addWidget(new QLabel(label, PanelMain), row, 0);
    g->addWidget(edit, row, 1);
    g->addWidget(unit, row, 2);
    // textEdited comes from the user's typing and not from setText, so filling a box in code does
    // not run this check. The edit pointer is captured by value because the local variable is gone
    // when the signal arrives.
    connect(edit, &QLineEdit::textEdited, this, [this, edit] {
      if (!materialCode) return;
      const bool ok = HoleRules::CheckHoleBox(BoxOf(edit), edit->text(), materialCode->holeSpacingMin(),
                                              materialCode->holeDepthMax())
                          .valid;
      ShowEditErrorState(edit, !ok, veskSystemData());
    });
    return edit;
  };
  ebHoleEndOffset =
      box(1, "ebHoleEndOffset", QStringLiteral("Hole end offset"), QStringLiteral("Hole End Offset"), lbHoleEndOffset);
  ebHoleSpacing =
      box(2, "ebHoleSpacing", QStringLiteral("Hole spacing"), QStringLiteral("Hole Spacing"), lbHoleSpacing);
  ebHoleDepth = box(3, "ebHoleDepth", QStringLiteral("Hole diameter"), QStringLiteral("Hole Depth"), lbHoleDepth);
  g->setRowStretch(4, 1);
  connect(chbHoleApply, &QCheckBox::clicked, this, [this](bool on) {
    if (materialCode) materialCode->setHoleApply(on);
  });
  for (QPushButton* b : {btnOK, btnCancel}) {
    connect(b, &QPushButton::pressed, this, [this] { btnMouseActivate(); });
    connect(b, &QPushButton::released, this, [this] { btnMouseUp(); });
  }
  resize(394, 219);
}

void TFormVeskTimberManufacturedCodeHoleEditor::InitialiseControls() {
  TFormVeskLibraryDialog::InitialiseControls();
  // Taken before any box can write, so it holds the material as it was on opening.
  TakeSnapshot(urest_TimberMaterial);
  const bool on = materialCode != nullptr;
  // Without a code nothing can be edited or confirmed; Cancel is left out of the list and stays as
  // it is.
  for (QWidget* w : std::initializer_list<QWidget*>{chbHoleApply, ebHoleEndOffset, ebHoleSpacing, ebHoleDepth, btnOK})
    w->setEnabled(on);
  if (on) {
    SetCheckBoxSilently(chbHoleApply, materialCode->holeApply() ? Qt::Checked : Qt::Unchecked);
    ebHoleEndOffset->setText(QString::number(materialCode->holeEndOffset()));
    ebHoleSpacing->setText(QString::number(materialCode->holeSpacing()));
    ebHoleDepth->setText(QString::number(materialCode->holeDepth()));
    ShowSpacingState();
  }
  ShowLibraryState();
}

// Any box other than spacing and diameter counts as the end offset, so pass only the three boxes
// of this dialog.
VeskManufacturedCodeRules::HoleBox TFormVeskTimberManufacturedCodeHoleEditor::BoxOf(const QLineEdit* edit) const {
  if (edit == ebHoleSpacing) return HoleRules::hb_Spacing;
  return edit == ebHoleDepth ? HoleRules::hb_Diameter : HoleRules::hb_EndOffset;
}

// Reads materialCode without a test; the caller has to make sure there is one.
std::int32_t TFormVeskTimberManufacturedCodeHoleEditor::StoredValue(VeskManufacturedCodeRules::HoleBox box) const {
  switch (box) {
    case HoleRules::hb_Spacing:
      return materialCode->holeSpacing();
    case HoleRules::hb_Diameter:
      return materialCode->holeDepth();
    default:
      return materialCode->holeEndOffset();
  }
}

// Null for any other object, which eventFilter uses to tell whether the watched object is one of
// the three boxes.
QLabel* TFormVeskTimberManufacturedCodeHoleEditor::UnitOf(const QObject* edit) const {
  if (edit == ebHoleEndOffset) return lbHoleEndOffset;
  if (edit == ebHoleSpacing) return lbHoleSpacing;
  return edit == ebHoleDepth ? lbHoleDepth : nullptr;
}

bool TFormVeskTimberManufacturedCodeHoleEditor::eventFilter(QObject* watched, QEvent* event) {
  const bool in = event->type() == QEvent::FocusIn;
  if ((in || event->type() == QEvent::FocusOut) && UnitOf(watched))
    HighlightUnitLabel(veskSystemData(), static_cast<QWidget*>(watched), UnitOf(watched), in);
  if (event->type() == QEvent::FocusOut)
    for (QLineEdit* e : {ebHoleEndOffset, ebHoleSpacing, ebHoleDepth})
      if (watched == e) ebExit(e);
  // The event is passed on even after ebExit, because the box must still handle its own loss of
  // focus.
  return TFormVeskLibraryDialog::eventFilter(watched, event);
}

void TFormVeskTimberManufacturedCodeHoleEditor::ebExit(QLineEdit* edit) {
  if (!materialCode) return;
  const HoleRules::HoleBox box = BoxOf(edit);
  const VeskCodeCellVerdict v =
      HoleRules::CheckHoleBox(box, edit->text(), materialCode->holeSpacingMin(), materialCode->holeDepthMax());
  if (v.valid) {
    // The cast drops a fraction: if 45.7 passes the check, 45 is stored, and the box is then
    // rewritten to show 45.
    const auto value = std::int32_t(v.value);
    if (box == HoleRules::hb_Spacing)
      materialCode->setHoleSpacing(value);
    else if (box == HoleRules::hb_Diameter)
      materialCode->setHoleDepth(value);
    else
      materialCode->setHoleEndOffset(value);
  } else if (!ignoreValidate) {
    const VeskDimmerSettings dimmer = DimmerSettingsOf(veskSystemData());
    ShowMessageDialog(this, &dimmer, v.message, QStringLiteral("SteelDesignSectionProperties"));
  }
  // Runs for good and bad entries alike. A refused text is replaced by the value the code still
  // holds, so box and code agree again.
  edit->setText(QString::number(StoredValue(box)));
  ShowEditErrorState(edit, false, veskSystemData());
  // A new diameter moves the smallest spacing: the stored spacing shows
  // whether it still fits.
  ShowSpacingState();
  // Cleared last, so the flag silences the message for this one exit only.
  ignoreValidate = false;
}

// Both bounds are allowed: with a smallest spacing of 120, the values 119 and 1001 are marked, 120
// and 1000 are not. It needs a code, so callers test materialCode first.
void TFormVeskTimberManufacturedCodeHoleEditor::ShowSpacingState() {
  const std::int32_t spacing = materialCode->holeSpacing();
  ShowEditErrorState(ebHoleSpacing, spacing < materialCode->holeSpacingMin() || spacing > 1000, veskSystemData());
}

void TFormVeskTimberManufacturedCodeHoleEditor::ActionOKExecute() {
  if (!materialCode) return;
  // When OK is triggered from the keyboard, the focus may still be in a box. Moving it makes that
  // box run ebExit, so its text is stored before Validate looks at the code.
  if (!btnOK->hasFocus() && btnOK->isVisible()) btnOK->setFocus(Qt::OtherFocusReason);
  // A failed check ends here only if the user chooses to stay; otherwise saving goes on as after a
  // good one, and the dialog closes only if the save succeeds.
  if (!materialCode->Validate(this, veskSystemData(), true) && !CloseAnywayAfterFailedCheck(this)) return;
  if (SaveLibraryAtOK()) accept();
}

/*
 * Lets the user pick one of the timber library's laminations and shows its factor and a fixed note
 * on the method. The choice travels as a pointer: the Run function takes it from the shared
 * hand-over record, InitialiseControls selects it in the list, cbLaminationClick keeps it in step
 * with the list, and OK puts it back in the record. Neither the library nor the span is written
 * here.
 */
#include "VeskTimberLaminationEditor.h"

#include <QGridLayout>
#include <QLabel>

#include "VeskCompDialogLaunchers.h"
#include "VeskCompInputEditor.h"
#include "VeskCompSpanSectionDialogs.h"
#include "VeskMaterialCollection.h"
#include "VeskModel.h"
#include "VeskTimberLamination.h"
#include "VeskTimberMaterialCollection.h"

namespace {
// Indexed by the integer value of the lamination type, as are the notes below. Both arrays must
// keep that order and the length of 6 that the two lookups test for.
const char* const kListTexts[] = {"None", "Nailed", "Bolted or Screwed", "Connected", "Glued", "Composite"};
const char* const kNotesTexts[] = {
    "Multiple members are not connected together",
    "Nail laminate with 75x3.15 dia nails at 300 c/c staggered both sides UNO",
    "Members are bolted or screwed together",
    "Proprietory Shear connectors or rings",
    "Multiple members are glued together",
    "Composite Action - connection by others",
};
}  // namespace

// A type outside 0 to 5 gives an empty text instead of reading past the array, so an unfamiliar
// library entry is still listed, but without a name.
QString TFormVeskTimberLaminationEditor::ListText(int type) {
  return type >= 0 && type < 6 ? QString::fromLatin1(kListTexts[type]) : QString();
}
QString TFormVeskTimberLaminationEditor::NotesText(int type) {
  return type >= 0 && type < 6 ? QString::fromLatin1(kNotesTexts[type]) : QString();
}

TFormVeskTimberLaminationEditor::TFormVeskTimberLaminationEditor(QWidget* parent)
    : TFormVeskCompSectionDataEditor(parent) {
  setObjectName(QStringLiteral("FormVeskTimberLaminationEditor"));
  setWindowTitle(QStringLiteral("Timber lamination"));
  helpKeyword = QStringLiteral("CC_TimberLamination");
  auto* grid = new QGridLayout(PanelMain);
  cbLamination = new QComboBox(PanelMain);
  cbLamination->setObjectName(QStringLiteral("cbLamination"));
  cbLamination->setToolTip(QStringLiteral("Select a lamination type to use"));
  ebLaminationValue = MakeEdit(QStringLiteral("ebLaminationValue"),
                               QStringLiteral("This value is used to modify Lay of the member before determining K12"));
  ebLaminationValue->setReadOnly(true);
  rebNotes = new QPlainTextEdit(PanelMain);
  rebNotes->setObjectName(QStringLiteral("rebNotes"));
  rebNotes->setReadOnly(true);
  rebNotes->setToolTip(QStringLiteral("Add any notes applicable to the lamination method defined."));
  rebNotes->setMaximumHeight(60);
  grid->addWidget(new QLabel(QStringLiteral("Type "), PanelMain), 0, 0);
  grid->addWidget(cbLamination, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("Value "), PanelMain), 1, 0);
  grid->addWidget(ebLaminationValue, 1, 1);
  grid->addWidget(new QLabel(QStringLiteral("Notes"), PanelMain), 2, 0);
  grid->addWidget(rebNotes, 2, 1);
  // The activated signal comes from the user's choice and not from setCurrentIndex, which is why
  // InitialiseControls calls the handler itself.
  connect(cbLamination, &QComboBox::activated, this, [this] { cbLaminationClick(); });
}

void TFormVeskTimberLaminationEditor::InitialiseControls() {
  TFormVeskCompSectionDataEditor::InitialiseControls();
  // No snapshot: nothing is changed here.
  cbLamination->clear();
  // If the model is not of this class, or has no libraries, timber ends up null and the list stays
  // empty.
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  VeskTimberMaterialCollectionClass* timber =
      job && job->materialLibraries() ? job->materialLibraries()->timberCollection() : nullptr;
  // Library laminations are numbered from 1 up to and including the count. The test for timber
  // sits in the condition, so a missing collection skips the loop.
  for (int i = 1; timber && i <= timber->numberOfLaminations(); ++i) {
    VeskTimberLaminationClass* entry = timber->GetLamination(i);
    cbLamination->addItem(ListText(int(entry->laminationType())), QVariant::fromValue(static_cast<void*>(entry)));
  }
  // Entries are matched by address, not by type or factor: a lamination object that is not in this
  // library counts as not found. The first entry is then selected, so OK can return a lamination
  // where none was set before. With an empty list the index stays -1.
  int index = cbLamination->findData(QVariant::fromValue(static_cast<void*>(lamination)));
  if (index < 0 && cbLamination->count() > 0) index = 0;
  cbLamination->setCurrentIndex(index);
  cbLaminationClick();
}

// With nothing selected the choice becomes null, and the value and notes keep their present text.
void TFormVeskTimberLaminationEditor::cbLaminationClick() {
  if (cbLamination->currentIndex() < 0) {
    lamination = nullptr;
    return;
  }
  lamination = static_cast<VeskTimberLaminationClass*>(cbLamination->currentData().value<void*>());
  if (!lamination) return;
  // Two decimals are for display, so 1.5 reads "1.50"; the entry keeps its full value.
  ebLaminationValue->setText(QString::number(lamination->laminationFactor(), 'f', 2));
  rebNotes->setPlainText(NotesText(int(lamination->laminationType())));
}

bool RunTimberLaminationEditor(const VeskCompDialogHost& host, VeskCompMemberClass*) {
  TFormVeskTimberLaminationEditor dialog(host.owner);
  VeskCompSectionHandOver& handOver = CompSectionHandOver();
  // Set before the controls are filled, because InitialiseControls looks for this entry in the
  // list.
  dialog.lamination = handOver.lamination;
  dialog.InitialiseData(host.job, host.model, host.settings);
  // After Cancel the hand-over record keeps the lamination it came with, whatever was picked in
  // the list meanwhile.
  if (dialog.exec() != QDialog::Accepted) return false;
  // This points at the library's own entry, not a copy, and is null if the library offered none.
  handOver.lamination = dialog.lamination;
  return true;
}

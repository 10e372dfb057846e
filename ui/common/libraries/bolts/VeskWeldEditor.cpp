/*
 * Shows one weld of the weld library at a time and writes an edit straight into it when a box is
 * left or a list entry is chosen. The pointer weld is the state the rest turns on: SelectWeld
 * refills the name list, settles which weld is current and calls ShowWeld, which loads the boxes
 * and ends in UpdateActions. Adding, deleting, renaming, sorting and the return from a cancelled
 * child dialog finish through SelectWeld, so the rows are rebuilt from the library as it then
 * stands. p_Filling is raised while code fills the boxes. InitialiseControls takes the snapshot
 * before edits begin; OK takes the two text boxes first, then checks and saves.
 */
#include "VeskWeldEditor.h"

#include <QApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>

#include "ConnectionLibraryTypes.h"
#include "VeskEditorsCommand.h"
#include "VeskExceptions.h"
#include "VeskMessageDialogs.h"
#include "VeskModel.h"
#include "VeskNumberEntry.h"
#include "VeskRename.h"
#include "VeskSavingInProgress.h"
#include "VeskSystemData.h"
#include "VeskWeldCollection.h"
#include "VeskWeldListOrderEditor.h"

namespace {
// Both ends are allowed: LeaveTensileStress stores 10 and 1000 and refuses 9 and 1001, and the
// same pair is named in its message.
constexpr int kLowestStress = 10, kHighestStress = 1000;  // MPa
}

TFormVeskWeldEditor::TFormVeskWeldEditor(QWidget* parent) : TFormVeskConnectionLibraryDialog(parent) {
  setWindowTitle(QStringLiteral("Vesk weld editor"));
  auto* grid = new QGridLayout(PanelMain);
  auto* form = new QFormLayout;
  cbWeldName = new QComboBox(PanelMain);
  // With this policy a right click emits customContextMenuRequested, connected below to the sort
  // menu, instead of opening a menu of the widget's own.
  cbWeldName->setContextMenuPolicy(Qt::CustomContextMenu);
  ebDescription = new QLineEdit(PanelMain);
  ebDescription->setMaxLength(80);
  ebTensileStress = new QLineEdit(PanelMain);
  cbWeldType = new QComboBox(PanelMain);
  // The enum value travels as item data. The handlers and ShowWeld go by that value, so captions
  // and row order can change without touching stored welds.
  cbWeldType->addItem(QStringLiteral("Fillet"), int(wst_Fillet));
  cbWeldType->addItem(QStringLiteral("FS Butt"), int(wst_FSButt));
  cbWeldCategory = new QComboBox(PanelMain);
  cbWeldCategory->addItem(QStringLiteral("SP"), int(wct_SP));
  cbWeldCategory->addItem(QStringLiteral("GP"), int(wct_GP));
  sebMinSize = new QSpinBox(PanelMain);
  sebMaxSize = new QSpinBox(PanelMain);
  // A QSpinBox clamps what it is given, so the 0 that ShowWeld passes when there is no weld
  // appears as 1 in the disabled box.
  for (QSpinBox* s : {sebMinSize, sebMaxSize}) s->setRange(1, 20);
  form->addRow(QStringLiteral("Weld name"), cbWeldName);
  form->addRow(QStringLiteral("Description"), ebDescription);
  form->addRow(QStringLiteral("Tensile stress (MPa)"), ebTensileStress);
  form->addRow(QStringLiteral("Weld type"), cbWeldType);
  form->addRow(QStringLiteral("Minimum size (mm)"), sebMinSize);
  form->addRow(QStringLiteral("Maximum size (mm)"), sebMaxSize);
  form->addRow(QStringLiteral("Weld category"), cbWeldCategory);
  grid->addLayout(form, 0, 0, 1, 4);
  btnAdd = new QPushButton(QStringLiteral("&Add"), PanelMain);
  btnCopy = new QPushButton(QStringLiteral("Co&py"), PanelMain);
  btnDelete = new QPushButton(QStringLiteral("&Delete"), PanelMain);
  btnRename = new QPushButton(QStringLiteral("&Rename"), PanelMain);
  int column = 0;
  for (QPushButton* b : {btnAdd, btnCopy, btnDelete, btnRename}) grid->addWidget(b, 1, column++);
  sbFileName = new QStatusBar(PanelMain);
  sbFileName->setSizeGripEnabled(false);
  sbFileName->addWidget(new QLabel(QStringLiteral("Weld data file"), sbFileName));
  grid->addWidget(sbFileName, 2, 0, 1, 4);

  ppmSort = new QMenu(this);
  // The position of a text is the order handed to SortWelds, so these three must stay in this
  // sequence.
  const char* sortTexts[] = {"Sort ascending", "Sort descending", "Sort in user order"};
  for (int i = 0; i < 3; ++i) {
    sortActions[i] = ppmSort->addAction(QLatin1String(sortTexts[i]));
    // No action group keeps the ticks exclusive. SortWelds sets all three itself, which also puts
    // back the tick that Qt takes away when the order already in force is clicked again.
    sortActions[i]->setCheckable(true);
    connect(sortActions[i], &QAction::triggered, this, [this, i] { SortWelds(i); });
  }
  ppmSort->addSeparator();
  ActionEditWeldListOrder = ppmSort->addAction(QStringLiteral("Edit weld list order..."), this,
                                               [this] { EditWeldListOrder(); });
  connect(cbWeldName, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { ppmSort->popup(cbWeldName->mapToGlobal(at)); });
  connect(cbWeldName, &QComboBox::currentIndexChanged, this, [this] {
    // This signal also comes when code clears, fills or selects in the list; without the test,
    // weld would follow each passing row.
    if (p_Filling) return;
    // With no current row the data is an invalid QVariant, which reads as a null pointer, so
    // ShowWeld then empties the boxes.
    weld = static_cast<VeskWeldClass*>(cbWeldName->currentData().value<void*>());
    ShowWeld();
  });
  // editingFinished comes on Enter or when the focus leaves, so half-typed text is not stored on
  // each key. ActionOKExecute covers a box that still has the focus.
  connect(ebDescription, &QLineEdit::editingFinished, this, [this] { LeaveDescription(); });
  connect(ebTensileStress, &QLineEdit::editingFinished, this, [this] { LeaveTensileStress(); });
  // activated is emitted for a choice by the user and not for setCurrentIndex, so these two
  // handlers need no test of p_Filling.
  connect(cbWeldType, &QComboBox::activated, this, [this] {
    if (weld) weld->setStyle(WeldStyleTypeSet(cbWeldType->currentData().toInt()));
  });
  connect(cbWeldCategory, &QComboBox::activated, this, [this] {
    if (weld) weld->setCategory(WeldCategoryTypeSet(cbWeldCategory->currentData().toInt()));
  });
  connect(sebMinSize, &QSpinBox::editingFinished, this, [this] {
    if (weld && !p_Filling) weld->setMinSize(sebMinSize->value());
  });
  connect(sebMaxSize, &QSpinBox::editingFinished, this, [this] {
    if (weld && !p_Filling) weld->setMaxSize(sebMaxSize->value());
  });
  connect(btnAdd, &QPushButton::clicked, this, [this] { AddWeld(false); });
  connect(btnCopy, &QPushButton::clicked, this, [this] { AddWeld(true); });
  connect(btnDelete, &QPushButton::clicked, this, [this] { DeleteWeld(); });
  connect(btnRename, &QPushButton::clicked, this, [this] { RenameWeld(); });
}

// The order lives in the system settings rather than in the weld library; without settings the
// names run ascending.
int TFormVeskWeldEditor::DisplayOrder() const {
  const VeskSystemDataClass* s = veskSystemData();
  return s ? s->systemData.DisplayWeldInOrder : lsi_NameAscending;
}

void TFormVeskWeldEditor::InitialiseControls() {
  TFormVeskConnectionLibraryDialog::InitialiseControls();
  // Sorted before the snapshot is taken, so that the snapshot holds the list in the order shown on
  // opening.
  if (weldCollection) weldCollection->SortWelds(DisplayOrder());
  TakeSnapshot(urest_WeldCollection);
  for (int i = 0; i < 3; ++i) sortActions[i]->setChecked(i == DisplayOrder());
  if (VeskSystemDataClass* s = veskSystemData())
    sbFileName->addWidget(new QLabel(s->dataBaseSystemPath() + VeskWeldCollectionClass::FileName(), sbFileName), 1);
  // A weld preset by the caller is shown; null, or one that is not in the library, gives way to
  // the first weld.
  SelectWeld(weld);
}

// The library counts welds from 1 and the box counts rows from 0. Each row carries a bare pointer
// to its weld, good only until that weld is removed or the library is restored, so such a change
// must be followed by a refill.
void TFormVeskWeldEditor::FillNames() {
  p_Filling = true;
  cbWeldName->clear();
  const int n = weldCollection ? weldCollection->numberOfWelds() : 0;
  for (int i = 1; i <= n; ++i) {
    VeskWeldClass* w = weldCollection->GetWeld(i);
    cbWeldName->addItem(w->name(), QVariant::fromValue(static_cast<void*>(w)));
  }
  p_Filling = false;
}

// Finds the weld by comparing pointers, without reading through the one passed in. Null or an
// unknown pointer takes row 0; with an empty library the index stays -1, weld becomes null and the
// boxes are emptied.
void TFormVeskWeldEditor::SelectWeld(VeskWeldClass* selected) {
  FillNames();
  int index = cbWeldName->findData(QVariant::fromValue(static_cast<void*>(selected)));
  if (index < 0 && cbWeldName->count() > 0) index = 0;
  // The choice is made silently, because weld is set and ShowWeld called once just below.
  p_Filling = true;
  cbWeldName->setCurrentIndex(index);
  p_Filling = false;
  weld = index >= 0 ? static_cast<VeskWeldClass*>(cbWeldName->itemData(index).value<void*>()) : nullptr;
  ShowWeld();
}

// Loads the boxes from weld, or empties and disables them without one. Typed text that has not
// been stored yet is overwritten, so callers that want it must run the Leave methods first.
void TFormVeskWeldEditor::ShowWeld() {
  p_Filling = true;
  const bool has = weld != nullptr;
  for (QWidget* w : std::initializer_list<QWidget*>{ebDescription, ebTensileStress, cbWeldType, cbWeldCategory,
                                                    sebMinSize, sebMaxSize})
    w->setEnabled(has);
  ebDescription->setText(has ? weld->description() : QString());
  ebTensileStress->setText(has ? QString::number(weld->tensileStress()) : QString());
  // A style without a row makes findData return -1, which leaves the box blank rather than showing
  // a wrong style; the category below works alike.
  cbWeldType->setCurrentIndex(has ? cbWeldType->findData(int(weld->style())) : -1);
  cbWeldCategory->setCurrentIndex(has ? cbWeldCategory->findData(int(weld->category())) : -1);
  sebMinSize->setValue(has ? weld->minSize() : 0);
  sebMaxSize->setValue(has ? weld->maxSize() : 0);
  p_Filling = false;
  UpdateActions();
}

void TFormVeskWeldEditor::UpdateActions() {
  const bool has = weld != nullptr;
  btnAdd->setEnabled(weldCollection != nullptr);
  // OK is in this group too: after the last weld is deleted it stays disabled until a weld is
  // added.
  for (QPushButton* b : {btnCopy, btnDelete, btnRename, btnOK}) b->setEnabled(has);
  const bool several = weldCollection && weldCollection->numberOfWelds() > 1;
  for (QAction* a : sortActions) a->setEnabled(several);
  ActionEditWeldListOrder->setEnabled(several);
}

void TFormVeskWeldEditor::LeaveDescription() {
  // Leaving the box without a change does not write to the weld.
  if (weld && !p_Filling && ebDescription->text() != weld->description()) weld->setDescription(ebDescription->text());
}

// An unchanged value returns before the range test. A weld already stored with 5 MPa can thus be
// left without a message, while typing 5 over a stored 410 is refused and 410 is shown again.
void TFormVeskWeldEditor::LeaveTensileStress() {
  if (!weld || p_Filling) return;
  std::int32_t value = 0;
  const bool read = ReadVeskWholeNumber(ebTensileStress->text(), value);
  if (read && value == weld->tensileStress()) return;
  if (read && value >= kLowestStress && value <= kHighestStress) {
    weld->setTensileStress(value);
    return;
  }
  // ignoreValidate silences the message only; the refused text is still replaced by the stored
  // value below.
  if (!ignoreValidate)
    MessageDialog(VeskRangeMessage(QStringLiteral("Tensile stress"), kLowestStress, kHighestStress),
                  VeskMsgDlgType::mtError, mbOK);
  ebTensileStress->setText(QString::number(weld->tensileStress()));
}

// The weld passed as except is left out of the comparison, so a rename may keep its name or change
// just the letter case; new welds pass null. The test and the result are both trimmed, so the name
// tested is the name stored. The check reads weldCollection, which callers must have made sure of.
QString TFormVeskWeldEditor::AskName(const QString& caption, const QString& proposed, const VeskWeldClass* except) {
  return AskForName(this, caption, QStringLiteral("New weld name"), proposed, veskSystemData(),
                    [this, except](const QString& n) {
                      const QString name = n.trimmed();
                      // An empty name is turned down without a message.
                      if (name.isEmpty()) return false;
                      if (!weldCollection->WeldNameAlreadyExists(name, except)) return true;
                      MessageDialog(QStringLiteral("The weld name '") + name + QStringLiteral("' already exists."),
                                    VeskMsgDlgType::mtError, mbOK);
                      return false;
                    })
      .trimmed();
}

void TFormVeskWeldEditor::AddWeld(bool copy) {
  if (!weldCollection || (copy && !weld)) return;
  // The name is asked for before anything is created, so Cancel leaves the library as it was.
  const QString name =
      AskName(copy ? QStringLiteral("Copy current weld") : QStringLiteral("Create new weld"), QString(), nullptr);
  if (name.isEmpty()) return;
  VeskWeldClass* added = weldCollection->CreateAndAddWeld();
  // The paste comes before the sort number and the name are set, so neither can be overwritten by
  // what it brings along.
  if (copy) weld->PastePropertiesTo(added, false);
  // The new weld is already counted: added to a library of 7, it gets number 8.
  added->setSortNumber(weldCollection->numberOfWelds());
  added->setName(name);
  weldCollection->SetModified();
  weldCollection->SortWelds(DisplayOrder());
  SelectWeld(added);
}

void TFormVeskWeldEditor::DeleteWeld() {
  if (!weld || !ConfirmDeletion(QStringLiteral("the selected weld?"))) return;
  weldCollection->RemoveWeld(weld);
  weldCollection->SetModified();
  // The pointer is dropped before the refill, and SelectWeld(nullptr) then takes the first weld
  // left.
  weld = nullptr;
  SelectWeld(nullptr);
}

void TFormVeskWeldEditor::RenameWeld() {
  if (!weld) return;
  const QString name = AskName(QStringLiteral("Rename current weld"), weld->name(), weld);
  if (name.isEmpty()) return;
  weld->setName(name);
  weldCollection->SetModified();
  // A new name can move the weld in the list, so it is sorted again and SelectWeld finds the same
  // object at its new row.
  weldCollection->SortWelds(DisplayOrder());
  SelectWeld(weld);
}

void TFormVeskWeldEditor::SortWelds(int order) {
  // Kept in the settings, so that InitialiseControls and later sorts after an add or a rename use
  // the same order.
  if (VeskSystemDataClass* s = veskSystemData()) s->systemData.DisplayWeldInOrder = order;
  for (int i = 0; i < 3; ++i) sortActions[i]->setChecked(i == order);
  if (weldCollection) weldCollection->SortWelds(order);
  SelectWeld(weld);
}

void TFormVeskWeldEditor::EditWeldListOrder() {
  if (!weldCollection || weldCollection->numberOfWelds() < 2) return;
  // The name must be noted before the child opens, as RetakeItems has nothing else to find the
  // weld by.
  p_HeldName = weld ? weld->name() : QString();
  TFormVeskWeldListOrderEditor dialog(this);
  if (RunChildDialog(dialog) != QDialog::Accepted) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The child has renumbered the welds; switching the display to the user order is what makes the
  // new sequence visible here.
  SortWelds(lsi_UserOrder);
  QApplication::restoreOverrideCursor();
}

void TFormVeskWeldEditor::RetakeItems() {
  // The old pointer is replaced without being read. If the name is not found, SelectWeld falls
  // back to the first weld.
  weld = weldCollection ? weldCollection->GetWeldByName(p_HeldName) : nullptr;
  SelectWeld(weld);
}

void TFormVeskWeldEditor::ActionOKExecute() {
  // A value typed but not yet left counts.
  LeaveDescription();
  // The box now holds a stored value either way, since a refused one has been put back, so the
  // check below reads settled data.
  LeaveTensileStress();
  // Only the current weld is checked. Yes to the question goes on and saves despite the problem;
  // No returns before anything is saved.
  if (weld) {
    const QString problem = weld->GetValidationText();
    if (!problem.isEmpty()) {
      MessageDialog(problem, VeskMsgDlgType::mtError, mbOK);
      if (MessageDialog(QStringLiteral("Do you want to close this editor anyway?"), VeskMsgDlgType::mtConfirmation,
                        mbYes | mbNo) != mrYes) {
        // The editor stays open, so entries must be answered with messages again.
        ignoreValidate = false;
        DoOnIgnoreValidateChanged();
        return;
      }
    }
  }
  // A save that fails leaves the dialog open with the edits still in the library.
  if (!SaveLibraryAtOK(svk_Welds)) return;
  // The call names TFormVeskBaseEditor, so an override in a class between the two would not run.
  TFormVeskBaseEditor::ActionOKExecute();
}

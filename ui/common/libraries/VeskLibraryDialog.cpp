/*
 * Carries a library dialog from its snapshot through edits in memory to an OK that may write the
 * file or a Cancel that may ask first. The library's JustModified flag links the steps:
 * TakeSnapshot can clear it, RunChildDialog carries it across a child, and reject reads it to
 * decide whether to ask. savesAtOK guards the write, and RunChildDialog marks the child so that
 * this check fails there and the saving stays with the opener.
 */
#include "VeskLibraryDialog.h"

#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QMenu>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "VeskEditorsCommand.h"
#include "VeskExceptions.h"
#include "VeskMaterialCollection.h"
#include "VeskMessageDialogs.h"
#include "VeskModel.h"
#include "VeskSavingInProgress.h"
#include "VeskSystemData.h"

TFormVeskLibraryDialog::TFormVeskLibraryDialog(QWidget* parent) : TFormVeskBaseEditor(parent) {
  p_UndoWithoutModel = true;
  sbStatus = new QStatusBar(this);
  sbStatus->setObjectName(QStringLiteral("sbStatus"));
  sbStatus->setSizeGripEnabled(false);
  if (auto* box = qobject_cast<QVBoxLayout*>(layout())) box->addWidget(sbStatus);
}

bool TFormVeskLibraryDialog::savesAtOK() const {
  return !openedByLibraryEditor && veskModel() != nullptr && !libraryReadOnly();
}

void TFormVeskLibraryDialog::TakeSnapshot(int undoKind, bool clearJustModified) {
  VeskLibraryOfFamily library = libraryOfFamily();
  // Passing false keeps the flag as it stood, so changes made before this snapshot still count
  // when Cancel decides whether to ask.
  if (clearJustModified) library.setJustModified(false);
  if (!materialCollection) return;
  undoController()
      .DoCommand(std::make_unique<VeskEditorsCommand>(materialCollection, undoKind), undoLimit())
      ->SetUndoValue(materialCollection);
}

void TFormVeskLibraryDialog::ShowLibraryState() {
  const VeskLibraryOfFamily library = libraryOfFamily();
  if (library.readOnly()) {
    // The failure is shown whole, because eliding it in the middle could cut out the file name or
    // the reason.
    p_StatusElided = false;
    p_StatusText = QStringLiteral("Read only: \"%1\" could not be read (%2). Nothing is saved.")
                       .arg(QDir::toNativeSeparators(library.loadFailureFile()), library.loadFailureReason());
    DisableEdits();
  } else {
    p_StatusElided = true;
    p_StatusText = veskSystemData() ? QDir::toNativeSeparators(veskSystemData()->dataBaseSystemPath()) : QString();
  }
  resizeEvent(nullptr);
}

void TFormVeskLibraryDialog::resizeEvent(QResizeEvent* event) {
  // ShowLibraryState calls this with a null event just to set the text again; the base must not be
  // given that null.
  if (event) TFormVeskBaseEditor::resizeEvent(event);
  if (!sbStatus) return;
  // Leaves 12 pixels of margin but never goes below 20: a bar 300 wide gives the text 288, and one
  // 25 wide gives 20 rather than 13.
  const int width = std::max(20, sbStatus->width() - 12);
  sbStatus->showMessage(p_StatusElided ? ElideFolderText(p_StatusText, sbStatus->fontMetrics(), width) : p_StatusText);
}

void TFormVeskLibraryDialog::DisableEdits() {
  // Direct children are enough, since Qt disables everything inside a disabled widget with it.
  for (QWidget* w : PanelMain->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) w->setEnabled(false);
}

bool TFormVeskLibraryDialog::SaveLibraryAtOK() {
  // True means that nothing stops the dialog from closing, not that a file was written.
  if (!savesAtOK()) return true;
  const VeskLibraryOfFamily library = libraryOfFamily();
  try {
    SaveWithProgress(this, library.library(), veskSystemData(), true, library.saveKind());
  } catch (const EVeskException& e) {
    const VeskDimmerSettings dimmer = DimmerSettingsOf(veskSystemData());
    ShowMessageDialog(this, &dimmer, e.message());
    return false;
  }
  return true;
}

void TFormVeskLibraryDialog::ActionOKExecute() {
  // Moving the focus makes the field being left take its value, so this has to come before
  // validEntry is read.
  if (!btnOK->hasFocus() && btnOK->isVisible()) btnOK->setFocus(Qt::OtherFocusReason);
  if (validEntry && SaveLibraryAtOK()) accept();
}

void TFormVeskLibraryDialog::AcceptMaterialEdits(const std::function<bool(const VeskDimmerSettings&)>& validate) {
  if (!btnOK->hasFocus() && btnOK->isVisible()) btnOK->setFocus(Qt::OtherFocusReason);
  if (!validEntry) return;
  const VeskDimmerSettings dimmer = DimmerSettingsOf(veskSystemData());
  // The order of the tests matters: a read-only library is not validated at all, and the question
  // comes only after validate has failed and shown its reason. An answer other than Yes keeps the
  // editor open.
  if (!libraryReadOnly() && !validate(dimmer) &&
      MessageDialogDimmed(this, &dimmer, QStringLiteral("Do you want to close this editor anyway?"),
                          VeskMsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) {
    // EntryTeller passes this flag on as silent, so it is cleared here to let the next wrong value
    // be told again.
    ignoreValidate = false;
    return;
  }
  const VeskLibraryOfFamily library = libraryOfFamily();
  // Only the outermost editor given a job model tells it and writes.
  if (savesAtOK() && library.exists() && library.modified()) {
    // A model of another class is not told, but the library is still written below.
    if (auto* model = dynamic_cast<VeskModelClass*>(veskModel())) model->UpdateOnMaterialDataChanged(nullptr);
    if (!SaveLibraryAtOK()) return;
  }
  accept();
}

TVeskEntryTeller TFormVeskLibraryDialog::EntryTeller() const {
  TVeskEntryTeller teller;
  teller.owner = const_cast<TFormVeskLibraryDialog*>(this);
  teller.settings = veskSystemData();
  teller.helpKeyword = helpKeyword;
  teller.silent = ignoreValidate;
  return teller;
}

void TFormVeskLibraryDialog::WatchButtonPresses() {
  // Only buttons that exist at this moment are found, so call this after the dialog has created
  // all of its own.
  for (QPushButton* b : findChildren<QPushButton*>()) {
    b->setAutoDefault(false);
    connect(b, &QPushButton::pressed, this, [this] { btnMouseActivate(); });
    connect(b, &QPushButton::released, this, [this] { btnMouseUp(); });
  }
}

QMenu* TFormVeskLibraryDialog::BuildMaterialOrderMenu(QComboBox* list, QAction*& ascending, QAction*& descending,
                                                      QAction*& user, QAction*& editOrder,
                                                      const std::function<void(int)>& sortBy,
                                                      const std::function<void()>& editListOrder) {
  auto* menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("ppmMaterialList"));
  // The callbacks are captured by value because the actions outlive this call and its reference
  // parameters.
  ascending = menu->addAction(QStringLiteral("Sort ascending"), this, [sortBy] { sortBy(0); });
  descending = menu->addAction(QStringLiteral("Sort descending"), this, [sortBy] { sortBy(1); });
  user = menu->addAction(QStringLiteral("Sort in user order"), this, [sortBy] { sortBy(2); });
  for (QAction* a : {ascending, descending, user}) a->setCheckable(true);
  menu->addSeparator();
  editOrder = menu->addAction(QStringLiteral("Edit material list order..."), this, editListOrder);
  list->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(list, &QWidget::customContextMenuRequested, this, [this, menu, list](const QPoint& p) {
    // Counted when the menu is asked for, not when it is built, as the number of materials can
    // change while the dialog is open.
    if (libraryOfFamily().numberOfMaterials() > 1) menu->popup(list->mapToGlobal(p));
  });
  return menu;
}

bool TFormVeskLibraryDialog::ApplyMaterialOrder(int order, QAction* ascending, QAction* descending, QAction* user) {
  VeskLibraryOfFamily library = libraryOfFamily();
  // Leaves before the setting is written, so with fewer than two materials neither the stored
  // order nor the ticks change.
  if (!library.exists() || library.numberOfMaterials() < 2) return false;
  if (VeskSystemDataClass* s = veskSystemData()) s->systemData.DisplayMaterialInOrder = order;
  // The three actions are in no exclusive group, so each tick is set by hand: order 1 ticks
  // descending and clears the other two.
  ascending->setChecked(order == 0);
  descending->setChecked(order == 1);
  user->setChecked(order == 2);
  library.SortMaterials(order);
  return true;
}

bool TFormVeskLibraryDialog::ConfirmDeletion(const QString& what) {
  return ConfirmLibraryDeletion(this, veskSystemData(), what);
}

bool ConfirmLibraryDeletion(QObject* owner, const VeskSystemDataClass* settings, const QString& what) {
  if (!settings || !settings->systemData.ConfirmToDelete) return true;
  const VeskDimmerSettings dimmer = DimmerSettingsOf(settings);
  const QString question =
      QStringLiteral("Are you sure you wish to delete %1\n\n(See Set>System>Preferences>General to remove this prompt)")
          .arg(what);
  return MessageDialogDimmed(owner, &dimmer, question, VeskMsgDlgType::mtConfirmation, mbYes | mbNo) == mrYes;
}

int TFormVeskLibraryDialog::RunChildDialog(TFormVeskLibraryDialog& child) {
  VeskLibraryOfFamily library = libraryOfFamily();
  // Read before the child starts, because the child's own snapshot may clear the flag.
  const bool remembered = library.justModified();
  child.openedByLibraryEditor = true;
  // A child that already has a holder keeps it. The family is not passed on, so the child must
  // have its spanMaterialType from its constructor or the caller.
  if (!child.materialCollection) child.materialCollection = materialCollection;
  ShowDimmer();
  child.InitialiseData(veskJob(), veskModel(), veskSystemData());
  const int result = child.exec();
  // If we had edits and the child closes with OK without making any, true || false keeps the flag
  // true. After a Cancel the child's edits do not count, so our earlier value returns unchanged.
  library.setJustModified(result == QDialog::Accepted ? remembered || library.justModified() : remembered);
  ReleaseDimmer();
  if (result != QDialog::Accepted) RetakeItems();
  return result;
}

void TFormVeskLibraryDialog::reject() {
  const VeskSystemDataClass* s = veskSystemData();
  // Without a holder or a library of the family justModified answers false, so the dialog then
  // closes without asking.
  if (asksOnCancel && s && s->systemData.ConfirmToCancel && libraryOfFamily().justModified()) {
    const VeskDimmerSettings dimmer = DimmerSettingsOf(s);
    if (MessageDialogDimmed(this, &dimmer,
                            QStringLiteral("Are you sure you wish to cancel all the changes you did on this editor?"),
                            VeskMsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes)
      return;
  }
  TFormVeskBaseEditor::reject();
}

QString ElideFolderText(const QString& folder, const QFontMetrics& metrics, int width) {
  return metrics.elidedText(folder, Qt::ElideMiddle, width);
}

/*
 * Edits a common library's descriptions in place: the grid is a view that FillGrid rebuilds from
 * the library, and typed text goes straight into the entry of its row. Opening the dialog first
 * pushes a snapshot command onto the undo controller, then sorts and fills the grid. The buttons
 * change the library and fill the grid again, so row numbers and button states follow from it. OK
 * optionally checks the spelling, saves through the registered handler and then lets the base
 * finish. The save functions stand apart from the dialog class and need only a model and settings.
 */
#include "VeskDescriptionEditor.h"

#include <QDir>
#include <QHeaderView>
#include <QVBoxLayout>

#include "VeskAddictSpellEdit.h"
#include "VeskCommonBaseModel.h"
#include "VeskCommonDataCollection.h"
#include "VeskCommonEditObjectCommand.h"
#include "VeskEditorsCommand.h"
#include "VeskExceptions.h"
#include "VeskListEditButtons.h"
#include "VeskListEdits.h"
#include "VeskMarkNames.h"
#include "VeskMessageDialogs.h"
#include "VeskSavingInProgress.h"
#include "VeskSystemData.h"

void SaveCommonDataWithProgress(QWidget* owner, VeskCommonBaseModelClass* model, VeskSystemDataClass* settings,
                                bool fitWidth) {
  // Registered before each save, so that nothing else decides where the
  // module's library goes.
  RegisterVeskSaveHandler(
      svk_CommonData,
      {[](VeskObjectClass* o) {
         auto* m = dynamic_cast<VeskCommonBaseModelClass*>(o);
         return m && m->commonDataCollection() && m->commonDataCollection()->HasChangesToSave();
       },
       [](VeskObjectClass* o, VeskSystemDataClass* s, VeskProgressClass* progress) {
         // The path comes from the settings, so without them, or for a model of another class, the
         // handler returns with nothing written.
         if (auto* m = dynamic_cast<VeskCommonBaseModelClass*>(o); m && s)
           m->SaveCommonDataCollection(s->dataBaseSystemPath(), progress);
       }});
  SaveWithProgress(owner, model, settings, fitWidth, svk_CommonData);
}

// Turns an exception from the save into a message and a false result; true means that the save
// returned normally.
bool SaveCommonDataOrTell(QWidget* owner, VeskCommonBaseModelClass* model, VeskSystemDataClass* settings,
                          const QString& library, const QString& file) {
  QString reason;
  try {
    SaveCommonDataWithProgress(owner, model, settings, true);
    return true;
  } catch (const EVeskException& e) {
    reason = e.message();
  } catch (const std::exception& e) {
    // what() gives plain bytes, so they are decoded with the local 8-bit encoding before they go
    // into the QString message.
    reason = QString::fromLocal8Bit(e.what());
  }
  const VeskDimmerSettings dimmer = DimmerSettingsOf(settings);
  // The three texts go into one arg() call, which replaces all places in a single pass. Chained
  // calls would take a "%1" inside a path or a reason for a place of their own.
  ShowMessageDialog(owner, &dimmer,
                    QStringLiteral("The %1 could not be saved to \"%2\": %3\n\nNothing has been lost: "
                                   "the editor stays open.")
                        .arg(library, QDir::toNativeSeparators(file), reason),
                    QString());
  return false;
}

// Builds the controls only. The grid has no rows until InitialiseControls fills it, because the
// model and the settings are not set yet.
TFormVeskDescriptionEditor::TFormVeskDescriptionEditor(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormVeskDescriptionEditor"));
  setWindowTitle(QStringLiteral("Description editor"));
  helpKeyword = QStringLiteral("Description");
  auto* layout = new QVBoxLayout(PanelMain);
  StringGrid = new QTableWidget(0, 2, PanelMain);
  StringGrid->setObjectName(QStringLiteral("StringGrid"));
  StringGrid->setHorizontalHeaderLabels({QString(), QStringLiteral("Description")});
  StringGrid->verticalHeader()->hide();
  StringGrid->setColumnWidth(0, 25);
  StringGrid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  StringGrid->setSelectionMode(QAbstractItemView::SingleSelection);
  layout->addWidget(StringGrid, 1);
  buttons = MakeListEditButtons(PanelMain, layout,
                                {[this] { ActionAddExecute(); }, [this] { ActionCopyExecute(); },
                                 [this] { ActionDeleteExecute(); }, [this](int key) { ActionSortExecute(key); },
                                 [this] { SpellCheck(true); }});
  // Connected after the buttons are made, since UpdateButtons, which a change of the current cell
  // calls, uses them.
  connect(StringGrid, &QTableWidget::cellChanged, this, &TFormVeskDescriptionEditor::CellChanged);
  connect(StringGrid, &QTableWidget::currentCellChanged, this, &TFormVeskDescriptionEditor::UpdateButtons);
  resize(480, 360);
}

// Keeps the current module model beside the job model; library() reads it on each call and gives
// null while there is none.
void TFormVeskDescriptionEditor::setVeskModel(IVeskJobModel* model) {
  TFormVeskBaseEditor::setVeskModel(model);
  p_Module = CurrentModuleModel(model);
}

VeskCommonDataCollectionClass* TFormVeskDescriptionEditor::library() const {
  return p_Module ? p_Module->commonDataCollection() : nullptr;
}

void TFormVeskDescriptionEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  if (auto* model = dynamic_cast<VeskObjectClass*>(veskModel())) {
    // The snapshot is taken before the sort below, which may already reorder the library. The
    // controller owns the command; the pointer it returns is used only to fill the command in.
    auto* command = undoController().DoCommand(std::make_unique<VeskEditorsCommand>(model, urest_CommonDataCollection),
                                               undoLimit());
    command->SetUndoValue(model);
  }
  if (library() && veskSystemData()) library()->SortDescriptions(veskSystemData()->systemData.DisplayDescriptionInOrder);
  FillGrid(0);
}

// Maps a 0-based grid row to the library's 1-based entry: row 2 is GetDescription(3). No library,
// a row of -1 (no current cell) and the blank row of an empty library all give null, so callers
// test only the result.
VeskDescriptionClass* TFormVeskDescriptionEditor::DescriptionOfRow(int row) const {
  VeskCommonDataCollectionClass* l = library();
  return l && row >= 0 && row < l->numberOfDescriptions() ? l->GetDescription(row + 1) : nullptr;
}

QString TFormVeskDescriptionEditor::description() const {
  VeskDescriptionClass* entry = DescriptionOfRow(StringGrid->currentRow());
  return entry ? entry->description() : QString();
}

// Rebuilds the rows from the library and makes currentRow current, clamped to the rows there are.
// After the last of four entries is deleted, row 3 is asked for, three rows remain and row 2
// becomes current.
void TFormVeskDescriptionEditor::FillGrid(int currentRow) {
  // Setting items emits cellChanged; the flag makes CellChanged ignore these, so that filling is
  // not taken for typing.
  p_Filling = true;
  const int count = library() ? library()->numberOfDescriptions() : 0;
  StringGrid->clearContents();
  // An empty library still shows one blank row, which can be neither selected nor edited, so the
  // clamp below has a valid range.
  StringGrid->setRowCount(std::max(count, 1));
  for (int row = 0; row < StringGrid->rowCount(); ++row) {
    VeskDescriptionClass* entry = DescriptionOfRow(row);
    auto* number = new QTableWidgetItem(entry ? QString::number(row + 1) : QString());
    number->setFlags(Qt::ItemIsEnabled);
    auto* text = new QTableWidgetItem(entry ? entry->description() : QString());
    text->setFlags(entry ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable : Qt::ItemIsEnabled);
    StringGrid->setItem(row, 0, number);
    StringGrid->setItem(row, 1, text);
  }
  MarkMisspeltCells(StringGrid, 1);
  StringGrid->setCurrentCell(std::clamp(currentRow, 0, StringGrid->rowCount() - 1), 1);
  p_Filling = false;
  // Called directly as well, because the current cell may be the same as before and then no signal
  // comes, although the number of entries has changed.
  UpdateButtons();
}

// Copy and delete need an entry in the current row, sorting needs at least two entries, and the
// spelling check at least one.
void TFormVeskDescriptionEditor::UpdateButtons() {
  const bool onEntry = DescriptionOfRow(StringGrid->currentRow()) != nullptr;
  buttons.add->setEnabled(library() != nullptr);
  buttons.copy->setEnabled(onEntry);
  buttons.remove->setEnabled(onEntry);
  buttons.sortAsc->setEnabled(library() && library()->numberOfDescriptions() > 1);
  buttons.sortDes->setEnabled(buttons.sortAsc->isEnabled());
  buttons.spellCheck->setEnabled(library() && library()->numberOfDescriptions() > 0);
}

// Stores typed text or takes it back. The text is trimmed, then checked against the library; an
// error leaves the entry unchanged. Either way the cell ends up showing what the entry holds, so "
// Beam " that passes becomes "Beam".
void TFormVeskDescriptionEditor::CellChanged(int row, int column) {
  VeskDescriptionClass* entry = DescriptionOfRow(row);
  if (p_Filling || !entry || column != 1) return;
  QTableWidgetItem* item = StringGrid->item(row, column);
  const QString text = item->text().trimmed();
  const QString error = DescriptionTextError(*library(), text, entry);
  validEntry = error.isEmpty();
  if (validEntry) entry->setDescription(text);
  // Writing the cell would emit cellChanged again and run this method a second time.
  const QSignalBlocker block(StringGrid);
  item->setText(entry->description());
  if (validEntry) return;
  StringGrid->setCurrentCell(row, column);
  ShowMessageDialog(this, nullptr, error, helpKeyword);
  // validEntry is false only while the message is open; by now the cell shows the stored text
  // again.
  validEntry = true;
}

void TFormVeskDescriptionEditor::ActionAddExecute() {
  if (!library()) return;
  AddLibraryDescription(*library());
  // The last row is made current. Should the library still be empty, the -1 passed here is clamped
  // to the blank row.
  FillGrid(library()->numberOfDescriptions() - 1);
  StringGrid->setFocus();
}

void TFormVeskDescriptionEditor::ActionCopyExecute() {
  VeskDescriptionClass* from = DescriptionOfRow(StringGrid->currentRow());
  if (!from) return;
  CopyLibraryDescription(*library(), *from);
  FillGrid(library()->numberOfDescriptions() - 1);
  StringGrid->setFocus();
}

void TFormVeskDescriptionEditor::ActionDeleteExecute() {
  const int row = StringGrid->currentRow();
  VeskDescriptionClass* entry = DescriptionOfRow(row);
  if (!entry) return;
  // Without settings, or with the confirmation turned off, the entry is removed without a
  // question.
  if (veskSystemData() && veskSystemData()->systemData.ConfirmToDelete &&
      MessageDialog(ConfirmDeleteQuestion(QStringLiteral("the selected description?")),
                    VeskMsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes)
    return;
  library()->RemoveDescription(entry);
  // The same row number now shows the entry that moved up, or the new last one; entry is not used
  // after its removal.
  FillGrid(row);
}

void TFormVeskDescriptionEditor::ActionSortExecute(int key) {
  if (!library()) return;
  // The order is kept in the settings, from which InitialiseControls sorts the next time the
  // dialog opens.
  if (veskSystemData()) veskSystemData()->systemData.DisplayDescriptionInOrder = key;
  library()->SortDescriptions(key);
  // The row number stays current, not the entry: after the sort that row may show another
  // description.
  FillGrid(StringGrid->currentRow());
}

void TFormVeskDescriptionEditor::SpellCheck(bool explicitCheck) {
  VeskCommonDataCollectionClass* l = library();
  if (!l || l->numberOfDescriptions() == 0) return;
  QStringList texts;
  // The texts are collected in library order, so entry i is element i - 1 of both lists.
  for (int i = 1; i <= l->numberOfDescriptions(); ++i) texts << l->GetDescription(i)->description();
  const QStringList checked = SpellCheckTexts(this, texts, explicitCheck);
  bool changed = false;
  // Bounded by both lists, so a result with fewer texts than were sent leaves the remaining
  // entries as they are.
  for (int i = 1; i <= l->numberOfDescriptions() && i <= checked.size(); ++i)
    if (l->GetDescription(i)->description() != checked.at(i - 1)) {
      l->GetDescription(i)->setDescription(checked.at(i - 1));
      changed = true;
    }
  if (changed) l->SetModified();
  FillGrid(std::max(0, StringGrid->currentRow()));
}

void TFormVeskDescriptionEditor::ActionOKExecute() {
  // Runs before the save so that corrected texts are saved too. The base's OK comes last and is
  // reached only when the save returns.
  if (veskSystemData() && veskSystemData()->systemData.DoSpellCheck) SpellCheck(false);
  if (p_Module) SaveCommonDataWithProgress(this, p_Module, veskSystemData(), true);
  TFormVeskBaseEditor::ActionOKExecute();
}

// The dialog lives on the stack for one run. InitialiseData has to come before exec(), as it hands
// over the job, the model and the settings the dialog works on.
int RunDescriptionEditor(QWidget* owner, VeskObjectClass* job, IVeskJobModel* model, VeskSystemDataClass* settings) {
  TFormVeskDescriptionEditor dialog(owner);
  dialog.InitialiseData(job, model, settings);
  return dialog.exec();
}

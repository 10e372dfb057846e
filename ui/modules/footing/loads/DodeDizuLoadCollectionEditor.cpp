/*
 * Edits the load groups of the current footing directly in the model, with the selected group's
 * member and additional loads listed on two tabs. InitialiseControls opens an undo step before the
 * first edit and done closes it, kept on OK and dropped otherwise. The selected row drives the
 * rest: a row change refills the load grids, and filling them ends in UpdateActions. The child
 * editors find their group through the footing's current load collection, and RefreshAfterChild
 * brings the grids up to date afterwards. validEntry holds back most buttons while a name is
 * refused.
 */
#include "DodeDizuLoadCollectionEditor.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "DodeDizuEditorsCommand.h"
#include "DodeDizuFootingSnapshot.h"
#include "DodeDizuLoadEccentricityEditor.h"
#include "DodeDizuLoadEditor.h"
#include "DodeDizuMember.h"
#include "DodeDizuModel.h"
#include "VeskCompModel.h"
#include "VeskMarkNames.h"
#include "VeskMessageDialogs.h"
#include "VeskModel.h"
#include "VeskSystemData.h"

TFormDodeDizuLoadCollectionEditor::TFormDodeDizuLoadCollectionEditor(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormDodeDizuLoadCollectionEditor"));
  setWindowTitle(QStringLiteral("Load group editor"));
  helpKeyword = QStringLiteral("Multiple_Load_Groups");
  auto* main = new QVBoxLayout(PanelMain);
  lblLoadGroups = new QLabel(QStringLiteral("Load groups"), PanelMain);
  lblLoadGroups->setObjectName(QStringLiteral("lblLoadGroups"));
  main->addWidget(lblLoadGroups);
  sgLoadGroups = new TVeskCellGrid(PanelMain);
  sgLoadGroups->setObjectName(QStringLiteral("sgLoadGroups"));
  sgLoadGroups->SetColumns(gc_Count);
  sgLoadGroups->SetColumnWidthPx(0, 20);
  sgLoadGroups->SetColumnWidthPx(gc_Apply, 20);
  sgLoadGroups->SetHeading(gc_Name, QStringLiteral("Name"));
  sgLoadGroups->SetStretchColumn(gc_Name);
  sgLoadGroups->setMinimumSize(380, 140);
  main->addWidget(sgLoadGroups, 1);
  auto* buttons = new QHBoxLayout;
  btnAdd = MakeButton(QStringLiteral("&Add"), "btnAdd");
  btnCopy = MakeButton(QStringLiteral("Co&py"), "btnCopy");
  btnDelete = MakeButton(QStringLiteral("&Delete"), "btnDelete");
  btnAddLoad = MakeButton(QStringLiteral("Add load"), "btnAddLoad");
  btnEccentricity = MakeButton(QStringLiteral("Eccentricity"), "btnEccentricity");
  for (QPushButton* b : {btnAdd, btnCopy, btnDelete, btnAddLoad, btnEccentricity}) buttons->addWidget(b);
  buttons->addStretch();
  main->addLayout(buttons);

  PageControl = new QTabWidget(PanelMain);
  PageControl->setObjectName(QStringLiteral("PageControl"));
  // Builds one tab and stores its page and grid in the members passed by reference, so both load
  // grids share the same layout and handling.
  auto makeLoadGrid = [this](QWidget*& page, TVeskCellGrid*& grid, const QString& tab, const char* name,
                             const QString& first, const QString& second) {
    page = new QWidget(PageControl);
    auto* layout = new QVBoxLayout(page);
    grid = new TVeskCellGrid(page);
    grid->setObjectName(QLatin1String(name));
    grid->SetColumns(3);
    grid->SetColumnWidthPx(0, 20);
    grid->SetColumnWidthPx(1, 100);
    grid->SetHeading(1, first);
    grid->SetHeading(2, second);
    grid->SetStretchColumn(2);
    grid->setMinimumSize(380, 120);
    layout->addWidget(grid);
    PageControl->addTab(page, tab);
    connect(grid, &QTableWidget::cellDoubleClicked, this, [this](int, int column) {
      // The button's state serves as the test, so a double click does nothing on a locked footing,
      // without a group or while a name is refused.
      if ((column == 1 || column == 2) && btnAddLoad->isEnabled()) ActionAddLoadExecute();
    });
  };
  makeLoadGrid(tsMemberLoads, sgMemberLoads, QStringLiteral("Member Loads"), "sgMemberLoads",
               QStringLiteral("Mark name"), QStringLiteral("Reaction"));
  makeLoadGrid(tsAdditionalLoads, sgAdditionalLoads, QStringLiteral("Additional Loads"), "sgAdditionalLoads",
               QStringLiteral("Load name"), QStringLiteral("Load value"));
  tsMemberLoads->setObjectName(QStringLiteral("tsMemberLoads"));
  tsAdditionalLoads->setObjectName(QStringLiteral("tsAdditionalLoads"));
  main->addWidget(PageControl, 1);

  connect(btnAdd, &QPushButton::clicked, this, [this] { ActionAddExecute(); });
  connect(btnCopy, &QPushButton::clicked, this, [this] { ActionCopyExecute(); });
  connect(btnDelete, &QPushButton::clicked, this, [this] { ActionDeleteExecute(); });
  connect(btnAddLoad, &QPushButton::clicked, this, [this] { ActionAddLoadExecute(); });
  connect(btnEccentricity, &QPushButton::clicked, this, [this] { ActionEccentricityExecute(); });
  sgLoadGroups->SetCellCheck([this](const TVeskCellEdit& e) { return CheckGroupCell(e); });
  // The grid keeps a selection model of its own: its moves come from there.
  connect(sgLoadGroups->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current, const QModelIndex& previous) {
            // Moving between the columns of one row keeps the load grids as they are; only another
            // group refills them.
            if (current.row() != previous.row()) FillLoadGrids();
            UpdateActions();
          });
  // A refused name reopens its editor; once no editor is open (Escape put
  // the stored name back) the entry is valid again.
  connect(sgLoadGroups->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this] {
    // The check waits for the event loop, because at closeEditor the old editor can still be there
    // and a refused one has not been reopened yet. An index widget at the current cell means that
    // an editor is open.
    QTimer::singleShot(0, this, [this] {
      if (sgLoadGroups->indexWidget(sgLoadGroups->currentIndex())) return;
      validEntry = true;
      UpdateActions();
    });
  });
  // Kept as a replaceable function; when it is empty the button stays disabled and the action
  // returns.
  runEccentricityEditor = [](TFormDodeDizuLoadCollectionEditor& owner, LoadEditorTypeSet type) {
    TFormDodeDizuLoadEccentricityEditor dialog(&owner);
    dialog.editorType = type;
    dialog.InitialiseData(owner.veskJob(), owner.veskModel(), owner.veskSystemData());
    return dialog.exec();
  };
}

TFormDodeDizuLoadCollectionEditor::~TFormDodeDizuLoadCollectionEditor() = default;

QPushButton* TFormDodeDizuLoadCollectionEditor::MakeButton(const QString& caption, const char* name) {
  auto* b = new QPushButton(caption, PanelMain);
  b->setObjectName(QLatin1String(name));
  // Without this, Enter in the dialog could press one of these buttons.
  b->setAutoDefault(false);
  return b;
}

// Looked up through the model at each call and not stored, so the dialog holds no pointer to a
// footing that may be replaced. A missing link on the way gives null.
DodeDizuMemberClass* TFormDodeDizuLoadCollectionEditor::footing() const {
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  auto* foot = job ? dynamic_cast<DodeDizuModelClass*>(job->footModel()) : nullptr;
  return foot ? dynamic_cast<DodeDizuMemberClass*>(foot->currentMember()) : nullptr;
}

VeskCompModelClass* TFormDodeDizuLoadCollectionEditor::compModel() const { return CompModelOf(veskModel()); }

DodeDizuLoadCollectionClass* TFormDodeDizuLoadCollectionEditor::GroupOfRow(int row) const {
  DodeDizuMemberClass* f = footing();
  // Rows count from 0 and groups from 1, so row 0 is group 1. The placeholder row and rows past
  // the last group have no group.
  if (!f || row < 0 || sgLoadGroups->IsPlaceholderRow(row) || row >= f->numberOfLoadCollections()) return nullptr;
  return f->GetLoadCollection(row + 1);
}

LoadEditorTypeSet TFormDodeDizuLoadCollectionEditor::tabType() const {
  return PageControl->currentWidget() == tsMemberLoads ? let_Member : let_Additional;
}

void TFormDodeDizuLoadCollectionEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  PageControl->setCurrentWidget(tsMemberLoads);
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  // Without a footing no step is begun, as there is nothing to edit.
  if (job && footing()) {
    auto* command =
        undoController().DoCommand(std::make_unique<DodeDizuEditorsCommand>(job, urest_FootMember), undoLimit());
    // The state is recorded before the grids are filled, thus before the user can change a group.
    command->SetUndoValue(job);
    p_ModuleStep.Begin(veskModel());
  }
  sgLoadGroups->SetMessageSettings(nullptr, helpKeyword);
  FillGroupGrid();
}

void TFormDodeDizuLoadCollectionEditor::done(int result) {
  // Accepting, rejecting and closing a QDialog all pass through done, so the step is ended here
  // for each of them, before the window closes.
  p_ModuleStep.Finish(result == QDialog::Accepted, undoLimit());
  TFormVeskBaseEditor::done(result);
}

void TFormDodeDizuLoadCollectionEditor::UpdateActions() {
  DodeDizuMemberClass* f = footing();
  const bool editable = f && !f->locked();
  DodeDizuLoadCollectionClass* g = selectedGroup();
  const bool entry = editable && validEntry;
  btnAdd->setEnabled(entry);
  btnCopy->setEnabled(entry && g);
  // Delete does not ask for a valid entry, so a group whose new name was refused can still be
  // removed.
  btnDelete->setEnabled(editable && g);
  btnAddLoad->setEnabled(entry && g);
  // Eccentricities belong to loads, so a group without member or additional loads has nothing to
  // edit.
  btnEccentricity->setEnabled(entry && g && runEccentricityEditor &&
                              (g->numberOfMemberLoads() > 0 || g->numberOfAdditionalLoads() > 0));
  sgLoadGroups->setEnabled(editable);
}

void TFormDodeDizuLoadCollectionEditor::FillGroupGrid() {
  DodeDizuMemberClass* f = footing();
  const int n = f ? f->numberOfLoadCollections() : 0;
  sgLoadGroups->SetDataRowCount(n);
  for (int r = 0; r < n; ++r) FillGroupRow(r);
  if (n > 0) sgLoadGroups->SelectCell(0, gc_Name);
  // Called directly because selecting the row that is already current sends no change, and an
  // empty list selects nothing at all.
  FillLoadGrids();
}

void TFormDodeDizuLoadCollectionEditor::FillGroupRow(int row) {
  DodeDizuLoadCollectionClass* g = GroupOfRow(row);
  if (!g) return;
  sgLoadGroups->SetCheckCell(row, gc_Apply, g->toApply());
  sgLoadGroups->SetTextCell(row, gc_Name, g->name());
}

// Without a selected group both counts are 0 and the grids are emptied. Loads are numbered from 1,
// hence r + 1.
void TFormDodeDizuLoadCollectionEditor::FillLoadGrids() {
  DodeDizuLoadCollectionClass* g = selectedGroup();
  const int members = g ? g->numberOfMemberLoads() : 0;
  sgMemberLoads->SetDataRowCount(members);
  for (int r = 0; r < members; ++r) {
    const DodeDizuMemberLoadClass* load = g->GetMemberLoad(r + 1);
    sgMemberLoads->SetReadOnlyCell(r, 1, load->markName());
    sgMemberLoads->SetReadOnlyCell(r, 2, QStringLiteral("Reaction ") + QString::number(load->reactionNumber()));
  }
  const int additional = g ? g->numberOfAdditionalLoads() : 0;
  sgAdditionalLoads->SetDataRowCount(additional);
  for (int r = 0; r < additional; ++r) {
    const DodeDizuAdditionalLoadClass* load = g->GetAdditionalLoad(r + 1);
    sgAdditionalLoads->SetReadOnlyCell(r, 1, load->name());
    // Two decimals with a point in every locale: 12.5 shows as 12.50.
    sgAdditionalLoads->SetReadOnlyCell(r, 2, QString::asprintf("%.2f", load->force()));
  }
  UpdateActions();
}

void TFormDodeDizuLoadCollectionEditor::RefreshAfterChild() {
  // Reactions are updated before the grids are filled, so the rows show the new state.
  if (DodeDizuMemberClass* f = footing()) f->UpdateReactionData(compModel());
  FillGroupGrid();
}

// Writes an accepted entry straight to the load group; a refused one leaves the stored value
// alone. Cells outside the two editable columns are refused.
TVeskCellVerdict TFormDodeDizuLoadCollectionEditor::CheckGroupCell(const TVeskCellEdit& e) {
  DodeDizuMemberClass* f = footing();
  DodeDizuLoadCollectionClass* g = GroupOfRow(e.Row);
  if (!f || !g) return TVeskCellVerdict::Refuse();
  switch (e.Column) {
    case gc_Apply:
      // Nothing is calculated here: the input editor marks the footing for calculation after the
      // dialog's OK.
      g->setToApply(e.Checked);
      break;
    case gc_Name: {
      const QString name = e.Text.trimmed();
      QString refusal;
      if (name.isEmpty())
        refusal = QStringLiteral("No load collection name has been entered");
      else if (f->LoadCollectionNameAlreadyExists(name, g))
        refusal = QStringLiteral("The load collection name '") + e.Text + QStringLiteral("' already exists.") +
                  QStringLiteral("\r\n") + QStringLiteral("Enter a new load collection name before continuing.");
      // Set before UpdateActions, which turns off adding, copying, loads and eccentricity until
      // the name is valid.
      validEntry = refusal.isEmpty();
      UpdateActions();
      if (!validEntry) return TVeskCellVerdict::Refuse(refusal);
      // Blanks round a name would let two rows read the same.
      g->setName(name);
      // The cell still holds the typed text: " Wind " is stored as "Wind" and has to read so too.
      sgLoadGroups->SetCellText(e.Row, gc_Name, name);
      break;
    }
    default:
      return TVeskCellVerdict::Refuse();
  }
  return TVeskCellVerdict::Accept();
}

void TFormDodeDizuLoadCollectionEditor::AddGroup(bool copy) {
  DodeDizuMemberClass* f = footing();
  if (!f) return;
  // Taken before the new row is selected, since selectedGroup would then give the new group.
  DodeDizuLoadCollectionClass* source = copy ? selectedGroup() : nullptr;
  if (copy && !source) return;
  DodeDizuLoadCollectionClass* g = f->CreateAndAddLoadCollection();
  if (!g) return;
  if (source) source->PastePropertiesTo(g, true);
  // Set after the paste, which may bring the source's name along, so that the copy gets a name of
  // its own.
  g->setName(f->GetNextLoadCollectionName(QStringLiteral("Load group")));
  g->FixUp();
  const int row = sgLoadGroups->AppendDataRow();
  FillGroupRow(row);
  // Has to come before ActionAddLoadExecute, which adds the load to the selected group.
  sgLoadGroups->SelectCell(row, gc_Name);
  sgLoadGroups->setFocus();
  FillLoadGrids();
  // A copy already has its loads and just needs a refresh. A new group goes straight on to its
  // first load, and that action does the refresh itself.
  if (copy)
    RefreshAfterChild();
  else
    ActionAddLoadExecute();
}

void TFormDodeDizuLoadCollectionEditor::ActionDeleteExecute() {
  DodeDizuMemberClass* f = footing();
  const int row = sgLoadGroups->currentRow();
  DodeDizuLoadCollectionClass* g = GroupOfRow(row);
  if (!f || !g) return;
  // Without settings, or with the question switched off, the group is deleted at once.
  if (veskSystemData() && veskSystemData()->systemData.ConfirmToDelete) {
    const VeskDimmerSettings dimmer = DimmerSettingsOf(veskSystemData());
    if (MessageDialogDimmed(this, &dimmer, ConfirmDeleteQuestion(QStringLiteral("the selected load collection?")),
                            VeskMsgDlgType::mtConfirmation, mbYes | mbNo, helpKeyword) != mrYes)
      return;
  }
  // An editor still open would otherwise try to store its text in a row that is going away.
  sgLoadGroups->CancelEditing();
  // The footing must not keep a removed group as its current one.
  if (f->currentLoadCollection() == g) f->setCurrentLoadCollection(nullptr);
  f->RemoveLoadCollection(g);
  f->SetToCalculate();
  // Removed after the group itself, because rows find their groups by position: the row change
  // that this can cause must already meet the shortened list.
  sgLoadGroups->RemoveDataRow(row);
  FillLoadGrids();
}

void TFormDodeDizuLoadCollectionEditor::ActionAddLoadExecute() {
  DodeDizuMemberClass* f = footing();
  DodeDizuLoadCollectionClass* g = selectedGroup();
  if (!f || !g) return;
  TFormDodeDizuLoadEditor editor(this);
  // The load editor receives no group of its own and finds it here.
  f->setCurrentLoadCollection(g);
  // The open tab decides whether a member load or an additional load is added.
  editor.editorType = tabType();
  editor.addOnShow = true;
  // This dialog's OK keeps the one step of the window.
  editor.recordOnModuleStack = false;
  editor.InitialiseData(veskJob(), veskModel(), veskSystemData());
  ShowDimmer();
  const int result = editor.exec();
  ReleaseDimmer();
  // Override cursors are stacked in Qt, so the restore below has the same condition; the refresh
  // between them runs after a cancel too.
  if (result == QDialog::Accepted) QApplication::setOverrideCursor(Qt::WaitCursor);
  RefreshAfterChild();
  if (result == QDialog::Accepted) QApplication::restoreOverrideCursor();
}

void TFormDodeDizuLoadCollectionEditor::ActionEccentricityExecute() {
  DodeDizuMemberClass* f = footing();
  DodeDizuLoadCollectionClass* g = selectedGroup();
  if (!f || !g || !runEccentricityEditor) return;
  // As for adding a load, the group reaches the editor through the footing, and the open tab gives
  // the type of load.
  f->setCurrentLoadCollection(g);
  ShowDimmer();
  const int result = runEccentricityEditor(*this, tabType());
  ReleaseDimmer();
  if (result == QDialog::Accepted) QApplication::setOverrideCursor(Qt::WaitCursor);
  RefreshAfterChild();
  if (result == QDialog::Accepted) QApplication::restoreOverrideCursor();
}

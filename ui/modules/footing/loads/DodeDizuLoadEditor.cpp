/*
 * Edits the current load group of the current footing mark in two grids: loads drawn from the
 * reactions of beam and column marks, and additional loads typed in by hand. InitialiseControls
 * takes the undo snapshot, caches the selectable marks and fills both grids; it has to run before
 * the dialog is shown, because showEvent may already add a first load from those marks. Cell edits
 * pass through the check callbacks, which write straight into the load object. Grid row r stands
 * for load r + 1 of the group, so adding and deleting change group and grid together. Group and
 * loads are looked up anew by each action, since child dialogs may replace them, and UpdateActions
 * derives the button states from that.
 */
#include "DodeDizuLoadEditor.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "DodeDizuDurationFactorsEditor.h"
#include "DodeDizuEditorsCommand.h"
#include "DodeDizuFootingSnapshot.h"
#include "DodeDizuLoadReactions.h"
#include "DodeDizuMember.h"
#include "DodeDizuMemberLoadsFromFrameEditor.h"
#include "DodeDizuModel.h"
#include "VeskCompMember.h"
#include "VeskCompModel.h"
#include "VeskMarkNames.h"
#include "VeskMessageDialogs.h"
#include "VeskModel.h"
#include "VeskNumberEntry.h"
#include "VeskMarkStateHint.h"
#include "VeskSystemData.h"

namespace {

// The runner sits in a function-local static, built on first call, so a registration made during
// static initialisation of another source file still finds a constructed object. It is returned by
// reference because registration assigns through it.
TFootCompMemberViewerRunner& CompMemberViewerRunner() {
  static TFootCompMemberViewerRunner runner;
  return runner;
}


// Compares without regard to case and returns the first match, or -1 when nothing matches. Looking
// up "b2" in {"B1", "B2"} gives 1. FillMemberRow passes the result on as the drop-down index, so
// -1 there stands for a mark missing from the list.
int IndexOfText(const QStringList& items, const QString& text) {
  for (int i = 0; i < items.size(); ++i)
    if (items.at(i).compare(text, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

}  // namespace

// A later registration replaces the earlier one, and registering an empty function makes
// HasFootCompMemberViewer false again. The Member button picks up the change at the next
// UpdateActions, not at once.
void RegisterFootCompMemberViewer(TFootCompMemberViewerRunner runner) { CompMemberViewerRunner() = std::move(runner); }
bool HasFootCompMemberViewer() { return bool(CompMemberViewerRunner()); }

// Builds the widgets and their connections without reading any job data; that waits for
// InitialiseControls. Both grids must exist before their selection model and delegate are
// connected further down.
TFormDodeDizuLoadEditor::TFormDodeDizuLoadEditor(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormDodeDizuLoadEditor"));
  setWindowTitle(QStringLiteral("Load editor"));
  helpKeyword = QStringLiteral("Load_Groups");
  auto* main = new QVBoxLayout(PanelMain);
  PageControl = new QTabWidget(PanelMain);
  PageControl->setObjectName(QStringLiteral("PageControl"));
  main->addWidget(PageControl, 1);

  // Member loads: the grid, its buttons and the reactions under the mouse.
  tsMemberLoads = new QWidget(PageControl);
  tsMemberLoads->setObjectName(QStringLiteral("tsMemberLoads"));
  PageControl->addTab(tsMemberLoads, QStringLiteral("Member Loads"));
  auto* memberPage = new QVBoxLayout(tsMemberLoads);
  sgMemberLoads = new TVeskCellGrid(tsMemberLoads);
  sgMemberLoads->setObjectName(QStringLiteral("sgMemberLoads"));
  sgMemberLoads->SetColumns(mc_Count);
  // Widths and headings are tied to the column constants, not to their position in this table, so
  // entries can be reordered freely. Column 0 is the narrow one at the left without a heading.
  const struct {
    int column, width;
    const char* heading;
  } memberColumns[] = {{0, 20, ""},          {mc_Mark, 120, "Reaction mark"}, {mc_Description, 120, "Mark description"},
                       {mc_Reaction, 90, "Reaction num"}, {mc_Fx, 35, "Fx"}, {mc_Mx, 35, "Mx"},
                       {mc_Fy, 35, "Fy"},     {mc_My, 35, "My"},               {mc_Fa, 35, "Fa"}};
  for (const auto& c : memberColumns) {
    sgMemberLoads->SetColumnWidthPx(c.column, c.width);
    sgMemberLoads->SetHeading(c.column, QLatin1String(c.heading));
  }
  sgMemberLoads->SetStretchColumn(mc_Description);
  sgMemberLoads->setMinimumSize(560, 160);
  // Without tracking, Qt reports mouse moves only while a button is held, and the reactions would
  // not follow a hovering pointer. The events arrive at the viewport, not at the grid itself,
  // which is why the filter is installed there and eventFilter compares against the viewport.
  sgMemberLoads->setMouseTracking(true);
  sgMemberLoads->viewport()->setMouseTracking(true);
  sgMemberLoads->viewport()->installEventFilter(this);
  memberPage->addWidget(sgMemberLoads, 1);
  auto* memberButtons = new QHBoxLayout;
  btnAddMember = MakeButton(QStringLiteral("&Add"), "btnAddMember", tsMemberLoads);
  btnAddMF = MakeButton(QStringLiteral("Add MF"), "btnAddMF", tsMemberLoads);
  btnCopyMember = MakeButton(QStringLiteral("Co&py"), "btnCopyMember", tsMemberLoads);
  btnDeleteMember = MakeButton(QStringLiteral("&Delete"), "btnDeleteMember", tsMemberLoads);
  btnMember = MakeButton(QStringLiteral("Member"), "btnMember", tsMemberLoads);
  for (QPushButton* b : {btnAddMember, btnAddMF, btnCopyMember, btnDeleteMember, btnMember}) memberButtons->addWidget(b);
  memberButtons->addStretch();
  memberPage->addLayout(memberButtons);
  gbReactions = new QGroupBox(QStringLiteral("Reactions at Mouse Location"), tsMemberLoads);
  gbReactions->setObjectName(QStringLiteral("gbReactions"));
  auto* reactions = new QGridLayout(gbReactions);
  lblReactionHeader = new QLabel(gbReactions);
  lblReactionHeader->setObjectName(QStringLiteral("lblReactionHeader"));
  reactions->addWidget(lblReactionHeader, 0, 0, 1, 3);
  // Row 0 of the layout belongs to the header, hence the 1 + in the row. For c = 7 the label is
  // named lblReaction8 and lands in row 1 + 7 % 5 = 3, column 7 / 5 = 1.
  for (int c = 0; c < 15; ++c) {
    auto* label = new QLabel(gbReactions);
    label->setObjectName(QStringLiteral("lblReaction%1").arg(c + 1));
    label->setMinimumWidth(170);
    lblReactions[c] = label;
    // Three columns of five: 1 to 5, 6 to 10, 11 to 15.
    reactions->addWidget(label, 1 + c % 5, c / 5);
  }
  memberPage->addWidget(gbReactions);

  // Additional loads.
  tsAdditionalLoads = new QWidget(PageControl);
  tsAdditionalLoads->setObjectName(QStringLiteral("tsAdditionalLoads"));
  PageControl->addTab(tsAdditionalLoads, QStringLiteral("Additional Loads"));
  auto* additionalPage = new QVBoxLayout(tsAdditionalLoads);
  sgAdditionalLoads = new TVeskCellGrid(tsAdditionalLoads);
  sgAdditionalLoads->setObjectName(QStringLiteral("sgAdditionalLoads"));
  sgAdditionalLoads->SetColumns(ac_Count);
  const struct {
    int column, width;
    const char* heading;
  } additionalColumns[] = {{0, 20, ""},        {ac_Name, 120, "Load name"}, {ac_Description, 120, "Load description"},
                           {ac_Force, 80, "Load value"}, {ac_Fx, 35, "Fx"}, {ac_Mx, 35, "Mx"},
                           {ac_Fy, 35, "Fy"},   {ac_My, 35, "My"}};
  for (const auto& c : additionalColumns) {
    sgAdditionalLoads->SetColumnWidthPx(c.column, c.width);
    sgAdditionalLoads->SetHeading(c.column, QLatin1String(c.heading));
  }
  sgAdditionalLoads->SetStretchColumn(ac_Description);
  sgAdditionalLoads->setMinimumSize(560, 160);
  additionalPage->addWidget(sgAdditionalLoads, 1);
  auto* additionalButtons = new QHBoxLayout;
  btnAddAdditional = MakeButton(QStringLiteral("&Add"), "btnAddAdditional", tsAdditionalLoads);
  btnCopyAdditional = MakeButton(QStringLiteral("Co&py"), "btnCopyAdditional", tsAdditionalLoads);
  btnDeleteAdditional = MakeButton(QStringLiteral("&Delete"), "btnDeleteAdditional", tsAdditionalLoads);
  for (QPushButton* b : {btnAddAdditional, btnCopyAdditional, btnDeleteAdditional}) additionalButtons->addWidget(b);
  additionalButtons->addStretch();
  additionalPage->addLayout(additionalButtons);

  auto* bottom = new QHBoxLayout;
  btnDurationFactors = MakeButton(QStringLiteral("Edit duration factors"), "btnDurationFactors", PanelMain);
  bottom->addWidget(btnDurationFactors);
  bottom->addStretch();
  main->addLayout(bottom);

  connect(btnAddMember, &QPushButton::clicked, this, [this] { ActionAddMemberExecute(); });
  connect(btnAddMF, &QPushButton::clicked, this, [this] { ActionAddMFExecute(); });
  connect(btnCopyMember, &QPushButton::clicked, this, [this] { ActionCopyMemberExecute(); });
  connect(btnDeleteMember, &QPushButton::clicked, this, [this] { ActionDeleteMemberExecute(); });
  connect(btnMember, &QPushButton::clicked, this, [this] { ActionMemberExecute(); });
  connect(btnAddAdditional, &QPushButton::clicked, this, [this] { ActionAddAdditionalExecute(); });
  connect(btnCopyAdditional, &QPushButton::clicked, this, [this] { ActionCopyAdditionalExecute(); });
  connect(btnDeleteAdditional, &QPushButton::clicked, this, [this] { ActionDeleteAdditionalExecute(); });
  connect(btnDurationFactors, &QPushButton::clicked, this, [this] { ActionDurationFactorsExecute(); });
  // The check callbacks do more than judge an entry: on acceptance they have already stored the
  // value in the load, so the model follows the grid cell by cell.
  sgMemberLoads->SetCellCheck([this](const TVeskCellEdit& e) { return CheckMemberCell(e); });
  sgAdditionalLoads->SetCellCheck([this](const TVeskCellEdit& e) { return CheckAdditionalCell(e); });
  // The grid keeps a selection model of its own: its moves come from there.
  for (TVeskCellGrid* grid : {sgMemberLoads, sgAdditionalLoads}) {
    connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { UpdateActions(); });
    // A refused name reopens its editor; once no editor is open (Escape
    // put the stored name back) the entry is valid again.
    connect(grid->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this, grid] {
      // closeEditor is emitted while the view is still dealing with the editor, so the test waits
      // for the next pass of the event loop. By then a refused entry has its editor open again and
      // indexWidget finds it; otherwise the entry counts as settled. With this as context, the
      // timer does nothing once the dialog is gone.
      QTimer::singleShot(0, this, [this, grid] {
        if (grid->indexWidget(grid->currentIndex())) return;
        validEntry = true;
        UpdateActions();
      });
    });
  }
  // Double-clicking the description is a shortcut for the Member button. The isEnabled test
  // matters: ActionMemberExecute does not look at the mark's lock itself, so the button state is
  // what keeps a locked mark out.
  connect(sgMemberLoads, &QTableWidget::cellDoubleClicked, this, [this](int, int column) {
    if (column == mc_Description && btnMember->isEnabled()) ActionMemberExecute();
  });
  connect(PageControl, &QTabWidget::currentChanged, this, [this] { UpdateActions(); });

  // The child dialog is held in a replaceable function that gets its owner as an argument. The
  // actions test it for being empty, and an empty one leaves the matching button disabled.
  runMemberLoadsFromFrame = [](TFormDodeDizuLoadEditor& owner) {
    TFormDodeDizuMemberLoadsFromFrameEditor dialog(&owner);
    dialog.InitialiseData(owner.veskJob(), owner.veskModel(), owner.veskSystemData());
    return dialog.exec();
  };
  runDurationFactors = [](TFormDodeDizuLoadEditor& owner) {
    // The combinations are read before the dialog fills its rows from them.
    if (DodeDizuMemberClass* f = owner.footing()) f->UpdateReactionData(owner.compModel());
    TFormDodeDizuDurationFactorsEditor dialog(&owner);
    dialog.InitialiseData(owner.veskJob(), owner.veskModel(), owner.veskSystemData());
    return dialog.exec();
  };
}

TFormDodeDizuLoadEditor::~TFormDodeDizuLoadEditor() = default;

// Push buttons inside a dialog are auto-default in Qt, so Enter could press one of them, for
// example Add or Delete, while the user is working in a grid. Switching that off leaves Enter to
// the cell being edited.
QPushButton* TFormDodeDizuLoadEditor::MakeButton(const QString& caption, const char* name, QWidget* parent) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(QLatin1String(name));
  b->setAutoDefault(false);
  return b;
}

// Walks from the job to the footing model to its current mark and returns null as soon as one step
// fails or has another type. The result is not cached, so a mark object replaced in the meantime
// is not used by mistake.
DodeDizuMemberClass* TFormDodeDizuLoadEditor::footing() const {
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  auto* foot = job ? dynamic_cast<DodeDizuModelClass*>(job->footModel()) : nullptr;
  return foot ? dynamic_cast<DodeDizuMemberClass*>(foot->currentMember()) : nullptr;
}

// Which group this is depends on the selection held by the mark, not by this dialog. Fetch it
// again after any child dialog has run, as a pointer taken before may refer to a group that has
// been replaced.
DodeDizuLoadCollectionClass* TFormDodeDizuLoadEditor::loadGroup() const {
  DodeDizuMemberClass* f = footing();
  return f ? f->currentLoadCollection() : nullptr;
}

VeskCompModelClass* TFormDodeDizuLoadEditor::compModel() const { return CompModelOf(veskModel()); }

// Converts a 0-based grid row to the 1-based load number: row 0 gives GetMemberLoad(1). Null comes
// back for no group, for row -1 (no current cell), for a placeholder row and for a row beyond the
// last load, so callers can pass currentRow unchecked.
DodeDizuMemberLoadClass* TFormDodeDizuLoadEditor::MemberLoadOfRow(int row) const {
  DodeDizuLoadCollectionClass* g = loadGroup();
  if (!g || row < 0 || sgMemberLoads->IsPlaceholderRow(row) || row >= g->numberOfMemberLoads()) return nullptr;
  return g->GetMemberLoad(row + 1);
}

// Same conversion and same null cases as MemberLoadOfRow, but against the additional grid and its
// own list; the two numberings are independent of each other.
DodeDizuAdditionalLoadClass* TFormDodeDizuLoadEditor::AdditionalLoadOfRow(int row) const {
  DodeDizuLoadCollectionClass* g = loadGroup();
  if (!g || row < 0 || sgAdditionalLoads->IsPlaceholderRow(row) || row >= g->numberOfAdditionalLoads()) return nullptr;
  return g->GetAdditionalLoad(row + 1);
}

// Has to run before the first edit, because the state stored here is what an undo returns to.
// Without a job or a current footing mark no command is made and no module step is begun.
void TFormDodeDizuLoadEditor::TakeSnapshot() {
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  if (!job || !footing()) return;
  auto* command =
      undoController().DoCommand(std::make_unique<DodeDizuEditorsCommand>(job, urest_FootMember), undoLimit());
  // The controller has taken ownership of the command by now; the returned pointer serves to store
  // the job's present state in it.
  command->SetUndoValue(job);
  if (recordOnModuleStack) p_ModuleStep.Begin(veskModel());
}

// The order counts: the base class sets up first, the snapshot comes before anything can alter a
// load, and the mark lists are ready before the grids, since FillMemberRow reads them for its
// drop-downs.
void TFormDodeDizuLoadEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  PageControl->setCurrentWidget(editorType == let_Additional ? tsAdditionalLoads : tsMemberLoads);
  TakeSnapshot();
  sgMemberLoads->SetMessageSettings(nullptr, helpKeyword);
  sgAdditionalLoads->SetMessageSettings(nullptr, helpKeyword);
  // p_Marks and p_MarkNames run in parallel. The drop-down shows the names, and CheckMemberCell
  // uses the chosen index on p_Marks, so both must be rebuilt together and in the same order.
  p_Marks = FootReactionMarks(compModel());
  p_MarkNames.clear();
  for (VeskCompMemberClass* m : p_Marks) p_MarkNames << m->markName();
  FillMemberGrid();
  FillAdditionalGrid();
  ClearReactions();
  lblReactionHeader->hide();
  UpdateActions();
}

// Show events can come more than once in a dialog's life, so p_Shown limits the automatic first
// load to the first of them. The flag is set before the other tests: a first showing without
// addOnShow or without a group also uses up the chance.
void TFormDodeDizuLoadEditor::showEvent(QShowEvent* event) {
  TFormVeskBaseEditor::showEvent(event);
  UpdateActions();
  if (p_Shown) return;
  p_Shown = true;
  DodeDizuLoadCollectionClass* g = loadGroup();
  if (!addOnShow || !g) return;
  // Only an empty list of the kind being edited is given a load. Opened for member loads on a
  // group with 0 member loads and 2 marks available, the dialog starts with one row; with 1 load
  // already there, or with no marks, it adds nothing.
  if (editorType == let_Member) {
    if (g->numberOfMemberLoads() == 0 && !p_Marks.isEmpty() && btnAddMember->isEnabled()) ActionAddMemberExecute();
  } else if (g->numberOfAdditionalLoads() == 0 && btnAddAdditional->isEnabled()) {
    ActionAddAdditionalExecute();
  }
}

// Accept and reject both end here in a QDialog, so the module step begun in TakeSnapshot is closed
// on either path, before the base class handles the result. Finish is also called when
// recordOnModuleStack was off and Begin did not run.
void TFormDodeDizuLoadEditor::done(int result) {
  p_ModuleStep.Finish(result == QDialog::Accepted, undoLimit());
  TFormVeskBaseEditor::done(result);
}

// Derives every button and grid state from the present model and selection, with no state of its
// own, so it can be called at any time and as often as needed. Call it after whatever changes the
// selection, the number of loads, validEntry or the lock.
void TFormDodeDizuLoadEditor::UpdateActions() {
  DodeDizuLoadCollectionClass* g = loadGroup();
  VeskCompModelClass* comp = compModel();
  const bool locked = footing() && footing()->locked();
  // A refused load name blocks adding and copying on both tabs until it is corrected or dropped,
  // so no further load is created while the entry is open.
  const bool editable = g && !locked && validEntry;
  DodeDizuMemberLoadClass* member = MemberLoadOfRow(sgMemberLoads->currentRow());
  DodeDizuAdditionalLoadClass* additional = AdditionalLoadOfRow(sgAdditionalLoads->currentRow());
  btnAddMember->setEnabled(editable && comp && comp->numberOfCompMembers() > 0);
  btnAddMF->setEnabled(editable && comp && comp->numberOfFrameModels() > 0 && runMemberLoadsFromFrame);
  btnCopyMember->setEnabled(editable && member);
  // Deleting leaves validEntry out on purpose of the condition: a row whose new name has just been
  // refused can still be removed.
  btnDeleteMember->setEnabled(g && !locked && member);
  // The load stores its mark by name, and that name may no longer lead to a beam or column mark.
  // The button therefore needs a successful lookup as well as a registered viewer.
  btnMember->setEnabled(!locked && member && comp && HasFootCompMemberViewer() &&
                        dynamic_cast<VeskCompMemberClass*>(comp->GetMemberByMarkName(member->markName())));
  btnAddAdditional->setEnabled(editable);
  btnCopyAdditional->setEnabled(editable && additional);
  btnDeleteAdditional->setEnabled(g && !locked && additional);
  btnDurationFactors->setEnabled(!locked && g && g->numberOfMemberLoads() > 0 && runDurationFactors);
  sgMemberLoads->setEnabled(g && !locked);
  sgAdditionalLoads->setEnabled(g && !locked);
}

// --- member loads ---------------------------------------------------------

void TFormDodeDizuLoadEditor::FillMemberGrid() {
  DodeDizuLoadCollectionClass* g = loadGroup();
  const int n = g ? g->numberOfMemberLoads() : 0;
  // The rows must exist before they are filled, as FillMemberRow skips placeholder rows. Without a
  // group the count is 0 and the grid is emptied.
  sgMemberLoads->SetDataRowCount(n);
  for (int r = 0; r < n; ++r) FillMemberRow(r);
  UpdateActions();
}

// Rewrites the whole row from the load, so it serves for new rows as well as for refreshing one
// after a change. When the mark cannot be found, member is null: icon and hint are emptied, while
// the stored mark name, number and ticks stay visible.
void TFormDodeDizuLoadEditor::FillMemberRow(int row) {
  DodeDizuMemberLoadClass* load = MemberLoadOfRow(row);
  if (!load) return;
  VeskCompModelClass* comp = compModel();
  auto* member = comp ? dynamic_cast<VeskCompMemberClass*>(comp->GetMemberByMarkName(load->markName())) : nullptr;
  // The index is -1 when the stored mark is not among the selectable ones. Writing the text
  // separately afterwards keeps the stored name on show in that case too.
  sgMemberLoads->SetDropDownCell(row, mc_Mark, p_MarkNames, IndexOfText(p_MarkNames, load->markName()));
  sgMemberLoads->SetCellText(row, mc_Mark, load->markName());
  // The member's status as every mark list shows it: locked, held and
  // not fully checked members too.
  if (QTableWidgetItem* cell = sgMemberLoads->item(row, mc_Mark))
    cell->setIcon(member ? MarkStateIcon(member->GetStateIndex(nullptr, true)) : QIcon());
  sgMemberLoads->SetCellHint(row, mc_Mark,
                             member ? load->markName() + MarkStateHintText(*member, nullptr, true) : QString());
  sgMemberLoads->SetReadOnlyCell(row, mc_Description, load->description());
  const QStringList numbers = FootReactionNumbers(member);
  const QString number = QString::number(load->reactionNumber());
  // The same applies to the number: a load with reaction 3 on a mark offering "1" and "2" gets
  // index -1, and the next line still shows 3.
  sgMemberLoads->SetDropDownCell(row, mc_Reaction, numbers, numbers.indexOf(number));
  sgMemberLoads->SetCellText(row, mc_Reaction, number);
  sgMemberLoads->SetCheckCell(row, mc_Fx, load->useGravityForce());
  sgMemberLoads->SetCheckCell(row, mc_Mx, load->useGravityMoment());
  sgMemberLoads->SetCheckCell(row, mc_Fy, load->useLateralForce());
  sgMemberLoads->SetCheckCell(row, mc_My, load->useLateralMoment());
  sgMemberLoads->SetCheckCell(row, mc_Fa, load->useAxialForce());
}

// Stores the accepted value in the load at once. A refusal returns before any setter is called, so
// the load keeps its former value.
TVeskCellVerdict TFormDodeDizuLoadEditor::CheckMemberCell(const TVeskCellEdit& e) {
  DodeDizuMemberLoadClass* load = MemberLoadOfRow(e.Row);
  if (!load) return TVeskCellVerdict::Refuse();
  switch (e.Column) {
    case mc_Mark: {
      if (e.Index < 0 || e.Index >= p_Marks.size()) return TVeskCellVerdict::Refuse();
      // Description, reaction numbers, icon and hint all depend on the mark, so the whole row is
      // filled again and not just the edited cell.
      TakeMarkOfMember(*load, *p_Marks.at(e.Index));
      FillMemberRow(e.Row);
      break;
    }
    case mc_Reaction: {
      bool ok = false;
      const int number = e.Text.toInt(&ok);
      // Reaction numbers count from 1. Entries such as "0", "-2" or "2a" are refused, the last
      // because toInt demands that the whole text be a number.
      if (!ok || number < 1) return TVeskCellVerdict::Refuse();
      load->setReactionNumber(number);
      break;
    }
    case mc_Fx:
      load->setUseGravityForce(e.Checked);
      break;
    case mc_Mx:
      load->setUseGravityMoment(e.Checked);
      break;
    case mc_Fy:
      load->setUseLateralForce(e.Checked);
      break;
    case mc_My:
      load->setUseLateralMoment(e.Checked);
      break;
    case mc_Fa:
      load->setUseAxialForce(e.Checked);
      break;
    default:
      return TVeskCellVerdict::Refuse();
  }
  UpdateActions();
  return TVeskCellVerdict::Accept();
}

// A copy takes its properties from the current row, and without such a row nothing is created. A
// plain add leaves the choice of mark to AddFirstMarkMemberLoad, which may return null; the grid
// then stays unchanged.
void TFormDodeDizuLoadEditor::AddMemberLoad(bool copy) {
  DodeDizuLoadCollectionClass* g = loadGroup();
  if (!g) return;
  DodeDizuMemberLoadClass* source = copy ? MemberLoadOfRow(sgMemberLoads->currentRow()) : nullptr;
  if (copy && !source) return;
  DodeDizuMemberLoadClass* load = nullptr;
  if (source) {
    load = g->CreateAndAddMemberLoad();
    if (load) source->PastePropertiesTo(load, true);
  } else {
    load = AddFirstMarkMemberLoad(*g, compModel());
  }
  if (!load) return;
  // The row goes to the end because FillMemberRow finds its load by row number: the new load has
  // to be the last in the group for the two to match.
  const int row = sgMemberLoads->AppendDataRow();
  FillMemberRow(row);
  sgMemberLoads->SelectCell(row, mc_Mark);
  sgMemberLoads->setFocus();
  UpdateActions();
}

// Returns true without asking when there are no system data or the confirmation option is off.
// Otherwise Yes alone counts as consent; No or any other result keeps the load. The subject passed
// in ends with the question mark.
bool TFormDodeDizuLoadEditor::ConfirmDelete(const QString& subject) {
  if (!veskSystemData() || !veskSystemData()->systemData.ConfirmToDelete) return true;
  const VeskDimmerSettings dimmer = DimmerSettingsOf(veskSystemData());
  return MessageDialogDimmed(this, &dimmer, ConfirmDeleteQuestion(subject), VeskMsgDlgType::mtConfirmation,
                             mbYes | mbNo, helpKeyword) == mrYes;
}

void TFormDodeDizuLoadEditor::ActionDeleteMemberExecute() {
  DodeDizuLoadCollectionClass* g = loadGroup();
  const int row = sgMemberLoads->currentRow();
  DodeDizuMemberLoadClass* load = MemberLoadOfRow(row);
  if (!g || !load || !ConfirmDelete(QStringLiteral("the selected member load?"))) return;
  // An open editor is dropped first, as it could otherwise deliver its text to a row that now
  // shows another load. Group and grid then lose the same position: with three loads, deleting row
  // 1 removes load 2, and the former load 3 becomes load 2 in row 1. The load pointer must not be
  // used after the removal.
  sgMemberLoads->CancelEditing();
  g->RemoveMemberLoad(load);
  sgMemberLoads->RemoveDataRow(row);
  ClearReactions();
  UpdateActions();
}

// Loads are created only if the child dialog was accepted and the group reports picks for nodes.
// The grid is refilled after a cancel as well, because its rows must match the group as found
// after the dialog.
void TFormDodeDizuLoadEditor::ActionAddMFExecute() {
  DodeDizuLoadCollectionClass* g = loadGroup();
  if (!g || !runMemberLoadsFromFrame) return;
  g->ClearMemberLoadsFromComp();
  ShowDimmer();
  const int result = runMemberLoadsFromFrame(*this);
  ReleaseDimmer();
  // The picks may name the group anew: found again after the dialog.
  g = loadGroup();
  if (!g) return;
  if (result == QDialog::Accepted && g->numberOfMemberLoadsForNode() > 0) AddMemberLoadsForNodes(*g);
  FillMemberGrid();
}

// The viewer is told what to highlight, and reports the choice, through the selected flags on the
// mark's supports. The flags are therefore set from the load beforehand, read back after
// acceptance and cleared at the end whatever the result.
void TFormDodeDizuLoadEditor::ActionMemberExecute() {
  DodeDizuMemberLoadClass* load = MemberLoadOfRow(sgMemberLoads->currentRow());
  VeskCompModelClass* comp = compModel();
  auto* member = load && comp ? dynamic_cast<VeskCompMemberClass*>(comp->GetMemberByMarkName(load->markName())) : nullptr;
  if (!member || !HasFootCompMemberViewer()) return;
  const int row = sgMemberLoads->currentRow();
  // Clearing comes first so that a selection left over from elsewhere does not appear beside the
  // load's own support.
  member->SetSupportsSelected(false);
  member->SetSupportSelected(true, member->GetSupportIndex(load->reactionNumber()));
  if (load->useAxialForce()) member->SetAxialSupportSelected(true);
  ShowDimmer();
  const int result = CompMemberViewerRunner()(this, veskJob(), veskModel(), veskSystemData(), member);
  ReleaseDimmer();
  if (result == QDialog::Accepted) {
    bool changed = false;
    // The axial support takes precedence: when it is selected, the axial tick is set and the
    // reaction number stays as it was, even if an ordinary support is selected too.
    if (member->axialMemberSupport() && member->axialMemberSupport()->selected()) {
      load->setUseAxialForce(true);
      changed = true;
    } else {
      // The first selected support wins. If supports 2 and 3 of three are selected, the loop stops
      // at i = 2 and stores GetSupportNumber(2). Support index and reaction number are different
      // counts, hence the conversion here and the reverse one through GetSupportIndex above. Other
      // ticks of the load are left as they are.
      for (int i = 1; i <= member->numberOfMemberSupports(); ++i) {
        const VeskCompMemberSupportClass* s = member->GetMemberSupport(i);
        if (!s || !s->selected()) continue;
        load->setReactionNumber(member->GetSupportNumber(i));
        load->setUseGravityForce(true);
        changed = true;
        break;
      }
    }
    if (changed) FillMemberRow(row);
  }
  // The beam/column mark keeps no selection from here.
  member->SetSupportsSelected(false);
}

// Repeats the conditions behind the button, so a direct call is harmless without a group, without
// member loads or without a dialog to run. An accepted run needs no refill, as no column of the
// grid shows a duration factor.
void TFormDodeDizuLoadEditor::ActionDurationFactorsExecute() {
  DodeDizuMemberClass* f = footing();
  DodeDizuLoadCollectionClass* g = loadGroup();
  if (!f || !g || g->numberOfMemberLoads() == 0 || !runDurationFactors) return;
  ShowDimmer();
  const int result = runDurationFactors(*this);
  ReleaseDimmer();
  // Its Cancel put the group back from a snapshot: new load objects.
  if (result != QDialog::Accepted) FillMemberGrid();
}

// --- reactions under the mouse ----------------------------------------------

void TFormDodeDizuLoadEditor::ClearReactions() {
  // Empties the fifteen value labels and leaves the header alone; ShowReactionsAt decides
  // separately whether the header is shown.
  for (QLabel* l : lblReactions) l->clear();
}

// Reactions are shown for the tick columns from mc_Fx to mc_Fa, which relies on these constants
// being consecutive. Any other column, row -1 or a row without a load clears the labels and hides
// the header.
void TFormDodeDizuLoadEditor::ShowReactionsAt(int row, int column) {
  DodeDizuMemberLoadClass* load = column >= mc_Fx && column <= mc_Fa ? MemberLoadOfRow(row) : nullptr;
  if (!load) {
    ClearReactions();
    lblReactionHeader->hide();
    return;
  }
  VeskCompModelClass* comp = compModel();
  auto* member = comp ? dynamic_cast<VeskCompMemberClass*>(comp->GetMemberByMarkName(load->markName())) : nullptr;
  lblReactionHeader->show();
  QPalette palette = lblReactionHeader->palette();
  // A mark that cannot be found and one whose calculation is held get the same red message, and
  // old values are cleared so they are not taken for this mark's.
  if (!member || member->calculationStatus() == cst_CalculationHeld) {
    lblReactionHeader->setText(QStringLiteral("Selected COMP mark is not calculated"));
    palette.setColor(QPalette::WindowText, Qt::red);
    lblReactionHeader->setPalette(palette);
    ClearReactions();
    return;
  }
  lblReactionHeader->setText(QStringLiteral("Reactions at Selected Location"));
  // The same label may still be red from the previous cell, so the dialog's normal text colour has
  // to be put back explicitly.
  palette.setColor(QPalette::WindowText, this->palette().color(QPalette::WindowText));
  lblReactionHeader->setPalette(palette);
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  auto* foot = job ? dynamic_cast<DodeDizuModelClass*>(job->footModel()) : nullptr;
  const bool limitState = foot && foot->markDesignMethod() == dmt_LimitState;
  const VeskRoundingClass* round = veskSystemData() ? veskSystemData()->forceRound() : nullptr;
  // FootReactionText counts its places from 1, the label array from 0: c = 1 fills
  // lblReactions[0], c = 15 fills lblReactions[14]. The colour is set on each pass, since a label
  // greyed for one cell may hold an applied reaction for the next.
  for (int c = 1; c <= 15; ++c) {
    const TFootReactionText t = FootReactionText(*member, *load, column, c, limitState, round);
    QLabel* label = lblReactions[c - 1];
    label->setText(t.text);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, t.applied ? QColor(Qt::black) : this->palette().color(QPalette::Disabled, QPalette::WindowText));
    label->setPalette(p);
  }
}

// The event position is relative to the viewport, which is what indexAt expects, so no mapping is
// needed. Over an empty area the index is invalid and -1 is passed for row and column, which
// clears the display. Events are observed, not consumed: they go on to the base class.
bool TFormDodeDizuLoadEditor::eventFilter(QObject* watched, QEvent* event) {
  if (watched == sgMemberLoads->viewport()) {
    if (event->type() == QEvent::MouseMove) {
      const QModelIndex index = sgMemberLoads->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
      ShowReactionsAt(index.isValid() ? index.row() : -1, index.isValid() ? index.column() : -1);
    } else if (event->type() == QEvent::Leave) {
      ClearReactions();
    }
  }
  return TFormVeskBaseEditor::eventFilter(watched, event);
}

// --- additional loads -------------------------------------------------------

void TFormDodeDizuLoadEditor::FillAdditionalGrid() {
  DodeDizuLoadCollectionClass* g = loadGroup();
  const int n = g ? g->numberOfAdditionalLoads() : 0;
  sgAdditionalLoads->SetDataRowCount(n);
  for (int r = 0; r < n; ++r) FillAdditionalRow(r);
  UpdateActions();
}

// Writes the whole row from the load, and the tick branch of CheckAdditionalCell uses it again to
// bring the other boxes into line.
void TFormDodeDizuLoadEditor::FillAdditionalRow(int row) {
  DodeDizuAdditionalLoadClass* load = AdditionalLoadOfRow(row);
  if (!load) return;
  sgAdditionalLoads->SetTextCell(row, ac_Name, load->name());
  sgAdditionalLoads->SetTextCell(row, ac_Description, load->description());
  // Two decimals are a matter of display: a force of 1234.567 reads 1234.57 in the cell. asprintf
  // writes a decimal point whatever the locale.
  sgAdditionalLoads->SetTextCell(row, ac_Force, QString::asprintf("%.2f", load->force()));
  sgAdditionalLoads->SetCellAlignment(row, ac_Force, Qt::AlignRight | Qt::AlignVCenter);
  sgAdditionalLoads->SetCheckCell(row, ac_Fx, load->useGravityForce());
  // An additional load acts as a gravity force or not at all.
  const bool shown[] = {load->useGravityMoment(), load->useLateralForce(), load->useLateralMoment()};
  // shown is indexed from ac_Mx, so ac_Mx, ac_Fy and ac_My must be consecutive and in the order of
  // the array: ac_Fy reads shown[1].
  for (int c = ac_Mx; c <= ac_My; ++c) {
    sgAdditionalLoads->SetCheckCell(row, c, shown[c - ac_Mx]);
    sgAdditionalLoads->SetCellEditable(row, c, false);
  }
}

// Works like CheckMemberCell, storing accepted values directly, but also needs the group, to
// compare names across its loads.
TVeskCellVerdict TFormDodeDizuLoadEditor::CheckAdditionalCell(const TVeskCellEdit& e) {
  DodeDizuLoadCollectionClass* g = loadGroup();
  DodeDizuAdditionalLoadClass* load = AdditionalLoadOfRow(e.Row);
  if (!g || !load) return TVeskCellVerdict::Refuse();
  switch (e.Column) {
    case ac_Name: {
      const QString name = e.Text.trimmed();
      QString refusal;
      if (name.isEmpty())
        refusal = QStringLiteral("No Load Name has been entered");
      else if (g->AdditionalLoadNameAlreadyExists(name, load))
        refusal = QStringLiteral("The Load Name '") + e.Text + QStringLiteral("' already exists in the list.");
      // Set before the refusal is returned, so the Add and Copy buttons are already disabled while
      // the name is being corrected. The load itself is passed to the duplicate test, so
      // confirming an unchanged name is not a clash. With another load called "Wind", the entry "
      // Wind " is trimmed, refused and not stored.
      validEntry = refusal.isEmpty();
      UpdateActions();
      if (!validEntry) return TVeskCellVerdict::Refuse(refusal);
      // Blanks round a name would let two rows read the same.
      load->setName(name);
      sgAdditionalLoads->SetCellText(e.Row, ac_Name, name);
      break;
    }
    case ac_Description:
      load->setDescription(e.Text);
      break;
    case ac_Force: {
      double value = 0;
      if (!ReadVeskNumber(e.Text.trimmed(), value))
        return TVeskCellVerdict::Refuse(QStringLiteral("The Load value must be a number."));
      // The cell is rewritten from the stored force, so an entry of "5" reads "5.00" afterwards.
      // Text that is no number has been refused above and leaves the force untouched.
      load->setForce(value);
      sgAdditionalLoads->SetCellText(e.Row, ac_Force, QString::asprintf("%.2f", load->force()));
      break;
    }
    case ac_Fx:
    case ac_Mx:
    case ac_Fy:
    case ac_My:
      // At most one direction may be ticked, so all flags are cleared and then the edited one
      // alone takes the new state. Ticking ac_Fx leaves gravity force as the single flag;
      // unticking it leaves none.
      load->setUseGravityForce(false);
      load->setUseGravityMoment(false);
      load->setUseLateralForce(false);
      load->setUseLateralMoment(false);
      load->setUseAxialForce(false);
      if (e.Column == ac_Fx) load->setUseGravityForce(e.Checked);
      if (e.Column == ac_Mx) load->setUseGravityMoment(e.Checked);
      if (e.Column == ac_Fy) load->setUseLateralForce(e.Checked);
      if (e.Column == ac_My) load->setUseLateralMoment(e.Checked);
      FillAdditionalRow(e.Row);
      break;
    default:
      return TVeskCellVerdict::Refuse();
  }
  return TVeskCellVerdict::Accept();
}

// Serves both Add and Copy; a copy without a current load ends before anything is created, so no
// empty load is left in the group.
void TFormDodeDizuLoadEditor::AddAdditionalLoad(bool copy) {
  DodeDizuLoadCollectionClass* g = loadGroup();
  if (!g) return;
  DodeDizuAdditionalLoadClass* source = copy ? AdditionalLoadOfRow(sgAdditionalLoads->currentRow()) : nullptr;
  if (copy && !source) return;
  DodeDizuAdditionalLoadClass* load = g->CreateAndAddAdditionalLoad();
  if (!load) return;
  if (source) source->PastePropertiesTo(load, true);
  // The name is given after the paste, so a copy ends up with the next free name and not with one
  // brought over from its source. The names within a group stay distinct, as the check in
  // CheckAdditionalCell demands.
  load->setName(g->GetNextAdditionalLoadName(QStringLiteral("Additional load")));
  const int row = sgAdditionalLoads->AppendDataRow();
  FillAdditionalRow(row);
  sgAdditionalLoads->SelectCell(row, ac_Name);
  sgAdditionalLoads->setFocus();
  UpdateActions();
}

// Follows the same order as deleting a member load: ask, drop the open editor, remove the load,
// then remove its row. The reaction labels belong to the other tab and need no clearing.
void TFormDodeDizuLoadEditor::ActionDeleteAdditionalExecute() {
  DodeDizuLoadCollectionClass* g = loadGroup();
  const int row = sgAdditionalLoads->currentRow();
  DodeDizuAdditionalLoadClass* load = AdditionalLoadOfRow(row);
  if (!g || !load || !ConfirmDelete(QStringLiteral("the selected additional load?"))) return;
  sgAdditionalLoads->CancelEditing();
  g->RemoveAdditionalLoad(load);
  sgAdditionalLoads->RemoveDataRow(row);
  UpdateActions();
}

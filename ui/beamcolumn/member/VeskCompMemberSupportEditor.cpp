/*
 * Edits the support points of a composite member in a grid, one frame for each bending axis,
 * inside a dialog with an X and a Y tab. Committed cells, pressed buttons and actions write to the
 * member at once, mostly through the frame's rules object, and the grid is then refilled or
 * patched to match. Row numbers and the support indexes of the rules are the same, so each change
 * to one has to be followed by the same change to the other. The dialog takes its undo value
 * before editing starts, and OK runs the closing checks before it accepts.
 */
#include "VeskCompMemberSupportEditor.h"
#include "VeskCompSupportDialogs.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "CompEditCommandTarget.h"
#include "VeskCADFileSelector.h"
#include "VeskCompCurrentParts.h"
#include "VeskCompGridListButtons.h"
#include "VeskCompInputEditor.h"
#include "VeskCompMember.h"
#include "VeskEditorsCommand.h"
#include "VeskMarkNames.h"
#include "VeskMessageDialogs.h"
#include "VeskModel.h"
#include "VeskSystemData.h"

namespace {

// FillRow passes the support type code itself as the selected index, so this list works only while
// the codes run without gaps and mst_Free is 0.
const QStringList& TypeNames() {
  static const QStringList names = [] {
    QStringList n;
    for (int code = mst_Free; code <= mst_Xroller; ++code) n << SupportTypeName(code);
    return n;
  }();
  return names;
}

// The order is fixed: FillRow selects index 0 for left and 1 for right, and CellCommitted hands
// the chosen index to SetAlignment.
const QStringList& AlignmentNames() {
  static const QStringList names{SupportAlignmentName(ha_Left), SupportAlignmentName(ha_Right)};
  return names;
}

}  // namespace

// ---------------------------------------------------------------- frame

TFrameVeskCompMemberSupportEditor::TFrameVeskCompMemberSupportEditor(QWidget* parent)
    : TFrameVeskBaseEmptyEditor(parent), p_Rules(std::make_unique<VeskCompSupportEditRules>(nullptr, true)) {
  // The rules made in the initialiser list have no member yet. They are there so that p_Rules can
  // be dereferenced by any signal that arrives before RefreshControls puts in the rules of the
  // real member.
  auto* layout = new QVBoxLayout(this);
  StringGrid = new TVeskCellGrid(this);
  StringGrid->setObjectName(QStringLiteral("StringGrid"));
  StringGrid->SetColumns(sc_Count);
  layout->addWidget(StringGrid, 1);

  // Wraps an action's method so that the enabled states are worked out again after each run, also
  // when the method returned early.
  auto action = [this](const char* caption, void (TFrameVeskCompMemberSupportEditor::*slot)()) {
    auto* a = new QAction(QString::fromUtf8(caption), this);
    connect(a, &QAction::triggered, this, [this, slot] {
      (this->*slot)();
      UpdateActions();
    });
    return a;
  };
  ActionAddNew = action("&Add", &TFrameVeskCompMemberSupportEditor::ActionAddNewExecute);
  ActionCopyCurrent = action("Co&py", &TFrameVeskCompMemberSupportEditor::ActionCopyCurrentExecute);
  ActionDeleteCurrent = action("&Delete", &TFrameVeskCompMemberSupportEditor::ActionDeleteCurrentExecute);
  ActionInsertNew = action("&Insert", &TFrameVeskCompMemberSupportEditor::ActionInsertNewExecute);
  ActionClearAll = action("C&lear", &TFrameVeskCompMemberSupportEditor::ActionClearAllExecute);
  ActionAxialSupportBasePlate =
      action("Base plate", &TFrameVeskCompMemberSupportEditor::ActionAxialSupportBasePlateExecute);
  // These two get no caption here, because their wording depends on whether the axes share their
  // spans; RefreshControls sets it.
  ActionApplySameValueToAll1 = new QAction(this);
  ActionApplySameValueToAll2 = new QAction(this);
  connect(ActionApplySameValueToAll1, &QAction::triggered, this, [this] { ApplySameValueToAll(true); });
  connect(ActionApplySameValueToAll2, &QAction::triggered, this, [this] { ApplySameValueToAll(false); });
  PopupMenu = new QMenu(this);
  PopupMenu->addAction(ActionApplySameValueToAll1);
  PopupMenu->addAction(ActionApplySameValueToAll2);

  auto* row = new QHBoxLayout;
  auto button = [&](QAction* a, const char* name) { return CompActionButton(this, row, a, name); };
  btnAdd = button(ActionAddNew, "btnAdd");
  btnCopy = button(ActionCopyCurrent, "btnCopy");
  btnDelete = button(ActionDeleteCurrent, "btnDelete");
  btnInsert = button(ActionInsertNew, "btnInsert");
  btnClear = button(ActionClearAll, "btnClear");
  row->addStretch(1);
  btnBasePlate = button(ActionAxialSupportBasePlate, "btnBasePlate");
  layout->addLayout(row);

  StringGrid->SetCellCheck([this](const TVeskCellEdit& e) { return CellCommitted(e); });
  // The lambda captures the frame and not the rules, so it keeps working after RefreshControls has
  // replaced the rules object.
  StringGrid->SetRowLeaveCheck([this](int) {
    QString message;
    return p_Rules->LeaveRow(message) ? TVeskCellVerdict::Accept() : TVeskCellVerdict::Refuse(message);
  });
  StringGrid->SetButtonHandler([this](int r, int c) { ButtonPressed(r, c); });
  StringGrid->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(StringGrid, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
    // The position arrives in viewport coordinates, which is what indexAt expects and why the menu
    // is mapped from the viewport and not from the grid.
    const QModelIndex index = StringGrid->indexAt(pos);
    const int c = index.column();
    if (!index.isValid() || (c != sc_Alignment && c != sc_Type && c != sc_Material)) return;
    // ApplySameValueToAll takes its value and column from the current cell, so the clicked cell
    // has to become current before the menu opens.
    StringGrid->SelectCell(index.row(), c);
    UpdateActions();
    PopupMenu->exec(StringGrid->viewport()->mapToGlobal(pos));
  });
  connect(StringGrid, &QTableWidget::currentCellChanged, this, [this] { UpdateActions(); });
}

TFrameVeskCompMemberSupportEditor::~TFrameVeskCompMemberSupportEditor() = default;

void TFrameVeskCompMemberSupportEditor::setVeskModel(IVeskJobModel* model) {
  TFrameVeskBaseEmptyEditor::setVeskModel(model);
  // RefreshControls builds the rules from this pointer, so the model has to be set before the
  // controls are refreshed.
  p_Member = comp_edit_command::CurrentCompMemberOf(model);
}

void TFrameVeskCompMemberSupportEditor::RefreshControls() {
  TFrameVeskBaseEmptyEditor::RefreshControls();
  // xSet is read here and not in the constructor, since the dialog sets it after construction.
  // Changing it later has no effect on the rules until the next refresh.
  p_Rules = std::make_unique<VeskCompSupportEditRules>(p_Member, xSet);
  // With shared spans one action covers everything and the second is hidden. With separate spans
  // the Y frame offers "all Y supports" first and "all X supports" second.
  const bool same = p_Member && p_Member->applySameSpan();
  const QString own = xSet ? QStringLiteral("X") : QStringLiteral("Y");
  const QString other = xSet ? QStringLiteral("Y") : QStringLiteral("X");
  ActionApplySameValueToAll1->setText(same ? QStringLiteral("Apply same value to all supports")
                                           : QStringLiteral("Apply same value to all %1 supports").arg(own));
  ActionApplySameValueToAll2->setText(QStringLiteral("Apply same value to all %1 supports").arg(other));
  ActionApplySameValueToAll2->setVisible(!same);

  StringGrid->SetMessageSettings(nullptr, helpKeyword);
  // Headings and widths are both indexed by the sc_ column codes, so a new column needs an entry
  // at the same place in each. The 0 belongs to the reaction column, which takes the remaining
  // width and is skipped in the loop.
  const char* headings[] = {"",         "Distance",  "Apply bearing to",    "Type",         "LF",
                            "Material", "Grid/Node", "Reaction applied to", "CAD file name"};
  const int widths[] = {20, 60, 100, 60, 40, 50, 100, 0, 150};
  for (int c = 0; c < sc_Count; ++c) {
    StringGrid->SetHeading(c, QLatin1String(headings[c]));
    if (c == sc_Reaction) continue;
    StringGrid->SetColumnWidthPx(c, widths[c]);
    // Never narrower than its heading or the choices it shows.
    StringGrid->FitColumnWidthPx(c, c == sc_Alignment ? AlignmentNames() : c == sc_Type ? TypeNames() : QStringList());
  }
  StringGrid->SetStretchColumn(sc_Reaction);
  RebuildRows();
  MuteChangeEvents = false;
}

void TFrameVeskCompMemberSupportEditor::ShowFrame() {
  TFrameVeskBaseEmptyEditor::ShowFrame();
  UpdateActions();
}

// Returns null for the placeholder row, which has no support behind it; callers have to test for
// that.
VeskCompMemberSupportClass* TFrameVeskCompMemberSupportEditor::SupportOfRow(int row) const {
  return StringGrid->IsPlaceholderRow(row) ? nullptr : p_Rules->support(row);
}

VeskCompMemberSupportClass* TFrameVeskCompMemberSupportEditor::CurrentSupport() const {
  return SupportOfRow(StringGrid->currentRow());
}

// Fills one row from its support, or empties it from column 1 on when there is none. Cell contents
// go in first and the editable flags afterwards, with the material cell last because it needs more
// than the rules' consent.
void TFrameVeskCompMemberSupportEditor::FillRow(int row, VeskCompMemberSupportClass* s) {
  TVeskCellGrid& g = *StringGrid;
  if (!s) {
    for (int c = 1; c < sc_Count; ++c) g.ClearCell(row, c);
    return;
  }
  const VeskCompSupportEditRules& r = *p_Rules;
  // Shown without decimals: a distance of 1250.6 reads 1251, while the support keeps its own
  // value.
  g.SetTextCell(row, sc_Distance, QString::number(s->baseDistance(), 'f', 0));
  // A centred bearing is none of the two items: any choice changes it.
  const int alignment = s->HAlignement() == ha_Left ? 0 : s->HAlignement() == ha_Right ? 1 : -1;
  g.SetDropDownCell(row, sc_Alignment, AlignmentNames(), alignment);
  // The text is set apart from the selected index so that a centred bearing, with index -1, still
  // shows its name.
  g.SetCellText(row, sc_Alignment, SupportAlignmentName(s->HAlignement()));
  // When the rules forbid changing the support the list is empty, and the text set next still
  // shows the type.
  g.SetDropDownCell(row, sc_Type, r.canEditSupport() ? TypeNames() : QStringList(), s->actualSupportType());
  g.SetCellText(row, sc_Type, SupportTypeName(s->actualSupportType()));
  g.SetCheckCell(row, sc_LateralFixed, s->lateralFixed());
  g.SetButtonCell(row, sc_Material);
  g.SetTextCell(row, sc_GridNode, s->gridNode());
  const QString reaction = p_Member->GetDependencyFromString(s->number(), false);
  g.SetReadOnlyCell(row, sc_Reaction, reaction);
  g.SetCellHint(row, sc_Reaction, reaction);
  // The cell shows the bare file name; the hint carries the path as stored.
  g.SetButtonCell(row, sc_CADFile, QFileInfo(s->CADFileName()).fileName());
  g.SetCellHint(row, sc_CADFile, s->CADFileName());
  for (int c = sc_Distance; c < sc_Count; ++c)
    if (c != sc_Reaction) g.SetCellEditable(row, c, r.CellEditable(row, c));
  // The material dialog is there once it is plugged into the table.
  if (!inputEditor || !HasCompDialog(VeskCompDialogSet::SupportMaterial)) g.SetCellEditable(row, sc_Material, false);
  g.SetCellAlignment(row, sc_LateralFixed, Qt::AlignCenter);
}

// Refills the whole grid from the rules. The current row is taken from the support marked as
// selected, not from the old row number, so it follows a support whose place in the list has
// changed.
void TFrameVeskCompMemberSupportEditor::RebuildRows() {
  StringGrid->setUpdatesEnabled(false);
  const int n = p_Rules->count();
  // currentColumn() is -1 when no cell is current; the lower bound turns that, and column 0, into
  // the distance column.
  const int column = std::max(StringGrid->currentColumn(), int(sc_Distance));
  StringGrid->SetDataRowCount(n);
  // Row 0 is used when no support is marked as selected; if several were, the last one would win.
  int current = 0;
  for (int row = 0; row < n; ++row) {
    VeskCompMemberSupportClass* s = p_Rules->support(row);
    FillRow(row, s);
    if (s->selected()) current = row;
  }
  StringGrid->SelectCell(current, column);
  StringGrid->setUpdatesEnabled(true);
  UpdateActions();
}

// Adding, copying and inserting wait until the entry is valid, but deleting does not, so a support
// that clashes with another can still be removed. Inserting also needs a distance above zero: with
// supports at 0 and 6000 it is offered on the second only.
void TFrameVeskCompMemberSupportEditor::UpdateActions() {
  const bool canEdit = p_Rules->canEdit();
  const bool valid = p_Rules->validEntry();
  VeskCompMemberSupportClass* s = CurrentSupport();
  ActionAddNew->setEnabled(canEdit && valid);
  ActionCopyCurrent->setEnabled(canEdit && valid && s);
  ActionDeleteCurrent->setEnabled(canEdit && s);
  ActionInsertNew->setEnabled(canEdit && valid && s && s->baseDistance() > 0);
  ActionClearAll->setEnabled(canEdit && p_Rules->count() > 0);
  ActionApplySameValueToAll1->setEnabled(valid && s);
  ActionApplySameValueToAll2->setEnabled(valid && s);
  ActionAxialSupportBasePlate->setEnabled(p_Member && inputEditor &&
                                          HasCompDialog(VeskCompDialogSet::AxialSupportBasePlate));
}

// Writes a committed cell to the support of its row and tells the grid whether to keep the entry.
// Columns that are not handled here are refused; the material and CAD file cells work through
// ButtonPressed.
TVeskCellVerdict TFrameVeskCompMemberSupportEditor::CellCommitted(const TVeskCellEdit& e) {
  VeskCompMemberSupportClass* s = SupportOfRow(e.Row);
  if (!s) return TVeskCellVerdict::Refuse();
  switch (e.Column) {
    case sc_Distance: {
      QString message;
      if (!p_Rules->MoveSupport(s, e.Text, message)) return TVeskCellVerdict::Refuse(message);
      // The moved support's row is current again in its new place.
      RebuildRows();
      break;
    }
    case sc_Alignment:
      p_Rules->SetAlignment(s, e.Index);
      break;
    case sc_Type:
      p_Rules->SetType(s, e.Index);
      break;
    case sc_LateralFixed:
      p_Rules->SetLateralFixed(s, e.Checked);
      // The grid shows at most one lateral fixing: ticking row 2 of four unticks rows 0, 1 and 3.
      // This loop changes only the cells; the supports are the business of SetLateralFixed.
      for (int row = 0; row < p_Rules->count(); ++row)
        if (row != e.Row) StringGrid->SetCheckCell(row, sc_LateralFixed, false);
      break;
    case sc_GridNode:
      p_Rules->SetGridNode(s, e.Text);
      // The cell is read back from the support so that it shows what was stored, which need not be
      // the text as typed.
      StringGrid->SetCellText(e.Row, sc_GridNode, s->gridNode());
      break;
    default:
      return TVeskCellVerdict::Refuse();
  }
  UpdateActions();
  return TVeskCellVerdict::Accept();
}

void TFrameVeskCompMemberSupportEditor::ButtonPressed(int row, int column) {
  VeskCompMemberSupportClass* s = SupportOfRow(row);
  if (!s) return;
  if (column == sc_Material) {
    if (!inputEditor || !HasCompDialog(VeskCompDialogSet::SupportMaterial)) return;
    // The launcher is given only the member, so the support being edited has to be made current
    // before the dialog starts.
    CompCurrentParts().setCurrentMemberSupport(*p_Member, s);
    // Needs a name: an unnamed temporary would be destroyed at the end of its own statement,
    // before the dialog runs.
    const VeskCompInnerSupportDialog inner;
    if (RunCompDialog(VeskCompDialogSet::SupportMaterial, *inputEditor, p_Member))
      p_Member->compData.ValidateMaterials = true;
    return;
  }
  if (column != sc_CADFile) return;
  TFormVeskCADFileSelector chooser(this);
  chooser.CADFileName = s->CADFileName();
  chooser.captionItem = s->name();
  ShowDimmer();
  chooser.InitialiseData(veskJob(), nullptr, veskSystemData());
  if (chooser.exec() == QDialog::Accepted) {
    // The path is written only on acceptance; a cancelled chooser leaves both support and cell
    // untouched.
    s->setCADFileName(chooser.CADFileName);
    StringGrid->SetButtonCell(row, sc_CADFile, QFileInfo(s->CADFileName()).fileName());
    StringGrid->SetCellHint(row, sc_CADFile, s->CADFileName());
  }
  ReleaseDimmer();
}

// Expects the row to exist already. It is filled before it is selected, and focus is requested
// only when the grid can take it.
void TFrameVeskCompMemberSupportEditor::FocusDistance(int row, VeskCompMemberSupportClass* s) {
  FillRow(row, s);
  StringGrid->SelectCell(row, sc_Distance);
  if (StringGrid->isVisible() && StringGrid->isEnabled()) StringGrid->setFocus();
}

// The rules get the support before the grid gets its row, so the row has a support behind it when
// selecting it triggers UpdateActions. The key events are posted, not sent: they arrive after this
// method has returned, and the event queue owns and deletes them.
void TFrameVeskCompMemberSupportEditor::ActionAddNewExecute() {
  if (!ActionAddNew->isEnabled()) return;
  VeskCompMemberSupportClass* s = p_Rules->Add(veskSystemData());
  if (!s) return;
  FocusDistance(StringGrid->AppendDataRow(), s);
  // The digit 0 typed into the Distance cell opens it for typing.
  if (StringGrid->isVisible())
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
      QCoreApplication::postEvent(StringGrid, new QKeyEvent(type, Qt::Key_0, Qt::NoModifier, QStringLiteral("0")));
}

void TFrameVeskCompMemberSupportEditor::ActionCopyCurrentExecute() {
  if (!ActionCopyCurrent->isEnabled()) return;
  if (VeskCompMemberSupportClass* s = p_Rules->Copy(CurrentSupport())) FocusDistance(StringGrid->AppendDataRow(), s);
}

void TFrameVeskCompMemberSupportEditor::ActionInsertNewExecute() {
  if (!ActionInsertNew->isEnabled()) return;
  QString message;
  // The rules choose the place and may refuse, giving null and a message. The row number is
  // therefore asked from RowOf afterwards and not derived from the current row.
  VeskCompMemberSupportClass* s = p_Rules->Insert(CurrentSupport(), veskSystemData(), message);
  if (!s) {
    const VeskDimmerSettings dimmer = DimmerSettingsOf(veskSystemData());
    ShowMessageDialog(this, &dimmer, message, helpKeyword);
    return;
  }
  FocusDistance(StringGrid->InsertDataRow(p_Rules->RowOf(s)), s);
}

// Returns true when the deletion may go ahead, which includes the case that settings are absent or
// the question is switched off. The subject ends the question, so callers supply its question
// mark.
bool TFrameVeskCompMemberSupportEditor::Confirm(const QString& subject) {
  if (!veskSystemData() || !veskSystemData()->systemData.ConfirmToDelete) return true;
  const VeskDimmerSettings dimmer = DimmerSettingsOf(veskSystemData());
  return MessageDialogDimmed(this, &dimmer, ConfirmDeleteQuestion(subject), VeskMsgDlgType::mtConfirmation,
                             mbYes | mbNo, helpKeyword) == mrYes;
}

void TFrameVeskCompMemberSupportEditor::ActionDeleteCurrentExecute() {
  const int row = StringGrid->currentRow();
  VeskCompMemberSupportClass* s = SupportOfRow(row);
  // The question comes last in the condition, so it is not asked when there is nothing to delete
  // or editing is not allowed.
  if (!s || !p_Rules->canEdit() || !Confirm(QStringLiteral("the selected support?"))) return;
  p_Rules->Remove(s);
  StringGrid->RemoveDataRow(row);
}

void TFrameVeskCompMemberSupportEditor::ActionClearAllExecute() {
  if (!p_Rules->canEdit() || p_Rules->count() == 0 || !Confirm(QStringLiteral("all supports?"))) return;
  // Makes the first row current while the supports still exist, and keeps the column for
  // RebuildRows to pick up.
  StringGrid->SelectCell(0, std::max(StringGrid->currentColumn(), int(sc_Distance)));
  p_Rules->Clear();
  RebuildRows();
}

// Copies the current cell's value to the supports of this axis or of the other one. With shared
// spans the target is this frame in either case; otherwise the other frame lends its rules, so it
// has to be initialised even when its tab is not showing.
void TFrameVeskCompMemberSupportEditor::ApplySameValueToAll(bool ownAxis) {
  VeskCompMemberSupportClass* s = CurrentSupport();
  if (!s || !p_Rules->validEntry()) return;
  TFrameVeskCompMemberSupportEditor* target = ownAxis || p_Member->applySameSpan() ? this : otherFrame;
  if (!target || !p_Rules->ApplySameValueToAll(StringGrid->currentColumn(), s, target->rules())) return;
  // The column is saved because RebuildRows selects a cell of its own; afterwards the source
  // support is looked up again and made current.
  const int column = StringGrid->currentColumn();
  RebuildRows();
  StringGrid->SelectCell(p_Rules->RowOf(s), column);
  // The other axis shows its new values at once.
  if (target != this) target->RebuildRows();
}

// Works on the member as a whole, so no row has to be current.
void TFrameVeskCompMemberSupportEditor::ActionAxialSupportBasePlateExecute() {
  if (!p_Member || !inputEditor) return;
  const VeskCompInnerSupportDialog inner;
  if (RunCompDialog(VeskCompDialogSet::AxialSupportBasePlate, *inputEditor, p_Member))
    p_Member->compData.ValidateMaterials = true;
}

// ---------------------------------------------------------------- dialog

TFormVeskCompMemberSupportEditor::TFormVeskCompMemberSupportEditor(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("VeskCompMemberSupportEditor"));
  setWindowTitle(QStringLiteral("Member supports editor"));
  helpKeyword = QStringLiteral("Support_Bearing_editor");
  auto* layout = new QVBoxLayout(PanelMain);
  pcMain = new QTabWidget(PanelMain);
  pcMain->setObjectName(QStringLiteral("pcMain"));
  FrameX = new TFrameVeskCompMemberSupportEditor(pcMain);
  FrameY = new TFrameVeskCompMemberSupportEditor(pcMain);
  // The axis and the link to the other frame have to be in place before InitialiseData, as the
  // rules are built for the axis found then.
  FrameX->xSet = true;
  FrameY->xSet = false;
  FrameX->otherFrame = FrameY;
  FrameY->otherFrame = FrameX;
  FrameX->helpKeyword = FrameY->helpKeyword = helpKeyword;
  pcMain->addTab(FrameX, QStringLiteral("X Axes"));
  pcMain->addTab(FrameY, QStringLiteral("Y Axes"));
  layout->addWidget(pcMain);
  // Connected after the tabs are added: a tab widget reports a change when it gets its first page,
  // and that would show a frame that has no data yet.
  connect(pcMain, &QTabWidget::currentChanged, this, [this](int index) {
    if (auto* frame = qobject_cast<TFrameVeskCompMemberSupportEditor*>(pcMain->widget(index))) frame->ShowFrame();
  });
  // Cancel takes no focus on a click, so the cell being typed in is not
  // checked on the way (see done).
  btnCancel->setFocusPolicy(Qt::TabFocus);
  resize(860, 360);
}

void TFormVeskCompMemberSupportEditor::setVeskModel(IVeskJobModel* model) {
  TFormVeskBaseEditor::setVeskModel(model);
  p_Member = comp_edit_command::CurrentCompMemberOf(model);
}

// Call this before InitialiseData. FillRow makes the material cell read-only when the frame has no
// input editor.
void TFormVeskCompMemberSupportEditor::setInputEditor(TFrameVeskCompInputEditor* editor) {
  FrameX->inputEditor = editor;
  FrameY->inputEditor = editor;
}

void TFormVeskCompMemberSupportEditor::InitialiseData(VeskObjectClass* job, IVeskJobModel* model,
                                                      VeskSystemDataClass* settings) {
  // The frames come before the dialog's own data, so that a tab switch made in InitialiseControls
  // shows a frame that is already filled.
  FrameX->InitialiseData(job, model, settings);
  FrameY->InitialiseData(job, model, settings);
  TFormVeskBaseEditor::InitialiseData(job, model, settings);
}

void TFormVeskCompMemberSupportEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  if (job && p_Member) {
    auto* command =
        undoController().DoCommand(std::make_unique<VeskEditorsCommand>(job, urest_VeskMember), undoLimit());
    // The undo value is taken before the user can touch a cell, because the grids write straight
    // to the member and keep no copy. Without a job or a member no undo step is made.
    command->SetUndoValue(job);
    p_MemberEdit.Begin(job);
  }
  setWindowTitle(QStringLiteral("Member supports editor - (") + (p_Member ? p_Member->markName() : QString()) +
                 QLatin1Char(')'));
  // A missing member counts as shared spans, which hides the Y tab and also keeps the next line
  // but one from reading a null member. With separate spans and Y as the current axis the dialog
  // opens on tab 1.
  const bool same = !p_Member || p_Member->applySameSpan();
  pcMain->setTabVisible(1, !same);
  pcMain->setCurrentIndex(!same && p_Member->currentAxis() == lat_YAxis ? 1 : 0);
}

void TFormVeskCompMemberSupportEditor::UndoUnconfirmedChanges() {
  TFormVeskBaseEditor::UndoUnconfirmedChanges();
  // Runs for both outcomes in spite of the method's name: Finish is told whether the dialog was
  // accepted.
  p_MemberEdit.Finish(result() == QDialog::Accepted, undoLimit());
}

void TFormVeskCompMemberSupportEditor::showEvent(QShowEvent* event) {
  TFormVeskBaseEditor::showEvent(event);
  FrameX->ShowFrame();
  if (pcMain->isTabVisible(1)) FrameY->ShowFrame();
}

void TFormVeskCompMemberSupportEditor::done(int result) {
  // A cell still being typed in is dropped, not checked, when the dialog
  // is cancelled: closing shows no message about it.
  if (result != QDialog::Accepted)
    for (TFrameVeskCompMemberSupportEditor* frame : {FrameX, FrameY}) frame->StringGrid->CancelEditing();
  // accept() and reject() both end up here, so the editors above are cancelled before the base
  // class closes the dialog and focus moves.
  TFormVeskBaseEditor::done(result);
}

void TFormVeskCompMemberSupportEditor::ActionOKExecute() {
  // Pressing Enter can trigger OK while a cell is still open. Moving the focus makes the cell
  // editor commit first, so the checks below see the typed value.
  if (!btnOK->hasFocus() && btnOK->isVisible()) btnOK->setFocus(Qt::OtherFocusReason);
  if (!p_Member) {
    accept();
    return;
  }
  const VeskDimmerSettings dimmer = DimmerSettingsOf(veskSystemData());
  // A support added or copied onto another's place would make a span of
  // no length: it has to be moved first.
  for (TFrameVeskCompMemberSupportEditor* frame : {FrameX, FrameY}) {
    // With shared spans the Y frame has no tab of its own and is not checked.
    if (frame == FrameY && p_Member->applySameSpan()) break;
    if (frame->rules().validEntry()) continue;
    pcMain->setCurrentWidget(frame);
    ShowMessageDialog(this, &dimmer, QStringLiteral("Member support already exists on this position."), helpKeyword);
    return;
  }
  bool failedX = false;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // failedX is set by the call and tells which tab to bring up on failure. The wait cursor is
  // restored before either branch, since override cursors stack and each needs its own restore.
  const bool ok = VeskCompSupportEditRules::FinishEditing(p_Member, veskSystemData(), this, FrameX->supportChaged(),
                                                          FrameY->supportChaged(), failedX);
  QApplication::restoreOverrideCursor();
  if (!ok) {
    // A failed check leaves the dialog open on the tab concerned, with the edits still in the
    // member.
    pcMain->setCurrentWidget(failedX ? FrameX : FrameY);
    ignoreValidate = false;
    DoOnIgnoreValidateChanged();
    return;
  }
  accept();
}

// ---------------------------------------------------------------- launcher

VeskCompDialogLauncher CompMemberSupportsLauncher() {
  // The member argument is unused; the dialog finds the current member through the job model. The
  // input editor has to be handed over before the data.
  return [](TFrameVeskCompInputEditor& editor, VeskCompMemberClass*) {
    TFormVeskCompMemberSupportEditor dialog(&editor);
    dialog.setInputEditor(&editor);
    editor.ShowDimmer();
    dialog.InitialiseData(editor.veskJob(), editor.jobModel(), editor.settings());
    const bool ok = dialog.exec() == QDialog::Accepted;
    editor.ReleaseDimmer();
    // After a cancel the input editor shows the member again, as its values may have changed and
    // been put back meanwhile. AutoPopUpEditor is off for that one call and then gets its former
    // value back, so the user's setting survives.
    if (!ok && editor.settings()) {
      auto& sd = editor.settings()->systemData;
      const bool popUp = sd.AutoPopUpEditor;
      sd.AutoPopUpEditor = false;
      editor.ShowCurrentMember(0);
      sd.AutoPopUpEditor = popUp;
    }
    return ok;
  };
}

void RegisterCompMemberSupportEditor() {
  // Puts the launcher into the dialog table under MemberSupports; it has to run before that entry
  // is looked up.
  RegisterCompDialog(VeskCompDialogSet::MemberSupports, CompMemberSupportsLauncher());
}

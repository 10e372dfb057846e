/*
 * Shows the bearings and stiffeners of one axis and one side as a grid and passes every edit to a
 * rules object that works on the mark. RefreshControls builds that object from the member, xSet
 * and upData, so these have to be set first. p_Rows ties each grid row to its point, and
 * RebuildRows has to follow any change in the number or order of points. After a distance edit the
 * rebuild waits for a timer; adding, copying, inserting and deleting rebuild at once. The buttons
 * follow the current cell and the rules' validEntry flag through UpdateActions.
 */
#include "VeskCompMemberRigidSingleDataEditor.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include <cmath>

#include "VeskCompBearingFastenerEditor.h"
#include "VeskCompCommonDataCollection.h"
#include "VeskCompCurrentParts.h"
#include "VeskCompGridListButtons.h"
#include "CompEditCommandTarget.h"
#include "Dimension.h"
#include "VeskColor.h"
#include "VeskCompMember.h"
#include "VeskCompMemberBearing.h"
#include "VeskCompMemberRigidData.h"
#include "VeskCompMemberWebStiffner.h"
#include "VeskCompModel.h"
#include "VeskCompResultTypes.h"
#include "VeskDimensionsCollection.h"
#include "VeskMarkNames.h"
#include "VeskMessageDialogs.h"
#include "VeskModel.h"
#include "VeskNumberEntry.h"
#include "VeskSystemData.h"
#include "VeskTextUtils.h"

namespace {
// Names are listed by code from 0, so a position in the list is the code itself: a count of 3
// gives codes 0, 1 and 2. The drop-downs rely on this when they take a bearing's code as the
// selected index.
QStringList BearingNames(QString (*name)(int), int count) {
  QStringList names;
  for (int code = 0; code < count; ++code) names << name(code);
  return names;
}
}  // namespace

// The rules start out with a null member so that p_Rules can be used before the first
// RefreshControls replaces it.
TFrameVeskCompMemberRigidSingleDataEditor::TFrameVeskCompMemberRigidSingleDataEditor(QWidget* parent)
    : TFrameVeskBaseEmptyEditor(parent), p_Rules(std::make_unique<VeskCompBearingGridRules>(nullptr, true, false)) {
  auto* layout = new QVBoxLayout(this);
  StringGrid = new TVeskCellGrid(this);
  StringGrid->setObjectName(QStringLiteral("StringGrid"));
  StringGrid->SetColumns(bc_Count);
  layout->addWidget(StringGrid, 1);

  // Ties a button's action to its method and refreshes the enabled states afterwards, since adding
  // or deleting changes both the number of rows and the current point.
  auto action = [this](const char* caption, void (TFrameVeskCompMemberRigidSingleDataEditor::*slot)()) {
    auto* a = new QAction(QString::fromUtf8(caption), this);
    connect(a, &QAction::triggered, this, [this, slot] {
      (this->*slot)();
      UpdateActions();
    });
    return a;
  };
  ActionAddNew = action("&Add", &TFrameVeskCompMemberRigidSingleDataEditor::ActionAddNewExecute);
  ActionCopyCurrent = action("Co&py", &TFrameVeskCompMemberRigidSingleDataEditor::ActionCopyCurrentExecute);
  ActionDeleteCurrent = action("&Delete", &TFrameVeskCompMemberRigidSingleDataEditor::ActionDeleteCurrentExecute);
  ActionInsertNew = action("&Insert", &TFrameVeskCompMemberRigidSingleDataEditor::ActionInsertNewExecute);
  ActionClearAll = action("C&lear", &TFrameVeskCompMemberRigidSingleDataEditor::ActionClearAllExecute);
  ActionApplySameValueToAll = new QAction(QStringLiteral("Apply same value to all"), this);
  ActionApplySameValueToAllSupports = new QAction(QStringLiteral("Apply same value to all supports"), this);
  // Both menu actions share one method; the flag asks the rules to limit the copying to points of
  // the same type.
  connect(ActionApplySameValueToAll, &QAction::triggered, this, [this] { ApplySameValueToAll(false); });
  connect(ActionApplySameValueToAllSupports, &QAction::triggered, this, [this] { ApplySameValueToAll(true); });
  PopupMenu = new QMenu(this);
  PopupMenu->addAction(ActionApplySameValueToAll);
  PopupMenu->addAction(ActionApplySameValueToAllSupports);

  auto* row = new QHBoxLayout;
  auto button = [&](QAction* a, const char* name) { return CompActionButton(this, row, a, name); };
  btnAdd = button(ActionAddNew, "btnAdd");
  btnCopy = button(ActionCopyCurrent, "btnCopy");
  btnDelete = button(ActionDeleteCurrent, "btnDelete");
  btnInsert = button(ActionInsertNew, "btnInsert");
  btnClear = button(ActionClearAll, "btnClear");
  row->addStretch(1);
  btnCopyTo = new QPushButton(this);
  btnCopyTo->setObjectName(QStringLiteral("btnCopyTo"));
  connect(btnCopyTo, &QPushButton::clicked, this, [this] { CopyToOtherSet(); });
  row->addWidget(btnCopyTo);
  layout->addLayout(row);

  Timer1 = new QTimer(this);
  // Starting a running timer begins its wait again, so several distance edits within 100 ms lead
  // to one rebuild.
  Timer1->setSingleShot(true);
  Timer1->setInterval(100);
  connect(Timer1, &QTimer::timeout, this, [this] { RebuildRows(); });

  StringGrid->SetCellCheck([this](const TVeskCellEdit& e) { return CellCommitted(e); });
  StringGrid->SetButtonHandler([this](int r, int c) { ButtonPressed(r, c); });
  StringGrid->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(StringGrid, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
    const QModelIndex index = StringGrid->indexAt(pos);
    const int c = index.column();
    // A click below the rows gives an invalid index. The menu opens only on the four bearing
    // columns tested here.
    if (!index.isValid() || (c != bc_Shape && c != bc_Length && c != bc_Width && c != bc_Prop)) return;
    // The clicked cell is made current first, because ApplySameValueToAll takes both its column
    // and its source point from the current cell.
    StringGrid->SelectCell(index.row(), c);
    UpdateActions();
    PopupMenu->exec(StringGrid->viewport()->mapToGlobal(pos));
  });
  connect(StringGrid, &QTableWidget::currentCellChanged, this, [this] {
    UpdateActions();
    UpdateHeadings();
  });
}

TFrameVeskCompMemberRigidSingleDataEditor::~TFrameVeskCompMemberRigidSingleDataEditor() = default;

void TFrameVeskCompMemberRigidSingleDataEditor::setVeskModel(IVeskJobModel* model) {
  TFrameVeskBaseEmptyEditor::setVeskModel(model);
  // Only the member pointer changes here; the rules go on with the earlier member until
  // RefreshControls builds new ones.
  p_Member = comp_edit_command::CurrentCompMemberOf(model);
}

void TFrameVeskCompMemberRigidSingleDataEditor::RefreshControls() {
  TFrameVeskBaseEmptyEditor::RefreshControls();
  // Member, axis and side are fixed when the rules are constructed, so a change in one of them
  // needs a new object, and the library has to be assigned to it again.
  p_Rules = std::make_unique<VeskCompBearingGridRules>(p_Member, xSet, upData);
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  auto* comp = job ? dynamic_cast<VeskCompModelClass*>(job->compModel()) : nullptr;
  // Stays null when there is no job or the job has no model of this kind.
  p_Rules->library = comp ? dynamic_cast<VeskCompCommonDataCollectionClass*>(comp->commonDataCollection()) : nullptr;
  btnCopyTo->setText(upData ? QStringLiteral("Copy to 'Down'") : QStringLiteral("Copy to 'Up'"));
  btnCopyTo->setToolTip(upData ? QStringLiteral("Copy All bearing data to 'Down' bearing set")
                               : QStringLiteral("Copy All bearing data to 'Up' bearing set"));
  StringGrid->SetMessageSettings(nullptr, helpKeyword);
  StringGrid->SetHeadingGroups({{bc_Shape, bc_Prop, QStringLiteral("Bearing")},
                                {bc_StiffMaterial, bc_StiffApply, QStringLiteral("Stiffener")}});
  // Both arrays are indexed by column number, so a new column needs an entry at the same place in
  // each. The 0 width for Distance is a filler: that column is skipped in the loop and stretches
  // instead.
  const char* headings[] = {"",      "\rDistance", "\rType", "",      "Shape",    "Length", "Width",
                            "Align H", "Apply",    "Prop",   "Material", "Width", "Thickness", "Apply"};
  const int widths[] = {20, 0, 70, 20, 75, 50, 50, 60, 40, 40, 60, 60, 60, 40};
  // Each column as wide as its heading and the longest name it lists.
  QStringList names[bc_Count];
  // The limits 6, 5 and 3 are the numbers of codes listed; FillRow uses the same 5 and 3 for its
  // drop-downs, so they have to change together.
  for (int code = 0; code < 6; ++code) names[bc_Type] << RigidDataTypeName(code);
  for (int code = 0; code < 5; ++code) names[bc_Shape] << BearingShapeName(code);
  for (int code = 0; code < 3; ++code) names[bc_Align] << BearingAlignmentName(code);
  names[bc_StiffMaterial] = QStringList{QStringLiteral("Timber"), QStringLiteral("Steel")};
  for (int c = 0; c < bc_Count; ++c) {
    StringGrid->SetHeading(c, QLatin1String(headings[c]));
    if (c == bc_Distance) continue;
    StringGrid->SetColumnWidthPx(c, widths[c]);
    StringGrid->FitColumnWidthPx(c, names[c]);
  }
  StringGrid->SetStretchColumn(bc_Distance);
  RebuildRows();
  MuteChangeEvents = false;
}

void TFrameVeskCompMemberRigidSingleDataEditor::ShowFrame() {
  TFrameVeskBaseEmptyEditor::ShowFrame();
  UpdateActions();
  UpdateHeadings();
}

// Gives null for the placeholder row and for a row outside p_Rows, so callers need one null test
// before they edit.
VeskCompMemberRigidDataClass* TFrameVeskCompMemberRigidSingleDataEditor::PointOfRow(int row) const {
  if (StringGrid->IsPlaceholderRow(row) || row < 0 || row >= p_Rows.size()) return nullptr;
  // A point removed from the member since the rows were built is no row's.
  return p_Rules->RowOf(p_Rows[row]) >= 0 ? p_Rows[row] : nullptr;
}

VeskCompMemberRigidDataClass* TFrameVeskCompMemberRigidSingleDataEditor::CurrentPoint() const {
  // The grid reports row -1 when no cell is current, which PointOfRow turns into null.
  return PointOfRow(StringGrid->currentRow());
}

QStringList TFrameVeskCompMemberRigidSingleDataEditor::StiffenerItems(VeskCompMemberRigidDataClass* p,
                                                                      int column) const {
  QStringList items;
  // The items keep the order of StiffenerSizes, which lets CellCommitted look up a picked index in
  // the same list.
  for (double size : p_Rules->StiffenerSizes(p, column)) items << FormatFloatDecimals(1, 1, size, 0);
  return items;
}

// Sets up every cell of a row from the rules. It is also called for a single row after an edit
// that changes what the other cells show or allow, so it has to replace whatever kind of cell was
// there before.
void TFrameVeskCompMemberRigidSingleDataEditor::FillRow(int row, VeskCompMemberRigidDataClass* p) {
  TVeskCellGrid& g = *StringGrid;
  if (!p) {
    // A row without a point is emptied from column 1 on; column 0 is left alone.
    for (int c = 1; c < bc_Count; ++c) g.ClearCell(row, c);
    return;
  }
  const VeskCompBearingGridRules& r = *p_Rules;
  auto text = [&](int column) { return r.CellText(p, row, column); };
  VeskCompMemberBearingClass* b = r.bearing(p);
  if (r.CellEditable(p, bc_Distance))
    g.SetTextCell(row, bc_Distance, text(bc_Distance));
  else
    g.SetReadOnlyCell(row, bc_Distance, text(bc_Distance));
  g.SetReadOnlyCell(row, bc_Type, text(bc_Type));
  g.SetReadOnlyCell(row, bc_Support, text(bc_Support));
  g.SetDropDownCell(row, bc_Shape, BearingNames(&BearingShapeName, 5), b->bearingType());
  for (int c : {int(bc_Length), int(bc_Width)}) {
    if (r.CellEditable(p, c))
      g.SetTextCell(row, c, text(c));
    else
      g.SetReadOnlyCell(row, c, text(c));
  }
  g.SetDropDownCell(row, bc_Align, BearingNames(&BearingAlignmentName, 3), b->HAlignement());
  g.SetCheckCell(row, bc_Apply, b->toApply());
  g.SetCellAlignment(row, bc_Apply, Qt::AlignCenter);
  // Only a fastener has properties to open. Clearing the cell otherwise removes the button left
  // from an earlier shape when the row is filled again.
  if (b->bearingType() == bst_Fastener)
    g.SetButtonCell(row, bc_Prop);
  else
    g.ClearCell(row, bc_Prop);
  const bool active = p->webStiffner()->isActive();
  // Steel selects entry 1, timber entry 0, and another material selects none with -1. The text is
  // written afterwards so that the cell shows what the rules give even when no entry is selected.
  g.SetDropDownCell(row, bc_StiffMaterial, {QStringLiteral("Timber"), QStringLiteral("Steel")},
                    p->spanMaterialType() == smt_Steel ? 1 : p->spanMaterialType() == smt_Timber ? 0 : -1);
  g.SetCellText(row, bc_StiffMaterial, text(bc_StiffMaterial));
  for (int c : {int(bc_StiffWidth), int(bc_StiffThickness)}) {
    // No size is selected in the list; the text written next shows the current one.
    g.SetDropDownCell(row, c, StiffenerItems(p, c), -1);
    g.SetCellText(row, c, text(c));
  }
  g.SetCheckCell(row, bc_StiffApply, p->webStiffner()->toApply());
  g.SetCellAlignment(row, bc_StiffApply, Qt::AlignCenter);
  // Drop-downs and check boxes were set above without asking the rules, so this last pass locks
  // the cells that may not be edited.
  for (int c = bc_Distance; c < bc_Count; ++c) g.SetCellEditable(row, c, r.CellEditable(p, c));
  // An active stiffener's sizes that are not preferred in the settings' colours.
  const VeskSystemDataClass* settings = veskSystemData();
  VeskDimensionsCollectionClass* sizes = r.StiffenerCollection(p);
  if (active && settings && sizes) {
    // The collection names its sizes differently from the stiffener: the stiffener's width is
    // looked up as a depth and its length as a width. Either search may give null, hence the tests
    // below.
    DepthDimensionClass* depth = sizes->GetClosestDepth(p->webStiffner()->width());
    WidthDimensionClass* width = sizes->GetClosestWidth(p->webStiffner()->length());
    if (depth && !depth->preference())
      g.SetCellColors(row, bc_StiffWidth, TColorToQColor(settings->systemData.NonPreferredSizeColor));
    if (depth && width && depth->IsPreferredWidth(width))
      g.SetCellColors(row, bc_StiffThickness, TColorToQColor(settings->systemData.PreferredWidthSizeColor));
  }
}

void TFrameVeskCompMemberRigidSingleDataEditor::RebuildRows() {
  // A rebuild still waiting on the timer is dropped, since this one does its work.
  Timer1->stop();
  StringGrid->setUpdatesEnabled(false);
  const int n = p_Rules->count();
  // Read before the row count changes, which can move the current cell. With no current cell the
  // column is -1 and becomes the Distance column; a later column is kept.
  const int column = std::max(StringGrid->currentColumn(), int(bc_Distance));
  StringGrid->SetDataRowCount(n);
  // The list is complete before SelectCell is called, because the cell change runs UpdateActions
  // and UpdateHeadings, and both find their point through p_Rows.
  p_Rows.clear();
  for (int row = 0; row < n; ++row) p_Rows << p_Rules->point(row);
  int current = 0;
  for (int row = 0; row < n; ++row) {
    VeskCompMemberRigidDataClass* p = p_Rows[row];
    FillRow(row, p);
    // The last selected point wins: with rows 1 and 3 both marked, row 3 becomes current. Row 0 is
    // used when none is marked.
    if (p->selected()) current = row;
  }
  StringGrid->SelectCell(current, column);
  StringGrid->setUpdatesEnabled(true);
  // Called directly as well, since the grid sends no cell change when the same cell stays current
  // although its point may be a different one.
  UpdateActions();
  UpdateHeadings();
}

// The length and width headings depend on the point, so they follow the current row instead of
// being fixed in RefreshControls.
void TFrameVeskCompMemberRigidSingleDataEditor::UpdateHeadings() {
  VeskCompMemberRigidDataClass* p = CurrentPoint();
  StringGrid->SetHeading(bc_Length, p_Rules->LengthHeading(p));
  StringGrid->SetHeading(bc_Width, p_Rules->WidthHeading(p));
}

// An invalid entry blocks the actions that add or copy data. Delete and Clear stay available, so
// the user can still get rid of the row that caused it.
void TFrameVeskCompMemberRigidSingleDataEditor::UpdateActions() {
  const bool valid = p_Rules->validEntry();
  VeskCompMemberRigidDataClass* p = CurrentPoint();
  ActionAddNew->setEnabled(p_Member && valid);
  ActionCopyCurrent->setEnabled(valid && p);
  ActionDeleteCurrent->setEnabled(p != nullptr);
  // A point at distance 0 cannot be used for an insert, while one at 1500 can.
  ActionInsertNew->setEnabled(valid && p && p->baseDistance() > 0);
  ActionClearAll->setEnabled(p_Rules->count() > 0);
  ActionApplySameValueToAll->setEnabled(valid && p);
  ActionApplySameValueToAllSupports->setEnabled(valid && p);
}

// Passes the edit to the rules and tells the grid whether to keep it. Shape and stiffener edits
// fill the whole row again, because they affect other cells; alignment and the apply boxes change
// nothing else in the row.
TVeskCellVerdict TFrameVeskCompMemberRigidSingleDataEditor::CellCommitted(const TVeskCellEdit& e) {
  VeskCompMemberRigidDataClass* p = PointOfRow(e.Row);
  if (!p) return TVeskCellVerdict::Refuse();
  QString message;
  switch (e.Column) {
    case bc_Distance:
      if (!p_Rules->SetDistance(p, e.Text, message)) {
        // The refused text is not kept, so the flag goes back to true; left false, it would keep
        // Add, Copy and Insert switched off.
        p_Rules->setValidEntry(true);
        return TVeskCellVerdict::Refuse(message);
      }
      // The rows are rebuilt once the grid has finished with this edit; the
      // point's row is then current in its new place.
      Timer1->start();
      break;
    case bc_Length:
      if (!p_Rules->SetLength(p, e.Text, message)) return TVeskCellVerdict::Refuse(message);
      break;
    case bc_Width:
      if (!p_Rules->SetWidth(p, e.Text, message)) return TVeskCellVerdict::Refuse(message);
      // The cell is written again with the rules' own text in place of what the user typed.
      StringGrid->SetCellText(e.Row, bc_Width, p_Rules->CellText(p, e.Row, bc_Width));
      break;
    case bc_Shape:
      p_Rules->SetShape(p, e.Index, veskSystemData());
      // The shape decides whether the fastener button is there and can change which sizes may be
      // edited, so the row and the two headings are redone.
      FillRow(e.Row, p);
      UpdateHeadings();
      break;
    case bc_Align:
      p_Rules->SetAlignment(p, e.Index);
      break;
    case bc_Apply:
      p_Rules->SetApply(p, e.Checked);
      break;
    case bc_StiffMaterial:
      p_Rules->SetStiffenerMaterial(p, e.Index);
      FillRow(e.Row, p);
      break;
    case bc_StiffWidth:
    case bc_StiffThickness: {
      const QList<double> sizes = p_Rules->StiffenerSizes(p, e.Column);
      // The index has to fit the list as it is now: with four sizes 0 to 3 are taken, while -1 for
      // no choice is refused.
      if (e.Index < 0 || e.Index >= sizes.size()) return TVeskCellVerdict::Refuse();
      p_Rules->SetStiffenerSize(p, e.Column, sizes[e.Index]);
      FillRow(e.Row, p);
      break;
    }
    case bc_StiffApply:
      p_Rules->SetStiffenerApply(p, e.Checked);
      break;
    default:
      return TVeskCellVerdict::Refuse();
  }
  UpdateActions();
  return TVeskCellVerdict::Accept();
}

void TFrameVeskCompMemberRigidSingleDataEditor::ButtonPressed(int row, int column) {
  VeskCompMemberRigidDataClass* p = PointOfRow(row);
  if (!p || column != bc_Prop || !p_Member) return;
  StringGrid->SelectCell(row, column);
  VeskCompMemberBearingClass* b = p_Rules->bearing(p);
  // The point and its bearing become the shared current parts before the fastener editor is set
  // up, so code that reads those parts works on this row and not on one opened earlier.
  CompCurrentParts().setCurrentMemberRigidData(*p_Member, p, b);
  TFormVeskCompBearingFastenerEditor dialog(this);
  dialog.fastener = b->fastener();
  ShowDimmer();
  dialog.InitialiseData(veskJob(), veskModel(), veskSystemData());
  dialog.exec();
  ReleaseDimmer();
}

// Expects the row that RowOf gives after a rebuild, as an earlier number may belong to another
// point. The focus is moved only when the grid can take it.
void TFrameVeskCompMemberRigidSingleDataEditor::FocusDistance(int row, VeskCompMemberRigidDataClass* p) {
  FillRow(row, p);
  StringGrid->SelectCell(row, bc_Distance);
  if (StringGrid->isVisible() && StringGrid->isEnabled()) StringGrid->setFocus();
}

void TFrameVeskCompMemberRigidSingleDataEditor::ActionAddNewExecute() {
  // Covers a direct call of the method, which does not go through the action's enabled state.
  if (!ActionAddNew->isEnabled()) return;
  VeskCompMemberRigidDataClass* p = p_Rules->Add(veskSystemData());
  if (!p) return;
  RebuildRows();
  // The row is asked for after the rebuild, since the rules decide where the new point goes. The
  // key events below are posted rather than sent, so they arrive after this method has returned,
  // and Qt deletes them.
  FocusDistance(p_Rules->RowOf(p), p);
  // The digit 0 typed into the Distance cell opens it for typing.
  if (StringGrid->isVisible() && StringGrid->isEnabled())
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
      QCoreApplication::postEvent(StringGrid, new QKeyEvent(type, Qt::Key_0, Qt::NoModifier, QStringLiteral("0")));
}

void TFrameVeskCompMemberRigidSingleDataEditor::ActionCopyCurrentExecute() {
  if (!ActionCopyCurrent->isEnabled()) return;
  // A null result means no copy was made, and the grid is left as it is.
  if (VeskCompMemberRigidDataClass* p = p_Rules->Copy(CurrentPoint())) {
    RebuildRows();
    FocusDistance(p_Rules->RowOf(p), p);
  }
}

void TFrameVeskCompMemberRigidSingleDataEditor::ActionInsertNewExecute() {
  if (!ActionInsertNew->isEnabled()) return;
  QString message;
  VeskCompMemberRigidDataClass* p = p_Rules->Insert(CurrentPoint(), veskSystemData(), message);
  // A refused insert comes with a message from the rules; the rows are not rebuilt, so the user's
  // current cell stays put.
  if (!p) {
    const VeskDimmerSettings dimmer = DimmerSettingsOf(veskSystemData());
    ShowMessageDialog(this, &dimmer, message, helpKeyword);
    return;
  }
  RebuildRows();
  FocusDistance(p_Rules->RowOf(p), p);
}

// Answers yes without asking when there are no settings or the confirmation is switched off. When
// the question is shown, anything but Yes counts as no.
bool TFrameVeskCompMemberRigidSingleDataEditor::Confirm(const QString& subject) {
  if (!veskSystemData() || !veskSystemData()->systemData.ConfirmToDelete) return true;
  const VeskDimmerSettings dimmer = DimmerSettingsOf(veskSystemData());
  return MessageDialogDimmed(this, &dimmer, ConfirmDeleteQuestion(subject), VeskMsgDlgType::mtConfirmation,
                             mbYes | mbNo, helpKeyword) == mrYes;
}

void TFrameVeskCompMemberRigidSingleDataEditor::ActionDeleteCurrentExecute() {
  VeskCompMemberRigidDataClass* p = CurrentPoint();
  if (!p || !Confirm(QStringLiteral("the selected rigid data?"))) return;
  // The pointer must not be used after this. The rebuild that follows also drops it from p_Rows.
  p_Rules->Remove(p);
  RebuildRows();
}

void TFrameVeskCompMemberRigidSingleDataEditor::ActionClearAllExecute() {
  // The count is tested first so that the user is not asked about an empty grid.
  if (p_Rules->count() == 0 || !Confirm(QStringLiteral("all rigid data?"))) return;
  p_Rules->Clear();
  RebuildRows();
}

void TFrameVeskCompMemberRigidSingleDataEditor::ApplySameValueToAll(bool onlySameType) {
  VeskCompMemberRigidDataClass* p = CurrentPoint();
  if (!p || !p_Rules->validEntry()) return;
  const int column = StringGrid->currentColumn();
  // False means the rules applied nothing, for instance because the column is not one they copy,
  // so no rebuild is needed.
  if (!p_Rules->ApplySameValueToAll(column, p, onlySameType)) return;
  RebuildRows();
  // RebuildRows makes the row of a selected point current, which need not be the source of the
  // copy, so the source cell is chosen again here.
  StringGrid->SelectCell(p_Rules->RowOf(p), column);
}

void TFrameVeskCompMemberRigidSingleDataEditor::CopyToOtherSet() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The copy goes to the other side's set, so this grid is not rebuilt. The other grid shows it
  // when its tab is opened, where the axis frame refreshes it.
  p_Rules->CopyToOtherSet();
  QApplication::restoreOverrideCursor();
}

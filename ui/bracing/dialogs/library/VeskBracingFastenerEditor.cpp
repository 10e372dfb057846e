/*
 * Edits the library of fastener groups and, below it, the fasteners of the current group, with the
 * group's picture at the side. The library is the only store: the grids are filled from it, cell
 * edits and buttons write to it, and the affected rows are then drawn again. Control runs
 * downwards, from FillGroups through GroupChanged to FillFasteners, UpdateActions and LoadPicture,
 * so a change of group refreshes all that depends on it. A snapshot taken on opening precedes all
 * edits, and OK closes the dialog only once the library is saved. In select mode the dialog also
 * serves to pick a fastener.
 */
#include "VeskBracingFastenerEditor.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>

#include "VeskBracingCommonDataCollection.h"
#include "VeskBracingFastener.h"
#include "VeskBracingLibraryEditing.h"
#include "VeskCellGrid.h"
#include "VeskEditorsCommand.h"
#include "VeskFastenerLibraryRules.h"
#include "VeskMarkNames.h"
#include "VeskMessageDialogs.h"
#include "VeskNumberEntry.h"
#include "VeskSystemData.h"

using namespace bracing_library_editing;

namespace {

// The titles stand in the order of the fastener type values, because the same index is passed to
// FastenerTypeSet. Capacity i is shown in grid column 2 + i, after the row number and the name, so
// JD4 with index 3 is in column 5.
constexpr int kCapacityColumns = 6;
const char* const kCapacityTitles[kCapacityColumns] = {"J2", "J3", "J4", "JD4", "JD5", "JD6"};

QPushButton* Button(QWidget* parent, const QString& caption, const char* name, QHBoxLayout* row) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(QLatin1String(name));
  // A push button in a dialog is otherwise an auto-default one, and Enter pressed while working in
  // a grid could set off Add or Delete.
  b->setAutoDefault(false);
  row->addWidget(b);
  return b;
}

double CapacityOf(const VeskBracingFastenerClass& f, int i) { return f.Capacity(FastenerTypeSet(i)); }

// The counterpart of CapacityOf. Every index without a case of its own ends up in JD6, so the
// caller must keep i within the capacity columns.
void SetCapacity(VeskBracingFastenerClass& f, int i, double value) {
  switch (i) {
    case ft_J2: f.setJ2(value); break;
    case ft_J3: f.setJ3(value); break;
    case ft_J4: f.setJ4(value); break;
    case ft_JD4: f.setJD4(value); break;
    case ft_JD5: f.setJD5(value); break;
    default: f.setJD6(value); break;
  }
}

}  // namespace

TFormVeskBracingFastenerEditor::TFormVeskBracingFastenerEditor(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormVeskBracingFastenerEditor"));
  setWindowTitle(QStringLiteral("Fasteners editor"));
  helpKeyword = QStringLiteral("Fasteners_Editor");
  setSizeGripEnabled(true);
  auto* layout = new QVBoxLayout(PanelMain);
  auto* gbGroups = new QGroupBox(QStringLiteral("Fastener groups"), PanelMain);
  auto* vg = new QVBoxLayout(gbGroups);
  GroupsGrid = new TVeskCellGrid(gbGroups);
  GroupsGrid->setObjectName(QStringLiteral("GroupsGrid"));
  GroupsGrid->SetColumns(5);
  const char* const groupTitles[5] = {"", "Name", "Description", "Picture file path", "CAD file path"};
  for (int c = 0; c < 5; ++c) GroupsGrid->SetHeading(c, QLatin1String(groupTitles[c]));
  GroupsGrid->SetColumnWidthPx(0, 25);
  GroupsGrid->SetColumnWidthPx(1, 150);
  GroupsGrid->SetColumnWidthPx(3, 180);
  GroupsGrid->SetColumnWidthPx(4, 180);
  GroupsGrid->SetStretchColumn(2);
  vg->addWidget(GroupsGrid, 1);
  auto* groupButtons = new QHBoxLayout;
  groupButtons->addStretch(1);
  btnAddGroup = Button(gbGroups, QStringLiteral("Add"), "btnAddGroup", groupButtons);
  btnCopyGroup = Button(gbGroups, QStringLiteral("Copy"), "btnCopyGroup", groupButtons);
  btnDeleteGroup = Button(gbGroups, QStringLiteral("Delete"), "btnDeleteGroup", groupButtons);
  btnSortGroupsAsc = Button(gbGroups, QStringLiteral("Sort"), "btnSortGroupsAsc", groupButtons);
  btnSortGroupsDes = Button(gbGroups, QStringLiteral("Sort"), "btnSortGroupsDes", groupButtons);
  btnSortGroupsAsc->setToolTip(QStringLiteral("Sort by name, ascending"));
  btnSortGroupsDes->setToolTip(QStringLiteral("Sort by name, descending"));
  vg->addLayout(groupButtons);
  layout->addWidget(gbGroups, 1);

  gbFasteners = new QGroupBox(PanelMain);
  gbFasteners->setObjectName(QStringLiteral("gbFasteners"));
  auto* hf = new QHBoxLayout(gbFasteners);
  auto* vf = new QVBoxLayout;
  FastenersGrid = new TVeskCellGrid(gbFasteners);
  FastenersGrid->setObjectName(QStringLiteral("FastenersGrid"));
  FastenersGrid->SetColumns(2 + kCapacityColumns);
  FastenersGrid->SetHeading(1, QStringLiteral("Name"));
  FastenersGrid->SetColumnWidthPx(0, 25);
  for (int i = 0; i < kCapacityColumns; ++i) {
    FastenersGrid->SetHeading(2 + i, QLatin1String(kCapacityTitles[i]));
    FastenersGrid->SetColumnWidthPx(2 + i, 83);
  }
  FastenersGrid->SetStretchColumn(1);
  vf->addWidget(FastenersGrid, 1);
  auto* fastenerButtons = new QHBoxLayout;
  fastenerButtons->addStretch(1);
  btnAddFastener = Button(gbFasteners, QStringLiteral("Add"), "btnAddFastener", fastenerButtons);
  btnCopyFastener = Button(gbFasteners, QStringLiteral("Copy"), "btnCopyFastener", fastenerButtons);
  btnDeleteFastener = Button(gbFasteners, QStringLiteral("Delete"), "btnDeleteFastener", fastenerButtons);
  btnSortFastenersAsc = Button(gbFasteners, QStringLiteral("Sort"), "btnSortFastenersAsc", fastenerButtons);
  btnSortFastenersDes = Button(gbFasteners, QStringLiteral("Sort"), "btnSortFastenersDes", fastenerButtons);
  vf->addLayout(fastenerButtons);
  hf->addLayout(vf, 1);
  pbPicture = new TVeskPictureBox(gbFasteners);
  pbPicture->setObjectName(QStringLiteral("pbPicture"));
  pbPicture->setFixedSize(160, 160);
  auto* vp = new QVBoxLayout;
  vp->addWidget(pbPicture);
  rbShowBmp = new QRadioButton(QStringLiteral("show bmp"), gbFasteners);
  rbShowBmp->setObjectName(QStringLiteral("rbShowBmp"));
  rbShowBmp->setChecked(true);
  rbShowCAD = new QRadioButton(QStringLiteral("show CAD"), gbFasteners);
  rbShowCAD->setObjectName(QStringLiteral("rbShowCAD"));
  vp->addWidget(rbShowBmp);
  vp->addWidget(rbShowCAD);
  vp->addStretch(1);
  hf->addLayout(vp);
  // Listening to one radio button is enough: the two share a parent and exclude each other, so
  // choosing either one toggles this one. The connection follows setChecked, so that building the
  // dialog doesn't load a picture.
  connect(rbShowBmp, &QRadioButton::toggled, this, [this] { LoadPicture(); });
  layout->addWidget(gbFasteners, 1);

  connect(btnAddGroup, &QPushButton::clicked, this, [this] { AddGroup(false); });
  connect(btnCopyGroup, &QPushButton::clicked, this, [this] { AddGroup(true); });
  connect(btnDeleteGroup, &QPushButton::clicked, this, [this] { DeleteGroup(); });
  connect(btnSortGroupsAsc, &QPushButton::clicked, this, [this] { SortGroups(0); });
  connect(btnSortGroupsDes, &QPushButton::clicked, this, [this] { SortGroups(1); });
  connect(btnAddFastener, &QPushButton::clicked, this, [this] { AddFastener(false); });
  connect(btnCopyFastener, &QPushButton::clicked, this, [this] { AddFastener(true); });
  connect(btnDeleteFastener, &QPushButton::clicked, this, [this] { DeleteFastener(); });
  connect(btnSortFastenersAsc, &QPushButton::clicked, this, [this] { SortFasteners(0); });
  connect(btnSortFastenersDes, &QPushButton::clicked, this, [this] { SortFasteners(1); });
  GroupsGrid->SetCellCheck([this](const TVeskCellEdit& edit) { return GroupCellChanged(edit); });
  FastenersGrid->SetCellCheck([this](const TVeskCellEdit& edit) { return FastenerCellChanged(edit); });
  GroupsGrid->SetButtonHandler([this](int row, int column) {
    // The clicked row is made current first, because the choosers work on the current group and
    // not on a row passed to them.
    GroupsGrid->SelectCell(row, 1);
    if (column == 3) ChoosePicture();
    if (column == 4) ChooseCADFile();
  });
  connect(GroupsGrid, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous, int) {
    // Moving between cells of the same row must not count as a new group, since GroupChanged
    // refills the fasteners and would throw their selection back to the first row.
    if (row != previous) GroupChanged();
  });
  connect(FastenersGrid, &QTableWidget::currentCellChanged, this, [this] { UpdateActions(); });
  // A double click on a capacity that can be edited opens it for typing:
  // picking there closed the dialog over the value being typed.
  connect(FastenersGrid, &QTableWidget::cellDoubleClicked, this, [this](int, int column) {
    // With an editable library a double click picks only from the row number or the name; with one
    // that can't be edited, any column picks. Picking goes through OK and so saves the library
    // too.
    if (selectMode && fastener() && !(editable() && column >= 2)) ActionOKExecute();
  });
  resize(900, 600);
}

// Keeps the model's library for all later work. It must be called before InitialiseControls, which
// otherwise finds no library, takes no snapshot and shows empty grids.
void TFormVeskBracingFastenerEditor::setVeskModel(IVeskJobModel* model) {
  TFormVeskBaseEditor::setVeskModel(model);
  p_Library = LibraryOf(model);
}

// The one condition for changing anything here. The handlers test it themselves as well as the
// buttons' enabled state, and since it is false without a library, code behind it may use
// p_Library freely.
bool TFormVeskBracingFastenerEditor::editable() const { return p_Library && p_Library->loaded(); }

void TFormVeskBracingFastenerEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  if (p_Library) RecordSnapshot(*this, urest_BracingCommonDataCollection);
  // Filling the groups also fills the fasteners with the first row current, so the starting
  // fastener can only be selected by a second filling afterwards. If it isn't in the starting
  // group, the first row stays current.
  FillGroups(p_StartGroup);
  FillFasteners(p_StartFastener);
}

// The group of the current grid row, or null when there is none, when the row is the empty grid's
// placeholder or when it lies past the library's end. Rows count from 0 and groups from 1, so row
// 2 is group 3.
VeskBracingFastenerGroupClass* TFormVeskBracingFastenerEditor::fastenerGroup() const {
  const int row = GroupsGrid->currentRow();
  if (!p_Library || row < 0 || GroupsGrid->IsPlaceholderRow(row) || row >= p_Library->numberOfFastenerGroups())
    return nullptr;
  return p_Library->GetFastenerGroup(row + 1);
}

// Depends on both grids: without a current group there is no fastener, so a result other than null
// also proves that fastenerGroup() isn't null.
VeskBracingFastenerClass* TFormVeskBracingFastenerEditor::fastener() const {
  VeskBracingFastenerGroupClass* group = fastenerGroup();
  const int row = FastenersGrid->currentRow();
  if (!group || row < 0 || FastenersGrid->IsPlaceholderRow(row) || row >= group->numberOfFasteners()) return nullptr;
  return group->GetFastener(row + 1);
}

void TFormVeskBracingFastenerEditor::FillGroups(VeskBracingFastenerGroupClass* select) {
  const int n = p_Library ? p_Library->numberOfFastenerGroups() : 0;
  // Setting the row count and the current cell would otherwise fire currentCellChanged in the
  // middle of filling. As the signal is held back, GroupChanged is called by hand at the end.
  const QSignalBlocker block(GroupsGrid);
  GroupsGrid->SetDataRowCount(n);
  int at = 0;
  for (int i = 1; i <= n; ++i) {
    FillGroupRow(i - 1, p_Library->GetFastenerGroup(i));
    // The wanted group is found by its pointer, which works after a sort or with equal names. Null
    // or an unknown group leaves the first row selected.
    if (p_Library->GetFastenerGroup(i) == select) at = i - 1;
  }
  // An empty library still shows one placeholder row, greyed here so that it doesn't look like a
  // group.
  if (n == 0)
    for (int c = 1; c < 5; ++c) GroupsGrid->SetCellColors(0, c, palette().color(QPalette::Button));
  GroupsGrid->SelectCell(at, 1);
  GroupChanged();
}

void TFormVeskBracingFastenerEditor::FillGroupRow(int row, VeskBracingFastenerGroupClass* group) {
  GroupsGrid->SetTextCell(row, 1, group->name());
  GroupsGrid->SetTextCell(row, 2, group->description());
  // The cell shows the bare file name to save width and the hint below gives the whole path:
  // "pictures/nail.bmp" is shown as "nail.bmp". Paths change only through the cell's button, so
  // just the name and description are made editable.
  GroupsGrid->SetButtonCell(row, 3, QFileInfo(group->pictureFilePath()).fileName());
  GroupsGrid->SetButtonCell(row, 4, QFileInfo(group->CADFileName()).fileName());
  GroupsGrid->SetCellHint(row, 1, group->name());
  GroupsGrid->SetCellHint(row, 2, group->description());
  GroupsGrid->SetCellHint(row, 3, group->pictureFilePath());
  GroupsGrid->SetCellHint(row, 4, group->CADFileName());
  for (int c = 1; c <= 2; ++c) GroupsGrid->SetCellEditable(row, c, editable());
}

void TFormVeskBracingFastenerEditor::GroupChanged() {
  VeskBracingFastenerGroupClass* group = fastenerGroup();
  gbFasteners->setTitle(group ? QStringLiteral(" Fastener details for group \"") + group->name() +
                                    QStringLiteral("\" ")
                              : QString());
  FillFasteners(nullptr);
  LoadPicture();
}

// Works like FillGroups on the current group's fasteners. Its signals are blocked too, so
// UpdateActions has to be called at the end for the buttons to follow the new selection.
void TFormVeskBracingFastenerEditor::FillFasteners(VeskBracingFastenerClass* select) {
  VeskBracingFastenerGroupClass* group = fastenerGroup();
  const int n = group ? group->numberOfFasteners() : 0;
  const QSignalBlocker block(FastenersGrid);
  FastenersGrid->SetDataRowCount(n);
  int at = 0;
  for (int i = 1; i <= n; ++i) {
    FillFastenerRow(i - 1, group->GetFastener(i));
    if (group->GetFastener(i) == select) at = i - 1;
  }
  if (n == 0)
    for (int c = 1; c < 2 + kCapacityColumns; ++c)
      FastenersGrid->SetCellColors(0, c, palette().color(QPalette::Button));
  FastenersGrid->SelectCell(at, 1);
  UpdateActions();
}

void TFormVeskBracingFastenerEditor::FillFastenerRow(int row, VeskBracingFastenerClass* f) {
  FastenersGrid->SetTextCell(row, 1, f->name());
  FastenersGrid->SetCellEditable(row, 1, editable());
  for (int i = 0; i < kCapacityColumns; ++i) {
    const double capacity = CapacityOf(*f, i);
    FastenersGrid->SetTextCell(row, 2 + i, QString::asprintf("%.2f", capacity));
    FastenersGrid->SetCellEditable(row, 2 + i, editable());
    // Colours matter only when picking: the column of the wanted fastener type turns yellow, and
    // each capacity's text colour comes from comparing it with the tie-down force.
    if (!selectMode) continue;
    const QColor background = i == int(fastenerType) ? QColor(Qt::yellow) : palette().color(QPalette::Base);
    FastenersGrid->SetCellColors(row, 2 + i, background, FastenerCapacityColor(capacity, tieDownForce));
  }
}

void TFormVeskBracingFastenerEditor::UpdateActions() {
  const bool group = editable() && fastenerGroup();
  btnAddGroup->setEnabled(editable());
  btnCopyGroup->setEnabled(group);
  btnDeleteGroup->setEnabled(group);
  // The library is read only after editable() has proved that it exists. Sorting needs at least
  // two groups, and the same holds for the fasteners below.
  const bool groups = editable() && p_Library->numberOfFastenerGroups() > 1;
  btnSortGroupsAsc->setEnabled(groups);
  btnSortGroupsDes->setEnabled(groups);
  btnAddFastener->setEnabled(group);
  btnCopyFastener->setEnabled(group && fastener());
  btnDeleteFastener->setEnabled(group && fastener());
  const bool fasteners = group && fastenerGroup()->numberOfFasteners() > 1;
  btnSortFastenersAsc->setEnabled(fasteners);
  btnSortFastenersDes->setEnabled(fasteners);
}

// Shows the current group's CAD drawing, made to the size of the box, or its picture, depending on
// the radio buttons. Without a group an empty image clears what the last one left.
void TFormVeskBracingFastenerEditor::LoadPicture() {
  VeskBracingFastenerGroupClass* group = fastenerGroup();
  if (!group)
    pbPicture->setPicture(QImage());
  else if (rbShowCAD->isChecked())
    pbPicture->setPicture(FastenerGroupCADPicture(*group, veskSystemData(), pbPicture->size()));
  else
    pbPicture->setPicture(FastenerGroupPicture(*group, veskSystemData()));
}

void TFormVeskBracingFastenerEditor::ChooseCADFile() {
  VeskBracingFastenerGroupClass* group = fastenerGroup();
  if (!group || !editable()) return;
  QString chosen;
  // A chooser function, when set, takes the place of the file dialog. Either way an empty result
  // means that nothing was chosen, and the group stays unchanged.
  if (chooseCADFile) {
    chosen = chooseCADFile();
  } else {
    // In the folder of the current drawing with its name while it exists,
    // else where data was last taken from.
    const QFileInfo current(ResolvedPicturePath(group->CADFileName(), veskSystemData()));
    VeskSystemDataClass* s = veskSystemData();
    const QString start = current.exists() ? current.absoluteFilePath() : (s ? s->lastDataPath() : QString());
    QFileDialog dialog(this, QStringLiteral("CAD file path"), start, FastenerGroupCADFilter());
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QStringLiteral("dxf"));
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) chosen = dialog.selectedFiles().first();
  }
  if (chosen.isEmpty()) return;
  group->setCADFileName(chosen);
  FillGroupRow(GroupsGrid->currentRow(), group);
  LoadPicture();
}

void TFormVeskBracingFastenerEditor::ChoosePicture() {
  VeskBracingFastenerGroupClass* group = fastenerGroup();
  if (!group || !editable()) return;
  const QString chosen = choosePicture ? choosePicture()
                                       : ChoosePictureFile(this, QStringLiteral("Picture file path"),
                                                           QFileInfo(group->pictureFilePath()).absolutePath());
  if (chosen.isEmpty()) return;
  group->setPictureFilePath(chosen);
  FillGroupRow(GroupsGrid->currentRow(), group);
  LoadPicture();
}

// Asks before a deletion unless the system settings turn the question off. Without system data it
// does ask, and any answer other than Yes counts as no.
bool TFormVeskBracingFastenerEditor::Confirm(const QString& subject) {
  const VeskSystemDataClass* s = veskSystemData();
  if (s && !s->systemData.ConfirmToDelete) return true;
  const VeskDimmerSettings dimmer = DimmerSettingsOf(s);
  return MessageDialogDimmed(this, &dimmer, ConfirmDeleteQuestion(subject), VeskMsgDlgType::mtConfirmation,
                             mbYes | mbNo, helpKeyword) == mrYes;
}

void TFormVeskBracingFastenerEditor::AddGroup(bool copy) {
  if (!editable()) return;
  VeskBracingFastenerGroupClass* source = fastenerGroup();
  if (copy && !source) return;
  VeskBracingFastenerGroupClass* group =
      copy ? CopyFastenerGroup(*p_Library, *source) : p_Library->CreateAndAddFastenerGroup();
  FillGroups(group);
  GroupsGrid->setFocus(Qt::OtherFocusReason);
}

void TFormVeskBracingFastenerEditor::DeleteGroup() {
  VeskBracingFastenerGroupClass* group = fastenerGroup();
  if (!editable() || !group || !Confirm(QStringLiteral("the selected fastener group?"))) return;
  const int row = GroupsGrid->currentRow();
  p_Library->RemoveFastenerGroup(group);
  const int n = p_Library->numberOfFastenerGroups();
  // Row + 1 is the one-based place of the deleted group, now taken by the one after it. Deleting
  // row 2 of five selects group 3 of the remaining four; deleting the last, row 4, gives min(5, 4)
  // and selects the new last group.
  FillGroups(n > 0 ? p_Library->GetFastenerGroup(std::min(row + 1, n)) : nullptr);
}

// Index 0 sorts ascending and 1 descending. The current group is fetched before the sort, because
// afterwards its row may hold another group; its pointer then finds it again.
void TFormVeskBracingFastenerEditor::SortGroups(int sortIndex) {
  VeskBracingFastenerGroupClass* group = fastenerGroup();
  if (!editable() || p_Library->numberOfFastenerGroups() < 2) return;
  p_Library->SortFastenerGroups(sortIndex);
  FillGroups(group);
}

void TFormVeskBracingFastenerEditor::AddFastener(bool copy) {
  VeskBracingFastenerGroupClass* group = fastenerGroup();
  if (!editable() || !group) return;
  // The source is read before the new fastener is added and the grid refilled, while the current
  // row still points at it.
  VeskBracingFastenerClass* source = fastener();
  if (copy && !source) return;
  VeskBracingFastenerClass* added = group->CreateAndAddFastener();
  // A copy takes the capacities and fonts, not the label or the logo.
  if (copy) source->PastePropertiesTo(added, false);
  FillFasteners(added);
}

void TFormVeskBracingFastenerEditor::DeleteFastener() {
  VeskBracingFastenerGroupClass* group = fastenerGroup();
  VeskBracingFastenerClass* f = fastener();
  if (!editable() || !f || !Confirm(QStringLiteral("the selected fastener?"))) return;
  const int row = FastenersGrid->currentRow();
  group->RemoveFastener(f);
  const int n = group->numberOfFasteners();
  // The neighbour is chosen as in DeleteGroup: the fastener that moved into the gap, or the new
  // last one.
  FillFasteners(n > 0 ? group->GetFastener(std::min(row + 1, n)) : nullptr);
}

void TFormVeskBracingFastenerEditor::SortFasteners(int sortIndex) {
  VeskBracingFastenerGroupClass* group = fastenerGroup();
  if (!editable() || !group || group->numberOfFasteners() < 2) return;
  VeskBracingFastenerClass* f = fastener();
  group->SortFasteners(sortIndex);
  FillFasteners(f);
}

// Decides on a text typed in the group grid and stores it if allowed. Only the name and
// description columns are taken, and a refused name returns its reason with the verdict.
TVeskCellVerdict TFormVeskBracingFastenerEditor::GroupCellChanged(const TVeskCellEdit& edit) {
  VeskBracingFastenerGroupClass* group =
      editable() && edit.Row < p_Library->numberOfFastenerGroups() ? p_Library->GetFastenerGroup(edit.Row + 1)
                                                                   : nullptr;
  if (!group) return TVeskCellVerdict::Refuse();
  if (edit.Column == 1) {
    const QString refusal = FastenerGroupNameRefusal(*p_Library, group, edit.Text);
    if (!refusal.isEmpty()) return TVeskCellVerdict::Refuse(refusal);
    group->setName(edit.Text.trimmed());
    // A rename keeps the same row current, so GroupChanged doesn't run and the title has to be
    // renewed here.
    gbFasteners->setTitle(QStringLiteral(" Fastener details for group \"") + group->name() + QStringLiteral("\" "));
  } else if (edit.Column == 2) {
    group->setDescription(edit.Text.trimmed());
  } else {
    return TVeskCellVerdict::Refuse();
  }
  // Drawn again from the group, so the cell shows the trimmed text that was stored: " Nails "
  // becomes "Nails".
  FillGroupRow(edit.Row, group);
  return TVeskCellVerdict::Accept();
}

TVeskCellVerdict TFormVeskBracingFastenerEditor::FastenerCellChanged(const TVeskCellEdit& edit) {
  VeskBracingFastenerGroupClass* group = fastenerGroup();
  VeskBracingFastenerClass* f =
      editable() && group && edit.Row < group->numberOfFasteners() ? group->GetFastener(edit.Row + 1) : nullptr;
  if (!f) return TVeskCellVerdict::Refuse();
  if (edit.Column == 1) {
    const QString refusal = FastenerNameRefusal(*group, f, edit.Text);
    if (!refusal.isEmpty()) return TVeskCellVerdict::Refuse(refusal);
    f->setName(edit.Text.trimmed());
  } else {
    // Turns the grid column back into a capacity index, column 5 giving 3 for JD4. The range test
    // matters because SetCapacity would put any stray index into JD6.
    const int i = edit.Column - 2;
    if (i < 0 || i >= kCapacityColumns) return TVeskCellVerdict::Refuse();
    double value = 0;
    if (!ReadVeskNumber(edit.Text.trimmed(), value))
      return TVeskCellVerdict::Refuse(QStringLiteral("The value for ") + QLatin1String(kCapacityTitles[i]) +
                                      QStringLiteral(" must be a number."));
    // A difference of no more than 0.000001 counts as no change, so the setter isn't called for
    // it.
    if (std::abs(value - CapacityOf(*f, i)) > 1e-6) SetCapacity(*f, i, value);
  }
  FillFastenerRow(edit.Row, f);
  return TVeskCellVerdict::Accept();
}

// When saving fails the dialog stays open with the edits still in the library, so the user can try
// again or cancel.
void TFormVeskBracingFastenerEditor::ActionOKExecute() {
  if (SaveLibrary(this, veskModel(), veskSystemData())) accept();
}

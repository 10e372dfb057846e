// The load input editor's frame: its pages, the three mark lists and the
// move between them, the current mark's header and what each entry records.
#include "VeskLoadInputEditor.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "VeskBaseEmptyEditor.h"
#include "VeskCellGrid.h"
#include "VeskColor.h"
#include "VeskCommonDataCollection.h"
#include "VeskEditControls.h"
#include "VeskLoadCopyCurrentMemberForm.h"
#include "VeskLoadCreateNewMemberForm.h"
#include "VeskCommonEditObjectCommand.h"
#include "VeskLoadEditStringCommand.h"
#include "VeskLoadMemberModelEditorForm.h"
#include "VeskLoadMemberModelsEditorForm.h"
#include "VeskMemberModel.h"
#include "VeskUndoRedoEditType.h"
#include "DeadLoad.h"
#include "DeadLoadCollection.h"
#include "VeskLoadEntryRules.h"
#include "VeskLoadMember.h"
#include "VeskLoadModel.h"
#include "VeskLoadSystemData.h"
#include "VeskMarkStateHint.h"
#include "VeskModel.h"
#include "VeskNumberEntry.h"
#include "VeskSystemData.h"
#include "VeskTabHints.h"
#include "VeskAddictSpellEdit.h"
#include "UDLCalculation.h"

namespace {
// FillViews stores the mark under Qt::UserRole as a void*, so the cast back is valid only because
// a VeskLoadMemberClass* went in. An item that holds a pointer to a base class would come back
// wrong after this static_cast. The item does not own the mark, so a list must be refilled before
// its items outlive their marks.
VeskLoadMemberClass* LoadMarkOf(const QListWidgetItem* item) {
  return item ? static_cast<VeskLoadMemberClass*>(item->data(Qt::UserRole).value<void*>()) : nullptr;
}

QFont CaptionFont() {
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(16);
  f.setBold(true);
  return f;
}

QLabel* RedNote(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setWordWrap(true);
  label->setStyleSheet(QStringLiteral("color: red"));
  return label;
}

// The order is a contract: BuildCurrentLoadPage pairs these by index with the list names, captions
// and view fields, and BuildMoveActions pairs them with the three move actions. MarkList returns a
// view for each of them, which is why the loops over kListed use its result without a null check.
constexpr LocationTypeSet kListed[] = {lt_Roof, lt_Wall, lt_Floor};

// An empty hint leaves the button without a tool tip, as for the Wind button. The hint is
// dereferenced to test that, so it must not be null. The texts are read as Latin-1.
QPushButton* RowButton(QHBoxLayout* row, QWidget* owner, const char* name, const char* text, const char* hint) {
  auto* b = new QPushButton(QLatin1String(text), owner);
  b->setObjectName(QLatin1String(name));
  if (*hint) b->setToolTip(QLatin1String(hint));
  row->addWidget(b);
  return b;
}
}  // namespace

TFrameVeskLoadInputEditor::TFrameVeskLoadInputEditor(QWidget* parent)
    : TFrameVeskModuleInputEditor(parent), p_UDLCalculation(std::make_unique<UDLCalculationClass>()) {
  setObjectName(QStringLiteral("FrameVeskLoadInputEditor"));
  setMinimumSize(980, 700);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  pcMain = new QTabWidget(this);
  pcMain->setObjectName(QStringLiteral("pcMain"));
  layout->addWidget(pcMain);
  auto* current = new QWidget;
  current->setObjectName(QStringLiteral("TabSheetCurrentLoad"));
  pcMain->addTab(current, QStringLiteral("Current load"));
  auto* all = new QWidget;
  all->setObjectName(QStringLiteral("TabSheetAllLoads"));
  pcMain->addTab(all, QStringLiteral("All loads"));
  // No texts of their own: each tab names what its page holds.
  FollowTabHints(pcMain, {QStringLiteral("The current mark's dead and live loads"),
                          QStringLiteral("Every mark's loads; click one to edit it")});
  BuildCurrentLoadPage(current);
  BuildAllLoadsPage(all);
  BuildMoveActions();
  // Connected after the tabs are added, so adding the first one does not call it. Index 1 is the
  // all-loads page by the order of the addTab calls. The picture is drawn on each arrival there,
  // so it takes in what was edited on the first page meanwhile.
  connect(pcMain, &QTabWidget::currentChanged, this, [this](int index) {
    if (index == 1) {
      sbMain->verticalScrollBar()->setValue(0);
      sbMain->horizontalScrollBar()->setValue(0);
      DrawAllLoadsPicture();
    }
  });

  // Load marks have no alternatives and no schedule order of their own.
  for (const char* name : {"ActionAddNewAlternative", "ActionAddNewAlternativeGeometry", "ActionAddNewAlternativeSize",
                           "ActionMakePrimaryMember", "ActionRefreshCurrentMemberAlternatives"})
    if (QAction* a = Action(QLatin1String(name))) a->setVisible(false);
  if (mnuMarkOrder) mnuMarkOrder->menuAction()->setVisible(false);
}

TFrameVeskLoadInputEditor::~TFrameVeskLoadInputEditor() {
  // The entries lose the focus while their parents go: nothing of this
  // frame may hear of it any more.
  for (QWidget* w : findChildren<QWidget*>()) {
    // The child widgets are destroyed by the base class destructors, after this class's own
    // members are gone. A focus-out that still reached eventFilter would run an exit handler and
    // record an entry on a half-destroyed frame.
    w->removeEventFilter(this);
    // Cuts the lambda connections too, because they were made with this frame as their context
    // object.
    QObject::disconnect(w, nullptr, this, nullptr);
  }
  FreeHotRects(p_HotRects);
}

void TFrameVeskLoadInputEditor::BuildCurrentLoadPage(QWidget* page) {
  auto* pageLayout = new QVBoxLayout(page);
  pageLayout->setContentsMargins(0, 0, 0, 0);
  sbMain = new QScrollArea(page);
  sbMain->setObjectName(QStringLiteral("sbMain"));
  // The body follows the size of the viewport but keeps its minimum of 960 by 640; the scroll bars
  // appear when the viewport is smaller than that.
  sbMain->setWidgetResizable(true);
  sbMain->setFrameShape(QFrame::NoFrame);
  pageLayout->addWidget(sbMain);
  auto* body = new QWidget;
  body->setMinimumSize(960, 640);
  sbMain->setWidget(body);
  auto* columns = new QHBoxLayout(body);

  // Left: the header and the three lists.
  auto* left = new QWidget(body);
  left->setFixedWidth(300);
  auto* leftLayout = new QVBoxLayout(left);
  leftLayout->setContentsMargins(4, 4, 4, 4);
  auto* caption = new QHBoxLayout;
  auto* markCaption = new QLabel(QStringLiteral("Load :"), left);
  MarkLabel = new QLabel(QStringLiteral("No mark set"), left);
  MarkLabel->setObjectName(QStringLiteral("MarkLabel"));
  for (QLabel* l : {markCaption, MarkLabel}) {
    l->setFont(CaptionFont());
    l->setStyleSheet(QStringLiteral("color: red"));
    caption->addWidget(l);
  }
  caption->addStretch(1);
  leftLayout->addLayout(caption);
  leftLayout->addWidget(new QLabel(QStringLiteral("Description"), left));
  cbDescription = new QComboBox(left);
  cbDescription->setObjectName(QStringLiteral("cbDescription"));
  cbDescription->setEditable(true);
  // Typed text stays in the edit field and does not join the drop-down list, which
  // UpdateDescriptionList fills from the common descriptions.
  cbDescription->setInsertPolicy(QComboBox::NoInsert);
  // An editable combo box is the focus proxy of its line edit, so the focus-out that ends an entry
  // arrives at the combo box itself. The filter on it is therefore enough for cbDescriptionExit to
  // run.
  cbDescription->installEventFilter(this);
  leftLayout->addWidget(cbDescription);
  auto* header = new QHBoxLayout;
  lblPitch = new QLabel(QStringLiteral("pitch(°)"), left);
  ebPitch = new QLineEdit(left);
  ebPitch->setObjectName(QStringLiteral("ebPitch"));
  ebPitch->setFixedWidth(60);
  ebPitch->installEventFilter(this);
  // textEdited comes from the user's typing and not from setText, so filling the field in
  // ShowCurrentMember does not run this. It only colours the entry while it is typed; the value is
  // recorded in ebPitchExit when the field loses the focus.
  connect(ebPitch, &QLineEdit::textEdited, this,
          [this] { ColourNumberEntry(ebPitch, load_entry::PitchRule(), settings()); });
  header->addWidget(lblPitch);
  header->addWidget(ebPitch);
  auto* type = new QGroupBox(QStringLiteral(" Load type "), left);
  auto* typeLayout = new QHBoxLayout(type);
  rbU = new QRadioButton(QStringLiteral("U"), type);
  rbP = new QRadioButton(QStringLiteral("P"), type);
  rbM = new QRadioButton(QStringLiteral("M"), type);
  for (QRadioButton* r : {rbU, rbP, rbM}) {
    r->setObjectName(QStringLiteral("rb") + r->text());
    // The load type is the one chosen when the mark was made.
    r->setAttribute(Qt::WA_TransparentForMouseEvents);
    // With the mouse passed through as well, neither a click nor the Tab key reaches the buttons,
    // yet they are not greyed. ShowCurrentMember alone sets which one is checked.
    r->setFocusPolicy(Qt::NoFocus);
    typeLayout->addWidget(r);
  }
  header->addWidget(type);
  leftLayout->addLayout(header);
  auto* groups = new QLabel(QStringLiteral("LOADING GROUPS"), left);
  groups->setFont(CaptionFont());
  leftLayout->addWidget(groups);
  auto* lists = new QGridLayout;
  const char* names[] = {"lvRoofMarks", "lvWallMarks", "lvFloorMarks"};
  const char* captions[] = {"Roof", " Wall", "Floor"};
  // The fields are filled through these pointers, so the three arrays and kListed must keep the
  // same order: index 1 is lvWallMarks, its caption and lt_Wall.
  QListWidget** views[] = {&lvRoofMarks, &lvWallMarks, &lvFloorMarks};
  for (int i = 0; i < 3; ++i) {
    auto* view = new QListWidget(left);
    view->setObjectName(QLatin1String(names[i]));
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    QFont markFont(QStringLiteral("Arial"));
    markFont.setBold(true);
    view->setFont(markFont);
    const LocationTypeSet where = kListed[i];
    // The list that was clicked is remembered before the menu opens, because RunNewMemberForm
    // hands it to NewMarkLocation as the location of a new mark.
    connect(view, &QWidget::customContextMenuRequested, this, [this, view, where](const QPoint& p) {
      p_PopupOnList = true;
      p_PopupLocation = where;
      // The row is looked up at x = 10 and the click's own height, so a click to the right of a
      // short mark name still finds its row. Making the item current also selects it, which runs
      // ListClicked, so the menu's actions then work on the mark under the pointer. Below the last
      // row there is no item and the selection stays.
      if (QListWidgetItem* item = view->itemAt(QPoint(10, p.y()))) view->setCurrentItem(item);
      ppmMarkList->popup(view->viewport()->mapToGlobal(p));
    });
    // The signal also comes when the code clears or fills a list. p_FillingViews tells those
    // changes from the user's, so that only a user's selection changes the current mark.
    connect(view, &QListWidget::itemSelectionChanged, this, [this, view] {
      if (!p_FillingViews) ListClicked(view);
    });
    lists->addWidget(new QLabel(QLatin1String(captions[i]), left), 0, i);
    lists->addWidget(view, 1, i);
    *views[i] = view;
  }
  leftLayout->addLayout(lists, 1);
  leftLayout->addWidget(RedNote(QStringLiteral("Click onto a loading pattern to view/edit."), left));
  columns->addWidget(left);

  // Right: the dead and live loads.
  auto* right = new QWidget(body);
  auto* rightLayout = new QVBoxLayout(right);
  rightLayout->setContentsMargins(4, 4, 4, 4);
  BuildDeadLoadGroup(rightLayout, right);
  BuildLiveLoadGroup(rightLayout, right);
  columns->addWidget(right, 1);
}

void TFrameVeskLoadInputEditor::BuildDeadLoadGroup(QVBoxLayout* layout, QWidget* owner) {
  auto* group = new QGroupBox(QStringLiteral(" DEAD LOAD "), owner);
  group->setObjectName(QStringLiteral("gbDeadLoad"));
  auto* columns = new QHBoxLayout(group);
  auto* box = new QVBoxLayout;
  // The stretch factors 3 and 2 share the width between the dead-load grid and the material lists:
  // of 600 spare pixels about 360 go to the grid, as far as the minimum sizes allow.
  columns->addLayout(box, 3);
  auto* materials = new QVBoxLayout;
  columns->addLayout(materials, 2);
  BuildMaterialLists(materials, group);
  box->addWidget(new QLabel(QStringLiteral("Base case 1"), group));
  StringGrid = new TVeskCellGrid(group);
  StringGrid->setObjectName(QStringLiteral("StringGrid"));
  StringGrid->SetCellCheck([this](const TVeskCellEdit& e) { return CheckDeadLoadCell(e); });
  // The column is ignored: a button in any column of the row opens the calculator for that row's
  // dead load.
  StringGrid->SetButtonHandler([this](int row, int) { RunDeadLoadCalculator(row); });
  box->addWidget(StringGrid, 1);
  auto* sum = new QHBoxLayout;
  sum->addStretch(1);
  auto* sigma = new QLabel(QStringLiteral("Σ ="), group);
  LabelWeightSum = new QLabel(group);
  LabelWeightSum->setObjectName(QStringLiteral("LabelWeightSum"));
  QFont bold = LabelWeightSum->font();
  bold.setBold(true);
  LabelWeightSum->setFont(bold);
  sum->addWidget(sigma);
  sum->addWidget(LabelWeightSum);
  box->addLayout(sum);
  auto* buttons = new QHBoxLayout;
  btnAddDeadLoad = RowButton(buttons, group, "btnAddDeadLoad", "Add", "Add dead load");
  btnCopyDeadLoad = RowButton(buttons, group, "btnCopyDeadLoad", "Copy", "Copy dead load");
  btnDeleteDeadLoad = RowButton(buttons, group, "btnDeleteDeadLoad", "Delete", "Delete dead load");
  buttons->addStretch(1);
  box->addLayout(buttons);
  // Add and Copy share one method; the flag says whether the new dead load is a copy.
  connect(btnAddDeadLoad, &QPushButton::clicked, this, [this] { AddDeadLoad(false); });
  connect(btnCopyDeadLoad, &QPushButton::clicked, this, [this] { AddDeadLoad(true); });
  connect(btnDeleteDeadLoad, &QPushButton::clicked, this, [this] { DeleteDeadLoad(); });
  // Which buttons apply depends on the current row, so they are worked out again when the current
  // cell moves.
  connect(StringGrid, &QTableWidget::currentCellChanged, this, [this] { UpdateLoadButtons(); });
  layout->addWidget(group, 1);
}

void TFrameVeskLoadInputEditor::BuildMaterialLists(QVBoxLayout* layout, QWidget* owner) {
  pcMaterialLists = new QTabWidget(owner);
  pcMaterialLists->setObjectName(QStringLiteral("pcMaterialLists"));
  const char* names[] = {"StringGridRoof", "StringGridWall", "StringGridFloor"};
  const char* captions[] = {"Roof list", "Wall list", "Floor list"};
  TVeskCellGrid** grids[] = {&StringGridRoof, &StringGridWall, &StringGridFloor};
  for (int i = 0; i < 3; ++i) {
    auto* grid = new TVeskCellGrid(pcMaterialLists);
    grid->setObjectName(QLatin1String(names[i]));
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Refusing each edit makes the material lists read-only while they still take a selection and
    // a double click.
    grid->SetCellCheck([](const TVeskCellEdit&) { return TVeskCellVerdict::Refuse(); });
    connect(grid, &QTableWidget::cellDoubleClicked, this, [this, grid](int row, int) {
      // The header and the empty row carry no material.
      const QList<DeadLoadClass*> rows = p_MaterialRows.value(grid);
      if (row >= 0 && row < rows.size()) AddMaterial(rows.at(row));
    });
    pcMaterialLists->addTab(grid, QLatin1String(captions[i]));
    *grids[i] = grid;
  }
  layout->addWidget(pcMaterialLists, 1);
  layout->addWidget(RedNote(QStringLiteral("Double click  to add selected material to the dead load list"), owner));
}

void TFrameVeskLoadInputEditor::BuildLiveLoadGroup(QVBoxLayout* layout, QWidget* owner) {
  auto* group = new QGroupBox(QStringLiteral(" LIVE LOADS "), owner);
  group->setObjectName(QStringLiteral("gbLiveLoads"));
  auto* box = new QVBoxLayout(group);
  // Base case 1 is the dead load and base case 2 is this single field. The grid below continues
  // from 3: BaseCaseOfRow gives 1 + 2 = 3 for its first live load.
  auto* add = new QGroupBox(QStringLiteral(" Base case 2 "), group);
  auto* addLayout = new QHBoxLayout(add);
  lblLiveLoadAdd = new QLabel(QStringLiteral("Uniform  load (kPa)"), add);
  cbLiveLoadAdd = new QComboBox(add);
  cbLiveLoadAdd->setObjectName(QStringLiteral("cbLiveLoadAdd"));
  cbLiveLoadAdd->setEditable(true);
  cbLiveLoadAdd->setInsertPolicy(QComboBox::NoInsert);
  // The value is kept as text, not as a number, which is how "RLL" can stand beside the figures.
  // cbLiveLoadAddExit stores what was entered as it is.
  cbLiveLoadAdd->addItems({QStringLiteral("RLL"), QStringLiteral("0.25"), QStringLiteral("1.5"),
                           QStringLiteral("2.0"), QStringLiteral("3.0"), QStringLiteral("5.0")});
  cbLiveLoadAdd->installEventFilter(this);
  addLayout->addWidget(lblLiveLoadAdd);
  addLayout->addWidget(cbLiveLoadAdd, 1);
  box->addWidget(add);
  StringGridLiveLoad = new TVeskCellGrid(group);
  StringGridLiveLoad->setObjectName(QStringLiteral("StringGridLiveLoad"));
  StringGridLiveLoad->SetNumbered(false);
  StringGridLiveLoad->SetCellCheck([this](const TVeskCellEdit& e) { return CheckLiveLoadCell(e); });
  box->addWidget(StringGridLiveLoad, 1);
  auto* buttons = new QHBoxLayout;
  btnAddLiveLoad = RowButton(buttons, group, "btnAddLiveLoad", "Add", "Add Live Load Case");
  btnCopyLiveLoad = RowButton(buttons, group, "btnCopyLiveLoad", "Copy", "Copy Live Load Case");
  btnDeleteLiveLoad = RowButton(buttons, group, "btnDeleteLiveLoad", "Delete", "Delete Live Load Case");
  btnWindLoad = RowButton(buttons, group, "btnWindLoad", " Wind", "");
  buttons->addStretch(1);
  box->addLayout(buttons);
  connect(btnAddLiveLoad, &QPushButton::clicked, this, [this] { AddLiveLoad(false); });
  connect(btnCopyLiveLoad, &QPushButton::clicked, this, [this] { AddLiveLoad(true); });
  connect(btnDeleteLiveLoad, &QPushButton::clicked, this, [this] { DeleteLiveLoad(); });
  connect(btnWindLoad, &QPushButton::clicked, this, [this] { RunWindLoadDialog(); });
  connect(StringGridLiveLoad, &QTableWidget::currentCellChanged, this, [this] { UpdateLoadButtons(); });
  layout->addWidget(group, 1);
}

void TFrameVeskLoadInputEditor::BuildAllLoadsPage(QWidget* page) {
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(RedNote(QStringLiteral("Click onto a loading pattern to edit"), page));
  sbResults = new QScrollArea(page);
  sbResults->setObjectName(QStringLiteral("sbResults"));
  // The label keeps the size of its picture instead of being stretched to the viewport. Together
  // with the top left alignment this makes a mouse position on the label a position in the
  // picture, with no offset to take off before the hot rectangles are searched.
  sbResults->setWidgetResizable(false);
  ResultImage = new QLabel;
  ResultImage->setObjectName(QStringLiteral("ResultImage"));
  ResultImage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Without tracking, move events would come only while a button is held, and eventFilter could
  // not frame the mark under a moving pointer.
  ResultImage->setMouseTracking(true);
  ResultImage->installEventFilter(this);
  sbResults->setWidget(ResultImage);
  layout->addWidget(sbResults, 1);
}

void TFrameVeskLoadInputEditor::BuildMoveActions() {
  QMenu* move = ppmMarkList->addMenu(QStringLiteral("Move current mark to"));
  move->setObjectName(QStringLiteral("ActionMoveCurrentMarkToList"));
  const struct {
    const char* name;
    const char* caption;
    LocationTypeSet where;
  } targets[] = {{"ActionMoveCurrentMarkToRoofList", "To roof list", lt_Roof},
                 {"ActionMoveCurrentMarkToWallList", "To wall list", lt_Wall},
                 {"ActionMoveCurrentMarkToFloorList", "To floor list", lt_Floor}};
  for (const auto& t : targets) {
    QAction* a = move->addAction(QLatin1String(t.caption));
    a->setObjectName(QLatin1String(t.name));
    const LocationTypeSet where = t.where;
    connect(a, &QAction::triggered, this, [this, where] { MoveCurrentMarkTo(where); });
  }
  // The states are worked out each time the menu opens, as the current mark, its lock and its list
  // may have changed since the last time.
  connect(ppmMarkList, &QMenu::aboutToShow, this, [this, move] {
    move->menuAction()->setEnabled(CanEditMember());
    const QList<QAction*> actions = move->actions();
    // Action i is matched with kListed[i], so the targets above must stay in roof, wall, floor
    // order. For an unlocked, editable wall mark "To wall list" is greyed and the other two are
    // enabled.
    for (int i = 0; i < actions.size() && i < 3; ++i) actions[i]->setEnabled(CanMoveCurrentMarkTo(kListed[i]));
  });
}

// ---- data ----

VeskLoadModelClass* TFrameVeskLoadInputEditor::loadModel() const {
  // Null when there is no module model or it is of another type, so callers test the result before
  // they use it.
  return dynamic_cast<VeskLoadModelClass*>(moduleModel());
}

VeskLoadMemberClass* TFrameVeskLoadInputEditor::currentLoadMark() const {
  return dynamic_cast<VeskLoadMemberClass*>(currentMember());
}

VeskLoadSystemDataClass* TFrameVeskLoadInputEditor::loadSettings() const {
  return settings() ? settings()->loadSystemData() : nullptr;
}

LocationTypeSet TFrameVeskLoadInputEditor::currentLocationType() const {
  const VeskLoadMemberClass* m = currentLoadMark();
  // Without a mark the answer is lt_Special, a location that has no list, so nothing takes the
  // missing mark for a roof, wall or floor one.
  return m ? m->locationType() : lt_Special;
}

void TFrameVeskLoadInputEditor::setVeskModel(IVeskJobModel* model) {
  TFrameVeskInputEditor::setVeskModel(model);
  auto* job = dynamic_cast<VeskModelClass*>(model);
  // The base class gets the whole job, while the module model is the load part of it. A null or
  // foreign job leaves the editor with no module model, and loadModel then returns null.
  setModuleModel(job ? job->moduleModel(jm_Load) : nullptr);
}

void TFrameVeskLoadInputEditor::setVeskSystemData(VeskSystemDataClass* settings) {
  TFrameVeskInputEditor::setVeskSystemData(settings);
  setModuleSettings(settings ? settings->loadSystemData() : nullptr);
}

void TFrameVeskLoadInputEditor::RefreshControls() {
  // Held while the lists and fields are rebuilt, so that a field losing the focus meanwhile is not
  // taken as an entry. It is released before ShowCurrentMember, which sets and clears the same
  // flag itself.
  p_IgnoreNotifyEvent = true;
  SortMembers();
  RefreshOnUserColorsChanged();
  RefreshMarkList();
  TFrameVeskInputEditor::RefreshControls();
  if (VeskSystemDataClass* s = settings()) {
    // A stored speed of 0 or less becomes 1; with a step of 0 the scroll arrows would do nothing.
    const int step = qMax(1, int(s->systemData.ScrollIncrementSpeed));
    sbMain->verticalScrollBar()->setSingleStep(step);
    sbResults->verticalScrollBar()->setSingleStep(step);
  }
  pcMain->setCurrentIndex(0);
  UpdateDescriptionList();
  p_IgnoreNotifyEvent = false;
  ShowCurrentMember(0);
  UpdateMarkListIcons();
  RefreshMarkHint();
  ShowMarksOnInputErrors();
  FirstShow = false;
}

// ---- mark lists ----

QListWidget* TFrameVeskLoadInputEditor::MarkList(LocationTypeSet location) const {
  switch (location) {
    case lt_Roof: return lvRoofMarks;
    case lt_Wall: return lvWallMarks;
    case lt_Floor: return lvFloorMarks;
    // Lintel and special marks have no list. A caller that passes a mark's own location, rather
    // than one from kListed, must expect null.
    default: return nullptr;
  }
}

void TFrameVeskLoadInputEditor::FillViews() {
  for (LocationTypeSet where : kListed) {
    QListWidget* view = MarkList(where);
    // Clearing a view can report a changed selection, and this method does not raise
    // p_FillingViews itself. SelectMarkInList raises it around the call; any other caller needs to
    // do the same, or the refill may run ListClicked.
    view->clear();
    if (const VeskLoadModelClass* model = loadModel())
      for (VeskLoadMemberClass* m : load_entry::MarksOfList(*model, where)) {
        auto* item = new QListWidgetItem(m->markName(), view);
        item->setData(Qt::UserRole, QVariant::fromValue<void*>(m));
      }
  }
}

void TFrameVeskLoadInputEditor::SelectMarkInList(VeskMemberClass* mark) {
  // The steps depend on each other: the views are filled from the model, then the current mark is
  // set, then its item is found and selected. A null mark makes the first undeleted one current,
  // so the editor does not stay on a mark that has gone.
  p_FillingViews = true;
  FillViews();
  if (VeskCommonBaseModelClass* model = moduleModel())
    model->setCurrentMember(mark ? mark : model->GetFirstUndeletedMember());
  ShowMarksAsList();
  p_FillingViews = false;
  UpdateMarkListIcons();
}

void TFrameVeskLoadInputEditor::ShowMarksAsList() {
  // The old value is restored at the end instead of false, because SelectMarkInList calls this
  // with the flag already raised and must still be guarded when it returns.
  const bool filling = p_FillingViews;
  p_FillingViews = true;
  for (LocationTypeSet where : kListed) {
    QListWidget* view = MarkList(where);
    // All three lists are cleared and only the item of the current mark is selected again, so at
    // most one list shows a selection. selectedMember counts on that.
    view->clearSelection();
    for (int i = 0; i < view->count(); ++i)
      if (LoadMarkOf(view->item(i)) == currentMember()) {
        view->setCurrentItem(view->item(i));
        // selectedMember asks for an item that is both current and selected, so both are set here.
        view->item(i)->setSelected(true);
      }
  }
  p_FillingViews = filling;
}

VeskMemberClass* TFrameVeskLoadInputEditor::selectedMember() const {
  for (LocationTypeSet where : kListed) {
    const QListWidget* view = MarkList(where);
    const QListWidgetItem* item = view->currentItem();
    // clearSelection leaves a list's current item in place, so being current is not enough. After
    // a click on a roof mark and then on a wall mark, the roof list still has its old current
    // item, now unselected; without the isSelected test that roof mark would be returned, as the
    // roof list is searched first.
    if (item && item->isSelected()) return LoadMarkOf(item);
  }
  return nullptr;
}

void TFrameVeskLoadInputEditor::ListClicked(QListWidget* list) {
  const QListWidgetItem* item = list->currentItem();
  // A selection that was only taken away ends here; the current mark changes only when a mark is
  // selected.
  if (!item || !item->isSelected()) return;
  p_FillingViews = true;
  for (LocationTypeSet where : kListed)
    if (MarkList(where) != list) MarkList(where)->clearSelection();
  // Setting false outright is right here, since the signal handler calls this method only while
  // the flag is down. It has to be down again before ApplyMarkSelection, or the next click would
  // be ignored.
  p_FillingViews = false;
  ApplyMarkSelection();
}

void TFrameVeskLoadInputEditor::ApplyMarkSelection() {
  ChooseMarkAsCommand(selectedMember());
  UpdateMarkListIcons();
  RefreshMarkHint();
  DoOnActivateMDTime();
}

void TFrameVeskLoadInputEditor::RefreshMarkHint() {
  const VeskMemberClass* m = selectedMember();
  p_MarkHint = m ? m->markName() + QStringLiteral(", ") + m->description() : QString();
  setToolTip(p_MarkHint);
}

void TFrameVeskLoadInputEditor::UpdateMarkListIcons() {
  VeskMemberClass* current = currentMember();
  const VeskLoadSystemDataClass* colours = loadSettings();
  for (LocationTypeSet where : kListed) {
    QListWidget* view = MarkList(where);
    for (int i = 0; i < view->count(); ++i) {
      QListWidgetItem* item = view->item(i);
      VeskLoadMemberClass* m = LoadMarkOf(item);
      if (!m) continue;
      item->setIcon(MarkStateIcon(m->GetStateIndex(current, false)));
      QColor colour = Qt::black;
      // Red for the current mark wins over the colour of its load type. A point mark takes
      // PointLoadTypeColor until it is chosen, turns red, and goes back when another mark is
      // chosen, so this must run after each change of the current mark. Without load settings the
      // other marks stay black.
      if (m == current) {
        colour = Qt::red;
      } else if (colours) {
        switch (load_entry::KindOf(m)) {
          case load_entry::LoadKind::Point: colour = TColorToQColor(colours->loadData.PointLoadTypeColor); break;
          case load_entry::LoadKind::Moment: colour = TColorToQColor(colours->loadData.MomentLoadTypeColor); break;
          case load_entry::LoadKind::Uniform: colour = TColorToQColor(colours->loadData.UDLoadTypeColor); break;
        }
      }
      item->setForeground(colour);
    }
  }
}

void TFrameVeskLoadInputEditor::RefreshOnUserColorsChanged() {
  TFrameVeskInputEditor::RefreshOnUserColorsChanged();
  // Without settings the lists take the palette's base colour, so the style sheet always gets a
  // valid colour name.
  const QString colour = settings() ? TColorToQColor(settings()->systemData.MarkListBackgroundColour).name()
                                    : palette().color(QPalette::Base).name();
  for (LocationTypeSet where : kListed)
    MarkList(where)->setStyleSheet(QStringLiteral("QListWidget { background-color: %1 }").arg(colour));
  UpdateMarkListIcons();
}

bool TFrameVeskLoadInputEditor::CanMoveCurrentMarkTo(LocationTypeSet location) const {
  return load_entry::CanMoveMarkTo(currentLoadMark(), location, CanEditMember());
}

bool TFrameVeskLoadInputEditor::MoveCurrentMarkTo(LocationTypeSet location) {
  VeskLoadModelClass* model = loadModel();
  if (!model ||
      !load_entry::MoveCurrentMarkTo(*model, jobModel(), undoController(), undoLimit(), location, CanEditMember()))
    return false;
  // The mark's item now belongs in another list, so all three are refilled before the mark is
  // selected again. A refused move has returned above and leaves the display as it was.
  SelectMarkInList(currentMember());
  // The header and grids depend on the location: a mark moved to the roof gains the pitch field
  // and the fifth dead-load column, and one moved away loses them.
  ShowCurrentMember(0);
  RefreshFloatingMarkViewerData();
  DoOnActivateMDTime();
  return true;
}

// ---- the current mark ----

void TFrameVeskLoadInputEditor::ShowCurrentMember(int flag) {
  TFrameVeskInputEditor::ShowCurrentMember(flag);
  // Keeps focus changes during the refill from being recorded as entries of the newly shown mark.
  // It is set to false at the end whatever it was before, so a caller that needs it raised
  // afterwards has to raise it again.
  p_IgnoreNotifyEvent = true;
  VeskLoadMemberClass* m = currentLoadMark();
  const load_entry::LoadKind kind = load_entry::KindOf(m);
  for (QRadioButton* r : {rbU, rbP, rbM}) {
    const QSignalBlocker b(r);
    // Qt ignores unchecking the checked button of an exclusive group; it goes off when another is
    // checked. Going from U to P, the call for rbU does nothing and the one for rbP switches U
    // off. This works because exactly one of the three conditions holds for any kind.
    r->setChecked((r == rbP && kind == load_entry::LoadKind::Point) ||
                  (r == rbM && kind == load_entry::LoadKind::Moment) ||
                  (r == rbU && kind == load_entry::LoadKind::Uniform));
  }
  FillDeadLoadGrid();
  FillLiveLoadGrid();
  FillMaterialLists();
  // Opens the material list that suits the mark, by the tab order roof 0, wall 1, floor 2. A
  // lintel or special mark leaves the tab as it was.
  if (m && load_entry::HasMarkList(m->locationType()))
    pcMaterialLists->setCurrentIndex(m->locationType() == lt_Roof ? 0 : m->locationType() == lt_Wall ? 1 : 2);
  MarkLabel->setText(load_entry::MarkCaption(m));
  {
    const QSignalBlocker b(cbDescription);
    cbDescription->setEditText(m ? m->description() : QString());
  }
  {
    const QSignalBlocker b(ebPitch);
    ebPitch->setText(QString::number(m ? m->pitch() : 0.0, 'f', 2));
    // Takes off the error colour that an entry on the previous mark may have left.
    ShowEditErrorState(ebPitch, false, settings());
  }
  {
    const QSignalBlocker b(cbLiveLoadAdd);
    cbLiveLoadAdd->setEditText(m ? m->liveLoadAdd() : QString());
  }
  switch (kind) {
    case load_entry::LoadKind::Point: lblLiveLoadAdd->setText(QStringLiteral("Point  load (kN)")); break;
    case load_entry::LoadKind::Moment: lblLiveLoadAdd->setText(QStringLiteral("Moment  load (kNm)")); break;
    case load_entry::LoadKind::Uniform: lblLiveLoadAdd->setText(QStringLiteral("Uniform  load (kPa)")); break;
  }
  const bool roof = m && m->locationType() == lt_Roof;
  // Hiding a field that has the focus sends it a focus-out. As p_IgnoreNotifyEvent is still
  // raised, ebPitchExit does not run for a mark that has no pitch on show.
  ebPitch->setVisible(roof);
  lblPitch->setVisible(roof);
  p_IgnoreNotifyEvent = false;
  EnableControls();
  initialModel = false;
}

void TFrameVeskLoadInputEditor::EnableControls() {
  TFrameVeskInputEditor::EnableControls();
  const VeskLoadMemberClass* m = currentLoadMark();
  // A locked mark still shows its values, but its pitch, loads and material lists cannot be used.
  // The description follows a rule of its own below and stays open on a locked mark.
  const bool on = m && !m->locked();
  for (QWidget* w : {static_cast<QWidget*>(ebPitch), static_cast<QWidget*>(StringGrid),
                     static_cast<QWidget*>(StringGridLiveLoad), static_cast<QWidget*>(cbLiveLoadAdd),
                     static_cast<QWidget*>(StringGridRoof), static_cast<QWidget*>(StringGridWall),
                     static_cast<QWidget*>(StringGridFloor)})
    EnableEditControl(w, on);
  LabelWeightSum->setEnabled(on);
  EnableEditControl(cbDescription, m != nullptr);
  UpdateLoadButtons();
}

void TFrameVeskLoadInputEditor::UpdateDescriptionList() {
  const QSignalBlocker b(cbDescription);
  cbDescription->clear();
  if (VeskLoadModelClass* model = loadModel())
    if (VeskCommonDataCollectionClass* common = model->commonDataCollection()) {
      QStringList names;
      // Descriptions are numbered from 1, so the loop runs up to and including the count.
      for (int i = 1; i <= common->numberOfDescriptions(); ++i) names << common->GetDescription(i)->name();
      names.sort();
      cbDescription->addItems(names);
    }
  const VeskMemberClass* m = currentMember();
  // Clearing the combo box emptied its text as well, so the mark's description is written back.
  cbDescription->setEditText(m ? m->description() : QString());
  EnableEditControl(cbDescription, m != nullptr);
}

bool TFrameVeskLoadInputEditor::eventFilter(QObject* watched, QEvent* event) {
  // Entries are recorded when a field loses the focus, not at each key, so one visit to a field
  // makes at most one entry.
  if (event->type() == QEvent::FocusOut && !p_IgnoreNotifyEvent) {
    if (watched == cbDescription) cbDescriptionExit();
    if (watched == ebPitch) ebPitchExit();
    if (watched == cbLiveLoadAdd) cbLiveLoadAddExit();
  }
  if (watched == ResultImage && event->type() == QEvent::MouseButtonPress) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    sbResults->setFocus();
    PickMarkOnPicture(mouse->position().toPoint().x(), mouse->position().toPoint().y());
    // The press is used up here, while a move is passed on to the base class after the mark is
    // framed.
    return true;
  }
  if (watched == ResultImage && event->type() == QEvent::MouseMove) {
    const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
    FrameMarkOnPicture(at.x(), at.y());
  }
  return TFrameVeskModuleInputEditor::eventFilter(watched, event);
}

void TFrameVeskLoadInputEditor::cbDescriptionExit() {
  const VeskMemberClass* m = currentMember();
  if (!m) return;
  QString text = cbDescription->currentText();
  // Leaving the field without a change ends here, so merely tabbing through starts no spell check
  // and records nothing.
  if (text == m->description()) return;
  if (settings() && settings()->systemData.DoSpellCheck) {
    // If the checker returns no text, the typed one is kept.
    text = SpellCheckTexts(this, {text}, false).value(0, text);
    const QSignalBlocker b(cbDescription);
    cbDescription->setEditText(text);
  }
  LeaveDescription(text);
}

void TFrameVeskLoadInputEditor::SpellCheck() {
  TFrameVeskModuleInputEditor::SpellCheck();
  if (!currentMember()) return;
  const QString text = cbDescription->currentText();
  // Unlike leaving the field, this runs on request: it checks an unchanged description too and
  // does not ask for the DoSpellCheck setting.
  const QString checked = SpellCheckTexts(this, {text}, true).value(0, text);
  if (checked != text) {
    const QSignalBlocker b(cbDescription);
    cbDescription->setEditText(checked);
  }
  LeaveDescription(checked);
}

void TFrameVeskLoadInputEditor::ebPitchExit() {
  VeskLoadMemberClass* m = currentLoadMark();
  VeskLoadModelClass* model = loadModel();
  if (!m || !model || m->locked()) return;
  TVeskEntryTeller teller;
  teller.owner = this;
  teller.settings = settings();
  teller.helpKeyword = helpKeyword;
  teller.silent = ignoreValidate;
  double value = m->pitch();
  // The same two-decimal text that ShowCurrentMember puts in the field. A stored 22.456 shows as
  // 22.46, so the text is passed along with the exact value, which the text alone could not give.
  const QString storedText = QString::number(m->pitch(), 'f', 2);
  const auto exit = LeaveNumberEntry(ebPitch, load_entry::PitchRule(), m->pitch(), storedText, teller, value);
  // Only a pitch that was really recorded refreshes the sum and the viewer. With 22.5 stored,
  // entering 22.5 again makes CommitPitch return false and adds no undo step; entering 30 adds
  // one, and the sum follows because dead loads can be modified by pitch.
  if (exit == TVeskNumberRule::Exit::Accepted &&
      load_entry::CommitPitch(*model, jobModel(), undoController(), undoLimit(), value)) {
    RefreshDeadLoadSum();
    RefreshFloatingMarkViewerData();
  }
  const QSignalBlocker b(ebPitch);
  // Read back from the mark whatever the outcome, so a refused entry gives way to the stored pitch
  // and an accepted one appears with two decimals.
  ebPitch->setText(QString::number(m->pitch(), 'f', 2));
  DoOnActivateMDTime();
}

void TFrameVeskLoadInputEditor::cbLiveLoadAddExit() {
  VeskLoadMemberClass* m = currentLoadMark();
  if (!m || m->locked()) return;
  const QString text = cbLiveLoadAdd->currentText();
  // A stored "RLL" and an entered "rll" count as the same, so no undo step is made for them.
  if (load_entry::LiveLoadAddChanged(m->liveLoadAdd(), text)) {
    auto* command = undoController().DoCommand(
        std::make_unique<VeskLoadEditStringCommand>(jobModel(), uret_LoadLiveLoadAdd), undoLimit());
    // The undo value must be taken before the setter and the redo value after it. The redo value
    // is read back from the mark, so it holds what the mark really kept.
    command->SetUndoValue(m->liveLoadAdd());
    m->setLiveLoadAdd(text);
    command->SetRedoValue(m->liveLoadAdd());
    RefreshFloatingMarkViewerData();
  }
  DoOnActivateMDTime();
}

// ---- forms ----

VeskMemberClass* TFrameVeskLoadInputEditor::RunNewMemberForm(VeskMemberClass* lastMember) {
  TFormVeskLoadCreateNewMember form(this);
  // A pop-up opened on a list decides the location first, then the current mark, then roof. It is
  // handed over before InitialiseData fills the form.
  form.locationType = load_entry::NewMarkLocation(p_PopupOnList, p_PopupLocation, currentLoadMark());
  form.setLastVeskMember(lastMember);
  form.InitialiseData(veskJob(), jobModel(), settings());
  if (form.exec() != QDialog::Accepted) return nullptr;
  return form.lastVeskMember();
}

VeskMemberClass* TFrameVeskLoadInputEditor::RunCopyMemberForm(VeskMemberClass* source, bool& copyAlternative) {
  TFormVeskLoadCopyCurrentMember form(this);
  form.setVeskMember(source);
  form.InitialiseData(veskJob(), jobModel(), settings());
  if (form.exec() != QDialog::Accepted) return nullptr;
  // Load marks have no alternatives, so a copy is always a mark of its own. A cancelled form
  // leaves the caller's flag untouched.
  copyAlternative = false;
  return form.copiedMember();
}

bool TFrameVeskLoadInputEditor::hasMemberModelEditor() const {
  return loadModel() && loadModel()->commonModelCollection() && settings();
}

bool TFrameVeskLoadInputEditor::RunMemberModelEditor() {
  if (!hasMemberModelEditor() || !currentLoadMark()) return false;
  TFormVeskLoadMemberModelEditor dialog(this);
  dialog.setEditModeType(fem_Create);
  dialog.InitialiseData(veskJob(), jobModel(), settings());
  ShowDimmer();
  const bool ok = dialog.exec() == QDialog::Accepted;
  // Released straight after the dialog closes, whether it was accepted or cancelled, so the dimmer
  // does not stay over the window.
  ReleaseDimmer();
  return ok;
}

bool TFrameVeskLoadInputEditor::ApplyMemberModel(VeskMemberModelClass* memberModel) {
  VeskLoadMemberClass* mark = currentLoadMark();
  VeskSystemDataClass* s = settings();
  if (!mark || !memberModel || !s || mark->locked()) return false;
  std::unique_ptr<VeskLoadModelClass> loaded;
  // The file is read before a command is made, so a file that cannot be read leaves both the mark
  // and the undo list unchanged.
  if (!ReadLoadDefaultModelFile(jobModel(), s, memberModel->name(), loaded)) return false;
  auto* command = undoController().DoCommand(
      std::make_unique<VeskCommonEditObjectCommand>(jobModel(), uret_VeskMember), undoLimit());
  // The command keeps the whole job before and after, rather than single fields, because the paste
  // and the picture together can change many values of the mark. Both must lie between the two
  // snapshots to be undone as one step.
  command->SetUndoValue(jobModel());
  // A file without a mark at position 1 changes no loads; the picture is still applied and the
  // step still recorded.
  if (VeskLoadMemberClass* source = loaded ? loaded->GetLoadMemberAt(1) : nullptr) {
    source->PasteAsDefaultModelTo(*mark);
    mark->FixUp();
  }
  // source points into this model, so it must not be used from here on.
  loaded.reset();
  ApplyModelPicture(*mark, *memberModel);
  command->SetRedoValue(jobModel());
  SelectMarkInList(mark);
  ShowCurrentMember(0);
  RefreshFloatingMarkViewerData();
  DoOnActivateMDTime();
  return true;
}

bool TFrameVeskLoadInputEditor::LoadDefaultModelToCurrentMark() {
  if (!currentLoadMark() || !hasMemberModelEditor()) return false;
  TFormVeskLoadMemberModelsEditor dialog(this);
  dialog.setEditModeType(fem_Select);
  dialog.InitialiseData(veskJob(), jobModel(), settings());
  ShowDimmer();
  const bool chosen = dialog.exec() == QDialog::Accepted;
  ReleaseDimmer();
  // The dialog lives until this returns, so the member model taken from it is still there while
  // ApplyMemberModel reads it. A locked mark is turned down in ApplyMemberModel, after the choice.
  return chosen && dialog.veskMemberModel() && ApplyMemberModel(dialog.veskMemberModel());
}

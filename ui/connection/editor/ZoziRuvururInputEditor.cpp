/*
 * Builds the panel in which a connection mark and its joints are edited, and keeps its pages,
 * grids, drawing and results in step with the member. FillJointGrid carries the member's current
 * joint to the grid, and JointRowChanged carries a picked row back to the member. ShowCurrentJoint
 * then hands the member to the part frames, and CalculateMember designs it and turns to the page
 * that failed. Edits made in the frames return through the callbacks set by WireFrames, which
 * InitialiseData runs once model and settings are in place. Flags raised while a grid is filled
 * keep the filling from counting as a user's pick.
 */
#include "ZoziRuvururInputEditor.h"

#include <QApplication>
#include <algorithm>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <functional>
#include <utility>

#include "ConnectValidationRules.h"
#include "ValidateConnectEntries.h"
#include "VeskAddictSpellRichEdit.h"
#include "VeskInputCheck.h"
#include "VeskMessageDialogs.h"
#include "VeskMessages.h"
#include "VeskModel.h"
#include "VeskSystemData.h"
#include "ZoziRuvururBoltDataEditor.h"
#include "ZoziRuvururDesignEditors.h"
#include "ZoziRuvururEndPlateDataEditor.h"
#include "ZoziRuvururJointEntryEditors.h"
#include "ZoziRuvururMemberDrawingEditor.h"
#include "ZoziRuvururMemberDrawingWindow.h"
#include "ZoziRuvururMember.h"
#include "ZoziRuvururModel.h"
#include "ZoziRuvururReinforcementEditors.h"
#include "ZoziRuvururSteelDataEditor.h"
#include "ZoziRuvururSystemData.h"
#include "ZoziRuvururWeldDataEditor.h"
#include "ZoziRuvururWeldsDataEditor.h"

namespace {
// The item role under which column 0 of the joint grid keeps its joint's pointer. An empty row
// stores nothing there, which is how JointOf tells it from a joint's row.
constexpr int kJointRole = Qt::UserRole;

// A page of its own inside a tab widget, holding frames one under another.
QWidget* AddPage(QTabWidget* tabs, const QString& caption, std::initializer_list<QWidget*> frames = {}) {
  auto* page = new QWidget(tabs);
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(2, 2, 2, 2);
  for (QWidget* f : frames) {
    f->setParent(page);
    layout->addWidget(f);
  }
  // The stretch keeps the frames at the top of the page. Whoever fills a page later has to insert
  // at an index in front of it, as the cap weld and doubler plate pages do; an appended widget
  // would land below the stretch.
  layout->addStretch(1);
  tabs->addTab(page, caption);
  return page;
}

// Two widgets come back because callers need both: the inner tabs to add sub-pages to, and the
// outer page, through the reference, to show, hide or caption it within the outer tabs. There is
// no stretch here, so the inner tabs fill the page.
QTabWidget* AddTabsPage(QTabWidget* tabs, const QString& caption, QWidget*& page) {
  page = new QWidget(tabs);
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(2, 2, 2, 2);
  auto* inner = new QTabWidget(page);
  layout->addWidget(inner);
  tabs->addTab(page, caption);
  return inner;
}

// The group becomes a child of the parent given but is not put into its layout; the caller places
// it.
QWidget* Group(QWidget* parent, const QString& caption, QWidget* frame) {
  auto* group = new QGroupBox(caption, parent);
  auto* layout = new QVBoxLayout(group);
  frame->setParent(group);
  layout->addWidget(frame);
  return group;
}

void ShowPage(QTabWidget* tabs, QWidget* page, bool visible) {
  // The tab is hidden, not removed, so its index stays valid and the page can be found and shown
  // again later. A page that is not in these tabs is passed over.
  const int i = tabs->indexOf(page);
  if (i >= 0) tabs->setTabVisible(i, visible);
}

void CaptionPage(QTabWidget* tabs, QWidget* page, const QString& caption) {
  const int i = tabs->indexOf(page);
  if (i >= 0) tabs->setTabText(i, caption);
}

// Gives null for a missing item and for a row without a joint. The pointer is only what was stored
// when the row was filled; GetSelectedJoint compares it with the member's joints before it is
// used.
ZoziRuvururJointClass* JointOf(const QTableWidgetItem* item) {
  return item ? static_cast<ZoziRuvururJointClass*>(item->data(kJointRole).value<void*>()) : nullptr;
}
}  // namespace

// The order of the build calls matters. BuildJointGroup adds its box to the left panel's layout,
// so that layout must exist, and the box stands below the pages because it comes after pcMain.
// BuildMultiCasePanel needs Splitter1 with sbMain already inside, since it inserts its own panel
// in front of it.
TFrameZoziRuvururInputEditor::TFrameZoziRuvururInputEditor(QWidget* parent) : TFrameVeskInputEditor(parent) {
  setObjectName(QStringLiteral("FrameZoziRuvururInputEditor"));
  setMinimumSize(900, 700);
  auto* layout = new QHBoxLayout(this);
  auto* left = new QWidget(this);
  left->setObjectName(QStringLiteral("PanelLeft"));
  left->setFixedWidth(395);
  auto* leftLayout = new QVBoxLayout(left);
  leftLayout->setContentsMargins(0, 0, 0, 0);
  auto* markRow = new QHBoxLayout;
  auto* markCaption = new QLabel(QStringLiteral("Mark :"), left);
  QFont bold(QStringLiteral("Arial"));
  bold.setPixelSize(16);
  bold.setBold(true);
  markCaption->setFont(bold);
  markCaption->setStyleSheet(QStringLiteral("color: red"));
  lbCurentMark = new QLabel(left);
  lbCurentMark->setObjectName(QStringLiteral("lbCurentMark"));
  lbCurentMark->setFont(bold);
  lbCurentMark->setStyleSheet(QStringLiteral("color: red"));
  markRow->addWidget(markCaption);
  markRow->addWidget(lbCurentMark, 1);
  leftLayout->addLayout(markRow);
  auto* descriptionRow = new QHBoxLayout;
  descriptionRow->addWidget(new QLabel(QStringLiteral("Description"), left));
  cbDescription = new QComboBox(left);
  cbDescription->setObjectName(QStringLiteral("cbDescription"));
  cbDescription->setEditable(true);
  // Typed text is not added to the list when Enter is pressed; the list is filled by
  // UpdateDescriptionList alone.
  cbDescription->setInsertPolicy(QComboBox::NoInsert);
  cbDescription->setMaxVisibleItems(12);
  cbDescription->installEventFilter(this);
  cbDescription->setContextMenuPolicy(Qt::CustomContextMenu);
  // The menu pointer is read when the menu is asked for, not when the handler is connected, so the
  // menu need not exist yet at this point of the constructor.
  connect(cbDescription, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { ppmDescription->popup(cbDescription->mapToGlobal(p)); });
  descriptionRow->addWidget(cbDescription, 1);
  leftLayout->addLayout(descriptionRow);
  BuildPages(left);
  leftLayout->addWidget(pcMain, 1);
  BuildJointGroup(left);
  layout->addWidget(left);
  BuildMarkColumn(this);
  BuildNotesPanel(this);
  auto* right = new QSplitter(Qt::Vertical, this);
  right->setObjectName(QStringLiteral("PanelRight"));
  Splitter1 = new QSplitter(Qt::Horizontal, right);
  Splitter1->setObjectName(QStringLiteral("Splitter1"));
  sbMain = new QScrollArea(Splitter1);
  sbMain->setObjectName(QStringLiteral("sbMain"));
  pbResults = new QLabel(sbMain);
  pbResults->setObjectName(QStringLiteral("pbResults"));
  pbResults->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  pbResults->installEventFilter(this);
  sbMain->setWidget(pbResults);
  // The results label keeps its own size and scrolls inside the area, instead of being stretched
  // to the visible part.
  sbMain->setWidgetResizable(false);
  // The check table is drawn to the pane's width: drawn again when it changes.
  sbMain->viewport()->installEventFilter(this);
  FrameZoziRuvururMemberDrawingEditor = new TFrameZoziRuvururMemberDrawingEditor(right);
  BuildMultiCasePanel();
  right->addWidget(Splitter1);
  right->addWidget(FrameZoziRuvururMemberDrawingEditor);
  // The results take the upper half, the drawing the lower.
  right->setStretchFactor(0, 1);
  right->setStretchFactor(1, 1);
  right->setSizes({400, 400});
  layout->addWidget(right, 1);
  FrameZoziRuvururMemberDrawingEditor->onDblClickPicture = [this] { OpenDrawingWindow(); };
  BuildBoltGroupMenu();
}

TFrameZoziRuvururInputEditor::~TFrameZoziRuvururInputEditor() = default;

// The frames are made without a parent. AddPage, Group or weldWithCut then gives each one to its
// page, and from there Qt's parent chain deletes it. A frame added here but placed nowhere would
// have no owner and would show up as a window of its own if made visible.
void TFrameZoziRuvururInputEditor::BuildPages(QWidget* panel) {
  pcMain = new QTabWidget(panel);
  pcMain->setObjectName(QStringLiteral("pcMain"));
  FrameZoziRuvururColumnDesignEditor = new TFrameZoziRuvururColumnDesignEditor;
  FrameZoziRuvururColumnSteelDataEditor = new TFrameZoziRuvururColumnSteelDataEditor;
  FrameZoziRuvururRafterDesignEditor = new TFrameZoziRuvururRafterDesignEditor;
  FrameZoziRuvururRafterSteelDataEditor = new TFrameZoziRuvururRafterSteelDataEditor;
  FrameZoziRuvururRafterHaunchSteelDataEditor = new TFrameZoziRuvururHaunchSteelDataEditor;
  FrameZoziRuvururColumnHaunchSteelDataEditor = new TFrameZoziRuvururHaunchSteelDataEditor;
  FrameZoziRuvururCleatDesignEditor = new TFrameZoziRuvururCleatDesignEditor;
  FrameZoziRuvururCleatSteelDataEditor = new TFrameZoziRuvururCleatSteelDataEditor;
  FrameZoziRuvururTopBoltDataEditor = new TFrameZoziRuvururBoltDataEditor;
  FrameZoziRuvururBottomBoltDataEditor = new TFrameZoziRuvururBoltDataEditor;
  FrameZoziRuvururCleatColumnBoltDataEditor = new TFrameZoziRuvururBoltDataEditor;
  FrameZoziRuvururCleatRafterBoltDataEditor = new TFrameZoziRuvururBoltDataEditor;
  FrameZoziRuvururCapColumnBoltDataEditor = new TFrameZoziRuvururBoltDataEditor;
  FrameZoziRuvururCapRafterBoltDataEditor = new TFrameZoziRuvururBoltDataEditor;
  FrameZoziRuvururCapColumnWeldDataEditor = new TFrameZoziRuvururWeldDataEditor;
  FrameZoziRuvururCapRafterWeldDataEditor = new TFrameZoziRuvururWeldDataEditor;
  FrameZoziRuvururRafterWeldsDataEditor = new TFrameZoziRuvururWeldsDataEditor;
  FrameZoziRuvururRafterHaunchWeldsDataEditor = new TFrameZoziRuvururWeldsDataEditor;
  FrameZoziRuvururColumnWeldsDataEditor = new TFrameZoziRuvururWeldsDataEditor;
  FrameZoziRuvururColumnHaunchWeldsDataEditor = new TFrameZoziRuvururWeldsDataEditor;
  FrameZoziRuvururCleatWeldsDataEditor = new TFrameZoziRuvururWeldsDataEditor;
  FrameZoziRuvururCleatStiffenerDataEditor = new TFrameZoziRuvururStiffenerDataEditor;
  FrameZoziRuvururWeldedStiffenerDataEditor = new TFrameZoziRuvururStiffenerDataEditor;
  FrameZoziRuvururEndPlateStiffenerDataEditor = new TFrameZoziRuvururStiffenerDataEditor;
  FrameZoziRuvururColumnEndPlateDataEditor = new TFrameZoziRuvururEndPlateDataEditor;
  FrameZoziRuvururRafterEndPlateDataEditor = new TFrameZoziRuvururEndPlateDataEditor;
  FrameZoziRuvururDoublerPlateTopDataEditor = new TFrameZoziRuvururDoublerPlateDataEditor;
  FrameZoziRuvururDoublerPlateBottomDataEditor = new TFrameZoziRuvururDoublerPlateDataEditor;

  FrameZoziRuvururJointDesignEditor = new TFrameZoziRuvururJointDesignEditor;
  tsJointDesign = AddPage(pcMain, QStringLiteral("Design"), {FrameZoziRuvururJointDesignEditor});

  pcColumn = AddTabsPage(pcMain, QStringLiteral("Column"), tsColumnData);
  // The column is the mark's, whichever joint is shown: its pages say so.
  lbPrimaryNote = new QLabel(tsColumnData);
  lbPrimaryNote->setObjectName(QStringLiteral("lbPrimaryNote"));
  lbPrimaryNote->setWordWrap(true);
  // Index 0 puts the note above the inner tabs, so it stays in sight on each of the column's
  // sub-pages. The cast relies on AddTabsPage giving the page a vertical box layout.
  static_cast<QVBoxLayout*>(tsColumnData->layout())->insertWidget(0, lbPrimaryNote);
  AddPage(pcColumn, QStringLiteral("Design"), {FrameZoziRuvururColumnDesignEditor});
  tsColumnMaterial = AddPage(pcColumn, QStringLiteral("Material"), {FrameZoziRuvururColumnSteelDataEditor});
  tsColumnHaunch = AddPage(pcColumn, QStringLiteral("Haunch"), {FrameZoziRuvururColumnHaunchSteelDataEditor});

  pcRafter = AddTabsPage(pcMain, QStringLiteral("Rafter"), tsRafterData);
  tsRafterDesign = AddPage(pcRafter, QStringLiteral("Design"), {FrameZoziRuvururRafterDesignEditor});
  tsRafterMaterial = AddPage(pcRafter, QStringLiteral("Material"), {FrameZoziRuvururRafterSteelDataEditor});
  tsRafterHaunch = AddPage(pcRafter, QStringLiteral("Haunch"), {FrameZoziRuvururRafterHaunchSteelDataEditor});
  pcCapBolt = AddTabsPage(pcRafter, QStringLiteral("Cap bolt"), tsRafterCapBolt);
  tsCapColumnBolt = AddPage(pcCapBolt, QStringLiteral("Column bolt"), {FrameZoziRuvururCapColumnBoltDataEditor});
  tsCapRafterBolt = AddPage(pcCapBolt, QStringLiteral("Rafter bolt"), {FrameZoziRuvururCapRafterBoltDataEditor});
  FrameZoziRuvururCapPlateEditor = new TFrameZoziRuvururCapPlateEditor(TFrameZoziRuvururCapPlateEditor::Plate);
  FrameZoziRuvururCapColumnCutEditor = new TFrameZoziRuvururCapPlateEditor(TFrameZoziRuvururCapPlateEditor::ColumnCut);
  FrameZoziRuvururCapRafterCutEditor = new TFrameZoziRuvururCapPlateEditor(TFrameZoziRuvururCapPlateEditor::RafterCut);
  tsRafterCapPlate = AddPage(pcRafter, QStringLiteral("Cap plate"), {FrameZoziRuvururCapPlateEditor});
  // Added without frames, because its two groups have this page as their parent and so can only be
  // made after it; they are inserted above the page's stretch further down.
  tsRafterCapWeld = AddPage(pcRafter, QStringLiteral("Cap weld"));
  // Each weld group holds its corner cut beside its weld.
  auto weldWithCut = [this](TFrameZoziRuvururWeldDataEditor* weld, TFrameZoziRuvururCapPlateEditor* cut) {
    // This holder only places weld and cut side by side. Group takes it over as its frame and
    // becomes its parent.
    auto* both = new QWidget(tsRafterCapWeld);
    auto* row = new QHBoxLayout(both);
    row->setContentsMargins(0, 0, 0, 0);
    weld->setParent(both);
    cut->setParent(both);
    row->addWidget(weld, 1);
    row->addWidget(cut);
    return both;
  };
  gbCapColumnWeld = Group(tsRafterCapWeld, QStringLiteral(" Column weld "),
                          weldWithCut(FrameZoziRuvururCapColumnWeldDataEditor, FrameZoziRuvururCapColumnCutEditor));
  gbCapRafterWeld = Group(tsRafterCapWeld, QStringLiteral(" Rafter weld "),
                          weldWithCut(FrameZoziRuvururCapRafterWeldDataEditor, FrameZoziRuvururCapRafterCutEditor));
  auto* capWeld = static_cast<QVBoxLayout*>(tsRafterCapWeld->layout());
  capWeld->insertWidget(0, gbCapColumnWeld);
  capWeld->insertWidget(1, gbCapRafterWeld);

  pcJointItems = AddTabsPage(pcMain, QStringLiteral("Joint items"), tsJointElemens);
  tsColumnEndPlate = AddPage(pcJointItems, QStringLiteral("Column end plate"), {FrameZoziRuvururColumnEndPlateDataEditor});
  tsRafterEndPlate = AddPage(pcJointItems, QStringLiteral("Rafter end plate"), {FrameZoziRuvururRafterEndPlateDataEditor});
  pcBolts = AddTabsPage(pcJointItems, QStringLiteral("Bolts"), tsBolts);
  tsTopBolt = AddPage(pcBolts, QStringLiteral(" Top bolt "), {FrameZoziRuvururTopBoltDataEditor});
  tsBottomBolt = AddPage(pcBolts, QStringLiteral(" Bottom bolt "), {FrameZoziRuvururBottomBoltDataEditor});
  tsDoublerPlate = AddPage(pcJointItems, QStringLiteral("Doubler plate"));
  auto* doubler = static_cast<QVBoxLayout*>(tsDoublerPlate->layout());
  doubler->insertWidget(0, Group(tsDoublerPlate, QStringLiteral(" Top plate "), FrameZoziRuvururDoublerPlateTopDataEditor));
  doubler->insertWidget(1, Group(tsDoublerPlate, QStringLiteral(" Bottom plate "),
                                 FrameZoziRuvururDoublerPlateBottomDataEditor));
  tsEndPlateStiffener = AddPage(pcJointItems, QStringLiteral("Stiffener"), {FrameZoziRuvururEndPlateStiffenerDataEditor});

  pcCleat = AddTabsPage(pcMain, QStringLiteral("Cleat"), tsCleat);
  tsCleatDesign = AddPage(pcCleat, QStringLiteral("Design"), {FrameZoziRuvururCleatDesignEditor});
  tsCleatMaterial = AddPage(pcCleat, QStringLiteral("Material"), {FrameZoziRuvururCleatSteelDataEditor});
  pcCleatBolt = AddTabsPage(pcCleat, QStringLiteral("Bolt"), tsCleatBolt);
  tsCleatColumnBolt = AddPage(pcCleatBolt, QStringLiteral("Column"), {FrameZoziRuvururCleatColumnBoltDataEditor});
  tsCleatRafterBolt = AddPage(pcCleatBolt, QStringLiteral("Rafter"), {FrameZoziRuvururCleatRafterBoltDataEditor});
  tsCleatWeld = AddPage(pcCleat, QStringLiteral("Weld"), {FrameZoziRuvururCleatWeldsDataEditor});
  tsCleatStiffener = AddPage(pcCleat, QStringLiteral("Stiffener"), {FrameZoziRuvururCleatStiffenerDataEditor});

  pcWelds = AddTabsPage(pcMain, QStringLiteral("Welds"), tsWelded);
  tsWeldColumn = AddPage(pcWelds, QStringLiteral("Column"), {FrameZoziRuvururColumnWeldsDataEditor});
  tsWeldColumnHaunch = AddPage(pcWelds, QStringLiteral("Column haunch"), {FrameZoziRuvururColumnHaunchWeldsDataEditor});
  tsWeldRafter = AddPage(pcWelds, QStringLiteral("Rafter"), {FrameZoziRuvururRafterWeldsDataEditor});
  tsWeldRafterHaunch = AddPage(pcWelds, QStringLiteral("Rafter haunch"), {FrameZoziRuvururRafterHaunchWeldsDataEditor});
  tsWeldStiffener = AddPage(pcWelds, QStringLiteral("Stiffener"), {FrameZoziRuvururWeldedStiffenerDataEditor});
  // The first page added, Design, would otherwise be the current one, and it is hidden while there
  // is no joint. No code here hides the Column page, so it is a start page that works for any
  // mark.
  pcMain->setCurrentWidget(tsColumnData);
}

void TFrameZoziRuvururInputEditor::BuildJointGroup(QWidget* panel) {
  auto* group = new QGroupBox(QStringLiteral(" Connection joints "), panel);
  group->setObjectName(QStringLiteral("gbJoints"));
  auto* layout = new QVBoxLayout(group);
  // Two rows of three: six in one row of the fixed-width panel cut every
  // caption ("Unselect all" showed "nselect a").
  auto* buttons = new QGridLayout;
  btnAddJoint = new QPushButton(QStringLiteral("&Add"), group);
  btnCopyJoint = new QPushButton(QStringLiteral("Co&py"), group);
  btnDeleteJoint = new QPushButton(QStringLiteral("&Delete"), group);
  btnSelectAll = new QPushButton(QStringLiteral("Select all"), group);
  btnUnSelectAll = new QPushButton(QStringLiteral("Unselect all"), group);
  btnAutoFixUp = new QPushButton(QStringLiteral("Auto fix"), group);
  btnAutoFixUp->setObjectName(QStringLiteral("btnAutoFixUp"));
  btnAutoFixUp->setToolTip(QStringLiteral("Auto fix up"));
  int at = 0;
  for (QPushButton* b : {btnAddJoint, btnCopyJoint, btnDeleteJoint, btnSelectAll, btnUnSelectAll, btnAutoFixUp}) {
    // Division gives the row and the remainder the column: the fifth button, at 4, goes to row 1,
    // column 1.
    buttons->addWidget(b, at / 3, at % 3);
    ++at;
  }
  layout->addLayout(buttons);
  StringGridJoints = new QTableWidget(1, 3, group);
  StringGridJoints->setObjectName(QStringLiteral("StringGridJoints"));
  StringGridJoints->setHorizontalHeaderLabels(
      {QStringLiteral("Joint name"), QStringLiteral("Joint type"), QStringLiteral("Show")});
  StringGridJoints->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  StringGridJoints->setColumnWidth(1, 110);
  StringGridJoints->setColumnWidth(2, 40);
  StringGridJoints->verticalHeader()->setDefaultSectionSize(22);
  StringGridJoints->setSelectionBehavior(QAbstractItemView::SelectRows);
  StringGridJoints->setSelectionMode(QAbstractItemView::SingleSelection);
  StringGridJoints->setEditTriggers(QAbstractItemView::NoEditTriggers);
  StringGridJoints->setFixedHeight(130);
  layout->addWidget(StringGridJoints);
  // Appends the group to the panel's own layout, so the panel must already have a vertical box
  // layout when this runs.
  static_cast<QVBoxLayout*>(panel->layout())->addWidget(group);

  connect(btnAddJoint, &QPushButton::clicked, this, [this] { AddJoint(false); });
  connect(btnCopyJoint, &QPushButton::clicked, this, [this] { AddJoint(true); });
  connect(btnDeleteJoint, &QPushButton::clicked, this, [this] { DeleteJoint(); });
  connect(btnSelectAll, &QPushButton::clicked, this, [this] { SetAllJointsVisible(true); });
  connect(btnUnSelectAll, &QPushButton::clicked, this, [this] { SetAllJointsVisible(false); });
  connect(btnAutoFixUp, &QPushButton::clicked, this, [this] { AutoFixUp(); });
  // Filling the grid moves the current cell as well. Without the flag, each fill would come back
  // as a picked row and start a further design.
  connect(StringGridJoints, &QTableWidget::currentCellChanged, this, [this] {
    if (!p_FillingGrid) JointRowChanged();
  });
}

ZoziRuvururModelClass* TFrameZoziRuvururInputEditor::connectModel() const {
  return dynamic_cast<ZoziRuvururModelClass*>(moduleModel());
}

// Null both when no mark is current and when the current one is of another module's class, so
// callers need a single test.
ZoziRuvururMemberClass* TFrameZoziRuvururInputEditor::currentConnectMember() const {
  return dynamic_cast<ZoziRuvururMemberClass*>(currentMember());
}

ZoziRuvururJointClass* TFrameZoziRuvururInputEditor::GetSelectedJoint() const {
  const int row = StringGridJoints->currentRow();
  ZoziRuvururJointClass* joint = row >= 0 ? JointOf(StringGridJoints->item(row, 0)) : nullptr;
  // An undo puts back new joints before the grid is filled again: a row's
  // joint counts only while the member still holds it.
  const ZoziRuvururMemberClass* m = currentConnectMember();
  // Joints are numbered from 1. With no joint in the row, or no member, the loop body never runs
  // and the result is null. Only the pointer's value is compared, so a joint that has been deleted
  // in the meantime is not touched.
  for (int i = 1; joint && m && i <= m->numberOfConnectJoints(); ++i)
    if (m->GetConnectJoint(i) == joint) return joint;
  return nullptr;
}

// A job that is not a VeskModelClass, or none at all, leaves the module model null, and
// connectModel then gives null as well.
void TFrameZoziRuvururInputEditor::setVeskModel(IVeskJobModel* model) {
  TFrameVeskInputEditor::setVeskModel(model);
  auto* job = dynamic_cast<VeskModelClass*>(model);
  setModuleModel(job ? job->connectModel() : nullptr);
}

void TFrameZoziRuvururInputEditor::setVeskSystemData(VeskSystemDataClass* settings) {
  TFrameVeskInputEditor::setVeskSystemData(settings);
  setModuleSettings(settings ? settings->connectSystemData() : nullptr);
}

// The frames that are handed the member, refreshed and enabled as a group. A bolt frame left out
// of this list would miss all those updates.
QList<TFrameZoziRuvururBoltDataEditor*> TFrameZoziRuvururInputEditor::BoltFrames() const {
  return {FrameZoziRuvururCapColumnBoltDataEditor, FrameZoziRuvururCapRafterBoltDataEditor,
          FrameZoziRuvururCleatColumnBoltDataEditor, FrameZoziRuvururCleatRafterBoltDataEditor,
          FrameZoziRuvururTopBoltDataEditor, FrameZoziRuvururBottomBoltDataEditor};
}

QList<QWidget*> TFrameZoziRuvururInputEditor::BoltFrameWidgets() const {
  QList<QWidget*> frames;
  for (auto* f : BoltFrames()) frames << f;
  return frames;
}

// Drives InitialiseData and RefreshData for the part frames. The list is of plain widgets, and its
// users cast each one to TFrameVeskBaseEmptyEditor, so one of another base class is skipped
// without a word. The drawing editor is not in it and is set up and refreshed on its own.
QList<QWidget*> TFrameZoziRuvururInputEditor::PartFrames() const {
  return {FrameZoziRuvururJointDesignEditor, FrameZoziRuvururAdditionalLoadsEditor, FrameZoziRuvururCapPlateEditor,
          FrameZoziRuvururCapColumnCutEditor, FrameZoziRuvururCapRafterCutEditor,
          FrameZoziRuvururColumnDesignEditor, FrameZoziRuvururColumnSteelDataEditor,
          FrameZoziRuvururRafterDesignEditor, FrameZoziRuvururRafterSteelDataEditor,
          FrameZoziRuvururRafterHaunchSteelDataEditor, FrameZoziRuvururColumnHaunchSteelDataEditor,
          FrameZoziRuvururCleatSteelDataEditor, FrameZoziRuvururCleatStiffenerDataEditor,
          FrameZoziRuvururWeldedStiffenerDataEditor, FrameZoziRuvururEndPlateStiffenerDataEditor,
          FrameZoziRuvururColumnEndPlateDataEditor, FrameZoziRuvururRafterEndPlateDataEditor,
          FrameZoziRuvururDoublerPlateTopDataEditor, FrameZoziRuvururDoublerPlateBottomDataEditor,
          FrameZoziRuvururTopBoltDataEditor, FrameZoziRuvururBottomBoltDataEditor,
          FrameZoziRuvururCleatColumnBoltDataEditor, FrameZoziRuvururCleatRafterBoltDataEditor,
          FrameZoziRuvururCapColumnBoltDataEditor, FrameZoziRuvururCapRafterBoltDataEditor,
          FrameZoziRuvururCapColumnWeldDataEditor, FrameZoziRuvururCapRafterWeldDataEditor,
          FrameZoziRuvururRafterWeldsDataEditor, FrameZoziRuvururRafterHaunchWeldsDataEditor,
          FrameZoziRuvururColumnWeldsDataEditor, FrameZoziRuvururColumnHaunchWeldsDataEditor,
          FrameZoziRuvururCleatWeldsDataEditor, FrameZoziRuvururCleatDesignEditor};
}

// All frames record on one undo controller, so their edits share a single history. The callbacks
// are assigned, not connected, so a second run replaces them instead of calling twice. It reads
// settings(), and therefore has to run after setVeskSystemData.
void TFrameZoziRuvururInputEditor::WireFrames() {
  TController* undo = &VeskInputEditorCoreClass::undoController();
  const int limit = VeskInputEditorCoreClass::undoLimit();
  auto calculate = [this] { CalculateMember(); };
  auto tabs = [this] { RefreshTabVisibility(); };
  for (TFrameConnectDesignEditor* f : std::initializer_list<TFrameConnectDesignEditor*>{
           FrameZoziRuvururColumnDesignEditor, FrameZoziRuvururRafterDesignEditor, FrameZoziRuvururCleatDesignEditor}) {
    f->setUndoController(undo, limit);
    f->designEdits().onValidateAndRefresh = calculate;
    f->designEdits().onSetTabVisible = tabs;
  }
  // A new connection type brings its part's pages and default steel.
  FrameZoziRuvururJointDesignEditor->setUndoController(undo, limit);
  FrameZoziRuvururJointDesignEditor->setConnectSettings(settings());
  // More than the plain calculate callback: the joint is shown again first, so that pages,
  // captions and frames already match the new type when the design picks the page that failed.
  FrameZoziRuvururJointDesignEditor->designEdits().onValidateAndRefresh = [this] {
    ShowCurrentJoint();
    CalculateMember();
  };
  FrameZoziRuvururAdditionalLoadsEditor->setUndoController(undo, limit);
  FrameZoziRuvururAdditionalLoadsEditor->designEdits().onValidateAndRefresh = calculate;
  for (auto* f : {FrameZoziRuvururCapPlateEditor, FrameZoziRuvururCapColumnCutEditor,
                  FrameZoziRuvururCapRafterCutEditor}) {
    f->setUndoController(undo, limit);
    f->edits().onValidateAndRefresh = calculate;
  }
  FrameZoziRuvururColumnDesignEditor->designEdits().onRefreshDescription = [this] { RefreshTabs(); };
  FrameZoziRuvururRafterDesignEditor->designEdits().onRefreshDescription = [this] { RefreshTabs(); };

  FrameZoziRuvururRafterHaunchSteelDataEditor->setJointElementType(jet_RafterHaunch);
  FrameZoziRuvururColumnHaunchSteelDataEditor->setJointElementType(jet_ColumnHaunch);
  // A change in one steel frame makes the others read their data again. The column refreshes
  // rafter and haunches, the rafter refreshes column and haunches, and a haunch refreshes column
  // and rafter. The frame that was edited is not among those it refreshes, except that a haunch
  // edit through column or rafter covers both haunches.
  auto refreshColumn = [this] { FrameZoziRuvururColumnSteelDataEditor->RefreshData(); };
  auto refreshRafter = [this] { FrameZoziRuvururRafterSteelDataEditor->RefreshData(); };
  auto refreshHaunch = [this] {
    FrameZoziRuvururColumnHaunchSteelDataEditor->RefreshData();
    FrameZoziRuvururRafterHaunchSteelDataEditor->RefreshData();
  };
  for (TFrameZoziRuvururSteelDataEditor* f : std::initializer_list<TFrameZoziRuvururSteelDataEditor*>{
           FrameZoziRuvururColumnSteelDataEditor, FrameZoziRuvururRafterSteelDataEditor,
           FrameZoziRuvururRafterHaunchSteelDataEditor, FrameZoziRuvururColumnHaunchSteelDataEditor,
           FrameZoziRuvururCleatSteelDataEditor}) {
    f->setUndoController(undo, limit);
    f->onValidateAndRefresh = calculate;
  }
  FrameZoziRuvururColumnSteelDataEditor->onRefreshRafter = refreshRafter;
  FrameZoziRuvururColumnSteelDataEditor->onRefreshHaunch = refreshHaunch;
  FrameZoziRuvururRafterSteelDataEditor->onRefreshColumn = refreshColumn;
  FrameZoziRuvururRafterSteelDataEditor->onRefreshHaunch = refreshHaunch;
  for (auto* f : {FrameZoziRuvururRafterHaunchSteelDataEditor, FrameZoziRuvururColumnHaunchSteelDataEditor}) {
    f->onRefreshColumn = refreshColumn;
    f->onRefreshRafter = refreshRafter;
  }
  FrameZoziRuvururCleatSteelDataEditor->onUpdateControlsDisplay = tabs;

  // The cleat's column and rafter bolt frames edit the same element types as the top and bottom
  // bolt frames. One set of bolts can therefore stand in two frames, which is why an edit in one
  // refreshes the others through onRefreshBolts.
  const std::pair<TFrameZoziRuvururBoltDataEditor*, JointElementTypeSet> bolts[] = {
      {FrameZoziRuvururTopBoltDataEditor, jet_JointTopBolt},
      {FrameZoziRuvururBottomBoltDataEditor, jet_JointBottomBolt},
      {FrameZoziRuvururCleatColumnBoltDataEditor, jet_JointTopBolt},
      {FrameZoziRuvururCleatRafterBoltDataEditor, jet_JointBottomBolt},
      {FrameZoziRuvururCapColumnBoltDataEditor, jet_ColumnCapPlateBolt},
      {FrameZoziRuvururCapRafterBoltDataEditor, jet_RafterCapPlateBolt}};
  for (const auto& [f, type] : bolts) {
    f->setEditType(type);
    f->setUndoController(undo, limit);
    f->edits().onValidateAndRefresh = calculate;
    // The frame is copied into the capture under its own name because C++17 does not let a lambda
    // capture a structured binding directly.
    f->edits().onRefreshBolts = [this, f = f] { RefreshBoltFrames(f); };
  }
  FrameZoziRuvururCapColumnWeldDataEditor->setEditType(jet_ColumnCapPlateWeld);
  FrameZoziRuvururCapRafterWeldDataEditor->setEditType(jet_RafterCapPlateWeld);
  for (auto* f : {FrameZoziRuvururCapColumnWeldDataEditor, FrameZoziRuvururCapRafterWeldDataEditor}) {
    f->setUndoController(undo, limit);
    f->edits().onValidateAndRefresh = calculate;
  }
  const std::pair<TFrameZoziRuvururWeldsDataEditor*, JointElementTypeSet> welds[] = {
      {FrameZoziRuvururRafterWeldsDataEditor, jet_RafterWeld},
      {FrameZoziRuvururRafterHaunchWeldsDataEditor, jet_RafterHaunchWeld},
      {FrameZoziRuvururColumnWeldsDataEditor, jet_ColumnWeld},
      {FrameZoziRuvururColumnHaunchWeldsDataEditor, jet_ColumnHaunchWeld},
      {FrameZoziRuvururCleatWeldsDataEditor, jet_CleatWeld}};
  for (const auto& [f, type] : welds) {
    f->setEditType(type);
    f->setUndoController(undo, limit);
    f->onValidateAndRefresh = calculate;
  }
  for (auto* f : {FrameZoziRuvururCleatStiffenerDataEditor, FrameZoziRuvururWeldedStiffenerDataEditor,
                  FrameZoziRuvururEndPlateStiffenerDataEditor}) {
    f->setUndoController(undo, limit);
    f->edits().onValidateAndRefresh = calculate;
  }
  // One class edits both end plates, and this switch decides which of the joint's two plates a
  // frame stands for. The doubler plate frames further down are told apart in the same way.
  FrameZoziRuvururColumnEndPlateDataEditor->setColumnEndPlate(true);
  FrameZoziRuvururRafterEndPlateDataEditor->setColumnEndPlate(false);
  for (auto* f : {FrameZoziRuvururColumnEndPlateDataEditor, FrameZoziRuvururRafterEndPlateDataEditor}) {
    f->setConnectSettings(settings() ? settings()->connectSystemData() : nullptr);
    f->setUndoController(undo, limit);
    f->edits().onValidateAndRefresh = calculate;
    f->edits().onSetTabVisible = tabs;
  }
  FrameZoziRuvururDoublerPlateTopDataEditor->setDoublerPlateTop(true);
  FrameZoziRuvururDoublerPlateBottomDataEditor->setDoublerPlateTop(false);
  for (auto* f : {FrameZoziRuvururDoublerPlateTopDataEditor, FrameZoziRuvururDoublerPlateBottomDataEditor}) {
    f->setUndoController(undo, limit);
    f->edits().onValidateAndRefresh = calculate;
  }
}

// Model and settings are stored first because WireFrames reads the settings, and the frames are
// wired before they are initialised, so a callback raised from then on finds its target. The bolt
// group order is applied only when there are settings to take it from.
void TFrameZoziRuvururInputEditor::InitialiseData(VeskObjectClass* job, IVeskJobModel* model,
                                                  VeskSystemDataClass* settings) {
  SetEditorData(model, settings);
  setVeskModel(model);
  setVeskSystemData(settings);
  WireFrames();
  for (QWidget* w : PartFrames())
    if (auto* f = dynamic_cast<TFrameVeskBaseEmptyEditor*>(w)) f->InitialiseData(job, model, settings);
  FrameZoziRuvururMemberDrawingEditor->InitialiseData(job, model, settings);
  // The bolt groups listed in the order the settings keep.
  if (settings) ApplyBoltGroupOrder(settings->systemData.DisplayBoltGroupInOrder);
  TFrameVeskInputEditor::InitialiseData(job, model, settings);
}

void TFrameZoziRuvururInputEditor::RefreshControls() {
  TFrameVeskInputEditor::RefreshControls();
  const bool tree = settings() && settings()->systemData.ShowMarksInTreeView;
  // Exactly one of the two mark lists is visible. Without settings it is the plain list.
  tvAvaliableMarks->setVisible(tree);
  lvAvaliableMarks->setVisible(!tree);
  RefreshMarkList();
  UpdateDescriptionList();
  pcMain->setCurrentWidget(tsColumnData);
  ShowCurrentMember(0);
}

void TFrameZoziRuvururInputEditor::RefreshOnSystemOptionsChanged() {
  TFrameVeskInputEditor::RefreshOnSystemOptionsChanged();
  // Switches between tree and list as RefreshControls does, but leaves the current page and mark
  // alone.
  const bool tree = settings() && settings()->systemData.ShowMarksInTreeView;
  tvAvaliableMarks->setVisible(tree);
  lvAvaliableMarks->setVisible(!tree);
}

TConnectJointGridEdits TFrameZoziRuvururInputEditor::GridEdits() {
  // Built anew for each edit and not kept, so a changed undo limit, job or settings object takes
  // effect with the next edit.
  return TConnectJointGridEdits(dynamic_cast<VeskModelClass*>(jobModel()), &VeskInputEditorCoreClass::undoController(),
                                VeskInputEditorCoreClass::undoLimit(), settings());
}

// ---- the current mark and joint ----

void TFrameZoziRuvururInputEditor::ShowCurrentMember(int flag) {
  // The grid is filled before ShowCurrentJoint, which takes its joint from the selected row.
  // CalculateMember returns at once without a member, so in that case the results are drawn here;
  // otherwise the previous mark's results would stay on the pane.
  ZoziRuvururMemberClass* m = currentConnectMember();
  if (m)
    FillJointGrid();
  else
    ClearJointGrid();
  ShowMarkTexts();
  ShowCurrentJoint();
  if (!m) DrawResults();
  TFrameVeskInputEditor::ShowCurrentMember(flag);
}

void TFrameZoziRuvururInputEditor::ShowCurrentJoint() {
  ZoziRuvururMemberClass* m = currentConnectMember();
  // The header names the joint of the selected row, while RefreshTabVisibility and RefreshTabs
  // take the member's current joint. Callers have to bring the two together first, through
  // FillJointGrid or setCurrentConnectJoint; otherwise header and pages would speak of different
  // joints.
  ZoziRuvururJointClass* j = m ? GetSelectedJoint() : nullptr;
  lbCurentMark->setText(ConnectMarkCaption(m, j));
  lbPrimaryNote->setText(ConnectPrimaryNote(m));
  for (auto* f : BoltFrames()) f->setVeskMember(m);
  FrameZoziRuvururJointDesignEditor->setVeskMember(m);
  FrameZoziRuvururAdditionalLoadsEditor->setVeskMember(m);
  for (auto* f : {FrameZoziRuvururCapPlateEditor, FrameZoziRuvururCapColumnCutEditor,
                  FrameZoziRuvururCapRafterCutEditor})
    f->setVeskMember(m);
  FrameZoziRuvururColumnDesignEditor->setVeskMember(m);
  FrameZoziRuvururRafterDesignEditor->setVeskMember(m);
  FrameZoziRuvururCleatDesignEditor->setVeskMember(m);
  for (TFrameZoziRuvururSteelDataEditor* f : std::initializer_list<TFrameZoziRuvururSteelDataEditor*>{FrameZoziRuvururColumnSteelDataEditor, FrameZoziRuvururRafterSteelDataEditor}) f->setVeskMember(m);
  FrameZoziRuvururRafterHaunchSteelDataEditor->setVeskMember(m);
  FrameZoziRuvururColumnHaunchSteelDataEditor->setVeskMember(m);
  FrameZoziRuvururCleatSteelDataEditor->setVeskMember(m);
  FrameZoziRuvururCapColumnWeldDataEditor->setVeskMember(m);
  FrameZoziRuvururCapRafterWeldDataEditor->setVeskMember(m);
  for (auto* f : {FrameZoziRuvururRafterWeldsDataEditor, FrameZoziRuvururRafterHaunchWeldsDataEditor,
                  FrameZoziRuvururColumnWeldsDataEditor, FrameZoziRuvururColumnHaunchWeldsDataEditor,
                  FrameZoziRuvururCleatWeldsDataEditor})
    f->setVeskMember(m);
  for (auto* f : {FrameZoziRuvururCleatStiffenerDataEditor, FrameZoziRuvururWeldedStiffenerDataEditor,
                  FrameZoziRuvururEndPlateStiffenerDataEditor})
    f->setVeskMember(m);
  FrameZoziRuvururColumnEndPlateDataEditor->setVeskMember(m);
  FrameZoziRuvururRafterEndPlateDataEditor->setVeskMember(m);
  FrameZoziRuvururDoublerPlateTopDataEditor->setVeskMember(m);
  FrameZoziRuvururDoublerPlateBottomDataEditor->setVeskMember(m);
  // The frames have their member by now. Pages and captions are settled before the frames read
  // their data, and enabling comes after that, so it judges the values just loaded.
  RefreshTabVisibility();
  RefreshTabs();
  RefreshFrames();
  EnableControls();
  RefreshDrawings();
}

void TFrameZoziRuvururInputEditor::RefreshDrawings() { FrameZoziRuvururMemberDrawingEditor->RefreshDrawings(); }

void TFrameZoziRuvururInputEditor::OpenDrawingWindow() {
  TFrameZoziRuvururMemberDrawingEditor* embedded = FrameZoziRuvururMemberDrawingEditor;
  // The window's 3D view builds its own display lists from the member, so
  // it draws whether or not the two views' contexts share them.
  TFormZoziRuvururMemberDrawingEditor window(this);
  ShowDimmer();
  window.InitialiseData(veskJob(), jobModel(), settings());
  // The window opens on the view shown in the panel. Its last view is carried back only when it is
  // accepted; any other way of closing leaves the panel as it was.
  window.setCurrentTabIndex(embedded->currentTabIndex());
  const int result = window.exec();
  ReleaseDimmer();
  if (result == QDialog::Accepted) embedded->setCurrentTabIndex(window.currentTabIndex());
}

void TFrameZoziRuvururInputEditor::RefreshOnUserColorsChanged() {
  TFrameVeskInputEditor::RefreshOnUserColorsChanged();
  if (ZoziRuvururModelClass* model = connectModel()) model->ResetOpenGL();
  FrameZoziRuvururMemberDrawingEditor->RefreshBackgroundColour();
}

void TFrameZoziRuvururInputEditor::RefreshFrames() {
  for (QWidget* w : PartFrames())
    if (auto* f = dynamic_cast<TFrameVeskBaseEmptyEditor*>(w)) f->RefreshData();
}

void TFrameZoziRuvururInputEditor::RefreshBoltFrames(QWidget* sender) {
  // The sender is passed over, so the frame the user is working in is not loaded again in the
  // middle of its own edit.
  for (auto* f : BoltFrames())
    if (f != sender) f->RefreshData();
}

void TFrameZoziRuvururInputEditor::RefreshTabVisibility() {
  const ZoziRuvururMemberClass* m = currentConnectMember();
  // Without a member or a joint the rules get null, and the pages they govern are hidden. Hiding
  // an outer page does not touch its sub-pages, so each level is set on its own.
  const TConnectPageVisibility v = ConnectPageVisibility(m ? m->currentConnectJoint() : nullptr);
  ShowPage(pcMain, tsJointDesign, v.design);
  ShowPage(pcColumn, tsColumnHaunch, v.columnHaunch);
  ShowPage(pcMain, tsRafterData, v.rafter);
  ShowPage(pcRafter, tsRafterHaunch, v.rafterHaunch);
  ShowPage(pcRafter, tsRafterCapPlate, v.capPlate);
  ShowPage(pcRafter, tsRafterCapBolt, v.capBolt);
  ShowPage(pcRafter, tsRafterCapWeld, v.capWeld);
  ShowPage(pcCapBolt, tsCapColumnBolt, v.capColumnBolt);
  ShowPage(pcCapBolt, tsCapRafterBolt, v.capRafterBolt);
  // These two are group boxes on one page and not tabs, so they are shown and hidden directly.
  gbCapColumnWeld->setVisible(v.capColumnWeld);
  gbCapRafterWeld->setVisible(v.capRafterWeld);
  ShowPage(pcMain, tsCleat, v.cleat);
  ShowPage(pcCleat, tsCleatBolt, v.cleatBolt);
  ShowPage(pcCleatBolt, tsCleatColumnBolt, v.cleatColumnBolt);
  ShowPage(pcCleatBolt, tsCleatRafterBolt, v.cleatRafterBolt);
  // With both bolt pages visible the column's comes to the front, otherwise the only one there is.
  // This happens on each run, also after a design, so ShowFailedPage must run later than this
  // method if it is to open the rafter's bolts.
  if (v.cleatColumnBolt)
    pcCleatBolt->setCurrentWidget(tsCleatColumnBolt);
  else if (v.cleatRafterBolt)
    pcCleatBolt->setCurrentWidget(tsCleatRafterBolt);
  ShowPage(pcCleat, tsCleatWeld, v.cleatWeld);
  ShowPage(pcMain, tsJointElemens, v.jointItems);
  ShowPage(pcJointItems, tsColumnEndPlate, v.columnEndPlate);
  ShowPage(pcJointItems, tsRafterEndPlate, v.rafterEndPlate);
  ShowPage(pcJointItems, tsBolts, v.bolts);
  ShowPage(pcBolts, tsTopBolt, v.topBolt);
  ShowPage(pcBolts, tsBottomBolt, v.bottomBolt);
  CaptionPage(pcBolts, tsTopBolt, v.topBoltCaption);
  CaptionPage(pcBolts, tsBottomBolt, v.bottomBoltCaption);
  ShowPage(pcJointItems, tsDoublerPlate, v.doublerPlate);
  ShowPage(pcJointItems, tsEndPlateStiffener, v.stiffener);
  ShowPage(pcMain, tsWelded, v.welds);
  ShowPage(pcWelds, tsWeldColumn, v.weldsColumn);
  ShowPage(pcWelds, tsWeldColumnHaunch, v.weldsColumnHaunch);
  ShowPage(pcWelds, tsWeldRafter, v.weldsRafter);
  ShowPage(pcWelds, tsWeldRafterHaunch, v.weldsRafterHaunch);
  ShowPage(pcWelds, tsWeldStiffener, v.weldsStiffener);
  for (auto* f : BoltFrames()) f->UpdateControlsDisplay();
  FrameZoziRuvururColumnEndPlateDataEditor->UpdateControlsDisplay();
  FrameZoziRuvururRafterEndPlateDataEditor->UpdateControlsDisplay();
  FrameZoziRuvururCleatWeldsDataEditor->UpdateControlsDisplay();
}

void TFrameZoziRuvururInputEditor::RefreshTabs() {
  const ZoziRuvururMemberClass* m = currentConnectMember();
  // One caption can serve several pages: the column's text names the main page, its welds page and
  // its cleat bolt page, so the three change together when the description does.
  const TConnectPageCaptions t = ConnectPageCaptions(m, m ? m->currentConnectJoint() : nullptr);
  // An empty caption keeps the page's own name.
  auto caption = [](QTabWidget* tabs, QWidget* page, const QString& text, const QString& fallback) {
    // Trimming is for the test only. A caption of blanks falls back to the page's own name, and
    // any other is shown with the blanks it came with.
    CaptionPage(tabs, page, text.trimmed().isEmpty() ? fallback : text);
  };
  caption(pcMain, tsColumnData, t.column, QStringLiteral("Column"));
  caption(pcWelds, tsWeldColumn, t.column, QStringLiteral("Column"));
  caption(pcCleatBolt, tsCleatColumnBolt, t.column, QStringLiteral("Column"));
  caption(pcJointItems, tsColumnEndPlate, t.columnEndPlate, QStringLiteral("Column end plate"));
  caption(pcWelds, tsWeldColumnHaunch, t.columnHaunchWeld, QStringLiteral("Column haunch"));
  caption(pcMain, tsRafterData, t.rafter, QStringLiteral("Rafter"));
  caption(pcWelds, tsWeldRafter, t.rafter, QStringLiteral("Rafter"));
  caption(pcCleatBolt, tsCleatRafterBolt, t.rafter, QStringLiteral("Rafter"));
  caption(pcJointItems, tsRafterEndPlate, t.rafterEndPlate, QStringLiteral("Rafter end plate"));
  caption(pcWelds, tsWeldRafterHaunch, t.rafterHaunchWeld, QStringLiteral("Rafter haunch"));
  caption(pcCapBolt, tsCapColumnBolt, t.capColumnBolts, QStringLiteral("Column bolt"));
  caption(pcCapBolt, tsCapRafterBolt, t.capRafterBolts, QStringLiteral("Rafter bolt"));
  FrameZoziRuvururCapPlateEditor->SetLengthCaptions(t.capColumnLength, t.capRafterLength);
  // The members are declared as plain widgets but are made by Group, which always builds a
  // QGroupBox, so the cast holds. Unlike the tabs, these titles have no fallback.
  static_cast<QGroupBox*>(gbCapColumnWeld)->setTitle(t.capColumnWeld);
  static_cast<QGroupBox*>(gbCapRafterWeld)->setTitle(t.capRafterWeld);
  FrameZoziRuvururColumnEndPlateDataEditor->RefreshDescription();
  FrameZoziRuvururRafterEndPlateDataEditor->RefreshDescription();
}

void TFrameZoziRuvururInputEditor::EnableControls() {
  TFrameVeskInputEditor::EnableControls();
  const ZoziRuvururMemberClass* m = currentConnectMember();
  // CanEditMember is asked only when there is a member. Every button of the grid takes its state
  // from the one result, so they cannot disagree with each other.
  const TConnectJointEnabling e = ConnectJointEnabling(m, m && CanEditMember());
  StringGridJoints->setEnabled(e.grid);
  btnAddJoint->setEnabled(e.add);
  btnCopyJoint->setEnabled(e.copy);
  btnDeleteJoint->setEnabled(e.remove);
  btnSelectAll->setEnabled(e.selectAll);
  btnUnSelectAll->setEnabled(e.selectAll);
  // Depends on the codes left by the last check, so this method has to run after a calculation for
  // the button to be up to date.
  btnAutoFixUp->setEnabled(ConnectAutoFixEnabled(m, m && CanEditMember(), InputValidationCodes));
  // A locked mark keeps its pages, description and notes enabled, so it can still be looked
  // through. Locking the single entries is left to each frame's SetControlsDisplay.
  pcMain->setEnabled(m != nullptr);
  cbDescription->setEnabled(m != nullptr);
  rebNotes->setEnabled(m != nullptr);
  FrameZoziRuvururJointDesignEditor->SetControlsDisplay();
  FrameZoziRuvururAdditionalLoadsEditor->SetControlsDisplay();
  for (auto* f : {FrameZoziRuvururCapPlateEditor, FrameZoziRuvururCapColumnCutEditor,
                  FrameZoziRuvururCapRafterCutEditor})
    f->SetControlsDisplay();
  FrameZoziRuvururColumnDesignEditor->SetControlsDisplay();
  FrameZoziRuvururRafterDesignEditor->SetControlsDisplay();
  FrameZoziRuvururCleatDesignEditor->SetControlsDisplay();
  for (TFrameZoziRuvururSteelDataEditor* f : std::initializer_list<TFrameZoziRuvururSteelDataEditor*>{FrameZoziRuvururColumnSteelDataEditor, FrameZoziRuvururRafterSteelDataEditor}) f->SetControlsDisplay();
  FrameZoziRuvururRafterHaunchSteelDataEditor->SetControlsDisplay();
  FrameZoziRuvururColumnHaunchSteelDataEditor->SetControlsDisplay();
  FrameZoziRuvururCleatSteelDataEditor->SetControlsDisplay();
  for (auto* f : BoltFrames()) f->SetControlsDisplay();
}

// The path that follows an edit: design the member, follow a joint that the design made current,
// then bring pages, drawing, cases, results and mark list up to date. Callers that have changed
// the joints fill the grid and show the joint beforehand.
void TFrameZoziRuvururInputEditor::CalculateMember() {
  ZoziRuvururMemberClass* m = currentConnectMember();
  if (!m) return;
  // Paired with the restore further down, which comes before the bolt group editor can open, so
  // that editor does not run under a wait cursor.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // On the window's first show its design runs before the window is on the
  // screen: a box then would stand alone on a blank screen, so what the
  // design tells waits for the window.
  QWindow* shown = window()->windowHandle();
  // Unseen means shown but not yet exposed on the screen. A window that is not visible at all does
  // not count as unseen and takes the direct path, where messages are told at once.
  const bool unseen = window()->isVisible() && (!shown || !shown->isExposed());
  bool designed = false;
  if (unseen) {
    // While this object lives, the design's messages are kept instead of shown. Its first and last
    // are taken over; when only one was told these may be the same text, and the contains test
    // lets it in once. The test also covers texts held from an earlier run before the window
    // appeared.
    VeskKeptMessages kept;
    designed = CalculateConnectMember(this, m, settings());
    for (const QString& told : {kept.first(), kept.last()})
      if (!told.isEmpty() && !p_HeldMessages.contains(told)) p_HeldMessages << told;
  } else {
    designed = CalculateConnectMember(this, m, settings());
  }
  // The check or the design makes a failing joint current: the grid, the
  // header and the pages follow it, so the header names the row shown.
  const bool moved = m->currentConnectJoint() != GetSelectedJoint();
  if (moved) FillJointGrid();
  // A calculation that was held can ask for a reload even though the current joint stayed the
  // same. The flag is cleared before the joint is shown, so one request leads to one reload.
  if (moved || (!designed && m->refreshJointData())) {
    m->setRefreshJointData(false);
    ShowCurrentJoint();
  }
  RefreshTabVisibility();
  RefreshTabs();
  RefreshDrawings();
  RefreshMultiCaseGrid();
  DrawResults();
  // Comes after RefreshTabVisibility, which can show or hide pages and bring a cleat bolt page to
  // the front; run earlier, its choice could be undone. EnableControls follows because the auto
  // fix button depends on the same codes.
  ShowFailedPage(ConnectFailedPage(InputValidationCodes));
  EnableControls();
  UpdateMarkListIcons();
  UpdateMarkHint();
  DoOnActivateMDTime();
  QApplication::restoreOverrideCursor();
  if (unseen) {
    // The bolt group editor is a window too, so opening it is put off together with the messages.
    // A later run that succeeds before the window is exposed sets this back to false.
    p_HeldFailedBolts = !designed;
    TellHeldWhenExposed();
    return;
  }
  if (!designed) OpenFailedBoltGroupProperties();
}

namespace {
// Calls back once its window is on the screen.
class ExposedWatch : public QObject {
 public:
  // The watch is a child of the window it watches, so it goes with the window if that closes
  // before it was ever exposed.
  ExposedWatch(QWindow* window, std::function<void()> then) : QObject(window), p_Then(std::move(then)) {
    window->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* window = static_cast<QWindow*>(watched);
    // Qt also sends an expose event when a window becomes hidden or covered, so the event alone is
    // not enough and the state is tested as well.
    if (event->type() == QEvent::Expose && window->isExposed()) {
      // The filter is removed first, so a second expose event cannot call back again. The timer
      // holds its own copy of the callback, which therefore outlives this object, and with the
      // window as its context the call is dropped if the window is destroyed before it is due.
      window->removeEventFilter(this);
      // After the expose is painted, not inside it.
      QTimer::singleShot(0, window, p_Then);
      deleteLater();
    }
    // The event is only watched: false lets the window go on and paint itself.
    return false;
  }

 private:
  std::function<void()> p_Then;
};
}  // namespace

void TFrameZoziRuvururInputEditor::TellHeldWhenExposed() {
  // With nothing held no watch is set up. Without a native window there is no expose event to wait
  // for, so whatever is held is told straight away.
  if (p_HeldMessages.isEmpty() && !p_HeldFailedBolts) return;
  QWindow* shown = window()->windowHandle();
  if (!shown) return TellHeld();
  if (p_HeldOn == shown) return;  // already watched
  p_HeldOn = shown;
  // The watch belongs to the window and can outlive this panel. The guarded pointer turns null
  // when the panel is deleted, and the callback then does nothing.
  new ExposedWatch(shown, [self = QPointer<TFrameZoziRuvururInputEditor>(this)] {
    if (self) self->TellHeld();
  });
}

void TFrameZoziRuvururInputEditor::TellHeld() {
  // Everything held is taken out and reset before the first box opens. A box runs its own event
  // loop, in which a further calculation may hold new messages; these start a fresh list and a
  // fresh watch, and no text is told twice.
  p_HeldOn = nullptr;
  const QStringList told = std::exchange(p_HeldMessages, {});
  const bool bolts = std::exchange(p_HeldFailedBolts, false);
  const VeskDimmerSettings dimmer = DimmerSettingsOf(settings());
  for (const QString& text : told) MessageDialogDimmed(this, &dimmer, text, VeskMsgDlgType::mtError, mbOK);
  // The editor opens only after the last message has been closed, so the user has read why the
  // group failed.
  if (bolts) OpenFailedBoltGroupProperties();
}

void TFrameZoziRuvururInputEditor::OpenFailedBoltGroupProperties() {
  // Its OK designs again; a group still failing then shows its page only,
  // instead of one editor opening over the other.
  if (p_OpeningFailedBolts) return;
  // Reached only after a calculation that did not design the member. Side 1 opens the top bolts
  // and side 2 the bottom bolts; with 0 the failure lies elsewhere and no editor opens.
  const int side = ConnectFailedBoltGroup(InputValidationCodes);
  TFrameZoziRuvururBoltDataEditor* frame = side == 1   ? FrameZoziRuvururTopBoltDataEditor
                                           : side == 2 ? FrameZoziRuvururBottomBoltDataEditor
                                                       : nullptr;
  if (!frame) return;
  // Raised for as long as the editor is open. Its edits come back through CalculateMember to this
  // method, which then leaves at the test above.
  p_OpeningFailedBolts = true;
  frame->EditBoltGroupProperties();
  p_OpeningFailedBolts = false;
}

void TFrameZoziRuvururInputEditor::AutoFixUp() {
  ZoziRuvururMemberClass* m = currentConnectMember();
  // The rule that enables the button is tested again here, so a call that arrives by another way,
  // or after the codes have changed, does nothing.
  if (!ConnectAutoFixEnabled(m, m && CanEditMember(), InputValidationCodes)) return;
  const QStringList lines = GridEdits().AutoFix(this, m);
  const QString message = ConnectAutoFixMessage(m, lines);
  if (!message.isEmpty()) {
    const VeskDimmerSettings dimmer = DimmerSettingsOf(settings());
    ShowMessageDialog(this, &dimmer, message, helpKeyword);
  }
  // The frames still show the entries as they were before the correction, so they are loaded again
  // before the design.
  ShowCurrentJoint();
  // The message named what could not be corrected: the design after it does
  // not say it once more.
  VeskSystemDataClass* s = settings();
  const bool told = std::any_of(lines.begin(), lines.end(), IsConnectNotChangedLine);
  // The old value is kept because the settings object is shared: the switch is off for this one
  // calculation only and goes back to what the user had chosen. When each fault could be corrected
  // it is not touched at all, and a new problem found by the design is told as usual.
  const bool show = s && s->systemData.ShowValidationError;
  if (told && s) s->systemData.ShowValidationError = false;
  CalculateMember();
  if (s) s->systemData.ShowValidationError = show;
}

void TFrameZoziRuvururInputEditor::ShowFailedPage(TConnectFailedPage page) {
  using P = TConnectFailedPage;
  // Ignores a null widget and a page that does not belong to the tabs given, so the helpers below
  // need no tests of their own.
  auto show = [](QTabWidget* tabs, QWidget* w) {
    if (tabs && w && tabs->indexOf(w) >= 0) tabs->setCurrentWidget(w);
  };
  // These helpers go from the outside in: first the main page, then the sub-page, because a
  // selected sub-page is out of sight while another main page is in front.
  auto column = [&](QWidget* w) {
    show(pcMain, tsColumnData);
    show(pcColumn, w);
  };
  auto rafter = [&](QWidget* w) {
    show(pcMain, tsRafterData);
    show(pcRafter, w);
  };
  auto items = [&](QWidget* w) {
    show(pcMain, tsJointElemens);
    show(pcJointItems, w);
  };
  auto welds = [&](QWidget* w) {
    show(pcMain, tsWelded);
    show(pcWelds, w);
  };
  auto cleat = [&](QWidget* w) {
    show(pcMain, tsCleat);
    show(pcCleat, w);
  };
  switch (page) {
    case P::None: return;
    case P::Design: show(pcMain, tsJointDesign); return;
    case P::ColumnHaunch: column(tsColumnHaunch); return;
    case P::ColumnMaterial: column(tsColumnMaterial); return;
    case P::ColumnEndPlate: items(tsColumnEndPlate); return;
    case P::RafterDesign: rafter(tsRafterDesign); return;
    case P::RafterHaunch: rafter(tsRafterHaunch); return;
    case P::RafterEndPlate: items(tsRafterEndPlate); return;
    // Three levels deep: the main page Rafter, its page Cap bolt, and there the column's bolts.
    // The top, bottom and cleat bolt pages are reached in the same way.
    case P::RafterCapColumnBolt: rafter(tsRafterCapBolt); show(pcCapBolt, tsCapColumnBolt); return;
    case P::RafterCapRafterBolt: rafter(tsRafterCapBolt); show(pcCapBolt, tsCapRafterBolt); return;
    case P::RafterCapWeld: rafter(tsRafterCapWeld); return;
    case P::RafterCapPlate: rafter(tsRafterCapPlate); return;
    case P::RafterMaterial: rafter(tsRafterMaterial); return;
    case P::TopBolt: items(tsBolts); show(pcBolts, tsTopBolt); return;
    case P::BottomBolt: items(tsBolts); show(pcBolts, tsBottomBolt); return;
    case P::DoublerPlate: items(tsDoublerPlate); return;
    case P::Stiffener: items(tsEndPlateStiffener); return;
    case P::Welds: show(pcMain, tsWelded); return;
    case P::WeldsColumn: welds(tsWeldColumn); return;
    case P::WeldsColumnHaunch: welds(tsWeldColumnHaunch); return;
    case P::WeldsRafter: welds(tsWeldRafter); return;
    case P::WeldsRafterHaunch: welds(tsWeldRafterHaunch); return;
    case P::CleatDesign: cleat(tsCleatDesign); return;
    case P::CleatMaterial: cleat(tsCleatMaterial); return;
    case P::CleatWeld: cleat(tsCleatWeld); return;
    case P::CleatColumnBolt: cleat(tsCleatBolt); show(pcCleatBolt, tsCleatColumnBolt); return;
    case P::CleatRafterBolt: cleat(tsCleatBolt); show(pcCleatBolt, tsCleatRafterBolt); return;
  }
}

void TFrameZoziRuvururInputEditor::DoOnUndoRedo() {
  // A step back or forward can change which marks exist, so the list is rebuilt before the base
  // class goes on with the step.
  RefreshMarkList();
  TFrameVeskInputEditor::DoOnUndoRedo();
}

// ---- the joint grid ----

void TFrameZoziRuvururInputEditor::SetEmptyJointRow(int row) {
  const QColor face = palette().color(QPalette::Button);
  for (int c = 0; c < 3; ++c) {
    auto* item = new QTableWidgetItem;
    // The button colour marks the row as blank. No joint is stored in it, so selecting it gives no
    // joint and JointRowChanged ignores it.
    item->setBackground(face);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    StringGridJoints->setItem(row, c, item);
  }
  // Cell widgets are kept apart from the items, so replacing the items would leave an earlier
  // joint's type list and check box standing in the row.
  StringGridJoints->removeCellWidget(row, 1);
  StringGridJoints->removeCellWidget(row, 2);
}

void TFrameZoziRuvururInputEditor::SetJointGridRow(int row, ZoziRuvururJointClass* joint) {
  const QColor window = palette().color(QPalette::Base);
  auto* name = new QTableWidgetItem(joint->name());
  // Stored so that the row can be traced to its joint by identity; names are not relied on for
  // this. Only column 0 carries the pointer.
  name->setData(kJointRole, QVariant::fromValue<void*>(joint));
  name->setBackground(window);
  StringGridJoints->setItem(row, 0, name);
  for (int c = 1; c < 3; ++c) {
    auto* item = new QTableWidgetItem;
    item->setBackground(window);
    StringGridJoints->setItem(row, c, item);
  }
  auto* type = new QComboBox(StringGridJoints);
  type->setMaxVisibleItems(12);
  // The position in the list is the joint type's number, so the names are added in the order of
  // the type values 0 to 4. ChangeJointType casts the picked index back the same way.
  for (int t = 0; t < 5; ++t) type->addItem(ConnectJointTypeName(t));
  type->setCurrentIndex(int(joint->jointType()));
  // This signal comes from a user's pick and not from setCurrentIndex, so filling the row changes
  // nothing. The row is looked up by its joint at the moment of the pick, because the joint may by
  // then stand in another row than the one it was made for.
  connect(type, &QComboBox::activated, this, [this, joint](int index) {
    for (int r = 0; r < StringGridJoints->rowCount(); ++r)
      if (JointOf(StringGridJoints->item(r, 0)) == joint) ChangeJointType(r, index);
  });
  StringGridJoints->setCellWidget(row, 1, type);
  auto* show = new QCheckBox(StringGridJoints);
  show->setChecked(joint->visible());
  show->setStyleSheet(QStringLiteral("margin-left: 10px"));
  // Raised by the user's click and not by setChecked above. Showing or hiding a joint does not
  // alter its design, so only the drawings are refreshed and no calculation runs.
  connect(show, &QCheckBox::clicked, this, [this, joint](bool checked) {
    if (!GridEdits().SetJointVisible(currentConnectMember(), joint, checked)) return;
    RefreshDrawings();
    DoOnActivateMDTime();
  });
  StringGridJoints->setCellWidget(row, 2, show);
}

void TFrameZoziRuvururInputEditor::FillJointGrid() {
  ZoziRuvururMemberClass* m = currentConnectMember();
  const int n = m ? m->numberOfConnectJoints() : 0;
  p_FillingGrid = true;
  StringGridJoints->clearContents();
  // One row stays even when there are no joints, and it is drawn as blank first. With joints, the
  // loop then replaces that row by the first joint.
  StringGridJoints->setRowCount(std::max(1, n));
  SetEmptyJointRow(0);
  int current = 0;
  for (int i = 1; i <= n; ++i) {
    SetJointGridRow(i - 1, m->GetConnectJoint(i));
    // Joints count from 1 and rows from 0, so joint 3 is found in row 2. If no joint is the
    // member's current one, row 0 stays selected.
    if (m->GetConnectJoint(i) == m->currentConnectJoint()) current = i - 1;
  }
  // The member's current joint follows the row shown.
  if (m && n > 0 && !m->currentConnectJoint()) m->setCurrentConnectJoint(m->GetConnectJoint(1));
  StringGridJoints->setCurrentCell(current, 0);
  // Remembered so that JointRowChanged can tell a real change of row from a move within the row
  // shown.
  p_JointRow = current;
  p_FillingGrid = false;
}

// Leaves a single blank row, set as current under the flag, so that no joint of the previous mark
// can still be selected.
void TFrameZoziRuvururInputEditor::ClearJointGrid() {
  p_FillingGrid = true;
  StringGridJoints->clearContents();
  StringGridJoints->setRowCount(1);
  SetEmptyJointRow(0);
  StringGridJoints->setCurrentCell(0, 0);
  p_JointRow = 0;
  p_FillingGrid = false;
}

void TFrameZoziRuvururInputEditor::JointRowChanged() {
  ZoziRuvururMemberClass* m = currentConnectMember();
  const int row = StringGridJoints->currentRow();
  ZoziRuvururJointClass* j = GetSelectedJoint();
  // The signal also fires when only the column changes, and then the row equals p_JointRow and
  // nothing has to be designed. A blank row gives no joint and is left alone too.
  if (!m || row == p_JointRow || !j) return;
  // Stored before the calculation, since that may make a failing joint current and fill the grid
  // again, which sets p_JointRow anew. Set afterwards, it would overwrite the newer row.
  p_JointRow = row;
  m->setCurrentConnectJoint(j);
  ShowCurrentJoint();
  CalculateMember();
}

void TFrameZoziRuvururInputEditor::ChangeJointType(int row, int type) {
  ZoziRuvururMemberClass* m = currentConnectMember();
  ZoziRuvururJointClass* j = row == StringGridJoints->currentRow() ? GetSelectedJoint() : nullptr;
  if (!j) {
    StringGridJoints->setCurrentCell(row, 0);
    j = GetSelectedJoint();
  }
  // The index is tested against the range of types before it is cast, so -1, which a combo box
  // uses for no item, never becomes a type.
  if (type < 0 || type > int(jt_Web) || !GridEdits().ChangeJointType(m, j, JointTypeSet(type))) return;
  // FillJointGrid selects the row of the member's current joint, so the changed joint is made
  // current first in order to stay selected.
  m->setCurrentConnectJoint(j);
  FillJointGrid();
  ShowCurrentJoint();
  CalculateMember();
}

void TFrameZoziRuvururInputEditor::SetAllJointsVisible(bool visible) {
  if (!GridEdits().SetAllJointsVisible(currentConnectMember(), visible)) return;
  // The check boxes are not changed one by one: filling the grid builds each of them anew from its
  // joint.
  FillJointGrid();
  RefreshDrawings();
  DoOnActivateMDTime();
}

void TFrameZoziRuvururInputEditor::AddJoint(bool copy) {
  ZoziRuvururMemberClass* m = currentConnectMember();
  if (!ConnectJointEnabling(m, m && CanEditMember()).add) return;
  if (!GridEdits().AddJoint(m, copy)) return;
  // The edit has made the new joint the current one, so filling the grid selects its row, and the
  // design after that already covers it.
  FillJointGrid();
  StringGridJoints->setFocus();
  ShowCurrentJoint();
  CalculateMember();
}

void TFrameZoziRuvururInputEditor::DeleteJoint() {
  ZoziRuvururMemberClass* m = currentConnectMember();
  ZoziRuvururJointClass* j = GetSelectedJoint();
  if (!m || !j || !ConnectJointEnabling(m, CanEditMember()).remove) return;
  if (settings() && settings()->systemData.ConfirmToDelete) {
    const VeskDimmerSettings dimmer = DimmerSettingsOf(settings());
    // Any answer but Yes, closing the box included, leaves the joint in place. The question is
    // asked only when the settings want deletions confirmed.
    if (MessageDialogDimmed(this, &dimmer, ConnectDeleteJointQuestion(m, j), VeskMsgDlgType::mtConfirmation,
                            mbYes | mbNo) != mrYes)
      return;
  }
  if (!GridEdits().DeleteJoint(m, j)) return;
  // From here on j must not be used. The grid and the pages take the current joint from the member
  // again, or show the blank row when none is left.
  FillJointGrid();
  ShowCurrentJoint();
  CalculateMember();
}

// ---- the design cases ----

void TFrameZoziRuvururInputEditor::BuildMultiCasePanel() {
  PanelMultiResult = new QWidget(Splitter1);
  PanelMultiResult->setObjectName(QStringLiteral("PanelMultiResult"));
  auto* layout = new QVBoxLayout(PanelMultiResult);
  layout->setContentsMargins(0, 0, 0, 0);
  StringGrid = new QTableWidget(0, 4, PanelMultiResult);
  StringGrid->setObjectName(QStringLiteral("StringGrid"));
  StringGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
  StringGrid->setSelectionMode(QAbstractItemView::SingleSelection);
  StringGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  StringGrid->verticalHeader()->hide();
  StringGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  StringGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  layout->addWidget(StringGrid);
  layout->addStretch(1);
  Splitter1->insertWidget(0, PanelMultiResult);
  // With stretch 0 the case panel keeps its width when the window is resized, and the results
  // beside it take up the difference.
  Splitter1->setStretchFactor(0, 0);
  Splitter1->setStretchFactor(1, 1);
  PanelMultiResult->hide();
  Timer2 = new QTimer(this);
  Timer2->setObjectName(QStringLiteral("Timer2"));
  // Starting a running timer starts its 100 ms over, so moving quickly through several rows leads
  // to one calculation, for the last one picked.
  Timer2->setSingleShot(true);
  Timer2->setInterval(100);
  connect(Timer2, &QTimer::timeout, this, [this] { Timer2Timer(); });
  // Grid rows count from 0 and design cases from 1, hence the addition. Row -1, sent when the grid
  // has no current cell, is dropped.
  connect(StringGrid, &QTableWidget::currentCellChanged, this, [this](int row) {
    if (!p_FillingCases && row >= 0) StringGridSelectCell(row + 1);
  });
}

void TFrameZoziRuvururInputEditor::RefreshMultiCaseGrid() {
  ZoziRuvururMemberClass* m = currentConnectMember();
  const ZoziRuvururJointClass* j = GetSelectedJoint();
  const bool shown = ConnectDesignCasesShown(m, j);
  PanelMultiResult->setVisible(shown);
  if (!shown) return;
  // Sized once, when it first shows: after that the splitter keeps the
  // width the user gave it, however narrow (a reset after every design
  // moved the results under the cursor).
  if (!p_CasePanelSized) {
    p_CasePanelSized = true;
    const QList<int> sizes = Splitter1->sizes();
    const int total = sizes.value(0) + sizes.value(1);
    // At most 300 pixels and never more than half: a total of 1000 is split into 300 and 700, a
    // total of 400 into 200 and 200.
    Splitter1->setSizes({std::min(300, total / 2), std::max(0, total - std::min(300, total / 2))});
  }
  // Filling makes rows current: no pick, no calculation.
  p_FillingCases = true;
  const TConnectPageCaptions captions = ConnectPageCaptions(m, j);
  StringGrid->setHorizontalHeaderLabels(
      {QString(), QStringLiteral("JC & (f/F)"), captions.designColumnMark, captions.designRafterMark});
  int current = 1;
  const QList<TConnectDesignCaseRow> rows = ConnectDesignCaseRows(m, j, current);
  StringGrid->setRowCount(int(rows.size()));
  for (int r = 0; r < rows.size(); ++r) {
    const TConnectDesignCaseRow& row = rows[r];
    const QString texts[] = {row.critical, row.ratio, row.columnMark, row.rafterMark};
    for (int c = 0; c < 4; ++c) {
      auto* item = new QTableWidgetItem(texts[c]);
      if (c == 0) item->setTextAlignment(Qt::AlignCenter);
      StringGrid->setItem(r, c, item);
    }
  }
  // The case number counts from 1. Its row is made current while the flag is still up, so showing
  // the joint's case is not taken for a new pick.
  StringGrid->setCurrentCell(current - 1, 1);
  const int rowHeight = StringGrid->verticalHeader()->defaultSectionSize();
  const int header = StringGrid->horizontalHeader()->height();
  // As many rows as the results area has room for.
  const int fits = std::max(1, (Splitter1->height() - header - 5) / std::max(1, rowHeight));
  // With a splitter height of 400, a header of 24 and rows of 30, (400 - 24 - 5) / 30 gives 12
  // rows. Twenty cases then make a grid 24 + 12 * 30 + 5 = 389 high that scrolls, while three
  // cases make it only as high as they need.
  StringGrid->setFixedHeight(header + std::min(fits, int(rows.size())) * rowHeight + 5);
  // The two marks share the width the case columns leave.
  StringGrid->setColumnWidth(0, 20);
  StringGrid->setColumnWidth(1, 100);
  // 120 is the sum of the two fixed columns, 20 and 100. The last column takes the remainder of
  // the halving, so an odd width loses no pixel: 279 becomes 139 and 140.
  const int left = std::max(0, PanelMultiResult->width() - 2 * StringGrid->frameWidth() - 120);
  StringGrid->setColumnWidth(2, left / 2);
  StringGrid->setColumnWidth(3, left - left / 2);
  p_FillingCases = false;
}

// The row counts from 1. When the pick is refused the timer is not started, and the results stay
// as they are.
void TFrameZoziRuvururInputEditor::StringGridSelectCell(int row) {
  // The pick is designed once the grid has finished with the click.
  if (PickConnectDesignCase(currentConnectMember(), GetSelectedJoint(), row)) Timer2->start();
}

void TFrameZoziRuvururInputEditor::Timer2Timer() {
  Timer2->stop();
  // Mark and joint are read again, because either may have changed between the pick and the timer.
  ZoziRuvururMemberClass* m = currentConnectMember();
  ZoziRuvururJointClass* j = GetSelectedJoint();
  if (!m || !j || !settings()) return;
  // Calculates this joint alone and not through CalculateMember, so the case grid is not filled
  // again and the page in front stays where it is while the user goes through the cases.
  j->Calculate(true, settings()->connectSystemData());
  DrawResults();
}

// The footing input editor's frame: its layout, its data, filling the
// entries from the current mark, what is enabled when, and the
// calculation of the current mark.
#include "DodeDizuInputEditor.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include "DodeDizuCommonDataCollection.h"
#include "DodeDizuFootingCalculation.h"
#include "DodeDizuMember.h"
#include "DodeDizuMemberDrawingEditor.h"
#include "DodeDizuModel.h"
#include "DodeDizuSoil.h"
#include "DodeDizuSoilStrataData.h"
#include "DodeDizuSystemData.h"
#include "VeskCommonDataCollection.h"
#include "VeskAddictSpellEdit.h"
#include "VeskEditControls.h"
#include "VeskInputCheck.h"
#include "VeskMemberSchedule.h"
#include "VeskModel.h"
#include "VeskNoteLineBreaks.h"
#include "VeskNotes.h"
#include "VeskSystemData.h"

namespace {
// Holds the wait cursor for its own lifetime. The destructor restores it on each way out of the
// scope, so set and restore stay paired on Qt's cursor stack and a nested wait does not end an
// outer one.
struct FootWaitCursor {
  FootWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~FootWaitCursor() { QApplication::restoreOverrideCursor(); }
};

QFont FootMarkCaptionFont() {
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(16);
  f.setBold(true);
  return f;
}
}  // namespace

// Builds the frame once: a left column of fixed width with the entries and marks, then a splitter
// with the results above and the picture below. The entries get their values later, from
// RefreshControls and ShowCurrentMember. The left layout must be installed before BuildEntries and
// BuildMarkPanel run, because both add to panel->layout().
TFrameDodeDizuInputEditor::TFrameDodeDizuInputEditor(QWidget* parent) : TFrameVeskModuleInputEditor(parent) {
  setObjectName(QStringLiteral("FrameDodeDizuInputEditor"));
  setMinimumSize(900, 700);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* left = new QWidget(this);
  left->setObjectName(QStringLiteral("PanelLeft"));
  left->setFixedWidth(345);
  auto* leftLayout = new QVBoxLayout(left);
  leftLayout->setContentsMargins(4, 4, 4, 4);
  auto* caption = new QHBoxLayout;
  lblMarkCaption = new QLabel(QStringLiteral("Mark :"), left);
  lblMarkName = new QLabel(QStringLiteral("No mark"), left);
  lblMarkName->setObjectName(QStringLiteral("lblMarkName"));
  for (QLabel* l : {lblMarkCaption, lblMarkName}) {
    l->setFont(FootMarkCaptionFont());
    l->setStyleSheet(QStringLiteral("color: red"));
    caption->addWidget(l);
  }
  caption->addStretch(1);
  leftLayout->addLayout(caption);
  BuildEntries(left);
  BuildMarkPanel(left);
  layout->addWidget(left);

  SplitterRight = new QSplitter(Qt::Vertical, this);
  SplitterRight->setObjectName(QStringLiteral("SplitterRight"));
  PanelResults = new QWidget(SplitterRight);
  PanelResults->setObjectName(QStringLiteral("PanelResults"));
  PanelResults->setMinimumHeight(365);
  BuildResultPanel(PanelResults);
  FrameDrawing = new TFrameDodeDizuMemberDrawingEditor(SplitterRight);
  FrameDrawing->setObjectName(QStringLiteral("FrameDrawing"));
  SplitterRight->setStretchFactor(0, 1);
  SplitterRight->setStretchFactor(1, 1);
  layout->addWidget(SplitterRight, 1);

  // Single shot: starting it again while it waits begins the 100 ms anew, so a burst of starts
  // ends in one Timer2Timer.
  Timer2.setSingleShot(true);
  Timer2.setInterval(100);
  connect(&Timer2, &QTimer::timeout, this, [this] { Timer2Timer(); });
  // Runs once the panels are built; before that the entry pointers do not lead to widgets yet.
  ConnectEntries();

  // The footing's mark menu: alternatives of size only, its two orders
  // hidden, both options actions shown.
  if (QAction* a = Action(QStringLiteral("ActionAddNewAlternativeGeometry"))) a->setVisible(false);
  // A footing's alternative of size is a footing alternative.
  if (QAction* size = Action(QStringLiteral("ActionAddNewAlternativeSize"))) {
    // Drops whatever connection already leads from this signal to this frame. Left in place, it
    // would run as well as the one made below, and one click would be handled twice.
    disconnect(size, &QAction::triggered, this, nullptr);
    connect(size, &QAction::triggered, this, [this] {
      AddNewAlternativeMember(mt_FootAltSize);
      UpdateActions();
    });
  }
  for (const char* name : {"ActionMemberViewOptions", "ActionMembersViewOptions"})
    if (QAction* a = Action(QLatin1String(name))) a->setVisible(true);
  RefreshOnSystemOptionsChanged();
}

TFrameDodeDizuInputEditor::~TFrameDodeDizuInputEditor() {
  // The entries lose the focus while their parents go: nothing of this
  // frame may hear of it any more.
  Timer2.stop();
  // findChildren goes down through the nested panels, so their entries are let go of too. The base
  // destructor deletes the children when this class's own members are already destroyed; a focus
  // or change signal arriving then would reach a handler working on them.
  for (QWidget* w : findChildren<QWidget*>()) {
    w->removeEventFilter(this);
    QObject::disconnect(w, nullptr, this, nullptr);
  }
}

// Puts a caption, a spin box and, when unit is set, a "mm" label into one row, starting at the
// given column. The widgets become children of the grid's parent, so the grid must already be
// installed on a widget. The unit label is entered in unitLabels, through which EnableControls
// greys it together with its box; captionLabel hands the caption back to a caller that has to
// change it later.
QSpinBox* TFrameDodeDizuInputEditor::AddSpin(QGridLayout* grid, int row, int column, const QString& name,
                                             const QString& caption, int low, int high, int step, bool unit,
                                             QLabel** captionLabel) {
  auto* label = new QLabel(caption, grid->parentWidget());
  auto* spin = new QSpinBox(grid->parentWidget());
  spin->setObjectName(name);
  spin->setRange(low, high);
  spin->setSingleStep(step);
  // A typed value counts when the entry is left; arrows count at once.
  spin->setKeyboardTracking(false);
  spin->setMaximumWidth(62);
  spin->installEventFilter(this);
  grid->addWidget(label, row, column);
  grid->addWidget(spin, row, column + 1);
  if (unit) {
    auto* mm = new QLabel(QStringLiteral("mm"), grid->parentWidget());
    grid->addWidget(mm, row, column + 2);
    unitLabels.insert(spin, mm);
  }
  if (captionLabel) *captionLabel = label;
  return spin;
}

// Adds the groups and entries to the panel's layout from top to bottom. The grid's row numbers
// matter outside this method: EnableControls looks up the caption of the minimum width at row 4,
// column 0, so moving that row means changing the lookup as well.
void TFrameDodeDizuInputEditor::BuildEntries(QWidget* panel) {
  auto* box = panel->layout();
  gbDesignMethod = new QGroupBox(QStringLiteral(" Design/Analyse as "), panel);
  auto* method = new QHBoxLayout(gbDesignMethod);
  rbLimitState = new QRadioButton(QStringLiteral("Limit state"), gbDesignMethod);
  rbLimitState->setObjectName(QStringLiteral("rbLimitState"));
  rbWorkingStress = new QRadioButton(QStringLiteral("Working stress"), gbDesignMethod);
  rbWorkingStress->setObjectName(QStringLiteral("rbWorkingStress"));
  method->addWidget(rbLimitState);
  method->addWidget(rbWorkingStress);
  box->addWidget(gbDesignMethod);

  gbFootingType = new QGroupBox(QStringLiteral(" Footing type "), panel);
  auto* type = new QHBoxLayout(gbFootingType);
  // Each row holds the address of the member to fill, so the button made in the loop is also the
  // one the rest of the class uses. Their common parent, the group box, makes the four shapes one
  // exclusive choice.
  const struct {
    QRadioButton** button;
    const char* name;
    const char* caption;
  } types[] = {{&rbCircle, "rbCircle", "Circle"},
               {&rbSquare, "rbSquare", "Square"},
               {&rbRectangle, "rbRectangle", "Rectangle"},
               {&rbStrip, "rbStrip", "Strip"}};
  for (const auto& t : types) {
    *t.button = new QRadioButton(QLatin1String(t.caption), gbFootingType);
    (*t.button)->setObjectName(QLatin1String(t.name));
    type->addWidget(*t.button);
  }
  box->addWidget(gbFootingType);

  auto* entries = new QWidget(panel);
  auto* grid = new QGridLayout(entries);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setVerticalSpacing(2);
  grid->setHorizontalSpacing(4);
  sebFoundingDepth = AddSpin(grid, 0, 0, QStringLiteral("sebFoundingDepth"), QStringLiteral("Founding depth "), 0,
                             10000, 50, true);
  sebFootingDepth =
      AddSpin(grid, 1, 0, QStringLiteral("sebFootingDepth"), QStringLiteral("Footing depth "), 0, 10000, 50, true);
  sebUpStand = AddSpin(grid, 2, 0, QStringLiteral("sebUpStand"), QStringLiteral("Up stand"), 0, 10000, 50, true);
  // The caption is kept in lblMinBredth because its wording follows the footing type: diameter,
  // edge or bredth.
  sebMinBredth = AddSpin(grid, 3, 0, QStringLiteral("sebMinBredth"), QStringLiteral("Minimum diameter"), 0, 10000,
                         50, true, &lblMinBredth);
  sebMinWidth =
      AddSpin(grid, 4, 0, QStringLiteral("sebMinWidth"), QStringLiteral("Minimum width"), 0, 10000, 50, true);
  lblLock = new QLabel(QStringLiteral("Lock"), entries);
  rbDepth = new QRadioButton(entries);
  rbDepth->setObjectName(QStringLiteral("rbDepth"));
  rbWidth = new QRadioButton(entries);
  rbWidth->setObjectName(QStringLiteral("rbWidth"));
  // The two lock buttons are one choice of their own, apart from the others.
  auto* lock = new QWidget(entries);
  auto* lockRow = new QHBoxLayout(lock);
  lockRow->setContentsMargins(0, 0, 0, 0);
  lockRow->addWidget(lblLock);
  lockRow->addWidget(rbDepth);
  lockRow->addWidget(rbWidth);
  // Spans rows 3 and 4, so that the lock stands beside both the minimum bredth and the minimum
  // width it refers to.
  grid->addWidget(lock, 3, 3, 2, 1);
  sebDisturbedSoilDepth = AddSpin(grid, 5, 0, QStringLiteral("sebDisturbedSoilDepth"),
                                  QStringLiteral("Disturbed depth"), 0, 10000, 50, true);
  sebOverBurdenHeight = AddSpin(grid, 6, 0, QStringLiteral("sebOverBurdenHeight"),
                                QStringLiteral("Over burden height"), 0, 10000, 50, true);
  // The range starts at 1, unlike that of the dimensions. ClearEntries sets a box to its minimum,
  // so without a mark this one shows 1 and the dimensions show 0.
  sebNumberOfMembers =
      AddSpin(grid, 7, 0, QStringLiteral("sebNumberOfMembers"), QStringLiteral("Number of"), 1, 10000, 1, false);
  grid->addWidget(new QLabel(QStringLiteral("Mass of concrete"), entries), 8, 0);
  ebMassOfConcrete = new QLineEdit(entries);
  ebMassOfConcrete->setObjectName(QStringLiteral("ebMassOfConcrete"));
  grid->addWidget(ebMassOfConcrete, 8, 1);
  auto* massUnit = new QLabel(QStringLiteral("kN/m\u00B3"), entries);
  grid->addWidget(massUnit, 8, 2);
  // Entered by hand, as the mass and the uplift load are line edits and do not go through AddSpin.
  unitLabels.insert(ebMassOfConcrete, massUnit);
  grid->addWidget(new QLabel(QStringLiteral("Additional uplift load"), entries), 9, 0);
  ebAdditionalUpLift = new QLineEdit(entries);
  ebAdditionalUpLift->setObjectName(QStringLiteral("ebAdditionalUpLift"));
  grid->addWidget(ebAdditionalUpLift, 9, 1);
  auto* upliftUnit = new QLabel(QStringLiteral("(kN)"), entries);
  grid->addWidget(upliftUnit, 9, 2);
  unitLabels.insert(ebAdditionalUpLift, upliftUnit);
  for (QLineEdit* e : {ebMassOfConcrete, ebAdditionalUpLift}) {
    e->installEventFilter(this);
    e->setMaximumWidth(62);
  }
  btnAddLoadGroup = new QPushButton(QStringLiteral("Load groups"), entries);
  btnAddLoadGroup->setObjectName(QStringLiteral("btnAddLoadGroup"));
  btnSetModelData = new QPushButton(QStringLiteral("Soil strata data"), entries);
  btnSetModelData->setObjectName(QStringLiteral("btnSetModelData"));
  grid->addWidget(btnAddLoadGroup, 0, 3);
  grid->addWidget(btnSetModelData, 1, 3);
  box->addWidget(entries);

  const struct {
    QCheckBox** box;
    const char* name;
    const char* caption;
  } checks[] = {{&chbIncludeWt, "chbIncludeWt", "Include wt of footing as part of check"},
                {&chbCheckSkinFriction, "chbCheckSkinFriction", "Apply skin friction effects"},
                {&chbCheckAsLateral, "chbCheckAsLateral", "Check lateral : sliding condition"},
                {&chbCheckForUplift, "chbCheckForUplift", "Check uplift condition"},
                {&chbAutoSelect, "chbAutoSelect", "Auto select"}};
  for (const auto& c : checks) {
    *c.box = new QCheckBox(QLatin1String(c.caption), panel);
    (*c.box)->setObjectName(QLatin1String(c.name));
    box->addWidget(*c.box);
  }
  auto* soil = new QHBoxLayout;
  soil->addWidget(new QLabel(QStringLiteral("Soil type"), panel));
  cbSoilType = new QComboBox(panel);
  cbSoilType->setObjectName(QStringLiteral("cbSoilType"));
  soil->addWidget(cbSoilType, 1);
  // addLayout belongs to the box layouts and not to QLayout, hence the cast. The panel must
  // therefore have a QVBoxLayout, which the constructor gives it; with another kind the cast would
  // yield null.
  qobject_cast<QVBoxLayout*>(box)->addLayout(soil);
  gbModify = new QGroupBox(QStringLiteral(" Modify "), panel);
  auto* modify = new QHBoxLayout(gbModify);
  rbFoundingDepth = new QRadioButton(QStringLiteral("Founding depth"), gbModify);
  rbFoundingDepth->setObjectName(QStringLiteral("rbFoundingDepth"));
  rbBearingArea = new QRadioButton(QStringLiteral("Bearing area"), gbModify);
  rbBearingArea->setObjectName(QStringLiteral("rbBearingArea"));
  modify->addWidget(rbFoundingDepth);
  modify->addWidget(rbBearingArea);
  box->addWidget(gbModify);

  ActionSetLoadGroup = new QAction(QStringLiteral("Load groups"), this);
  ActionSetLoadGroup->setObjectName(QStringLiteral("ActionSetLoadGroup"));
  ActionSetSoilStrataData = new QAction(QStringLiteral("Soil strata data"), this);
  ActionSetSoilStrataData->setObjectName(QStringLiteral("ActionSetSoilStrataData"));
  // The buttons do no work of their own but trigger the actions. A disabled action ignores the
  // trigger, so the rule set in UpdateFootActions holds for both ways in.
  connect(btnAddLoadGroup, &QPushButton::clicked, ActionSetLoadGroup, &QAction::trigger);
  connect(btnSetModelData, &QPushButton::clicked, ActionSetSoilStrataData, &QAction::trigger);
  connect(ActionSetLoadGroup, &QAction::triggered, this, [this] { SetLoadData(); });
  connect(ActionSetSoilStrataData, &QAction::triggered, this, [this] { SetSoilStrataData(); });
}

// Ignores the width offered: the frame answers with its minimum height at any width, so a narrow
// window does not make a layout ask for a taller page.
int TFrameDodeDizuInputEditor::heightForWidth(int) const { return minimumSizeHint().height(); }

// Places the mark column and the mark's own properties side by side below the entries. The row is
// added with a stretch of 1, so spare height in the left column goes to the marks and notes.
void TFrameDodeDizuInputEditor::BuildMarkPanel(QWidget* panel) {
  auto* row = new QHBoxLayout;
  QWidget* marks = BuildMarkColumn(panel);
  row->addWidget(marks);

  auto* properties = new QWidget(panel);
  auto* props = new QVBoxLayout(properties);
  props->setContentsMargins(0, 0, 0, 0);
  props->addWidget(new QLabel(QStringLiteral("Schedule"), properties));
  cbScheduleName = new QComboBox(properties);
  cbScheduleName->setObjectName(QStringLiteral("cbScheduleName"));
  props->addWidget(cbScheduleName);
  props->addWidget(new QLabel(QStringLiteral("Description"), properties));
  cbDescription = new QComboBox(properties);
  cbDescription->setObjectName(QStringLiteral("cbDescription"));
  cbDescription->setEditable(true);
  cbDescription->setMaxVisibleItems(12);
  // A typed description does not join the list, whose items come from the model's common data in
  // UpdateDescriptionList.
  cbDescription->setInsertPolicy(QComboBox::NoInsert);
  cbDescription->installEventFilter(this);
  props->addWidget(cbDescription);
  lblNotes = new QLabel(QStringLiteral("Member notes"), properties);
  props->addWidget(lblNotes);
  rebNotes = new QTextEdit(properties);
  rebNotes->setObjectName(QStringLiteral("rebNotes"));
  // Pasted text arrives plain, without the fonts and colours of its source.
  rebNotes->setAcceptRichText(false);
  rebNotes->setToolTip(QStringLiteral("Type in member notes|Enter notes that will appear on the schedule. For notes "
                                      "to appear on calc. sheet only enter *"));
  rebNotes->installEventFilter(this);
  // Three lines at least: the page fits a 1024-pixel screen.
  rebNotes->setMinimumHeight(3 * rebNotes->fontMetrics().lineSpacing() + 2 * rebNotes->frameWidth() + 4);
  // The caption takes the place of a unit label here, so that it greys along with the notes.
  unitLabels.insert(rebNotes, lblNotes);
  props->addWidget(rebNotes, 1);
  // Broken by hand: a word-wrapped label makes the page as tall as its
  // preferred height, past a 1024-pixel screen.
  auto* shortcut = new QLabel(QStringLiteral("Right click on notes to insert\na short cut note"), properties);
  shortcut->setStyleSheet(QStringLiteral("color: red"));
  props->addWidget(shortcut);
  row->addWidget(properties, 1);
  qobject_cast<QVBoxLayout*>(panel->layout())->addLayout(row, 1);
}

// Builds the results side: the print and calculation buttons over a splitter that holds the load
// set grid and the scrolled results. The grid's panel and pbResults both start hidden;
// CalculateMember shows pbResults once there is a mark to calculate.
void TFrameDodeDizuInputEditor::BuildResultPanel(QWidget* panel) {
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* buttons = new QHBoxLayout;
  btnPrintCurrent = new QPushButton(QStringLiteral("Print current"), panel);
  btnPrintCurrent->setObjectName(QStringLiteral("btnPrintCurrent"));
  btnPrintCurrent->setToolTip(QStringLiteral("The current members results will print"));
  btnViewDetailedCalcs = new QPushButton(QStringLiteral("View detailed calcs"), panel);
  btnViewDetailedCalcs->setObjectName(QStringLiteral("btnViewDetailedCalcs"));
  buttons->addWidget(btnPrintCurrent);
  buttons->addWidget(btnViewDetailedCalcs);
  buttons->addStretch(1);
  layout->addLayout(buttons);

  auto* body = new QSplitter(Qt::Horizontal, panel);
  body->setObjectName(QStringLiteral("Splitter1"));
  PanelMultiResult = new QWidget(body);
  PanelMultiResult->setObjectName(QStringLiteral("PanelMultiResult"));
  PanelMultiResult->setMinimumWidth(300);
  PanelMultiResult->setMaximumWidth(600);
  auto* multi = new QVBoxLayout(PanelMultiResult);
  multi->setContentsMargins(0, 0, 0, 0);
  StringGrid = new QTableWidget(1, 3, PanelMultiResult);
  StringGrid->setObjectName(QStringLiteral("StringGrid"));
  StringGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
  StringGrid->setSelectionMode(QAbstractItemView::SingleSelection);
  StringGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  StringGrid->verticalHeader()->setDefaultSectionSize(18);
  StringGrid->verticalHeader()->hide();
  StringGrid->setHorizontalHeaderLabels({QString(), QStringLiteral("LCC & (f/F)"), QStringLiteral("Magnitude")});
  StringGrid->horizontalHeader()->setStretchLastSection(true);
  StringGrid->setColumnWidth(0, 20);
  StringGrid->setContextMenuPolicy(Qt::CustomContextMenu);
  multi->addWidget(StringGrid);
  multi->addStretch(1);
  StringGrid->horizontalHeader()->setFixedHeight(18);
  PanelMultiResult->hide();
  // The grid is filled again after each move of the splitter, as the width of its panel can then
  // be anywhere from 300 to 600.
  connect(body, &QSplitter::splitterMoved, this, [this] { FillLoadSetGrid(); });

  sbMain = new QScrollArea(body);
  sbMain->setObjectName(QStringLiteral("sbMain"));
  sbMain->setContentsMargins(5, 0, 0, 0);
  // Made without a parent because the scroll area takes ownership in setWidget. With
  // setWidgetResizable off, the label keeps the size it is given and the scroll bars reach what
  // does not fit.
  pbResults = new QLabel;
  pbResults->setObjectName(QStringLiteral("pbResults"));
  pbResults->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  sbMain->setWidget(pbResults);
  sbMain->setWidgetResizable(false);
  pbResults->hide();
  body->setStretchFactor(1, 1);
  layout->addWidget(body, 1);

  ActionPrintCurrent = new QAction(QStringLiteral("Print current"), this);
  ActionPrintCurrent->setObjectName(QStringLiteral("ActionPrintCurrent"));
  ActionViewDetailedCalcs = new QAction(QStringLiteral("View detailed calcs"), this);
  ActionViewDetailedCalcs->setObjectName(QStringLiteral("ActionViewDetailedCalcs"));
  ppmMainResults = new QMenu(this);
  ppmMainResults->setObjectName(QStringLiteral("ppmMainResults"));
  ActionPrintCalculationSummaryToPrinter = ppmMainResults->addAction(QStringLiteral("To printer"));
  ActionPrintCalculationSummaryToPrinter->setObjectName(QStringLiteral("ActionPrintCalculationSummaryToPrinter"));
  ActionPrintCalculationSummaryToPDF = ppmMainResults->addAction(QStringLiteral("To PDF"));
  ActionPrintCalculationSummaryToPDF->setObjectName(QStringLiteral("ActionPrintCalculationSummaryToPDF"));
  connect(btnPrintCurrent, &QPushButton::clicked, ActionPrintCurrent, &QAction::trigger);
  connect(btnViewDetailedCalcs, &QPushButton::clicked, ActionViewDetailedCalcs, &QAction::trigger);
  // Printing goes through a choice of target. Whether a PDF can be made is asked each time the
  // menu opens, so the entry does not keep an old answer.
  connect(ActionPrintCurrent, &QAction::triggered, this, [this] {
    ActionPrintCalculationSummaryToPDF->setEnabled(CanPrintToPDF());
    ppmMainResults->popup(QCursor::pos());
  });
  connect(ActionPrintCalculationSummaryToPrinter, &QAction::triggered, this, [this] { PrintCalculationSummary(true); });
  connect(ActionPrintCalculationSummaryToPDF, &QAction::triggered, this, [this] { PrintCalculationSummary(false); });
  connect(ActionViewDetailedCalcs, &QAction::triggered, this, [this] { ViewDetailedCalcs(); });

  ppmStringGrid = new QMenu(this);
  ppmStringGrid->setObjectName(QStringLiteral("ppmStringGrid"));
  MenuItemEditLoadGroup = ppmStringGrid->addAction(QStringLiteral("Edit load group..."));
  MenuItemEditLoadGroup->setObjectName(QStringLiteral("MenuItemEditLoadGroup"));
  connect(MenuItemEditLoadGroup, &QAction::triggered, this, [this] { EditLoadGroup(); });
  // For a scrolling widget such as the table the point is given in viewport coordinates; mapped
  // from the table itself, the menu would open too high by the height of the header.
  connect(StringGrid, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { ppmStringGrid->popup(StringGrid->viewport()->mapToGlobal(p)); });
  connect(StringGrid, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
    // While the flag is set, a change of cell made by the program is not taken for the user's
    // choice of a load set.
    if (!p_IgnoreNotifyEvent) StringGridSelectCell(row);
  });
}

// ---- data ----

DodeDizuModelClass* TFrameDodeDizuInputEditor::footModel() const {
  return dynamic_cast<DodeDizuModelClass*>(moduleModel());
}

DodeDizuMemberClass* TFrameDodeDizuInputEditor::currentFootMember() const {
  return dynamic_cast<DodeDizuMemberClass*>(currentMember());
}

DodeDizuSystemDataClass* TFrameDodeDizuInputEditor::footSettings() const {
  return settings() ? settings()->footSystemData() : nullptr;
}

void TFrameDodeDizuInputEditor::setVeskModel(IVeskJobModel* model) {
  TFrameVeskInputEditor::setVeskModel(model);
  auto* job = dynamic_cast<VeskModelClass*>(model);
  // A model of another class, or none, clears the module model instead of leaving it pointing into
  // the job shown before.
  setModuleModel(job ? job->moduleModel(jm_Foot) : nullptr);
}

void TFrameDodeDizuInputEditor::setVeskSystemData(VeskSystemDataClass* settings) {
  TFrameVeskInputEditor::setVeskSystemData(settings);
  // Null settings are passed on as null, so footing settings from an earlier set do not stay
  // behind.
  setModuleSettings(settings ? settings->footSystemData() : nullptr);
}

// Asks for both: the mark must be calculated, and its status must not be held, which is how
// CalculateMember leaves it when the hold is on or the reactions fail. Printing and the detailed
// calcs depend on this answer through UpdateFootActions.
bool TFrameDodeDizuInputEditor::HasResults(const DodeDizuMemberClass* mark) {
  return mark && mark->calculated() && mark->calculationStatus() != cst_CalculationHeld;
}

// Tells a user's edit from the program's own filling. While either flag is set the entries may
// still show the former mark's values, and writing them back would put them into the new mark.
bool TFrameDodeDizuInputEditor::CanEditEntries() const {
  const DodeDizuMemberClass* mark = currentFootMember();
  return mark && !p_IgnoreNotifyEvent && !RefreshingData;
}

// ---- first fill ----

void TFrameDodeDizuInputEditor::RefreshControls() {
  // Raised while the lists are filled, so that their changes do not count as edits. The marks are
  // sorted before their list is built, and the schedules and soils are listed before
  // ShowCurrentMember, which looks the mark's own schedule and soil up in them.
  p_IgnoreNotifyEvent = true;
  TFrameVeskInputEditor::RefreshControls();
  SortMembers();
  RefreshOnSystemOptionsChanged();
  RefreshMarkList();
  if (VeskSystemDataClass* s = settings()) {
    // The setting is cut to a whole number and kept at 1 or more: 0.5 becomes 0 and then 1, since
    // a step of 0 would leave the scroll arrows without effect.
    sbMain->verticalScrollBar()->setSingleStep(qMax(1, int(s->systemData.ScrollIncrementSpeed)));
    s->systemData.Draw2D = false;
  }
  UpdateScheduleList();
  UpdateDescriptionList();
  FillSoilList();
  pbResults->hide();
  DoResetHoldCalculation();
  RefreshOnUserColorsChanged();
  // ShowCurrentMember raises and lowers the flag itself, so holding it across that call would gain
  // nothing.
  p_IgnoreNotifyEvent = false;
  ShowCurrentMember(0);
  ShowMarksOnInputErrors();
  // Cleared last: while FirstShow is still set, ShowCurrentMember fills the entries without
  // calculating the mark. Showing a mark after this point calculates it as well.
  FirstShow = false;
}

// Each item carries the address of its soil, and the mark's soil is found by address and not by
// name, so two soils of one name stay distinct. The list has to be filled anew whenever the soils
// are replaced by new objects, as putting back a soil list does; otherwise the items would hold
// addresses of soils that are gone.
void TFrameDodeDizuInputEditor::FillSoilList() {
  const QSignalBlocker b(cbSoilType);
  cbSoilType->clear();
  if (DodeDizuModelClass* model = footModel())
    if (DodeDizuSoilStrataDataClass* soils = model->soilStrataData())
      for (int i = 1; i <= soils->numberOfSoils(); ++i) {
        DodeDizuSoilClass* soil = soils->GetSoil(i);
        cbSoilType->addItem(soil->name(), QVariant::fromValue<void*>(soil));
      }
  const DodeDizuMemberClass* m = currentFootMember();
  // Set after the items are in, because adding the first one to an empty box makes it current. A
  // mark without a soil is not found, which gives -1 and an empty box.
  cbSoilType->setCurrentIndex(m ? cbSoilType->findData(QVariant::fromValue<void*>(m->footSoil())) : -1);
}

// ---- filling the entries ----

void TFrameDodeDizuInputEditor::SetEntriesSilently() {
  DodeDizuMemberClass* m = currentFootMember();
  DodeDizuModelClass* model = footModel();
  if (!m) return;
  // Lengths are rounded for display: 449.6 shows as 450 while the mark keeps 449.6, since the
  // silent setters are there to fill the box without its change being taken for an edit.
  SetSpinEditSilently(sebFoundingDepth, qRound(m->foundingDepth()));
  SetSpinEditSilently(sebFootingDepth, qRound(m->footingDepth()));
  SetSpinEditSilently(sebUpStand, qRound(m->upStand()));
  SetSpinEditSilently(sebMinBredth, qRound(m->minBredth()));
  SetSpinEditSilently(sebMinWidth, qRound(m->minWidth()));
  SetSpinEditSilently(sebDisturbedSoilDepth, qRound(m->disturbedSoilDepth()));
  SetSpinEditSilently(sebOverBurdenHeight, qRound(m->overBurdenHeight()));
  SetSpinEditSilently(sebNumberOfMembers, m->numberOf());
  // The design method is asked of the footing model and not of the mark; without a model, working
  // stress is shown.
  const bool limitState = model && model->markDesignMethod() == dmt_LimitState;
  SetRadioButtonSilently(rbLimitState, limitState);
  SetRadioButtonSilently(rbWorkingStress, !limitState);
  SetRadioButtonSilently(rbCircle, m->footingType() == est_Circle);
  SetRadioButtonSilently(rbSquare, m->footingType() == est_Square);
  SetRadioButtonSilently(rbRectangle, m->footingType() == est_Rectangle);
  SetRadioButtonSilently(rbStrip, m->footingType() == est_Strip);
  // Each of these pairs is set from one flag, the second button as the opposite of the first, so
  // one of the two ends up on: lockDepth true turns rbDepth on and rbWidth off.
  SetRadioButtonSilently(rbDepth, m->lockDepth());
  SetRadioButtonSilently(rbWidth, !m->lockDepth());
  SetRadioButtonSilently(rbFoundingDepth, m->modifyDepth());
  SetRadioButtonSilently(rbBearingArea, !m->modifyDepth());
  const auto check = [](bool on) { return on ? Qt::Checked : Qt::Unchecked; };
  SetCheckBoxSilently(chbIncludeWt, check(m->includeWtFooting()));
  SetCheckBoxSilently(chbCheckSkinFriction, check(m->checkSkinFriction()));
  SetCheckBoxSilently(chbCheckAsLateral, check(m->checkAsLateral()));
  SetCheckBoxSilently(chbCheckForUplift, check(m->checkForUpLift()));
  SetCheckBoxSilently(chbAutoSelect, check(m->autoSelect()));
  // Shown with two decimals whatever the mark holds: 23.456 appears as 23.46, so reading the text
  // back does not always give the mark's exact value.
  ebMassOfConcrete->setText(QString::number(m->massOfConcrete(), 'f', 2));
  ebAdditionalUpLift->setText(QString::number(m->addUpliftLoad(), 'f', 2));
  const QSignalBlocker soil(cbSoilType);
  cbSoilType->setCurrentIndex(cbSoilType->findData(QVariant::fromValue<void*>(m->footSoil())));
}

// Brings the entries to their empty state when there is no mark. The searches reach the spin
// boxes, radio buttons and check boxes at any depth below this frame, so one added later is
// cleared without being named here. The line edits and the soil box are not covered by the
// searches and are set one by one.
void TFrameDodeDizuInputEditor::ClearEntries() {
  for (QSpinBox* s : findChildren<QSpinBox*>()) SetSpinEditSilently(s, s->minimum());
  for (QRadioButton* r : findChildren<QRadioButton*>()) {
    // A radio group keeps one button on: clear them all without it.
    const bool exclusive = r->autoExclusive();
    r->setAutoExclusive(false);
    SetRadioButtonSilently(r, false);
    r->setAutoExclusive(exclusive);
  }
  for (QCheckBox* c : findChildren<QCheckBox*>()) SetCheckBoxSilently(c, Qt::Unchecked);
  ebMassOfConcrete->setText(QStringLiteral("0.00"));
  ebAdditionalUpLift->setText(QStringLiteral("0.00"));
  const QSignalBlocker soil(cbSoilType);
  cbSoilType->setCurrentIndex(-1);
}

// Shows the current mark in the entries, or the empty state without one. The flag is raised for
// the filling; with a mark it is lowered before the calculation, without one after the results are
// cleared. Enabling and drawing come last on both ways, because the print actions depend on the
// results and the picture shows the mark as the calculation left it.
void TFrameDodeDizuInputEditor::ShowCurrentMember(int flag) {
  TFrameVeskInputEditor::ShowCurrentMember(flag);
  p_IgnoreNotifyEvent = true;
  DodeDizuMemberClass* m = currentFootMember();
  if (m) {
    lblMarkName->setText(m->markName());
    p_VeskMemberSchedule = m->memberSchedule();
    {
      const QSignalBlocker b(cbScheduleName);
      int index = -1;
      // A mark kept off the schedule shows an empty box. One that is printed but whose schedule is
      // not in the list shows the first entry; this changes the display and not the mark, as the
      // box's signals are blocked.
      if (m->printToSched()) {
        index = cbScheduleName->findData(QVariant::fromValue<void*>(m->memberSchedule()));
        if (index < 0 && cbScheduleName->count() > 0) index = 0;
      }
      cbScheduleName->setCurrentIndex(index);
    }
    {
      const QSignalBlocker b(cbDescription);
      // Sets the text and not the index, so a description that is missing from the list can be
      // shown too.
      cbDescription->setEditText(m->description());
    }
    {
      const QSignalBlocker b(rebNotes);
      SetRichEditEncodedText(m->note(), rebNotes);
    }
    SetEntriesSilently();
    p_IgnoreNotifyEvent = false;
    // CalculateMember and not Recalculate, since the picture is drawn further down for both
    // branches and would otherwise be drawn twice.
    if (!FirstShow) CalculateMember();
  } else {
    lblMarkName->setText(QStringLiteral("No mark"));
    p_VeskMemberSchedule = nullptr;
    {
      const QSignalBlocker b(cbScheduleName);
      cbScheduleName->setCurrentIndex(-1);
    }
    {
      const QSignalBlocker b(cbDescription);
      cbDescription->setEditText(QString());
    }
    {
      const QSignalBlocker b(rebNotes);
      rebNotes->clear();
    }
    ClearEntries();
    // Brought up to date with no mark current, so that the former mark's results do not stay on
    // the page.
    UpdateResultsPanel();
    DrawResults();
    p_IgnoreNotifyEvent = false;
  }
  EnableControls();
  RefreshDrawings();
  update();
  initialModel = false;
}

// ---- enabling ----

void TFrameDodeDizuInputEditor::EnableControls() {
  // The base goes first, so the footing's own rules have the last word on controls that both set.
  TFrameVeskInputEditor::EnableControls();
  const DodeDizuMemberClass* m = currentFootMember();
  // No mark counts as locked. The tests on !locked therefore cover the null case too, and m may be
  // read after them without a test of its own.
  const bool locked = !m || m->locked();
  // Without a mark the circle is assumed, which gives the first entry the caption "Minimum
  // diameter".
  const ElementShapeTypeSet type = m ? m->footingType() : est_Circle;
  const bool strip = m && type == est_Strip;
  // A strip counts as rectangular: it shows its width and the lock, while its bredth is switched
  // off. A circle or a square hides the width row, since one dimension describes it.
  const bool rectangular = m && (type == est_Rectangle || type == est_Strip);
  // Greys the unit label along with its entry. value() gives null for an entry that has none, such
  // as sebNumberOfMembers.
  auto enable = [this](QWidget* w, bool on) {
    EnableEditControl(w, on);
    if (QLabel* unit = unitLabels.value(w)) unit->setEnabled(on);
  };
  enable(cbScheduleName, m && m->printToSched());
  enable(sebUpStand, !locked && m->canSetUpStand());
  enable(sebMinBredth, !locked && !strip);
  lblMinBredth->setEnabled(!locked && !strip);
  chbCheckAsLateral->setEnabled(!locked);
  for (QWidget* w : {static_cast<QWidget*>(lblLock), static_cast<QWidget*>(rbDepth), static_cast<QWidget*>(rbWidth),
                     static_cast<QWidget*>(sebMinWidth)})
    w->setVisible(rectangular);
  if (QLabel* unit = unitLabels.value(sebMinWidth)) unit->setVisible(rectangular);
  // The caption of the minimum width was not kept in a member, so it is fetched from its grid
  // cell, row 4 and column 0, where BuildEntries placed it.
  if (auto* grid = qobject_cast<QGridLayout*>(sebMinWidth->parentWidget()->layout()))
    if (QLayoutItem* item = grid->itemAtPosition(4, 0))
      if (item->widget()) item->widget()->setVisible(rectangular);
  lblMinBredth->setText(type == est_Circle   ? QStringLiteral("Minimum diameter")
                        : type == est_Square ? QStringLiteral("Minimum edge")
                                             : QStringLiteral("Minimum bredth"));
  gbFootingType->setEnabled(!locked);
  for (QWidget* w : {static_cast<QWidget*>(rbCircle), static_cast<QWidget*>(rbSquare),
                     static_cast<QWidget*>(rbRectangle), static_cast<QWidget*>(rbStrip),
                     static_cast<QWidget*>(rbDepth), static_cast<QWidget*>(rbWidth), static_cast<QWidget*>(lblLock),
                     static_cast<QWidget*>(chbIncludeWt), static_cast<QWidget*>(chbCheckSkinFriction),
                     static_cast<QWidget*>(chbCheckForUplift), static_cast<QWidget*>(chbAutoSelect),
                     static_cast<QWidget*>(rbFoundingDepth), static_cast<QWidget*>(rbBearingArea)})
    w->setEnabled(!locked);
  for (QWidget* w : {static_cast<QWidget*>(sebFoundingDepth), static_cast<QWidget*>(sebFootingDepth),
                     static_cast<QWidget*>(sebMinWidth), static_cast<QWidget*>(sebNumberOfMembers),
                     static_cast<QWidget*>(ebMassOfConcrete), static_cast<QWidget*>(cbSoilType)})
    enable(w, !locked);
  // A strip does not open the two lateral entries even when its lateral check is ticked; the check
  // box itself depends on the lock alone.
  const bool lateral = m && !locked && !strip && m->checkAsLateral();
  enable(sebDisturbedSoilDepth, lateral);
  enable(sebOverBurdenHeight, lateral);
  enable(ebAdditionalUpLift, m && !locked && m->checkForUpLift());
  // The design method, description and notes do not follow the lock.
  gbDesignMethod->setEnabled(m != nullptr);
  enable(cbDescription, m != nullptr);
  enable(rebNotes, m != nullptr);
  UpdateFootActions();
}

// Called from CalculateMember as well as from EnableControls, since the print and detail actions
// depend on the results. A QPushButton does not follow the state of an action it merely triggers,
// so each button is set together with its action.
void TFrameDodeDizuInputEditor::UpdateFootActions() {
  const DodeDizuMemberClass* m = currentFootMember();
  ActionSetLoadGroup->setEnabled(m != nullptr);
  ActionSetSoilStrataData->setEnabled(footModel() && m);
  const bool calculated = HasResults(m);
  ActionPrintCurrent->setEnabled(calculated);
  ActionViewDetailedCalcs->setEnabled(calculated);
  btnAddLoadGroup->setEnabled(ActionSetLoadGroup->isEnabled());
  btnSetModelData->setEnabled(ActionSetSoilStrataData->isEnabled());
  btnPrintCurrent->setEnabled(calculated);
  btnViewDetailedCalcs->setEnabled(calculated);
}

// Shows the three depths again without touching the other entries. The test for the up stand must
// stay the same as in EnableControls, or the box would change state according to which of the two
// ran last.
void TFrameDodeDizuInputEditor::RefreshDepthEntries() {
  const DodeDizuMemberClass* m = currentFootMember();
  if (!m) return;
  SetSpinEditSilently(sebFoundingDepth, qRound(m->foundingDepth()));
  SetSpinEditSilently(sebFootingDepth, qRound(m->footingDepth()));
  SetSpinEditSilently(sebUpStand, qRound(m->upStand()));
  const bool on = !m->locked() && m->canSetUpStand();
  EnableEditControl(sebUpStand, on);
  if (QLabel* unit = unitLabels.value(sebUpStand)) unit->setEnabled(on);
}

// ---- calculation ----

void TFrameDodeDizuInputEditor::CalculateMember() {
  DodeDizuMemberClass* mark = currentFootMember();
  if (!mark) return;
  // Declared after the null test, so the cursor changes only when there is a mark to work on, and
  // it is put back when the method returns.
  FootWaitCursor wait;
  // Old errors go before the checks, because the codes gathered from here on decide below whether
  // the critical member is updated.
  ClearInputErrors();
  // Both choices are kept in the mark, so a value left from another kind of run would carry over
  // into this one.
  mark->setCalculateCriticalCase(false);
  mark->setUseMaximumDimensions(false);
  // Worked out before the hold is tested, so the reactions are checked even while the calculation
  // is held.
  const bool reactions = ValidateFootReactions(this, *mark, settings(), true);
  const bool held = settings() && settings()->systemData.HoldCalculation;
  if (reactions && !held) {
    mark->Calculate(true, false, true, settings(), nullptr);
  } else {
    // Held, or with reactions that did not pass: the old results are cleared so that they are not
    // taken for those of the present input. The status is set after the clearing, so that it is
    // what remains for HasResults to read.
    mark->ClearCalculationResults();
    RegisterInputError(icc_CalculationHalted, QString());
    mark->setCalculationStatus(cst_CalculationHeld);
  }
  // The critical member is updated after a run without input errors. A mark of type mt_Foot
  // updates it itself; an alternative passes the update to its source, and one without a source
  // leaves it alone.
  if (InputErrorCodes.IsEmpty()) {
    if (mark->memberType() == mt_Foot)
      mark->UpdateCriticalMember();
    else if (VeskMemberClass* source = mark->sourceMember())
      source->UpdateCriticalMember();
  }
  // RefreshControls hides the results until a mark is calculated; a held calculation shows the
  // panel too.
  pbResults->show();
  UpdateResultsPanel();
  DrawResults();
  UpdateMarkListIcons();
  RefreshMarkHint();
  // Has to follow the calculation, because HasResults reads the status that has just been set.
  UpdateFootActions();
  DoOnActivateMDTime();
}

// For a mark changed in place: the calculation comes first, so that the picture shows the mark as
// it stands afterwards.
void TFrameDodeDizuInputEditor::Recalculate() {
  CalculateMember();
  RefreshDrawings();
}

void TFrameDodeDizuInputEditor::RefreshDrawings() { FrameDrawing->RefreshDrawings(); }

void TFrameDodeDizuInputEditor::InitialiseData(VeskObjectClass* job, IVeskJobModel* model,
                                               VeskSystemDataClass* settings) {
  // The picture frame gets the job, model and settings first, so a refresh started while the base
  // takes them finds the frame ready to draw.
  FrameDrawing->InitialiseData(job, model, settings);
  TFrameVeskInputEditor::InitialiseData(job, model, settings);
}

void TFrameDodeDizuInputEditor::InitialiseDataOnly(VeskObjectClass* job, IVeskJobModel* model,
                                                   VeskSystemDataClass* settings) {
  FrameDrawing->InitialiseDataOnly(job, model, settings);
  TFrameVeskInputEditor::InitialiseDataOnly(job, model, settings);
}

void TFrameDodeDizuInputEditor::UpdateDescriptionList() {
  // Clearing and refilling changes the box's current item and text, which must not be heard as a
  // new description for the mark.
  const QSignalBlocker b(cbDescription);
  cbDescription->clear();
  if (DodeDizuModelClass* model = footModel())
    if (VeskCommonDataCollectionClass* common = model->commonDataCollection()) {
      QStringList texts;
      for (int i = 1; i <= common->numberOfDescriptions(); ++i) texts << common->GetDescription(i)->name();
      // Sorted without regard to case, so "beam pad" stands before "Column pad" instead of after
      // the names with capitals.
      texts.sort(Qt::CaseInsensitive);
      cbDescription->addItems(texts);
    }
  const VeskMemberClass* m = currentMember();
  // Filling an empty editable box puts its first item into the edit line, so the mark's own text
  // has to be set after the items. Without a mark the line is emptied.
  cbDescription->setEditText(m ? m->description() : QString());
  EnableEditControl(cbDescription, m != nullptr);
}

void TFrameDodeDizuInputEditor::UpdateScheduleList() {
  {
    const QSignalBlocker b(cbScheduleName);
    cbScheduleName->clear();
    if (VeskCommonBaseModelClass* model = moduleModel())
      for (int i = 1; i <= model->numberOfMemberSchedules(); ++i) {
        VeskMemberScheduleClass* schedule = model->GetMemberSchedule(i);
        cbScheduleName->addItem(schedule->name(), QVariant::fromValue<void*>(schedule));
      }
    const VeskMemberClass* m = currentMember();
    int index = -1;
    // The same choice as in ShowCurrentMember, and the two must agree: -1 for a mark kept off the
    // schedule, the mark's own schedule when listed, otherwise the first one. With no schedules at
    // all the index stays -1.
    if (m && m->printToSched()) {
      index = cbScheduleName->findData(QVariant::fromValue<void*>(m->memberSchedule()));
      if (index < 0 && cbScheduleName->count() > 0) index = 0;
    }
    cbScheduleName->setCurrentIndex(index);
  }
}

void TFrameDodeDizuInputEditor::SpellCheck() {
  TFrameVeskInputEditor::SpellCheck();
  // One sequence over the description and the notes; each corrected text
  // goes into the mark as the entry's own change.
  if (!CheckDescriptionAndNotesSpelling(cbDescription, rebNotes)) return;
  // The flag is raised round the two exit handlers and then put back to its former value instead
  // of being cleared, so a caller that had already raised it finds it unchanged.
  const bool ignore = p_IgnoreSpellCheck;
  p_IgnoreSpellCheck = true;
  cbDescriptionExit();
  rebNotesExit();
  p_IgnoreSpellCheck = ignore;
}

void TFrameDodeDizuInputEditor::InsertNoteLine(const QString& line) { InsertNoteAtCaret(rebNotes, line); }

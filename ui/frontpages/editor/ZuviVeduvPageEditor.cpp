/*
 * Builds and runs the page editor window, which also serves as a print preview. InitialiseControls
 * must run after the constructor: it creates p_Editing, takes the opening snapshot and decides
 * between editing and preview. Page commands go through p_Editing, which calls back to take the
 * edit box out before pages are replaced and to show the current page again afterwards; ShowPage
 * builds a fresh box for that. Controls are filled from the page under p_Filling, so that this is
 * not mistaken for input. Closing runs from closeEvent through QueryClose and Save to done, which
 * puts back what a preview changed.
 */
#include "ZuviVeduvPageEditor.h"
#include "ZuviVeduvPageVariable.h"

#include <QButtonGroup>
#include <algorithm>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "VeskColor.h"
#include "VeskDescriptionEditor.h"
#include "VeskEditControls.h"
#include "VeskJob.h"
#include "VeskMemberStatusLegendViewer.h"
#include "VeskMessageDialogs.h"
#include "VeskModel.h"
#include "VeskPrinters.h"
#include "VeskRename.h"
#include "VeskSpinEditRecorder.h"
#include "VeskSystemData.h"
#include "VeskSystemDataCollection.h"
#include "VeskWindowState.h"
#include "ZuviVeduvMarginSpinEdit.h"
#include "ZuviVeduvModel.h"
#include "ZuviVeduvPage.h"
#include "ZuviVeduvPageCollection.h"
#include "ZuviVeduvPageData.h"
#include "ZuviVeduvPageDataEditor.h"
#include "ZuviVeduvPageEditBox.h"
#include "ZuviVeduvPageEditorRules.h"
#include "ZuviVeduvPageMode.h"
#include "ZuviVeduvSystemData.h"


namespace {

constexpr const char* kLayoutFile = "VeskToolBarCommonData.3dta";
constexpr const char* kLayoutKey = "ZuviVeduvPage/WindowState";

// A row without a caption gets the text Select, and the mode doubles as the button's id in the
// group, so it must be unique among the rows.
struct ToolRow {
  const char* caption;  // none: the picture only
  PageItemTypeSet mode;
};
constexpr ToolRow kTools[] = {{nullptr, pit_Select},        {"Text", pit_Text},
                              {"Line", pit_Line},           {"Rect", pit_Rect},
                              {"Image", pit_Image},         {"Data block", pit_Table},
                              {"Grid", pit_TextTable},      {"Spreadsheet", pit_ExcelImage},
                              {"PDF doc", pit_PDFImage},    {"CAD doc", pit_CADImage}};

// Bound by index to SwitchKinds and to the fields list in EnableSettingsPanel: entry 4 is "Snap to
// grid", uret_FrontSnapToGrid and snapToGrid. A new switch has to go into the same place in the
// three lists, and the loops over 10 must grow with it.
const char* const kSwitchCaptions[] = {"Show Default border", "Show printing border", "Show field names",
                                       "Show printable area", "Snap to grid",         "Use as a border",
                                       "Print as new page",   "Print to new PDF",     "Print as assigned",
                                       "Print to comps"};

// Black is set outright when there is no warning, since the label may still be red from the page
// shown before.
void SetLabelWarning(QLabel* label, const QString& text, bool warns) {
  label->setText(text);
  label->setStyleSheet(warns ? QStringLiteral("color: red;") : QStringLiteral("color: black;"));
}

}  // namespace

const std::array<VeskUndoRedoEditTypeSet, 10>& TFormZuviVeduvPageEditor::SwitchKinds() {
  static const std::array<VeskUndoRedoEditTypeSet, 10> kinds = {
      uret_FrontDrawBorder,     uret_FrontDrawPrintingBorder, uret_FrontShowFieldNames, uret_FrontShowPrintableArea,
      uret_FrontSnapToGrid,     uret_FrontUseAsBorder,        uret_FrontPrintAsNewPage, uret_FrontPrintToNewPDF,
      uret_FrontPrintAsAssigned, uret_FrontPrintToComps};
  return kinds;
}

// Top, bottom, left, right: the same order as seMargins and the names in BuildSettingsPanel, which
// are matched by index.
const std::array<VeskUndoRedoEditTypeSet, 4>& TFormZuviVeduvPageEditor::MarginKinds() {
  static const std::array<VeskUndoRedoEditTypeSet, 4> kinds = {uret_FrontPageMarginTop, uret_FrontPageMarginBottom,
                                                               uret_FrontPageMarginLeft, uret_FrontPageMarginRight};
  return kinds;
}

TFormZuviVeduvPageEditor::TFormZuviVeduvPageEditor(QWidget* parent) : TFormVeskBaseEmptyEditor(parent) {
  setWindowTitle(QStringLiteral("Page editor"));
  resize(1092, 716);
  // The least height exceeds the 716 just set, so Qt raises the window to 1092 by 730.
  setMinimumSize(1030, 730);
  askName = [this](const QString& caption, const QString& label, const QString& proposed,
                   const std::function<bool(const QString&)>& accept) {
    return AskForName(this, caption, label, proposed, veskSystemData(), accept);
  };
  BuildControls();
  p_Timer = new QTimer(this);
  // The actions are refreshed five times a second because some of what they depend on, such as the
  // box's selection, changes without a callback wired in this window.
  p_Timer->setInterval(200);
  connect(p_Timer, &QTimer::timeout, this, [this] { UpdateActions(); });
  p_Timer->start();
}

TFormZuviVeduvPageEditor::~TFormZuviVeduvPageEditor() {
  // The box shows a page and its callbacks use p_Editing, so it goes first, while both still
  // exist.
  TakeOutBox();
  if (p_Editing) p_Editing->undo().Clear();
}

const VeskSystemDataCollectionClass* TFormZuviVeduvPageEditor::printerSettings() const {
  return veskSystemData() ? veskSystemData()->GetParent<VeskSystemDataCollectionClass>() : nullptr;
}

// The rest of the class reaches the printer through this method, so a printer set from outside
// replaces the shared one throughout.
TPrinter& TFormZuviVeduvPageEditor::thePrinter() const { return printer ? *printer : Printer(); }

// ---- controls ---------------------------------------------------------------

void TFormZuviVeduvPageEditor::BuildControls() {
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  dock = new QMainWindow(this);
  // As a plain widget the main window can sit inside this dialog's layout and still offer
  // toolbars, a status bar and a saved layout.
  dock->setWindowFlags(Qt::Widget);
  outer->addWidget(dock);

  // Makes an action whose trigger runs the given function and then refreshes the enabled states,
  // so a command need not do that itself. An empty hint falls back to the text.
  auto action = [this](const QString& text, const QString& hint, std::function<void()> run) {
    auto* a = new QAction(text, this);
    a->setToolTip(hint.isEmpty() ? text : hint);
    connect(a, &QAction::triggered, this, [this, run = std::move(run)] {
      run();
      UpdateActions();
    });
    // Adding the action to the window makes its shortcut work there. ActionDeleteItems depends on
    // this, being in none of the menus and toolbars built below.
    addAction(a);
    return a;
  };
  ActionExit = action(QStringLiteral("Exit"), QStringLiteral("Close the editor"), [this] { Exit(); });
  ActionSave = action(QStringLiteral("Save"), QStringLiteral("Save current STD collection"), [this] { Save(); });
  ActionAdd = action(QStringLiteral("Add a new page..."), {}, [this] { AddPage(false); });
  ActionCopy = action(QStringLiteral("Copy the current page..."), {}, [this] { AddPage(true); });
  ActionDelete = action(QStringLiteral("Delete the current page"), {}, [this] { DeletePage(); });
  ActionRename = action(QStringLiteral("Rename current page..."), {}, [this] { RenamePage(); });
  ActionPrint = action(QStringLiteral("Print the current page"), {}, [this] { PrintCurrentPage(); });
  ActionUndo = action(QStringLiteral("Undo"), {}, [this] { p_Editing->Undo(); });
  ActionRedo = action(QStringLiteral("Redo"), {}, [this] { p_Editing->Redo(); });
  ActionPrevious = action(QStringLiteral("Previous"), QStringLiteral("View previous page"), [this] { MovePreview(-1); });
  ActionNext = action(QStringLiteral("Next"), QStringLiteral("View next page"), [this] { MovePreview(1); });
  ActionZoomIn = action(QStringLiteral("Zoom in"), QStringLiteral("Zoom in"), [this] {
    if (ZuviVeduvPageClass* p = shownPage()) p->pageData()->ZoomInByFactor();
  });
  ActionZoomOut = action(QStringLiteral("Zoom out"), {}, [this] {
    if (ZuviVeduvPageClass* p = shownPage()) p->pageData()->ZoomOutByFactor();
  });
  ActionZoomRestore = action(QStringLiteral("Zoom restore"), {}, [this] {
    if (ZuviVeduvPageClass* p = shownPage()) p->pageData()->ZoomRestore();
  });
  ActionGroup = action(QStringLiteral("Group"), {}, [this] { p_Editing->GroupSelected(); });
  ActionGroup->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
  ActionUngroup = action(QStringLiteral("Ungroup"), {}, [this] { p_Editing->UngroupSelected(); });
  ActionUngroup->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_U));
  ActionDeleteItems = action(QStringLiteral("Delete"), {}, [this] { p_Editing->DeleteSelectedItems(); });
  ActionDeleteItems->setShortcut(QKeySequence(Qt::Key_Delete));
  ActionBringToFront = action(QStringLiteral("Bring to front"), {}, [this] { p_Editing->BringToFront(); });
  ActionSendToBack = action(QStringLiteral("Send to back"), {}, [this] { p_Editing->SendToBack(); });
  ActionLock = action(QStringLiteral("Lock current form"), {}, [this] {
    p_Editing->ToggleLock();
    AfterLock();
  });
  ActionLockAll = action(QStringLiteral("Lock all forms"), {}, [this] {
    p_Editing->LockAll(true);
    AfterLock();
  });
  ActionUnlockAll = action(QStringLiteral("Unlock all forms"), {}, [this] {
    p_Editing->LockAll(false);
    AfterLock();
  });
  const char* orders[] = {"View STD forms as entered", "View STD forms alphabetically",
                          "View STD forms in date time order"};
  // The loop index is the order number handed to SortPages. The check marks are made exclusive by
  // hand, and the list is filled again because the pages may have changed places.
  for (int i = 0; i < 3; ++i) {
    ActionOrder[size_t(i)] = action(QString::fromLatin1(orders[i]), {}, [this, i] {
      p_Editing->SortPages(i);
      for (int j = 0; j < 3; ++j) ActionOrder[size_t(j)]->setChecked(i == j);
      FillFormList();
    });
    ActionOrder[size_t(i)]->setCheckable(true);
  }

  // The toolbar's short captions; the menus keep the long ones.
  for (auto [a, text] : {std::pair{ActionAdd, "Add"}, std::pair{ActionCopy, "Copy"}, std::pair{ActionDelete, "Delete"},
                         std::pair{ActionPrint, "Print"}})
    a->setIconText(QString::fromLatin1(text));
  tbEdit = dock->addToolBar(QStringLiteral("Edit functions"));
  // QMainWindow saves and restores toolbars by object name, so renaming one loses its stored
  // place.
  tbEdit->setObjectName(QStringLiteral("TopBar"));
  for (QAction* a : {ActionExit, ActionSave, ActionAdd, ActionCopy, ActionDelete, ActionPrint, ActionUndo, ActionRedo,
                     ActionPrevious, ActionNext})
    tbEdit->addAction(a);
  tbZoom = dock->addToolBar(QStringLiteral("Zoom"));
  tbZoom->setObjectName(QStringLiteral("ZoomBar"));
  for (QAction* a : {ActionZoomIn, ActionZoomOut, ActionZoomRestore}) tbZoom->addAction(a);
  // Held down, the zoom buttons go on zooming until released.
  for (auto [a, start] : {std::pair{ActionZoomIn, true}, std::pair{ActionZoomOut, false}})
    if (auto* b = qobject_cast<QToolButton*>(tbZoom->widgetForAction(a))) {
      // Press starts the continuous zoom and release stops it. The page is looked up afresh in
      // both, since the shown page is not fixed when the buttons are wired.
      connect(b, &QToolButton::pressed, this, [this, start = start] {
        if (ZuviVeduvPageClass* p = shownPage())
          start ? p->pageData()->StartDynamicZoomIn() : p->pageData()->StartDynamicZoomOut();
      });
      connect(b, &QToolButton::released, this, [this] {
        if (ZuviVeduvPageClass* p = shownPage()) p->pageData()->StopDynamicZoom();
      });
    }

  auto* central = new QWidget(dock);
  auto* row = new QHBoxLayout(central);
  row->setContentsMargins(2, 2, 2, 2);
  panelLeft = new QWidget(central);
  panelLeft->setFixedWidth(250);
  auto* left = new QVBoxLayout(panelLeft);
  left->setContentsMargins(0, 0, 0, 0);
  lbPageName = new QLabel(QStringLiteral("No vp Form"), panelLeft);
  left->addWidget(lbPageName);
  panelSettings = BuildSettingsPanel();
  left->addWidget(panelSettings);
  lvForms = new QListWidget(panelLeft);
  lvForms->setContextMenuPolicy(Qt::CustomContextMenu);
  left->addWidget(lvForms, 1);
  row->addWidget(panelLeft);

  auto* toolColumn = new QWidget(central);
  auto* toolLayout = new QVBoxLayout(toolColumn);
  toolLayout->setContentsMargins(0, 0, 0, 0);
  tools = new QButtonGroup(this);
  tools->setExclusive(true);
  // At least 80 px, and never narrower than the caption: a least width
  // alone let the row squeeze "Spreadsheet" below its text.
  const auto setLeastWidth = [](QToolButton* b) { b->setMinimumWidth(std::max(80, b->sizeHint().width())); };
  for (const ToolRow& t : kTools) {
    auto* b = new QToolButton(toolColumn);
    b->setText(t.caption ? QString::fromLatin1(t.caption) : QStringLiteral("Select"));
    b->setCheckable(true);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    setLeastWidth(b);
    tools->addButton(b, int(t.mode));
    toolLayout->addWidget(b);
  }
  tools->button(int(pit_Select))->setChecked(true);
  connect(tools, &QButtonGroup::idClicked, this, [this](int id) {
    // Without a shown page there is no box; the button stays checked and ShowPage applies its mode
    // to the next box.
    if (p_Box) p_Box->setMode(PageItemTypeSet(id));
  });
  for (QAction* a : {ActionGroup, ActionUngroup}) {
    auto* b = new QToolButton(toolColumn);
    // The default action gives the button its text, state and trigger, so Group and Ungroup work
    // as commands and stay out of the exclusive tool group.
    b->setDefaultAction(a);
    setLeastWidth(b);
    toolLayout->addWidget(b);
  }
  toolLayout->addStretch(1);
  row->addWidget(toolColumn);

  sbCentre = new QScrollArea(central);
  sbCentre->setFocusPolicy(Qt::StrongFocus);
  sbInner = new QWidget();
  sbInner->setLayout(new QVBoxLayout);
  sbInner->layout()->setContentsMargins(0, 0, 0, 0);
  sbInner->layout()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  sbCentre->setWidget(sbInner);
  sbCentre->setWidgetResizable(true);
  row->addWidget(sbCentre, 1);
  dock->setCentralWidget(central);

  statusBar = new QStatusBar(dock);
  for (QLabel*& panel : statusPanels) {
    panel = new QLabel(statusBar);
    statusBar->addWidget(panel, 1);
  }
  dock->setStatusBar(statusBar);

  pmForms = new QMenu(this);
  pmForms->addActions({ActionAdd, ActionCopy, ActionDelete, ActionRename});
  pmForms->addSeparator();
  QMenu* order = pmForms->addMenu(QStringLiteral("Form order"));
  order->addActions({ActionOrder[1], ActionOrder[0], ActionOrder[2]});
  pmForms->addSeparator();
  QMenu* lock = pmForms->addMenu(QStringLiteral("Lock"));
  lock->addActions({ActionLock, ActionLockAll, ActionUnlockAll});
  pmPage = new QMenu(this);
  pmPage->addActions({ActionBringToFront, ActionSendToBack});

  // Filling the list changes the selection too; without the test it would switch pages while the
  // rows are being made.
  connect(lvForms, &QListWidget::itemSelectionChanged, this, [this] {
    if (!p_Filling) ChooseListedPage();
  });
  connect(lvForms, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    // Looking 5 pixels in from the left finds the row even when the click lies beside its text.
    // Selecting it makes its page current, so the menu acts on the row under the mouse. That can
    // refill the list and delete the item, which is why it is not used afterwards.
    if (QListWidgetItem* item = lvForms->itemAt(QPoint(5, at.y()))) item->setSelected(true);
    pmForms->popup(lvForms->viewport()->mapToGlobal(at));
  });
}

// Builds the left panel's settings controls and wires them to p_Editing. The switch, printer,
// paper and orientation handlers let p_Editing decide and then fill their part from the page
// again, so a refused change springs back.
QWidget* TFormZuviVeduvPageEditor::BuildSettingsPanel() {
  auto* panel = new QWidget(panelLeft);
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(2, 2, 2, 2);
  grid->setVerticalSpacing(1);
  for (int i = 0; i < 10; ++i) {
    auto* box = new QCheckBox(QString::fromLatin1(kSwitchCaptions[i]), panel);
    chbSwitches[size_t(i)] = box;
    grid->addWidget(box, i, 0, 1, 2);
    const VeskUndoRedoEditTypeSet kind = SwitchKinds()[size_t(i)];
    // clicked is not sent when code sets the check state, unlike toggled, so filling the box from
    // the page records nothing. The kind is copied into the handler because the loop variable is
    // gone by then.
    connect(box, &QCheckBox::clicked, this, [this, kind](bool on) {
      p_Editing->SetSwitch(kind, on);
      FillSettingsPanel();
      if (p_Box) p_Box->update();
      UpdateActions();
    });
  }
  lbPrinter = new QLabel(QStringLiteral("Printer"), panel);
  cbPrinter = new QComboBox(panel);
  lbPaper = new QLabel(QStringLiteral("Paper size"), panel);
  cbPaper = new QComboBox(panel);
  grid->addWidget(lbPrinter, 10, 0, 1, 2);
  grid->addWidget(cbPrinter, 11, 0, 1, 2);
  grid->addWidget(lbPaper, 12, 0, 1, 2);
  grid->addWidget(cbPaper, 13, 0, 1, 2);
  // activated is sent for a choice by the user, even of the entry already shown; SetPrinter ends
  // early when the name is unchanged.
  connect(cbPrinter, &QComboBox::activated, this, [this] {
    if (p_Filling) return;
    p_Editing->SetPrinter(cbPrinter->currentText());
    FillPrinterPart();
    UpdateActions();
  });
  connect(cbPaper, &QComboBox::activated, this, [this] {
    if (p_Filling || !shownPage()) return;
    const QString name = cbPaper->currentText();
    // The paper's size comes from the page printer's entry in the settings. Without an entry the
    // size is null and SetPaper changes the name alone.
    const VeskPrinterClass* entry =
        PagePrinterEntry(printerSettings(),
                         shownPage()->pageData()->pageData.PrinterName.ToString(), CurrentPrinterName());
    p_Editing->SetPaper(name, entry ? entry->GetPaperSizeByName(name) : nullptr);
    FillPrinterPart();
    UpdateActions();
  });

  auto* orientation = new QGroupBox(QStringLiteral(" Paper orientation "), panel);
  gbOrientation = orientation;
  auto* ol = new QHBoxLayout(orientation);
  rbPortrait = new QRadioButton(QStringLiteral("Portrait"), orientation);
  rbLandscape = new QRadioButton(QStringLiteral("Landscape"), orientation);
  ol->addWidget(rbPortrait);
  ol->addWidget(rbLandscape);
  grid->addWidget(orientation, 14, 0, 1, 2);
  for (auto [button, portrait] : {std::pair{rbPortrait, true}, std::pair{rbLandscape, false}})
    connect(button, &QRadioButton::clicked, this, [this, portrait = portrait] {
      p_Editing->SetPortrait(portrait);
      // The printer is turned at once, but FillSettingsPanel then sets it again from the page's
      // stored orientation, so the page has the last word if the change was refused.
      SetPrinterOrientation(portrait, thePrinter());
      FillSettingsPanel();
      UpdateActions();
    });

  auto* margins = new QGroupBox(QStringLiteral(" Printer margins "), panel);
  gbMargins = margins;
  auto* ml = new QGridLayout(margins);
  const char* names[] = {"Top", "Bottom", "Left", "Right"};
  // The recorder gets three hooks: read a margin's stored value, write one without an undo entry,
  // and record the visit as one command. Arrow clicks thus show on the page at once, while undo
  // takes them back together.
  p_MarginRecorder = std::make_unique<TVeskSpinEditRecorder>(TVeskSpinEditRecorder::Hooks{
      [this](QAbstractSpinBox* spin) {
        for (size_t i = 0; i < 4; ++i)
          if (spin == seMargins[i]) return double(p_Editing->Margin(MarginKinds()[i]));
        return 0.0;
      },
      [this](QAbstractSpinBox* spin, double value) {
        for (size_t i = 0; i < 4; ++i)
          if (spin == seMargins[i]) p_Editing->WriteMargin(MarginKinds()[i], int(std::lround(value)));
        if (p_Box) p_Box->update();
      },
      [this](QAbstractSpinBox* spin, double undoValue, double value) {
        for (size_t i = 0; i < 4; ++i)
          if (spin == seMargins[i])
            p_Editing->RecordMargin(MarginKinds()[i], int(std::lround(undoValue)), int(std::lround(value)));
      }});
  for (size_t i = 0; i < 4; ++i) {
    const QString name = QString::fromLatin1(names[i]);
    auto* spin = new TZuviVeduvMarginSpinEdit(name + QStringLiteral(" margin"), margins);
    seMargins[i] = spin;
    lbMarginUnits[i] = new QLabel(QStringLiteral("mm"), margins);
    // Two margins a row, with three cells each for name, box and unit: Right, with i = 3, lands in
    // row 1 at columns 3, 4 and 5.
    ml->addWidget(new QLabel(name, margins), int(i / 2), int(i % 2) * 3);
    ml->addWidget(spin, int(i / 2), int(i % 2) * 3 + 1);
    ml->addWidget(lbMarginUnits[i], int(i / 2), int(i % 2) * 3 + 2);
    connect(spin, &QSpinBox::valueChanged, this, [this, spin] {
      if (!p_Filling) p_MarginRecorder->Click(spin);
    });
    // editingFinished comes on Enter and on losing focus, and ends the visit; the actions are
    // refreshed when Leave reports true.
    connect(spin, &QSpinBox::editingFinished, this, [this, spin] {
      if (!p_Filling && p_MarginRecorder->Leave(spin)) UpdateActions();
    });
  }
  grid->addWidget(margins, 15, 0, 1, 2);
  // Entering a margin remembers the stored value for the one command of the visit.
  class EnterFilter : public QObject {
   public:
    EnterFilter(QObject* parent, TVeskSpinEditRecorder* recorder) : QObject(parent), p_Recorder(recorder) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
      if (event->type() == QEvent::FocusIn)
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(watched)) p_Recorder->Enter(spin);
      return false;
    }

   private:
    TVeskSpinEditRecorder* p_Recorder;
  };
  auto* enter = new EnterFilter(this, p_MarginRecorder.get());
  // The "mm" beside the margin being edited turns bold with the settings' focus colour.
  auto* units = new TVeskFocusLabels(
      this, [this] { return veskSystemData() && veskSystemData()->systemData.ShowFocusColor; });
  for (size_t i = 0; i < 4; ++i) {
    seMargins[i]->installEventFilter(enter);
    units->Add(seMargins[i], lbMarginUnits[i]);
  }
  return panel;
}

QAbstractButton* TFormZuviVeduvPageEditor::toolButton(PageItemTypeSet mode) const { return tools->button(int(mode)); }

// ---- the models -------------------------------------------------------------

ZuviVeduvModelClass* TFormZuviVeduvPageEditor::frontModel() const {
  // Null when the window works on something other than a job model, or when the job's front model
  // is of another class; callers test for both at once.
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  return job ? dynamic_cast<ZuviVeduvModelClass*>(job->frontModel()) : nullptr;
}

ZuviVeduvPageClass* TFormZuviVeduvPageEditor::shownPage() const {
  // In a preview the page comes from p_PreviewPage, so paging through it leaves the collection's
  // current page alone.
  if (printPreview) return p_PreviewPage;
  return p_Editing ? p_Editing->shownPage() : nullptr;
}

bool TFormZuviVeduvPageEditor::reportsPreview() const {
  return p_Opening && p_Opening->opening == PageEditorOpening::ReportsPreview;
}

int TFormZuviVeduvPageEditor::PreviewCount() const {
  if (reportsPreview()) {
    ZuviVeduvPageCollectionClass* pages = p_Editing ? p_Editing->pages() : nullptr;
    return pages ? pages->numberOfPagesToPrint() : 0;
  }
  ZuviVeduvModelClass* front = frontModel();
  return front ? front->numberOfPages() : 0;
}

ZuviVeduvPageClass* TFormZuviVeduvPageEditor::PreviewPage(int index) const {
  // The range test also covers missing sources: PreviewCount is 0 then, so no index passes, and
  // the calls below have an object to work on.
  if (index < 1 || index > PreviewCount()) return nullptr;
  if (reportsPreview()) return p_Editing->pages()->GetPageToPrint(index);
  return frontModel()->GetPage(index);
}

QString TFormZuviVeduvPageEditor::CurrentPrinterName() const { return GetCurrentPrinterName(thePrinter()); }

void TFormZuviVeduvPageEditor::MakePagePrinterCurrent(const QString& printerName) {
  TPrinter& p = thePrinter();
  // The default printer for "Default Printer" and for a name none has.
  const int index = IsDefaultPrinterName(printerName) ? -1 : p.IndexOfPrinter(printerName);
  p.SetPrinterIndex(index);
}

// ---- opening ------------------------------------------------------------------

void TFormZuviVeduvPageEditor::InitialiseControls() {
  TFormVeskBaseEmptyEditor::InitialiseControls();
  // Created anew at each initialisation, so its undo list starts empty. The callbacks must be in
  // place before the first page is shown or changed.
  p_Editing = std::make_unique<ZuviVeduvPageEditing>(veskModel(), veskSystemData());
  p_Editing->onBeforeChange = [this] { TakeOutBox(); };
  p_Editing->onAfterChange = [this] {
    FillFormList();
    ShowPage(p_Editing->shownPage());
  };
  p_Editing->onPreparePage = [this](ZuviVeduvPageClass& page) { PreparePage(page); };
  // Taken before the code below flags, prepares and shows pages, so that the snapshot holds them
  // as they came in.
  p_Editing->TakeOpeningSnapshot(undoController());

  // Front model or module, preview or not, and the reports flag pick the kind of opening; its
  // editing field decides below which panels and actions are visible.
  p_Opening = &PageEditorOpeningOf(p_Editing->frontModelCurrent(), printPreview, printReports);
  const bool editingPages = p_Opening->editing;
  for (QWidget* w : {panelLeft}) w->setVisible(editingPages);
  for (QAction* a : {ActionSave, ActionAdd, ActionCopy, ActionDelete, ActionUndo, ActionRedo}) a->setVisible(editingPages);
  for (QAction* a : {ActionPrevious, ActionNext}) a->setVisible(!editingPages);
  statusBar->setVisible(!editingPages);
  if (VeskSystemDataClass* s = veskSystemData()) {
    // A speed stored as 0 would leave the scroll bar's arrows without effect, so a step of 1 is
    // the least.
    for (QScrollArea* area : {sbCentre})
      area->verticalScrollBar()->setSingleStep(std::max(1, int(s->systemData.ScrollIncrementSpeed)));
    auto* job = dynamic_cast<VeskJobClass*>(veskJob());
    if (job) {
      s->systemData.UseUserPageCount = job->useUserPageCount();
      s->systemData.UserPageCount = job->userPageCount();
    }
    s->ResetPrintingCounters();
    s->UpdatePrintingCounters();
    if (ZuviVeduvModelClass* front = frontModel()) {
      // The copy must precede the two updates below, since done uses it to give the variables back
      // after a preview. A copy already held is kept, so a repeated initialisation cannot replace
      // the original values with preview ones.
      if (printPreview && front->rootVariable() && !p_KeptVariables)
        p_KeptVariables = CopyPageVariables(*front->rootVariable());
      front->UpdateRootVarData(s, job);
      front->UpdateRootVarPrintData(s, job);
    }
    s->systemData.ShowPageReference = false;
    s->systemData.PrintingPreview = printPreview;
    s->systemData.PrintNewPage = printPreview;
  }

  // The printers of the settings and the system's default.
  p_Filling = true;
  cbPrinter->clear();
  QStringList printers{QString::fromLatin1(kDefaultPrinterName)};
  if (const VeskSystemDataCollectionClass* c = printerSettings())
    for (int i = 1; i <= c->numberOfPrinters(); ++i) printers << c->GetPrinter(i)->name();
  printers.sort(Qt::CaseInsensitive);
  cbPrinter->addItems(printers);
  p_Filling = false;

  if (printPreview)
    for (int i = 1; i <= PreviewCount(); ++i)
      if (ZuviVeduvPageClass* page = PreviewPage(i)) p_KeptPageData.emplace_back(page, page->pageData()->pageData);
  // Previewed pages take no mouse; nothing of this counts as a change.
  auto flagPages = [this](bool preview) {
    // The flag goes to the front model's pages and to the edited pages, which may be different
    // collections. An editing opening passes false and so clears it.
    auto flag = [preview](ZuviVeduvPageClass* page) { page->pageData()->setPrintPreview(preview); };
    if (ZuviVeduvModelClass* front = frontModel())
      for (int i = 1; i <= front->numberOfPages(); ++i) flag(front->GetPage(i));
    if (ZuviVeduvPageCollectionClass* pages = p_Editing->pages())
      for (int i = 1; i <= pages->numberOfPages(); ++i) flag(pages->GetPage(i));
  };
  flagPages(printPreview);

  const int order = veskSystemData() && veskSystemData()->frontSystemData()
                        ? veskSystemData()->frontSystemData()->applicationSettingsSTD()->displayInOrder()
                        : 0;
  for (int j = 0; j < 3; ++j) ActionOrder[size_t(j)]->setChecked(order == j);
  if (printPreview) {
    setWindowTitle(QStringLiteral("vp form Print preview"));
    p_PreviewPage = PreviewPage(p_PreviewIndex);
    ShowPage(p_PreviewPage);
  } else {
    setWindowTitle(QStringLiteral("vp form editor"));
    if (VeskSystemDataClass* s = veskSystemData()) {
      const QColor back = TColorToQColor(s->systemData.MarkListBackgroundColour);
      lvForms->setStyleSheet(QStringLiteral("QListWidget { background: %1; }").arg(back.name()));
    }
    FillFormList();
    ShowPage(p_Editing->shownPage());
  }
  RestoreLayout();
  UpdateActions();
}

// ---- showing ------------------------------------------------------------------

void TFormZuviVeduvPageEditor::TakeOutBox() {
  // The box has a Qt parent as well as its smart pointer. It is hidden and unparented first, so
  // that sbInner and its layout have let go of it when reset releases it.
  if (!p_Box) return;
  p_Box->hide();
  p_Box->setParent(nullptr);
  p_Box.reset();
}

// Gives the page the current settings, job and front model to update its data from; without a
// front model its root variable is not set here.
void TFormZuviVeduvPageEditor::PreparePage(ZuviVeduvPageClass& page) {
  auto* job = dynamic_cast<VeskJobClass*>(veskJob());
  ZuviVeduvModelClass* front = frontModel();
  page.UpdateData(veskSystemData(), job, front);
  if (front) page.setRootVariable(front->rootVariable());
}

// Replaces the box with a new one for the page, or with none when page is null. It also runs for
// the page already shown, as after a property edit, whose items may be new objects by then.
void TFormZuviVeduvPageEditor::ShowPage(ZuviVeduvPageClass* page) {
  TakeOutBox();
  if (!page) {
    lbPageName->setText(QStringLiteral("No vp Form"));
    for (QLabel* panel : statusPanels) panel->clear();
    EnableSettingsPanel();
    UpdateActions();
    return;
  }
  lbPageName->setText(page->name());
  PreparePage(*page);
  p_Box = TZuviVeduvPageEditBox::CreateEditBox(*page);
  p_Box->setPrintPreview(printPreview);
  p_Box->SetParentWinControl(sbInner);
  sbInner->layout()->addWidget(p_Box.get());
  WireBox();
  p_Box->FixUp();
  // The tool chosen before carries over to the new box, which would otherwise not match the
  // checked button.
  if (QAbstractButton* b = tools->checkedButton()) p_Box->setMode(PageItemTypeSet(tools->id(b)));
  p_Box->show();
  FillSettingsPanel();
  page->pageData()->ZoomRestore();
  AfterLock();
  if (printPreview) {
    statusPanels[0]->setText(QStringLiteral("vp form name: ") + page->name());
    statusPanels[1]->setText(QStringLiteral("Selected printer: ") + page->pageData()->pageData.PrinterName.ToString());
  }
  UpdateActions();
}

void TFormZuviVeduvPageEditor::WireBox() {
  TZuviVeduvPageEditBox* box = p_Box.get();
  box->onModeChange = [this](TZuviVeduvPageEditBox* b) {
    const PageItemTypeSet m = b->mode();
    // Of the modes the box reports, these four are passed on to the buttons; for others the
    // checked button stays. setChecked sends no idClicked, so the mode is not set a second time.
    if (m == pit_Select || m == pit_Line || m == pit_Text || m == pit_Rect)
      if (QAbstractButton* button = tools->button(int(m))) button->setChecked(true);
  };
  box->onStartUndoRedo = [this] { p_Editing->StartItemEdit(); };
  box->onEndUndoRedo = [this] {
    p_Editing->EndItemEdit();
    UpdateActions();
  };
  // The focus leaves a margin box this way, which ends its visit and lets the margin be recorded.
  box->onLeftMouseDown = [this](TZuviVeduvPageEditBox*) { sbCentre->setFocus(); };
  box->onRightMouseDown = [this] { pmPage->popup(QCursor::pos()); };
  box->onEditProperties = [this](TZuviVeduvPageEditBox*, ZuviVeduvPageDataClass*) { EditProperties(); };
}

void TFormZuviVeduvPageEditor::AfterLock() {
  const ZuviVeduvPageClass* page = shownPage();
  ActionLock->setText(page && page->locked() ? QStringLiteral("Unlock current form")
                                             : QStringLiteral("Lock current form"));
  FillFormList();
  EnableSettingsPanel();
}

void TFormZuviVeduvPageEditor::FillFormList() {
  ZuviVeduvPageCollectionClass* pages = p_Editing ? p_Editing->pages() : nullptr;
  p_Filling = true;
  lvForms->clear();
  if (pages) {
    // Same fallback as after an edit: pages without a current one get page 1, so that a row can be
    // selected.
    if (!pages->currentPage() && pages->numberOfPages() > 0) pages->setCurrentPage(pages->GetPage(1));
    for (int i = 1; i <= pages->numberOfPages(); ++i) {
      ZuviVeduvPageClass* page = pages->GetPage(i);
      auto* item = new QListWidgetItem(page->name(), lvForms);
      // The row keeps a plain pointer to its page and does not own it, so the list must be filled
      // again whenever pages are removed or read back.
      item->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(page)));
      // The calculation-status icons: 11 with its padlock for a locked page.
      item->setIcon(QIcon(QPixmap::fromImage(MarkStatusIcon(page->locked() ? 11 : 1))));
      if (page == pages->currentPage()) item->setSelected(true);
    }
  }
  if (ZuviVeduvPageClass* page = shownPage()) lbPageName->setText(page->name());
  p_Filling = false;
}

void TFormZuviVeduvPageEditor::ChooseListedPage() {
  const QList<QListWidgetItem*> selected = lvForms->selectedItems();
  if (selected.isEmpty()) return;
  auto* page = static_cast<ZuviVeduvPageClass*>(selected.first()->data(Qt::UserRole).value<void*>());
  // p_Editing ignores the page that is already current; for another one it calls back, and the
  // list is refilled and the box rebuilt.
  p_Editing->ShowPage(page);
}

void TFormZuviVeduvPageEditor::FillSettingsPanel() {
  ZuviVeduvPageClass* page = shownPage();
  p_Filling = true;
  // In a preview the switches and margins are left unfilled, while the printer part below is still
  // worked out for the page.
  if (page && !printPreview) {
    for (size_t i = 0; i < 10; ++i)
      SetCheckBoxSilently(chbSwitches[i], p_Editing->Switch(SwitchKinds()[i]) ? Qt::Checked : Qt::Unchecked);
    const bool portrait = page->pageData()->pageData.PagePortrait;
    SetRadioButtonSilently(rbPortrait, portrait);
    SetRadioButtonSilently(rbLandscape, !portrait);
    for (size_t i = 0; i < 4; ++i) SetSpinEditSilently(seMargins[i], p_Editing->Margin(MarginKinds()[i]));
    SetPrinterOrientation(portrait, thePrinter());
  }
  // Released before FillPrinterPart, which sets and clears the flag on its own; the flag does not
  // nest.
  p_Filling = false;
  FillPrinterPart();
  EnableSettingsPanel();
}

void TFormZuviVeduvPageEditor::FillPrinterPart() {
  ZuviVeduvPageClass* page = shownPage();
  if (!page) return;
  ZuviVeduvPageDataClass& data = *page->pageData();
  const QString printerName = data.pageData.PrinterName.ToString();
  const QString paper = data.pageData.PaperSize.ToString();
  // Must precede the reads of CurrentPrinterName below, which are meant to name the page's printer
  // and not the one used before.
  MakePagePrinterCurrent(printerName);
  const VeskSystemDataCollectionClass* printers = printerSettings();
  const PagePrinterLabels labels = PagePrinterLabelsOf(printers, printerName, paper, CurrentPrinterName());
  p_Filling = true;
  // Matched as a whole string without regard to letter case. A stored printer that is not in the
  // list gives -1, and its name then shows as placeholder text.
  const int index = cbPrinter->findText(printerName, Qt::MatchFixedString);
  cbPrinter->setCurrentIndex(index);
  if (index < 0) cbPrinter->setPlaceholderText(printerName);
  SetLabelWarning(lbPrinter, labels.printer, labels.printerWarns);
  cbPaper->clear();
  cbPaper->addItems(labels.papers);
  cbPaper->setCurrentIndex(labels.paperIndex);
  cbPaper->setPlaceholderText(labels.paperText);
  SetLabelWarning(lbPaper, labels.paper, labels.paperWarns);
  cbPrinter->setToolTip(printerName);
  cbPaper->setToolTip(QStringLiteral("%1 x %2 mm").arg(data.pageWidth()).arg(data.pageHeight()));
  p_Filling = false;
  // The printable area is asked of the printer when the settings list it as connected and a box
  // exists; otherwise the page keeps the area it has.
  const VeskPrinterClass* entry = printers ? printers->GetPrinterByName(CurrentPrinterName()) : nullptr;
  if (entry && entry->isConnected() && p_Box) {
    p_Box->SetPrinterAsSelected(thePrinter());
    const TVeskRect area = GetPrinterMarginsMM(thePrinter());
    data.setPrintableArea(area.Left, area.Top, area.Right, area.Bottom);
    p_Box->update();
  }
}

void TFormZuviVeduvPageEditor::EnableSettingsPanel() {
  const PageSettingsEnabling e = PageSettingsEnablingOf(shownPage(), p_Editing && p_Editing->frontModelCurrent());
  const bool PageSettingsEnabling::*fields[] = {
      &PageSettingsEnabling::drawBorder,      &PageSettingsEnabling::drawPrintingBorder,
      &PageSettingsEnabling::showFieldNames,  &PageSettingsEnabling::showPrintableArea,
      &PageSettingsEnabling::snapToGrid,      &PageSettingsEnabling::useAsBorder,
      &PageSettingsEnabling::printAsNewPage,  &PageSettingsEnabling::printToNewPDF,
      &PageSettingsEnabling::printAsAssigned, &PageSettingsEnabling::printToComps};
  for (size_t i = 0; i < 10; ++i) chbSwitches[i]->setEnabled(e.*fields[i]);
  cbPrinter->setEnabled(e.printer);
  cbPaper->setEnabled(e.paper);
  gbOrientation->setEnabled(e.orientation);
  gbMargins->setEnabled(e.margins);
}

void TFormZuviVeduvPageEditor::UpdateActions() {
  // The timer can fire before InitialiseControls has made p_Editing.
  if (!p_Editing) return;
  ZuviVeduvPageCollectionClass* pages = p_Editing->pages();
  ZuviVeduvPageClass* page = shownPage();
  ZuviVeduvPageDataClass* data = page ? page->pageData() : nullptr;
  // The row's pointer is compared as an address and not followed. Copy, delete and rename are
  // offered when the selected row is the shown page.
  const QList<QListWidgetItem*> selected = lvForms->selectedItems();
  const bool listed =
      page && !selected.isEmpty() && selected.first()->data(Qt::UserRole).value<void*>() == static_cast<void*>(page);
  const bool viewOnly = veskSystemData() && veskSystemData()->openInViewMode();
  ActionAdd->setEnabled(pages != nullptr);
  for (QAction* a : {ActionCopy, ActionDelete, ActionRename}) a->setEnabled(listed);
  ActionSave->setEnabled(pages && p_Editing->modified() && !viewOnly);
  ActionUndo->setEnabled(pages && p_Editing->undo().CanUndo());
  ActionRedo->setEnabled(pages && p_Editing->undo().CanRedo());
  ActionGroup->setEnabled(data && data->numberOfSelectedItems() > 1);
  ActionUngroup->setEnabled(data && data->HasSelectedGroup());
  ActionDeleteItems->setEnabled(data && data->numberOfSelectedItems() > 0);
  for (QAction* a : {ActionBringToFront, ActionSendToBack}) a->setEnabled(data && data->numberOfSelectedItems() > 0);
  for (QAction* a : {ActionLock, ActionLockAll, ActionUnlockAll}) a->setEnabled(page != nullptr);
  // In a preview the list's selection need not be the previewed page, so a shown page is enough
  // there.
  ActionPrint->setEnabled(printPreview ? page != nullptr : listed);
  const bool previewFrom = reportsPreview() ? pages != nullptr : frontModel() != nullptr;
  // Previous needs a page before the index and Next one after it: at page 1 of 3 Previous is off
  // and Next is on.
  ActionPrevious->setEnabled(printPreview && p_PreviewIndex > 1 && previewFrom);
  ActionNext->setEnabled(printPreview && p_PreviewIndex < PreviewCount());
}

// ---- page commands ----------------------------------------------------------

void TFormZuviVeduvPageEditor::AddPage(bool copy) {
  ZuviVeduvPageCollectionClass* pages = p_Editing->pages();
  if (!pages || (copy && !shownPage())) return;
  // The check runs inside the question, so a refused name is told while the question still stands.
  // p_Editing checks once more before it adds the page.
  const QString name = askName(QStringLiteral("Create new page"), QStringLiteral("Page name"), QString(),
                               [&](const QString& typed) {
                                 const QString refusal = PageNameRefusal(*pages, typed.trimmed());
                                 if (!refusal.isEmpty()) ShowMessageDialog(this, nullptr, refusal);
                                 return refusal.isEmpty();
                               });
  if (name.isEmpty()) return;
  p_Editing->AddPage(name, copy, applicationName);
}

void TFormZuviVeduvPageEditor::RenamePage() {
  ZuviVeduvPageCollectionClass* pages = p_Editing->pages();
  ZuviVeduvPageClass* page = p_Editing->shownPage();
  if (!pages || !page) return;
  const QString name = askName(QStringLiteral("Rename current page"), QStringLiteral("Page new name"), page->name(),
                               [&](const QString& typed) {
                                 const QString refusal = PageNameRefusal(*pages, typed.trimmed(), page);
                                 if (!refusal.isEmpty()) ShowMessageDialog(this, nullptr, refusal);
                                 return refusal.isEmpty();
                               });
  if (name.isEmpty()) return;
  p_Editing->RenamePage(name);
}

void TFormZuviVeduvPageEditor::DeletePage() {
  ZuviVeduvPageClass* page = p_Editing->shownPage();
  if (!page) return;
  // Asked when the settings want it; with the setting off, or without settings, the page goes at
  // once and Undo is the way back.
  if (VeskSystemDataClass* s = veskSystemData(); s && s->systemData.ConfirmToDelete) {
    const QString question = QStringLiteral(
                                 "Are you sure you wish to delete %1\n\n(See Set>System>Preferences>General to remove "
                                 "this prompt)")
                                 .arg(QStringLiteral("page '") + page->name() + QStringLiteral("'?"));
    const VeskDimmerSettings dimmer = DimmerSettingsOf(s);
    if (MessageDialogDimmed(this, &dimmer, question, VeskMsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) return;
  }
  p_Editing->DeletePage();
}

void TFormZuviVeduvPageEditor::MovePreview(int step) {
  const int next = p_PreviewIndex + step;
  // A step out of the range does nothing; there is no wrap-around, so step 1 on the last page
  // stays there.
  if (!printPreview || next < 1 || next > PreviewCount()) return;
  p_PreviewIndex = next;
  p_PreviewPage = PreviewPage(p_PreviewIndex);
  ShowPage(p_PreviewPage);
}

void TFormZuviVeduvPageEditor::PrintCurrentPage() {
  ZuviVeduvPageClass* page = shownPage();
  if (!page || !p_Box) return;
  const ZuviVeduvPageDataClass& data = *page->pageData();
  const QString printerName = data.pageData.PrinterName.ToString();
  // Set first, because the refusal is judged by the printer that is current after it, and the box
  // prints to that one.
  MakePagePrinterCurrent(printerName);
  const QString refusal = PagePrintRefusal(printerSettings(), printerName,
                                           data.pageData.PaperSize.ToString(), CurrentPrinterName());
  const VeskDimmerSettings dimmer = DimmerSettingsOf(veskSystemData());
  if (!refusal.isEmpty()) {
    ShowMessageDialog(this, &dimmer, refusal);
    return;
  }
  try {
    p_Box->Print(thePrinter());
  } catch (const std::exception& e) {
    // A job that could not be written is told, never taken for printed.
    ShowMessageDialog(this, &dimmer, QString::fromLocal8Bit(e.what()));
  }
}

void TFormZuviVeduvPageEditor::EditProperties() {
  // A preview, a locked page or an empty selection opens no dialog; the property editor works on
  // the first selected item and needs one.
  ZuviVeduvPageClass* page = printPreview ? nullptr : p_Editing->shownPage();
  if (!page || page->locked() || page->pageData()->numberOfSelectedItems() == 0) return;
  ZuviVeduvPageDataClass* data = page->pageData();
  int result = QDialog::Rejected;
  {
    TFormZuviVeduvPageDataEditor dialog(this);
    dialog.setVeskPage(page);
    dialog.InitialiseData(veskJob(), veskModel(), veskSystemData());
    ShowDimmer();
    result = runProperties ? runProperties(dialog) : dialog.exec();
    ReleaseDimmer();
    if (result == QDialog::Accepted) {
      // Must happen while the dialog exists, since its opening snapshot becomes the undo value.
      // The dialog has written its edits into the page already, so this records them and does not
      // apply them.
      PushPageDataEdit(dialog, veskModel(), p_Editing->undo(), UndoRedoCopiesOf(veskSystemData()));
      data->UpdateDataSources();
      data->UpdateSelectedReportItem(dialog.dataSource());
    }
  }
  data->FixUpImages();
  // A cancel put the page's items back from the snapshot: the box shows them anew.
  ShowPage(page);
}

// ---- saving and closing -------------------------------------------------------

bool TFormZuviVeduvPageEditor::Save() {
  // Nothing to save counts as success, so closeEvent can go on closing.
  if (!p_Editing || !p_Editing->pages() || !p_Editing->modified()) return true;
  bool saved = false;
  // The library is written from here; a module's extra forms go through saveModule, and without
  // that function the user is told and false is returned.
  if (ZuviVeduvModelClass* front = p_Editing->frontModelCurrent() ? frontModel() : nullptr) {
    saved = SaveCommonDataOrTell(this, front, veskSystemData(), QStringLiteral("front-page library"),
                                 front->GetCommonDataFileName());
  } else if (saveModule) {
    // The module window's own save: the working folder, read back, with its
    // rescue copy; the job folder's file waits for the job's save.
    saved = saveModule();
  } else {
    ShowMessageDialog(this, nullptr,
                      QStringLiteral("The extra forms are saved with the module's job; close the editor with "
                                     "\"Yes\" and save the job."));
    return false;
  }
  if (!saved) return false;
  // A new snapshot is taken of the saved state, so a later "No" no longer takes back what was
  // written. The undo list starts empty with it.
  p_Editing->AfterSave(undoController());
  UpdateActions();
  return true;
}

int TFormZuviVeduvPageEditor::QueryClose() {
  // The question is for changed pages in an editing window; a preview or an unchanged collection
  // gets mrYes at once.
  if (!p_Editing || printPreview || !p_Editing->pages() || !p_Editing->modified() ||
      (veskSystemData() && veskSystemData()->openInViewMode()))
    return mrYes;
  const VeskDimmerSettings dimmer = DimmerSettingsOf(veskSystemData());
  return MessageDialogDimmed(this, &dimmer,
                             QStringLiteral("Changes to the current vp form Collection have not been saved.\r\n"
                                            "Do you wish to save changes?"),
                             VeskMsgDlgType::mtConfirmation, mbYes | mbNo | mbCancel);
}

void TFormZuviVeduvPageEditor::Exit() { close(); }

void TFormZuviVeduvPageEditor::reject() {
  // Escape asks as the close button does.
  close();
}

void TFormZuviVeduvPageEditor::closeEvent(QCloseEvent* event) {
  // done can bring about another close event while it runs; that one is let through without a
  // second question.
  if (p_Closing) {
    event->accept();
    return;
  }
  StoreLayout();
  ResetPrinterToPortraitA4(thePrinter());
  // The event is refused because done does the closing. That way the restoring steps there run for
  // the close button, Exit and Escape alike.
  event->ignore();
  const int answer = QueryClose();
  if (answer != mrYes && answer != mrNo) return;  // Cancel keeps the window open
  // A save that failed or was not possible keeps the window open with the changes in it.
  if (answer == mrYes && !printPreview && p_Editing && p_Editing->modified() && !Save()) return;
  done(answer == mrYes ? QDialog::Accepted : QDialog::Rejected);
}

// The steps depend on their order: the undo list and the box go first, then the base class's done,
// which for "No" puts the opening snapshot back, and after it the flags, page data and variables
// that a preview changed.
void TFormZuviVeduvPageEditor::done(int result) {
  p_Closing = true;
  // Nothing is shown once the window goes; "No" replaces the pages below.
  p_Timer->stop();
  if (p_Editing) {
    // The commands belong to the pages as edited, and the box draws one of them; neither may
    // outlast a return to the snapshot.
    p_Editing->undo().Clear();
    TakeOutBox();
  }
  // Where the window is, before it goes.
  if (VeskSystemDataClass* s = veskSystemData(); s && s->frontSystemData()) {
    VeskLastScreenPositionClass* place = s->frontSystemData()->applicationSettingsSTD()->lastScreenPosition();
    place->setFormMaximized(isMaximized());
    place->setFormLeft(x());
    // A maximized window has the screen's height and width, so the last normal height, width and
    // top stay stored.
    if (!isMaximized()) {
      place->setFormHeight(height());
      place->setFormWidth(width());
      place->setFormTop(y());
    }
  }
  // "No" gives the edited pages back as they were at opening.
  TFormVeskBaseEmptyEditor::done(result);
  if (VeskSystemDataClass* s = veskSystemData()) {
    s->systemData.PrintingPreview = false;
    s->systemData.PrintNewPage = false;
  }
  if (printPreview && p_Editing) {
    // The previewed pages take the mouse again.
    auto unflag = [](ZuviVeduvPageClass* page) { page->pageData()->setPrintPreview(false); };
    if (ZuviVeduvModelClass* front = frontModel())
      for (int i = 1; i <= front->numberOfPages(); ++i) unflag(front->GetPage(i));
    if (ZuviVeduvPageCollectionClass* pages = p_Editing->pages())
      for (int i = 1; i <= pages->numberOfPages(); ++i) unflag(pages->GetPage(i));
  }
  p_PreviewPage = nullptr;
  // Showing a page works its drawing sizes and margins out into its page
  // data: a preview gives each page's data back as it was.
  for (const auto& [page, data] : p_KeptPageData) page->pageData()->pageData = data;
  // The copies are dropped once used; the plain page pointers beside them must not outlive this
  // preview.
  p_KeptPageData.clear();
  if (p_KeptVariables) {
    if (ZuviVeduvModelClass* front = frontModel(); front && front->rootVariable())
      RestorePageVariables(*front->rootVariable(), *p_KeptVariables);
    p_KeptVariables.reset();
  }
  ResetPrinterToPortraitA4(thePrinter());
  p_Closing = false;
}

void TFormZuviVeduvPageEditor::showEvent(QShowEvent* event) {
  TFormVeskBaseEmptyEditor::showEvent(event);
  // The stored place counts for the first showing; later ones keep where the user has put the
  // window.
  if (p_PlacedOnce) return;
  p_PlacedOnce = true;
  VeskSystemDataClass* s = veskSystemData();
  if (!s || !s->frontSystemData()) return;
  const VeskLastScreenPositionClass* place = s->frontSystemData()->applicationSettingsSTD()->lastScreenPosition();
  QRect r = geometry();
  // A stored height of 0 or less keeps the present one. Smaller values are raised to the least
  // size: a stored height of 600 becomes 730.
  if (place->formHeight() > 0) r.setHeight(std::max(place->formHeight(), minimumHeight()));
  if (place->formWidth() > 0) r.setWidth(std::max(place->formWidth(), minimumWidth()));
  r.moveTo(place->formLeft(), place->formTop());
  const QRect work = screen() ? screen()->availableGeometry() : QRect();
  // The stored place may come from another screen arrangement, so it is fitted to the room there
  // is now.
  r = PageEditorPlaceOnScreen(r, work);
  setGeometry(r);
  const QSize room = work.size();
  // A window as wide or as high as the room is maximized: 1920 wide in a room of 1920 is enough.
  // The validity test matters without a screen, when the room is 0 by 0 and any size would pass.
  if (place->formMaximized() || (work.isValid() && (r.width() >= room.width() || r.height() >= room.height())))
    setWindowState(windowState() | Qt::WindowMaximized);
}

void TFormZuviVeduvPageEditor::StoreLayout() {
  if (layoutFolder.isEmpty()) return;
  // The folder is made first if missing. The value reaches the file at the latest when ini is
  // destroyed at the end of the method.
  QDir().mkpath(layoutFolder);
  QSettings ini(QDir(layoutFolder).filePath(QString::fromLatin1(kLayoutFile)), QSettings::IniFormat);
  ini.setValue(QString::fromLatin1(kLayoutKey), dock->saveState());
}

void TFormZuviVeduvPageEditor::RestoreLayout() {
  if (layoutFolder.isEmpty()) return;
  QSettings ini(QDir(layoutFolder).filePath(QString::fromLatin1(kLayoutFile)), QSettings::IniFormat);
  const QByteArray state = ini.value(QString::fromLatin1(kLayoutKey)).toByteArray();
  // At a first start there is no state, and the toolbars keep the places BuildControls gave them.
  if (!state.isEmpty()) dock->restoreState(state);
}

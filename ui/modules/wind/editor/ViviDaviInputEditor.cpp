// The wind input editor's frame: its layout, filling the entries from the
// current building, what is enabled when, and the calculation.
#include "ViviDaviInputEditor.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyle>
#include <QTextEdit>
#include <QVBoxLayout>

#include "VeskCommonDataCollection.h"
#include "VeskEditControls.h"
#include "VeskInputCheck.h"
#include "VeskMessages.h"
#include "VeskModel.h"
#include "VeskPaintBoxView.h"
#include "VeskSystemData.h"
#include "VeskTabHints.h"
#include "ViviDaviBuildingData.h"
#include "ViviDaviBuildingLevelDataEditor.h"
#include "ViviDaviEntryRules.h"
#include "ViviDaviFreeRoofData.h"
#include "ViviDaviMember.h"
#include "ViviDaviModel.h"
#include "ViviDaviSystemData.h"
#include "ViviDaviViewsPage.h"

using namespace wind_entries;

namespace {
// Holds the wait cursor for the length of a scope. QApplication keeps override cursors as a stack,
// so the constructor's push needs exactly one pop. Doing the pop in the destructor keeps the two
// paired on an early return or an exception, and lets such scopes nest.
struct WindWaitCursor {
  WindWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WindWaitCursor() { QApplication::restoreOverrideCursor(); }
};

QLabel* Caption(const QString& text, QWidget* parent) { return new QLabel(text, parent); }
}  // namespace

// Builds the left side first, since its minimum width is needed to fix the panel's width, then the
// right side with views, results and bay page. The handlers connected on the left use FrameViews,
// which BuildRight creates. That works because they run on later user or data events, not while
// the panel is being built.
TFrameViviDaviInputEditor::TFrameViviDaviInputEditor(QWidget* parent) : TFrameVeskModuleInputEditor(parent) {
  setObjectName(QStringLiteral("FrameViviDaviInputEditor"));
  setMinimumSize(900, 700);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* left = new QWidget(this);
  left->setObjectName(QStringLiteral("PanelLeft"));
  BuildLeft(left);
  // 345 pixels, or what its captions and values need in the font at hand.
  left->setFixedWidth(std::max(345, left->minimumSizeHint().width()));
  layout->addWidget(left);
  BuildRight();
  layout->addWidget(pcRight, 1);

  // Coalesces redraws of the results after tab changes. A further change within the 10 ms restarts
  // the timer, and the page is looked at when the timer fires, so flicking past the results page
  // draws nothing.
  Timer1.setSingleShot(true);
  Timer1.setInterval(10);
  connect(&Timer1, &QTimer::timeout, this, [this] {
    if (pcRight->currentWidget() == tsResults) DrawResults();
  });
  // Connected after BuildRight has added the tabs. QTabWidget reports a current page as soon as
  // its first tab is added, and that signal should not start the timer during construction.
  connect(pcRight, &QTabWidget::currentChanged, this, [this] { Timer1.start(); });

  // Wind marks have no alternatives, and are listed as entered, by name or
  // by date and time.
  for (const char* name : {"ActionAddNewAlternativeGeometry", "ActionAddNewAlternativeSize", "ActionMakePrimaryMember",
                           "ActionRefreshAlternatives"})
    if (QAction* a = Action(QLatin1String(name))) a->setVisible(false);
}

// Child widgets are deleted by the QWidget destructor, which runs after this class's own members,
// such as p_Entries and p_Captions, are gone. Filters and connections therefore have to be cut
// here, while those members still exist.
TFrameViviDaviInputEditor::~TFrameViviDaviInputEditor() {
  // The entries lose the focus while their parents go: nothing of this
  // frame may hear of it any more.
  Timer1.stop();
  // findChildren searches the whole tree below the frame, so entries nested in tab pages and
  // panels are reached as well as direct children.
  for (QWidget* w : findChildren<QWidget*>()) {
    w->removeEventFilter(this);
    QObject::disconnect(w, nullptr, this, nullptr);
  }
}

// ---- layout ----

void TFrameViviDaviInputEditor::BuildLeft(QWidget* panel) {
  auto* v = new QVBoxLayout(panel);
  v->setContentsMargins(4, 4, 4, 4);
  auto* caption = new QHBoxLayout;
  QFont bold(QStringLiteral("Arial"));
  bold.setPixelSize(16);
  bold.setBold(true);
  auto* markCaption = new QLabel(QStringLiteral("Building :"), panel);
  lblMarkName = new QLabel(QStringLiteral("No mark"), panel);
  lblMarkName->setObjectName(QStringLiteral("lblMarkName"));
  for (QLabel* l : {markCaption, lblMarkName}) {
    l->setFont(bold);
    l->setStyleSheet(QStringLiteral("color: red"));
    caption->addWidget(l);
  }
  caption->addStretch(1);
  v->addLayout(caption);
  auto* top = new QGridLayout;
  top->addWidget(Caption(QStringLiteral("Description"), panel), 0, 0);
  cbDescription = new QComboBox(panel);
  cbDescription->setObjectName(QStringLiteral("cbDescription"));
  cbDescription->setEditable(true);
  // Typed text stays in the edit field and is not added to the drop-down list. The text is taken
  // over when the box loses the focus, through eventFilter and cbDescriptionExit.
  cbDescription->setInsertPolicy(QComboBox::NoInsert);
  cbDescription->installEventFilter(this);
  top->addWidget(cbDescription, 0, 1);
  // The grid has no parent widget yet, so AddList creates the caption and the box without a
  // parent. Adding the grid to the panel's layout below gives them the panel as parent. Until then
  // they must not be shown, or they would open as windows of their own.
  cbBuildingType = AddList(top, 1, 0, QStringLiteral("cbBuildingType"), true);
  cbBuildingType->setToolTip(QStringLiteral("Select the appropriate building type"));
  v->addLayout(top);

  pcBuildingType = new QStackedWidget(panel);
  pcBuildingType->setObjectName(QStringLiteral("pcBuildingType"));
  // Pages are added in the order of BuildingTypePage: the enclosed page becomes index 0 here, and
  // BuildOtherPages appends canopy 1, free roof 2, free wall 3 and pole 4. Swapping the two calls
  // or adding a page between them would make ShowBuildingTypePage open the wrong one.
  BuildEnclosedPages(pcBuildingType);
  BuildOtherPages();
  v->addWidget(pcBuildingType);

  auto* row = new QHBoxLayout;
  QWidget* marks = BuildMarkColumn(panel);
  marks->setFixedWidth(135);
  row->addWidget(marks);
  auto* site = new QWidget(panel);
  BuildSitePanel(site);
  row->addWidget(site, 1);
  v->addLayout(row, 1);
}

// Creates the edit of a numeric row and registers it in p_Entries under its control name, by which
// ShowEntries fills it, EnableControls enables it and eventFilter recognises it. With a caption
// the edit moves one column to the right, as column is advanced after the caption is placed. The
// name must be unique, since a second insert would replace the first edit in the map.
QLineEdit* TFrameViviDaviInputEditor::AddEntry(QGridLayout* grid, int row, int column, const WindNumberRow& entry,
                                               bool caption) {
  QWidget* parent = grid->parentWidget();
  if (caption) grid->addWidget(Caption(QString::fromLatin1(entry.caption), parent), row, column++);
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QLatin1String(entry.control));
  // Room for the field's largest value and a digit more, as the font draws it.
  const QString widest = QString::number(entry.high, 'f', entry.decimals) + u'0';
  // For a row with an upper limit of 90 and two decimals the text measured is "90.000". The frame
  // on both sides and 8 pixels of margin are added to its width.
  edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(widest) +
                        2 * edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit) + 8);
  edit->installEventFilter(this);
  // Typing only colours the text against the row's range; the commit comes when the edit loses the
  // focus. textEdited is not sent for setText, so filling the entries does not pass through here.
  // The row is captured by reference and must outlive the edit, so pass a row of the
  // WindNumberRows table, not a local copy.
  connect(edit, &QLineEdit::textEdited, this, [this, edit, &entry] { ColourNumberEntry(edit, RuleOf(entry), settings()); });
  grid->addWidget(edit, row, column);
  p_Entries.insert(QLatin1String(entry.control), edit);
  return edit;
}

// Creates an empty choice box and registers it in p_Lists; its items come later from
// FillChoiceLists, which finds the box by the same control name. For a control without a row in
// WindChoiceLists no caption is made, and the box takes the caption's column.
QComboBox* TFrameViviDaviInputEditor::AddList(QGridLayout* grid, int row, int column, const QString& control,
                                              bool caption) {
  QWidget* parent = grid->parentWidget();
  const WindChoiceList* list = FindWindChoiceList(control);
  if (caption && list) grid->addWidget(Caption(QString::fromLatin1(list->caption), parent), row, column++);
  auto* box = new QComboBox(parent);
  box->setObjectName(control);
  box->installEventFilter(this);
  // activated is sent for a choice made by the user, not for setCurrentIndex, so showing another
  // mark does not commit anything.
  connect(box, &QComboBox::activated, this, [this, box] { cbChange(box); });
  grid->addWidget(box, row, column);
  p_Lists.insert(control, box);
  return box;
}

void TFrameViviDaviInputEditor::BuildEnclosedPages(QWidget* host) {
  pcEnclosed = new QTabWidget(host);
  pcEnclosed->setObjectName(QStringLiteral("pcEnclosed"));
  auto* building = new QWidget(pcEnclosed);
  auto* g = new QGridLayout(building);
  int r = 0;
  // The found row is dereferenced without a test, so these names must exist in the WindNumberRows
  // table. The elevated heights below rely on the same rule, while the roof grid tests for missing
  // rows.
  for (const char* c : {"ebLength", "ebWidth", "ebFasciaDepth"})
    AddEntry(g, r++, 0, *FindWindNumberRow(QLatin1String(c)), true);
  chbElevated = new QCheckBox(QStringLiteral("Elevated building"), building);
  chbElevated->setObjectName(QStringLiteral("chbElevated"));
  chbElevated->setToolTip(QStringLiteral("Used to determine values from Table 5.2(A)"));
  connect(chbElevated, &QCheckBox::clicked, this, [this] { chbClick(chbElevated); });
  g->addWidget(chbElevated, r++, 0, 1, 2);
  auto* heights = new QGridLayout;
  QLabel* elevated = Caption(QStringLiteral("Elevated height"), building);
  heights->addWidget(elevated, 1, 0);
  int col = 1;
  for (const char* c : {"ebElevatedHeightAB", "ebElevatedHeightBC", "ebElevatedHeightCD", "ebElevatedHeightDA"}) {
    const WindNumberRow& e = *FindWindNumberRow(QLatin1String(c));
    QLabel* head = Caption(QString::fromLatin1(e.caption), building);
    heights->addWidget(head, 0, col, Qt::AlignCenter);
    auto* edit = new QLineEdit(building);
    // Links the edit to the labels that eventFilter highlights while it has the focus: the row's
    // caption and the wall pair's heading. These edits are built by hand, since AddEntry would put
    // the caption beside the edit rather than above it.
    p_Captions.insert(edit, {elevated, head});
    edit->setObjectName(QLatin1String(c));
    edit->installEventFilter(this);
    p_Entries.insert(QLatin1String(c), edit);
    heights->addWidget(edit, 1, col++);
  }
  g->addLayout(heights, r++, 0, 1, 2);
  g->setRowStretch(r, 1);
  pcEnclosed->addTab(building, QStringLiteral("Building"));

  auto* roof = new QWidget(pcEnclosed);
  auto* rg = new QGridLayout(roof);
  const char* heads[] = {"Roof type", "Pitch", "Cantilever", "Overhang", "Setback"};
  QLabel* head[5];
  for (int c = 0; c < 5; ++c) {
    head[c] = Caption(QLatin1String(heads[c]), roof);
    rg->addWidget(head[c], 0, c + 1, Qt::AlignCenter);
  }
  const char* walls[] = {"A", "B", "C", "D"};
  for (int w = 0; w < 4; ++w) {
    const QString wall = QLatin1String(walls[w]);
    QLabel* row = Caption(QStringLiteral(" Wall ") + wall, roof);
    rg->addWidget(row, w + 1, 0);
    if (w == 1) p_Captions.insert(AddList(rg, w + 1, 1, QStringLiteral("cbRoofTypeB"), false), {head[0]});
    if (w == 3) p_Captions.insert(AddList(rg, w + 1, 1, QStringLiteral("cbRoofTypeD"), false), {head[0]});
    // c is both the index into head and, plus one, the grid column. "ebPitch" starts at c = 1, so
    // it lands in column 2 under head[1], "Pitch"; "ebSetback" at c = 4 lands in column 5. Column
    // 1 is left for the roof type lists of walls B and D.
    int c = 1;
    for (const char* kind : {"ebPitch", "ebCantilever", "ebOverhang", "ebSetback"}) {
      if (const WindNumberRow* e = FindWindNumberRow(QLatin1String(kind) + wall))
        p_Captions.insert(AddEntry(rg, w + 1, c + 1, *e, false), {head[c], row});
      // Advanced even when the wall has no row of this kind, so that a gap in the table leaves an
      // empty cell and the later edits stay under their headings.
      ++c;
    }
  }
  rg->addWidget(Caption(QStringLiteral("From wall"), roof), 5, 0);
  p_Captions.insert(AddList(rg, 5, 1, QStringLiteral("cbFromWall"), false), {head[1]});
  rg->setRowStretch(6, 1);
  pcEnclosed->addTab(roof, QStringLiteral("Roof"));

  FrameLevels = new TFrameViviDaviBuildingLevelDataEditor(pcEnclosed);
  pcEnclosed->addTab(FrameLevels, QStringLiteral("Levels"));
  // The levels frame is told to show itself whenever its tab is opened. The connection is made
  // after the tabs are added, so building them does not trigger it.
  connect(pcEnclosed, &QTabWidget::currentChanged, this, [this] {
    if (pcEnclosed->currentWidget() == FrameLevels) FrameLevels->ShowFrame();
  });
  // The levels frame reports back in two strengths: a change of data validates and calculates the
  // mark again before drawing, while the other callback just redraws.
  FrameLevels->onValidateAndRefresh = [this](TFrameViviDaviBuildingLevelDataEditor*) { ValidateAndRefresh(); };
  FrameLevels->onRefreshDrawing = [this](TFrameViviDaviBuildingLevelDataEditor*) { RefreshDrawings(); };
  // No texts of their own: each tab names what its page holds.
  FollowTabHints(pcEnclosed, {QStringLiteral("Plan size, fascia depth and elevated heights of the building"),
                              QStringLiteral("Roof type, pitch, cantilever, overhang and setback of each wall"),
                              QStringLiteral("Levels of the building")});
  static_cast<QStackedWidget*>(host)->addWidget(pcEnclosed);
}

void TFrameViviDaviInputEditor::BuildOtherPages() {
  // Makes a page from the table rows of one entry page, in table order, so a new row in
  // WindNumberRows appears here without further layout code. The grid is handed back through the
  // reference for the caller to append lists and check boxes below. The page has no parent until
  // the stack or tab widget takes it over.
  const auto page = [this](WindEntryPage which, QGridLayout*& grid) {
    auto* w = new QWidget;
    grid = new QGridLayout(w);
    int r = 0;
    for (const WindNumberRow& e : WindNumberRows())
      if (e.page == which) {
        QLineEdit* edit = AddEntry(grid, r, 0, e, true);
        // Rows without decimals are lengths and get a unit label in column 2, next to the caption
        // in column 0 and the edit in column 1. Rows with decimals, such as pitches, get neither
        // the unit nor a focus highlight.
        if (e.decimals == 0) {
          QLabel* unit = Caption(QStringLiteral("mm"), w);
          grid->addWidget(unit, r, 2);
          QList<QLabel*> captions{unit};
          // The two-line captions are bold with their unit.
          const QString name = QLatin1String(e.control);
          if (name == QLatin1String("ebCanopyEavesHeight") || name == QLatin1String("ebFreeWallHeightAboveGround") ||
              name.startsWith(QLatin1String("ebFreeRoofCantilever")))
            if (auto* caption = qobject_cast<QLabel*>(grid->itemAtPosition(r, 0)->widget())) captions.prepend(caption);
          p_Captions.insert(edit, captions);
        }
        ++r;
      }
    return w;
  };
  QGridLayout* g = nullptr;
  pcBuildingType->addWidget(page(wep_Canopy, g));
  g->setRowStretch(g->rowCount(), 1);

  pcFreeRoof = new QTabWidget;
  pcFreeRoof->setObjectName(QStringLiteral("pcFreeRoof"));
  QWidget* roof = page(wep_FreeRoof, g);
  // Further controls go below the rows made from the table. r is advanced with each control, and
  // the last value gets the stretch, which pushes the content to the top of the page.
  int r = g->rowCount();
  AddList(g, r++, 0, QStringLiteral("cbFreeRoofType"), true);
  AddList(g, r++, 0, QStringLiteral("cbFreeRoofCladding"), true);
  chbBlockedUnder = new QCheckBox(QStringLiteral("Blocked under"), roof);
  chbBlockedUnder->setObjectName(QStringLiteral("chbBlockedUnder"));
  connect(chbBlockedUnder, &QCheckBox::clicked, this, [this] { chbClick(chbBlockedUnder); });
  g->addWidget(chbBlockedUnder, r++, 0, 1, 2);
  g->addWidget(Caption(QStringLiteral("Plan roof area"), roof), r, 0);
  ebFreeRoofArea = new QLineEdit(roof);
  ebFreeRoofArea->setObjectName(QStringLiteral("ebFreeRoofArea"));
  ebFreeRoofArea->setReadOnly(true);
  g->addWidget(ebFreeRoofArea, r, 1);
  g->addWidget(Caption(QStringLiteral("m²"), roof), r++, 2);
  g->setRowStretch(r, 1);
  pcFreeRoof->addTab(roof, QStringLiteral("Roof"));
  QWidget* post = page(wep_FreeRoofPost, g);
  r = g->rowCount();
  chbSinglePost = new QCheckBox(QStringLiteral("Single post"), post);
  chbSinglePost->setObjectName(QStringLiteral("chbSinglePost"));
  connect(chbSinglePost, &QCheckBox::clicked, this, [this] { chbClick(chbSinglePost); });
  g->addWidget(chbSinglePost, r++, 0, 1, 2);
  g->setRowStretch(r, 1);
  pcFreeRoof->addTab(post, QStringLiteral("Post"));
  FollowTabHints(pcFreeRoof, {QStringLiteral("Size, type, cladding and cantilevers of the free roof"),
                              QStringLiteral("Posts of the free roof")});
  pcBuildingType->addWidget(pcFreeRoof);

  pcBuildingType->addWidget(page(wep_FreeWall, g));
  g->setRowStretch(g->rowCount(), 1);
  // A pole has no entries of its own.
  auto* pole = new QWidget;
  pole->setObjectName(QStringLiteral("tsPole"));
  pcBuildingType->addWidget(pole);
}

void TFrameViviDaviInputEditor::BuildSitePanel(QWidget* panel) {
  auto* v = new QVBoxLayout(panel);
  v->setContentsMargins(0, 0, 0, 0);
  auto* g = new QGridLayout;
  QComboBox* region = AddList(g, 0, 0, QStringLiteral("cbRegion2002"), true);
  region->setToolTip(QStringLiteral("Refer to Table 3.1"));
  // Builds one recurrence interval box. The outer s is a reference to the frame's member, but the
  // handler captures it by value, which copies the pointer; this is why the box must be created
  // before the connect. The range is also set before the connect, so it raises no change.
  const auto spin = [&](QSpinBox*& s, const char* name, const char* caption, const char* hint, int row) {
    g->addWidget(Caption(QLatin1String(caption), panel), row, 0);
    s = new QSpinBox(panel);
    s->setObjectName(QLatin1String(name));
    s->setRange(0, 10000);
    s->setToolTip(QLatin1String(hint));
    s->installEventFilter(this);
    connect(s, &QSpinBox::valueChanged, this, [this, s] {
      // Changes made while the frame fills its controls, or for a missing or locked mark, are not
      // taken as input. Otherwise the step goes to p_SpinRecorder, whose editing is bracketed by
      // sebEnter and sebExit from eventFilter, and the mark is calculated again.
      if (p_IgnoreNotifyEvent || !MarkEditable(currentWindMember())) return;
      p_SpinRecorder.Click(s);
      FrameViews->setMark(currentWindMember());
      ValidateAndRefresh();
    });
    g->addWidget(s, row, 1);
  };
  spin(sebARIStrength, "sebARIStrength", "ARI, strength",
       "Average Recurance Interval for determing Regional Wind Speed for Strength checks. If set to zero then "
       "strength wind pressures not calculated.",
       1);
  lblARIStrengthLevel = Caption(QString(), panel);
  lblARIStrengthLevel->setObjectName(QStringLiteral("lblARIStrengthLevel"));
  lblARIStrengthLevel->setToolTip(
      QStringLiteral("Annual probability of exceedance for wind, 50 years design working life (AS/NZS 1170.0 "
                     "Table 3.3): 1/100 IL1, 1/500 IL2, 1/1000 IL3, 1/2500 IL4"));
  // A second connection beside the one made in spin. It has no guard, so the importance level
  // follows the number in the box even while the frame is being filled.
  connect(sebARIStrength, &QSpinBox::valueChanged, this, [this] { ShowARILevel(); });
  g->addWidget(lblARIStrengthLevel, 1, 2);
  spin(sebARIServiceability, "sebARIServiceability", "ARI, serviceability",
       "Average Recurance Interval for determing Regional Wind Speed for Serviceability checks. If set to zero then "
       "serviceability wind pressures not calculated.",
       2);
  lblDominantOpenings = Caption(QStringLiteral("Dominant Opening"), panel);
  g->addWidget(lblDominantOpenings, 3, 0, 1, 3);
  // Created apart from AddList and kept out of p_Lists, because its items depend on the building
  // type. FillDominantOpenings refills it for each mark shown, and EnableControls has to name it
  // separately.
  cbDominantOpenings = new QComboBox(panel);
  cbDominantOpenings->setObjectName(QStringLiteral("cbDominantOpenings"));
  cbDominantOpenings->setToolTip(QStringLiteral("Refer to Table 5.1(A) and 5.1(B)"));
  connect(cbDominantOpenings, &QComboBox::activated, this, [this] { cbChange(cbDominantOpenings); });
  g->addWidget(cbDominantOpenings, 4, 0, 1, 3);
  v->addLayout(g);
  PanelPermeable = new QLabel(QStringLiteral("Click onto the walls on the plan right to select / deselect permeable walls"), panel);
  // The cast is needed because word wrap belongs to QLabel, while the member is used elsewhere
  // just to show or hide the panel.
  static_cast<QLabel*>(PanelPermeable)->setWordWrap(true);
  PanelPermeable->setStyleSheet(QStringLiteral("color: red"));
  v->addWidget(PanelPermeable);
  PanelOpening = new QWidget(panel);
  auto* og = new QGridLayout(PanelOpening);
  og->setContentsMargins(0, 0, 0, 0);
  AddList(og, 0, 0, QStringLiteral("cbOpeningPosition2002"), true)->setToolTip(QStringLiteral("Refer To Table 3.4.7"));
  AddList(og, 1, 0, QStringLiteral("cbAreaRatio2002"), true)
      ->setToolTip(QStringLiteral("Ratio of Open Area of wall toTotal Open Area"));
  v->addWidget(PanelOpening);
  btnSetTerrainData = new QPushButton(QStringLiteral("Set terrain data"), panel);
  btnSetTerrainData->setObjectName(QStringLiteral("btnSetTerrainData"));
  connect(btnSetTerrainData, &QPushButton::clicked, this, [this] { EditTerrainData(); });
  btnSetWindBay = new QPushButton(QStringLiteral("Set bay data"), panel);
  btnSetWindBay->setObjectName(QStringLiteral("btnSetWindBay"));
  connect(btnSetWindBay, &QPushButton::clicked, this, [this] { EditWindBays(); });
  v->addWidget(btnSetTerrainData);
  v->addWidget(btnSetWindBay);
  lblNotes = Caption(QStringLiteral("Building notes"), panel);
  v->addWidget(lblNotes);
  rebNotes = new QTextEdit(panel);
  rebNotes->setObjectName(QStringLiteral("rebNotes"));
  rebNotes->setAcceptRichText(false);
  rebNotes->setToolTip(QStringLiteral("Type in member notes|Enter notes that will appear on the schedule. For notes "
                                      "to appear on calc. sheet only enter *"));
  rebNotes->installEventFilter(this);
  p_Captions.insert(rebNotes, {lblNotes});
  v->addWidget(rebNotes, 1);
  auto* shortcut = Caption(QStringLiteral("Right click on notes to insert a short cut note"), panel);
  shortcut->setWordWrap(true);
  shortcut->setStyleSheet(QStringLiteral("color: red"));
  v->addWidget(shortcut);
}

void TFrameViviDaviInputEditor::BuildRight() {
  pcRight = new QTabWidget(this);
  pcRight->setObjectName(QStringLiteral("pcRight"));
  FrameViews = new TFrameViviDaviViewsPage(pcRight);
  // Wall numbers are 1 to 4 for A to D. TogglePermeableWall returns false when nothing was pushed,
  // for instance on a locked mark, and then the calculation is spared.
  FrameViews->onWallClicked = [this](int wall) {
    if (TogglePermeableWall(jobModel(), wall, undoLimit())) ValidateAndRefresh();
  };
  pcRight->addTab(FrameViews, QStringLiteral("View model"));
  tsResults = new QWidget(pcRight);
  tsResults->setObjectName(QStringLiteral("tsResults"));
  auto* box = new QVBoxLayout(tsResults);
  sbMain = new QScrollArea(tsResults);
  sbMain->setObjectName(QStringLiteral("sbMain"));
  pbResults = new QLabel;
  pbResults->setObjectName(QStringLiteral("pbResults"));
  pbResults->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // The scroll area takes ownership of the label, which is why it is created without a parent. As
  // the area is not allowed to resize it, the label keeps its own size and larger results are
  // reached by scrolling.
  sbMain->setWidget(pbResults);
  sbMain->setWidgetResizable(false);
  box->addWidget(sbMain);
  pcRight->addTab(tsResults, QStringLiteral("Results"));
  BuildBayPage();
  pcRight->addTab(tsWindBay, QStringLiteral("Wind bay"));
  FollowTabHints(pcRight, {QStringLiteral("Plan, elevations and 3D model of the building"),
                           QStringLiteral("Wind calculations of the building"),
                           QStringLiteral("Pressures and racking force of one wind bay")});
}

// ---- data ----

ViviDaviModelClass* TFrameViviDaviInputEditor::windModel() const {
  // Null when no module model is set or it is of another kind; callers have to test it, as
  // UpdateDescriptionList does.
  return dynamic_cast<ViviDaviModelClass*>(moduleModel());
}

ViviDaviMemberClass* TFrameViviDaviInputEditor::currentWindMember() const {
  return dynamic_cast<ViviDaviMemberClass*>(currentMember());
}

// Picks the job's wind module as the frame's module model. A null model, or one that is not a
// VeskModelClass, clears it, so the frame does not keep working on the previous job's module.
void TFrameViviDaviInputEditor::setVeskModel(IVeskJobModel* model) {
  TFrameVeskInputEditor::setVeskModel(model);
  auto* job = dynamic_cast<VeskModelClass*>(model);
  setModuleModel(job ? job->moduleModel(jm_Wind) : nullptr);
}

void TFrameViviDaviInputEditor::setVeskSystemData(VeskSystemDataClass* settings) {
  TFrameVeskInputEditor::setVeskSystemData(settings);
  setModuleSettings(settings ? settings->windSystemData() : nullptr);
  FrameViews->setSettings(settings);
}

void TFrameViviDaviInputEditor::InitialiseData(VeskObjectClass* job, IVeskJobModel* model,
                                               VeskSystemDataClass* settings) {
  // The levels frame gets job, model and settings before the base class does, so it already has
  // them should the base call go on to show a mark.
  FrameLevels->InitialiseDataOnly(job, model, settings);
  TFrameVeskInputEditor::InitialiseData(job, model, settings);
}

// Brings the whole frame in line with a newly set job. Choice lists must be filled before
// ShowCurrentMember, which selects items by value and would find none in empty lists. FirstShow is
// cleared last, so while it is still set ShowCurrentMember fills the entries without calculating;
// marks shown afterwards are calculated.
void TFrameViviDaviInputEditor::RefreshControls() {
  p_IgnoreNotifyEvent = true;
  TFrameVeskInputEditor::RefreshControls();
  SortMembers();
  RefreshMarkList();
  pcEnclosed->setCurrentIndex(0);
  pcFreeRoof->setCurrentIndex(0);
  // If this changes the page, the results timer starts, but it finds another page than the results
  // open and draws nothing.
  pcRight->setCurrentIndex(0);
  FrameViews->pcViews->setCurrentIndex(0);
  if (VeskSystemDataClass* s = settings()) {
    sbMain->verticalScrollBar()->setSingleStep(qMax(1, int(s->systemData.ScrollIncrementSpeed)));
    s->systemData.Draw2D = false;
  }
  UpdateDescriptionList();
  FillChoiceLists();
  DoResetHoldCalculation();
  // Released before ShowCurrentMember, which sets and clears the same flag around its own filling.
  // The flag is a plain bool and does not count nested uses.
  p_IgnoreNotifyEvent = false;
  ShowCurrentMember(0);
  ShowMarksOnInputErrors();
  RefreshOnUserColorsChanged();
  FirstShow = false;
}

void TFrameViviDaviInputEditor::FillChoiceLists() {
  for (const WindChoiceList& list : WindChoiceLists()) {
    QComboBox* box = p_Lists.value(QLatin1String(list.control));
    // A list in the table may have no box on this frame; it is passed over.
    if (!box) continue;
    const QSignalBlocker b(box);
    box->clear();
    // Each item carries its value as user data. ShowEntries selects by that value with findData,
    // so the order of the items may change without affecting the marks.
    for (const WindChoice& item : list.items) box->addItem(item.text, item.value);
  }
}

// Rebuilds the list for the mark's building type and selects the stored opening. Without a mark
// the pole type stands in and the index is -1, so nothing is selected. List and caption show for
// enclosed buildings and canopies and are hidden for the other types.
void TFrameViviDaviInputEditor::FillDominantOpenings() {
  const ViviDaviMemberClass* m = currentWindMember();
  const BuildingTypeSet type = m ? m->buildingType() : bt_Pole;
  const QSignalBlocker b(cbDominantOpenings);
  cbDominantOpenings->clear();
  const std::vector<WindChoice> items = DominantOpeningChoices(type);
  for (const WindChoice& item : items) cbDominantOpenings->addItem(item.text, item.value);
  // The index found in items fits the box because both were filled in the same order.
  cbDominantOpenings->setCurrentIndex(m ? IndexOfValue(items, m->dominantOpeningType()) : -1);
  lblDominantOpenings->setText(DominantOpeningCaption(type));
  const bool shown = m && (type == bt_Enclosed || type == bt_Canopy);
  lblDominantOpenings->setVisible(shown);
  cbDominantOpenings->setVisible(shown);
}

// Copies the mark's values into the controls without raising change signals, which would otherwise
// come back as input. It finishes with the parts that depend on the building type: openings, page
// and panels. Without a mark it does nothing; ShowCurrentMember calls ClearEntries instead.
void TFrameViviDaviInputEditor::ShowEntries() {
  ViviDaviMemberClass* m = currentWindMember();
  if (!m) return;
  for (const WindNumberRow& row : WindNumberRows())
    if (QLineEdit* edit = p_Entries.value(QLatin1String(row.control))) {
      const QSignalBlocker b(edit);
      edit->setText(WindNumberText(row, *m));
      // The text now comes from the mark, so an error state left by earlier typing is reset.
      ShowEditErrorState(edit, false, settings());
    }
  for (const WindChoiceList& list : WindChoiceLists())
    if (QComboBox* box = p_Lists.value(QLatin1String(list.control))) {
      const QSignalBlocker b(box);
      // findData gives -1 for a value no item carries, which leaves the box blank rather than
      // showing a wrong choice.
      box->setCurrentIndex(box->findData(list.get(*m)));
    }
  const auto check = [](bool on) { return on ? Qt::Checked : Qt::Unchecked; };
  SetCheckBoxSilently(chbElevated, check(m->buildingData()->elevated()));
  SetCheckBoxSilently(chbBlockedUnder, check(m->freeRoofData()->blockedUnder()));
  SetCheckBoxSilently(chbSinglePost, check(m->freeRoofData()->singlePost()));
  SetSpinEditSilently(sebARIStrength, m->ARIStrength());
  SetSpinEditSilently(sebARIServiceability, m->ARIServiceability());
  // Called directly, as the label's connection depends on valueChanged, which does not come when
  // the box already holds the mark's number.
  ShowARILevel();
  ShowFreeRoofArea();
  FillDominantOpenings();
  ShowBuildingTypePage();
  ShowOpeningPanels();
}

void TFrameViviDaviInputEditor::ClearEntries() {
  for (QLineEdit* edit : p_Entries) {
    const QSignalBlocker b(edit);
    edit->clear();
  }
  for (QComboBox* box : p_Lists) {
    const QSignalBlocker b(box);
    box->setCurrentIndex(-1);
  }
  for (QCheckBox* box : {chbElevated, chbBlockedUnder, chbSinglePost}) SetCheckBoxSilently(box, Qt::Unchecked);
  SetSpinEditSilently(sebARIStrength, 0);
  SetSpinEditSilently(sebARIServiceability, 0);
  ShowARILevel();
  ebFreeRoofArea->clear();
  FillDominantOpenings();
}

void TFrameViviDaviInputEditor::ShowARILevel() {
  lblARIStrengthLevel->setText(ImportanceLevelOfARI(sebARIStrength->value()));
}

void TFrameViviDaviInputEditor::ShowFreeRoofArea() {
  const ViviDaviMemberClass* m = currentWindMember();
  ebFreeRoofArea->setText(m ? QString::number(m->freeRoofData()->area(), 'f', 2) : QString());
}

void TFrameViviDaviInputEditor::ShowBuildingTypePage() {
  const ViviDaviMemberClass* m = currentWindMember();
  // Without a mark the pole page is opened. It is empty, so no entries are offered.
  pcBuildingType->setCurrentIndex(BuildingTypePage(m ? m->buildingType() : bt_Pole));
}

void TFrameViviDaviInputEditor::ShowOpeningPanels() {
  const WindOpeningPanels panels = OpeningPanelsOf(currentWindMember());
  PanelPermeable->setVisible(panels.permeableWalls);
  PanelOpening->setVisible(panels.openingLists);
}

// Switches the frame to the current mark, or to its empty state. Controls are filled under
// p_IgnoreNotifyEvent, then levels, views and bay list receive the mark, and after the flag is
// released come enabling, calculation and drawing. Drawing comes last so that it shows the outcome
// of the calculation.
void TFrameViviDaviInputEditor::ShowCurrentMember(int flag) {
  TFrameVeskInputEditor::ShowCurrentMember(flag);
  p_IgnoreNotifyEvent = true;
  ViviDaviMemberClass* m = currentWindMember();
  pbResults->setVisible(m != nullptr);
  // The views page's content, never the page: a tab page shown by hand
  // draws over the page that is open.
  FrameViews->pcViews->setVisible(m != nullptr);
  if (m) {
    lblMarkName->setText(m->markName());
    {
      const QSignalBlocker b(cbDescription);
      cbDescription->setEditText(m->description());
    }
    {
      const QSignalBlocker b(rebNotes);
      SetRichEditEncodedText(m->note(), rebNotes);
    }
    ShowEntries();
  } else {
    lblMarkName->setText(QStringLiteral("No mark"));
    {
      const QSignalBlocker b(cbDescription);
      cbDescription->setEditText(QString());
    }
    {
      const QSignalBlocker b(rebNotes);
      rebNotes->clear();
    }
    ClearEntries();
  }
  FrameLevels->windMember = m;
  FrameLevels->RefreshData();
  FrameViews->setMark(m);
  FillWindBayList();
  p_IgnoreNotifyEvent = false;
  EnableControls();
  // CalculateMember draws the results itself, so DrawResults is called separately just for the
  // case without a mark, to replace those of the mark shown before.
  if (m && !FirstShow) CalculateMember();
  if (!m) DrawResults();
  RefreshDrawings();
  initialModel = false;
}

// Works from the general to the particular: first the entries and lists follow whether the mark is
// editable, then single entries are set by their own rules. The order matters, because the general
// loop would switch on again what the elevated height and roof rules had switched off.
void TFrameViviDaviInputEditor::EnableControls() {
  TFrameVeskInputEditor::EnableControls();
  const ViviDaviMemberClass* m = currentWindMember();
  const bool editable = MarkEditable(m);
  for (QLineEdit* edit : p_Entries) EnableEditControl(edit, editable);
  for (QComboBox* box : p_Lists) EnableEditControl(box, editable);
  EnableEditControl(cbDominantOpenings, editable);
  for (QWidget* w : {static_cast<QWidget*>(chbElevated), static_cast<QWidget*>(chbBlockedUnder),
                     static_cast<QWidget*>(chbSinglePost), static_cast<QWidget*>(sebARIStrength),
                     static_cast<QWidget*>(sebARIServiceability), static_cast<QWidget*>(FrameLevels)})
    EnableEditControl(w, editable);
  const bool elevated = ElevatedHeightsEnabled(m);
  for (const char* c : {"ebElevatedHeightAB", "ebElevatedHeightBC", "ebElevatedHeightCD", "ebElevatedHeightDA"})
    EnableEditControl(p_Entries.value(QLatin1String(c)), elevated);
  const WindRoofEnabling roof = RoofEnabling(m);
  EnableEditControl(Entry(QStringLiteral("ebPitchB")), roof.pitchB);
  EnableEditControl(Entry(QStringLiteral("ebPitchD")), roof.pitchD);
  EnableEditControl(Entry(QStringLiteral("ebSetbackB")), roof.setbackB);
  EnableEditControl(Entry(QStringLiteral("ebSetbackD")), roof.setbackD);
  if (QComboBox* from = ChoiceList(QStringLiteral("cbFromWall"))) from->setVisible(roof.fromWallVisible);
  // Read only: never entered, shown only.
  ebFreeRoofArea->setEnabled(m != nullptr);
  btnSetTerrainData->setEnabled(CanSetTerrain(m));
  btnSetWindBay->setEnabled(CanSetBays(m));
  // Description and notes ask just for a mark, not for an unlocked one, so they stay open on a
  // locked mark.
  EnableEditControl(cbDescription, m != nullptr);
  EnableEditControl(rebNotes, m != nullptr);
}

// ---- calculation ----

void TFrameViviDaviInputEditor::CalculateMember() {
  ViviDaviMemberClass* mark = currentWindMember();
  if (!mark) return;
  WindWaitCursor wait;
  ClearInputErrors();
  // Withdrawn before validation, so a mark that fails does not keep the permission to draw from an
  // earlier run.
  mark->setValidToDraw(false);
  const VeskDimmerSettings dimmer = DimmerSettingsOf(settings());
  const bool valid = mark->ValidateWindMember(this, &dimmer, true);
  // Visibility depends on validity alone: with a valid mark on held calculation the views stay
  // visible, though its results are cleared.
  FrameViews->pcViews->setVisible(valid);
  // Missing settings count as not held.
  const bool held = settings() && settings()->systemData.HoldCalculation;
  if (valid && !held) {
    mark->Calculate(true, false, true, settings(), nullptr);
  } else {
    // Reached for invalid input as well as for a held calculation. Results of earlier input are
    // removed, so figures that no longer match the entries are not shown, and both cases end with
    // the held status.
    mark->ClearCalculationResults();
    RegisterInputError(icc_CalculationHalted, QString());
    mark->setCalculationStatus(cst_CalculationHeld);
  }
  DrawResults();
  UpdateMarkListIcons();
  RefreshMarkHint();
  DoOnActivateMDTime();
}

void TFrameViviDaviInputEditor::ValidateAndRefresh() {
  if (!currentWindMember()) return;
  CalculateMember();
  RefreshDrawings();
}

void TFrameViviDaviInputEditor::RefreshDrawings() {
  FrameViews->RefreshDrawings();
  PaintBay();
}

// The base class handles the step first, so the calculation works with the values that the undo or
// redo has left in the mark.
void TFrameViviDaviInputEditor::DoOnUndoRedo() {
  TFrameVeskInputEditor::DoOnUndoRedo();
  ValidateAndRefresh();
}

void TFrameViviDaviInputEditor::UpdateDescriptionList() {
  const QSignalBlocker b(cbDescription);
  cbDescription->clear();
  if (ViviDaviModelClass* model = windModel())
    if (VeskCommonDataCollectionClass* common = model->commonDataCollection())
      for (int i = 1; i <= common->numberOfDescriptions(); ++i) cbDescription->addItem(common->GetDescription(i)->name());
  const VeskMemberClass* m = currentMember();
  // Set after the items are added: a combo box that was empty selects the first item added and
  // takes over its text, which would replace the mark's own description.
  cbDescription->setEditText(m ? m->description() : QString());
  EnableEditControl(cbDescription, m != nullptr);
}

void TFrameViviDaviInputEditor::RefreshOnUserColorsChanged() {
  TFrameVeskInputEditor::RefreshOnUserColorsChanged();
  ColourMarkViews();
  FrameViews->RefreshBackgroundColour();
  // The new background is put into the bay's paint box before PaintBay draws with it.
  if (const VeskSystemDataClass* s = settings()) pbDrawBay->box().setColor(s->systemData.BackgroundColour);
  PaintBay();
}

// Carries out a waiting redraw at once instead of leaving it to the event loop. The timer is
// stopped first, so the same redraw does not run a second time, and the page test matches the one
// in the timer's handler.
void TFrameViviDaviInputEditor::FlushTimers() {
  FrameViews->FlushTimers();
  if (Timer1.isActive()) {
    Timer1.stop();
    if (pcRight->currentWidget() == tsResults) DrawResults();
  }
}

// Takes the mark away from the levels frame and the views, so neither holds on to one that is
// about to go. The entries are left as they are; the next ShowCurrentMember hands both a mark
// again.
void TFrameViviDaviInputEditor::ForgetMarks() {
  FrameLevels->windMember = nullptr;
  FrameViews->setMark(nullptr);
}

// Central place where leaving a control commits its content, for the widgets that had this filter
// installed. Events are passed on to the base class in every case, so the controls still handle
// their own focus changes.
bool TFrameViviDaviInputEditor::eventFilter(QObject* watched, QEvent* event) {
  if (watched == pbDrawBay && event->type() == QEvent::Resize) {
    // The base class sees the resize before the bay drawing is reset, and its answer is returned
    // unchanged.
    const bool result = TFrameVeskInputEditor::eventFilter(watched, event);
    ResetDrawBayMainMode();
    return result;
  }
  if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
    const bool in = event->type() == QEvent::FocusIn;
    if (auto* spin = qobject_cast<QSpinBox*>(watched)) {
      if (in)
        sebEnter(spin);
      else
        sebExit(spin);
    } else if (auto* edit = qobject_cast<QLineEdit*>(watched); edit && !in && p_Entries.key(edit).size() > 0) {
      ebExit(edit);
    }
    if (watched == cbDescription && !in) cbDescriptionExit();
    if (watched == rebNotes && !in) rebNotesExit();
    if (auto* w = qobject_cast<QWidget*>(watched); w && p_Captions.contains(w)) {
      TFocusLook look;
      look.ShowFocusColor = settings() && settings()->systemData.ShowFocusColor;
      // One control may have several labels: for "ebPitchB" these are the "Pitch" heading and the
      // " Wall B" caption. They are highlighted on entering and set back on leaving.
      for (QLabel* label : p_Captions.value(w)) HighlightControlLabel(w, label, in, look);
    }
  }
  return TFrameVeskInputEditor::eventFilter(watched, event);
}

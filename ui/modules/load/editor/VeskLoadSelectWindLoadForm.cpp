/*
 * Offers the wind pressures of one building as live loads and leaves the ticked ones in the
 * caller's list. The caller sets liveLoadList and locationType before InitialiseControls, which
 * fills the building list and shows the first building. Showing a building calculates it, fills
 * its surfaces and then runs RecomputeLoads, the one place where the offered loads and the grid
 * rows are rebuilt; changes to force, pressure kind, walls, surface or position end there as well.
 * p_Filling keeps the control signals quiet while the form sets its own controls. OK reduces the
 * list to the rows still ticked.
 */
#include "VeskLoadSelectWindLoadForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include "VeskCellGrid.h"
#include "VeskColor.h"
#include "VeskLoadEntryRules.h"
#include "VeskLoadMember.h"
#include "VeskLoadModel.h"
#include "VeskMarkStateHint.h"
#include "VeskModel.h"
#include "VeskNumberEntry.h"
#include "VeskPaintBox.h"
#include "VeskPaintBoxView.h"
#include "VeskSystemData.h"
#include "ViviDaviMember.h"
#include "ViviDaviModel.h"
#include "ViviDaviReportPages.h"
#include "ViviDaviViewsPage.h"

namespace {
// Grid columns of a load row. Column 0 is a narrow column without a heading, so the data starts at
// 1 and the grid has four columns.
constexpr int kTick = 1, kMagnitude = 2, kLocation = 3;
// The index is shared by chbWall, rbWall and p_Directions, so entry 0 is Wall A in all of them.
const char* const kWalls[] = {"Wall A", "Wall B", "Wall C", "Wall D"};
}  // namespace

// Builds the controls first and connects them last, so that the default choices set here run no
// handler before the whole form exists.
TFormVeskLoadSelectWindLoad::TFormVeskLoadSelectWindLoad(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormVeskLoadSelectWindLoad"));
  setWindowTitle(QStringLiteral("Select wind load"));
  setWindowFlag(Qt::WindowMaximizeButtonHint, true);
  auto* outer = new QVBoxLayout(PanelMain);
  auto* top = new QWidget(PanelMain);
  top->setObjectName(QStringLiteral("PanelLeft"));
  auto* topLayout = new QHBoxLayout(top);
  topLayout->setContentsMargins(0, 0, 0, 0);

  auto* marks = new QVBoxLayout;
  auto* note = new QLabel(QStringLiteral("Click onto a building mark that you wish to view"), top);
  note->setWordWrap(true);
  note->setStyleSheet(QStringLiteral("color: red"));
  marks->addWidget(note);
  auto* caption = new QHBoxLayout;
  caption->addWidget(new QLabel(QStringLiteral("Mark :"), top));
  MarkLabel = new QLabel(QStringLiteral("No mark"), top);
  MarkLabel->setObjectName(QStringLiteral("MarkLabel"));
  MarkLabel->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
  caption->addWidget(MarkLabel, 1);
  marks->addLayout(caption);
  marks->addWidget(new QLabel(QStringLiteral("Building Marks"), top));
  lvAvaliableMarks = new QListWidget(top);
  lvAvaliableMarks->setObjectName(QStringLiteral("lvAvaliableMarks"));
  lvAvaliableMarks->setFixedWidth(140);
  marks->addWidget(lvAvaliableMarks, 1);
  topLayout->addLayout(marks);

  auto* choices = new QVBoxLayout;
  // Makes one exclusive row of radio buttons and stores each button through the address of its
  // member pointer. The object name is "rb" plus the caption without spaces, so "Uniform" becomes
  // rbUniform; a changed caption changes the name too.
  auto radioGroup = [&](const char* title, std::initializer_list<std::pair<QRadioButton**, const char*>> buttons) {
    auto* box = new QGroupBox(QLatin1String(title), top);
    auto* row = new QHBoxLayout(box);
    auto* group = new QButtonGroup(box);
    for (const auto& [button, text] : buttons) {
      *button = new QRadioButton(QLatin1String(text), box);
      (*button)->setObjectName(QStringLiteral("rb") + QString::fromLatin1(text).remove(u' '));
      group->addButton(*button);
      row->addWidget(*button);
    }
    choices->addWidget(box);
  };
  radioGroup(" Force type ",
             {{&rbServiceability, "Serviceability"}, {&rbPermissible, "Permissible"}, {&rbUltimate, "Ultimate"}});
  radioGroup(" Surface pressures ",
             {{&rbUniform, "Uniform"}, {&rbDistributed, "Distributed"}, {&rbLocation, "Location"}, {&rbLocal, "Local"}});
  rbUltimate->setChecked(true);
  rbUniform->setChecked(true);
  auto* entries = new QGridLayout;
  entries->addWidget(new QLabel(QStringLiteral("Surface considered "), top), 0, 0);
  cbAreaType = new QComboBox(top);
  cbAreaType->setObjectName(QStringLiteral("cbAreaType"));
  entries->addWidget(cbAreaType, 0, 1);
  entries->addWidget(new QLabel(QStringLiteral("Position (mm)"), top), 1, 0);
  ebDistance = new QLineEdit(QStringLiteral("0"), top);
  ebDistance->setObjectName(QStringLiteral("ebDistance"));
  entries->addWidget(ebDistance, 1, 1);
  chbIncludeAlternatives = new QCheckBox(QStringLiteral("Include Alternatives"), top);
  chbIncludeInternals = new QCheckBox(QStringLiteral("Include Internals"), top);
  for (QCheckBox* c : {chbIncludeAlternatives, chbIncludeInternals}) c->setChecked(true);
  entries->addWidget(chbIncludeAlternatives, 2, 0);
  entries->addWidget(chbIncludeInternals, 2, 1);
  choices->addLayout(entries);
  gbIncludeResultsFrom = new QGroupBox(QStringLiteral(" Wind blowing on "), top);
  gbIncludeResultsFrom->setObjectName(QStringLiteral("gbIncludeResultsFrom"));
  gbWindBlowingOn = new QGroupBox(QStringLiteral(" Wind blowing on "), top);
  gbWindBlowingOn->setObjectName(QStringLiteral("AdvGroupBox1"));
  auto* checks = new QHBoxLayout(gbIncludeResultsFrom);
  auto* radios = new QHBoxLayout(gbWindBlowingOn);
  // Both sets of wall controls are built with the same index: check boxes for several walls at
  // once, radio buttons for a single one. PressureKindChanged shows one set at a time. The names
  // end in the wall's letter, so i = 2 gives chbWallC and rbWallC.
  for (int i = 0; i < 4; ++i) {
    chbWall[i] = new QCheckBox(QLatin1String(kWalls[i]), gbIncludeResultsFrom);
    chbWall[i]->setObjectName(QStringLiteral("chbWall") + QChar(u'A' + i));
    checks->addWidget(chbWall[i]);
    rbWall[i] = new QRadioButton(QLatin1String(kWalls[i]), gbWindBlowingOn);
    rbWall[i]->setObjectName(QStringLiteral("rbWall") + QChar(u'A' + i));
    radios->addWidget(rbWall[i]);
  }
  rbWall[0]->setChecked(true);
  choices->addWidget(gbIncludeResultsFrom);
  choices->addWidget(gbWindBlowingOn);
  gbPressuresFor = new QGroupBox(QStringLiteral(" Pressures for "), top);
  gbPressuresFor->setObjectName(QStringLiteral("gbPressuresFor"));
  auto* uses = new QVBoxLayout(gbPressuresFor);
  rbCladding = new QRadioButton(QStringLiteral("Cladding and its immediate supports (Md 1.0)"), gbPressuresFor);
  rbCladding->setObjectName(QStringLiteral("rbCladding"));
  rbStructure = new QRadioButton(QStringLiteral("Frame members (structure)"), gbPressuresFor);
  rbStructure->setObjectName(QStringLiteral("rbStructure"));
  rbCladding->setChecked(true);
  lblPressuresFor = new QLabel(gbPressuresFor);
  lblPressuresFor->setObjectName(QStringLiteral("lblPressuresFor"));
  lblPressuresFor->setWordWrap(true);
  for (QWidget* w : {static_cast<QWidget*>(rbCladding), static_cast<QWidget*>(rbStructure),
                     static_cast<QWidget*>(lblPressuresFor)})
    uses->addWidget(w);
  choices->addWidget(gbPressuresFor);
  choices->addStretch(1);
  topLayout->addLayout(choices);

  StringGrid = new TVeskCellGrid(top);
  StringGrid->setObjectName(QStringLiteral("StringGrid"));
  StringGrid->SetColumns(4);
  StringGrid->SetHeading(kTick, QString());
  StringGrid->SetHeading(kMagnitude, QStringLiteral("Magnitude(kPa)"));
  StringGrid->SetHeading(kLocation, QStringLiteral("Location(mm)"));
  StringGrid->SetColumnWidthPx(0, 20);
  StringGrid->SetColumnWidthPx(kTick, 24);
  StringGrid->SetColumnWidthPx(kLocation, 160);
  StringGrid->SetStretchColumn(kMagnitude);
  StringGrid->SetDataRowCount(0);
  // Only the tick column takes a change, and only while there is a list. Grid rows count from 0
  // and list items from 1, so row 0 belongs to item 1.
  StringGrid->SetCellCheck([this](const TVeskCellEdit& e) {
    if (e.Column != kTick || !liveLoadList) return TVeskCellVerdict::Refuse();
    if (LiveLoadClass* load = liveLoadList->GetItem(e.Row + 1)) load->setSelected(e.Checked);
    return TVeskCellVerdict::Accept();
  });
  StringGrid->setMinimumWidth(320);
  topLayout->addWidget(StringGrid, 1);
  outer->addWidget(top);

  pcMain = new QTabWidget(PanelMain);
  pcMain->setObjectName(QStringLiteral("pcMain"));
  pcMain->setTabPosition(QTabWidget::South);
  FrameViews = new TFrameViviDaviViewsPage(pcMain);
  pcMain->addTab(FrameViews, QStringLiteral("Views"));
  sbMain = new QScrollArea(pcMain);
  sbMain->setObjectName(QStringLiteral("sbMain"));
  // Made without a parent because setWidget hands the label to the scroll area, which then owns
  // it.
  pbResults = new QLabel;
  pbResults->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  sbMain->setWidget(pbResults);
  pcMain->addTab(sbMain, QStringLiteral("Results"));
  outer->addWidget(pcMain, 1);
  resize(1100, 820);

  // Filling the list can move its current row, so the handler stays idle until InitialiseControls
  // is done.
  connect(lvAvaliableMarks, &QListWidget::currentRowChanged, this, [this](int row) {
    if (!p_Filling) ShowBuildingMark(row);
  });
  // A change of radio button toggles two buttons, one off and one on. Acting only on the one that
  // goes on gives one recalculation per choice.
  for (QRadioButton* r : {rbServiceability, rbPermissible, rbUltimate})
    connect(r, &QRadioButton::toggled, this, [this](bool on) {
      if (on && !p_Filling) RecomputeLoads();
    });
  for (QRadioButton* r : {rbUniform, rbDistributed, rbLocation, rbLocal})
    connect(r, &QRadioButton::toggled, this, [this](bool on) {
      if (on && !p_Filling) PressureKindChanged();
    });
  for (int i = 0; i < 4; ++i) {
    // A check box counts in both directions, since clearing a wall changes the loads as much as
    // ticking it. The flags are read before the loads because RecomputeLoads passes p_Directions
    // on and does not look at the wall controls.
    connect(chbWall[i], &QCheckBox::toggled, this, [this] {
      if (p_Filling) return;
      ReadWallFlags();
      RecomputeLoads();
    });
    connect(rbWall[i], &QRadioButton::toggled, this, [this](bool on) {
      if (!on || p_Filling) return;
      ReadWallFlags();
      RecomputeLoads();
    });
  }
  for (QCheckBox* c : {chbIncludeAlternatives, chbIncludeInternals})
    connect(c, &QCheckBox::toggled, this, [this] {
      if (!p_Filling) RecomputeLoads();
    });
  for (QRadioButton* r : {rbCladding, rbStructure})
    connect(r, &QRadioButton::toggled, this, [this](bool on) {
      if (on && !p_Filling) RecomputeLoads();
    });
  // The activated signal comes from the user's pick only, so refilling the surfaces in code does
  // not start a recalculation here.
  connect(cbAreaType, &QComboBox::activated, this, [this] { RecomputeLoads(); });
  // Typing only recolours the entry. The position is taken over when editing finishes, so
  // half-typed numbers never reach the calculation.
  connect(ebDistance, &QLineEdit::textEdited, this,
          [this] { ColourNumberEntry(ebDistance, load_entry::WindPositionRule(), veskSystemData()); });
  connect(ebDistance, &QLineEdit::editingFinished, this, [this] { PositionLeft(); });
  // Tab 1 is Results. The report is drawn when its tab is opened, and ShowBuildingMark redraws it
  // only while that tab is in front.
  connect(pcMain, &QTabWidget::currentChanged, this, [this](int index) {
    if (index == 1) DrawResults();
  });
}

// The child widgets are destroyed by the QWidget base, after this class's own part is gone. A
// signal sent then, such as editingFinished from an entry losing focus, would run a lambda on
// members that no longer exist, so the connections to this form are cut first.
TFormVeskLoadSelectWindLoad::~TFormVeskLoadSelectWindLoad() {
  for (QWidget* w : findChildren<QWidget*>()) QObject::disconnect(w, nullptr, this, nullptr);
}

// Null when the job is of another type or has no wind module; the callers then list no buildings
// and set no current member.
ViviDaviModelClass* TFormVeskLoadSelectWindLoad::windModel() const {
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  return job ? dynamic_cast<ViviDaviModelClass*>(job->moduleModel(jm_Wind)) : nullptr;
}

WindPressureUse TFormVeskLoadSelectWindLoad::pressureUse() const {
  return rbStructure->isChecked() ? WindPressureUse::Structure : WindPressureUse::Cladding;
}

// Uniform is the answer when none of the other three is checked.
SurfacePressuresTypeSet TFormVeskLoadSelectWindLoad::pressureKind() const {
  if (rbDistributed->isChecked()) return spt_Distributed;
  if (rbLocation->isChecked()) return spt_Location;
  if (rbLocal->isChecked()) return spt_Local;
  return spt_Uniform;
}

// Resets the form for the current load mark. The base runs first, the controls are filled under
// p_Filling, and the first building is shown once the handlers are live again.
void TFormVeskLoadSelectWindLoad::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  auto* load = job ? dynamic_cast<VeskLoadModelClass*>(job->moduleModel(jm_Load)) : nullptr;
  const VeskMemberClass* current = load ? load->currentMember() : nullptr;
  // With no current load mark, or one of another type, the cast gives null and the rules are asked
  // with that.
  const load_entry::WindPressureChoice use =
      load_entry::WindPressureUseOf(dynamic_cast<const VeskLoadMemberClass*>(current));
  setWindowTitle(current ? QStringLiteral("Select wind load - ") + current->markName() + QStringLiteral(" (") +
                               current->description() + u')'
                         : QStringLiteral("Select wind load"));
  VeskSystemDataClass* s = veskSystemData();
  if (s)
    lvAvaliableMarks->setStyleSheet(QStringLiteral("QListWidget { background-color: %1 }")
                                        .arg(TColorToQColor(s->systemData.MarkListBackgroundColour).name()));
  FrameViews->setSettings(s);
  // From here until it is cleared, the list and button changes below start no recalculation;
  // without it they would work on a half-filled form.
  p_Filling = true;
  lvAvaliableMarks->clear();
  if (ViviDaviModelClass* wind = windModel())
    for (int i = 1; i <= wind->numberOfMembers(); ++i) {
      VeskMemberClass* m = wind->GetMember(i);
      auto* item = new QListWidgetItem(m->markName(), lvAvaliableMarks);
      // The item carries the member's pointer, which ShowBuildingMark reads back to find the
      // building of a row. The list does not own the member.
      item->setData(Qt::UserRole, QVariant::fromValue<void*>(m));
    }
  for (int i = 0; i < 4; ++i) chbWall[i]->setChecked(true);
  rbUniform->setChecked(true);
  (use.use == WindPressureUse::Structure ? rbStructure : rbCladding)->setChecked(true);
  lblPressuresFor->setText(load_entry::WindPressureReason(use));
  p_Distance = 0;
  ebDistance->setText(QStringLiteral("0"));
  p_Filling = false;
  // Brings the visible wall group, the position entry and p_Directions into line with the Uniform
  // choice made above, because the handlers were idle then.
  PressureKindChanged();
  if (lvAvaliableMarks->count() > 0) lvAvaliableMarks->setCurrentRow(0);
  // An empty list has current row -1, which leads to the "No mark" state.
  ShowBuildingMark(lvAvaliableMarks->currentRow());
}

// Uniform pressures can combine several walls and show the check boxes; the other kinds take one
// wall and show the radio buttons. The flags must be read again before the loads, since the other
// set of controls now decides them.
void TFormVeskLoadSelectWindLoad::PressureKindChanged() {
  const bool uniform = pressureKind() == spt_Uniform;
  gbIncludeResultsFrom->setVisible(uniform);
  gbWindBlowingOn->setVisible(!uniform);
  ebDistance->setEnabled(load_entry::PositionEditable(pressureKind()));
  ReadWallFlags();
  if (!p_Filling) RecomputeLoads();
}

// Copies the wall controls that apply into p_Directions. Uniform with walls A and C ticked gives
// true, false, true, false; any other kind with Wall B chosen gives false, true, false, false.
void TFormVeskLoadSelectWindLoad::ReadWallFlags() {
  const bool uniform = pressureKind() == spt_Uniform;
  for (int i = 0; i < 4; ++i) p_Directions[i] = uniform ? chbWall[i]->isChecked() : rbWall[i]->isChecked();
}

// Needs p_ViviDaviMember to be set already, as the surfaces depend on the building and on the load
// mark's location. Each entry keeps its area as an int, which RecomputeLoads turns back into the
// enum. The first surface is chosen anew on each fill.
void TFormVeskLoadSelectWindLoad::FillAreaTypes() {
  const QSignalBlocker b(cbAreaType);
  cbAreaType->clear();
  for (const auto& [name, area] : load_entry::WindSurfaces(locationType, p_ViviDaviMember))
    cbAreaType->addItem(name, int(area));
  if (cbAreaType->count() > 0) cbAreaType->setCurrentIndex(0);
}

void TFormVeskLoadSelectWindLoad::ShowBuildingMark(int row) {
  QListWidgetItem* item = row >= 0 ? lvAvaliableMarks->item(row) : nullptr;
  // A row of -1 or one without an item leaves no building, and the rest of the form goes by this
  // pointer.
  p_ViviDaviMember = item ? static_cast<ViviDaviMemberClass*>(item->data(Qt::UserRole).value<void*>()) : nullptr;
  ViviDaviMemberClass* mark = p_ViviDaviMember;
  if (!mark) {
    MarkLabel->setText(QStringLiteral("No mark"));
    // Without a building this empties the offered loads and the grid and hides the tabs.
    RecomputeLoads();
    return;
  }
  // Looking at a building also makes it the current member of the wind model.
  if (ViviDaviModelClass* wind = windModel()) wind->setCurrentMember(mark);
  // The calculation must come before the icons, the surfaces and the loads; RecomputeLoads offers
  // nothing unless calculatedOkAll holds.
  mark->Calculate(true, true, false, veskSystemData(), nullptr);
  // All rows get a new icon, not just the chosen one, because each state is asked in relation to
  // the building now shown.
  for (int i = 0; i < lvAvaliableMarks->count(); ++i)
    if (auto* m = static_cast<VeskMemberClass*>(lvAvaliableMarks->item(i)->data(Qt::UserRole).value<void*>()))
      lvAvaliableMarks->item(i)->setIcon(MarkStateIcon(m->GetStateIndex(mark, false)));
  FillAreaTypes();
  MarkLabel->setText(mark->markName());
  setToolTip(mark->markName() + QStringLiteral(", ") + mark->description() + MarkStateHintText(*mark, mark, false));
  RecomputeLoads();
  FrameViews->setMark(mark);
  FrameViews->RefreshDrawings();
  FrameViews->ShowNorthPoint();
  if (pcMain->currentIndex() == 1) DrawResults();
}

// Rebuilds the caller's list and the grid from the current choices. The rows are new each time and
// all start ticked, so ticks the user removed before are not carried over. Without a list nothing
// is done.
void TFormVeskLoadSelectWindLoad::RecomputeLoads() {
  if (!liveLoadList) return;
  // An open cell editor belongs to a row that is about to be replaced, so it is closed before the
  // list is emptied.
  StringGrid->CancelEditing();
  liveLoadList->Clear();
  ViviDaviMemberClass* mark = p_ViviDaviMember;
  const bool ok = mark && mark->calculatedOkAll();
  // Without a surface there is no pressure to offer.
  if (ok && cbAreaType->currentIndex() >= 0) {
    // Ultimate is the fallback and stands for limit state strength; Permissible is working stress.
    const WindForceTypeSet force = rbServiceability->isChecked() ? wft_LSServiceability
                                   : rbPermissible->isChecked()  ? wft_WorkingStress
                                                                 : wft_LSStrength;
    const BuildingAreaType area = BuildingAreaType(cbAreaType->currentData().toInt());
    mark->CalculateWindLoads(area, force, pressureUse(), pressureKind(), p_Distance, p_Directions,
                             chbIncludeAlternatives->isChecked(), chbIncludeInternals->isChecked(), veskSystemData(),
                             *liveLoadList, nullptr);
  }
  // The tabs go by the building's calculation alone: a calculated building without a surface still
  // shows its views and report, with an empty grid.
  pcMain->setVisible(ok);
  StringGrid->SetDataRowCount(liveLoadList->count());
  // List items count from 1 and grid rows from 0, so item 1 fills row 0. The load's name has no
  // column of its own and appears only as the hint of the tick cell.
  for (int i = 1; i <= liveLoadList->count(); ++i) {
    LiveLoadClass* load = liveLoadList->GetItem(i);
    load->setSelected(true);
    const int row = i - 1;
    StringGrid->SetCheckCell(row, kTick, true);
    StringGrid->SetCellHint(row, kTick, load->name());
    StringGrid->SetReadOnlyCell(row, kMagnitude, load->magnitude());
    StringGrid->SetCellHint(row, kMagnitude, load->magnitude());
    StringGrid->SetReadOnlyCell(row, kLocation, load->location());
    StringGrid->SetCellHint(row, kLocation, load->location());
  }
}

// Takes the typed position when the entry is left or Enter is pressed. p_Distance changes only on
// an accepted value, rounded to whole millimetres: 1250.4 becomes 1250 and 1250.5 becomes 1251.
void TFormVeskLoadSelectWindLoad::PositionLeft() {
  TVeskEntryTeller teller{this, veskSystemData(), helpKeyword, ignoreValidate};
  double value = p_Distance;
  // A refused text is told and the last position goes back.
  if (LeaveNumberEntry(ebDistance, load_entry::WindPositionRule(), p_Distance, QString::number(p_Distance), teller,
                       value) == TVeskNumberRule::Exit::Accepted)
    p_Distance = std::int32_t(std::lround(value));
  RecomputeLoads();
}

// Paints the wind report of the shown building into an image for the Results tab. Without a
// building or settings the picture is cleared.
void TFormVeskLoadSelectWindLoad::DrawResults() {
  ViviDaviMemberClass* mark = p_ViviDaviMember;
  VeskSystemDataClass* s = veskSystemData();
  if (!mark || !s) {
    pbResults->clear();
    return;
  }
  // Set in the shared system data and not put back afterwards, so the screen setting stays in
  // force after the drawing.
  s->systemData.PrintToPrinter = false;
  // The report follows the tab's width but never gets narrower than 820: a viewport of 1000 gives
  // 996, one of 700 gives 820 and a horizontal scroll bar.
  const int width = std::max(820, sbMain->viewport()->width() - 4);
  const QImage image = FittedResultsBitmap(
      [&](QImage& target, TVeskRect& extent) {
        QPainter painter(&target);
        TVeskCanvas canvas;
        canvas.setFont(font());
        canvas.Attach(&painter);
        TVeskRect area;
        // The height is only a generous limit for the report to run down; the extent tells how
        // much of it was used.
        area.Create(0, 0, width, 100000);
        PrintWindBuildingReport(canvas, canvas, *s, *mark, area, extent);
        // The left, top and right edges are fixed to the full width, so only the bottom comes from
        // the report.
        extent.Left = 0;
        extent.Top = 0;
        extent.Right = width;
        // The canvas lets go of the painter while the painter still exists.
        canvas.Detach();
      },
      palette().color(QPalette::Window));
  pbResults->setPixmap(QPixmap::fromImage(image));
  // The scroll area does not resize its widget by itself, so the label takes the image's size and
  // the scroll range follows.
  pbResults->resize(image.size());
}

// Replaces the offered loads with the ticked ones. With three rows and the middle one unticked,
// the list ends with two loads; with no ticks it ends empty.
void TFormVeskLoadSelectWindLoad::ActionOKExecute() {
  if (liveLoadList) {
    // The ticked rows, as the grid shows them.
    std::vector<std::pair<QString, QString>> ticked;
    for (int row = 0; row < StringGrid->DataRowCount(); ++row)
      if (StringGrid->CellChecked(row, kTick))
        ticked.emplace_back(StringGrid->CellText(row, kMagnitude), StringGrid->CellText(row, kLocation));
    // The texts were copied out first because this destroys the old loads. The new ones carry only
    // the magnitude, the location and the selected flag.
    liveLoadList->Clear();
    for (const auto& [magnitude, location] : ticked) {
      LiveLoadClass* load = liveLoadList->Add(std::make_unique<LiveLoadClass>(nullptr));
      load->setSelected(true);
      load->setMagnitude(magnitude);
      load->setLocation(location);
    }
  }
  // Comes last, so the list is final before the base finishes the dialog.
  TFormVeskBaseEditor::ActionOKExecute();
}

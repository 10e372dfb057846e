/*
 * Runs a dialog that edits a member's base load cases, the combinations built from them and the
 * strength and deflection system factors. The constructor builds widgets and handlers without
 * data; setVeskModel picks the member, and InitialiseControls then creates the rules object for
 * it, takes the undo snapshot and fills the grids. Cell edits go through the grids' check handlers
 * straight into the member's data, mostly by way of p_Rules, and the Fill methods read the same
 * data back. Closing without acceptance therefore relies on UndoUnconfirmedChanges to take the
 * edits back.
 */
#include "VeskCompLoadCombinationEditor.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <tuple>

#include "CompEditCommandTarget.h"
#include "McKCombinationCase.h"
#include "SystemFactors.h"
#include "VeskCellGrid.h"
#include "VeskCompLoadCase.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompLoadCombinationData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberChecks.h"
#include "CompLoadCalculatorRules.h"
#include "VeskCompLoadCalculator.h"
#include "VeskCompModel.h"
#include "VeskEditorsCommand.h"
#include "VeskMarkNames.h"
#include "VeskMessageDialogs.h"
#include "VeskModel.h"
#include "VeskSystemData.h"

namespace {
// Pixel widths by base case column; the 0 at index 3 belongs to Magnitude, which is set to stretch
// and does not use its entry.
constexpr int kBaseWidths[CompLoadCombinationRules::bc_Count] = {20, 20, 35, 0, 45, 35, 300, 35, 50};
// The position in this list is the drop-down index. FillBaseRow looks the type up in upper case,
// so "p" finds index 1, while an unknown type gives -1.
const QStringList kTypes{QStringLiteral("U"), QStringLiteral("P"), QStringLiteral("A"), QStringLiteral("M"),
                         QStringLiteral("T")};
const QStringList kHeights{QStringLiteral("T"), QStringLiteral("C"), QStringLiteral("B")};
constexpr int kSFColumns = 8;

// Strength factor flags in the grid's columns 2 to 7.
bool StrengthFlag(const StrengthFactorsClass& f, int column) {
  switch (column) {
    case 2: return f.Fb();
    case 3: return f.Ft();
    case 4: return f.Fs();
    case 5: return f.Fc();
    case 6: return f.Fp();
    // Column 7 lands here, but so would any other number, so callers must keep to columns 2 to 7.
    default: return f.Fsj();
  }
}
// Must keep the same column order as StrengthFlag and the flag headings set in the constructor;
// otherwise a tick would be stored under another flag than the one shown.
void SetStrengthFlag(StrengthFactorsClass& f, int column, bool on) {
  switch (column) {
    case 2: f.setFb(on); break;
    case 3: f.setFt(on); break;
    case 4: f.setFs(on); break;
    case 5: f.setFc(on); break;
    case 6: f.setFp(on); break;
    default: f.setFsj(on); break;
  }
}

// The parent owns the grid through Qt's object tree, so callers keep plain pointers and delete
// nothing.
TVeskCellGrid* NewGrid(QWidget* parent, const char* name) {
  auto* g = new TVeskCellGrid(parent);
  g->setObjectName(QLatin1String(name));
  return g;
}
}  // namespace

TFormVeskCompLoadCombinationEditor::TFormVeskCompLoadCombinationEditor(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormVeskCompLoadCombinationEditor"));
  setWindowTitle(QStringLiteral("Load combination editor"));
  helpKeyword = QStringLiteral("Load_Combination_rules");
  // Sets p_Rules from the start, because the handlers and Fill methods use it without a null test;
  // InitialiseControls replaces it with rules for the real member.
  p_Rules = std::make_unique<CompLoadCombinationRules>(nullptr, lat_XAxis, false, false);

  auto* layout = new QVBoxLayout(PanelMain);
  pcMain = new QTabWidget(PanelMain);
  pcMain->setObjectName(QStringLiteral("pcMain"));
  layout->addWidget(pcMain, 1);
  // Builds one row of Add, Copy and Delete buttons. The object names join button and suffix, so
  // "btnAdd" with "Case" gives "btnAddCase". The result is an array so that tuple_cat can turn it
  // into a tuple for std::tie.
  const auto buttonRow = [](QWidget* page, QVBoxLayout* into, const char* prefix) {
    auto* row = new QHBoxLayout;
    QPushButton* out[3];
    const char* captions[] = {"&Add", "Co&py", "&Delete"};
    const char* names[] = {"btnAdd", "btnCopy", "btnDelete"};
    for (int i = 0; i < 3; ++i) {
      out[i] = new QPushButton(QString::fromLatin1(captions[i]), page);
      out[i]->setObjectName(QLatin1String(names[i]) + QLatin1String(prefix));
      // Qt makes push buttons in a dialog auto-default, so Enter could press one of them while the
      // user works in a grid; this turns that off.
      out[i]->setAutoDefault(false);
      row->addWidget(out[i]);
    }
    row->addStretch(1);
    into->addLayout(row);
    return std::array<QPushButton*, 3>{out[0], out[1], out[2]};
  };

  // "Loads": the base cases over the combinations.
  auto* loads = new QWidget(pcMain);
  auto* loadsLayout = new QVBoxLayout(loads);
  StringGridBaseCase = NewGrid(loads, "StringGridBaseCase");
  StringGridBaseCase->setToolTip(QStringLiteral("Enter the basic load cases for this member type"));
  loadsLayout->addWidget(StringGridBaseCase, 2);
  std::tie(btnAddCase, btnCopyCase, btnDeleteCase) = std::tuple_cat(buttonRow(loads, loadsLayout, "Case"));
  auto* captions = new QHBoxLayout;
  lblBaseCaseNumber = new QLabel(QStringLiteral("Base load case number"), loads);
  lblBaseCaseNumber->setAlignment(Qt::AlignCenter);
  lblFactorsNumber = new QLabel(QStringLiteral("System factors Number"), loads);
  lblFactorsNumber->setAlignment(Qt::AlignCenter);
  captions->addWidget(lblBaseCaseNumber, 1);
  captions->addWidget(lblFactorsNumber);
  loadsLayout->addLayout(captions);
  auto* combinations = new QHBoxLayout;
  pcCombinations = new QTabWidget(loads);
  pcCombinations->setObjectName(QStringLiteral("pcCombinations"));
  pcCombinations->setTabPosition(QTabWidget::South);
  pcCombinations->setToolTip(QStringLiteral("Enter the details for the analysis method selected."));
  StringGridWS = NewGrid(pcCombinations, "StringGridWS");
  StringGridLS = NewGrid(pcCombinations, "StringGridLS");
  StringGridLSS = NewGrid(pcCombinations, "StringGridLSS");
  // The tabs must be added in this order: activeCase reads index 1 as LSStrength and 2 as
  // LSService, and InitialiseControls uses the enum value itself as the tab index.
  for (CompDesignCase c : {CompDesignCase::WorkingStress, CompDesignCase::LSStrength, CompDesignCase::LSService})
    pcCombinations->addTab(CombinationGrid(c), CompDesignCaseCaption(c));
  combinations->addWidget(pcCombinations, 1);
  StringGridSFNum = NewGrid(loads, "StringGridSFNum");
  StringGridSFNum->setFixedWidth(110);
  combinations->addWidget(StringGridSFNum);
  StringGridUseDimension = NewGrid(loads, "StringGridUseDimension");
  StringGridUseDimension->setFixedWidth(90);
  combinations->addWidget(StringGridUseDimension);
  loadsLayout->addLayout(combinations, 3);
  pcMain->addTab(loads, QStringLiteral("Loads"));

  auto* strength = new QWidget(pcMain);
  auto* strengthLayout = new QVBoxLayout(strength);
  StringGridSF = NewGrid(strength, "StringGridSF");
  strengthLayout->addWidget(StringGridSF, 1);
  std::tie(btnAddSF, btnCopySF, btnDeleteSF) = std::tuple_cat(buttonRow(strength, strengthLayout, "SF"));
  pcMain->addTab(strength, QStringLiteral("Strength system factors"));

  auto* deflection = new QWidget(pcMain);
  auto* deflectionLayout = new QVBoxLayout(deflection);
  StringGridDF = NewGrid(deflection, "StringGridDF");
  deflectionLayout->addWidget(StringGridDF, 1);
  std::tie(btnAddDF, btnCopyDF, btnDeleteDF) = std::tuple_cat(buttonRow(deflection, deflectionLayout, "DF"));
  pcMain->addTab(deflection, QStringLiteral("Deflection system factors"));

  chbUseLoopAsSpan = new QCheckBox(QStringLiteral("Use dimension variable as SPAN"), PanelMain);
  chbUseLoopAsSpan->setObjectName(QStringLiteral("chbUseLoopAsSpan"));
  layout->addWidget(chbUseLoopAsSpan);

  // ---- shapes that do not depend on the data ----
  StringGridBaseCase->SetColumns(B::bc_Count);
  const char* baseHeadings[] = {"", "", "Type", "Magnitude", "Angle", "LH", "Location", "LA", "Apply J2"};
  for (int c = 0; c < B::bc_Count; ++c) {
    StringGridBaseCase->SetHeading(c, QString::fromLatin1(baseHeadings[c]));
    if (c == B::bc_Magnitude)
      StringGridBaseCase->SetStretchColumn(c);
    else
      StringGridBaseCase->SetColumnWidthPx(c, kBaseWidths[c]);
  }
  StringGridSF->SetColumns(kSFColumns);
  StringGridSF->SetHeading(1, QStringLiteral("Stress modification factor"));
  const char* flags[] = {"F'b", "F't", "F's", "F'c", "F'p", "F'sj"};
  for (int c = 2; c < kSFColumns; ++c) {
    StringGridSF->SetHeading(c, QString::fromLatin1(flags[c - 2]));
    StringGridSF->SetColumnWidthPx(c, 35);
  }
  StringGridSF->SetColumnWidthPx(0, 20);
  StringGridSF->SetStretchColumn(1);
  StringGridSF->SetHeadingGroups({{2, kSFColumns - 1, QStringLiteral("Apply to")}});
  StringGridDF->SetColumns(2);
  StringGridDF->SetHeading(1, QStringLiteral("Modification factor"));
  StringGridDF->SetColumnWidthPx(0, 20);
  StringGridDF->SetStretchColumn(1);
  StringGridSFNum->SetColumns(3);
  StringGridSFNum->SetNumbered(false);
  StringGridSFNum->SetHeading(1, QStringLiteral("Strength"));
  StringGridSFNum->SetHeading(2, QStringLiteral("Service"));
  // The leading column is hidden but still there, so the data columns count from 1 as in the other
  // grids.
  StringGridSFNum->setColumnHidden(0, true);
  StringGridUseDimension->SetColumns(2);
  StringGridUseDimension->SetNumbered(false);
  StringGridUseDimension->SetHeading(1, QStringLiteral("Variable"));
  StringGridUseDimension->setColumnHidden(0, true);
  StringGridUseDimension->SetStretchColumn(1);

  // ---- edits ----
  StringGridBaseCase->SetCellCheck([this](const TVeskCellEdit& e) {
    VeskCompLoadCaseClass* c = p_Rules->collection() ? p_Rules->collection()->GetLoadCase(e.Row + 1) : nullptr;
    if (!c || !p_Rules->BaseCellEditable(e.Column, c)) return TVeskCellVerdict::Refuse();
    // A tick box sends its state as "1" or "0", the form that FillBaseRow compares when it sets
    // the tick.
    p_Rules->SetBaseCell(c, e.Column,
                         e.Kind == VeskCellKind::ck_CheckBox ? QString::number(int(e.Checked)) : e.Text);
    if (e.Column == B::bc_Type) UpdateMagnitudeHeading();
    return TVeskCellVerdict::Accept();
  });
  for (CompDesignCase c : {CompDesignCase::WorkingStress, CompDesignCase::LSStrength, CompDesignCase::LSService})
    CombinationGrid(c)->SetCellCheck([this, c](const TVeskCellEdit& e) {
      QString message;
      if (!p_Rules->SetFactorCell(e.Row + 1, e.Column, c, e.Text, message)) return TVeskCellVerdict::Refuse(message);
      // Reads the cell back from the rules, so that the grid shows the stored factor rather than
      // the typed text.
      CombinationGrid(c)->SetTextCell(e.Row, e.Column, p_Rules->FactorCellText(e.Row + 1, e.Column, c));
      return TVeskCellVerdict::Accept();
    });
  StringGridSFNum->SetCellCheck([this](const TVeskCellEdit& e) {
    const CompDesignCase c = activeCase();
    // Grid column 1 is strength and 2 is service, while the rules count them as 0 and 1.
    p_Rules->ChooseFactorNumber(e.Row + 1, c, e.Column - 1, e.Text);
    FillFactorNumbers();
    return TVeskCellVerdict::Accept();
  });
  StringGridUseDimension->SetCellCheck([this](const TVeskCellEdit& e) {
    p_Rules->ChooseVariable(e.Row + 1, e.Text);
    FillVariables();
    return TVeskCellVerdict::Accept();
  });
  StringGridSF->SetCellCheck([this](const TVeskCellEdit& e) {
    StrengthFactorsClass* f = p_Rules->collection() ? p_Rules->collection()->GetStrengthFactor(e.Row + 1) : nullptr;
    // Edits here go straight to the factor and not through the rules, so view mode has to be
    // tested at this point.
    if (!f || viewMode) return TVeskCellVerdict::Refuse();
    // Column 1 must be taken out first, since SetStrengthFlag would treat it as F'sj.
    if (e.Column == 1)
      f->setSystemFactorStr(e.Text);
    else
      SetStrengthFlag(*f, e.Column, e.Checked);
    return TVeskCellVerdict::Accept();
  });
  StringGridDF->SetCellCheck([this](const TVeskCellEdit& e) {
    DeflectionFactorsClass* f =
        p_Rules->collection() ? p_Rules->collection()->GetDeflectionFactor(e.Row + 1) : nullptr;
    QString message;
    if (!f || !p_Rules->SetDeflectionExpression(f, e.Text, message)) return TVeskCellVerdict::Refuse(message);
    return TVeskCellVerdict::Accept();
  });
  StringGridBaseCase->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(StringGridBaseCase, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    // For a scroll area this signal gives the position in viewport coordinates, which is what
    // indexAt expects, so no mapping is needed.
    const QModelIndex index = StringGridBaseCase->indexAt(at);
    if (!index.isValid() || index.column() != B::bc_Magnitude) return;
    StringGridBaseCase->SelectCell(index.row(), index.column());
    OpenMagnitudeEditor(index.row());
  });
  connect(btnAddCase, &QPushButton::clicked, this, [this] { AddBaseCase(false); });
  connect(btnCopyCase, &QPushButton::clicked, this, [this] { AddBaseCase(true); });
  connect(btnDeleteCase, &QPushButton::clicked, this, &TFormVeskCompLoadCombinationEditor::DeleteBaseCase);
  connect(btnAddSF, &QPushButton::clicked, this, [this] { AddStrengthFactor(false); });
  connect(btnCopySF, &QPushButton::clicked, this, [this] { AddStrengthFactor(true); });
  connect(btnDeleteSF, &QPushButton::clicked, this, &TFormVeskCompLoadCombinationEditor::DeleteStrengthFactor);
  connect(btnAddDF, &QPushButton::clicked, this, [this] { AddDeflectionFactor(false); });
  connect(btnCopyDF, &QPushButton::clicked, this, [this] { AddDeflectionFactor(true); });
  connect(btnDeleteDF, &QPushButton::clicked, this, &TFormVeskCompLoadCombinationEditor::DeleteDeflectionFactor);
  // Which factor number columns are shown, and what they hold, depends on the tab, so a tab change
  // fills them again.
  connect(pcCombinations, &QTabWidget::currentChanged, this, [this] { FillFactorNumbers(); });
  for (TVeskCellGrid* g : {StringGridBaseCase, StringGridSF, StringGridDF})
    connect(g->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
      UpdateMagnitudeHeading();
      UpdateActions();
    });
  // clicked comes from the user's action and not from setChecked, so loading the box in
  // InitialiseControls does not write the option back to the collection.
  connect(chbUseLoopAsSpan, &QCheckBox::clicked, this, [this](bool on) {
    if (p_Rules->collection()) p_Rules->collection()->setUseLoopAsSpan(on);
    FillCombinations();
  });
  resize(980, 640);
}

TFormVeskCompLoadCombinationEditor::~TFormVeskCompLoadCombinationEditor() = default;

// Callers use the result without a null test, so a new design case would need its own grid here.
TVeskCellGrid* TFormVeskCompLoadCombinationEditor::CombinationGrid(CompDesignCase c) const {
  switch (c) {
    case CompDesignCase::WorkingStress: return StringGridWS;
    case CompDesignCase::LSStrength: return StringGridLS;
    case CompDesignCase::LSService: return StringGridLSS;
  }
  return nullptr;
}

// Turns the tab order back into a design case: tab 1 is LSStrength, 2 is LSService, and anything
// else, including Qt's -1 for no tab, counts as WorkingStress.
CompDesignCase TFormVeskCompLoadCombinationEditor::activeCase() const {
  const int i = pcCombinations->currentIndex();
  return i == 1 ? CompDesignCase::LSStrength : i == 2 ? CompDesignCase::LSService : CompDesignCase::WorkingStress;
}

// Has to run before InitialiseControls, which hands p_Member to the rules and takes the snapshot
// only if it is not null.
void TFormVeskCompLoadCombinationEditor::setVeskModel(IVeskJobModel* model) {
  TFormVeskBaseEditor::setVeskModel(model);
  p_Member = comp_edit_command::CurrentCompMemberOf(model);
}

void TFormVeskCompLoadCombinationEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  p_Dimmer = DimmerSettingsOf(veskSystemData());
  // Must come before the Fill methods: the rules carry the member, axis and view mode from which
  // they get each cell's text and whether it can be edited.
  p_Rules = std::make_unique<CompLoadCombinationRules>(p_Member, loadAxis, viewMode, showVovevAveva);
  btnCancel->setText(viewMode ? QStringLiteral("&Close") : QStringLiteral("&Cancel"));
  btnOK->setVisible(!viewMode);
  pcMain->setTabVisible(1, !viewMode);
  pcMain->setTabVisible(2, !viewMode);
  // Without this, the yellow of a case added in an earlier opening would show again on the last
  // column.
  p_NewLoadCase = false;
  // The handlers change the member in place, so the undo value and the member edit have to be set
  // up before the user can touch a cell. UndoUnconfirmedChanges is the counterpart at closing.
  // View mode changes nothing and takes no snapshot.
  if (auto* job = dynamic_cast<VeskModelClass*>(veskModel()); job && p_Member && !viewMode) {
    // The whole mark: read back as taken, Cancel gives it back with its
    // flags and results.
    auto* command = undoController().DoCommand(std::make_unique<VeskEditorsCommand>(job, urest_VeskMember), undoLimit());
    command->SetUndoValue(job);
    p_MemberEdit.Begin(job);
  }
  for (TVeskCellGrid* g : {StringGridBaseCase, StringGridWS, StringGridLS, StringGridLSS, StringGridSFNum,
                           StringGridUseDimension, StringGridSF, StringGridDF})
    g->SetMessageSettings(&p_Dimmer, helpKeyword);
  chbUseLoopAsSpan->setVisible(p_Rules->useLoopAsSpanShown());
  chbUseLoopAsSpan->setChecked(p_Rules->collection() && p_Rules->collection()->useLoopAsSpan());
  chbUseLoopAsSpan->setEnabled(p_Rules->useLoopAsSpanEnabled());
  FillBaseCases();
  FillStrengthFactors();
  FillDeflectionFactors();
  const std::vector<CompDesignCase> cases = p_Rules->visibleCases();
  // Tabs of cases that the rules leave out are hidden, not removed, so the enum value stays usable
  // as the tab index.
  for (CompDesignCase c : {CompDesignCase::WorkingStress, CompDesignCase::LSStrength, CompDesignCase::LSService})
    pcCombinations->setTabVisible(int(c), std::find(cases.begin(), cases.end(), c) != cases.end());
  // front() relies on at least one visible case. Qt signals a tab change only when the index
  // really changes, so the factor numbers cannot depend on that signal and FillCombinations has to
  // follow.
  pcCombinations->setCurrentIndex(int(cases.front()));
  FillCombinations();
  pcMain->setCurrentIndex(0);
  UpdateActions();
}

// ---- base cases ----

VeskCompLoadCaseClass* TFormVeskCompLoadCombinationEditor::selectedBaseCase() const {
  const int row = StringGridBaseCase->currentRow();
  const VeskCompLoadCaseCollectionClass* cases = p_Rules->collection();
  if (!cases || row < 0 || StringGridBaseCase->IsPlaceholderRow(row)) return nullptr;
  return cases->GetLoadCase(row + 1);
}

// Rebuilds a row from the rules' texts, leaving out column 0. A tick shows only for exactly "1";
// Type is matched in upper case and Height as stored, and a text outside its list gives index -1.
void TFormVeskCompLoadCombinationEditor::FillBaseRow(int row, VeskCompLoadCaseClass* c) {
  TVeskCellGrid* g = StringGridBaseCase;
  for (int column = 1; column < B::bc_Count; ++column) {
    const QString text = p_Rules->BaseCellText(c, column);
    switch (column) {
      case B::bc_Apply:
      case B::bc_Along:
      case B::bc_ApplyJ2: g->SetCheckCell(row, column, text == QLatin1String("1")); break;
      case B::bc_Type: g->SetDropDownCell(row, column, kTypes, int(kTypes.indexOf(text.toUpper()))); break;
      case B::bc_Height: g->SetDropDownCell(row, column, kHeights, int(kHeights.indexOf(text))); break;
      default: g->SetTextCell(row, column, text); break;
    }
    g->SetCellAlignment(row, column, column == B::bc_Magnitude || column == B::bc_Location
                                         ? Qt::AlignLeft | Qt::AlignVCenter
                                         : Qt::AlignCenter);
    g->SetCellEditable(row, column, p_Rules->BaseCellEditable(column, c));
  }
  // The colour only marks the angle as out of use for the Y axis; whether the cell can be edited
  // was settled by BaseCellEditable above.
  if (loadAxis == lat_YAxis) g->SetCellColors(row, B::bc_Angle, palette().color(QPalette::Button));
  if (CompLoadCalculatorRules::MagnitudePadOn(veskSystemData()))
    g->SetCellHint(row, B::bc_Magnitude, QStringLiteral("Right click to open expanded Load magnitude editor"));
}

// Opens the calculator on one row's magnitude and stores the result through the rules, as a typed
// edit would be. It asks BaseCellEditable itself, because the context menu does not pass through
// the grid's cell check.
void TFormVeskCompLoadCombinationEditor::OpenMagnitudeEditor(int row) {
  VeskCompLoadCaseClass* c = p_Rules->collection() ? p_Rules->collection()->GetLoadCase(row + 1) : nullptr;
  // View mode and the empty row edit nothing.
  if (!CompLoadCalculatorRules::MagnitudePadOn(veskSystemData()) || !c || StringGridBaseCase->IsPlaceholderRow(row) ||
      !p_Rules->BaseCellEditable(B::bc_Magnitude, c))
    return;
  TFormVeskCompLoadCalculator pad(this);
  pad.currentLoad = nullptr;
  // equation carries the text both ways: the cell's text goes in here, and after acceptance the
  // new expression is read from it.
  pad.equation = StringGridBaseCase->CellText(row, B::bc_Magnitude);
  pad.loadType = c->loadType();
  pad.showWind = false;
  pad.InitialiseData(veskJob(), veskModel(), veskSystemData());
  ShowDimmer();
  const bool ok = pad.exec() == QDialog::Accepted;
  // Released before the result is looked at, so that a cancelled calculator does not leave the
  // dimmer on.
  ReleaseDimmer();
  if (!ok) return;
  // Kept or undone with the dialog's other edits.
  p_Rules->SetBaseCell(c, B::bc_Magnitude, pad.equation);
  FillBaseRow(row, c);
}

void TFormVeskCompLoadCombinationEditor::FillBaseCases() {
  const VeskCompLoadCaseCollectionClass* cases = p_Rules->collection();
  const int n = cases ? cases->numberOfLoadCases() : 0;
  StringGridBaseCase->SetDataRowCount(n);
  for (int i = 1; i <= n; ++i) FillBaseRow(i - 1, cases->GetLoadCase(i));
  UpdateMagnitudeHeading();
}

// With no base case selected an empty type is passed, so the heading does not keep the type of the
// row selected before.
void TFormVeskCompLoadCombinationEditor::UpdateMagnitudeHeading() {
  const VeskCompLoadCaseClass* c = selectedBaseCase();
  StringGridBaseCase->SetHeading(B::bc_Magnitude, B::MagnitudeHeading(c ? c->loadType() : QString()));
}

// A copy with no selected case does nothing, and neither does an add for which the rules return
// null; in both cases the grids stay as they are.
void TFormVeskCompLoadCombinationEditor::AddBaseCase(bool copy) {
  VeskCompLoadCaseClass* from = copy ? selectedBaseCase() : nullptr;
  if (copy && !from) return;
  VeskCompLoadCaseClass* added = p_Rules->AddBaseCase(from);
  if (!added) return;
  p_NewLoadCase = true;
  const int row = StringGridBaseCase->AppendDataRow();
  FillBaseRow(row, added);
  StringGridBaseCase->SelectCell(row, B::bc_Magnitude);
  UpdateMagnitudeHeading();
  // Each base case is a column of the combination grids, so they are rebuilt for the new one.
  // p_NewLoadCase must be true by now for that column to turn yellow.
  FillCombinations();
  UpdateActions();
}

// Answers yes without asking when there are no system data or ConfirmToDelete is off; otherwise
// only mrYes counts, and any other answer keeps the item.
bool TFormVeskCompLoadCombinationEditor::AskDelete(const QString& what) {
  const VeskSystemDataClass* s = veskSystemData();
  if (!s || !s->systemData.ConfirmToDelete) return true;
  return MessageDialogDimmed(this, &p_Dimmer, ConfirmDeleteQuestion(what), VeskMsgDlgType::mtConfirmation,
                             mbYes | mbNo, helpKeyword) == mrYes;
}

void TFormVeskCompLoadCombinationEditor::DeleteBaseCase() {
  VeskCompLoadCaseClass* c = selectedBaseCase();
  if (!c || viewMode || !AskDelete(QStringLiteral("the selected base case?"))) return;
  // Read before the deletion: afterwards c must not be used, and the grid row is removed by its
  // number.
  const int row = StringGridBaseCase->currentRow();
  // The last column may now be an older case, which must not take the yellow of a new one.
  p_NewLoadCase = false;
  p_Rules->DeleteBaseCase(c);
  StringGridBaseCase->RemoveDataRow(row);
  UpdateMagnitudeHeading();
  FillCombinations();
  UpdateActions();
}

// ---- combinations ----

void TFormVeskCompLoadCombinationEditor::FillCombinationGrid(CompDesignCase c) {
  TVeskCellGrid* g = CombinationGrid(c);
  const VeskCompLoadCaseCollectionClass* cases = p_Rules->collection();
  const int combinations = cases ? cases->numberOfLoadCombinations() : 0;
  const int loadCases = cases ? cases->numberOfLoadCases() : 0;
  // One leading column plus one for each base case, with at least one: 3 cases give 4 columns, 0
  // cases give 2.
  g->SetColumns(1 + std::max(loadCases, 1));
  g->SetColumnWidthPx(0, 20);
  for (int j = 1; j <= std::max(loadCases, 1); ++j) {
    g->SetHeading(j, QString::number(j));
    g->SetColumnWidthPx(j, 41);
  }
  g->SetDataRowCount(combinations);
  const QColor fixed = palette().color(QPalette::Button);
  for (int i = 1; i <= combinations; ++i)
    for (int j = 1; j <= loadCases; ++j) {
      // Combination i sits in row i - 1, but base case j sits in column j, as column 0 is taken:
      // combination 2 with case 3 is cell (1, 3).
      if (p_Rules->FactorCellEditable(i, j)) {
        g->SetTextCell(i - 1, j, p_Rules->FactorCellText(i, j, c));
        g->SetCellAlignment(i - 1, j, Qt::AlignRight | Qt::AlignVCenter);
      } else {
        g->SetReadOnlyCell(i - 1, j, p_Rules->FactorCellText(i, j, c));
        if (viewMode) g->SetCellColors(i - 1, j, fixed);
      }
      // The factors of a case just added are still to be entered.
      if (p_NewLoadCase && j == loadCases && i <= loadCases) g->SetCellColors(i - 1, j, QColor(Qt::yellow));
    }
}

// Follows the active tab, so it must run after a tab change as well as after a change to the
// factors or combinations.
void TFormVeskCompLoadCombinationEditor::FillFactorNumbers() {
  const VeskCompLoadCaseCollectionClass* cases = p_Rules->collection();
  const int combinations = cases ? cases->numberOfLoadCombinations() : 0;
  const CompDesignCase c = activeCase();
  TVeskCellGrid* g = StringGridSFNum;
  g->SetDataRowCount(combinations);
  // Leaves 4 pixels free: at the fixed width of 110 a column gets 53 for working stress, where the
  // space is halved, and 106 in the other cases.
  const int width = g->width() - 4;
  for (int column = 1; column <= 2; ++column) {
    const bool shown = B::ShowsNumberColumn(c, column - 1);
    g->setColumnHidden(column, !shown);
    g->SetColumnWidthPx(column, c == CompDesignCase::WorkingStress ? width / 2 : width);
  }
  for (int i = 1; i <= combinations; ++i)
    for (int column = 1; column <= 2; ++column) {
      if (!B::ShowsNumberColumn(c, column - 1)) {
        // Empties the hidden column, so that no choice from another tab stays behind in it.
        g->ClearCell(i - 1, column);
        continue;
      }
      const QStringList items = p_Rules->FactorNumberChoices(column - 1);
      g->SetDropDownCell(i - 1, column, items, int(items.indexOf(p_Rules->FactorNumberText(i, c, column - 1))));
      g->SetCellEditable(i - 1, column, !viewMode);
    }
}

void TFormVeskCompLoadCombinationEditor::FillVariables() {
  const VeskCompLoadCaseCollectionClass* cases = p_Rules->collection();
  const int combinations = cases ? cases->numberOfLoadCombinations() : 0;
  TVeskCellGrid* g = StringGridUseDimension;
  // Visibility is renewed at each fill, and the rows keep in step with the combinations even while
  // the grid is hidden.
  g->setVisible(p_Rules->useDimensions());
  g->SetDataRowCount(combinations);
  const QStringList items = p_Rules->VariableChoices();
  for (int i = 1; i <= combinations; ++i) {
    g->SetDropDownCell(i - 1, 1, items, int(items.indexOf(p_Rules->VariableText(i))));
    g->SetCellEditable(i - 1, 1, !viewMode);
  }
}

// Needed after a change to the base cases or to the span option. Grids of cases the rules leave
// out are not filled and may hold older contents, which stay unseen because their tabs are hidden.
void TFormVeskCompLoadCombinationEditor::FillCombinations() {
  for (CompDesignCase c : p_Rules->visibleCases()) FillCombinationGrid(c);
  FillVariables();
  FillFactorNumbers();
  SizeCombinationGrids();
}

void TFormVeskCompLoadCombinationEditor::SizeCombinationGrids() {
  const int width = p_Rules->useDimensions() ? 762 : 830;
  pcCombinations->setMinimumWidth(std::min(width, 600));
  lblBaseCaseNumber->setMinimumWidth(std::min(width, 600));
}

// ---- system factors ----

void TFormVeskCompLoadCombinationEditor::FillStrengthRow(int row, SystemFactorsClass* factor) {
  auto* f = dynamic_cast<StrengthFactorsClass*>(factor);
  if (!f) return;
  StringGridSF->SetTextCell(row, 1, f->systemFactorStr());
  StringGridSF->SetCellEditable(row, 1, !viewMode);
  for (int c = 2; c < kSFColumns; ++c) {
    StringGridSF->SetCheckCell(row, c, StrengthFlag(*f, c));
    StringGridSF->SetCellEditable(row, c, !viewMode);
  }
}

void TFormVeskCompLoadCombinationEditor::FillStrengthFactors() {
  const VeskCompLoadCaseCollectionClass* cases = p_Rules->collection();
  const int n = cases ? cases->numberOfStrengthFactors() : 0;
  StringGridSF->SetDataRowCount(n);
  for (int i = 1; i <= n; ++i) FillStrengthRow(i - 1, cases->GetStrengthFactor(i));
}

void TFormVeskCompLoadCombinationEditor::FillDeflectionFactors() {
  const VeskCompLoadCaseCollectionClass* cases = p_Rules->collection();
  const int n = cases ? cases->numberOfDeflectionFactors() : 0;
  StringGridDF->SetDataRowCount(n);
  // A factor must exist for each i up to the count, as its text is read without a null test.
  for (int i = 1; i <= n; ++i) {
    StringGridDF->SetTextCell(i - 1, 1, cases->GetDeflectionFactor(i)->systemFactorStr());
    StringGridDF->SetCellEditable(i - 1, 1, !viewMode);
  }
}

// A copy needs a factor behind the selected row and otherwise does nothing; a plain add passes
// null to the rules, which create the factor.
void TFormVeskCompLoadCombinationEditor::AddStrengthFactor(bool copy) {
  const VeskCompLoadCaseCollectionClass* cases = p_Rules->collection();
  const int selected = StringGridSF->currentRow();
  StrengthFactorsClass* from = copy && cases && !StringGridSF->IsPlaceholderRow(selected)
                                   ? cases->GetStrengthFactor(selected + 1)
                                   : nullptr;
  if (copy && !from) return;
  StrengthFactorsClass* added = p_Rules->AddStrengthFactor(from);
  if (!added) return;
  const int row = StringGridSF->AppendDataRow();
  FillStrengthRow(row, added);
  StringGridSF->SelectCell(row, 1);
  // The drop-downs beside the combinations take their choices from the rules, so they are filled
  // again once the list of factors has changed.
  FillFactorNumbers();
  UpdateActions();
}

void TFormVeskCompLoadCombinationEditor::DeleteStrengthFactor() {
  const VeskCompLoadCaseCollectionClass* cases = p_Rules->collection();
  // Read once, before the question, and used for both lookup and removal, so that both deal with
  // the same factor.
  const int row = StringGridSF->currentRow();
  StrengthFactorsClass* f = cases && row >= 0 && !StringGridSF->IsPlaceholderRow(row)
                                ? cases->GetStrengthFactor(row + 1)
                                : nullptr;
  if (!f || viewMode || !AskDelete(QStringLiteral("the selected strength factor?"))) return;
  // f must not be used after this call. The data and the grid lose the same position, so row r
  // goes on showing factor r + 1.
  p_Rules->DeleteStrengthFactor(f);
  StringGridSF->RemoveDataRow(row);
  FillFactorNumbers();
  UpdateActions();
}

void TFormVeskCompLoadCombinationEditor::AddDeflectionFactor(bool copy) {
  const VeskCompLoadCaseCollectionClass* cases = p_Rules->collection();
  const int selected = StringGridDF->currentRow();
  DeflectionFactorsClass* from = copy && cases && !StringGridDF->IsPlaceholderRow(selected)
                                     ? cases->GetDeflectionFactor(selected + 1)
                                     : nullptr;
  if (copy && !from) return;
  DeflectionFactorsClass* added = p_Rules->AddDeflectionFactor(from);
  if (!added) return;
  const int row = StringGridDF->AppendDataRow();
  // A deflection factor has one text and no flags, so the row is filled here directly and not by a
  // row method as for strength.
  StringGridDF->SetTextCell(row, 1, added->systemFactorStr());
  StringGridDF->SelectCell(row, 1);
  FillFactorNumbers();
  UpdateActions();
}

void TFormVeskCompLoadCombinationEditor::DeleteDeflectionFactor() {
  const VeskCompLoadCaseCollectionClass* cases = p_Rules->collection();
  const int row = StringGridDF->currentRow();
  DeflectionFactorsClass* f = cases && row >= 0 && !StringGridDF->IsPlaceholderRow(row)
                                  ? cases->GetDeflectionFactor(row + 1)
                                  : nullptr;
  // The question stands last in the test, so it is asked only when there is a factor to delete and
  // view mode is off.
  if (!f || viewMode || !AskDelete(QStringLiteral("the selected deflection factor?"))) return;
  p_Rules->DeleteDeflectionFactor(f);
  StringGridDF->RemoveDataRow(row);
  FillFactorNumbers();
  UpdateActions();
}

// Has to run after each change of rows or selection. Adding is decided by the rules alone, while
// copying and deleting need a real row in the button's own grid and no view mode.
void TFormVeskCompLoadCombinationEditor::UpdateActions() {
  const bool add = p_Rules->canAdd();
  // Qt reports -1 when no row is current, so that is ruled out before the grid is asked about the
  // placeholder row.
  const auto selected = [](TVeskCellGrid* g) { return g->currentRow() >= 0 && !g->IsPlaceholderRow(g->currentRow()); };
  btnAddCase->setEnabled(add);
  btnAddSF->setEnabled(add);
  btnAddDF->setEnabled(add);
  btnCopyCase->setEnabled(!viewMode && selectedBaseCase());
  btnDeleteCase->setEnabled(!viewMode && selectedBaseCase());
  btnCopySF->setEnabled(!viewMode && selected(StringGridSF));
  btnDeleteSF->setEnabled(!viewMode && selected(StringGridSF));
  btnCopyDF->setEnabled(!viewMode && selected(StringGridDF));
  btnDeleteDF->setEnabled(!viewMode && selected(StringGridDF));
}

void TFormVeskCompLoadCombinationEditor::ActionOKExecute() {
  // Takes the focus away from a cell still being edited, so that its text can be handed over
  // before the validation reads the data.
  if (!btnOK->hasFocus() && btnOK->isVisible()) btnOK->setFocus(Qt::OtherFocusReason);
  // Without a member there is nothing to validate, and the dialog closes as accepted.
  if (!p_Member || ValidateCompLoadCombinations(this, *p_Member, veskSystemData(), true, false)) {
    accept();
    return;
  }
  // After a failed validation CloseAnyway decides; if it says no, the dialog stays open with the
  // edits in place.
  if (CloseAnyway()) accept();
}

void TFormVeskCompLoadCombinationEditor::UndoUnconfirmedChanges() {
  // Has to be worked out before the base class call, which may use up the undo step that CanUndo
  // reports.
  const bool undo = result() != QDialog::Accepted && undoController().CanUndo();
  TFormVeskBaseEditor::UndoUnconfirmedChanges();
  // Comes after the base class has dealt with the undo step, and is told whether the edits were
  // accepted.
  p_MemberEdit.Finish(result() == QDialog::Accepted, undoLimit());
  if (!undo) return;
  // The snapshot command makes its mark current again.
  p_Member = comp_edit_command::CurrentCompMemberOf(veskModel());
}

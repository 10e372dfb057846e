/*
 * Edits the strengths, factors and groups of one timber grade, and offers a small selector of
 * standard grades whose values can replace them. The table from VeskTimberGradeRules::Fields()
 * drives it: the constructor makes one edit per field in that order, so p_Edits[i] and field i
 * belong together, and a field's set number decides its column. Values run from the grade through
 * FillGradeValues into the edits and back through ebExit, group choices go straight to the grade,
 * and OK validates the grade before the library is saved. The grade has to be set before
 * InitialiseControls.
 */
#include "VeskTimberGradeEditor.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QShowEvent>
#include <QVBoxLayout>

#include "TimberGrade.h"
#include "TimberMaterial.h"
#include "VeskTimberManufacturedCodeEditor.h"
#include "VeskLabel.h"
#include "VeskMaterialCollection.h"
#include "VeskMessageDialogs.h"
#include "VeskNumberEntry.h"
#include "VeskSystemData.h"
#include "VeskTextUtils.h"
#include "VeskTimberMaterialCollection.h"
#include "VeskEditorsCommand.h"

namespace {

// One height for every row, so the limit-state columns line up with their
// symbols.
constexpr int kRowHeight = 24;

// Written in the label's own markup, so they belong in labels with setMixedSymbols(true); a plain
// label would show the slashes. Both pages use them by position: entry v must match field v of its
// set, as must the hints below.
const char* const kGradeSymbolCaptions[7] = {"F/p'/n/bb/n/", "F/p'/n/bt/n/",  "F/p'/n/bs/n/", "F/p'/n/bc/n/",
                                        "F/p'/n/bp/n/", "F/p'/n/bsj/n/", "F/p'/n/btp/n/"};
const char* const kGradeWsHints[7] = {"Bending Strength",          "Tension paralle to grain", "Bending shear",
                                 "Compression Parrallel to grain", "Compression Perp to Grain", "Shear at Joints",
                                 "Tension Perp to grain"};

// Accepts numbers above 0 and up to 1e9; lowOpen shuts out 0 itself. The same rule colours an
// entry during typing, judges it in ebExit and filters the strength group values.
TVeskNumberRule GradeRuleOf(const VeskGradeField& f) {
  TVeskNumberRule rule;
  rule.low = 0;
  rule.lowOpen = true;
  rule.high = 1e9;
  rule.whole = f.whole();
  rule.message = VeskTimberGradeRules::RefusalOf(f);
  return rule;
}

// The cast drops any fraction, so a whole field holding 7.9 shows 7.
QString GradeTextOf(const VeskGradeField& f, double value) {
  return f.whole() ? QString::number(std::int64_t(value)) : FormatFloatDecimals(2, 2, value, 0);
}

QComboBox* GradeGroupList(QWidget* parent, const QString& name, const QStringList& items, const QString& hint) {
  auto* c = new QComboBox(parent);
  c->setObjectName(name);
  // Each item carries its position as data, which the handlers cast straight to the group type.
  // The names therefore have to come in the order of the enum's values, starting at 0.
  for (int i = 0; i < items.size(); ++i) c->addItem(items[i], i);
  c->setToolTip(hint);
  return c;
}

// The earlier blocking state is put back instead of a plain false, so a caller that had already
// blocked the list is not undone. A value that is not in the list gives index -1 and clears the
// choice.
void SelectGroupSilently(QComboBox* list, int value) {
  const bool blocked = list->blockSignals(true);
  list->setCurrentIndex(list->findData(value));
  list->blockSignals(blocked);
}

}  // namespace

// ---- defaults selector ----

TFormVeskSetTimberGradeDefaults::TFormVeskSetTimberGradeDefaults(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setWindowTitle(QStringLiteral("Select timber grade"));
  auto* box = new QVBoxLayout(PanelMain);
  box->addWidget(new QLabel(QStringLiteral("Timber grades"), PanelMain));
  cbGrades = new QComboBox(PanelMain);
  cbGrades->setObjectName(QStringLiteral("cbGrades"));
  box->addWidget(cbGrades);
  btnHelp->setEnabled(false);
}

void TFormVeskSetTimberGradeDefaults::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  cbGrades->clear();
  const QStringList names = VeskTimberGradeRules::StandardGradeNames();
  // The list position stands for the grade type that ActionOKExecute casts it to, so the names
  // have to follow that enum.
  for (int i = 0; i < names.size(); ++i) cbGrades->addItem(names[i], i);
  cbGrades->setCurrentIndex(0);
}

void TFormVeskSetTimberGradeDefaults::ActionOKExecute() {
  const int i = cbGrades->currentData().toInt();
  if (i >= 0 && i < FGradeCount) p_GradeType = FGradeTypeSet(i);
  accept();
}

// ---- grade dialog ----

TFormVeskTimberGradeEditor::TFormVeskTimberGradeEditor(QWidget* parent) : TFormVeskLibraryDialog(parent) {
  helpKeyword = QStringLiteral("Timber_Grade_values");
  setWindowTitle(QStringLiteral("Timber grade editor"));
  resize(640, 420);
  // The edits are made here first and moved into their columns below. editsOf and FieldOf look
  // them up by position, so p_Edits must keep this order and hold nothing else.
  for (const VeskGradeField& f : VeskTimberGradeRules::Fields()) {
    auto* e = new QLineEdit(this);
    e->setObjectName(f.name);
    e->setAlignment(Qt::AlignRight);
    e->setFixedSize(70, kRowHeight);
    // Captured by value, as the rule lasts for one turn of the loop while the connection lives as
    // long as the edit. textEdited reports typing but not setText, so filled-in values do not set
    // off the colouring.
    const TVeskNumberRule rule = GradeRuleOf(f);
    connect(e, &QLineEdit::textEdited, this, [this, e, rule] { ColourNumberEntry(e, rule, veskSystemData()); });
    connect(e, &QLineEdit::editingFinished, this, [this, e] { ebExit(e); });
    p_Edits.push_back(e);
  }
  auto* main = new QVBoxLayout(PanelMain);
  pcMain = new QTabWidget(PanelMain);
  pcMain->setObjectName(QStringLiteral("pcMain"));
  TabSheetWorkingStress = new QWidget;
  TabSheetWorkingStress->setObjectName(QStringLiteral("TabSheetWorkingStress"));
  TabSheetLimitState = new QWidget;
  TabSheetLimitState->setObjectName(QStringLiteral("TabSheetLimitState"));
  pcMain->addTab(TabSheetWorkingStress, QStringLiteral("Working stress"));
  pcMain->addTab(TabSheetLimitState, QStringLiteral("Limit state"));
  main->addWidget(pcMain);

  const QStringList strength = VeskTimberGradeRules::StrengthGroupNames();
  const QStringList joint = VeskTimberGradeRules::JointGroupNames();
  const QString sHint = QStringLiteral("Select a strength group"), jHint = QStringLiteral("Select a joint group");
  auto symbol = [](const QString& text, QWidget* parent) {
    auto* l = new TVeskLabel(text, parent);
    l->setMixedSymbols(true);
    return l;
  };
  // Working stress: one column of seven strengths, then the groups.
  auto* wsLayout = new QHBoxLayout(TabSheetWorkingStress);
  auto* ws = new QWidget(TabSheetWorkingStress);
  p_Columns[0] = ws;
  auto* wsGrid = new QGridLayout(ws);
  for (int v = 0; v < 7; ++v) {
    TVeskLabel* s = symbol(QString::fromLatin1(kGradeSymbolCaptions[v]), ws);
    wsGrid->addWidget(s, v, 0);
    QLineEdit* e = editsOf(0)[std::size_t(v)];
    e->setParent(ws);
    e->setToolTip(QString::fromLatin1(kGradeWsHints[v]));
    wsGrid->addWidget(e, v, 1);
    auto* unit = new QLabel(QStringLiteral("MPa"), ws);
    wsGrid->addWidget(unit, v, 2);
    p_FocusLabels[e] = {s, unit};
  }
  cbStrengthGroupWS = GradeGroupList(ws, QStringLiteral("cbStrengthGroupWS"), strength, sHint);
  cbJointGroupWS = GradeGroupList(ws, QStringLiteral("cbJointGroupWS"), joint, jHint);
  wsGrid->addWidget(new QLabel(QStringLiteral("Strength group"), ws), 7, 0);
  wsGrid->addWidget(cbStrengthGroupWS, 7, 1);
  wsGrid->addWidget(new QLabel(QStringLiteral("Joint group"), ws), 8, 0);
  wsGrid->addWidget(cbJointGroupWS, 8, 1);
  wsLayout->addWidget(ws);
  wsLayout->addStretch(1);

  // Limit state: softwood, hardwood and the three load cases side by side.
  auto* lsLayout = new QVBoxLayout(TabSheetLimitState);
  auto* lsRow = new QHBoxLayout;
  auto* symbols = new QWidget(TabSheetLimitState);
  auto* symbolGrid = new QGridLayout(symbols);
  symbolGrid->setVerticalSpacing(4);
  // The symbols and each column are separate grids that line up by equal row heights. This empty
  // label takes the height of a column heading, so symbol v and value v both sit in row v + 1.
  auto* blank = new QLabel(QString(), symbols);
  blank->setFixedHeight(kRowHeight);
  symbolGrid->addWidget(blank, 0, 0);
  std::vector<QLabel*> lsSymbols;
  for (int v = 0; v < 7; ++v) {
    TVeskLabel* l = symbol(QString::fromLatin1(kGradeSymbolCaptions[v]), symbols);
    l->setFixedHeight(kRowHeight);
    symbolGrid->addWidget(l, v + 1, 0);
    lsSymbols.push_back(l);
  }
  symbolGrid->setRowStretch(10, 1);
  lsRow->addWidget(symbols);
  const char* const headings[] = {"", "SoftWood", "HardWood", "Case 1", "Case 2", "Case 3"};
  // The set number indexes headings, p_Columns and editsOf alike: 1 and 2 are the softwood and
  // hardwood strengths in MPa, 3 to 5 the factors without a unit. Row 0 is the heading, the values
  // start at row 1, and rows 8 and 9 hold the groups of the first two sets.
  for (int set = 1; set < 6; ++set) {
    auto* column = new QWidget(TabSheetLimitState);
    column->setObjectName(QStringLiteral("Column%1").arg(set));
    p_Columns[set] = column;
    auto* grid = new QGridLayout(column);
    grid->setVerticalSpacing(4);
    auto* heading = new QLabel(set >= 3 ? QStringLiteral("\u03A6 %1").arg(QLatin1String(headings[set]))
                                        : QString::fromLatin1(headings[set]),
                               column);
    heading->setAlignment(Qt::AlignCenter);
    heading->setFixedHeight(kRowHeight);
    grid->addWidget(heading, 0, 0, 1, 2);
    const std::vector<QLineEdit*> edits = editsOf(set);
    for (std::size_t v = 0; v < edits.size(); ++v) {
      edits[v]->setParent(column);
      grid->addWidget(edits[v], int(v) + 1, 0);
      // Symbol, unit and the column's heading show the focus.
      p_FocusLabels[edits[v]] = {lsSymbols[v], heading};
      if (set <= 2) {
        auto* unit = new QLabel(QStringLiteral("MPa"), column);
        grid->addWidget(unit, int(v) + 1, 1);
        p_FocusLabels[edits[v]].push_back(unit);
      }
    }
    if (set == 1 || set == 2) {
      QComboBox* s = GradeGroupList(column, set == 1 ? QStringLiteral("cbStrengthGroupLSSW") : QStringLiteral("cbStrengthGroupLSHW"),
                               strength, sHint);
      QComboBox* j = GradeGroupList(column, set == 1 ? QStringLiteral("cbJointGroupLSSW") : QStringLiteral("cbJointGroupLSHW"),
                               joint, jHint);
      grid->addWidget(s, 8, 0, 1, 2);
      grid->addWidget(j, 9, 0, 1, 2);
      (set == 1 ? cbStrengthGroupLSSW : cbStrengthGroupLSHW) = s;
      (set == 1 ? cbJointGroupLSSW : cbJointGroupLSHW) = j;
    }
    grid->setRowStretch(10, 1);
    lsRow->addWidget(column);
  }
  lsRow->addStretch(1);
  lsLayout->addLayout(lsRow);
  lbReference = new QLabel(QStringLiteral("Refer to AS1720.1 - 2010"), TabSheetLimitState);
  lbReference->setObjectName(QStringLiteral("lbReference"));
  lbReferenceTable = new QLabel(QStringLiteral("Table 2.1 for values of \u03A6"), TabSheetLimitState);
  lbReferenceTable->setObjectName(QStringLiteral("lbReferenceTable"));
  lsLayout->addWidget(lbReference);
  lsLayout->addWidget(lbReferenceTable);

  // The common panel moves onto the page shown.
  PanelCommon = new QWidget(this);
  PanelCommon->setObjectName(QStringLiteral("PanelCommon"));
  auto* common = new QGridLayout(PanelCommon);
  const char* const commonCaptions[5] = {"E", "G", "G/p/n/br/n/", "Density", "Moisture"};
  const char* const commonUnits[5] = {"MPa", "MPa", "MPa", "kg//m/p3/n/", "%"};
  const char* const commonHints[5] = {"", "Estimated to be E/15", "Estimated to be in the range E/12 to E/20 (Usually E/12)",
                                      "", ""};
  // Set -1 holds the values that both pages share. They sit on one panel that PlacePanelCommon
  // moves, so each value has a single edit.
  const std::vector<QLineEdit*> commonEdits = editsOf(-1);
  for (int v = 0; v < 5; ++v) {
    TVeskLabel* s = symbol(QString::fromLatin1(commonCaptions[v]), PanelCommon);
    common->addWidget(s, v, 0);
    commonEdits[std::size_t(v)]->setParent(PanelCommon);
    commonEdits[std::size_t(v)]->setToolTip(QString::fromLatin1(commonHints[v]));
    common->addWidget(commonEdits[std::size_t(v)], v, 1);
    TVeskLabel* unit = symbol(QString::fromLatin1(commonUnits[v]), PanelCommon);
    common->addWidget(unit, v, 2);
    p_FocusLabels[commonEdits[std::size_t(v)]] = {s, unit};
  }
  common->setRowStretch(5, 1);

  auto* buttons = new QHBoxLayout;
  btnSetDefault = new QPushButton(QStringLiteral("&Default"), PanelMain);
  btnSetDefault->setObjectName(QStringLiteral("btnSetDefault"));
  // Keeps Enter in a field from setting off a button that overwrites the grade.
  btnSetDefault->setAutoDefault(false);
  buttons->addWidget(btnSetDefault);
  buttons->addStretch(1);
  main->addLayout(buttons);
  for (QPushButton* b : {btnSetDefault, btnOK, btnCancel}) {
    connect(b, &QPushButton::pressed, this, [this] { btnMouseActivate(); });
    connect(b, &QPushButton::released, this, [this] { btnMouseUp(); });
  }
  connect(btnSetDefault, &QPushButton::clicked, this, [this] { btnSetDefaultClick(); });
  connect(pcMain, &QTabWidget::currentChanged, this, [this] {
    PlacePanelCommon();
    QLineEdit* first = edit(pcMain->currentWidget() == TabSheetLimitState ? QStringLiteral("ebLsSWFb")
                                                                           : QStringLiteral("ebWsFb"));
    if (first && first->isEnabled()) first->setFocus(Qt::OtherFocusReason);
  });
  for (QComboBox* s : {cbStrengthGroupWS, cbStrengthGroupLSSW, cbStrengthGroupLSHW})
    connect(s, &QComboBox::activated, this, [this, s] { StrengthGroupChosen(s); });
  connect(cbJointGroupWS, &QComboBox::activated, this, [this] {
    if (materialGrade) materialGrade->setJointGroupWS(JointGroupTypeSet(cbJointGroupWS->currentData().toInt()));
  });
  connect(cbJointGroupLSSW, &QComboBox::activated, this, [this] {
    if (materialGrade) materialGrade->setJointGroupLSSW(JointGroupTypeSet(cbJointGroupLSSW->currentData().toInt()));
  });
  connect(cbJointGroupLSHW, &QComboBox::activated, this, [this] {
    if (materialGrade) materialGrade->setJointGroupLSHW(JointGroupTypeSet(cbJointGroupLSHW->currentData().toInt()));
  });
  // The first page is current by now, so the common panel gets its place in a layout before the
  // dialog is first shown.
  PlacePanelCommon();
  for (QLineEdit* e : p_Edits) e->installEventFilter(this);
}

// Gives the edit that Tab should go to where the path on screen differs from Qt's own order; null
// leaves the key to Qt. On the limit state page the path is softwood, common values, hardwood,
// then the factors: ebLsSWFtp leads to ebWsE, and ebMoisture to ebLsHWFb or, with that column
// hidden, to eblsPhi1Fb.
QLineEdit* TFormVeskTimberGradeEditor::TabTarget(const QLineEdit* from) const {
  const bool limitState = pcMain->currentWidget() == TabSheetLimitState;
  const QString name = from ? from->objectName() : QString();
  if (name == QStringLiteral("ebMoisture")) {
    if (!limitState) return edit(QStringLiteral("ebWsFb"));
    QLineEdit* hardwood = edit(QStringLiteral("ebLsHWFb"));
    return hardwood->isVisible() && hardwood->isEnabled() ? hardwood : edit(QStringLiteral("eblsPhi1Fb"));
  }
  if (!limitState) return nullptr;
  if (name == QStringLiteral("ebLsSWFtp")) return edit(QStringLiteral("ebWsE"));
  // With New Zealand codes the second and third cases are hidden, so the round closes after the
  // first case.
  if (name == QStringLiteral("eblsPhi3Ftp") || (name == QStringLiteral("eblsPhi1Ftp") && materialCodeType == mct_NewZealand))
    return edit(QStringLiteral("ebLsSWFb"));
  return nullptr;
}

bool TFormVeskTimberGradeEditor::eventFilter(QObject* watched, QEvent* event) {
  const bool in = event->type() == QEvent::FocusIn, out = event->type() == QEvent::FocusOut;
  // Focus events are watched, not consumed: the labels change and the event still goes on to the
  // edit.
  if (in || out)
    if (auto it = p_FocusLabels.find(watched); it != p_FocusLabels.end())
      for (QLabel* label : it->second) HighlightUnitLabel(veskSystemData(), static_cast<QWidget*>(watched), label, in);
  // Shift+Tab carries a modifier and keeps Qt's order. Returning true swallows the key; otherwise
  // the edit would handle the same Tab and the focus would move again.
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Tab &&
      static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier)
    if (QLineEdit* target = TabTarget(qobject_cast<QLineEdit*>(watched))) {
      target->setFocus(Qt::TabFocusReason);
      target->selectAll();
      return true;
    }
  return TFormVeskLibraryDialog::eventFilter(watched, event);
}

QLineEdit* TFormVeskTimberGradeEditor::edit(const QString& name) const {
  for (QLineEdit* e : p_Edits)
    if (e->objectName() == name) return e;
  return nullptr;
}

std::vector<QLineEdit*> TFormVeskTimberGradeEditor::editsOf(int set) const {
  std::vector<QLineEdit*> edits;
  const std::vector<VeskGradeField>& fields = VeskTimberGradeRules::Fields();
  for (std::size_t i = 0; i < fields.size(); ++i)
    if (fields[i].set == set) edits.push_back(p_Edits[i]);
  return edits;
}

// Finds the field by the edit's position in p_Edits. An unknown edit gives null, on which ebExit
// does nothing.
const VeskGradeField* TFormVeskTimberGradeEditor::FieldOf(const QLineEdit* e) const {
  const std::vector<VeskGradeField>& fields = VeskTimberGradeRules::Fields();
  for (std::size_t i = 0; i < fields.size(); ++i)
    if (p_Edits[i] == e) return &fields[i];
  return nullptr;
}

void TFormVeskTimberGradeEditor::PlacePanelCommon() {
  QWidget* page = pcMain->currentWidget() ? pcMain->currentWidget() : TabSheetWorkingStress;
  // Stops repeated calls for the same page from inserting the panel again.
  if (PanelCommon->parentWidget() == page) return;
  PanelCommon->setParent(page);
  if (auto* row = qobject_cast<QBoxLayout*>(page->layout())) {
    // The panel goes between the values and the stretch. On the working stress page that is
    // position 1. The limit state row holds the symbols, five columns and the stretch, seven
    // items, so count() - 1 = 6 is the place just before the stretch.
    if (page == TabSheetWorkingStress)
      row->insertWidget(1, PanelCommon);
    else if (auto* lsRow = qobject_cast<QBoxLayout*>(row->itemAt(0)->layout()))
      lsRow->insertWidget(lsRow->count() - 1, PanelCommon);
  }
  // setParent hides a widget, so it has to be shown again after each move.
  PanelCommon->show();
}

void TFormVeskTimberGradeEditor::InitialiseControls() {
  TFormVeskLibraryDialog::InitialiseControls();
  VeskTimberMaterialCollectionClass* library = materialCollection ? materialCollection->timberCollection() : nullptr;
  if (library && material) library->currentMaterial = material;
  TakeSnapshot(urest_TimberMaterial);
  UpdateGradeLayout();
  if (materialGrade)
    setWindowTitle(QStringLiteral("Timber grade editor - grade '%1'").arg(materialGrade->name()));
  const bool nz = materialCodeType == mct_NewZealand;
  lbReference->setText(nz ? QStringLiteral("Refer to NZS 3603:1993") : QStringLiteral("Refer to AS1720.1 - 2010"));
  lbReferenceTable->setText(nz ? QStringLiteral("Cl 2.5 for values of \u03A6")
                               : QStringLiteral("Table 2.1 for values of \u03A6"));
  p_Columns[4]->setVisible(!nz);
  p_Columns[5]->setVisible(!nz);
  FillGradeValues();
  ShowLibraryState();
  // Without a grade there is nothing to store, but OK stays usable for a read-only library.
  btnOK->setEnabled(materialGrade != nullptr || libraryReadOnly());
}

void TFormVeskTimberGradeEditor::UpdateGradeLayout() {
  const bool hasGrade = materialGrade != nullptr;
  // Just the entries and labels are switched, so the pages can still be opened without a grade.
  for (QWidget* w : pcMain->findChildren<QWidget*>()) {
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QLabel*>(w)) w->setEnabled(hasGrade);
  }
  for (QWidget* w : PanelCommon->findChildren<QWidget*>()) w->setEnabled(hasGrade);
  btnSetDefault->setEnabled(hasGrade);
  // An in-grade grade has no hardwood values.
  p_Columns[2]->setVisible(hasGrade && !materialGrade->useInGrade());
}

void TFormVeskTimberGradeEditor::FillGradeValues() {
  // While this is set ebExit stores nothing, so replacing the texts cannot write half-filled
  // values back to the grade.
  p_Filling = true;
  const std::vector<VeskGradeField>& fields = VeskTimberGradeRules::Fields();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    QLineEdit* e = p_Edits[i];
    const bool blocked = e->blockSignals(true);
    e->setText(materialGrade ? GradeTextOf(fields[i], VeskTimberGradeRules::Value(*materialGrade, fields[i])) : QString());
    e->setModified(false);
    e->blockSignals(blocked);
    ShowEditErrorState(e, false, veskSystemData());
  }
  if (materialGrade) {
    SelectGroupSilently(cbStrengthGroupWS, materialGrade->strengthGroupWS());
    SelectGroupSilently(cbStrengthGroupLSSW, materialGrade->strengthGroupLSSW());
    SelectGroupSilently(cbStrengthGroupLSHW, materialGrade->strengthGroupLSHW());
    SelectGroupSilently(cbJointGroupWS, materialGrade->jointGroupWS());
    SelectGroupSilently(cbJointGroupLSSW, materialGrade->jointGroupLSSW());
    SelectGroupSilently(cbJointGroupLSHW, materialGrade->jointGroupLSHW());
  }
  p_Filling = false;
}

// Runs when an edit is left or Enter is pressed in it. An accepted number is stored and then read
// back from the grade, so the edit shows what the grade holds, in the field's usual format. While
// filling, without a grade or in a read-only library it does nothing.
void TFormVeskTimberGradeEditor::ebExit(QLineEdit* e) {
  const VeskGradeField* f = FieldOf(e);
  if (!f || !materialGrade || p_Filling || libraryReadOnly()) return;
  const double stored = VeskTimberGradeRules::Value(*materialGrade, *f);
  double value = 0;
  if (LeaveNumberEntry(e, GradeRuleOf(*f), stored, GradeTextOf(*f, stored), EntryTeller(), value) ==
      TVeskNumberRule::Exit::Accepted) {
    VeskTimberGradeRules::Store(*materialGrade, *f, value);
    e->setText(GradeTextOf(*f, VeskTimberGradeRules::Value(*materialGrade, *f)));
  }
  e->setModified(false);
  ignoreValidate = false;
}

void TFormVeskTimberGradeEditor::StrengthGroupChosen(QComboBox* list) {
  if (!materialGrade || libraryReadOnly()) return;
  const auto group = StrengthGroupTypeSet(list->currentData().toInt());
  if (list == cbStrengthGroupLSHW) {
    materialGrade->setStrengthGroupLSHW(group);
    return;
  }
  // Working stress and limit state softwood share one choice, so both are set and the other list
  // follows silently. The hardwood list has returned above: it changes its own group and no
  // strengths.
  materialGrade->setStrengthGroupWS(group);
  materialGrade->setStrengthGroupLSSW(group);
  SelectGroupSilently(list == cbStrengthGroupWS ? cbStrengthGroupLSSW : cbStrengthGroupWS, group);
  const VeskStrengthGroupValues& v = VeskTimberGradeRules::StrengthGroupValues(group);
  // The names must be ones that Fields() lists, as the edit and field found are used at once.
  const std::pair<const char*, double> values[] = {{"ebLsSWFp", v.SWFp}, {"ebLsSWFsj", v.SWFsj},
                                                   {"ebLsSWFtp", v.SWFtp}, {"ebWsFp", v.WSFp},
                                                   {"ebWsFsj", v.WSFsj}, {"ebWsFtp", v.WSFtp}};
  // The values go through their edits, so the grade holds what they show.
  for (const auto& [name, value] : values) {
    QLineEdit* e = edit(QString::fromLatin1(name));
    const VeskGradeField* f = FieldOf(e);
    // setText raises neither textEdited nor editingFinished, so the value is stored here and not
    // by ebExit. Reading it back from the text makes the grade take the displayed rounding.
    e->setText(GradeTextOf(*f, value));
    double read = 0;
    if (GradeRuleOf(*f).Read(e->text(), read)) VeskTimberGradeRules::Store(*materialGrade, *f, read);
  }
}

void TFormVeskTimberGradeEditor::btnSetDefaultClick() {
  if (!materialGrade || libraryReadOnly()) return;
  // The dimmer lasts just as long as the selector is open and is released before the result is
  // examined, so a cancel leaves none behind.
  ShowDimmer();
  TFormVeskSetTimberGradeDefaults selector(this);
  selector.InitialiseData(veskJob(), veskModel(), veskSystemData());
  const int result = selector.exec();
  ReleaseDimmer();
  ignoreValidate = false;
  if (result != QDialog::Accepted) return;
  materialGrade->SetDefaults(selector.gradeType());
  // SetDefaults works on the grade alone; the edits and lists show the old values until they are
  // filled again.
  FillGradeValues();
}

void TFormVeskTimberGradeEditor::showEvent(QShowEvent* event) {
  TFormVeskLibraryDialog::showEvent(event);
  // Spontaneous events come from the window system, such as restoring a minimised window, and must
  // not turn the page under the user.
  if (event->spontaneous()) return;
  const bool limitState = markDesignMethod == dmt_LimitState;
  pcMain->setCurrentWidget(limitState ? TabSheetLimitState : TabSheetWorkingStress);
  // Needed when the page was already current, as setCurrentWidget then sends no currentChanged.
  // After a real page change the panel is in place and this returns at once.
  PlacePanelCommon();
  QLineEdit* first = edit(limitState ? QStringLiteral("ebLsSWFb") : QStringLiteral("ebWsFb"));
  if (first && first->isEnabled()) first->setFocus(Qt::OtherFocusReason);
}

void TFormVeskTimberGradeEditor::DisableEdits() {
  // Read-only edits still let their text be selected and copied; a combo box has no such state and
  // is disabled instead.
  for (QLineEdit* e : p_Edits) e->setReadOnly(true);
  for (QComboBox* c : findChildren<QComboBox*>()) c->setEnabled(false);
  btnSetDefault->setEnabled(false);
}

void TFormVeskTimberGradeEditor::ActionOKExecute() {
  // Moving the focus makes the edit being typed in finish, so ebExit runs first and the checks
  // below see its number.
  if (!btnOK->hasFocus() && btnOK->isVisible()) btnOK->setFocus(Qt::OtherFocusReason);
  if (!validEntry) return;
  // A grade the design cannot use is never kept: its message is shown and
  // the dialog stays open, to be corrected or cancelled.
  if (materialGrade && !libraryReadOnly() && !materialGrade->Validate(this, veskSystemData(), true)) {
    ignoreValidate = false;
    return;
  }
  if (SaveLibraryAtOK()) accept();
}

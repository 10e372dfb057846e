/*
 * Shows the stud rules of one wall face on three tabs and writes edits straight into those rules,
 * so OK has nothing left to apply and Cancel has to undo. The caller sets the wall and its rules
 * first; InitialiseControls then streams copies of the rules and of the plan's defaults and fills
 * the widgets. Check boxes and radio buttons write when toggled, number fields when they are left,
 * and Initialising mutes the toggles while code fills them. A toggle that decides what may be
 * edited runs EnableControls. On a result other than Accepted, done reads the streamed copies
 * back.
 */
#include "VeskBracingWallStudRulesEditor.h"

#include <QCursor>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QShowEvent>
#include <QVBoxLayout>

#include "VeskBracingJunction.h"
#include "VeskBracingModel.h"
#include "VeskBracingModelSystemData.h"
#include "VeskBracingNoggingRulesEditor.h"
#include "VeskBracingWallData.h"
#include "VeskBracingWallStudRules.h"
#include "VeskCellGrid.h"
#include "VeskModel.h"
#include "VeskNumberEntry.h"
#include "VeskStream.h"
#include "VeskStudRuleRules.h"
#include "VeskStudRulesEditorParts.h"
#include "VeskSystemData.h"
#include "VeskWallEditRules.h"

// Builds the widgets first and connects them last. No rules exist yet: p_Rules stays null until
// setWallStudRules, so the handlers look it up when a signal arrives and test it for null.
TFormVeskBracingWallStudRulesEditor::TFormVeskBracingWallStudRulesEditor(QWidget* parent)
    : TFormVeskBaseEditor(parent) {
  // Cancel takes no focus: a field it would leave tells nothing.
  btnCancel->setFocusPolicy(Qt::NoFocus);
  setObjectName(QStringLiteral("FormVeskBracingWallStudRulesEditor"));
  helpKeyword = QStringLiteral("Wall_Stud_Rules_Editor");
  auto* v = new QVBoxLayout(PanelMain);
  pcRules = new QTabWidget(PanelMain);
  v->addWidget(pcRules, 1);

  auto* general = new QWidget(pcRules);
  auto* g = new QGridLayout(general);
  chbApply = new QCheckBox(QStringLiteral("Apply studs"), general);
  chbApply->setObjectName(QStringLiteral("chbApply"));
  chbApplyGeneral = new QCheckBox(QStringLiteral("Apply general"), general);
  chbApplyGeneral->setObjectName(QStringLiteral("chbApplyGeneral"));
  chbApplyTopPlate = new QCheckBox(QStringLiteral("Apply top plate"), general);
  chbApplyBottomPlate = new QCheckBox(QStringLiteral("Apply bottom plate"), general);
  ebStartDistance = new QLineEdit(general);
  ebStartDistance->setObjectName(QStringLiteral("ebStartDistance"));
  ebSpacing = new QLineEdit(general);
  ebSpacing->setObjectName(QStringLiteral("ebSpacing"));
  lbStartDistanceUnit = new QLabel(QStringLiteral("(mm)"), general);
  lbSpacingUnit = new QLabel(QStringLiteral("(mm)"), general);
  QGroupBox* number = NewNumberOfBox(general, rbFillIn, rbUser, sebNumberOf);
  gbNumberOf = number;
  chbAddStartItem = new QCheckBox(QStringLiteral("Add start stud"), general);
  chbAddEndItem = new QCheckBox(QStringLiteral("Add end stud"), general);
  chbEqualCommonStuds = new QCheckBox(QStringLiteral("Equal common studs"), general);
  g->addWidget(chbApply, 0, 0, 1, 3);
  g->addWidget(chbApplyGeneral, 1, 0, 1, 3);
  g->addWidget(new QLabel(QStringLiteral("Start distance"), general), 2, 0);
  g->addWidget(ebStartDistance, 2, 1);
  g->addWidget(lbStartDistanceUnit, 2, 2);
  g->addWidget(new QLabel(QStringLiteral("Spacing"), general), 3, 0);
  g->addWidget(ebSpacing, 3, 1);
  g->addWidget(lbSpacingUnit, 3, 2);
  g->addWidget(number, 4, 0, 1, 3);
  g->addWidget(chbAddStartItem, 5, 0, 1, 3);
  g->addWidget(chbAddEndItem, 6, 0, 1, 3);
  g->addWidget(chbEqualCommonStuds, 7, 0, 1, 3);
  g->addWidget(chbApplyTopPlate, 8, 0, 1, 3);
  g->addWidget(chbApplyBottomPlate, 9, 0, 1, 3);
  g->setRowStretch(10, 1);
  pcRules->addTab(general, QStringLiteral("General"));
  FrameNogging = new TFrameVeskBracingNoggingRulesEditor(pcRules);
  pcRules->addTab(FrameNogging, QStringLiteral("Nogging"));
  sgJunctions = new TVeskCellGrid(pcRules);
  sgJunctions->setObjectName(QStringLiteral("sgJunctions"));
  // Column 0 holds the row number, 1 the wall's description, 2 to 5 the four faces in the order of
  // AllWallFaces.
  sgJunctions->SetColumns(6);
  sgJunctions->SetNumbered(true);
  pcRules->addTab(sgJunctions, QStringLiteral("Junction"));

  // Beside OK.
  auto* row = new QHBoxLayout;
  btnCopyTo = new QPushButton(QStringLiteral("Copy to"), PanelMain);
  btnCopyTo->setObjectName(QStringLiteral("btnCopyTo"));
  btnSaveDefaults = new QPushButton(QStringLiteral("Defaults"), PanelMain);
  btnSaveDefaults->setObjectName(QStringLiteral("btnSaveDefaults"));
  btnSaveDefaults->setToolTip(QStringLiteral("Save these rules as the defaults"));
  btnLoadDefaults = new QPushButton(QStringLiteral("Defaults"), PanelMain);
  btnLoadDefaults->setObjectName(QStringLiteral("btnLoadDefaults"));
  btnLoadDefaults->setToolTip(QStringLiteral("Load the default rules"));
  for (QPushButton* b : {btnCopyTo, btnSaveDefaults, btnLoadDefaults}) {
    // Otherwise Enter in a number field could press one of these buttons, as a QDialog hands Enter
    // to an auto-default button.
    b->setAutoDefault(false);
    row->addWidget(b);
  }
  row->addStretch(1);
  v->addLayout(row);
  ppmCopyTo = NewCopyToMenu(this, [this](WallPlaneTypeSet face) { CopyTo(face); });

  // Pass enables as true only for a rule that WallStudEnables reads; the others get an empty
  // function, which BindRuleCheck skips.
  auto check = [this](QCheckBox* box, void (VeskBracingWallStudRulesClass::*set)(bool), bool enables) {
    BindRuleCheck<VeskBracingWallStudRulesClass>(
        box, [this] { return p_Rules; }, set, [this] { return Initialising; },
        enables ? std::function<void()>([this] { EnableControls(); }) : std::function<void()>());
  };
  check(chbApply, &VeskBracingWallStudRulesClass::setApply, true);
  check(chbApplyGeneral, &VeskBracingWallStudRulesClass::setApplyGeneral, true);
  check(chbApplyTopPlate, &VeskBracingWallStudRulesClass::setApplyTopPlate, false);
  check(chbApplyBottomPlate, &VeskBracingWallStudRulesClass::setApplyBottomPlate, false);
  check(chbAddStartItem, &VeskBracingWallStudRulesClass::setAddStartItem, false);
  check(chbAddEndItem, &VeskBracingWallStudRulesClass::setAddEndItem, false);
  check(chbEqualCommonStuds, &VeskBracingWallStudRulesClass::setEqualCommonStuds, false);
  // One connection covers both radio buttons: they exclude each other within their box, so
  // choosing "User" toggles "Fill in" off. The number spin is enabled only in the "User" state,
  // hence EnableControls.
  connect(rbFillIn, &QRadioButton::toggled, this, [this](bool on) {
    if (Initialising || !p_Rules) return;
    p_Rules->setFillIn(on);
    EnableControls();
  });
  connect(sebNumberOf, &QSpinBox::editingFinished, this, [this] {
    if (p_Rules) p_Rules->setNumberOf(sebNumberOf->value());
  });
  connect(ebSpacing, &QLineEdit::editingFinished, this, [this] { LeaveSpacing(); });
  // textEdited comes from typing only, not from setText, so filling the field does not colour it.
  // Nothing is stored until the field is left.
  connect(ebSpacing, &QLineEdit::textEdited, this,
          [this] { ColourNumberEntry(ebSpacing, StudSpacingRule(), veskSystemData()); });
  connect(ebStartDistance, &QLineEdit::editingFinished, this, [this] { LeaveStartDistance(); });
  connect(ebStartDistance, &QLineEdit::textEdited, this, [this] {
    std::int32_t d = 0;
    ShowEditErrorState(ebStartDistance, !ReadVeskWholeNumber(ebStartDistance->text().trimmed(), d) || d < 0,
                       veskSystemData());
  });
  connect(btnCopyTo, &QPushButton::clicked, this, [this] { ppmCopyTo->popup(QCursor::pos()); });
  connect(btnSaveDefaults, &QPushButton::clicked, this, [this] { SaveDefaults(); });
  connect(btnLoadDefaults, &QPushButton::clicked, this, [this] { LoadDefaults(); });
  // Connected after the tabs are added, because the first addTab already changes the current page
  // and the handler needs FrameNogging.
  connect(pcRules, &QTabWidget::currentChanged, this, [this] { FrameNogging->ShowFrame(); });
  // Grid rows count from 0 and junctions from 1, so row 0 is GetJunction(1). A tick is written to
  // the rule before it is accepted.
  sgJunctions->SetCellCheck([this](const TVeskCellEdit& e) {
    VeskBracingJunctionClass* j =
        p_Rules && e.Row < p_Rules->numberOfJunctions() ? p_Rules->GetJunction(e.Row + 1) : nullptr;
    // Column 2 is the first face and column 5 the fourth. Columns 0 and 1 are no faces, and a
    // junction without a row for the face has nothing to store the tick in; both are refused.
    VeskBracingJunctionRowClass* r = j && e.Column >= 2 ? j->FindJunctionRow(AllWallFaces()[e.Column - 2]) : nullptr;
    if (!r) return TVeskCellVerdict::Refuse();
    r->setApply(e.Checked);
    return TVeskCellVerdict::Accept();
  });
  resize(520, 560);
}

// Defined here, where the snapshot and stream types are complete: the unique_ptr members need that
// to delete them, and the header only declares the types.
TFormVeskBracingWallStudRulesEditor::~TFormVeskBracingWallStudRulesEditor() = default;

// Null when the job has no bracing model or is of another kind; callers test the result before
// use.
VeskBracingModelClass* TFormVeskBracingWallStudRulesEditor::model() const {
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  return job ? dynamic_cast<VeskBracingModelClass*>(job->bracingModel()) : nullptr;
}

// Call after setWallData and setWallStudRules, since both the snapshot and the fill read them. The
// snapshot comes before anything the user can change.
void TFormVeskBracingWallStudRulesEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  // Every face's rules and the plan's defaults as they are now: Cancel
  // takes back the edits, the copies and a save of the defaults.
  p_Snapshot = std::make_unique<VeskStudRulesSnapshot>(p_Wall);
  // done leaves this stream in place, so one from an earlier opening is dropped here; otherwise
  // Cancel could bring back outdated defaults.
  p_Defaults.reset();
  if (VeskBracingModelClass* m = model(); m && m->bracingModelSystemData()) {
    VeskBracingModelSystemDataClass* s = m->bracingModelSystemData();
    // Kept apart from the stream because SaveDefaults also turns this flag on. If it was off at
    // opening, Cancel turns it off again.
    p_DefaultsSet = s->defaultRulesSet();
    if (s->defaultWallStudRules()) {
      p_Defaults = std::make_unique<VeskMemoryStream>();
      s->defaultWallStudRules()->SaveIt(*p_Defaults);
    }
  }
  p_Copied = false;
  FillControls();
  pcRules->setCurrentIndex(0);
}

// Also runs in the middle of a session, from LoadDefaults, so the earlier Initialising is kept and
// put back at the end instead of simply being cleared.
void TFormVeskBracingWallStudRulesEditor::FillControls() {
  const bool was = Initialising;
  // setChecked emits toggled. Without this the handlers would write back into the rules and run
  // EnableControls while half the widgets still show old values.
  Initialising = true;
  // Without rules the face serves only the title and the "Copy to" menu.
  const WallPlaneTypeSet face = p_Rules ? p_Rules->wallPlaneType() : wpt_FrontOut;
  setWindowTitle(QStringLiteral("Wall stud rules editor (") + WallFaceName(face) + QStringLiteral(")"));
  if (p_Rules) {
    chbApply->setChecked(p_Rules->apply());
    chbApplyGeneral->setChecked(p_Rules->applyGeneral());
    chbApplyTopPlate->setChecked(p_Rules->applyTopPlate());
    chbApplyBottomPlate->setChecked(p_Rules->applyBottomPlate());
    chbAddStartItem->setChecked(p_Rules->addStartItem());
    chbAddEndItem->setChecked(p_Rules->addEndItem());
    chbEqualCommonStuds->setChecked(p_Rules->equalCommonStuds());
    rbFillIn->setChecked(p_Rules->fillIn());
    // Needed as well as the line above: Qt ignores setChecked(false) on the checked button of an
    // exclusive group, so going from "Fill in" to "User" works only by checking "User".
    rbUser->setChecked(!p_Rules->fillIn());
    ebStartDistance->setText(QString::number(p_Rules->startDistance()));
    ebSpacing->setText(QString::number(p_Rules->spacing()));
    sebNumberOf->setValue(p_Rules->numberOf());
  }
  FrameNogging->setNoggingRules(p_Rules ? p_Rules->noggingRules() : nullptr);
  FrameNogging->InitialiseData(veskJob(), veskModel(), veskSystemData());
  ShowCopyToFaces(ppmCopyTo, p_Wall, face);
  FillJunctions();
  EnableControls();
  Initialising = was;
}

void TFormVeskBracingWallStudRulesEditor::FillJunctions() {
  sgJunctions->SetHeading(1, QStringLiteral("From wall"));
  // Must keep the order of AllWallFaces, since the cells below and the cell check find the face by
  // column number alone.
  const char* heads[] = {"Front out", "Front In", "Back In", "Back out"};
  for (int c = 0; c < 4; ++c) {
    sgJunctions->SetHeading(c + 2, QLatin1String(heads[c]));
    sgJunctions->SetColumnWidthPx(c + 2, 60);
  }
  sgJunctions->SetColumnWidthPx(0, 25);
  sgJunctions->SetStretchColumn(1);
  const int n = p_Rules ? p_Rules->numberOfJunctions() : 0;
  sgJunctions->SetDataRowCount(n);
  for (int r = 0; r < n; ++r) {
    const VeskBracingJunctionClass* j = p_Rules->GetJunction(r + 1);
    sgJunctions->SetReadOnlyCell(r, 1, j->wallDescription());
    for (int c = 0; c < 4; ++c) {
      // A face without a row gets an empty cell rather than an unticked box, matching the cell
      // check, which refuses a tick there.
      if (const VeskBracingJunctionRowClass* row = j->FindJunctionRow(AllWallFaces()[c]))
        sgJunctions->SetCheckCell(r, c + 2, row->apply());
      else
        sgJunctions->ClearCell(r, c + 2);
    }
  }
}

// Derives the enabled state afresh from the rules, so the order of earlier toggles does not
// matter. chbApply is left out on purpose of the switch: it has to stay usable to turn the rest on
// again.
void TFormVeskBracingWallStudRulesEditor::EnableControls() {
  const WallStudRuleEnables e = WallStudEnables(p_Rules);
  for (QWidget* w : std::initializer_list<QWidget*>{ebStartDistance, lbStartDistanceUnit, ebSpacing, lbSpacingUnit,
                                                    gbNumberOf, chbAddStartItem, chbAddEndItem, chbEqualCommonStuds,
                                                    chbApplyTopPlate, chbApplyBottomPlate})
    w->setEnabled(e.general);
  sebNumberOf->setEnabled(e.numberOf);
  chbApplyGeneral->setEnabled(e.applyGeneral);
  sgJunctions->setEnabled(e.junctions);
  FrameNogging->setEditState(e.nogging);
  const VeskBracingModelClass* m = model();
  // Loading depends on the plan's flag, not on this face, so it stays possible even while "Apply
  // studs" is off.
  btnLoadDefaults->setEnabled(m && m->bracingModelSystemData() && m->bracingModelSystemData()->defaultRulesSet());
}

// Writes only a number the rule takes. With 600 stored, an entry of 15 lies below the lower limit
// of 20, so 600 stays in the rules.
void TFormVeskBracingWallStudRulesEditor::LeaveSpacing() {
  if (!p_Rules) return;
  std::int32_t value = 0;
  if (LeaveRuleField(*this, ebSpacing, StudSpacingRule(), p_Rules->spacing(), value)) p_Rules->setSpacing(value);
}

void TFormVeskBracingWallStudRulesEditor::LeaveStartDistance() {
  if (!p_Rules) return;
  std::int32_t d = 0;
  // Below 0 is marked, not refused; what is not a number keeps the stored value.
  if (ReadVeskWholeNumber(ebStartDistance->text().trimmed(), d))
    p_Rules->setStartDistance(d);
  else
    ebStartDistance->setText(QString::number(p_Rules->startDistance()));
  // Tests the stored value, not the text. After -50 the rules hold -50 and the field is marked;
  // after "abc" the old value is back and decides the mark.
  ShowEditErrorState(ebStartDistance, p_Rules->startDistance() < 0, veskSystemData());
}

// Copies between the wall's own rules. Edits made here are already in them, apart from a number
// field that has not been left yet.
void TFormVeskBracingWallStudRulesEditor::CopyTo(WallPlaneTypeSet face) {
  if (!p_Wall || !p_Rules || face == p_Rules->wallPlaneType()) return;
  // The menu hides faces the wall type lacks, but this method is public, so the same list is
  // tested again.
  if (!StudRulesCopyFaces(p_Wall->wallType(), p_Rules->wallPlaneType()).contains(face)) return;
  p_Wall->CopyStudRule(p_Rules->wallPlaneType(), face);
  p_Copied = true;
}

// Overwrites the plan's default rules at once, not at OK; done reverses it from p_Defaults and
// p_DefaultsSet.
void TFormVeskBracingWallStudRulesEditor::SaveDefaults() {
  VeskBracingModelClass* m = model();
  VeskBracingModelSystemDataClass* s = m ? m->bracingModelSystemData() : nullptr;
  if (!p_Rules || !s || !s->defaultWallStudRules()) return;
  p_Rules->PasteDefaultPropertiesTo(s->defaultWallStudRules());
  s->setDefaultRulesSet(true);
  // The flag has just been set, so "Load the default rules" becomes available without reopening.
  EnableControls();
}

// Needs the flag as well as the object: default rules may exist that nobody has saved yet.
void TFormVeskBracingWallStudRulesEditor::LoadDefaults() {
  VeskBracingModelClass* m = model();
  VeskBracingModelSystemDataClass* s = m ? m->bracingModelSystemData() : nullptr;
  if (!p_Rules || !s || !s->defaultRulesSet() || !s->defaultWallStudRules()) return;
  s->defaultWallStudRules()->PasteDefaultPropertiesTo(p_Rules);
  // The paste changed the rules behind the widgets, so they are all read again.
  FillControls();
}

void TFormVeskBracingWallStudRulesEditor::showEvent(QShowEvent* event) {
  TFormVeskBaseEditor::showEvent(event);
  FrameNogging->ShowFrame();
}

// Undoes the session before the base class closes the dialog, while the snapshot and the model are
// still at hand.
void TFormVeskBracingWallStudRulesEditor::done(int result) {
  // Set first, because LeaveRuleField reads it: a field that loses focus during closing then shows
  // no message.
  ignoreValidate = true;
  if (result != QDialog::Accepted) {
    if (p_Snapshot) p_Snapshot->Restore();
    VeskBracingModelClass* m = model();
    if (VeskBracingModelSystemDataClass* s = m ? m->bracingModelSystemData() : nullptr) {
      // Reads the stream back into the same object instead of replacing it, so pointers to the
      // default rules stay valid.
      if (p_Defaults && s->defaultWallStudRules()) s->defaultWallStudRules()->RestoreItUndoRedo(*p_Defaults);
      s->setDefaultRulesSet(p_DefaultsSet);
    }
    // The copies have been taken back, so copyStudRules must not report them to the caller.
    p_Copied = false;
  }
  // The snapshot holds plain pointers to the wall's rules, so it is not kept beyond the session.
  p_Snapshot.reset();
  TFormVeskBaseEditor::done(result);
}

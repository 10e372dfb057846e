// The footing editor's entries: what each records (one command on the
// module's undo controller, old value before and value read back after),
// what each sets on the footing or its model, and what follows.
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextEdit>

#include "DodeDizuInputEditor.h"
#include "DodeDizuMember.h"
#include "DodeDizuModel.h"
#include "DodeDizuSoil.h"
#include "DodeDizuEditBooleanCommand.h"
#include "DodeDizuEditDoubleCommand.h"
#include "DodeDizuEditIntegerCommand.h"
#include "FootEditCommandTarget.h"
#include "DodeDizuEditStringCommand.h"
#include "VeskAddictSpellEdit.h"
#include "VeskCommonEditIntegerCommand.h"
#include "VeskCommonEditStringCommand.h"
#include "VeskCompModel.h"
#include "VeskEditControls.h"
#include "VeskMemberSchedule.h"
#include "VeskModel.h"
#include "VeskNoteLineBreaks.h"
#include "VeskNumberEntry.h"
#include "VeskSystemData.h"
#include "VeskUndoRedoEditType.h"

namespace {

// The kinds of the spin edits' commands.
VeskUndoRedoEditTypeSet FootSpinKind(const TFrameDodeDizuInputEditor& e, const QSpinBox* spin) {
  if (spin == e.sebFoundingDepth) return uret_FootFoundingDepth;
  if (spin == e.sebFootingDepth) return uret_FootFootingDepth;
  if (spin == e.sebUpStand) return uret_FootUpStand;
  if (spin == e.sebMinBredth) return uret_FootMinBredth;
  if (spin == e.sebMinWidth) return uret_FootMinWidth;
  if (spin == e.sebDisturbedSoilDepth) return uret_FootDisturbedSoilDepth;
  if (spin == e.sebOverBurdenHeight) return uret_FootOverBurdenHeight;
  return uret_FootNumberOfMembers;
}

// A mark's concrete unit weight keeps to the range of the footing
// settings' default (10 to 30 kN/m3): a near-zero weight would drop the
// footing's own weight from its bearing check. An added uplift load up to
// 100000 kN.
const TVeskNumberRule& FootMassRule() {
  static const TVeskNumberRule rule = TVeskNumberRule::Between(QStringLiteral("Mass of concrete"), 10, 30);
  return rule;
}
const TVeskNumberRule& FootUpliftRule() {
  static const TVeskNumberRule rule = TVeskNumberRule::Between(QStringLiteral("Additional uplift load"), 0, 100000);
  return rule;
}
}  // namespace

const TVeskNumberRule& TFrameDodeDizuInputEditor::RuleOf(QLineEdit* edit) const {
  return edit == ebMassOfConcrete ? FootMassRule() : FootUpliftRule();
}

void TFrameDodeDizuInputEditor::ConnectEntries() {
  for (QSpinBox* spin : {sebFoundingDepth, sebFootingDepth, sebUpStand, sebMinBredth, sebMinWidth,
                         sebDisturbedSoilDepth, sebOverBurdenHeight, sebNumberOfMembers}) {
    connect(spin, &QSpinBox::valueChanged, this, [this, spin] { sebUpDownClick(spin); });
    connect(spin, &QSpinBox::editingFinished, this, [this, spin] { sebExit(spin); });
  }
  connect(sebFoundingDepth->findChild<QLineEdit*>(), &QLineEdit::textEdited, this, [this] {
    p_DimensionChanged = true;
  });
  for (QLineEdit* edit : {ebMassOfConcrete, ebAdditionalUpLift}) {
    connect(edit, &QLineEdit::textEdited, this,
            [this, edit] { ColourNumberEntry(edit, RuleOf(edit), settings()); });
    connect(edit, &QLineEdit::editingFinished, this, [this, edit] { ebExit(edit); });
  }
  for (QRadioButton* rb : {rbLimitState, rbWorkingStress, rbCircle, rbSquare, rbRectangle, rbStrip, rbDepth, rbWidth,
                           rbFoundingDepth, rbBearingArea})
    connect(rb, &QRadioButton::clicked, this, [this, rb] { rbClick(rb); });
  for (QCheckBox* box : {chbIncludeWt, chbCheckSkinFriction, chbCheckAsLateral, chbCheckForUplift, chbAutoSelect})
    connect(box, &QCheckBox::clicked, this, [this, box] { chbClick(box); });
  connect(cbSoilType, &QComboBox::activated, this, [this] { cbSoilTypeChange(); });
  connect(cbScheduleName, &QComboBox::activated, this, [this] { cbScheduleNameChange(); });
}

bool TFrameDodeDizuInputEditor::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
    auto* w = qobject_cast<QWidget*>(watched);
    const bool in = event->type() == QEvent::FocusIn;
    if (auto* spin = qobject_cast<QSpinBox*>(watched); spin && in) sebEnter(spin);
    if (watched == cbDescription && !in) cbDescriptionExit();
    if (watched == rebNotes && !in) rebNotesExit();
    if (QLabel* label = unitLabels.value(w)) {
      TFocusLook look;
      look.ShowFocusColor = settings() && settings()->systemData.ShowFocusColor;
      HighlightControlLabel(w, label, in, look);
    }
  }
  return TFrameVeskInputEditor::eventFilter(watched, event);
}

// ---- spin edits ----

double TFrameDodeDizuInputEditor::SpinProperty(QSpinBox* spin) const {
  const DodeDizuMemberClass* m = currentFootMember();
  if (!m) return 0;
  if (spin == sebFoundingDepth) return m->foundingDepth();
  if (spin == sebFootingDepth) return m->footingDepth();
  if (spin == sebUpStand) return m->upStand();
  if (spin == sebMinBredth) return m->minBredth();
  if (spin == sebMinWidth) return m->minWidth();
  if (spin == sebDisturbedSoilDepth) return m->disturbedSoilDepth();
  if (spin == sebOverBurdenHeight) return m->overBurdenHeight();
  return m->numberOf();
}

void TFrameDodeDizuInputEditor::SetSpinProperty(QSpinBox* spin, double value) {
  DodeDizuMemberClass* m = currentFootMember();
  if (!m) return;
  if (spin == sebFoundingDepth) m->setFoundingDepth(value);
  else if (spin == sebFootingDepth) m->setFootingDepth(value);
  else if (spin == sebUpStand) m->setUpStand(value);
  else if (spin == sebMinBredth) m->setMinBredth(value);
  else if (spin == sebMinWidth) m->setMinWidth(value);
  else if (spin == sebDisturbedSoilDepth) m->setDisturbedSoilDepth(value);
  else if (spin == sebOverBurdenHeight) m->setOverBurdenHeight(value);
  else m->setNumberOf(std::int32_t(value));
}

TVeskSpinEditRecorder::Hooks TFrameDodeDizuInputEditor::SpinRecorderHooks() {
  // Only the footing's own spin edits are handed to the recorder.
  return {[this](QAbstractSpinBox* spin) { return SpinProperty(static_cast<QSpinBox*>(spin)); },
          [this](QAbstractSpinBox* spin, double value) { SetSpinProperty(static_cast<QSpinBox*>(spin), value); },
          [this](QAbstractSpinBox* spin, double undoValue, double value) {
            RecordSpinChange(static_cast<QSpinBox*>(spin), undoValue, value);
          }};
}

void TFrameDodeDizuInputEditor::sebEnter(QSpinBox* spin) {
  DodeDizuMemberClass* m = currentFootMember();
  if (!m) return;
  p_SpinRecorder.Enter(spin);
  p_EnteredFoundingDepth = m->foundingDepth();
  p_EnteredFootingDepth = m->footingDepth();
}

void TFrameDodeDizuInputEditor::AfterSpinChange(QSpinBox* spin) {
  if (spin == sebFoundingDepth || spin == sebFootingDepth) RefreshDepthEntries();
  const bool floating = spin != sebDisturbedSoilDepth && spin != sebOverBurdenHeight;
  Recalculate();
  if (floating) RefreshFloatingMarkViewerData();
}

void TFrameDodeDizuInputEditor::sebUpDownClick(QSpinBox* spin) {
  if (!CanEditEntries() || currentFootMember()->locked()) return;
  p_DimensionChanged = false;
  p_SpinRecorder.Click(spin);
  AfterSpinChange(spin);
}

void TFrameDodeDizuInputEditor::sebExit(QSpinBox* spin) {
  DodeDizuMemberClass* m = currentFootMember();
  if (!m || p_IgnoreNotifyEvent || m->locked()) return;
  if (!p_SpinRecorder.Leave(spin)) return;
  p_EnteredFoundingDepth = m->foundingDepth();
  p_EnteredFootingDepth = m->footingDepth();
  AfterSpinChange(spin);
}

void TFrameDodeDizuInputEditor::RecordSpinChange(QSpinBox* spin, double undoValue, double value) {
  DodeDizuMemberClass* m = currentFootMember();
  if (!m) return;
  const VeskUndoRedoEditTypeSet kind = FootSpinKind(*this, spin);
  if (spin == sebNumberOfMembers) {
    auto* command = undoController().DoCommand(std::make_unique<DodeDizuEditIntegerCommand>(jobModel(), kind),
                                               undoLimit());
    command->SetUndoValue(std::int32_t(qRound(undoValue)));
    m->setNumberOf(std::int32_t(qRound(value)));
    command->SetRedoValue(m->numberOf());
    return;
  }
  auto* command =
      undoController().DoCommand(std::make_unique<DodeDizuEditDoubleCommand>(jobModel(), kind), undoLimit());
  command->SetUndoValue(undoValue);
  const bool depth = spin == sebFoundingDepth || spin == sebFootingDepth;
  if (depth) command->SetUndoDepths(p_EnteredFoundingDepth, p_EnteredFootingDepth);
  SetSpinProperty(spin, value);
  command->SetRedoValue(SpinProperty(spin));
  if (depth) command->SetRedoDepths(m->foundingDepth(), m->footingDepth());
}

// ---- real edits ----

void TFrameDodeDizuInputEditor::ebExit(QLineEdit* edit) {
  DodeDizuMemberClass* m = currentFootMember();
  if (!m || p_IgnoreNotifyEvent || m->locked()) return;
  const bool mass = edit == ebMassOfConcrete;
  const double stored = mass ? m->massOfConcrete() : m->addUpliftLoad();
  TVeskEntryTeller teller;
  teller.owner = this;
  teller.settings = settings();
  teller.helpKeyword = helpKeyword;
  double value = stored;
  const auto exit =
      LeaveNumberEntry(edit, RuleOf(edit), stored, QString::number(stored, 'f', 2), teller, value);
  if (exit != TVeskNumberRule::Exit::Accepted) return;
  auto* command = undoController().DoCommand(
      std::make_unique<DodeDizuEditDoubleCommand>(jobModel(), mass ? uret_FootMassOfConcrete : uret_FootAddUpliftLoad),
      undoLimit());
  command->SetUndoValue(stored);
  if (mass)
    m->setMassOfConcrete(value);
  else
    m->setAddUpliftLoad(value);
  const double now = mass ? m->massOfConcrete() : m->addUpliftLoad();
  command->SetRedoValue(now);
  edit->setText(QString::number(now, 'f', 2));
  Recalculate();
}

// ---- radio buttons and check boxes ----

void TFrameDodeDizuInputEditor::rbClick(QRadioButton* button) {
  DodeDizuMemberClass* m = currentFootMember();
  DodeDizuModelClass* model = footModel();
  if (!m || !model || p_IgnoreNotifyEvent) return;
  if (button == rbLimitState || button == rbWorkingStress) {
    auto* command = undoController().DoCommand(
        std::make_unique<DodeDizuEditIntegerCommand>(jobModel(), uret_FootMarkDesignMethod), undoLimit());
    command->SetUndoValue(qint32(model->markDesignMethod()));
    foot_edit_command::ChangeFootDesignMethod(jobModel(), *model,
                                              rbWorkingStress->isChecked() ? dmt_PermissibleStress : dmt_LimitState);
    command->SetRedoValue(qint32(model->markDesignMethod()));
  } else if (m->locked()) {
    return;
  } else if (button == rbCircle || button == rbSquare || button == rbRectangle || button == rbStrip) {
    const ElementShapeTypeSet type = button == rbCircle   ? est_Circle
                                     : button == rbSquare ? est_Square
                                     : button == rbRectangle ? est_Rectangle
                                                             : est_Strip;
    auto* command = undoController().DoCommand(
        std::make_unique<DodeDizuEditIntegerCommand>(jobModel(), uret_FootFootingType), undoLimit());
    command->SetUndoValue(qint32(m->footingType()));
    m->setFootingType(type);
    command->SetRedoValue(qint32(m->footingType()));
    SetSpinEditSilently(sebMinBredth, qRound(m->minBredth()));
  } else {
    const bool lock = button == rbDepth || button == rbWidth;
    const VeskUndoRedoEditTypeSet kind = lock ? uret_FootLockDepth : uret_FootModifyDepth;
    auto* command = undoController().DoCommand(std::make_unique<DodeDizuEditBooleanCommand>(jobModel(), kind),
                                               undoLimit());
    command->SetUndoValue(lock ? m->lockDepth() : m->modifyDepth());
    if (lock)
      m->setLockDepth(rbDepth->isChecked());
    else
      m->setModifyDepth(rbFoundingDepth->isChecked());
    command->SetRedoValue(lock ? m->lockDepth() : m->modifyDepth());
  }
  EnableControls();
  Recalculate();
  RefreshFloatingMarkViewerData();
}

void TFrameDodeDizuInputEditor::chbClick(QCheckBox* box) {
  DodeDizuMemberClass* m = currentFootMember();
  if (!m || p_IgnoreNotifyEvent || m->locked()) return;
  const bool on = box->isChecked();
  VeskUndoRedoEditTypeSet kind = uret_FootAutoSelect;
  bool before = m->autoSelect();
  if (box == chbIncludeWt) kind = uret_FootIncludeWtFooting, before = m->includeWtFooting();
  if (box == chbCheckSkinFriction) kind = uret_FootCheckSkinFriction, before = m->checkSkinFriction();
  if (box == chbCheckAsLateral) kind = uret_FootCheckAsLateral, before = m->checkAsLateral();
  if (box == chbCheckForUplift) kind = uret_FootCheckForUpLift, before = m->checkForUpLift();
  auto* command =
      undoController().DoCommand(std::make_unique<DodeDizuEditBooleanCommand>(jobModel(), kind), undoLimit());
  command->SetUndoValue(before);
  bool after = on;
  if (box == chbIncludeWt) m->setIncludeWtFooting(on), after = m->includeWtFooting();
  else if (box == chbCheckSkinFriction) m->setCheckSkinFriction(on), after = m->checkSkinFriction();
  else if (box == chbCheckAsLateral) m->setCheckAsLateral(on), after = m->checkAsLateral();
  else if (box == chbCheckForUplift) m->setCheckForUpLift(on), after = m->checkForUpLift();
  else m->setAutoSelect(on), after = m->autoSelect();
  command->SetRedoValue(after);
  if (box == chbCheckAsLateral || box == chbCheckForUplift) EnableControls();
  Recalculate();
}

// ---- lists and texts ----

void TFrameDodeDizuInputEditor::cbSoilTypeChange() {
  DodeDizuMemberClass* m = currentFootMember();
  if (!m || p_IgnoreNotifyEvent || m->locked() || cbSoilType->currentIndex() < 0) return;
  auto* soil = static_cast<DodeDizuSoilClass*>(cbSoilType->currentData().value<void*>());
  if (!soil || soil == m->footSoil()) return;
  auto* command = undoController().DoCommand(
      std::make_unique<DodeDizuEditStringCommand>(jobModel(), uret_FootFootSoil), undoLimit());
  command->SetUndoValue(m->footSoil() ? m->footSoilName() : QString());
  m->setFootSoil(soil);
  command->SetRedoValue(m->footSoilName());
  Recalculate();
}

void TFrameDodeDizuInputEditor::cbScheduleNameChange() {
  VeskMemberClass* m = currentMember();
  VeskCommonBaseModelClass* model = moduleModel();
  if (!m || !model || p_IgnoreNotifyEvent || cbScheduleName->currentIndex() < 0) return;
  auto* schedule = static_cast<VeskMemberScheduleClass*>(cbScheduleName->currentData().value<void*>());
  if (!schedule || schedule == m->memberSchedule()) return;
  auto* command = undoController().DoCommand(
      std::make_unique<VeskCommonEditIntegerCommand>(jobModel(), uret_MemberSchedule), undoLimit());
  command->SetUndoValue(m->memberScheduleIndex());
  m->setMemberSchedule(schedule);
  command->SetRedoValue(m->memberScheduleIndex());
  p_VeskMemberSchedule = schedule;
  UpdateMarkListIcons();
  SelectMarkInList(m);
}

bool TFrameDodeDizuInputEditor::CheckSpelling(QString& text) {
  if (p_IgnoreSpellCheck || !settings() || !settings()->systemData.DoSpellCheck) return false;
  const QString checked = SpellCheckTexts(this, {text}, false).value(0, text);
  if (checked == text) return false;
  text = checked;
  return true;
}

void TFrameDodeDizuInputEditor::cbDescriptionExit() {
  VeskMemberClass* m = currentMember();
  if (!m || p_IgnoreNotifyEvent) return;
  QString text = cbDescription->currentText();
  if (text == m->description()) return;
  if (CheckSpelling(text)) cbDescription->setEditText(text);
  auto* command = undoController().DoCommand(
      std::make_unique<VeskCommonEditStringCommand>(jobModel(), uret_Description), undoLimit());
  command->SetUndoValue(m->description());
  m->setDescription(text);
  command->SetRedoValue(m->description());
  RefreshFloatingMarkViewerData();
}

void TFrameDodeDizuInputEditor::rebNotesExit() {
  VeskMemberClass* m = currentMember();
  if (!m || p_IgnoreNotifyEvent) return;
  QString plain = GetRichEditText(rebNotes);
  if (EncodeNoteLineBreaks(plain) == m->note()) return;
  if (CheckSpelling(plain)) {
    const QSignalBlocker b(rebNotes);
    rebNotes->setPlainText(plain);
  }
  const QString text = EncodeNoteLineBreaks(plain);
  if (text == m->note()) return;
  auto* command =
      undoController().DoCommand(std::make_unique<VeskCommonEditStringCommand>(jobModel(), uret_Note), undoLimit());
  command->SetUndoValue(m->note());
  m->setNote(text);
  command->SetRedoValue(m->note());
  DrawResults();
}

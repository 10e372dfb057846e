/*
 * Holds the doubler plate and stiffener frames and the helpers they share for spin edits and the
 * yield stress entry. Both constructors wire their controls through WatchSpin and
 * WatchYieldStress, and both RefreshControls fill the spins through FillSpins while
 * p_IgnoreNotifyEvent is on. Spin changes travel by focus events and valueChanged to the recorder
 * p_Spin, which works on p_Edits through hooks; flags and the yield stress go to p_Edits directly.
 * The stiffener frame also drives a nested weld frame and passes its member, undo controller and
 * callback on to it.
 */
#include "ZoziRuvururReinforcementEditors.h"

#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "VeskEditControls.h"
#include "ZoziRuvururWeldDataEditor.h"

namespace {

// Enter and leave of a spin edit go to the shared recorder.
void SpinFocus(TVeskSpinEditRecorder& recorder, QObject* watched, QEvent* event) {
  // The filter sees many kinds of event, and those other than focus changes fall through. Nothing
  // is consumed, so the caller still forwards the event to its base class.
  auto* spin = qobject_cast<QSpinBox*>(watched);
  if (!spin) return;
  if (event->type() == QEvent::FocusIn) recorder.Enter(spin);
  if (event->type() == QEvent::FocusOut) recorder.Leave(spin);
}

// recorder and guard are kept by reference and used long after this call, so both must be members
// of owner or live as long. guard has to be a reference: a copied bool would hold its value from
// construction and never see a refresh begin.
void WatchSpin(QWidget* owner, QSpinBox* spin, TVeskSpinEditRecorder& recorder, const bool& guard) {
  spin->installEventFilter(owner);
  QObject::connect(spin, qOverload<int>(&QSpinBox::valueChanged), owner, [spin, &recorder, &guard] {
    if (!guard) recorder.Click(spin);
  });
}

// The yield stress entry: coloured while typed, read on leaving, the
// stored value shown again.
void WatchYieldStress(TFrameVeskBaseEmptyEditor* owner, QLineEdit* edit, std::function<TVeskNumberRule()> rule,
                      std::function<void(const QString&)> leave, std::function<std::int32_t()> shown) {
  // rule is a function and not a stored rule, so that each keystroke is checked against the limits
  // in force at that moment.
  QObject::connect(edit, &QLineEdit::textEdited, owner,
                   [owner, edit, rule] { ColourNumberEntry(edit, rule(), owner->veskSystemData()); });
  QObject::connect(edit, &QLineEdit::editingFinished, owner, [owner, edit, leave, shown] {
    // leave runs before shown, so the box ends on the value the edits hold after dealing with the
    // text. The error colour is cleared in between.
    leave(edit->text());
    ShowEditErrorState(edit, false, owner->veskSystemData());
    edit->setText(QString::number(shown()));
  });
}

// The spin edits' ranges and the values they show, the fields in order.
template <class Edits, size_t N>
void FillSpins(QSpinBox* const (&spins)[N], const Edits& edits) {
  // The position in the array is the field number, so spins must be listed in the order of
  // Edits::Spin. N is deduced from the array, which therefore has to be passed as an array and not
  // as a pointer.
  for (size_t f = 0; f < N; ++f) {
    int low = 0, high = 0;
    Edits::SpinLimits(typename Edits::Spin(f), low, high);
    // The range is set before the value, which would otherwise be clamped to the old range: under
    // Qt's default 0 to 99, a length of 150 would show as 99. setRange can itself emit
    // valueChanged, so the caller keeps its guard on.
    spins[f]->setRange(low, high);
    const TConnectPartEdits::SpinField field = edits.SpinFieldOf(int(f));
    // A missing field shows 0, or the nearest end of the range if 0 lies outside it.
    SetSpinEditSilently(spins[f], field ? field.get() : 0);
  }
}

}  // namespace

// ---- doubler plate ----

TFrameZoziRuvururDoublerPlateDataEditor::TFrameZoziRuvururDoublerPlateDataEditor(QWidget* parent)
    : TFrameVeskBaseEmptyEditor(parent), p_Spin(p_Edits.SpinHooks([this](QAbstractSpinBox* spin) {
        // 0 is the thickness and 1 the length, the same order as the spins array in
        // RefreshControls. The pointer is compared when the hook is called, after the constructor
        // has set it.
        return spin == sebThickness ? 0 : 1;
      })) {
  auto* form = new QFormLayout(this);
  sebThickness = new QSpinBox(this);
  sebPlateLength = new QSpinBox(this);
  sebPlateLength->setSingleStep(5);
  ebYieldStress = new QLineEdit(QStringLiteral("0"), this);
  chbToApply = new QCheckBox(QStringLiteral("Apply plate"), this);
  form->addRow(QStringLiteral("Thickness"), sebThickness);
  form->addRow(QStringLiteral("Length"), sebPlateLength);
  form->addRow(QStringLiteral("Yield stress"), ebYieldStress);
  form->addRow(chbToApply);
  // The guard is the edits' own flag, so the refresh that raises it mutes both spin edits.
  for (QSpinBox* spin : {sebThickness, sebPlateLength}) WatchSpin(this, spin, p_Spin, p_Edits.p_IgnoreNotifyEvent);
  WatchYieldStress(
      this, ebYieldStress, [this] { return p_Edits.yieldStressRule(); },
      [this](const QString& text) {
        // ignoreValidate can change between refreshes, so the teller takes its current value just
        // before the text is checked.
        p_Edits.teller.silent = ignoreValidate;
        p_Edits.LeaveYieldStress(text);
      },
      [this] { return p_Edits.yieldStressShown(); });
  connect(chbToApply, &QCheckBox::clicked, this, [this](bool on) { p_Edits.SetApplied(on); });
}

bool TFrameZoziRuvururDoublerPlateDataEditor::eventFilter(QObject* watched, QEvent* event) {
  SpinFocus(p_Spin, watched, event);
  return TFrameVeskBaseEmptyEditor::eventFilter(watched, event);
}

void TFrameZoziRuvururDoublerPlateDataEditor::RefreshControls() {
  TFrameVeskBaseEmptyEditor::RefreshControls();
  // Raised before FillSpins and lowered after the last control is set; a return in between would
  // leave spin changes unrecorded.
  p_Edits.p_IgnoreNotifyEvent = true;
  p_Edits.setJobModel(veskModel());
  // The teller is rebuilt at each refresh because the settings and help keyword come from the
  // frame and may differ by then.
  p_Edits.teller = {this, veskSystemData(), helpKeyword, ignoreValidate};
  QSpinBox* const spins[] = {sebThickness, sebPlateLength};
  FillSpins(spins, p_Edits);
  ebYieldStress->setText(QString::number(p_Edits.yieldStressShown()));
  SetCheckBoxSilently(chbToApply, p_Edits.applied() ? Qt::Checked : Qt::Unchecked);
  SetControlsDisplay();
  p_Edits.p_IgnoreNotifyEvent = false;
}

void TFrameZoziRuvururDoublerPlateDataEditor::SetControlsDisplay() {
  for (QWidget* w : std::initializer_list<QWidget*>{sebThickness, sebPlateLength, ebYieldStress, chbToApply})
    EnableEditControl(w, p_Edits.editable());
}

// ---- stiffeners ----

TFrameZoziRuvururStiffenerDataEditor::TFrameZoziRuvururStiffenerDataEditor(QWidget* parent)
    : TFrameVeskBaseEmptyEditor(parent), p_Spin(p_Edits.SpinHooks([this](QAbstractSpinBox* spin) {
        // 0 is the outstand and 1 the thickness, matching the order in which RefreshControls
        // passes them to FillSpins.
        return spin == sebStiffenerPlateDepth ? 0 : 1;
      })) {
  auto* layout = new QVBoxLayout(this);
  gbStiffnerPlate = new QGroupBox(QStringLiteral(" Plate "), this);
  auto* plate = new QGridLayout(gbStiffnerPlate);
  sebStiffenerPlateDepth = new QSpinBox(gbStiffnerPlate);
  sebStiffenerPlateDepth->setSingleStep(5);
  sebStiffenerPlateThicknes = new QSpinBox(gbStiffnerPlate);
  ebStiffenerPlateYieldStress = new QLineEdit(QStringLiteral("0"), gbStiffnerPlate);
  chbApplyTopWeb = new QCheckBox(QStringLiteral("Apply top"), gbStiffnerPlate);
  chbKeepTopWebHorizontal = new QCheckBox(QStringLiteral("horizontal"), gbStiffnerPlate);
  chbApplyDiagonalWeb = new QCheckBox(QStringLiteral("Apply diagonal"), gbStiffnerPlate);
  chbApplyBottomWeb = new QCheckBox(QStringLiteral("Apply bottom"), gbStiffnerPlate);
  chbKeepBottomWebHorizontal = new QCheckBox(QStringLiteral("horizontal"), gbStiffnerPlate);
  plate->addWidget(new QLabel(QStringLiteral("Outstand"), gbStiffnerPlate), 0, 0);
  plate->addWidget(sebStiffenerPlateDepth, 0, 1);
  plate->addWidget(new QLabel(QStringLiteral("Thickness"), gbStiffnerPlate), 1, 0);
  plate->addWidget(sebStiffenerPlateThicknes, 1, 1);
  plate->addWidget(new QLabel(QStringLiteral("Yield stress"), gbStiffnerPlate), 2, 0);
  plate->addWidget(ebStiffenerPlateYieldStress, 2, 1);
  // Each "horizontal" box shares a row with the stiffener it qualifies, top or bottom; the
  // diagonal has none.
  plate->addWidget(chbApplyTopWeb, 3, 0);
  plate->addWidget(chbKeepTopWebHorizontal, 3, 1);
  plate->addWidget(chbApplyDiagonalWeb, 4, 0);
  plate->addWidget(chbApplyBottomWeb, 5, 0);
  plate->addWidget(chbKeepBottomWebHorizontal, 5, 1);
  gbStiffnerWeld = new QGroupBox(QStringLiteral(" Weld "), this);
  FrameZoziRuvururStiffenerWeldDataEditor = new TFrameZoziRuvururWeldDataEditor(gbStiffnerWeld);
  (new QVBoxLayout(gbStiffnerWeld))->addWidget(FrameZoziRuvururStiffenerWeldDataEditor);
  layout->addWidget(gbStiffnerPlate);
  layout->addWidget(gbStiffnerWeld);
  layout->addStretch();
  for (QSpinBox* spin : {sebStiffenerPlateDepth, sebStiffenerPlateThicknes})
    WatchSpin(this, spin, p_Spin, p_Edits.p_IgnoreNotifyEvent);
  WatchYieldStress(
      this, ebStiffenerPlateYieldStress, [] { return TConnectStiffenerEdits::yieldStressRule(); },
      [this](const QString& text) {
        p_Edits.teller.silent = ignoreValidate;
        p_Edits.LeaveYieldStress(text);
      },
      [this] { return p_Edits.yieldStressShown(); });
  // Runs after the boxes exist, as FlagBox reads their pointers. flag is a copy made in each pass,
  // so each handler keeps its own.
  for (int f = TConnectStiffenerEdits::ApplyTop; f <= TConnectStiffenerEdits::KeepBottomHorizontal; ++f) {
    const auto flag = TConnectStiffenerEdits::Flag(f);
    connect(FlagBox(flag), &QCheckBox::clicked, this, [this, flag](bool on) { p_Edits.SetFlag(flag, on); });
  }
}

QCheckBox* TFrameZoziRuvururStiffenerDataEditor::FlagBox(TConnectStiffenerEdits::Flag flag) const {
  // Listed in the order of the Flag values, ApplyTop to KeepBottomHorizontal, which must start at
  // 0 without gaps. A new flag needs its box here and has to fall within the loops' bounds.
  QCheckBox* const boxes[] = {chbApplyTopWeb, chbKeepTopWebHorizontal, chbApplyDiagonalWeb, chbApplyBottomWeb,
                              chbKeepBottomWebHorizontal};
  return boxes[flag];
}

// The weld frame has edits of its own, so it must get the same member or it would go on showing
// the previous one's weld.
void TFrameZoziRuvururStiffenerDataEditor::setVeskMember(ZoziRuvururMemberClass* member) {
  p_Edits.setVeskMember(member);
  FrameZoziRuvururStiffenerWeldDataEditor->setVeskMember(member);
}

void TFrameZoziRuvururStiffenerDataEditor::setUndoController(TController* undo, int limit) {
  p_Edits.setUndoController(undo, limit);
  FrameZoziRuvururStiffenerWeldDataEditor->setUndoController(undo, limit);
}

bool TFrameZoziRuvururStiffenerDataEditor::eventFilter(QObject* watched, QEvent* event) {
  SpinFocus(p_Spin, watched, event);
  return TFrameVeskBaseEmptyEditor::eventFilter(watched, event);
}

void TFrameZoziRuvururStiffenerDataEditor::InitialiseData(VeskObjectClass* job, IVeskJobModel* model,
                                                          VeskSystemDataClass* settings) {
  // The callback is handed over as it stands, so the owner sets it on this frame's edits before
  // InitialiseData. The edit type likewise comes before the weld frame's own initialisation.
  FrameZoziRuvururStiffenerWeldDataEditor->edits().onValidateAndRefresh = p_Edits.onValidateAndRefresh;
  FrameZoziRuvururStiffenerWeldDataEditor->setEditType(jet_StiffenerWeld);
  FrameZoziRuvururStiffenerWeldDataEditor->InitialiseData(job, model, settings);
  TFrameVeskBaseEmptyEditor::InitialiseData(job, model, settings);
}

void TFrameZoziRuvururStiffenerDataEditor::RefreshControls() {
  TFrameVeskBaseEmptyEditor::RefreshControls();
  p_Edits.p_IgnoreNotifyEvent = true;
  p_Edits.setJobModel(veskModel());
  p_Edits.teller = {this, veskSystemData(), helpKeyword, ignoreValidate};
  QSpinBox* const spins[] = {sebStiffenerPlateDepth, sebStiffenerPlateThicknes};
  FillSpins(spins, p_Edits);
  // The weld frame is refilled separately, since the guard raised here belongs to this frame's
  // edits and not to the weld's.
  FrameZoziRuvururStiffenerWeldDataEditor->RefreshData();
  ebStiffenerPlateYieldStress->setText(QString::number(p_Edits.yieldStressShown()));
  for (int f = TConnectStiffenerEdits::ApplyTop; f <= TConnectStiffenerEdits::KeepBottomHorizontal; ++f)
    SetCheckBoxSilently(FlagBox(TConnectStiffenerEdits::Flag(f)),
                        p_Edits.flag(TConnectStiffenerEdits::Flag(f)) ? Qt::Checked : Qt::Unchecked);
  SetControlsDisplay();
  p_Edits.p_IgnoreNotifyEvent = false;
}

void TFrameZoziRuvururStiffenerDataEditor::SetControlsDisplay() {
  for (QWidget* w : std::initializer_list<QWidget*>{sebStiffenerPlateDepth, sebStiffenerPlateThicknes,
                                                    ebStiffenerPlateYieldStress})
    EnableEditControl(w, p_Edits.editable());
  for (int f = TConnectStiffenerEdits::ApplyTop; f <= TConnectStiffenerEdits::KeepBottomHorizontal; ++f)
    EnableEditControl(FlagBox(TConnectStiffenerEdits::Flag(f)), p_Edits.editable());
  // The weld frame decides on its own controls; this frame does not enable or disable them one by
  // one.
  FrameZoziRuvururStiffenerWeldDataEditor->SetControlsDisplay();
}

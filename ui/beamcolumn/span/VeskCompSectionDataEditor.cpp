/*
 * Carries a section dialog from opening to closing: it finds the objects to edit, ties number
 * boxes to getters and setters, and records the edits for undo. The target is resolved when the
 * model is set, and the snapshot taken afterwards depends on it. Typing in a registered box just
 * colours the entry; leaving the box is what writes to the data. On closing, an accepted dialog
 * hands its member command to the module's controller, while another result puts the mark's edit
 * date back. The list of number fields is the state that the box handling, the focus highlight and
 * the error display share.
 */
#include "VeskCompSectionDataEditor.h"

#include "VeskCompSpanLibraryEditors.h"

#include <QEvent>
#include <QGridLayout>
#include <QTabWidget>
#include <QLabel>
#include <QPushButton>

#include <cmath>
#include <limits>

#include "VeskCommonEditObjectCommand.h"
#include "VeskCompCrossingDataEditor.h"
#include "VeskCompCurvedBeamDataEditor.h"
#include "VeskCompDialogLaunchers.h"
#include "VeskCommonMaterialSet.h"
#include "VeskCompEditorsCommand.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompMaterialDataTreatmentEditor.h"
#include "VeskCompMemberHoleEditor.h"
#include "VeskCompSteelSectionBuildUpEditor.h"
#include "VeskCompTimberSectionBuildUpEditor.h"
#include "VeskCompMemberSpanConcreteDataEditor.h"
#include "VeskCompModel.h"
#include "FormVeskCompCopeEditor.h"
#include "VeskCompMemberNotchEditor.h"
#include "FormVeskCompHaunchEditor.h"
#include "VeskCompSpanCuttingPlaneLauncher.h"
#include "VeskCompSpanSectionDialogs.h"
#include "VeskEditControls.h"
#include "VeskCompSteelUserDefinedFactorsEditor.h"
#include "VeskCompTimberReinforcementDataEditor.h"
#include "VeskInputCheck.h"
#include "VeskInputEditorCore.h"
#include "VeskLabel.h"
#include "VeskModel.h"
#include "VeskSystemData.h"
#include "VeskTimberLaminationEditor.h"

// A frame member answers even when its own material is null; there is no falling through to the
// span in that case.
VeskCompMaterialDataClass* VeskCompSectionTarget::materialData() const {
  if (frameMember) return frameMember->materialData();
  return span ? span->materialData() : nullptr;
}

// A failed cast leaves null and the search stops there, so callers test the pointers they need. A
// mark that is no frame ends with frameMember null.
VeskCompSectionTarget VeskCompSectionTarget::Of(IVeskJobModel* jobModel) {
  VeskCompSectionTarget t;
  auto* job = dynamic_cast<VeskModelClass*>(jobModel);
  auto* model = job ? dynamic_cast<VeskCompModelClass*>(job->compModel()) : nullptr;
  t.member = model ? dynamic_cast<VeskCompMemberClass*>(model->currentMember()) : nullptr;
  if (!t.member) return t;
  if (t.member->memberType() == mt_CompFrame)
    t.frameMember = t.member;
  else if (t.member->memberType() == mt_CompFrameAltGeo)
    t.frameMember = dynamic_cast<VeskCompMemberClass*>(t.member->sourceMember());
  // The mark's own type decides here, not that of its source member.
  if (CompSpanKind(t.member->memberType())) t.span = t.member->currentMemberSpan();
  return t;
}

TFormVeskCompSectionDataEditor::TFormVeskCompSectionDataEditor(QWidget* parent) : TFormVeskBaseEditor(parent) {
  // A field left by pressing OK or Cancel tells no refusal.
  for (QPushButton* b : {btnOK, btnCancel}) {
    connect(b, &QPushButton::pressed, this, [this] { btnMouseActivate(); });
    connect(b, &QPushButton::released, this, [this] { btnMouseUp(); });
  }
}

TFormVeskCompSectionDataEditor::~TFormVeskCompSectionDataEditor() = default;

// The target is found once and kept. If the current mark or span changes later, the dialog goes on
// editing the old one until this is called again.
void TFormVeskCompSectionDataEditor::setVeskModel(IVeskJobModel* model) {
  TFormVeskBaseEditor::setVeskModel(model);
  p_Target = VeskCompSectionTarget::Of(model);
}

// Call it after setVeskModel, since the target decides what is recorded, and before the first
// edit. A negative editorsKind records nothing and leaves the edit date alone on Cancel.
void TFormVeskCompSectionDataEditor::TakeSnapshot(int editorsKind, bool stepOnOK) {
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  if (!job) return;
  // The member as it opened: OK's command on the window's stack. A
  // frame-geometry alternative edits its source member's data, which the
  // command takes by its mark. Taken before the part's snapshot, which
  // makes a part the span did not hold yet (a haunch): its Undo drops it.
  p_RestoreMarkEdited = editorsKind >= 0 && p_Target.member;
  if (p_RestoreMarkEdited) p_MarkEdited = p_Target.member->dateEdited();
  if (editorsKind >= 0 && p_Target.member && stepOnOK && recordOnModuleStack) {
    // The owner is null for a mark that is no frame and equals the member for a frame mark; both
    // take the current-member command below. An owner that is another object belongs to a
    // frame-geometry alternative and has to be named to the command.
    VeskCompMemberClass* owner = p_Target.frameMember;
    if (owner && owner != p_Target.member) {
      p_MemberCommand = std::make_unique<VeskCommonEditObjectCommand>(veskModel(), uret_VeskMembers);
      p_MemberCommand->TakeUndoValueOf(owner);
    } else {
      p_MemberCommand = std::make_unique<VeskCommonEditObjectCommand>(veskModel(), uret_VeskMember);
      p_MemberCommand->SetUndoValue(veskModel());
    }
  }
  if (editorsKind >= 0) {
    // The controller takes ownership, and the returned pointer serves to fill in the undo value
    // once the command is in place.
    auto* command = undoController().DoCommand(std::make_unique<VeskCompEditorsCommand>(job, editorsKind), undoLimit());
    command->SetUndoValue(job);
  }
}

// The redo value is read here, after the edits, while the undo value dates from TakeSnapshot. The
// pair makes one step of the whole dialog on the module's stack.
void TFormVeskCompSectionDataEditor::done(int result) {
  if (result == QDialog::Accepted && p_MemberCommand) {
    VeskCommonEditObjectCommand* command =
        VeskModuleUndoController().DoCommand(std::move(p_MemberCommand), UndoRedoCopiesOf(veskSystemData()));
    command->SetRedoValue(veskModel());
  }
  // Decided before the base closes the dialog but applied after it, so nothing the base does to
  // the member on the way out can leave a different date.
  const bool restore = result != QDialog::Accepted && p_RestoreMarkEdited && p_Target.member;
  // After Cancel this drops the command that was not pushed, so the module's stack gains no step.
  // After a push the pointer is already null.
  p_MemberCommand.reset();
  TFormVeskBaseEditor::done(result);
  // Exactly: the setter takes dates within 1e-6 of a day (86 ms) as the same.
  if (restore) p_Target.member->memberData.DateEdited = p_MarkEdited;
}

// Giving OK the focus ends the editing in the box that had it, so LeaveNumber stores or refuses
// the entry before check reads the data. Otherwise the check could pass on a value older than the
// one on screen.
void TFormVeskCompSectionDataEditor::AcceptAfterCheck(const std::function<bool()>& check) {
  // The box being left is taken first.
  if (!btnOK->hasFocus() && btnOK->isVisible()) btnOK->setFocus(Qt::OtherFocusReason);
  // A null check accepts at once. The question comes after a failed check, and declining it keeps
  // the dialog open.
  if (check && !check() && !CloseAnyway()) return;
  accept();
}

// The error look goes off whichever way the flag changed. Texts and stored values stay, and the
// next typing colours the box again.
void TFormVeskCompSectionDataEditor::DoOnIgnoreValidateChanged() {
  for (const NumberField& f : p_Numbers) ShowEditErrorState(f.edit, false, veskSystemData());
}

QLineEdit* TFormVeskCompSectionDataEditor::MakeEdit(const QString& name, const QString& hint) {
  auto* e = new QLineEdit(PanelMain);
  e->setObjectName(name);
  e->setAlignment(Qt::AlignRight);
  e->setMaximumWidth(90);
  if (!hint.isEmpty()) e->setToolTip(hint);
  return e;
}

QLabel* TFormVeskCompSectionDataEditor::SymbolLabel(const QString& markup) {
  auto* l = new TVeskLabel(PanelMain);
  l->setMixedSymbols(true);
  l->setText(markup);
  return l;
}

// The returned reference holds until the next call, since appending may move the list's elements.
// For the same reason the connected lambdas capture the box and search for its field.
TFormVeskCompSectionDataEditor::NumberField& TFormVeskCompSectionDataEditor::AddNumber(
    QLineEdit* edit, TVeskNumberRule rule, std::function<double()> get, std::function<void(double)> set,
    int decimals) {
  NumberField f;
  f.edit = edit;
  f.rule = std::move(rule);
  f.get = std::move(get);
  f.set = std::move(set);
  // A whole-number rule overrides the caller's decimals: with 2 asked for, 4200 still shows as
  // 4200 and not as 4200.00.
  f.decimals = f.rule.whole ? 0 : decimals;
  p_Numbers.append(f);
  // textEdited comes from the user's typing and not from setText, so showing a stored value does
  // not run the colouring. Rule() is asked again at every change, which keeps a range that follows
  // the data current.
  connect(edit, &QLineEdit::textEdited, this, [this, edit] {
    for (const NumberField& n : p_Numbers)
      if (n.edit == edit) ColourNumberEntry(edit, n.Rule(), veskSystemData());
  });
  connect(edit, &QLineEdit::editingFinished, this, [this, edit] { LeaveNumber(edit); });
  edit->installEventFilter(this);
  return p_Numbers.last();
}

// The rule is called once here, before it is moved into the field, so the data it reads must exist
// when the box is added. AddNumber takes the whole-number decision from that first answer.
void TFormVeskCompSectionDataEditor::AddDataNumber(QLineEdit* edit, std::function<TVeskNumberRule()> rule,
                                                   std::function<double()> get, std::function<void(double)> set,
                                                   int decimals, std::function<void()> after) {
  NumberField& n = AddNumber(edit, rule(), std::move(get), std::move(set), decimals);
  n.ruleNow = std::move(rule);
  n.after = std::move(after);
  // The labels come from the properties MakeUnitBox sets. A box made another way gets null labels,
  // which the highlight skips.
  SetNumberLabels(edit, qobject_cast<QLabel*>(CaptionLabelOf(edit)), qobject_cast<QLabel*>(UnitLabelOf(edit)));
}

// Gives a page index, with 0 also standing for a missing end or a code that was not reported. If
// the left end passes and the right fails the answer is 1; if both fail it is 0.
int TFormVeskCompSectionDataEditor::FailingEndPage(int code, VeskCommonMaterialSetClass* left,
                                                   VeskCommonMaterialSetClass* right) {
  if (!left || !right || !InputValidationCodes.Contains(code)) return 0;
  const QString prefix = p_Target.span ? p_Target.span->name() : QString();
  const bool leftPasses = left->ValidateAllData(this, veskSystemData(), prefix, false);
  const bool rightPasses = right->ValidateAllData(this, veskSystemData(), prefix, false);
  // The silent checks leave the code as the last validation found it.
  InputValidationCodes.Include(code);
  return leftPasses && !rightPasses ? 1 : 0;
}

bool TFormVeskCompSectionDataEditor::CheckBothEnds(QTabWidget* pages, VeskCommonMaterialSetClass* left,
                                                   VeskCommonMaterialSetClass* right) {
  const QString prefix = p_Target.span ? p_Target.span->name() : QString();
  int page = 0;
  // The counter advances for a null end too, so the right end keeps page 1 when there is no left
  // one. The first failure stops the loop, so the user deals with one end at a time.
  for (VeskCommonMaterialSetClass* end : {left, right}) {
    if (end && !end->ValidateAllData(this, veskSystemData(), prefix, true)) {
      pages->setCurrentIndex(page);
      return false;
    }
    ++page;
  }
  return true;
}

// Takes three neighbouring cells: with column 2, the caption goes to 2, the box to 3 and the unit
// to 4.
QLineEdit* MakeUnitBox(QWidget* parent, QGridLayout* grid, int row, int column, const QString& name,
                       const QString& caption, const QString& unitText) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  e->setAlignment(Qt::AlignRight);
  e->setMaximumWidth(90);
  auto* label = new QLabel(caption, parent);
  auto* unit = new QLabel(unitText, parent);
  grid->addWidget(label, row, column);
  grid->addWidget(e, row, column + 1);
  grid->addWidget(unit, row, column + 2);
  // Stored as a QObject pointer, the type the two readers below ask for. The property does not own
  // the label; the parent does.
  e->setProperty("unitLabel", QVariant::fromValue(static_cast<QObject*>(unit)));
  e->setProperty("captionLabel", QVariant::fromValue(static_cast<QObject*>(label)));
  return e;
}

// Null for a box without the property, as the empty variant yields a null pointer and the cast
// passes it on.
QWidget* UnitLabelOf(QLineEdit* e) { return qobject_cast<QWidget*>(e->property("unitLabel").value<QObject*>()); }
QWidget* CaptionLabelOf(QLineEdit* e) { return qobject_cast<QWidget*>(e->property("captionLabel").value<QObject*>()); }

bool TFormVeskCompSectionDataEditor::eventFilter(QObject* watched, QEvent* event) {
  const bool in = event->type() == QEvent::FocusIn, out = event->type() == QEvent::FocusOut;
  const VeskSystemDataClass* s = veskSystemData();
  // One path serves both directions: the flag for focus gained is passed on, so losing the focus
  // takes the highlight off.
  if ((in || out) && s && s->systemData.ShowFocusColor) {
    TFocusLook look;
    look.ShowFocusColor = true;
    look.ShowFocusLabel = true;
    for (const NumberField& f : p_Numbers)
      if (f.edit == watched)
        for (QLabel* label : {f.caption, f.unit})
          if (label) HighlightControlLabel(f.edit, label, in, look);
  }
  return TFormVeskBaseEditor::eventFilter(watched, event);
}

// Does nothing for a box that is not registered yet, so call it after AddNumber.
void TFormVeskCompSectionDataEditor::SetNumberLabels(QLineEdit* edit, QLabel* caption, QLabel* unit) {
  for (NumberField& f : p_Numbers)
    if (f.edit == edit) {
      f.caption = caption;
      f.unit = unit;
    }
}

QLineEdit* TFormVeskCompSectionDataEditor::NumberEdit(const QString& name) const {
  for (const NumberField& f : p_Numbers)
    if (f.edit->objectName() == name) return f.edit;
  return nullptr;
}

// The pointer leads into the list and must not be kept across a later AddNumber.
TFormVeskCompSectionDataEditor::NumberField* TFormVeskCompSectionDataEditor::Field(QLineEdit* edit) {
  for (NumberField& f : p_Numbers)
    if (f.edit == edit) return &f;
  return nullptr;
}

// Built anew for each use, because its silence copies ignoreValidate as it stands at that moment.
TVeskEntryTeller TFormVeskCompSectionDataEditor::Teller() const {
  TVeskEntryTeller teller;
  teller.owner = const_cast<TFormVeskCompSectionDataEditor*>(this);
  teller.settings = veskSystemData();
  teller.helpKeyword = helpKeyword;
  teller.silent = ignoreValidate;
  return teller;
}

void TFormVeskCompSectionDataEditor::ShowNumber(const NumberField& f) {
  // The earlier block state is put back rather than cleared, so a caller who had blocked the box
  // finds it still blocked.
  const bool blocked = f.edit->blockSignals(true);
  f.edit->setText(f.get ? f.Text(f.get()) : QStringLiteral("0"));
  // LeaveNumber reads this flag to tell a shown value from a typed one.
  f.edit->setModified(false);
  f.edit->blockSignals(blocked);
  ShowEditErrorState(f.edit, false, veskSystemData());
}

TVeskNumberRule TFormVeskCompSectionDataEditor::DataRange(const QString& quantity, double low, double high) {
  TVeskNumberRule r = TVeskNumberRule::Between(quantity, low, high);
  // Infinities the wrong way round make an empty range: for limits 0 and NaN, an entry of 50 lies
  // below the new low and is refused. Comparisons with NaN itself are false and could let the
  // entry through.
  if (!std::isfinite(low) || !std::isfinite(high)) {
    r.low = std::numeric_limits<double>::infinity();
    r.high = -std::numeric_limits<double>::infinity();
  }
  return r;
}

void TFormVeskCompSectionDataEditor::ShowNumbers() {
  for (const NumberField& f : p_Numbers) ShowNumber(f);
}

void TFormVeskCompSectionDataEditor::LeaveNumber(QLineEdit* edit) {
  for (const NumberField& f : p_Numbers) {
    if (f.edit != edit) continue;
    // A box the user did not type in keeps the stored value, which the
    // shown decimals may round.
    if (!edit->isModified() || !f.get || !f.set || !edit->isEnabled() || edit->isReadOnly()) return;
    // With two decimals a stored 12.346 shows as 12.35; storing that text for a box merely passed
    // through would change the data, hence the return above.
    const double stored = f.get();
    double value = stored;
    const TVeskNumberRule::Exit exit =
        LeaveNumberEntry(edit, f.Rule(), stored, f.Text(stored), Teller(), value);
    // Cleared whatever the outcome, so a second editingFinished for the same entry, such as Enter
    // followed by a loss of focus, neither tells nor stores again.
    edit->setModified(false);
    if (exit == TVeskNumberRule::Exit::Accepted) {
      f.set(value);
      // The stored value in the box's own form.
      const NumberField shown = f;
      ShowNumber(shown);
      if (shown.after) shown.after();
    }
    // The silence lasts for one typed entry; the next refusal is told again.
    ignoreValidate = false;
    return;
  }
}

void RegisterCompSectionDataDialogs() {
  // Each opens over the editor and over a form opened from another window.
  RegisterCompHostDialog(VeskCompDialogSet::TimberLamination, &RunTimberLaminationEditor);
  RegisterCompHostDialog(VeskCompDialogSet::CrossingData, &RunCompCrossingDataEditor);
  RegisterCompHostDialog(VeskCompDialogSet::CurvedBeam, &RunCompCurvedBeamDataEditor);
  RegisterCompHostDialog(VeskCompDialogSet::TimberReinforcement, &RunCompTimberReinforcementDataEditor);
  RegisterCompHostDialog(VeskCompDialogSet::SpanConcreteData, &RunCompMemberSpanConcreteDataEditor);
  RegisterCompHostDialog(VeskCompDialogSet::SteelDesignFactors, &RunCompSteelUserDefinedFactorsEditor);
  RegisterCompHostDialog(VeskCompDialogSet::MaterialTreatment, &RunCompMaterialDataTreatmentEditor);
  RegisterCompHostDialog(VeskCompDialogSet::MemberSpanCuttingPlane, &RunCompSpanCuttingPlaneEditor);
  RegisterCompHostDialog(VeskCompDialogSet::Haunch, &RunCompHaunchEditor);
  RegisterCompHostDialog(VeskCompDialogSet::CopeTaper, &RunCompCopeEditor);
  RegisterCompHostDialog(VeskCompDialogSet::MemberNotches, &RunCompMemberNotchEditor);
  RegisterCompHostDialog(VeskCompDialogSet::MemberHoles, &RunCompMemberHoleEditor);
  RegisterCompHostDialog(VeskCompDialogSet::SteelSectionBuildUp, &RunCompSteelSectionBuildUpEditor);
  RegisterCompHostDialog(VeskCompDialogSet::TimberSectionBuildUp, &RunCompTimberSectionBuildUpEditor);
  // The library editors have their own registration, which this call brings along.
  RegisterCompSpanLibraryEditors();
}

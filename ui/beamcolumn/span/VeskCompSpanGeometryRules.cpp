/*
 * Applies edits of the current member's span texts, same-span and column flags, spacing and pitch,
 * recording them as undo commands. The member is looked up again from the job model in each
 * operation, so a change of current member is followed. An edit pushes its command, gives it the
 * old value, changes the member and then reads the redo value back from it. A new span text also
 * sets off first materials, treatments, restraints and rigid data, in an order that matters.
 * Spacing alone keeps state between calls, so that a series of clicks becomes one step. The last
 * methods choose the box to focus and open a frame model's source file.
 */
#include "VeskCompSpanGeometryRules.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#include <cmath>

#include "CompEditCommandTarget.h"
#include "MemberRestraintData.h"
#include "VeskCompEditBooleanCommand.h"
#include "VeskCompEditDoubleCommand.h"
#include "VeskCompEditIntegerCommand.h"
#include "VeskCompEditStringCommand.h"
#include "VeskCompAxialSupportMaterialData.h"
#include "VeskCompFrameModel.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompModel.h"
#include "VeskCompSupport.h"
#include "VeskCompSupportMaterial.h"
#include "VeskInputCheck.h"
#include "VeskSystemData.h"
#include "VeskUndoRedo.h"
#include "VeskNumberEntry.h"

namespace {
// Pushes the command first, as every edit does, so that it is there to be
// filled; the limit is the settings' number of copies.
template <class C>
C* PushSpanGeometryCommand(TController& undo, IVeskJobModel* model, VeskUndoRedoEditTypeSet kind, const VeskSystemDataClass* s) {
  // The limit stays at one or more: with 0 copies in the settings, 1 is passed, so the command has
  // a place on the stack while the caller fills it.
  const int limit = std::max(1, UndoRedoCopiesOf(s));
  return undo.DoCommand(std::make_unique<C>(model, kind), limit);
}
}  // namespace

VeskCompSpanGeometryRules::VeskCompSpanGeometryRules(IVeskJobModel* jobModel, VeskSystemDataClass* settings,
                                                     TController& undo)
    : p_JobModel(jobModel), p_Settings(settings), p_Undo(undo) {}

VeskCompModelClass* VeskCompSpanGeometryRules::compModel() const { return comp_edit_command::CompModelOf(p_JobModel); }

// Null without a model or when the current member is of another class. The public edits take that
// as nothing to do.
VeskCompMemberClass* VeskCompSpanGeometryRules::member() const {
  VeskCompModelClass* m = compModel();
  return m ? dynamic_cast<VeskCompMemberClass*>(m->currentMember()) : nullptr;
}

bool VeskCompSpanGeometryRules::IsFrameMember(const VeskCompMemberClass* m) {
  return m && (m->memberType() == mt_CompFrame || m->memberType() == mt_CompFrameAltGeo);
}

bool VeskCompSpanGeometryRules::IsDraftMember(const VeskCompMemberClass* m) {
  return m && (m->memberType() == mt_CompDraft || m->memberType() == mt_CompDraftAltSize ||
               m->memberType() == mt_CompDraftAltGeo);
}

// ---- span texts ----

bool VeskCompSpanGeometryRules::ValidEntry(bool xAxis, const QString& entry) const {
  const VeskCompMemberClass* m = member();
  if (!m) return true;
  const QString stored = (xAxis ? m->BM_lengthXAxis() : m->BM_lengthYAxis()).trimmed();
  const QString text = entry.trimmed();
  // The stored text passes unchecked, so a member whose data already break a rule is not held up
  // until its text is changed. Case counts here, unlike in LeaveSpanBox.
  if (text == stored) return true;
  return text.size() <= MaximumSpanTextLength && m->ValidateSpanString(text) &&
         m->SpanTextWithinLimit(text, MaximumSpan);
}

QString VeskCompSpanGeometryRules::SpanLimitMessage() {
  return QStringLiteral("One of the spans is greater then the maximum allowable span of 200000.\r\n"
                        "Reduce this spans before continuing.");
}

QString VeskCompSpanGeometryRules::SpanTextMessage(bool xAxis, const QString& entry) {
  const QString axis = xAxis ? QStringLiteral("X") : QStringLiteral("Y");
  if (entry.trimmed().isEmpty()) return axis + QStringLiteral("-axis Span string is empty.");
  return axis + QStringLiteral("-axis Span string \"") + entry.trimmed() +
         QStringLiteral("\" is not valid.\r\nEnter up to 9 span segments: lengths in mm (eg. 4200), repeats "
                        "(eg. 3@1200), dimension variables and R for a restrained end (eg. R -1200).");
}

// The message is optional and is written on refusal, when the member stays untouched. Applied
// means that an undo step was made.
VeskCompSpanGeometryRules::Exit VeskCompSpanGeometryRules::LeaveSpanBox(bool xAxis, const QString& entry,
                                                                        QString* message) {
  VeskCompMemberClass* m = member();
  if (!m) return Exit::Unchanged;
  const QString text = entry.trimmed();
  const QString stored = xAxis ? m->BM_lengthXAxis() : m->BM_lengthYAxis();
  // Outer blanks and case make no edit: with "R -1200" stored, typing " r -1200 " pushes no
  // command.
  if (text.compare(stored.trimmed(), Qt::CaseInsensitive) == 0) return Exit::Unchanged;
  if (text.size() > MaximumSpanTextLength || !m->ValidateSpanString(text)) {
    if (message) *message = SpanTextMessage(xAxis, text);
    return Exit::Refused;
  }
  // Asked after the text has passed ValidateSpanString, so the limit test gets a text that can be
  // read as spans.
  if (!m->SpanTextWithinLimit(text, MaximumSpan)) {
    if (message) *message = SpanLimitMessage();
    return Exit::Refused;
  }
  ApplySpanText(xAxis, text);
  return Exit::Applied;
}

// Makes no check of its own: LeaveSpanBox has made it, and SetApplySameSpan passes the X text the
// member already holds.
void VeskCompSpanGeometryRules::ApplySpanText(bool xAxis, const QString& text) {
  VeskCompMemberClass* m = member();
  if (!m) return;
  // Both are read before the setter runs. Afterwards the edited axis would look filled, and a
  // first entry could not be told from a later one.
  const bool xWasEmpty = m->BM_lengthXAxis().trimmed().isEmpty();
  const bool yWasEmpty = m->BM_lengthYAxis().trimmed().isEmpty();
  auto* command = PushSpanGeometryCommand<VeskCompEditStringCommand>(p_Undo, p_JobModel, xAxis ? uret_lengthXAxis : uret_lengthYAxis,
                                                  p_Settings);
  command->SetUndoValue(xAxis ? m->BM_lengthXAxis() : m->BM_lengthYAxis());
  if (xAxis) {
    m->setBM_lengthXAxis(text.trimmed());
    m->UpdateMultipleLoadData();
  } else {
    m->setBM_lengthYAxis(text.trimmed());
  }
  // Read back from the member rather than taken from the text, so Redo gives what the setter
  // really stored.
  command->SetRedoValue(xAxis ? m->BM_lengthXAxis() : m->BM_lengthYAxis());
  m->restraintData()->setIsDefined(false);
  if (xWasEmpty || yWasEmpty) GiveFirstMaterials(xAxis, xWasEmpty, yWasEmpty);
  // Must follow GiveFirstMaterials, which copies from the last member. Set earlier, the last
  // member would be this one and there would be nothing to copy from.
  if (VeskCompModelClass* model = compModel()) model->setLastMember(m);
  m->UpdateTreatmentList();
  // The new text may have replaced the span that was current, so the first span of the axis takes
  // its place, or null when the text yields none. Spans count from 1.
  m->SetCurrentMemberXYSpan(xAxis, m->GetNumberOfMemberXYSpans(xAxis) > 0 ? m->GetMemberXYSpan(xAxis, 1) : nullptr);
  m->UpdateDefaultRestraintsData(xAxis, p_Settings);
  m->UpdateDefaultRigidData(xAxis, p_Settings);
  m->UpdateAlternativeDefaultRigidData(xAxis, p_Settings);
  m->compData.ValidateMaterials = true;
}

// Uses the member without testing it, so callers must have found one. Spans and supports are
// numbered from 1 up to and including their count.
void VeskCompSpanGeometryRules::FixUpAxisMaterial(bool xAxis) {
  VeskCompMemberClass* m = member();
  if (VeskCompMaterialDataClass* own = m->materialData()) own->FixUp();
  for (int i = 1; i <= m->GetNumberOfMemberXYSpans(xAxis); ++i)
    if (VeskCompMaterialDataClass* data = m->GetMemberXYSpan(xAxis, i)->materialData()) data->FixUp();
  for (int j = 1; j <= m->GetNumberOfMemberXYSupports(xAxis); ++j) m->GetMemberXYSupport(xAxis, j)->FixUp();
  // The base plate's defaults are names until linked: unlinked, the column
  // was refused until a reopen linked them.
  if (VeskCompAxialMemberSupportClass* axial = m->axialMemberSupport()) axial->FixUp();
}

// Called when at least one axis had no text before the edit. The materials come from the last
// member if copying is on and there is one, else from the settings' defaults.
void VeskCompSpanGeometryRules::GiveFirstMaterials(bool xAxis, bool xWasEmpty, bool yWasEmpty) {
  VeskCompMemberClass* m = member();
  VeskCompModelClass* model = compModel();
  auto* last = model ? dynamic_cast<VeskCompMemberClass*>(model->lastMember()) : nullptr;
  // A member edited twice in a row is its own last member; it then takes the defaults instead of
  // copying from itself.
  if (last == m) last = nullptr;
  if (m->compData.CopyMaterial && last) {
    const int lastSpans = last->GetNumberOfMemberXYSpans(xAxis);
    // Spans pair up by number and the surplus takes the first: from a member with 2 spans to one
    // with 4, spans 3 and 4 get the materials of span 1. The test on lastSpans keeps span 1 from
    // being asked for where there is none.
    for (int i = 1; lastSpans > 0 && i <= m->GetNumberOfMemberXYSpans(xAxis); ++i)
      last->GetMemberXYSpan(xAxis, i <= lastSpans ? i : 1)->PasteMaterialPropertiesTo(m->GetMemberXYSpan(xAxis, i));
    m->FixUpMaterialProperties();
    const int lastSupports = last->GetNumberOfMemberXYSupports(xAxis);
    for (int j = 1; lastSupports > 0 && j <= m->GetNumberOfMemberXYSupports(xAxis); ++j) {
      VeskCompMemberSupportClass* target = m->GetMemberXYSupport(xAxis, j);
      last->GetMemberXYSupport(xAxis, j <= lastSupports ? j : 1)->PasteMaterialPropertiesTo(target);
      target->material()->FixUp();
    }
    GiveCopiedBasePlate(*m, *last);
    // Leaves before the defaults below, which would otherwise be applied over the copied
    // materials.
    return;
  }
  // The first text on either axis gives both axes their defaults, so Y has materials even while
  // just X is filled.
  if (xWasEmpty && yWasEmpty) {
    m->UpdateDefaultMaterialData(true, p_Settings);
    m->UpdateDefaultMaterialData(false, p_Settings);
    FixUpAxisMaterial(true);
    FixUpAxisMaterial(false);
    return;
  }
  // At this point exactly one axis was empty. Filling Y beside an existing X text therefore takes
  // the support defaults for Y and not the full material defaults.
  if (xWasEmpty)
    m->UpdateDefaultMaterialData(xAxis, p_Settings);
  else
    m->UpdateDefaultSupportMaterialData(xAxis, p_Settings);
  FixUpAxisMaterial(xAxis);
}

void VeskCompSpanGeometryRules::GiveCopiedBasePlate(VeskCompMemberClass& m, VeskCompMemberClass& last) {
  VeskCompAxialSupportMaterialDataClass* plate =
      m.axialMemberSupport() ? m.axialMemberSupport()->basePlateMaterialData() : nullptr;
  // Nothing to give when the member holds no plate or cannot apply one, whatever the last member
  // has.
  if (!plate || !m.canApplyBasePlate()) return;
  // A column copied from a column takes its plate; one copied from a beam,
  // which has none to design with, a steel plate of the settings' own
  // defaults: the column's family, and one the design can use.
  VeskCompAxialSupportMaterialDataClass* from =
      last.canApplyBasePlate() && last.axialMemberSupport() ? last.axialMemberSupport()->basePlateMaterialData()
                                                            : nullptr;
  if (from) {
    from->PastePropertiesTo(plate, false);
  } else {
    plate->UpdateDefaultMaterialData(p_Settings);
    // Set after the defaults, so steel stands whichever type they bring.
    plate->setMaterialType(smt_Steel);
  }
  // Needed on both paths, since a pasted plate has to be linked as much as a default one.
  plate->FixUp();
}

// yText goes both ways: a blank one comes back holding the X text, for the caller to show. In that
// case two commands are pushed, the flag's and then the Y text's, so they are separate undo steps.
void VeskCompSpanGeometryRules::SetApplySameSpan(bool on, QString& yText) {
  VeskCompMemberClass* m = member();
  if (!m) return;
  auto* command = PushSpanGeometryCommand<VeskCompEditBooleanCommand>(p_Undo, p_JobModel, uret_ApplySameSpan, p_Settings);
  command->SetUndoValue(m->applySameSpan());
  m->setApplySameSpan(on);
  command->SetRedoValue(m->applySameSpan());
  // With the same span on, no Y data need preparing.
  if (on) return;
  if (yText.trimmed().isEmpty()) {
    yText = m->BM_lengthXAxis();
    ApplySpanText(false, yText);
  } else {
    m->UpdateDefaultMaterialData(false, p_Settings);
    FixUpAxisMaterial(false);
  }
}

void VeskCompSpanGeometryRules::SetIsColumn(bool column) {
  VeskCompMemberClass* m = member();
  if (!m) return;
  auto* command = PushSpanGeometryCommand<VeskCompEditBooleanCommand>(p_Undo, p_JobModel, uret_IsColumn, p_Settings);
  command->SetUndoValue(m->isColumn());
  m->setIsColumn(column);
  command->SetRedoValue(m->isColumn());
  // The materials are marked for checking again after a change of role, as they are after a new
  // span text.
  m->compData.ValidateMaterials = true;
}

// ---- spacing ----

void VeskCompSpanGeometryRules::EnterSpacing() {
  const VeskCompMemberClass* m = member();
  // The value on entry becomes the undo value of the whole visit. Entering at 450 and clicking to
  // 460 and 470 gives one command from 450 to 470 on leaving.
  p_SpacingOnEntry = m ? m->spacing() : 0;
  p_SpacingEntered = m != nullptr;
}

void VeskCompSpanGeometryRules::StepSpacing(int mm) {
  VeskCompMemberClass* m = member();
  if (!m) return;
  // Clicks may come without the box having the focus.
  if (!p_SpacingEntered) EnterSpacing();
  // Changes the member without a command; LeaveSpacing records the step. Out-of-range clicks are
  // held at the ends, so -10 becomes 0 and 100000 becomes 99999.
  m->setSpacing(std::clamp(mm, 0, 99999));
}

// True when a command was pushed. Without an entry before it, the member's present spacing is what
// the new value is compared with.
bool VeskCompSpanGeometryRules::LeaveSpacing(int mm) {
  VeskCompMemberClass* m = member();
  const int before = p_SpacingEntered ? p_SpacingOnEntry : (m ? m->spacing() : 0);
  p_SpacingEntered = false;
  mm = std::clamp(mm, 0, 99999);
  if (!m || mm == before) {
    // Written even though it equals the value on entry, because clicks may have moved the member
    // since: entered at 450, stepped to 500 and typed back to 450, it must hold 450 again.
    if (m) m->setSpacing(mm);
    return false;
  }
  auto* command = PushSpanGeometryCommand<VeskCompEditIntegerCommand>(p_Undo, p_JobModel, uret_Spacing, p_Settings);
  // The value on entry, not the member's present one, which StepSpacing may already have changed.
  command->SetUndoValue(before);
  m->setSpacing(mm);
  command->SetRedoValue(m->spacing());
  return true;
}

// ---- pitch ----

QString VeskCompSpanGeometryRules::PitchMessage() {
  return QStringLiteral("Pitch value must be between -60 and 60 degrees.");
}

VeskCompSpanGeometryRules::Exit VeskCompSpanGeometryRules::LeavePitch(const QString& text, QString* message) {
  VeskCompMemberClass* m = member();
  if (!m) return Exit::Unchanged;
  double value = 0;
  // A text that is no number is refused like one out of range. The limit itself is allowed, in
  // both directions.
  if (!ReadVeskNumber(text, value) || std::fabs(value) > MaximumPitch) {
    if (message) *message = PitchMessage();
    return Exit::Refused;
  }
  // Differences up to a millionth count as none: 15 against a stored 15.0000004 makes no undo
  // step, while 15.001 does.
  if (std::fabs(value - m->pitch()) <= 1e-6) return Exit::Unchanged;
  auto* command = PushSpanGeometryCommand<VeskCompEditDoubleCommand>(p_Undo, p_JobModel, uret_Pitch, p_Settings);
  command->SetUndoValue(m->pitch());
  m->setPitch(value);
  command->SetRedoValue(m->pitch());
  return Exit::Applied;
}

void VeskCompSpanGeometryRules::SetCrossSectionSize(const QString& text) {
  VeskCompMemberClass* m = member();
  if (m && m->materialData()) m->materialData()->setCrossSectionSize(text);
}

// ---- focus ----

VeskCompSpanGeometryRules::Focus VeskCompSpanGeometryRules::FocusFor(const VeskInputCheckSet& codes) const {
  const VeskCompMemberClass* m = member();
  if (!m || m->memberType() == mt_CompFrame) return Focus::None;
  // The X axis comes first and is also the fallback. With both axis codes present the answer is
  // XAxis, with the second-axis code alone YAxis, with code 4 alone Spacing, and with none of them
  // XAxis.
  if (codes.Contains(icc_NoSpansFirstAxis) || !codes.ContainsAny({icc_NoSpansSecondAxis, 4})) return Focus::XAxis;
  return codes.Contains(icc_NoSpansSecondAxis) ? Focus::YAxis : Focus::Spacing;
}

// ---- frame models ----

VeskCompFrameModelClass* VeskCompSpanGeometryRules::memberFrameModel() const {
  VeskCompMemberClass* m = member();
  if (!IsFrameMember(m)) return nullptr;
  // An alternative's frame model is looked up on its source member. A source of another class
  // casts to null, which the next line turns into no model.
  if (m->memberType() == mt_CompFrameAltGeo) m = dynamic_cast<VeskCompMemberClass*>(m->sourceMember());
  return m ? dynamic_cast<VeskCompFrameModelClass*>(m->frameModel()) : nullptr;
}

bool VeskCompSpanGeometryRules::CanViewSourceFile(const VeskCompFrameModelClass& frame, QString* message) {
  const QString file = frame.sourceFile();
  const QFileInfo info(file);
  // The suffix the model's own reader reads.
  const QString suffix = frame.modelType() == fmt_MicroStran ? QStringLiteral("ARC") : QStringLiteral("TXT");
  QString why;
  // A missing file is found first, so it is reported as missing and not as the wrong kind. The
  // suffix is compared without regard to case: frame.arc passes where ARC is expected.
  if (file.trimmed().isEmpty() || !info.exists())
    why = QStringLiteral("Source file ") + file + QStringLiteral(" does not exists.");
  else if (!info.isFile() || info.suffix().compare(suffix, Qt::CaseInsensitive) != 0 ||
           frame.modelType() == fmt_None)
    why = QStringLiteral("Source file ") + file + QStringLiteral(" is not a frame model file (*.") + suffix +
          QStringLiteral(").");
  // Written on success too, as an empty text, which clears an earlier message of the caller's.
  if (message) *message = why;
  return why.isEmpty();
}

// Without a frame model the result is false and the message stays as it was. A failure of the
// desktop to open the file also gives false, with an empty message.
bool VeskCompSpanGeometryRules::ViewSourceFile(QString* message) const {
  const VeskCompFrameModelClass* frame = memberFrameModel();
  if (!frame || !CanViewSourceFile(*frame, message)) return false;
  // The desktop picks the program by the kind of file, and the path is made absolute because a
  // relative one would give a URL that does not say where the file lies.
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(frame->sourceFile()).absoluteFilePath()));
}

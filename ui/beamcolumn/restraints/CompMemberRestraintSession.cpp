/*
 * Runs one editing session on the current member, from Open to Close, with Confirm or Cancel in
 * between. Three records work side by side: p_Opening holds the member for Cancel, p_Edits holds
 * the steps for Undo inside the session, and p_MemberEdit becomes the single outer step if the
 * session was confirmed. Setters check the value first, then call BeforeEdit, then change the
 * member, so a refused or unchanged value leaves no undo step. Close must also follow Cancel,
 * since it alone draws the loads again.
 */
#include "CompMemberRestraintSession.h"

#include <cmath>

#include "CompSpanRestraintLayout.h"
#include "MemberRestraintData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompModel.h"
#include "VeskCompSystemData.h"
#include "VeskEditorsCommand.h"
#include "VeskModel.h"
#include "VeskSystemData.h"

namespace {
// The current span of each span list, found again by name after a snapshot
// has rebuilt the spans.
struct CurrentSpans {
  // Index 0 of names holds the X span and index 1 the Y span. Names are kept instead of pointers
  // because the old span objects may be gone after an undo.
  explicit CurrentSpans(const VeskCompMemberClass& m) : axis(m.currentAxis()) {
    for (bool x : {true, false})
      if (const VeskCompMemberSpanClass* s = m.GetCurrentMemberXYSpan(x)) names[x ? 0 : 1] = s->name();
  }
  // A span whose name is no longer found is not set, so the member keeps the current span it has
  // after the undo.
  void Restore(VeskCompMemberClass& m) const {
    m.setCurrentAxis(axis);
    for (bool x : {true, false})
      for (int i = 1; i <= m.GetNumberOfMemberXYSpans(x); ++i)
        if (m.GetMemberXYSpan(x, i)->name() == names[x ? 0 : 1]) m.SetCurrentMemberXYSpan(x, m.GetMemberXYSpan(x, i));
  }
  LoadAxisTypeSet axis;
  QString names[2];
};
}  // namespace

CompMemberRestraintSession::CompMemberRestraintSession() = default;
CompMemberRestraintSession::~CompMemberRestraintSession() = default;

void CompMemberRestraintSession::Open(VeskModelClass* job, VeskSystemDataClass* settings) {
  p_Job = job;
  p_Settings = settings;
  p_Edits.Clear();
  p_Confirmed = false;
  auto* model = job ? dynamic_cast<VeskCompModelClass*>(job->compModel()) : nullptr;
  p_Member = model ? dynamic_cast<VeskCompMemberClass*>(model->currentMember()) : nullptr;
  if (!p_Member) return;
  // Kept because ChangeTab moves the member's axis during the session; Confirm puts this one back.
  p_Axis = p_Member->currentAxis();
  p_Opening = std::make_unique<VeskEditorsCommand>(job, urest_VeskMember);
  p_Opening->SetUndoValue(job);
  p_MemberEdit.Begin(job);
  if (settings && settings->compSystemData()) {
    // The loads setting lies outside the member, so it is remembered separately and restored by
    // Close, not by Cancel.
    p_DrawLoads = settings->compSystemData()->compData.DrawLoads;
    settings->compSystemData()->compData.DrawLoads = false;
  }
}

// Has to run before the change, as the snapshot takes the member as it stands at the call. The
// limit is at least 1, so a setting of 0 copies still allows one undo.
void CompMemberRestraintSession::BeforeEdit() {
  if (!p_Member) return;
  const int limit = std::max(1, UndoRedoCopiesOf(p_Settings));
  p_Edits.DoCommand(std::make_unique<VeskEditorsCommand>(p_Job, urest_VeskMember), limit)->SetUndoValue(p_Job);
}

// The axis and spans are noted before the snapshot goes back and set again after it, so the user
// stays on the same tab and span. p_Member itself is taken to be the same object throughout.
void CompMemberRestraintSession::Undo() {
  if (!p_Member || !p_Edits.CanUndo()) return;
  const CurrentSpans spans(*p_Member);
  p_Edits.Undo(p_Job);
  spans.Restore(*p_Member);
}

// After a successful Confirm p_Opening is gone, so nothing is reversed then.
void CompMemberRestraintSession::Cancel() {
  p_Edits.Clear();
  p_MemberEdit.Finish(false, 1);
  p_Confirmed = false;
  if (!p_Member || !p_Opening) return;
  p_Opening->Reverse(p_Job);
  p_Opening.reset();
}

QString CompMemberRestraintSession::Confirm() {
  if (!p_Member) return {};
  static const char* const names[] = {"Bending X", "Bending Y", "Column X", "Column Y"};
  // Lists are numbered from 1 and names from 0: an empty list 3 reports "Column X". The first
  // empty list ends the check before anything is changed.
  for (int list = 1; list <= 4; ++list)
    if (p_Member->GetNumberOfRestraints(list) == 0)
      return QStringLiteral("Member must have at least one ") + QLatin1String(names[list - 1]) +
             QStringLiteral(" restraint.");
  p_Member->setCurrentAxis(LoadAxisTypeSet(p_Axis));
  // Every caller confirms OK so; set here, the step on the module window's
  // stack holds it and a Redo gives back a member whose restraints count.
  p_Member->restraintData()->setIsDefined(true);
  p_Opening.reset();
  p_Edits.Clear();
  p_Confirmed = true;
  return {};
}

void CompMemberRestraintSession::Close() {
  if (p_Member) p_Member->SetRestraintsSelected(false);
  if (p_Settings && p_Settings->compSystemData()) p_Settings->compSystemData()->compData.DrawLoads = p_DrawLoads;
  // p_Confirmed decides whether the step is kept, so it is cleared only after this call.
  p_MemberEdit.Finish(p_Confirmed, std::max(1, UndoRedoCopiesOf(p_Settings)));
  p_Confirmed = false;
}

// A column on the Y axis starts on tab 3 and on another axis on tab 2; a beam starts on 1 or 0.
int CompMemberRestraintSession::StartTab(const VeskCompMemberClass& m) {
  const bool y = m.currentAxis() == lat_YAxis;
  return m.isColumn() ? (y ? 3 : 2) : (y ? 1 : 0);
}

// Tabs 0 and 2 are the X tabs. On a Y tab with the same spans for both axes, the X spans are used
// instead. For example, tab 3 sets the Y axis and selects the first point of list 4.
void CompMemberRestraintSession::ChangeTab(int tab) {
  if (!p_Member) return;
  const bool x = tab == 0 || tab == 2;
  p_Member->setCurrentAxis(x ? lat_XAxis : lat_YAxis);
  const bool spansX = x || p_Member->applySameSpan();
  if (p_Member->GetNumberOfMemberXYSpans(spansX) > 0)
    p_Member->SetCurrentMemberXYSpan(spansX, p_Member->GetMemberXYSpan(spansX, 1));
  p_Member->SetRestraintsSelected(false);
  const int list = ListOfTab(tab);
  if (p_Member->GetNumberOfRestraints(list) > 0) p_Member->GetRestraint(1, list)->setSelected(true);
}

bool CompMemberRestraintSession::SetBattenDepth(double value, QString& message) {
  MemberRestraintDataClass* data = p_Member ? p_Member->restraintData() : nullptr;
  if (!data) return false;
  // Both limits are allowed: 10 and 200 pass, 9.9 does not. NaN needs the isfinite test because
  // its comparisons with the limits are false.
  if (!std::isfinite(value) || value < 10 || value > 200) {
    message = RestraintRangeMessage(QStringLiteral("Batten depth"), 10, 200);
    return false;
  }
  if (std::fabs(value - data->battenDepth()) <= 1e-6) return true;
  BeforeEdit();
  data->setBattenDepth(value);
  return true;
}

bool CompMemberRestraintSession::SetBattenWidth(double value, QString& message) {
  MemberRestraintDataClass* data = p_Member ? p_Member->restraintData() : nullptr;
  if (!data) return false;
  if (!std::isfinite(value) || value < 5 || value > 200) {
    message = RestraintRangeMessage(QStringLiteral("Batten width"), 5, 200);
    return false;
  }
  const double previous = data->battenWidth();
  if (std::fabs(value - previous) <= 1e-6) return true;
  // The width is set on trial, as the overlap test reads it from the member, and put back before
  // BeforeEdit. Otherwise the undo step would hold the new width.
  data->setBattenWidth(value);
  const bool overlapping = p_Member->RestraintsOverlapping();
  data->setBattenWidth(previous);
  if (overlapping) {
    message = QStringLiteral("With new value some battens are overlapping.");
    return false;
  }
  BeforeEdit();
  data->setBattenWidth(value);
  return true;
}

// Generates the setters of the four flags. A flag that already has the asked value returns before
// BeforeEdit, so a repeated click adds no undo step.
#define COMP_RESTRAINT_FLAG(Setter, getter, setter)             \
  void CompMemberRestraintSession::Setter(bool on) {            \
    MemberRestraintDataClass* data = p_Member ? p_Member->restraintData() : nullptr; \
    if (!data || data->getter() == on) return;                  \
    BeforeEdit();                                               \
    data->setter(on);                                           \
  }
COMP_RESTRAINT_FLAG(SetOptimalDesign, optimalDesign, setOptimalDesign)
COMP_RESTRAINT_FLAG(SetRestraintsAtPointsOfCF, retraintsAtPointsOfCF, setRetraintsAtPointsOfCF)
COMP_RESTRAINT_FLAG(SetPrintToComps, printToComps, setPrintToComps)
COMP_RESTRAINT_FLAG(SetPrintToSched, printToSched, setPrintToSched)
#undef COMP_RESTRAINT_FLAG

QStringList CompMemberRestraintSession::SpacingFailures() const {
  // Lists 5 and 6 are the bottom faces of the bending lists 1 and 2; columns have a single face.
  // The table's order is the order of the messages.
  struct Kind {
    int list;
    const char* prefix;
  };
  static const Kind kinds[] = {{1, "Bending X - Top restraint - "}, {2, "Bending Y - Top restraint - "},
                               {5, "Bending X - Bottom restraint - "}, {6, "Bending Y - Bottom restraint - "},
                               {3, "Column X - "}, {4, "Column Y - "}};
  QStringList messages;
  for (const Kind& k : kinds) {
    CompSpanRestraintLayout layout(k.list);
    layout.member = p_Member;
    layout.settings = p_Settings;
    const CommonRestraintDataClass* rule = layout.layout();
    if (!rule) continue;
    // The result is the number of the failing span, 0 for none. A result of 2 on list 3 gives
    // "Column X - Span 2 - Spacing must be...". Only the first failing span of a list is reported.
    if (const int failed = layout.FirstSpacingFailure(rule->spacing(), false))
      messages << QLatin1String(k.prefix) + QStringLiteral("Span %1 - Spacing must be greater then or equal to ").arg(failed) +
                      QString::number(layout.minimumSpacing());
  }
  return messages;
}

// Switching on checks the spacings before anything else, so a failure leaves both the flag and the
// spans alone. Switching off changes the flag only; the spans keep what was copied to them.
QStringList CompMemberRestraintSession::SetApplyToAllSpans(bool on) {
  if (!p_Member) return {};
  if (on) {
    const QStringList failures = SpacingFailures();
    if (!failures.isEmpty()) return failures;
  }
  if (p_Member->applyRestraintToAllSpans() == on) return {};
  BeforeEdit();
  p_Member->setApplyRestraintToAllSpans(on);
  if (on) {
    for (bool x : {true, false}) {
      // With the same spans on both axes the current X span is the source for the Y pass as well.
      // The restraints are recalculated once, after both passes.
      const bool spansX = x || p_Member->applySameSpan();
      VeskCompMemberSpanClass* current = p_Member->GetCurrentMemberXYSpan(spansX);
      if (!current) continue;
      for (int i = 1; i <= p_Member->GetNumberOfMemberXYSpans(x); ++i)
        if (VeskCompMemberSpanClass* other = p_Member->GetMemberXYSpan(x, i); other != current)
          current->PasteRestraintPropertiesTo(other);
    }
    p_Member->RecalculateRestraints();
  }
  return {};
}

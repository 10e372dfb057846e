#pragma once
// The beam/column marks a job's framing plan makes, without a window: which
// marks the plan lists and how it heads and hints them, when a creation
// command may run, and the creations themselves (a primary through the
// new-mark form, one alternative geometry, a run of them), each one undo
// step over the job's beam/column model after which the plan's designed
// and calculated flags are taken again from the marks.
#include <QList>
#include <QString>

#include <functional>

#include "VeskUndoRedo.h"

class VeskBracingModelClass;
class VeskCompMemberClass;
class VeskCompModelClass;
class VeskCommonBaseModelClass;
class VeskMemberClass;
class VeskModelClass;
class VeskProgressClass;
class VeskProgressWindow;
class VeskSystemDataClass;

// How many alternatives one primary may have.
inline constexpr int kPlanCompMaxAlternatives = 500;

// Framing-plan marks: primaries and their alternative sizes and geometries.
bool IsPlanCompMark(const VeskMemberClass* mark);
// "1 Mark In Current Job", "2 Marks In Current Job": the primaries of the
// whole model, the module's own ones too, as the beam/column window counts
// them; alternatives are not counted, the singular only for a model of one
// mark.
QString PlanCompMarksHeading(const VeskCommonBaseModelClass* comp);
// The framing-plan marks in model order.
QList<VeskCompMemberClass*> PlanCompMarks(const VeskCommonBaseModelClass* comp);
// The mark's name, ", ", its description, its state as the shared mark
// hint reads it, and on a new line its sizes when it has spans.
QString PlanCompMarkHint(VeskCompMemberClass& mark, const VeskMemberClass* current);
// An alternative's primary; a primary itself.
VeskCompMemberClass* PlanCompPrimaryOf(VeskCompMemberClass* mark);
// A primary or alternative geometry whose primary has no alternative size.
bool CanAddAlternativeGeometry(const VeskCompModelClass* comp, VeskCompMemberClass* current);

// The "comp member" entries of the framing span menus.
enum class PlanCompAction {
  Member,                     // "comp member" (submenu)
  Primary,                    // "primary member"
  AlternativeGeometry,        // "alternative geometry"
  Multiple,                   // "multiple alternative geometry" (submenu)
  MultipleCurrent,            // > "current member"
  MultipleNew,                // > "new member"
  Continuous,                 // "multiple alternative continuous geometry" (submenu)
  ContinuousCurrent,
  ContinuousNew,
};
bool PlanCompActionEnabled(PlanCompAction action, int selectedSpans, bool canAddAlternative);

// One snapshot of the beam/column model before and after a creation; undo
// and redo put the model back and take the plan's flags again.
class VeskPlanCompMarksCommand : public VeskCommand {
 public:
  static void Take(VeskModelClass* job, VeskMemoryStream& stream);
  void Execute(IVeskJobModel* model) override;
  void Reverse(IVeskJobModel* model) override;
  QString p_CurrentBefore, p_CurrentAfter;

 private:
  static void PutBack(IVeskJobModel* model, VeskMemoryStream& stream, const QString& current);
};

class VeskPlanCompMarks {
 public:
  struct Hooks {
    // The new-mark form over the plan (the kind fixed to a framing-plan
    // mark, last the mark its boxes copy from): the mark it added, none on
    // Cancel. What the form records itself is folded into the creation's
    // one command.
    std::function<VeskCompMemberClass*(VeskCompMemberClass* last)> newMark;
    // A run of alternatives: (made so far, to make).
    std::function<void(int, int)> progress;
    // Every mark calculated behind the progress window, after a run made
    // alternatives; none: behind a window without a screen.
    std::function<void()> calculateAll;
  };

  explicit VeskPlanCompMarks(TController& undo) : p_Undo(undo) {}
  void setJob(VeskModelClass* job) { p_Job = job; }
  void setSettings(VeskSystemDataClass* settings) { p_Settings = settings; }
  void setUndoDepth(int depth) { p_Depth = depth; }
  Hooks& hooks() { return p_Hooks; }

  VeskCompModelClass* comp() const;
  VeskBracingModelClass* plan() const;
  VeskCompMemberClass* current() const;
  int selectedSpans() const;
  bool canAddAlternativeGeometry() const { return CanAddAlternativeGeometry(comp(), current()); }

  // The overlap check, then (validate) the plan's check of a run; a refusal
  // is told and changes nothing.
  bool SelectionAccepted(bool validate);
  // Each true when marks were made (one command, holding the marks as
  // calculated); false changes nothing.
  bool CreatePrimary();
  bool CreateAlternativeGeometry();
  // One alternative per selected span, or per straight run of linked ones
  // (continuous), all of one primary: with newMember the form's new mark,
  // else (or when the form is cancelled) the current mark's primary.
  bool CreateMultiple(bool newMember, bool continuous);
  // Every beam/column mark in calculation order behind the window (caption
  // "Calculating", the mark on line 2); Cancel stops after the current
  // mark. A mark that raises is told ("Failed to calculate member " and
  // its mark) and the next goes on; with the settings' HoldCalculation on
  // every mark is held. The plan's flags follow. False when the order
  // could not be made or the user cancelled.
  bool CalculateAll(VeskProgressWindow& window);
  // The current framing-plan mark alone, as each mark of the run. True
  // when the list's order changed: marks shown by critical stress are
  // sorted again by the new result.
  bool CalculateCurrent();
  // An edit of the beam/column model (a form on a mark), the current mark
  // calculated again, as one command; none when it answers false (Cancel)
  // or raises (the model put back).
  bool RecordMarks(const std::function<bool()>& edit) { return Recorded(edit); }
  // The marks the last creation made, in order.
  const QList<VeskCompMemberClass*>& made() const { return p_Made; }

 private:
  int AlternativesOf(const VeskCompMemberClass* primary) const;
  VeskCompMemberClass* NewMark();
  VeskCompMemberClass* AddAlternative(VeskCompMemberClass& primary);
  void ApplyDefaults(VeskCompMemberClass& mark);
  void ApplyLastMarkMaterial(VeskCompMemberClass& mark);
  // Runs the creation inside one command, then the calculation of the
  // current mark (and with thenAll of every mark), so that Redo puts the
  // marks back as calculated; none is left when it made nothing.
  bool Recorded(const std::function<bool()>& create, bool thenAll = false);
  // The settings' mark order; -1 without settings (the order is kept).
  int displayInOrder() const;
  void CalculateOne(VeskCompMemberClass& mark, VeskProgressClass* progress);
  void Finish(VeskCompMemberClass* current);

  TController& p_Undo;
  VeskModelClass* p_Job = nullptr;
  VeskSystemDataClass* p_Settings = nullptr;
  int p_Depth = 20;
  Hooks p_Hooks;
  QList<VeskCompMemberClass*> p_Made;
};

#pragma once
// What the beam/column module asks of the framing plan of a job: its draft
// spans with their names, descriptions and selection, its span groups, and
// the plan-side builders and checks that turn selected spans into a
// beam/column member. The framing-plan model answers it; a job without a
// plan has none, and its members are then edited as any other.
#include <QString>
#include <QStringList>

#include <functional>

#include "VeskGeometryTypes.h"

class IVeskJobModel;
class VeskCompMemberClass;
class VeskCompModelClass;
class VeskSystemDataClass;
class VeskObjectClass;

class IVeskCompFramingPlan {
 public:
  virtual ~IVeskCompFramingPlan() = default;

  // ---- draft spans (1-based) ----
  virtual int numberOfDraftSpans() const = 0;
  virtual QString DraftSpanName(int i) const = 0;
  virtual int DraftSpanNumber(int i) const = 0;
  virtual QString DraftSpanDescription(int i) const = 0;
  virtual bool DraftSpanSelected(int i) const = 0;
  virtual void SetDraftSpanSelected(int i, bool state) = 0;
  // Named in the span list of a member built from the plan.
  virtual bool DraftSpanDesigned(int i) const = 0;
  // The span's end (1 or 2): its node's number and point, mm.
  virtual QString DraftSpanNodeName(int i, int end) const = 0;
  virtual TPoint3D DraftSpanNodePoint(int i, int end) const = 0;
  virtual double DraftSpanLength(int i) const = 0;
  // The span a pick in the 3D view reported; 0 for anything else.
  virtual int DraftSpanOfPick(int selectionName) const = 0;
  // Rebuilds the lists of selected spans and nodes the builders read.
  virtual void UpdateSelectedItems() = 0;

  // ---- span groups (1-based) ----
  virtual int numberOfSpanGroups() const = 0;
  virtual QString SpanGroupName(int i) const = 0;
  virtual bool SpanGroupSelected(int i) const = 0;
  virtual void SetSpanGroupSelected(int i, bool state) = 0;
  virtual bool SpanGroupHasDraftSpan(int group, int span) const = 0;
  // 0 ascending, 1 descending.
  virtual void SortSpanGroup(int order) = 0;

  // ---- checks and builders ----
  // True, with the message, when two selected spans overlap.
  virtual bool SelectedDraftSpansOvelap(QString& message) = 0;
  virtual bool ValidateSelectonForComp(bool showMessages) = 0;
  // Each builder deselects the spans it consumed.
  virtual void UpdateCompMember(VeskCompMemberClass& member, bool initialise) = 0;
  virtual void UpdateSingleSpanCompMember(VeskCompMemberClass& member) = 0;
  virtual void UpdateContinuousCompMember(VeskCompMemberClass& member) = 0;
  // Designed and calculated flags of spans and nodes from the members'
  // span lists.
  virtual void UpdateDraftSpansProperties() = 0;
  virtual void ReverseSpanOrder(VeskCompMemberClass& member) = 0;

  // ---- drawing ----
  // What the 3D view draws; none when the plan cannot be drawn.
  virtual VeskObjectClass* drawingObject() = 0;
  // The plan's 3D data go stale.
  virtual void DiscardDrawing() = 0;
};

// The plan of a job; none until the framing-plan model installs its finder.
IVeskCompFramingPlan* CompFramingPlanOf(IVeskJobModel* jobModel);
void SetCompFramingPlanFinder(std::function<IVeskCompFramingPlan*(IVeskJobModel*)> finder);

// Every draft span deselected, then those named in the blank-separated
// list selected.
void SelectCurrentMemberSpans(IVeskCompFramingPlan& plan, const QString& spanList);
// Every draft span deselected, then every span not yet designed whose
// description equals one of the descriptions, ignoring case.
void SelectDraftSpansFromList(IVeskCompFramingPlan& plan, const QStringList& descriptions);
// The first selected group's spans, designed or not, replace the selection;
// nothing changes without a selected group.
void SelectDraftSpansFromSelectedSpanGroup(IVeskCompFramingPlan& plan);
// The distinct descriptions of the draft spans, ignoring case, in plan order.
QStringList UniqueDraftSpanDescriptions(const IVeskCompFramingPlan& plan);
int NumberOfSelectedDraftSpans(const IVeskCompFramingPlan& plan);

// ---- marks made from the plan, wherever they are made ----
// The settings' default material and rigid data on the first axis.
void ApplyPlanMarkDefaults(VeskCompMemberClass& mark, const VeskSystemDataClass* settings);
// A new mark's material: the last member's when the mark copies it, else
// the settings' defaults; the mark becomes the last member, with the
// default rigid data and its materials to validate.
void ApplyLastPlanMarkMaterial(VeskCompModelClass& model, VeskCompMemberClass& mark, const VeskSystemDataClass* settings);
// A new alternative geometry of the primary ("~G" and the next number),
// not yet built from spans.
VeskCompMemberClass* AddPlanAlternativeGeometry(VeskCompModelClass& model, VeskCompMemberClass& primary);

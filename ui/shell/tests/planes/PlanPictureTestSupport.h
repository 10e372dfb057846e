/*
 * Supplies a framing plan with no draft spans or span groups, so that a dialog can be handed a
 * plan without a real frame behind it. Its queries give fixed answers and its setters and updates
 * do nothing. Two calls carry the tests: drawingObject hands back the model given to the
 * constructor, and DiscardDrawing adds one to a count that a test reads, or sets back to zero,
 * directly.
 */
#pragma once
// A plan of the tests' own for the span end conditions' 3D pictures: one
// drawable model, and a count of the times its 3D data were discarded.
#include "CompFramingPlan.h"

class TestDrawingPlan : public IVeskCompFramingPlan {
 public:
  explicit TestDrawingPlan(VeskObjectClass* m) : model(m) {}
  int numberOfDraftSpans() const override { return 0; }
  QString DraftSpanName(int) const override { return {}; }
  int DraftSpanNumber(int) const override { return 0; }
  QString DraftSpanDescription(int) const override { return {}; }
  bool DraftSpanSelected(int) const override { return false; }
  void SetDraftSpanSelected(int, bool) override {}
  bool DraftSpanDesigned(int) const override { return false; }
  QString DraftSpanNodeName(int, int) const override { return {}; }
  TPoint3D DraftSpanNodePoint(int, int) const override { return {}; }
  double DraftSpanLength(int) const override { return 0; }
  int DraftSpanOfPick(int) const override { return 0; }
  void UpdateSelectedItems() override {}
  int numberOfSpanGroups() const override { return 0; }
  QString SpanGroupName(int) const override { return {}; }
  bool SpanGroupSelected(int) const override { return false; }
  void SetSpanGroupSelected(int, bool) override {}
  bool SpanGroupHasDraftSpan(int, int) const override { return false; }
  void SortSpanGroup(int) override {}
  bool SelectedDraftSpansOvelap(QString&) override { return false; }
  // The one yes-or-no answer here that is true, so that the plan does not itself refuse a
  // selection.
  bool ValidateSelectonForComp(bool) override { return true; }
  void UpdateCompMember(VeskCompMemberClass&, bool) override {}
  void UpdateSingleSpanCompMember(VeskCompMemberClass&) override {}
  void UpdateContinuousCompMember(VeskCompMemberClass&) override {}
  void UpdateDraftSpansProperties() override {}
  void ReverseSpanOrder(VeskCompMemberClass&) override {}
  VeskObjectClass* drawingObject() override { return model; }
  void DiscardDrawing() override { ++discarded; }
  // Borrowed, not owned: the plan does not delete it, so the test's model must outlive the plan.
  VeskObjectClass* model;
  int discarded = 0;
};

/*
 * Lets the framing-plan member editor be tested against a plan held in plain vectors. The fixture
 * registers a finder that hands out its plan, tests add and select spans, and the plan's update
 * calls write the selected names onto a member and clear the selection. A later properties update
 * reads those names back from the model's members to mark spans as designed. A second fixture
 * builds on the first but ends its setup by installing the finder for a real bracing model.
 */
#pragma once
// A small framing plan of the tests' own: named draft spans with
// descriptions and groups, whose builders give a member the names of the
// spans they consume, and the framing-plan member editor on it.
#include <QStringList>

#include <vector>

#include "BracingFramingPlan.h"
#include "BracingRegistration.h"
#include "CompFramingPlan.h"
#include "CompWindowTestSupport.h"
#include "VeskBracingModel.h"
#include "VeskCompDraftMemberEditor.h"

namespace draft_plan_test {

// Spans and groups are numbered from 1 while their lists start at 0, so span 1 is spans[0].
// Indexes are not checked: callers must stay within 1 and the count.
class TestPlan : public IVeskCompFramingPlan {
 public:
  struct Span {
    QString name, description;
    bool selected = false, designed = false;
    int group = 0;
  };
  explicit TestPlan(VeskCompModelClass* m) : model(m) {}

  int numberOfDraftSpans() const override { return int(spans.size()); }
  QString DraftSpanName(int i) const override { return at(i).name; }
  int DraftSpanNumber(int i) const override { return i; }
  QString DraftSpanDescription(int i) const override { return at(i).description; }
  bool DraftSpanSelected(int i) const override { return at(i).selected; }
  void SetDraftSpanSelected(int i, bool state) override { spans[size_t(i - 1)].selected = state; }
  bool DraftSpanDesigned(int i) const override { return at(i).designed; }
  // Span i runs from (3000 (i - 1), 0, 0) to (3000 i, 0, 0) between nodes i and i + 1.
  QString DraftSpanNodeName(int i, int end) const override { return QString::number(i + end - 1); }
  // The end is 1 or 2: span 2 starts at 3000 * (2 + 1 - 2) = 3000 and ends at 6000, which is where
  // span 3 starts.
  TPoint3D DraftSpanNodePoint(int i, int end) const override { return {3000.0f * float(i + end - 2), 0, 0}; }
  double DraftSpanLength(int) const override { return 3000; }
  // Pick names are the span number plus 1000; with three spans 1002 gives span 2, while 1000 and
  // 1004 give 0, no span.
  int DraftSpanOfPick(int name) const override { return name > 1000 && name <= 1000 + numberOfDraftSpans() ? name - 1000 : 0; }
  void UpdateSelectedItems() override { ++selectionRebuilds; }
  int numberOfSpanGroups() const override { return groups.size(); }
  QString SpanGroupName(int i) const override { return groups[i - 1]; }
  bool SpanGroupSelected(int i) const override { return groupTicks[i - 1]; }
  void SetSpanGroupSelected(int i, bool state) override { groupTicks[i - 1] = state; }
  bool SpanGroupHasDraftSpan(int group, int span) const override { return at(span).group == group; }
  void SortSpanGroup(int) override {}
  bool SelectedDraftSpansOvelap(QString&) override { return false; }
  bool ValidateSelectonForComp(bool) override { return true; }
  void UpdateCompMember(VeskCompMemberClass& member, bool) override { Take(member, false); }
  void UpdateSingleSpanCompMember(VeskCompMemberClass& member) override { Take(member, true); }
  void UpdateContinuousCompMember(VeskCompMemberClass& member) override { Take(member, false); }
  void UpdateDraftSpansProperties() override {
    // Cleared first, so a span that no plan member names any longer loses its mark.
    for (Span& s : spans) s.designed = false;
    for (int i = 1; i <= model->numberOfMembers(); ++i) {
      auto* m = dynamic_cast<VeskCompMemberClass*>(model->GetMember(i));
      if (!TFrameVeskCompDraftMemberEditor::IsPlanMember(m)) continue;
      // The list is split at spaces, so a span's name must not contain one.
      for (const QString& n : m->spanList().split(QLatin1Char(' '), Qt::SkipEmptyParts))
        for (Span& s : spans)
          if (s.name == n) s.designed = true;
    }
  }
  void ReverseSpanOrder(VeskCompMemberClass&) override {}
  VeskObjectClass* drawingObject() override { return nullptr; }
  void DiscardDrawing() override {}

  QStringList Selected() const {
    QStringList out;
    for (const Span& s : spans)
      if (s.selected) out << s.name;
    return out;
  }
  void Select(const QStringList& names) {
    for (Span& s : spans) s.selected = names.contains(s.name);
  }

  VeskCompModelClass* model;
  std::vector<Span> spans;
  QStringList groups;
  // Runs parallel to groups, so a test that adds a group must add its tick as well.
  QList<bool> groupTicks;
  int selectionRebuilds = 0;

 private:
  const Span& at(int i) const { return spans[size_t(i - 1)]; }
  // The first selected span alone, or every selected one, named on the
  // member, 3000 mm each, and deselected.
  void Take(VeskCompMemberClass& member, bool single) {
    QStringList names, lengths;
    for (Span& s : spans) {
      if (!s.selected) continue;
      names << s.name;
      lengths << QStringLiteral("3000");
      // Deselecting makes repeated single calls walk the selection: with D1 and D2 selected, the
      // first member gets D1 and the next D2. With nothing selected, the member's span list and
      // lengths become empty.
      s.selected = false;
      if (single) break;
    }
    member.setSpanList(names.join(QLatin1Char(' ')));
    member.setBM_lengthXAxis(lengths.join(QLatin1Char(' ')));
  }
};

class DraftEditorFixture : public comp_window_test::CompWindowFixture {
 protected:
  void SetUp() override {
    CompWindowFixture::SetUp();
    plan = std::make_unique<TestPlan>(model);
    // The finder ignores which job asks and returns a plain pointer; the fixture keeps ownership.
    SetCompFramingPlanFinder([this](IVeskJobModel*) { return plan.get(); });
  }
  void TearDown() override {
    // The editor goes first, since it points at the input editor and job of the base fixture. The
    // finder is cleared while the plan it returns still exists.
    draft.reset();
    SetCompFramingPlanFinder(nullptr);
    CompWindowFixture::TearDown();
  }
  void AddSpans(std::initializer_list<const char*> descriptions) {
    // Numbering goes on from the spans already there, so the name D3 belongs to span 3 even over
    // several calls.
    for (const char* d : descriptions)
      plan->spans.push_back({QStringLiteral("D%1").arg(plan->spans.size() + 1), QString::fromUtf8(d)});
  }
  TFrameVeskCompDraftMemberEditor& Draft() {
    // Built on first use, so a test can prepare its spans and members beforehand; later calls
    // return the same editor.
    if (!draft) {
      draft = std::make_unique<TFrameVeskCompDraftMemberEditor>();
      draft->inputEditor = &Editor();
      draft->InitialiseData(road->job(), road->model(), Settings());
      draft->onCalculateAll = [this] { ++calculateAll; };
    }
    return *draft;
  }
  QList<VeskCompMemberClass*> AlternativesOf(const VeskCompMemberClass* primary) const {
    QList<VeskCompMemberClass*> out;
    for (int i = 1; i <= model->numberOfMembers(); ++i)
      if (auto* m = dynamic_cast<VeskCompMemberClass*>(model->GetMember(i));
          m && m->memberType() == mt_CompDraftAltGeo && m->sourceMember() == primary)
        out << m;
    return out;
  }

  std::unique_ptr<TestPlan> plan;
  std::unique_ptr<TFrameVeskCompDraftMemberEditor> draft;
  int calculateAll = 0;
};

// The test plan's editor fixture with the job's real framing plan found
// instead.
class RealPlanFixture : public DraftEditorFixture {
 protected:
  void SetUp() override {
    DraftEditorFixture::SetUp();
    RegisterBracingClasses();
    auto bracing = std::make_unique<VeskBracingModelClass>(road->model());
    // Kept before the move below, which passes ownership to the job's model; the object stays
    // where it is, so the pointer remains good.
    real = bracing.get();
    real->LoadCommonCollections(real, QString(), false, nullptr, nullptr);
    road->model()->setModuleModel(jm_Bracing, std::move(bracing));
    InstallBracingFramingPlanFinder();
  }

  VeskBracingModelClass* real = nullptr;
};

}  // namespace draft_plan_test

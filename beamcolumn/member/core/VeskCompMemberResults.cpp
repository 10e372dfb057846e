// What the member's result diagrams and tables read of its results: values
// at check points, the largest of a kind, the rectangle a diagram takes,
// its scale, and the click areas of the tables.
#include <cmath>

#include "VeskClickResult.h"
#include "VeskCompCalculationData.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompLoadCombinationData.h"
#include "VeskCompMember.h"
#include "VeskCompSystemData.h"
#include "VeskMaths.h"
#include "VeskPaintBox.h"
#include "VeskSystemData.h"

namespace {

const VeskCompCalculationDataClass* AxisResults(const VeskCompMemberClass& m, LoadAxisTypeSet axis) {
  return axis == lat_YAxis ? m.calculationDataY() : m.calculationDataX();
}

bool EnvelopeShown(const VeskCompMemberClass& m, const VeskSystemDataClass* settings) {
  const VeskCompSystemDataClass* comp = settings ? settings->compSystemData() : nullptr;
  return m.designGroupOfStuds() && comp && comp->showEnvelope();
}

// Combination j was applied and is selected; 16 selects every one.
template <class F>
void ForEachSelectedCombination(const VeskCompCalculationDataClass* data, const QSet<int>& combinations, F f) {
  const VeskCompLoadCaseCollectionClass* cases = data ? data->LCCollection() : nullptr;
  if (!cases) return;
  for (int j = 1; j <= cases->numberOfLoadCombinations(); ++j)
    if (cases->GetLoadCombination(j)->appliedAxis() && (combinations.contains(16) || combinations.contains(j))) f(j);
}

}  // namespace

double VeskCompMemberClass::GetResultValue(ActionTypeSet type, const VeskCompBasicCheckPointClass& point, int lComb) {
  const InternalActionsClass* action = point.GetIntAct(type);
  if (!action || lComb < 1 || lComb > action->numberOfCombinationData()) return 0;
  return action->GetCombinationData(lComb)->resultValue();
}

double VeskCompMemberClass::GetEnvelopeResultValue(ActionTypeSet type, const VeskCompEnvelopeCheckPointClass& point,
                                                   bool max, int lComb) {
  const EnvelopeInternalActionsClass* action = point.GetIntAct(type);
  if (!action || lComb < 1 || lComb > action->numberOfCombinationData()) return 0;
  const EnvelopeInternalActionsCombinationDataClass* c = action->GetCombinationData(lComb);
  return max ? c->resultValueMax() : c->resultValueMin();
}

double VeskCompMemberClass::GetMaximumResultsByType(LoadAxisTypeSet axis, ActionTypeSet type,
                                                    const VeskSystemDataClass* settings, int lComb) const {
  const VeskCompCalculationDataClass* data = AxisResults(*this, axis);
  if (!data) return 0;
  double m = 0;
  for (int i = 1; i <= data->numberOfCheckPoints(); ++i)
    m = std::max(m, std::fabs(GetResultValue(type, *data->GetCheckPoint(i), lComb)));
  if (EnvelopeShown(*this, settings))
    for (int i = 1; i <= data->numberOfEnvelopCheckPoints(); ++i)
      for (bool max : {true, false})
        m = std::max(m, std::fabs(GetEnvelopeResultValue(type, *data->GetEnvelopeCheckPoint(i), max, lComb)));
  return m;
}

TVeskRectF VeskCompMemberClass::boundingresultsRect() const {
  TVeskRectF r;
  r.Left = INode() ? INode()->X() : 0;
  r.Right = JNode() ? JNode()->X() : 0;
  r.Top = 10;
  r.Bottom = -10;
  return r;
}

void VeskCompMemberClass::GetBoundingResultsRectByType(LoadAxisTypeSet axis, const QSet<int>& combinations,
                                                       TVeskRectF& rect, const VeskSystemDataClass* settings,
                                                       double scale, ActionTypeSet type) const {
  rect.Left = 100000;
  rect.Top = -100000;
  rect.Right = -100000;
  rect.Bottom = 100000;
  const TPoint3D start = INode() ? INode()->point() : TPoint3D{};
  for (const auto& n : p_NodeList) {
    const double dx = double(n->X()) - start.X, dy = double(n->Y()) - start.Y, dz = double(n->Z()) - start.Z;
    if (!IsDistanceOnMember(std::nearbyint(std::sqrt(dx * dx + dy * dy + dz * dz)))) continue;
    rect.Left = std::min(rect.Left, n->X());
    rect.Right = std::max(rect.Right, n->X());
    rect.Top = std::max(rect.Top, n->Y());
    rect.Bottom = std::min(rect.Bottom, n->Y());
  }
  const double pitch = currentPitch();
  // A level diagram stays symmetric about the axis.
  auto extend = [&](double distance, double v) {
    if (std::fabs(v) <= 1e-6) return;
    const TPoint3D p = RotatePointInPlan(start, MakePoint3D(start.X + distance, start.Y + v * scale, 0), pitch);
    if (std::fabs(pitch) <= 1e-6) {
      rect.Top = std::max(double(rect.Top), std::fabs(double(p.Y)));
      rect.Bottom = std::min(double(rect.Bottom), -std::fabs(double(p.Y)));
    } else {
      rect.Top = std::max(rect.Top, p.Y);
      rect.Bottom = std::min(rect.Bottom, p.Y);
    }
    rect.Left = std::min(rect.Left, p.X);
    rect.Right = std::max(rect.Right, p.X);
  };
  const VeskCompCalculationDataClass* data = AxisResults(*this, axis);
  const bool envelope = EnvelopeShown(*this, settings);
  ForEachSelectedCombination(data, combinations, [&](int j) {
    for (int i = 1; i <= data->numberOfCheckPoints(); ++i) {
      const VeskCompCheckPointClass* p = data->GetCheckPoint(i);
      extend(p->distance(), GetResultValue(type, *p, j));
    }
    if (envelope)
      for (int i = 1; i <= data->numberOfEnvelopCheckPoints(); ++i) {
        const VeskCompEnvelopeCheckPointClass* e = data->GetEnvelopeCheckPoint(i);
        for (bool max : {true, false}) extend(e->distance(), GetEnvelopeResultValue(type, *e, max, j));
      }
  });
}

namespace {
double SelectedMaximum(const VeskCompMemberClass& m, LoadAxisTypeSet axis, const QSet<int>& combinations,
                       const VeskSystemDataClass* settings, ActionTypeSet type) {
  double largest = 0;
  ForEachSelectedCombination(AxisResults(m, axis), combinations, [&](int j) {
    largest = std::max(largest, m.GetMaximumResultsByType(axis, type, settings, j));
  });
  return largest;
}

// b / 2m; 1 when nothing is drawn or the paint box has no size.
double DiagramRatio(double baseLength, double across, double along, double largest) {
  if (std::fabs(largest) <= 1e-6 || along <= 0) return 1;
  return baseLength * across / along / (2 * largest);
}
}  // namespace

double VeskCompMemberClass::GetVerticalRatio(const TVeskPaintBox& pb, LoadAxisTypeSet axis,
                                             const QSet<int>& combinations, const VeskSystemDataClass* settings,
                                             ActionTypeSet type) const {
  return DiagramRatio(baseLength(), pb.height(), pb.width(), SelectedMaximum(*this, axis, combinations, settings, type));
}

double VeskCompMemberClass::GetHorizontalRatio(const TVeskPaintBox& pb, LoadAxisTypeSet axis,
                                               const QSet<int>& combinations, const VeskSystemDataClass* settings,
                                               ActionTypeSet type) const {
  const double largest = SelectedMaximum(*this, axis, combinations, settings, type);
  return compData.IsColumn ? DiagramRatio(baseLength(), pb.width(), pb.height(), largest)
                           : DiagramRatio(baseLength(), pb.height(), pb.width(), largest);
}

// ---- click areas ----

void VeskCompMemberClass::AddClickResult(std::unique_ptr<VeskCompClickResultClass> click) {
  if (!p_ClickResults) p_ClickResults = std::make_unique<VeskOwningList<VeskCompClickResultClass>>();
  if (click) p_ClickResults->Add(std::move(click));
}

void VeskCompMemberClass::ClearClickResults() {
  if (p_ClickResults) p_ClickResults->Clear();
}

int VeskCompMemberClass::numberOfClickResults() const { return p_ClickResults ? p_ClickResults->count() : 0; }

bool VeskCompMemberClass::ResultClicked(int x, int y, ActionTypeSet& resultType, std::int32_t& lComb) const {
  if (!p_ClickResults) return false;
  for (const auto& c : *p_ClickResults) {
    std::int32_t comb = 0;
    ActionTypeSet type = at_Axial;
    if (c->Clicked(x, y, comb, type)) {
      lComb = comb;
      resultType = type;
      return true;
    }
  }
  return false;
}

#pragma once
// What the haunch, cope and notch tests share: a member with spans whose
// section the features read (a steel size, a timber or concrete depth),
// supports and bearings for notches, and a section record to cut.
#include <QList>
#include <cmath>
#include <numbers>
#include <optional>

#include "FeatureTestSupport.h"
#include "SpanMaterialData.h"

namespace section_feature_test {

// A span with a section for its haunches and copes.
class SectionSpanStandIn : public feature_test::FeatureSpanStandIn, public IVeskCompSpanSection {
 public:
  explicit SectionSpanStandIn(VeskObjectClass* parent) : FeatureSpanStandIn(parent) {}
  SpanMaterialTypeSet sectionMaterialType() const override { return family; }
  bool hasSteelSize() const override { return steelType != NotDef; }
  double steelSizeDepth() const override { return hasSteelSize() ? depth : 0; }
  double steelSizeFlangeThickness() const override { return hasSteelSize() ? flange : 0; }
  SteelType steelSizeType() const override { return steelType; }
  double timberSectionDepth() const override { return family == smt_Timber ? depth : 0; }
  double concreteSectionDepth() const override { return family == smt_Concrete ? depth : 0; }
  double IOnLengthExt() const override { return start - extension; }
  double JOnLengthExt() const override { return end + extension; }
  double drawnTop() const override { return depth; }
  double drawnBottom() const override { return 0; }
  double spanAngle() const override { return 0; }

  SpanMaterialTypeSet family = smt_Steel;
  SteelType steelType = NotDef;
  double depth = 0;
  double flange = 0;
  double extension = 0;
};

// A member whose spans have sections, with supports, bearings, a pitch
// and a timber depth for its notches.
class SectionMemberStandIn : public feature_test::FeatureMemberStandIn, public IVeskCompMemberNotches {
 public:
  explicit SectionMemberStandIn(VeskObjectClass* parent = nullptr) : FeatureMemberStandIn(parent) {}
  SectionSpanStandIn* AddSectionSpan(double from, double to) {
    auto* s = sectionSpans.Add(std::make_unique<SectionSpanStandIn>(this));
    s->start = from;
    s->end = to;
    return s;
  }
  // IVeskCompMember
  int numberOfMemberSpans() const override { return sectionSpans.count(); }
  IVeskCompMemberSpan* GetMemberSpan(int i) const override {
    return i >= 1 && i <= sectionSpans.count() ? sectionSpans.GetItem(i) : nullptr;
  }
  // IVeskCompMemberNotches
  bool canApplyNotch() const override { return notchable; }
  double pitch() const override { return pitchDegrees; }
  bool isColumn() const override { return column; }
  double notchSectionDepth() const override { return timberDepth; }
  int numberOfXSpans() const override { return sectionSpans.count(); }
  QList<VeskCompNotchSupport> notchSupports(bool) const override { return supports; }
  bool NotchBearingsAt(double distance, VeskCompNotchBearing& u, VeskCompNotchBearing& d) const override {
    if (!bearingAt || std::fabs(*bearingAt - distance) > 1e-6) return false;
    u = up;
    d = down;
    return true;
  }
  double EvaluateNotchLocation(const QString& text) const override { return text.toDouble(); }
  double baseLength() const override { return length * std::cos(pitchDegrees * std::numbers::pi / 180); }

  VeskOwningList<SectionSpanStandIn> sectionSpans;
  bool notchable = true;
  double pitchDegrees = 0;
  bool column = false;
  double timberDepth = 240;
  QList<VeskCompNotchSupport> supports;
  std::optional<double> bearingAt;
  VeskCompNotchBearing up, down;
};

// A steel I-section record: depth, width, flange and web thickness.
inline void FillISection(SpanMaterialDataClass& s, SteelType type, double D, double B, double tf, double tw) {
  s.spanData.TypeOfSteel = type;
  s.basicData.Depth = D;
  s.basicData.Width = B;
  s.spanData.Flange_thk = tf;
  s.spanData.Web_thk = tw;
  s.spanData.Density = 7850;
  // The centroid of the doubly symmetric section: half up, half across.
  s.spanData.cy = D / 2;
  s.spanData.Cx = B / 2;
}

}  // namespace section_feature_test

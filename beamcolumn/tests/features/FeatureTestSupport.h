#pragma once
// What the member-feature tests share: a stand-in member with nodes, spans
// and a restraint batten, and a stand-in span with spacing texts, for the
// features to find above them as they find the real member.
#include <QString>
#include <memory>

#include "BeamColumnTestSupport.h"
#include "CompSpanTestSupport.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMemberInterfaces.h"
#include "VeskCompSystemData.h"
#include "VeskNode.h"
#include "VeskStream.h"

namespace feature_test {

// The span materials' stand-in span with spacing texts.
class FeatureSpanStandIn : public beamcolumn_test::CompSpanStandInClass, public IVeskCompSpanDesignVariables {
 public:
  explicit FeatureSpanStandIn(VeskObjectClass* parent) : CompSpanStandInClass(parent) {}
  // Numbers only: "FULL" 0, "SPN" the span length, other texts the length.
  double GetRestraintDistance(const QString& text) const override {
    if (text.trimmed().compare(QStringLiteral("FULL"), Qt::CaseInsensitive) == 0) return 0;
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok) return spanLength();
    return v < 0 ? 0 : (v > spanLength() ? spanLength() : v);
  }
  VeskCompMaterialDataClass* materialData() const override { return material.get(); }
  // None until a test gives the span a material.
  std::unique_ptr<VeskCompMaterialDataClass> material;
};

// The span materials' stand-in member with nodes, spans and a batten.
class FeatureMemberStandIn : public beamcolumn_test::CompMemberStandInClass,
                             public IVeskCompMemberGeometry,
                             public IVeskCompMemberRestraintSettings {
 public:
  explicit FeatureMemberStandIn(VeskObjectClass* parent = nullptr) : CompMemberStandInClass(parent) {}
  // IVeskCompMemberGeometry
  int numberOfNodes() const override { return nodes.count(); }
  VeskNodeClass* GetNode(int i) const override { return i >= 1 && i <= nodes.count() ? nodes.GetItem(i) : nullptr; }
  VeskNodeClass* INode() const override { return GetNode(1); }
  bool currentAxisIsX() const override { return axisX; }
  double TopEdgeOnDistance(const TPoint3D&) const override { return top; }
  double BottomEdgeOnDistance(const TPoint3D&) const override { return bottom; }
  double FrontEdgeOnDistance(const TPoint3D&) const override { return bottom; }
  double BackEdgeOnDistance(const TPoint3D&) const override { return top; }
  double GetScaledDepth(const TVeskPaintBox&, double depth) const override { return depth; }
  const VeskCompSystemDataClass* compSystemData() const override { return settings.get(); }
  double currentPitch() const override { return pitch; }
  // The spans as the X spans.
  int GetNumberOfMemberXYSpans(bool) const override { return spans.count(); }
  IVeskCompMemberSpan* GetMemberXYSpan(bool, int i) const override {
    return i >= 1 && i <= spans.count() ? spans.GetItem(i) : nullptr;
  }
  // IVeskCompMemberRestraintSettings
  double battenDepth() const override { return batten.depth; }
  double battenWidth() const override { return batten.width; }
  void UpdateRestraintsDimensions() override { ++resizes; }

  // A node at x (mm along the member), numbered in list order.
  VeskNodeClass* AddNode(double x, double y = 0) {
    auto* n = nodes.Add(std::make_unique<VeskNodeClass>(this));
    n->setPoint(TPoint3D{float(x), float(y), 0});
    n->setBase(x);
    n->setNumber(nodes.count());
    return n;
  }
  FeatureSpanStandIn* AddSpan(double start, double end) {
    auto* s = spans.Add(std::make_unique<FeatureSpanStandIn>(this));
    s->start = start;
    s->end = end;
    return s;
  }

  VeskNodeListClass nodes;
  VeskOwningList<FeatureSpanStandIn> spans;
  std::unique_ptr<VeskCompSystemDataClass> settings = std::make_unique<VeskCompSystemDataClass>(nullptr);
  struct {
    double depth = 10;
    double width = 50;
  } batten;
  bool axisX = true;
  double pitch = 0;
  double top = 200;
  double bottom = 0;
  int resizes = 0;
};

// Snapshots object, adds one to the size word of its last record (of
// recordSize bytes) and restores that into target: the error's message,
// empty when none was raised.
inline QString DamagedRecordError(VeskObjectClass& object, VeskObjectClass& target, qsizetype recordSize) {
  VeskMemoryStream stream;
  object.SaveIt(stream);
  QByteArray bytes = stream.data();
  const qsizetype at = bytes.size() - recordSize;
  bytes[at] = char(bytes[at] + 1);
  VeskMemoryStream damaged(bytes);
  try {
    target.RestoreIt(nullptr, damaged);
  } catch (const EDBBlobSize& e) {
    return e.message();
  }
  return QString();
}

}  // namespace feature_test

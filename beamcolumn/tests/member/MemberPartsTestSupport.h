/*
 * Answers the questions member parts ask of their member, job and frame model from plain lists and
 * public fields, so a part can be tested without a real member or any calculation. A test fills
 * the lists through the Add helpers, sets fields directly, and the interface overrides read them
 * back at each call. Items are numbered from 1 in the order they are added, and the look-ups
 * return null when nothing matches. X and Y supports and rigid data are kept in separate lists,
 * chosen by the xAxis argument.
 */
#pragma once
// What the member-part tests share: a stand-in member with nodes, supports,
// rigid data, distributed-load lists and spans for the load positions, a
// job with a framing plan of named nodes, and a stand-in frame model.
#include <QHash>
#include <QRegularExpression>
#include <memory>

#include "../features/FeatureTestSupport.h"
#include "VeskCompMemberInterfaces.h"
#include "VeskCompMemberLoadCollection.h"
#include "VeskCompMemberRigidData.h"
#include "VeskCompMemberUDLoad.h"
#include "VeskCompSupport.h"
#include "VeskSystemData.h"

namespace member_parts_test {

// A job whose framing plan knows the nodes of plan.
class PlanJobClass : public beamcolumn_test::TestCompJobClass {
 public:
  // The name must match exactly, case included; an unknown name gives null, the default value of
  // the hash.
  VeskNodeClass* FindPlanNodeByName(const QString& name) const override { return plan.value(name); }
  // Holds plain pointers and does not own the nodes, so a test must keep them alive as long as the
  // job is asked for them.
  QHash<QString, VeskNodeClass*> plan;
};

// The features' stand-in member with the parts' questions answered from its
// own lists: supports and rigid data of the X axis (the Y lists when the
// Y forms are asked for), spans as start and end distances.
class PartsMemberStandIn : public feature_test::FeatureMemberStandIn,
                           public IVeskCompMemberParts,
                           public IVeskCompMemberLoads,
                           public IVeskCompMemberLoadPositions {
 public:
  explicit PartsMemberStandIn(VeskObjectClass* parent = nullptr) : FeatureMemberStandIn(parent) {}

  // IVeskCompMemberParts
  MemberTypeSet memberType() const override { return type; }
  bool isColumn() const override { return column; }
  // The count is tested first because item 1 does not exist in an empty list; a member without
  // supports is therefore no cantilever.
  bool isCantileverLeft(bool xAxis) const override {
    const auto& list = xAxis ? supportsX : supportsY;
    return list.count() > 0 && list.GetItem(1)->isFree();
  }
  // Returns the first support on the node in list order. Nodes are compared by pointer, so another
  // node at the same point does not match.
  VeskCompSupportClass* FindSupportOnNode(const VeskNodeClass* n, bool xAxis) const override {
    for (const auto& s : xAxis ? supportsX : supportsY)
      if (s->node() == n) return s.get();
    return nullptr;
  }
  VeskCompMemberRigidDataClass* FindRigidDataOnNode(const VeskNodeClass* n, bool xAxis) const override {
    for (const auto& r : xAxis ? rigidX : rigidY)
      if (r->node() == n) return r.get();
    return nullptr;
  }
  // Distances match within 1e-6: 1000 finds 1000.0000005 but not 1000.001. The except argument
  // lets rigid data look for another at its own distance without finding itself; null leaves none
  // out.
  VeskCompMemberRigidDataClass* FindRigidDataOnBaseDistance(double d, bool xAxis,
                                                            const VeskCompMemberRigidDataClass* except) const override {
    for (const auto& r : xAxis ? rigidX : rigidY)
      if (r.get() != except && std::fabs(r->baseDistance() - d) <= 1e-6) return r.get();
    return nullptr;
  }
  double base() const override { return baseLength; }
  double crossSectionDepth() const override { return sectionDepth; }
  // The section is the same along the whole member, so the distance is ignored here and in the
  // depth below.
  double CrossSectionWidthOnDistance(double) const override { return sectionWidth; }
  double CrossSectionDepthOnDistance(double) const override { return sectionDepth; }
  double startCutOffset() const override { return cutStart; }
  double endCutOffset() const override { return cutEnd; }
  // The position and axis are ignored, and the material is filled in even when hasSpan is false,
  // so the return value alone tells whether there is a span.
  bool FindSpanMaterialTypeAt(double, bool, SpanMaterialTypeSet& t) const override {
    t = spanMaterial;
    return hasSpan;
  }

  // IVeskCompMemberLoads
  bool loadsOnColumn() const override { return column; }
  double loadsPitch() const override { return pitch; }
  // Names are compared without regard to case, and of two lists with the same name the one added
  // first is returned.
  VeskCompMemberUDLoadClass* GetMemberUDLoadByName(const QString& name) const override {
    for (const auto& u : udLoads)
      if (u->name().compare(name, Qt::CaseInsensitive) == 0) return u.get();
    return nullptr;
  }
  VeskCompMemberUDLoadClass* GetMemberUDLoad(int i) const override {
    return i >= 1 && i <= udLoads.count() ? udLoads.GetItem(i) : nullptr;
  }
  // Only records the request, so a test can read updateRigid to see whether a part asked for the
  // update.
  void setUpdateRigid(bool value) override { updateRigid = value; }
  VeskCompMemberLoadCollectionClass* memberLoadsX() const override { return loadsX.get(); }

  // IVeskCompMemberLoadPositions, over the features' spans.
  double loadMemberLength() const override { return length; }
  int numberOfLoadSpans() const override { return spans.count(); }
  // Here and in the two below, i must be from 1 to numberOfLoadSpans, as it goes to the list
  // unchecked.
  double loadSpanIOnLength(int i) const override { return spans.GetItem(i)->start; }
  double loadSpanJOnLength(int i) const override { return spans.GetItem(i)->end; }
  double loadSpanLength(int i) const override { return spans.GetItem(i)->spanLength(); }
  VariablesArray loadDesignVariables() const override { return VariablesArray{}; }

  // The list is picked by the exact type T: the Y support class goes to supportsY and every other
  // type to supportsX. The number is taken after the add, so the first support of an axis gets 1.
  // The cast back is sound because the object was made as a T.
  template <class T>
  T* AddSupport(VeskNodeClass* n, MemberSupportTypeSet t = mst_Pin) {
    auto& list = std::is_same_v<T, VeskCompMemberYSupportClass> ? supportsY : supportsX;
    auto* s = list.Add(std::make_unique<T>(this));
    s->setNumber(list.count());
    s->setNode(n);
    s->setSupportType(t);
    return static_cast<T*>(s);
  }
  VeskCompMemberRigidDataClass* AddRigidData(VeskNodeClass* n) {
    auto* r = rigidX.Add(
        VeskCompMemberRigidDataClass::CreateMemberRigidData(VeskCompMemberXRigidDataClass::StaticClassInfo(), this));
    r->setNumber(rigidX.count());
    r->setNode(n);
    // Runs after the number and node are set, so that it works on rigid data already tied to its
    // node.
    r->FixUp();
    return r;
  }
  VeskCompMemberUDLoadClass* AddUDLoad(const QString& name, bool imported = false) {
    auto* u = udLoads.Add(VeskCompMemberUDLoadClass::CreateMemberUDLoad(this));
    u->setName(name);
    u->setIsImported(imported);
    return u;
  }

  // The fields are public so that a test can change one answer and leave the others at these
  // defaults.
  MemberTypeSet type = mt_Comp;
  bool column = false;
  double pitch = 0;
  double baseLength = 6000;
  double sectionDepth = 200;
  double sectionWidth = 45;
  SpanMaterialTypeSet spanMaterial = smt_Timber;
  bool hasSpan = true;
  bool updateRigid = false;
  double cutStart = 0, cutEnd = 0;
  VeskCompMemberSupportListClass supportsX, supportsY;
  VeskCompMemberRigidDataListClass rigidX, rigidY;
  VeskOwningList<VeskCompMemberUDLoadClass> udLoads;
  // Declared last, so it is built after the lists above and destroyed before them, and it takes
  // this member as its parent.
  std::unique_ptr<VeskCompMemberLoadCollectionClass> loadsX =
      std::make_unique<VeskCompMemberLoadXCollectionClass>(this);
};

// A frame model with its switches and nodes.
class FrameModelStandIn : public VeskObjectClass, public IVeskCompFrameModel {
 public:
  FrameModelStandIn() : VeskObjectClass(nullptr) {}
  bool useMemberLoads() const override { return memberLoads; }
  bool useAdditionalLoads() const override { return additionalLoads; }
  int numberOfFrameNodes() const override { return nodes.count(); }
  VeskNodeClass* GetFrameNode(int i) const override {
    // An index outside 1 to the count gives null and does not reach the list.
    return i >= 1 && i <= nodes.count() ? nodes.GetItem(i) : nullptr;
  }
  // The coordinates are narrowed to float, so a value such as 0.1 does not come back as the same
  // double.
  VeskNodeClass* AddNode(double x, double y, double z) {
    auto* n = nodes.Add(std::make_unique<VeskNodeClass>(this));
    n->setPoint(TPoint3D{float(x), float(y), float(z)});
    n->setNumber(nodes.count());
    return n;
  }
  bool memberLoads = true;
  bool additionalLoads = false;
  VeskNodeListClass nodes;
};

// The names of a written element's children, in order.
inline QStringList ChildElements(const QString& xml) {
  QStringList names;
  // Each piece after a bracket starts with a tag name. For <A><B x="1"/><C></C></A> the names are
  // A, B and C, and dropping A leaves B and C. Empty pieces, closing tags and the XML declaration
  // are skipped. Depth is not tracked, so elements nested deeper are listed too, in document
  // order.
  for (const QString& l : xml.split(QLatin1Char('<'))) {
    if (l.isEmpty() || l.startsWith(QLatin1Char('/')) || l.startsWith(QLatin1Char('?'))) continue;
    // Cuts the piece at the first blank, slash or closing bracket, which leaves the name without
    // its attributes.
    names << l.section(QRegularExpression(QStringLiteral("[\\s/>]")), 0, 0);
  }
  if (!names.isEmpty()) names.removeFirst();  // the element itself
  return names;
}

}  // namespace member_parts_test

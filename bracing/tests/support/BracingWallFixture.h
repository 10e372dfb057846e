#pragma once
// Walls between nodes inside a stand-in model, made the way the plan's
// creation makes them: appended, numbered, ends shared within 0.01 mm.
#include <cmath>
#include <memory>

#include "BracingTestSupport.h"
#include "VeskBracingCommonVoid.h"
#include "VeskBracingWallData.h"
#include "VeskNode.h"

namespace bracing_test {

class WallFixture {
 public:
  WallFixture() { RegisterBracingTestClasses(); }

  VeskNodeClass* NodeAt(const TPoint3D& p) {
    for (const auto& node : nodes) {
      const TPoint3D q = node->point();
      if (std::fabs(q.X - p.X) < 0.01 && std::fabs(q.Y - p.Y) < 0.01 && std::fabs(q.Z - p.Z) < 0.01)
        return node.get();
    }
    auto* node = nodes.Add(std::make_unique<VeskNodeClass>(&model));
    node->setPoint(p);
    node->setNumber(nodes.count());
    return node;
  }

  // A wall from I to J on plan (X, Z at Y 0).
  VeskBracingWallDataClass* AddWall(float ix, float iz, float jx, float jz) {
    auto* wall = walls.Add(std::make_unique<VeskBracingWallDataClass>(&model));
    wall->setNumber(walls.count());
    wall->setName(QStringLiteral("Wall_") + QString::number(walls.count()));
    for (int end = 1; end <= 2; ++end) {
      VeskNodeClass* node = NodeAt(end == 1 ? TPoint3D{ix, 0, iz} : TPoint3D{jx, 0, jz});
      wall->SetNode(end, node);
      node->AddReference(wall);
    }
    return wall;
  }

  // A straight wall of the length along X.
  VeskBracingWallDataClass* AddWall(float length) { return AddWall(length, 0, 0, 0); }

  VeskBracingCommonWallBracingClass* PanelType(const QString& name, BracingVoidTypeSet kind) {
    auto* type = model.library.CreateAndAddWallBracing();
    type->SetDefaults(kind);
    type->setBracingVoidType(kind);
    type->setName(name);
    return type;
  }

  VeskBracingCommonWallOpeningClass* OpeningType(const QString& name, BracingVoidTypeSet kind) {
    auto* type = model.library.CreateAndAddWallOpening();
    type->SetDefaults(kind);
    type->setBracingVoidType(kind);
    type->setName(name);
    return type;
  }

  StubBracingModel model;
  VeskNodeListClass nodes;
  VeskBracingWallDataListClass walls;
};

}  // namespace bracing_test

#include "VeskBracingModel.h"

namespace bracing_test {

// The wall node at the point, shared within 0.01 mm, else a new one.
inline VeskBracingNodeClass* ModelNodeAt(VeskBracingModelClass& model, const TPoint3D& p) {
  for (int i = 1; i <= model.numberOfNodes(); ++i) {
    auto* node = dynamic_cast<VeskBracingNodeClass*>(model.GetNode(i));
    const TPoint3D q = node ? node->point() : TPoint3D{};
    if (node && std::fabs(q.X - p.X) < 0.01 && std::fabs(q.Y - p.Y) < 0.01 && std::fabs(q.Z - p.Z) < 0.01)
      return node;
  }
  auto node = std::make_unique<VeskBracingNodeClass>(&model);
  node->setPoint(p);
  return static_cast<VeskBracingNodeClass*>(model.AddNode(std::move(node)));
}

// A wall of the model from I to J on plan (X, Z at Y 0), entered in its
// nodes' references; the nodes' intersections are rebuilt.
inline VeskBracingWallDataClass* AddModelWall(VeskBracingModelClass& model, float ix, float iz, float jx, float jz) {
  VeskBracingWallDataClass* wall = model.AddWall(std::make_unique<VeskBracingWallDataClass>(&model));
  VeskBracingNodeClass* ends[2] = {ModelNodeAt(model, {ix, 0, iz}), ModelNodeAt(model, {jx, 0, jz})};
  for (int end = 1; end <= 2; ++end) {
    wall->SetNode(end, ends[end - 1]);
    ends[end - 1]->AddReference(wall);
  }
  for (VeskBracingNodeClass* node : ends) node->UpdateIntersectionList();
  return wall;
}

}  // namespace bracing_test

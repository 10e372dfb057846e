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
  return model.CreateAndAddWallNode(p);
}

// A wall of the model from I to J, drawn end to end as the plan draws one
// (not broken where it crosses others), left unselected.
inline VeskBracingWallDataClass* AddModelWall(VeskBracingModelClass& model, const TPoint3D& i, const TPoint3D& j) {
  VeskBracingWallDataClass* wall = model.CreateAndAddWallData(ContinuousItemRequest(i, j), nullptr);
  if (wall) wall->setSelected(false);
  return wall;
}

// On plan (X, Z at Y 0).
inline VeskBracingWallDataClass* AddModelWall(VeskBracingModelClass& model, float ix, float iz, float jx, float jz) {
  return AddModelWall(model, {ix, 0, iz}, {jx, 0, jz});
}

}  // namespace bracing_test

#pragma once
// Plan items between nodes of a bracing model with its library, placed the
// way the plan's creation will: appended, numbered, entered in their nodes'
// references.
#include <memory>

#include "BracingTestSupport.h"
#include "VeskBracingCommonDataCollection.h"
#include "VeskBracingModel.h"

namespace bracing_test {

struct PlanFixture {
  PlanFixture() {
    RegisterBracingTestClasses();
    model.LoadCommonCollections(&model, QString(), false, nullptr, nullptr);
  }
  VeskDraftNodeClass* Node(const TPoint3D& p) {
    return model.CreateAndAddDraftSpanNode(p);
  }
  // Listed is the model's list the item joins.
  template <class T, class Listed = T>
  T* Between(const TPoint3D& i, const TPoint3D& j) {
    T* item = static_cast<T*>(model.AddPlanItem<Listed>(std::make_unique<T>(&model)));
    VeskDraftNodeClass* ends[2] = {Node(i), Node(j)};
    item->setINode(ends[0]);
    item->setJNode(ends[1]);
    for (VeskDraftNodeClass* n : ends) n->AddReference(item);
    return item;
  }
  VeskBracingModelClass model{nullptr};
};

}  // namespace bracing_test

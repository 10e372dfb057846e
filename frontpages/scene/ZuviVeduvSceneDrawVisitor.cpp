/*
 * Paints a scene tree depth first, multiplying each node's transform onto the device context
 * before its content and restoring the context afterwards.
 */
#include "ZuviVeduvSceneDrawVisitor.h"

#include "ZuviVeduvDeviceContext.h"
#include "ZuviVeduvSceneGroup.h"
#include "ZuviVeduvSceneTable.h"

void ZuviVeduvSceneDrawVisitorClass::Apply(ZuviVeduvSceneNodeClass* /*node*/) {}

void ZuviVeduvSceneDrawVisitorClass::Apply(ZuviVeduvSceneGroupClass* group) {
  p_DeviceContext.PushTransform();
  p_DeviceContext.MultiplyTransform(group->transform());
  // Children are painted in list order, so a later one covers an earlier one.
  for (int i = 1; i <= group->numberOfChildren(); ++i) group->GetChild(i)->Accept(*this);
  p_DeviceContext.PopTransform();
}

void ZuviVeduvSceneDrawVisitorClass::Apply(ZuviVeduvSceneDrawableClass* drawable) {
  p_DeviceContext.PushTransform();
  p_DeviceContext.MultiplyTransform(drawable->transform());
  drawable->Draw(p_DeviceContext);
  p_DeviceContext.PopTransform();
}

void ZuviVeduvSceneDrawVisitorClass::Apply(ZuviVeduvSceneTableClass* table) {
  table->UpdateLayout(&p_DeviceContext);
  // The cast picks the group overload; without it this method would call itself without end.
  Apply(static_cast<ZuviVeduvSceneGroupClass*>(table));
}

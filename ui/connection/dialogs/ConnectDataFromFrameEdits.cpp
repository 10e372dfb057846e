/*
 * Gathers steel data found at the selected nodes of a frame model and lets them be pasted into
 * column and rafter links. Open comes first: it finds the current member, on which both lists
 * live, and chooses a frame model. SelectNodesWithCompMembers then sets the node selection,
 * CreateSteelDataForNode turns that selection into found items, and Paste copies one of them into
 * a pair made by Add or Copy. Without a member the lists read as empty and the edits do nothing.
 */
#include "ConnectDataFromFrameEdits.h"

#include "ConnectFrameModelPicking.h"
#include "JointSteelDataFromComp.h"
#include "SteelDataFromComp.h"
#include "VeskCompMemberReads.h"
#include "VeskModel.h"
#include "ZoziRuvururMember.h"
#include "ZoziRuvururModel.h"

void TConnectDataFromFrameEdits::Open(VeskModelClass* job, const ZoziRuvururJointClass* joint) {
  p_Job = job;
  p_Joint = joint;
  auto* connect = job ? dynamic_cast<ZoziRuvururModelClass*>(job->connectModel()) : nullptr;
  p_Member = connect ? dynamic_cast<ZoziRuvururMemberClass*>(connect->currentMember()) : nullptr;
  if (p_Member) p_Member->ClearSteelDataFromComp();
  // FrameModels reads p_Job, so the job must be stored before this line.
  p_FrameModel = FrameModels().isEmpty() ? 0 : 1;
}

QStringList TConnectDataFromFrameEdits::FrameModels() const {
  QStringList names;
  const std::unique_ptr<IVeskCompReadModel> reader = p_Job ? ReadCompModel(p_Job->compModel()) : nullptr;
  for (int i = 1; reader && i <= reader->numberOfFrameModels(); ++i) names << reader->frameModelName(i);
  return names;
}

// With two frame models, 2 is kept, while 0 or 3 becomes 0, which makes canSelectNodes and
// hasSelectedNode false.
void TConnectDataFromFrameEdits::setFrameModel(int index) {
  p_FrameModel = index >= 1 && index <= FrameModels().size() ? index : 0;
}

bool TConnectDataFromFrameEdits::hasSelectedNode() const {
  const std::unique_ptr<IVeskCompReadModel> reader = p_Job ? ReadCompModel(p_Job->compModel()) : nullptr;
  if (!reader || p_FrameModel < 1) return false;
  for (const VeskCompReadNode& node : reader->frameModelNodes(p_FrameModel))
    if (node.selected) return true;
  return false;
}

void TConnectDataFromFrameEdits::SelectNodesWithCompMembers() {
  if (p_FrameModel > 0) SelectFrameNodesWithCompMembers(p_Job, p_FrameModel);
}

void TConnectDataFromFrameEdits::CreateSteelDataForNode() {
  const std::unique_ptr<IVeskCompReadModel> reader = p_Job ? ReadCompModel(p_Job->compModel()) : nullptr;
  if (p_Member && p_FrameModel > 0) p_Member->UpdateSteelDataFromCompNode(reader.get(), p_FrameModel);
}

int TConnectDataFromFrameEdits::numberOfSteelData() const { return p_Member ? p_Member->numberOfSteelDataFromComp() : 0; }

SteelDataFromCompClass* TConnectDataFromFrameEdits::SteelData(int i) const {
  return p_Member ? p_Member->GetSteelDataFromComp(i) : nullptr;
}

int TConnectDataFromFrameEdits::numberOfNodeData() const { return p_Member ? p_Member->numberOfDataFromCompNode() : 0; }

JointSteelDataFromCompNodeClass* TConnectDataFromFrameEdits::NodeData(int i) const {
  return p_Member ? p_Member->GetDataFromCompNode(i) : nullptr;
}

JointSteelDataFromCompNodeClass* TConnectDataFromFrameEdits::Add() {
  return p_Member ? p_Member->CreateAndAddDataFromCompNode() : nullptr;
}

JointSteelDataFromCompNodeClass* TConnectDataFromFrameEdits::Copy(JointSteelDataFromCompNodeClass* pair) {
  if (!p_Member || !pair) return nullptr;
  // The member makes the copy, so it is already in the list when the properties are pasted into
  // it.
  JointSteelDataFromCompNodeClass* copy = p_Member->CreateAndAddDataFromCompNode();
  pair->PastePropertiesTo(copy, true);
  return copy;
}

void TConnectDataFromFrameEdits::Delete(JointSteelDataFromCompNodeClass* pair) {
  if (p_Member && pair) p_Member->RemoveDataFromCompNode(pair);
}

bool TConnectDataFromFrameEdits::Paste(SteelDataFromCompClass* item, JointSteelDataFromCompNodeClass* pair,
                                       bool rafter) {
  if (!item || !pair) return false;
  // A missing joint refuses the rafter as well, since its type cannot be tested; the column link
  // needs no joint.
  if (rafter && (!p_Joint || p_Joint->jointType() == jt_Simple)) return false;
  // The casts give both branches the same base type, so one paste call serves either link.
  SteelDataFromCompClass* link = rafter ? static_cast<SteelDataFromCompClass*>(pair->rafterSteelData())
                                        : static_cast<SteelDataFromCompClass*>(pair->columnSteelData());
  item->PastePropertiesTo(link, true);
  return true;
}

#pragma once
// The joint steel data picked on the nodes of a frame model, as its dialog
// edits it, without its window: the frame models offered, the steel
// beam/column members standing at the selected nodes, and the list of node
// data (a column and a rafter link each) that "Add MF" turns into entries
// of the joint steel data from beam/column members. Both lists are scratch
// lists of the member: nothing of them is saved or undone.
#include <QStringList>

class JointSteelDataFromCompNodeClass;
class SteelDataFromCompClass;
class VeskModelClass;
class ZoziRuvururJointClass;
class ZoziRuvururMemberClass;

class TConnectDataFromFrameEdits {
 public:
  // The connection model's current member; the joint decides whether a
  // rafter may be filled. The found steel data start empty.
  void Open(VeskModelClass* job, const ZoziRuvururJointClass* joint);
  ZoziRuvururMemberClass* member() const { return p_Member; }

  // The beam/column model's frame models by name; the first is chosen.
  QStringList FrameModels() const;
  int frameModel() const { return p_FrameModel; }  // 1-based, 0 none
  void setFrameModel(int index);
  bool canSelectNodes() const { return p_FrameModel > 0; }
  bool hasSelectedNode() const;
  void SelectNodesWithCompMembers();
  // One found item per selected node and steel member of the frame model
  // with a support there.
  void CreateSteelDataForNode();
  int numberOfSteelData() const;
  SteelDataFromCompClass* SteelData(int i) const;  // 1-based

  int numberOfNodeData() const;
  JointSteelDataFromCompNodeClass* NodeData(int i) const;  // 1-based
  JointSteelDataFromCompNodeClass* Add();
  JointSteelDataFromCompNodeClass* Copy(JointSteelDataFromCompNodeClass* pair);
  void Delete(JointSteelDataFromCompNodeClass* pair);
  // A found item into the pair's rafter link (refused on a simple joint,
  // which has no rafter) or its column link.
  bool Paste(SteelDataFromCompClass* item, JointSteelDataFromCompNodeClass* pair, bool rafter);

 private:
  VeskModelClass* p_Job = nullptr;
  ZoziRuvururMemberClass* p_Member = nullptr;
  const ZoziRuvururJointClass* p_Joint = nullptr;
  int p_FrameModel = 0;
};

#pragma once
// A node holding other nodes in drawing order (first at the back). The list
// refers to its children: the page items own their nodes, so a group's
// children are neither saved nor freed with it.
#include <QStringList>
#include <functional>
#include <vector>

#include "ZuviVeduvSceneNode.h"

class ZuviVeduvSceneGroupClass : public ZuviVeduvSceneNodeClass {
  VESK_CLASS(ZuviVeduvSceneGroupClass)
 public:
  explicit ZuviVeduvSceneGroupClass(VeskObjectClass* parent);
  ~ZuviVeduvSceneGroupClass() override;

  void AddChild(ZuviVeduvSceneNodeClass* child);
  void RemoveChild(ZuviVeduvSceneNodeClass* child);
  void MoveToBack(ZuviVeduvSceneNodeClass* child);
  void MoveToFront(ZuviVeduvSceneNodeClass* child);
  void ClearChildrenList() { p_Children.clear(); }
  ZuviVeduvSceneNodeClass* GetChild(int i) const;  // 1-based
  int numberOfChildren() const { return int(p_Children.size()); }
  bool HasChild(const ZuviVeduvSceneNodeClass* child) const;
  // A child that is being freed leaves the list.
  void ForgetChild(ZuviVeduvSceneNodeClass* child);

  bool CalcBoundingBox(ZEZRect& box) override;
  void Accept(ZuviVeduvSceneNodeVisitorClass& visitor) override;
  // Reads the children too; a stored class that is not a scene node stops
  // the group's reading with the file message, the children read so far
  // stay. The group owns what it read this way (the nodes have no item).
  void Read(ZEZReader& reader) override;
  void CreateLists() override;

 private:
  std::vector<ZuviVeduvSceneNodeClass*> p_Children;
  std::vector<std::unique_ptr<ZuviVeduvSceneNodeClass>> p_ReadChildren;
};

// The message of an old file that names a class it may not hold here.
QString InvalidObjectReferencedMessage(const QString& detail);

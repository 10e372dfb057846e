#pragma once
// Groups of items and the page's drawing layers. The child list owns the
// items and is the drawing order (first at the back); the group's scene
// node holds the children's nodes in the same order.
#include "ZuviVeduvPageItem.h"
#include "ZuviVeduvSceneGroup.h"

class ZuviVeduvPageGroupClass : public ZuviVeduvPageCommonRectangleClass {
  VESK_CLASS(ZuviVeduvPageGroupClass)
 public:
  explicit ZuviVeduvPageGroupClass(VeskObjectClass* parent);
  ~ZuviVeduvPageGroupClass() override;
  ZuviVeduvSceneGroupClass* groupNode() const { return static_cast<ZuviVeduvSceneGroupClass*>(node()); }

  void AddChild(std::unique_ptr<ZuviVeduvPageItemClass> child);
  ZuviVeduvPageItemClass* AddChild(ZuviVeduvPageItemClass* child);
  // The child goes back to the caller, not freed.
  std::unique_ptr<ZuviVeduvPageItemClass> RemoveChild(ZuviVeduvPageItemClass* child);
  void DeleteAllChildren();
  ZuviVeduvPageItemClass* GetChild(int i) const { return p_ChildrenList.GetItem(i); }
  int numberOfChildren() const { return p_ChildrenList.count(); }
  ZuviVeduvPageItemClass* GetChildByName(const QString& name) const;
  void ClearChildrenNames();
  void MoveToFront(ZuviVeduvPageItemClass* child);
  void MoveToBack(ZuviVeduvPageItemClass* child);

  ZEZRect GetLocalBounds() override;
  void SetBounds(double x, double y, double width, double height) override;
  void DoMove(const TPointF& worldPos, TShiftState shift, ZuviVeduvPageItemHandleClass* handle) override;
  double DistSqToPoint(const TPointF& position) override;
  void Setowner(QObject* value) override;
  void ClearImages() override;
  void FixUpImages() override;
  void Accept(ZuviVeduvPageItemVisitorClass& visitor) override;
  // Reads the children too: only page item classes are made; any other
  // stops the group's reading with the file message.
  void Read(ZEZReader& reader) override;

  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void FixUp() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

 private:
  VeskOwningList<ZuviVeduvPageItemClass> p_ChildrenList;
};

class ZuviVeduvPageLayerClass : public ZuviVeduvPageGroupClass {
  VESK_CLASS(ZuviVeduvPageLayerClass)
 public:
  using ZuviVeduvPageGroupClass::ZuviVeduvPageGroupClass;
};

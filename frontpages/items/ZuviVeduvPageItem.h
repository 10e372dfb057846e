#pragma once
// Page items: each owns one scene node, which carries its transform, pen
// and contents; the item adds the handles, hit testing, moving, resizing,
// rotation and the design-view flag the page editor needs.
#include <QObject>
#include <QPointer>
#include <memory>

#include "VeskObject.h"
#include "VeskPaintBox.h"
#include "ZuviVeduvSceneNode.h"

class ZEZReader;
class ZuviVeduvPageVariableClass;
class ZuviVeduvPageItemVisitorClass;
class ZuviVeduvPageTableDataSourceClass;

enum HandleTypeSet : std::uint8_t {
  ht_TopLeft, ht_TopRight, ht_BottomLeft, ht_BottomRight, ht_Top, ht_Right, ht_Bottom, ht_Left, ht_Move
};
enum PageItemTypeSet : std::uint8_t {
  pit_None, pit_Select, pit_Line, pit_Text, pit_Rect, pit_Image, pit_ExcelImage, pit_PDFImage, pit_CADImage,
  pit_Table, pit_TextTable
};


// What items ask of the page they stand on (the page and its page data
// answer; an item outside a page gets none).
class IZuviVeduvPageContext {
 public:
  virtual ~IZuviVeduvPageContext() = default;
  virtual ZuviVeduvPageVariableClass* rootVariable() const = 0;
  virtual bool showFieldNames() const = 0;
  // Exact, case-sensitive name; none when the page has no such source.
  virtual ZuviVeduvPageTableDataSourceClass* GetReportSource(const QString& name) const = 0;
  // Text table defaults, in scene table units.
  virtual double rowHeight() const { return 3; }
  virtual double columnWidth() const { return 20; }
  virtual int rowCount() const { return 1; }
  virtual int columnCount() const { return 1; }
};
IZuviVeduvPageContext* FindPageContext(const VeskObjectClass* object);

class ZuviVeduvPageItemHandleClass : public VeskObjectClass {
  VESK_CLASS(ZuviVeduvPageItemHandleClass)
 public:
  using VeskObjectClass::VeskObjectClass;
  static std::unique_ptr<ZuviVeduvPageItemHandleClass> CreateHandle(HandleTypeSet type);
  HandleTypeSet handleType() const { return p_Type; }
  TPointF worldPos() const { return p_WorldPos; }
  void setWorldPos(const TPointF& p) { p_WorldPos = p; }

 private:
  HandleTypeSet p_Type = ht_Move;
  TPointF p_WorldPos;
};
using ZuviVeduvPageItemHandleListClass = VeskOwningList<ZuviVeduvPageItemHandleClass>;

#pragma pack(push, 4)
struct ZuviVeduvPageItemSaveDataType {
  std::int32_t recordSize = 0;
  double RotationAngle = 0;  // degrees applied to the node's transform
  bool ShowFieldName = false;
};
#pragma pack(pop)

class ZuviVeduvPageItemClass : public VeskObjectClass {
  VESK_CLASS(ZuviVeduvPageItemClass)
 public:
  explicit ZuviVeduvPageItemClass(VeskObjectClass* parent);
  ~ZuviVeduvPageItemClass() override;

  ZuviVeduvPageItemHandleClass* AddHandle(HandleTypeSet type);
  void RemoveHandle(ZuviVeduvPageItemHandleClass* handle);
  ZuviVeduvPageItemHandleClass* GetHandle(int i) const { return p_HandleList.GetItem(i); }
  ZuviVeduvPageItemHandleClass* GetHandleByType(HandleTypeSet type) const;
  int numberOfHandles() const { return p_HandleList.count(); }
  TPointF TransformLocalToWorld(const TPointF& in) const;
  TPointF TransformWorldToLocal(const TPointF& in) const;

  virtual void CreateHandles() {}
  virtual void Setowner(QObject* value);
  virtual void RefreshContent() {}
  virtual void ShowFieldNameChanged() {}
  virtual void ClearImages() {}
  virtual void FixUpImages() {}
  virtual void Accept(ZuviVeduvPageItemVisitorClass& visitor);
  virtual void InitNewObject(const TPointF& /*position*/) {}
  virtual void DoMove(const TPointF& worldPos, TShiftState shift, ZuviVeduvPageItemHandleClass* handle);
  virtual ZuviVeduvPageItemHandleClass* GetNewObjectDefaultHandle() { return nullptr; }
  // Squared distance in scene units; below 0 when the item cannot be hit.
  virtual double DistSqToPoint(const TPointF& /*position*/) { return -1; }
  virtual void UpdateHandles() {}
  virtual void RefreshHandles() {}
  virtual void SetDefaults() {}
  virtual void Read(ZEZReader& reader);

  double rotationAngle() const { return itemData.RotationAngle; }
  void setRotationAngle(double value);
  bool showFieldName() const { return itemData.ShowFieldName; }
  void setShowFieldName(bool value);
  QObject* owner() const { return p_Owner.data(); }
  ZuviVeduvSceneNodeClass* node() const { return p_SceneNode.get(); }
  ZuviVeduvPageVariableClass* rootVariable() const;

  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void FixUp() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  ZuviVeduvPageItemSaveDataType itemData;

 protected:
  // The node of the item's kind; a node read from a file replaces it.
  void SetNode(std::unique_ptr<ZuviVeduvSceneNodeClass> node);
  virtual bool AcceptsNode(const ZuviVeduvSceneNodeClass& node) const;
  ZuviVeduvPageItemHandleListClass p_HandleList;

 private:
  QPointer<QObject> p_Owner;
  std::unique_ptr<ZuviVeduvSceneNodeClass> p_SceneNode;
};

// Items laid out in an axis-aligned local rectangle.
class ZuviVeduvPageCommonRectangleClass : public ZuviVeduvPageItemClass {
  VESK_CLASS(ZuviVeduvPageCommonRectangleClass)
 public:
  using ZuviVeduvPageItemClass::ZuviVeduvPageItemClass;
  virtual ZEZRect GetLocalBounds() = 0;
  virtual void SetBounds(double x, double y, double width, double height) = 0;

  void CreateHandles() override;
  void UpdateHandles() override;
  void DoMove(const TPointF& worldPos, TShiftState shift, ZuviVeduvPageItemHandleClass* handle) override;
  void InitNewObject(const TPointF& position) override;
  ZuviVeduvPageItemHandleClass* GetNewObjectDefaultHandle() override { return GetHandleByType(ht_BottomRight); }
  double DistSqToPoint(const TPointF& position) override;
};

// The class an old page names, by its old name or its own; none for a
// class that is no page item.
const VeskClassInfo* LegacyPageItemClass(const QString& name);
// True when the next value of the stream is an extended real.
bool NextIsFloat(ZEZReader& reader);
// The version of the old page being read, set by its reader for the time
// it reads; tables keep a font only from version 3 on.
int PageLayoutReadVersion();
class ZuviVeduvPageLayoutReadVersion {
 public:
  explicit ZuviVeduvPageLayoutReadVersion(int version);
  ~ZuviVeduvPageLayoutReadVersion();
  ZuviVeduvPageLayoutReadVersion(const ZuviVeduvPageLayoutReadVersion&) = delete;
  ZuviVeduvPageLayoutReadVersion& operator=(const ZuviVeduvPageLayoutReadVersion&) = delete;

 private:
  int p_Was;
};

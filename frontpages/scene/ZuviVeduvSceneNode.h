/*
 * Declares the base of the scene tree and the records it is saved in. A node owns its pen, border
 * and transform, while its place in the tree is just its parent link, read through group().
 * Content classes override CalcBoundingBox and Draw and call InvalidateLayout when their size
 * changes; callers then use GetBoundingBox for a fresh box and Accept to have a visitor handle the
 * node.
 */
#pragma once
// Scene nodes: everything visible on a front page. Each node has its own
// transform relative to its group, a pen, a border and a cached local
// bounding box; it draws in its own space with its box from (0, 0).
#include <memory>

#include "VeskObject.h"
#include "ZuviVeduvMatrix32.h"
#include "ZuviVeduvPen.h"

class ZEZReader;
class ZuviVeduvDeviceContextClass;
class ZuviVeduvSceneNodeVisitorClass;
// Only declared, because the group derives from the node and its header includes this one.
class ZuviVeduvSceneGroupClass;

#pragma pack(push, 4)
// Written and read as a record, so field order, types and packing are the stored format. With
// 4-byte packing Radius sits at offset 4, RoundRect at 12, and the record takes 16 bytes.
struct ZuviVeduvSceneNodeBorderSaveDataType {
  std::int32_t recordSize = 0;
  double Radius = 10;
  bool RoundRect = false;
};
// Same rule as above: the box starts at offset 4, BoundsDirty is at 36, Row at 40, Column at 44
// and the two flags at 48 and 49, 52 bytes in all.
struct ZuviVeduvSceneNodeSaveDataType {
  std::int32_t recordSize = 0;
  double BoundingBox[4] = {0, 0, 0, 0};  // X, Y, Width, Height: doubles, for the packed record
  // Starts false, so a new node answers with its zero box until something calls InvalidateLayout.
  bool BoundsDirty = false;
  std::int32_t Row = 0;
  std::int32_t Column = 0;
  bool ShowBorder = false;
  bool DrawBoundingBox = false;
};
#pragma pack(pop)

// The frame around a node's box, with a pen of its own apart from the node's pen.
class ZuviVeduvSceneNodeBorderClass : public VeskObjectClass {
  VESK_CLASS(ZuviVeduvSceneNodeBorderClass)
 public:
  explicit ZuviVeduvSceneNodeBorderClass(VeskObjectClass* parent);
  double radius() const { return borderData.Radius; }
  void setRadius(double value);
  bool roundRect() const { return borderData.RoundRect; }
  void setRoundRect(bool value);
  ZuviVeduvPenClass& pen() const { return *p_Pen; }
  bool hasChanged() const override;
  // Draws the box with the border's pen, rounded when asked.
  void DrawBox(ZuviVeduvDeviceContextClass& dc, double width, double height) const;

  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void FixUp() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  // Public for the save code; writing to it directly skips the modified mark that the setters
  // make.
  ZuviVeduvSceneNodeBorderSaveDataType borderData;

 private:
  std::unique_ptr<ZuviVeduvPenClass> p_Pen;
};

class ZuviVeduvSceneNodeClass : public VeskObjectClass {
  VESK_CLASS(ZuviVeduvSceneNodeClass)
 public:
  explicit ZuviVeduvSceneNodeClass(VeskObjectClass* parent);
  ~ZuviVeduvSceneNodeClass() override;

  // May recalculate, which is why it is not const; boundingBox() below returns the cache
  // unchecked.
  ZEZRect GetBoundingBox();
  // Returns false when there is nothing to measure; the node's box then becomes empty.
  virtual bool CalcBoundingBox(ZEZRect& box);
  // The local box's corners through the node's own transform; an empty box
  // leaves the rectangle as passed.
  void GetTransformedBoundingBox(ZEZRect& box);
  void GetLocalToWorld(ZuviVeduvMatrix32Class& transform) const;
  void InvalidateLayout();
  // The cached box is taken before the transform, so moving a node leaves its own box valid.
  void SetTranslate(double x, double y) { p_Transform->SetTranslate(x, y); }
  void Translate(double x, double y) { p_Transform->Translate(x, y); }
  // Degrees, counter-clockwise on the page.
  void UpdateRotationAngle(double degrees);
  virtual void Accept(ZuviVeduvSceneNodeVisitorClass& visitor);
  virtual void Read(ZEZReader& reader);
  // The group the node is drawn in, if any.
  ZuviVeduvSceneGroupClass* group() const;

  std::int32_t row() const { return nodeData.Row; }
  void setRow(std::int32_t value) { nodeData.Row = value; }
  std::int32_t column() const { return nodeData.Column; }
  void setColumn(std::int32_t value) { nodeData.Column = value; }
  ZEZRect boundingBox() const {
    return ZEZRect{nodeData.BoundingBox[0], nodeData.BoundingBox[1], nodeData.BoundingBox[2], nodeData.BoundingBox[3]};
  }
  // Does not clear the dirty flag: on a node marked dirty, the next GetBoundingBox replaces the
  // box set here.
  void setBoundingBox(const ZEZRect& box) {
    nodeData.BoundingBox[0] = box.X, nodeData.BoundingBox[1] = box.Y;
    nodeData.BoundingBox[2] = box.Width, nodeData.BoundingBox[3] = box.Height;
  }
  bool boundsDirty() const { return nodeData.BoundsDirty; }
  bool showBorder() const { return nodeData.ShowBorder; }
  void setShowBorder(bool value);
  bool drawBoundingBox() const { return nodeData.DrawBoundingBox; }
  // Unlike setShowBorder it does not mark the node modified. The binary record carries the flag,
  // but this class's XML attributes do not.
  void setDrawBoundingBox(bool value) { nodeData.DrawBoundingBox = value; }
  ZuviVeduvPenClass& pen() const { return *p_Pen; }
  ZuviVeduvSceneNodeBorderClass& border() const { return *p_Border; }
  ZuviVeduvMatrix32Class& transform() const { return *p_Transform; }

  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void FixUp() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  ZuviVeduvSceneNodeSaveDataType nodeData;

 private:
  // These three are filled in the constructor and replaced only by an object of the right kind, so
  // the accessors dereference them without a check.
  std::unique_ptr<ZuviVeduvPenClass> p_Pen;
  std::unique_ptr<ZuviVeduvSceneNodeBorderClass> p_Border;
  std::unique_ptr<ZuviVeduvMatrix32Class> p_Transform;
};

// A node with something of its own to paint; the default Draw paints nothing.
class ZuviVeduvSceneDrawableClass : public ZuviVeduvSceneNodeClass {
  VESK_CLASS(ZuviVeduvSceneDrawableClass)
 public:
  using ZuviVeduvSceneNodeClass::ZuviVeduvSceneNodeClass;
  void Accept(ZuviVeduvSceneNodeVisitorClass& visitor) override;
  virtual void Draw(ZuviVeduvDeviceContextClass& /*dc*/) {}
};

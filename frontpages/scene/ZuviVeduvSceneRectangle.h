/*
 * Declares drawable shapes: a rectangle with optional round corners, a border-page variant of it
 * that replaces only the drawing, and a line made of points. The rectangle keeps its own state in
 * one packed record, so it overrides the attribute and record hooks. The line keeps its points in
 * a list, so it overrides the hooks that save and restore child objects. A table outline is built
 * from these shapes: each is created with a null parent, given a size or points, and then added to
 * a group.
 */
#pragma once
// Rectangles and lines of the scene.
#include "VeskLine.h"
#include "ZuviVeduvSceneNode.h"

#pragma pack(push, 4)
// With 4-byte packing the first double follows recordSize at offset 4, and the whole record takes
// 32 bytes instead of the usual 40. Changing the packing or the field order changes that layout.
struct ZuviVeduvSceneRectangleSaveDataType {
  std::int32_t recordSize = 0;
  double Radius = 10;
  double Width = 0;
  double Height = 0;
  bool RoundRect = false;
};
#pragma pack(pop)

class ZuviVeduvSceneRectangleClass : public ZuviVeduvSceneDrawableClass {
  VESK_CLASS(ZuviVeduvSceneRectangleClass)
 public:
  using ZuviVeduvSceneDrawableClass::ZuviVeduvSceneDrawableClass;
  double width() const { return rectData.Width; }
  void setWidth(double value);
  double height() const { return rectData.Height; }
  void setHeight(double value);
  double radius() const { return rectData.Radius; }
  // Stores the value as given, without a range check.
  void setRadius(double value) { rectData.Radius = value; }
  bool roundRect() const { return rectData.RoundRect; }
  void setRoundRect(bool value) { rectData.RoundRect = value; }

  bool CalcBoundingBox(ZEZRect& box) override;
  void Draw(ZuviVeduvDeviceContextClass& dc) override;
  void Read(ZEZReader& reader) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  ZuviVeduvSceneRectangleSaveDataType rectData;
};

// What a border rectangle asks of the page it stands on.
class IZuviVeduvBorderPage {
 public:
  virtual ~IZuviVeduvBorderPage() = default;
  // True on a page used as border while it shows field names.
  virtual bool ShowsBorderOutline() const = 0;
};

// The outline of a border form's drawing area: drawn only on a border page
// that shows field names.
class ZuviVeduvSceneBorderRectangleClass : public ZuviVeduvSceneRectangleClass {
  VESK_CLASS(ZuviVeduvSceneBorderRectangleClass)
 public:
  explicit ZuviVeduvSceneBorderRectangleClass(VeskObjectClass* parent);
  void Draw(ZuviVeduvDeviceContextClass& dc) override;
};

class ZuviVeduvSceneLineClass : public ZuviVeduvSceneDrawableClass {
  VESK_CLASS(ZuviVeduvSceneLineClass)
 public:
  using ZuviVeduvSceneDrawableClass::ZuviVeduvSceneDrawableClass;
  // The table layout calls this twice for each grid line, once per end point.
  PlanePointClass* CreateAndAddPoint(double x, double y);
  void ClearPoints();
  PlanePointClass* GetPoint(int i) const { return p_PointList.GetItem(i); }
  int numberOfPoints() const { return p_PointList.count(); }

  bool CalcBoundingBox(ZEZRect& box) override;
  void Draw(ZuviVeduvDeviceContextClass& dc) override;
  void Read(ZEZReader& reader) override;
  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  // Takes ownership of the child, so the caller's pointer is empty afterwards.
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

 private:
  PlanePointListClass p_PointList;
};

#pragma once
// Plan notes: a box of text lines on a drawing plane with eight sizing
// handles and leader lines to points of the plan. Drags work in the plane's
// local millimetres; the view maps the cursor kind a drag answers to its
// own cursor.
#include <memory>

#include "VeskBracingConstants.h"
#include "VeskFieldTable.h"
#include "VeskFixedText.h"
#include "VeskFont.h"
#include "VeskObjectList.h"
#include "VeskPen.h"
#include "VeskPlane.h"  // VeskEnumNames(HAlignementTypeSet)
#include "VeskSelectableObject.h"

enum THandleType : std::uint8_t {
  ht_ResizeTL,
  ht_ResizeTR,
  ht_ResizeBL,
  ht_ResizeBR,
  ht_ResizeTop,
  ht_ResizeRight,
  ht_ResizeBottom,
  ht_ResizeLeft,
  ht_Move,
};
std::span<const char* const> VeskEnumNames(THandleType);

enum LeaderLineEndTypeSet : std::uint8_t { llet_Arrow, llet_Circle, llet_Rectangle };
std::span<const char* const> VeskEnumNames(LeaderLineEndTypeSet);

// The pointer a drag shows; the view turns it into its own cursor.
enum class NoteCursorKind : std::uint8_t { Default, SizeNWSE, SizeNESW, SizeNS, SizeWE, Move };

// A drag moves only once the pointer is this far from where it last acted.
inline constexpr double NoteDragThreshold = 2.0;  // mm

#define VESK_FIELDS_VeskDraftNotesHandle(X)                   \
  X(THandleType, HandleType, ht_Move, "HandleType", Always)   \
  X(double, WorldPosX, 0.0, "", Never)                        \
  X(double, WorldPosY, 0.0, "", Never)                        \
  X(std::int32_t, Width, 8, "Width", Always)                  \
  X(std::int32_t, Height, 8, "Height", Always)
VESK_RECORD(VeskDraftNotesHandleSaveDataType, VESK_FIELDS_VeskDraftNotesHandle)

class VeskDraftNotesHandleClass : public VeskSelectableObjectClass {
  VESK_CLASS(VeskDraftNotesHandleClass)
 public:
  using VeskSelectableObjectClass::VeskSelectableObjectClass;
  static std::unique_ptr<VeskDraftNotesHandleClass> CreateHandle(VeskObjectClass* parent, THandleType type);
  THandleType handleType() const { return handleData.HandleType; }
  TPointF worldPos() const { return {float(handleData.WorldPosX), float(handleData.WorldPosY)}; }
  void setWorldPos(const TPointF& p) {
    handleData.WorldPosX = p.X;
    handleData.WorldPosY = p.Y;
  }
  // Strictly inside the handle, whose pixel size is taken at the view's
  // millimetres per pixel.
  bool PointOverHandle(const TPoint& point, double mmPerPixel) const;

  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  VeskDraftNotesHandleSaveDataType handleData;
};

#define VESK_FIELDS_VeskDraftNotesTextLine(X) X(str255, Description, {}, "Description", Always)
VESK_RECORD(VeskDraftNotesTextLineSaveDataType, VESK_FIELDS_VeskDraftNotesTextLine)

class VeskDraftNotesTextLineClass : public VeskObjectClass {
  VESK_CLASS(VeskDraftNotesTextLineClass)
 public:
  using VeskObjectClass::VeskObjectClass;
  QString description() const { return textLineData.Description.ToString(); }
  void setDescription(const QString& value);

  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  VeskDraftNotesTextLineSaveDataType textLineData;
};

#define VESK_FIELDS_VeskDraftLeaderLine(X)                             \
  X(THandleType, StartHandle, ht_ResizeTL, "StartHandle", Always)      \
  X(double, EndPointX, 0.0, "", Never)                                 \
  X(double, EndPointY, 0.0, "", Never)                                 \
  X(LeaderLineEndTypeSet, EndType, llet_Arrow, "EndType", Always)      \
  X(std::int32_t, ArrowSize, 200, "ArrowSize", Always)                 \
  X(std::int32_t, Diameter, 1000, "Diameter", Always)                  \
  X(std::int32_t, Width, 1000, "Width", Always)                        \
  X(std::int32_t, Height, 1000, "Height", Always)
VESK_RECORD(VeskDraftLeaderLineSaveDataType, VESK_FIELDS_VeskDraftLeaderLine)

class VeskDraftNotesClass;
class TVeskPaintBox;
class VeskCADDataClass;
class VeskCoordinateSystemClass;
class VeskSystemDataClass;

// The end shape of a leader in the plane's local millimetres, drawn as one
// polyline: an open arrow of length arrowSize with its tip on the end point
// pointing from start to end, a circle of the diameter, or a rectangle.
QList<TPointF> LeaderEndShape(LeaderLineEndTypeSet type, const TPointF& start, const TPointF& end,
                              std::int32_t arrowSize, std::int32_t diameter, std::int32_t width,
                              std::int32_t height);

class VeskDraftLeaderLineClass : public VeskSelectableObjectClass {
  VESK_CLASS(VeskDraftLeaderLineClass)
 public:
  explicit VeskDraftLeaderLineClass(VeskObjectClass* parent);
  ~VeskDraftLeaderLineClass() override;

  THandleType startHandle() const { return leaderData.StartHandle; }
  void setStartHandle(THandleType value);
  TPointF endPoint() const { return {float(leaderData.EndPointX), float(leaderData.EndPointY)}; }
  // A new point marks the leader modified: its note and the model follow.
  void setEndPoint(const TPointF& value);
  LeaderLineEndTypeSet endType() const { return leaderData.EndType; }
  void setEndType(LeaderLineEndTypeSet value);
  std::int32_t arrowSize() const { return leaderData.ArrowSize; }
  void setArrowSize(std::int32_t value);
  VeskPenClass* linePen() const { return p_LinePen.get(); }
  VeskDraftNotesHandleClass* endHandle() const { return p_EndHandle.get(); }
  VeskDraftNotesClass* note() const;
  // Leader number + note number x 1000.
  int ClickIdentifier() const;
  int GetClickListIndex() const override { return 61; }
  // From the note's handle of the start kind ((0, 0) without one) to the
  // end shape; clickable, or into the CAD data when given.
  void DrawOnPlane(TVeskPaintBox& pb, const VeskSystemDataClass* systemData, VeskCADDataClass* cadData,
                   VeskCoordinateSystemClass& plane);

  // The pointer in the plane's local millimetres.
  NoteCursorKind MouseDown(const TPointF& point, double mmPerPixel);
  void MouseMove(const TPointF& point);
  NoteCursorKind MouseUp();

  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void RestoreRecord(const QString& recordName, bool firstAttribute, const QString& value,
                     const QString& attributeName) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;

  VeskDraftLeaderLineSaveDataType leaderData;

 private:
  std::unique_ptr<VeskPenClass> p_LinePen;
  std::unique_ptr<VeskDraftNotesHandleClass> p_EndHandle;
  bool p_MouseDown = false;
  TPoint p_Last{};
};

#define VESK_FIELDS_VeskDraftNotes(X)                                 \
  X(double, OriginX, 0.0, "", Never)                                  \
  X(double, OriginY, 0.0, "", Never)                                  \
  X(double, OriginZ, 0.0, "", Never)                                  \
  X(std::int32_t, Width, 200, "Width", Always)                        \
  X(std::int32_t, Height, 200, "Height", Always)                      \
  X(std::int32_t, Top, 0, "Top", Always)                              \
  X(std::int32_t, Left, 0, "Left", Always)                            \
  X(VeskWordBool, DrawBorder, true, "DrawBorder", Always)             \
  X(double, RotationAngle, 0.0, "RotationAngle", IfChanged)           \
  X(HAlignementTypeSet, HAlignement, ha_Left, "HAlignement", IfChanged)
VESK_RECORD(VeskDraftNotesSaveDataType, VESK_FIELDS_VeskDraftNotes)

class VeskDraftNotesClass : public VeskSelectableObjectClass {
  VESK_CLASS(VeskDraftNotesClass)
 public:
  explicit VeskDraftNotesClass(VeskObjectClass* parent);
  ~VeskDraftNotesClass() override;

  TPoint3D origin() const { return {float(notesData.OriginX), float(notesData.OriginY), float(notesData.OriginZ)}; }
  void setOrigin(const TPoint3D& value);
  std::int32_t width() const { return notesData.Width; }
  void setWidth(std::int32_t value);
  std::int32_t height() const { return notesData.Height; }
  void setHeight(std::int32_t value);
  std::int32_t top() const { return notesData.Top; }
  void setTop(std::int32_t value);
  std::int32_t left() const { return notesData.Left; }
  void setLeft(std::int32_t value);
  bool drawBorder() const { return notesData.DrawBorder; }
  void setDrawBorder(bool value);
  double rotationAngle() const { return notesData.RotationAngle; }
  void setRotationAngle(double value);
  HAlignementTypeSet hAlignement() const { return notesData.HAlignement; }
  void setHAlignement(HAlignementTypeSet value);
  VeskFontClass* notesFont() const { return p_Font.get(); }
  VeskFontClass* notesCADFont() const { return p_CADFont.get(); }
  VeskPenClass* linePen() const { return p_LinePen.get(); }

  int numberOfHandles() const { return p_Handles.count(); }
  VeskDraftNotesHandleClass* GetHandle(int i) const { return Item(p_Handles, i); }
  int numberOfTextLines() const { return p_TextLines.count(); }
  VeskDraftNotesTextLineClass* GetTextLine(int i) const { return Item(p_TextLines, i); }
  int numberOfLeaderLines() const { return p_Leaders.count(); }
  VeskDraftLeaderLineClass* GetLeaderLine(int i) const { return Item(p_Leaders, i); }
  VeskDraftNotesHandleClass* currentHandle() const { return p_CurrentHandle; }

  VeskDraftNotesTextLineClass* CreateAndAddTextLine(const QString& text);
  void ClearTextLines();
  void SetText(const QStringList& lines);
  // Starts at the current handle's kind (ht_Move when none).
  VeskDraftLeaderLineClass* CreateAndAddLeaderLine(const TPointF& endPoint);
  void RemoveLeaderLine(VeskDraftLeaderLineClass* leader);

  // Each handle's centre on the box, turned about the origin as projected
  // onto the plane (its local point).
  void UpdateHandlePositions(const TPointF& projectedOrigin);
  // The pointer in the plane's local millimetres.
  NoteCursorKind MouseDown(const TPointF& point, double mmPerPixel);
  void MouseMove(const TPointF& point);
  NoteCursorKind MouseUp();

  int GetClickListIndex() const override { return 60; }
  // Nothing when the plane hides notes: the border, the click area (with
  // the handles while selected), the text lines and the leader lines.
  void DrawOnPlane(TVeskPaintBox& pb, const VeskSystemDataClass* systemData, VeskCADDataClass* cadData,
                   VeskCoordinateSystemClass& plane);
  void SetSelectedState(bool state) override;
  void RenumberComponents() override;
  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void RestoreRecord(const QString& recordName, bool firstAttribute, const QString& value,
                     const QString& attributeName) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  VeskDraftNotesSaveDataType notesData;

 private:
  template <class T>
  static T* Item(const VeskOwningList<T>& list, int i) {
    return i >= 1 && i <= list.count() ? list.GetItem(i) : nullptr;
  }
  void MakeHandles();
  VeskOwningList<VeskDraftNotesHandleClass> p_Handles;
  VeskOwningList<VeskDraftNotesTextLineClass> p_TextLines;
  VeskOwningList<VeskDraftLeaderLineClass> p_Leaders;
  std::unique_ptr<VeskFontClass> p_Font;
  std::unique_ptr<VeskFontClass> p_CADFont;
  std::unique_ptr<VeskPenClass> p_LinePen;
  int p_FontsRead = 0;
  VeskDraftNotesHandleClass* p_CurrentHandle = nullptr;
  bool p_MouseDown = false;
  TPoint p_Last{};
};

using VeskDraftNotesListClass = VeskOwningList<VeskDraftNotesClass>;

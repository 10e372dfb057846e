#pragma once
// What the bearing grid may do on one bearing set (down or up) of one axis
// of a beam/column member, without a window: the cells of a support point's
// row, which take input, the headings of the length and width columns, the
// distance, length and width entries, the shape, alignment and stiffener
// choices, adding, copying, inserting and removing points, the apply-to-all
// actions and copying the set onto the other one. Rows count from 0 in the
// axis's list order.
#include <QList>
#include <QString>

class VeskCompCommonDataCollectionClass;
class VeskCompMemberBearingClass;
class VeskCompMemberClass;
class VeskCompMemberRigidDataClass;
class VeskDimensionsCollectionClass;
class VeskSystemDataClass;

enum VeskCompBearingColumn : int {
  bc_Number,
  bc_Distance,
  bc_Type,
  bc_Support,
  bc_Shape,
  bc_Length,
  bc_Width,
  bc_Align,
  bc_Apply,
  bc_Prop,
  bc_StiffMaterial,
  bc_StiffWidth,
  bc_StiffThickness,
  bc_StiffApply,
  bc_Count
};

class VeskCompBearingGridRules {
 public:
  VeskCompBearingGridRules(VeskCompMemberClass* member, bool xSet, bool upData);

  VeskCompMemberClass* member() const { return p_Member; }
  bool xSet() const { return p_XSet; }
  bool upData() const { return p_UpData; }
  // The beam/column common library whose stiffener sizes the grid offers.
  VeskCompCommonDataCollectionClass* library = nullptr;

  int count() const;
  VeskCompMemberRigidDataClass* point(int row) const;  // none outside the list
  int RowOf(const VeskCompMemberRigidDataClass* point) const;
  // The bearing of the grid's set.
  VeskCompMemberBearingClass* bearing(const VeskCompMemberRigidDataClass* point) const;

  QString CellText(int row, int column) const { return CellText(point(row), row, column); }
  bool CellEditable(int row, int column) const { return CellEditable(point(row), column); }
  // "Length" only for a Rectangle; "Diameter" for a Round bearing.
  QString LengthHeading(int row) const { return LengthHeading(point(row)); }
  QString WidthHeading(int row) const { return WidthHeading(point(row)); }
  // The same of a point shown in the given row, which a grid still showing
  // the list before its last sort may hold elsewhere.
  QString CellText(const VeskCompMemberRigidDataClass* point, int row, int column) const;
  bool CellEditable(const VeskCompMemberRigidDataClass* point, int column) const;
  QString LengthHeading(const VeskCompMemberRigidDataClass* point) const;
  QString WidthHeading(const VeskCompMemberRigidDataClass* point) const;

  // A user-defined point's distance: a finite number from 0 to the member's
  // base, no other point of its type standing there. The point is placed,
  // the list sorted and the point selected; false with the message (none
  // for text that is no number at all is never the case) when refused.
  bool SetDistance(VeskCompMemberRigidDataClass* point, const QString& text, QString& message);
  bool CheckDistance(const VeskCompMemberRigidDataClass* point, const QString& text, double& value,
                     QString& message) const;
  // 1 to 1000 mm.
  static bool CheckLength(const QString& text, double& value, QString& message);
  bool SetLength(VeskCompMemberRigidDataClass* point, const QString& text, QString& message);
  // "WID" in any case, or 1 to 5000 mm; other text is refused without a
  // message.
  static bool CheckWidth(const QString& text, QString& message);
  bool SetWidth(VeskCompMemberRigidDataClass* point, const QString& text, QString& message);

  // A fastener bearing takes its default data again before it changes shape.
  void SetShape(VeskCompMemberRigidDataClass* point, int code, const VeskSystemDataClass* settings);
  void SetAlignment(VeskCompMemberRigidDataClass* point, int code);
  void SetApply(VeskCompMemberRigidDataClass* point, bool apply);
  void SetStiffenerMaterial(VeskCompMemberRigidDataClass* point, int item);
  // Column bc_StiffWidth or bc_StiffThickness.
  void SetStiffenerSize(VeskCompMemberRigidDataClass* point, int column, double size);
  void SetStiffenerApply(VeskCompMemberRigidDataClass* point, bool apply);
  // The sizes the library offers the point's stiffener: its widths
  // (column bc_StiffWidth) or thicknesses.
  QList<double> StiffenerSizes(const VeskCompMemberRigidDataClass* point, int column) const;
  VeskDimensionsCollectionClass* StiffenerCollection(const VeskCompMemberRigidDataClass* point) const;

  VeskCompMemberRigidDataClass* Add(const VeskSystemDataClass* settings);
  VeskCompMemberRigidDataClass* Copy(const VeskCompMemberRigidDataClass* current);
  // Midway between the current point and the one before it; none with the
  // message when there is no room.
  VeskCompMemberRigidDataClass* Insert(const VeskCompMemberRigidDataClass* current, const VeskSystemDataClass* settings,
                                       QString& message);
  void Remove(VeskCompMemberRigidDataClass* point);
  void Clear();

  // The current point's value of the column (shape, length, width,
  // fastener) on the other points of the axis: the length, width and
  // fastener only onto points of its type, everything only onto those with
  // onlySameType. True when the column applies.
  bool ApplySameValueToAll(int column, const VeskCompMemberRigidDataClass* current, bool onlySameType);
  // Every point's bearing of this set onto its bearing of the other set.
  void CopyToOtherSet();

  bool validEntry() const { return p_ValidEntry; }
  void setValidEntry(bool value) { p_ValidEntry = value; }

 private:
  void PlaceAt(VeskCompMemberRigidDataClass* point, double distance, bool sort);
  bool DistanceTaken(const VeskCompMemberRigidDataClass* point, double distance) const;
  VeskCompMemberRigidDataClass* NewPointAt(double distance, const VeskSystemDataClass* settings);

  VeskCompMemberClass* p_Member;
  bool p_XSet;
  bool p_UpData;
  bool p_ValidEntry = true;
};

// The names the grid shows, by code.
QString RigidDataTypeName(int code);
QString BearingShapeName(int code);
QString BearingAlignmentName(int code);

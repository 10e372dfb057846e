#pragma once
// What the member supports editor may do on one axis of a beam/column
// member, without a window: which cells take input, the distance entry,
// adding, copying, inserting and removing supports, the apply-to-all
// actions, the row-leave rule, and the work OK does on the span texts.
// Rows count from 0 in the axis's list order.
#include <QString>

class QObject;
class VeskCompMemberClass;
class VeskCompMemberSupportClass;
class VeskSystemDataClass;

enum VeskCompSupportColumn : int {
  sc_Number,
  sc_Distance,
  sc_Alignment,
  sc_Type,
  sc_LateralFixed,
  sc_Material,
  sc_GridNode,
  sc_Reaction,
  sc_CADFile,
  sc_Count
};

// The longest span a span text may hold; a support stands no farther out.
inline constexpr int kMaxSupportDistance = 200000;

class VeskCompSupportEditRules {
 public:
  VeskCompSupportEditRules(VeskCompMemberClass* member, bool xSet);

  VeskCompMemberClass* member() const { return p_Member; }
  bool xSet() const { return p_XSet; }
  // The member's own geometry: mt_Comp and its two alternatives.
  bool canEdit() const;
  // Also the framing-plan kinds: neither frame members nor mt_CompAnc.
  bool canEditSupport() const;
  // The axis's span text names a dimension variable.
  bool hasVariable() const;

  int count() const;
  VeskCompMemberSupportClass* support(int row) const;  // none outside the list
  int RowOf(const VeskCompMemberSupportClass* support) const;
  bool CellEditable(int row, int column) const;

  // A whole number of millimetres from 0 to kMaxSupportDistance; anything
  // else gives the Distance message.
  static bool ReadDistance(const QString& text, int& distance, QString& message);
  static QString DistanceMessage();
  // No support of the axis (the moved one included) stands at the distance;
  // always true on an axis of one support.
  bool DistanceFree(double distance) const;
  // The support moved to the typed distance, the list sorted and the moved
  // support selected; false (message empty for a taken distance) when the
  // text is refused, with nothing changed.
  bool MoveSupport(VeskCompMemberSupportClass* support, const QString& text, QString& message);

  // A new support at 0 with the settings' default material.
  VeskCompMemberSupportClass* Add(const VeskSystemDataClass* settings);
  // A copy standing on the same place: the row must be moved before it is
  // left.
  VeskCompMemberSupportClass* Copy(VeskCompMemberSupportClass* current);
  // A support midway between the current one and the one before it; none
  // with the message when they are 1 mm or less apart.
  VeskCompMemberSupportClass* Insert(const VeskCompMemberSupportClass* current, const VeskSystemDataClass* settings,
                                     QString& message);
  void Remove(VeskCompMemberSupportClass* support);
  void Clear();

  void SetType(VeskCompMemberSupportClass* support, int code);
  // 0 "Left", 1 "Right" of the drop-down list.
  void SetAlignment(VeskCompMemberSupportClass* support, int item);
  // At most one laterally fixed support on the axis.
  void SetLateralFixed(VeskCompMemberSupportClass* support, bool fixed);
  void SetGridNode(VeskCompMemberSupportClass* support, const QString& text);
  // The current support's value of the column (alignment, type, material)
  // on every support of the target axis; true when the column applies. A
  // type changes the target axis's spans: that axis then counts as changed.
  bool ApplySameValueToAll(int column, const VeskCompMemberSupportClass* current, VeskCompSupportEditRules& target);

  // Whether the current row may be left: once after a removal, else while
  // no added or copied support waits on another's place.
  bool LeaveRow(QString& message);
  bool validEntry() const { return p_ValidEntry; }
  bool supportChanged() const { return p_Changed; }
  void setSupportChanged(bool changed) { p_Changed = changed; }

  // OK: both axes' supports checked (messages shown; failedX tells which
  // axis failed), then each changed axis's span text rebuilt from its
  // supports, the bearing defaults applied and the supports handed to the
  // alternatives. False when a check failed and nothing was rebuilt.
  static bool FinishEditing(VeskCompMemberClass* member, const VeskSystemDataClass* settings, QObject* owner,
                            bool changedX, bool changedY, bool& failedX);

 private:
  void PlaceAt(VeskCompMemberSupportClass* support, double distance);
  VeskCompMemberSupportClass* NewSupportAt(double distance, const VeskSystemDataClass* settings);

  VeskCompMemberClass* p_Member;
  bool p_XSet;
  bool p_ValidEntry = true;
  bool p_Changed = false;
  bool p_Deleted = false;
};

// The names the grid shows: support types by code, and the alignment.
QString SupportTypeName(int code);
QString SupportAlignmentName(int code);

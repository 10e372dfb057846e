#pragma once
// The rules behind one span restraint layout frame, without a window: which
// layout of which span a restraint list number edits, the member-wide flags
// of that list, and every edit of the layout with its checks. Edits that
// move restraint points end with the recalculation callback; the member
// lays the points out itself (RecalculateRestraintsList).
#include <QString>
#include <QStringList>

#include <functional>

#include "CommonRestraintData.h"

class VeskCompMemberClass;
class VeskCompMemberSpanClass;
class MemberCommonRestraintDataClass;
class VeskMemberModelClass;
class VeskSystemDataClass;

// "The value for " + quantity + " must be between " + low + " and " + high + "."
QString RestraintRangeMessage(const QString& quantity, double low, double high);

class CompSpanRestraintLayout {
 public:
  // List numbers: 1 bending X top, 2 bending Y top, 5 and 6 their bottom,
  // 3 column X, 4 column Y.
  explicit CompSpanRestraintLayout(int listIndex = 1) : listIndex(listIndex) {}

  VeskCompMemberClass* member = nullptr;
  VeskSystemDataClass* settings = nullptr;
  int listIndex = 1;
  // Run before a change is made (the dialog's undo step), and after a
  // change that moves restraint points.
  std::function<void()> beforeEdit;
  std::function<void()> onRecalculate;

  bool isColumnList() const { return listIndex == 3 || listIndex == 4; }
  bool isTopList() const { return listIndex == 1 || listIndex == 2; }
  // The span list the layouts are on, and the axis.
  bool spansOnX() const;
  bool axisX() const { return listIndex == 1 || listIndex == 3 || listIndex == 5; }
  int spanCount() const;
  VeskCompMemberSpanClass* spanAt(int i) const;
  // The member's current span of the span list (the first when none).
  VeskCompMemberSpanClass* span() const;
  int spanNumber() const;
  CommonRestraintDataClass* layout() const { return layoutOf(span()); }
  CommonRestraintDataClass* layoutOf(const VeskCompMemberSpanClass* span) const;
  CommonColumnRestraintDataClass* columnLayout() const;
  // The other flange's layout of a bending list; none for a column list.
  CommonRestraintDataClass* opposite() const;
  MemberCommonRestraintDataClass* flags() const;
  bool applyToWhole() const;
  bool applyAtPointLoad() const;
  double minimumSpacing() const;
  // Steel and concrete spans call the factor ke.
  QString factorName() const;

  // The spacing items of the list's drop-down.
  QStringList spacingItems() const;
  // The first span (1-based) of the span list on which the text gives a
  // spacing above 0 and below the minimum while the span is longer than
  // the minimum; 0 when none. OneSpan tests the edited span only.
  int FirstSpacingFailure(const QString& text, bool oneSpan) const;

  // ---- edits: false and the message when refused, nothing changed ----
  bool SetSpacing(const QString& text, QString& message);
  bool SetApplyToWhole(bool on, QString& message);
  void SetApplyAtPointLoad(bool on);
  void SetDiscreteLocations(bool on);
  void SetLocationType(MemberRestraintLocationTypeSet type);
  enum SpacingField { LeftOffset, LeftEnd, Internal, RightEnd, RightOffset };
  static QString spacingCaption(SpacingField field, bool column);
  double spacingValue(SpacingField field) const;
  bool SetSpacingValue(SpacingField field, double value, QString& message);
  int bridgingMaximum() const;
  void SetBridgingDetailsTo(const QString& maker);
  void SetNumberOfBridging(int number);
  void SetSpansAreLapped(bool on);
  void SetRestraintSource(bool fromModels);
  void SetMemberLink(VeskMemberClass* member);
  void SetMemberModelLink(VeskMemberModelClass* model);
  void ClearLinks();
  void SetPrintToComps(bool on);
  void SetPrintToSched(bool on);
  // The crossing members' spacing of the span as the spacing text.
  bool SetAsCrossingData(QString& message);
  void Copy();
  bool canPaste() const;
  void Paste();
  bool SetG13Text(const QString& text, QString& message);
  void SetUseG13Equations(bool on);
  bool SetG13Equations(const QString& text, QString& message);

 private:
  enum class Field {
    Source, Links, Bridging, Discrete, LocationType, Spacing, G13Use, G13Equations, G13
  };
  void Edit();
  void Recalculate();
  // The field passed on to the same layout of every other span while one
  // layout serves all spans or the whole length.
  void PassOn(Field field);
  void CopyField(Field field, CommonRestraintDataClass* target) const;
  void CopyLayoutTo(CommonRestraintDataClass* target) const;
  void MarkUniqueLocations();
  bool EvaluatesIn(const QString& text) const;
};

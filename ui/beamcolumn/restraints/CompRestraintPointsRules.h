#pragma once
// The rules behind the restraint points grid, without a window: the rows of
// one restraint list of the member, their texts, the check of a typed
// distance, and adding, copying, inserting, moving, retyping, deleting and
// clearing points.
#include <QString>
#include <QStringList>

#include <functional>

#include "VeskCompMemberRestraint.h"

class VeskCompMemberClass;

class CompRestraintPointsRules {
 public:
  // List numbers 1 bending X, 2 bending Y, 3 column X, 4 column Y.
  explicit CompRestraintPointsRules(int listIndex = 1) : listIndex(listIndex) {}

  VeskCompMemberClass* member = nullptr;
  int listIndex = 1;
  // Run before a change is made (the dialog's undo step).
  std::function<void()> beforeEdit;
  // Off after an add, copy or insert until a valid distance is entered.
  bool validEntry = true;

  bool hasTypes() const { return listIndex == 1 || listIndex == 2; }
  int count() const;
  VeskCompMemberRestraintClass* point(int row) const;  // 1-based
  int rowOf(const VeskCompMemberRestraintClass* point) const;
  static QStringList typeNames();
  // Column texts: distance x sign whole, source, top and bottom type.
  static QString distanceText(const VeskCompMemberRestraintClass& point);
  static QString sourceText(const VeskCompMemberRestraintClass& point);
  static QString typeText(MemberRestraintTypeSet type);

  // A typed distance: a finite number on the member, not on another point
  // of the list. False with the message (empty for a text that is no
  // number) when refused.
  bool CheckDistance(const VeskCompMemberRestraintClass* point, const QString& text, QString& message) const;
  // Moves the point to the typed distance when it passes; the member keeps
  // its last valid distance otherwise.
  bool CommitDistance(VeskCompMemberRestraintClass* point, const QString& text, QString& message);

  bool canAdd() const { return validEntry; }
  bool canCopy(const VeskCompMemberRestraintClass* point) const;
  bool canInsert(const VeskCompMemberRestraintClass* point) const { return validEntry && point; }
  bool canDelete(const VeskCompMemberRestraintClass* point) const { return point && !point->atPointLoad(); }
  VeskCompMemberRestraintClass* Add();
  VeskCompMemberRestraintClass* Copy(VeskCompMemberRestraintClass* point);
  // None and the message when there is no room before the point.
  VeskCompMemberRestraintClass* Insert(const VeskCompMemberRestraintClass* point, QString& message);
  void Delete(VeskCompMemberRestraintClass* point);
  void SetType(VeskCompMemberRestraintClass* point, bool top, MemberRestraintTypeSet type);
  // Codes of the member's ClearRestraints: 1, 2, 5, 6 one face, 15, 26, 3, 4
  // the whole list.
  void Clear(int code);
  void SelectOnly(VeskCompMemberRestraintClass* point);

 private:
  void Edit();
  VeskCompMemberRestraintClass* NewPointAt(double distance);
};

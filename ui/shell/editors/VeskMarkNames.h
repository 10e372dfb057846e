#pragma once
// The rules and texts of mark names and of the mark list that every module
// editor shares: which names a new mark may take, how many alternatives a
// mark may have, the order menu and the questions before a delete.
#include <QString>

#include <array>

class VeskCommonBaseModelClass;
class VeskMemberClass;

// At most this many alternatives of one primary mark in the member list.
inline constexpr int MaxAlternativeMarks = 9;
// A mark keeps at most this many characters of the name it is given.
inline constexpr int MaxMarkNameLength = 25;

// The message refusing Name as the new mark of Member (none for a new one),
// first failure wins: empty, held in the deleted list, held by another
// member (both ignoring case), a character marks may not hold. Empty when
// the name may be used. The name is checked as the mark will store it, cut
// to MaxMarkNameLength, so two long names cannot become one mark name.
QString MarkNameError(const VeskCommonBaseModelClass& model, const QString& name, const VeskMemberClass* member);
// The last rule alone.
QString MarkNameCharacterError(const QString& name);

QString TooManyAlternativesMessage();

// "Are you sure you wish to delete %s" with the reminder of the preference
// below, %s being Subject.
QString ConfirmDeleteQuestion(const QString& subject);
// The question before the current mark goes: delete of an alternative,
// delete to the deleted list, or for good.
QString ConfirmDeleteMarkQuestion(const VeskMemberClass& member, bool deleteMode, bool saveDeletedMarks);

struct VeskMarkOrderItem {
  int value;
  const char* caption;
  bool underSchedule;  // under "View marks in schedule index and"
};
// The mark order menu: values of DisplayInOrder and their items.
const std::array<VeskMarkOrderItem, 8>& MarkOrderItems();

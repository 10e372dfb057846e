#include "VeskMarkNames.h"

#include "VeskCommonBaseModel.h"
#include "VeskFixedText.h"
#include "VeskTextUtils.h"

QString MarkNameCharacterError(const QString& name) {
  QChar ch;
  if (FindOperatorChar(name, ch) != 0) return {};
  return QStringLiteral("The character '") + ch + QStringLiteral("' is not allowed to be in the mark name.") +
         QStringLiteral("\nEnter a new mark name without this character.");
}

static_assert(std::size_t(MaxMarkNameLength) == str25::MaxLength);

QString MarkNameError(const VeskCommonBaseModelClass& model, const QString& typed, const VeskMemberClass* member) {
  const QString name = typed.left(MaxMarkNameLength);
  if (name.isEmpty()) return QStringLiteral("No mark name has been entered");
  // Marks are unique over both lists, so a name is held by one of them.
  bool deleted = false;
  if (!model.MemberMarkNameAlreadyExists(name, member, deleted)) return MarkNameCharacterError(name);
  if (deleted)
    return QStringLiteral("The mark name '") + name + QStringLiteral("' already exists (as is in Deleted list).") +
           QStringLiteral("\nYou should erase this mark from Deleted list if you wish to reuse.") +
           QStringLiteral("\nEnter a new mark name before continuing.");
  return QStringLiteral("The mark name '") + name + QStringLiteral("' already exists.");
}

QString TooManyAlternativesMessage() {
  return QStringLiteral("Only ") + QString::number(MaxAlternativeMarks) +
         QStringLiteral(" alternative marks can be created.");
}

QString ConfirmDeleteQuestion(const QString& subject) {
  return QStringLiteral("Are you sure you wish to delete ") + subject +
         QStringLiteral("\n\n(See Set>System>Preferences>General to remove this prompt)");
}

QString ConfirmDeleteMarkQuestion(const VeskMemberClass& member, bool deleteMode, bool saveDeletedMarks) {
  const QString mark = member.markName();
  if (deleteMode && member.isAlternative() && member.sourceMember())
    return ConfirmDeleteQuestion(QStringLiteral("mark '") + mark + QStringLiteral("'?\n") +
                                 QStringLiteral("(Deleted mark will be permenantly erased!)"));
  if (deleteMode && saveDeletedMarks)
    return ConfirmDeleteQuestion(QStringLiteral("mark '") + mark + QStringLiteral("'?\n") +
                                 QStringLiteral("(Deleted Marks are saved in the Deleted Marks List!)"));
  return QStringLiteral("Are you sure you wish to permenantly erase the mark '") + mark + QStringLiteral("'?");
}

const std::array<VeskMarkOrderItem, 8>& MarkOrderItems() {
  static const std::array<VeskMarkOrderItem, 8> items = {{
      {0, "View marks as entered", false},
      {1, "View marks alphabetically", false},
      {2, "View marks in date time order", false},
      {3, "View marks in calculation order", false},
      {4, "View marks as Critical Stres and alphabetically", false},
      {50, "as entered order", true},
      {51, "alphabetical order", true},
      {53, "date time order", true},
  }};
  return items;
}

#pragma once
// What a mark's status index (GetStateIndex) says, for every mark list's
// icon and hint: 1 + the state (calculated OK, failed, to calculate, held,
// refresh query), 5 more on a schedule other than the current mark's, 10
// more when locked and 20 more for a pass that is not fully checked.
#include <QIcon>
#include <QString>

class VeskMemberClass;

enum class VeskMarkStateKind { None, CalculatedOk, Failed, ToCalculate, Held, RefreshQuery, NotFullyChecked };

struct TVeskMarkState {
  VeskMarkStateKind kind = VeskMarkStateKind::None;
  bool otherSchedule = false;
  bool locked = false;
};

TVeskMarkState DecodeMarkStateIndex(int index);

// The phrase after the mark's name and description: ", Calculated OK",
// ", Failed criteria", ", Need to calculate", ", Calculation held", nothing
// for a refresh query, or ", " and the checks not made (the plain "Not
// fully checked" when the mark names none).
QString MarkStateHintText(int index, const QString& notFullyCheckedText = QString());
// The same for a mark beside the current one.
QString MarkStateHintText(VeskMemberClass& mark, const VeskMemberClass* current, bool ownStatusOnly);
// The status picture of a mark list item: its state's colour, with a ring
// on a schedule other than the current mark's.
QIcon MarkStateIcon(int index);

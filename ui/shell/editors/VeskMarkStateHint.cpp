#include "VeskMarkStateHint.h"

#include "VeskMember.h"

TVeskMarkState DecodeMarkStateIndex(int index) {
  TVeskMarkState state;
  if (index < 1) return state;
  const bool partial = index > kNotFullyCheckedStateOffset;
  if (partial) index -= kNotFullyCheckedStateOffset;
  state.locked = index > 10;
  if (state.locked) index -= 10;
  state.otherSchedule = index > 5;
  if (state.otherSchedule) index -= 5;
  static constexpr VeskMarkStateKind kinds[] = {VeskMarkStateKind::CalculatedOk, VeskMarkStateKind::Failed,
                                                VeskMarkStateKind::ToCalculate, VeskMarkStateKind::Held,
                                                VeskMarkStateKind::RefreshQuery};
  state.kind = partial ? VeskMarkStateKind::NotFullyChecked : kinds[(index - 1) % 5];
  return state;
}

QString MarkStateHintText(int index, const QString& notFullyCheckedText) {
  switch (DecodeMarkStateIndex(index).kind) {
    case VeskMarkStateKind::CalculatedOk: return QStringLiteral(", Calculated OK");
    case VeskMarkStateKind::Failed: return QStringLiteral(", Failed criteria");
    case VeskMarkStateKind::ToCalculate: return QStringLiteral(", Need to calculate");
    case VeskMarkStateKind::Held: return QStringLiteral(", Calculation held");
    case VeskMarkStateKind::NotFullyChecked:
      return QStringLiteral(", ") +
             (notFullyCheckedText.isEmpty() ? QString::fromLatin1(kNotFullyCheckedText) : notFullyCheckedText);
    default: return QString();
  }
}

QString MarkStateHintText(VeskMemberClass& mark, const VeskMemberClass* current, bool ownStatusOnly) {
  return MarkStateHintText(mark.GetStateIndex(current, ownStatusOnly), mark.notFullyCheckedText());
}

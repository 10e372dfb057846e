#include "VeskMarkStateHint.h"

#include <QHash>
#include <QPainter>
#include <QPixmap>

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

QIcon MarkStateIcon(int index) {
  static QHash<int, QIcon> icons;
  auto it = icons.find(index);
  if (it != icons.end()) return *it;
  const TVeskMarkState state = DecodeMarkStateIndex(index);
  QColor colour;
  switch (state.kind) {
    case VeskMarkStateKind::CalculatedOk: colour = Qt::darkGreen; break;
    case VeskMarkStateKind::Failed: colour = Qt::red; break;
    case VeskMarkStateKind::ToCalculate: colour = QColor(230, 160, 0); break;
    case VeskMarkStateKind::Held: colour = Qt::gray; break;
    case VeskMarkStateKind::RefreshQuery: colour = QColor(0, 120, 215); break;
    case VeskMarkStateKind::NotFullyChecked: colour = QColor(150, 60, 200); break;
    default: break;
  }
  QPixmap pixmap(12, 12);
  pixmap.fill(Qt::transparent);
  if (colour.isValid()) {
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(colour);
    painter.setPen(state.otherSchedule ? QPen(Qt::black, 2) : QPen(Qt::NoPen));
    painter.drawEllipse(1, 1, 10, 10);
  }
  return *icons.insert(index, QIcon(pixmap));
}

/*
 * Ties line edits to fields through getter and setter functions: Show writes the fields into the
 * boxes, and Leave, run when editing finishes, checks the entry and passes an accepted value to
 * the setter.
 */
#include "ReinforcementNumberBoxes.h"

#include <limits>

QLineEdit* ReinforcementNumberBoxes::Add(QWidget* parent, const QString& name, std::function<TVeskNumberRule()> rule,
                                         std::function<double()> get, std::function<void(double)> set,
                                         int decimals) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  p_Boxes.append({edit, std::move(rule), std::move(get), std::move(set), decimals});
  // The lambda holds this, so the object must stay at its address for as long as the edits live.
  QObject::connect(edit, &QLineEdit::editingFinished, edit, [this, edit] { Leave(edit); });
  return edit;
}

void ReinforcementNumberBoxes::Show(bool hasData) {
  for (const Box& b : p_Boxes) {
    const QSignalBlocker block(b.edit);
    b.edit->setText(hasData && b.get ? QString::number(b.get(), 'f', b.decimals) : QString());
  }
}

void ReinforcementNumberBoxes::Leave(QLineEdit* edit) {
  for (const Box& b : p_Boxes) {
    // A box lacking a getter or setter is never stored; without a getter, Show leaves it empty
    // too.
    if (b.edit != edit || !b.get || !b.set) continue;
    const double stored = b.get();
    double value = stored;
    const TVeskEntryTeller tell = teller ? teller() : TVeskEntryTeller{};
    if (LeaveNumberEntry(edit, b.rule(), stored, QString::number(stored, 'f', b.decimals), tell, value) ==
        TVeskNumberRule::Exit::Accepted)
      b.set(value);
    return;
  }
}

TVeskNumberRule ReinforcementNumberBoxes::WholeBetween(const QString& quantity, double low, double high) {
  return TVeskNumberRule::Between(quantity, low, high, true);
}

TVeskNumberRule ReinforcementNumberBoxes::WholeAtLeast(const QString& quantity, double low) {
  TVeskNumberRule rule = TVeskNumberRule::Between(quantity, low, std::numeric_limits<std::int32_t>::max(), true);
  // Replaces the range message, which would otherwise have the 32-bit maximum as its upper limit.
  rule.message = QStringLiteral("The value for ") + quantity + QStringLiteral(" must be greater than or equal to ") +
                 VeskLimitText(low) + QStringLiteral(".");
  return rule;
}

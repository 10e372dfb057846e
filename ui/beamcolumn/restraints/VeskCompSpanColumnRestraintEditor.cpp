/*
 * Adapts the flange layout frame to a column axis by hiding the mark controls and adding the
 * effective length factor, as a number or an equation. Each edit goes to rules, and
 * RefreshRestraintData then shows what was stored.
 */
#include "VeskCompSpanColumnRestraintEditor.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "VeskSystemData.h"

TFrameVeskCompSpanColumnRestraintEditor::TFrameVeskCompSpanColumnRestraintEditor(QWidget* parent)
    : TFrameVeskCompSpanRestraintEditor(parent) {
  gbRestraintMark->hide();
  btnCrossing->hide();
  gbFactor = new QGroupBox(QStringLiteral(" Effective length factor "), gbMain);
  auto* l = new QHBoxLayout(gbFactor);
  lbG13 = new QLabel(gbFactor);
  pnG13 = new QStackedWidget(gbFactor);
  cbG13 = new QComboBox(pnG13);
  cbG13->setEditable(true);
  cbG13->addItems({"0.70", "0.75", "0.85", "0.90", "1.00", "1.50", "2.00"});
  ebG13Equation = new QLineEdit(pnG13);
  pnG13->addWidget(cbG13);
  pnG13->addWidget(ebG13Equation);
  chbG13Equation = new QCheckBox(gbFactor);
  l->addWidget(lbG13);
  l->addWidget(pnG13);
  l->addWidget(chbG13Equation);
  l->addStretch();
  // The cast relies on the base constructor giving gbMain a vertical box layout; index 1 makes the
  // factor its second item.
  static_cast<QVBoxLayout*>(gbMain->layout())->insertWidget(1, gbFactor);
  connect(cbG13->lineEdit(), &QLineEdit::editingFinished, this, [this] { G13Exit(); });
  connect(cbG13, &QComboBox::activated, this, [this] { G13Exit(); });
  connect(ebG13Equation, &QLineEdit::editingFinished, this, [this] { G13EquationExit(); });
  connect(chbG13Equation, &QCheckBox::clicked, this, [this] {
    if (MuteChangeEvents) return;
    rules.SetUseG13Equations(chbG13Equation->isChecked());
    RefreshRestraintData();
  });
}

void TFrameVeskCompSpanColumnRestraintEditor::G13Exit() {
  if (MuteChangeEvents) return;
  QString message;
  // The refresh below runs after a refusal too, so refused text gives way to the stored factor.
  if (!rules.SetG13Text(cbG13->currentText(), message)) Message(message);
  RefreshRestraintData();
}

void TFrameVeskCompSpanColumnRestraintEditor::G13EquationExit() {
  if (MuteChangeEvents) return;
  QString message;
  const bool ok = rules.SetG13Equations(ebG13Equation->text(), message);
  if (!ok) Message(message);
  // Written on success as well, so a valid equation clears the mark left by an earlier refused
  // one.
  if (veskSystemData()) veskSystemData()->systemData.ValidDataEntered = ok;
  RefreshRestraintData();
}

void TFrameVeskCompSpanColumnRestraintEditor::RefreshRestraintData() {
  TFrameVeskCompSpanRestraintEditor::RefreshRestraintData();
  const CommonColumnRestraintDataClass* rule = rules.columnLayout();
  // Without a column layout the factor controls keep what they last showed.
  if (!rule) return;
  const bool mute = MuteChangeEvents;
  MuteChangeEvents = true;
  const QString name = rules.factorName();
  lbG13->setText(name);
  chbG13Equation->setText(QStringLiteral("Enter ") + name + QStringLiteral(" as equation"));
  chbG13Equation->setChecked(rule->useG13Equations());
  // Page 0 holds the number and page 1 the equation, in the order the constructor added them.
  pnG13->setCurrentIndex(rule->useG13Equations() ? 1 : 0);
  cbG13->setEditText(QString::number(rule->G13()));
  ebG13Equation->setText(rule->G13Equations());
  MuteChangeEvents = mute;
}

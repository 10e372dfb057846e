/*
 * Shows the current mark's load area equation and stores changes to it. Text typed in the edit and
 * text accepted from the pad both end in Store, which calls onCalculate only after StoreLoadArea
 * reports success. The mark is looked up afresh through the model on each use, so no member
 * pointer is held between calls.
 */
#include "VeskCompLoadAreaEquationField.h"

#include <QHBoxLayout>
#include <QLabel>

#include "CompEditCommandTarget.h"
#include "CompLoadCalculatorRules.h"
#include "VeskCompLoadAreaCalculator.h"
#include "VeskCompMember.h"
#include "VeskCompModel.h"

TFrameVeskCompLoadAreaEquationField::TFrameVeskCompLoadAreaEquationField(QWidget* parent)
    : TFrameVeskBaseEmptyEditor(parent) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(4, 2, 4, 2);
  layout->addWidget(new QLabel(QStringLiteral("Load area equation"), this));
  ebLoadAreaEquation = new QLineEdit(this);
  ebLoadAreaEquation->setObjectName(QStringLiteral("ebLoadAreaEquation"));
  ebLoadAreaEquation->setMaxLength(128);
  layout->addWidget(ebLoadAreaEquation, 1);
  btnLoadAreaEquation = new QPushButton(QStringLiteral("..."), this);
  btnLoadAreaEquation->setAutoDefault(false);
  btnLoadAreaEquation->setToolTip(QStringLiteral("Load area equation editor"));
  layout->addWidget(btnLoadAreaEquation);
  connect(ebLoadAreaEquation, &QLineEdit::editingFinished, this, [this] { EquationLeft(); });
  connect(btnLoadAreaEquation, &QPushButton::clicked, this, [this] { OpenEditor(); });
}

VeskCompMemberClass* TFrameVeskCompLoadAreaEquationField::member() const {
  VeskCompModelClass* model = comp_edit_command::CompModelOf(veskModel());
  return model ? dynamic_cast<VeskCompMemberClass*>(model->currentMember()) : nullptr;
}

void TFrameVeskCompLoadAreaEquationField::RefreshControls() {
  const VeskCompMemberClass* m = member();
  // setText does not emit editingFinished, so a refresh cannot store anything by itself.
  ebLoadAreaEquation->setText(m ? m->loadAreaEquation() : QString());
  ebLoadAreaEquation->setEnabled(m != nullptr);
  btnLoadAreaEquation->setEnabled(m != nullptr);
}

void TFrameVeskCompLoadAreaEquationField::Store(const QString& text) {
  if (CompLoadCalculatorRules::StoreLoadArea(veskModel(), veskSystemData(), member(), text) && onCalculate)
    onCalculate();
}

void TFrameVeskCompLoadAreaEquationField::EquationLeft() {
  const VeskCompMemberClass* m = member();
  const QString text = ebLoadAreaEquation->text().trimmed();
  // Case is ignored, so "spn*2" over a stored "SPN*2" makes no command and no recalculation.
  if (!m || text.compare(m->loadAreaEquation(), Qt::CaseInsensitive) == 0) return;
  Store(text);
}

void TFrameVeskCompLoadAreaEquationField::OpenEditor() {
  if (!member()) return;
  TFormVeskCompLoadAreaCalculator pad(this);
  // Set before InitialiseData, because the pad's InitialiseControls copies equation into its own
  // edit.
  pad.equation = ebLoadAreaEquation->text();
  pad.InitialiseData(veskJob(), veskModel(), veskSystemData());
  // Cancel leaves both the edit and the mark as they were.
  if (pad.exec() != QDialog::Accepted) return;
  ebLoadAreaEquation->setText(pad.equation);
  Store(pad.equation);
}

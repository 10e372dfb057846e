/*
 * Ties the controls of one dimension kind to its data object in both directions. The constructor
 * connects each control so that a user's change goes straight into p_Data, and InitialiseControls
 * copies the data back into the controls with p_Filling set. FollowRules then greys out what the
 * two governing check boxes rule out. The data and the distance have to be set before
 * InitialiseControls, which is where the label's text is made.
 */
#include "VeskDraftDimensionDataEditor.h"

#include <QGridLayout>
#include <QSignalBlocker>

#include <cmath>

#include "VeskDraftDimension.h"

TFrameVeskDraftDimensionDataEditor::TFrameVeskDraftDimensionDataEditor(QWidget* parent) : QFrame(parent) {
  auto* g = new QGridLayout(this);
  chbApply = new QCheckBox(QStringLiteral("Apply"), this);
  chbApply->setObjectName(QStringLiteral("chbApply"));
  chbApplyOnTop = new QCheckBox(QStringLiteral("Apply on top"), this);
  chbApplyOnTop->setObjectName(QStringLiteral("chbApplyOnTop"));
  cbVAlignement = new QComboBox(this);
  cbVAlignement->setObjectName(QStringLiteral("cbVAlignement"));
  const char* alignments[] = {"Top", "Center", "Bottom"};
  // Each item carries its index as data, and that number is cast to VAlignementTypeSet when
  // picked: "Center" stores 1. The captions must stay in the order of the enum's values.
  for (int i = 0; i < 3; ++i) cbVAlignement->addItem(QLatin1String(alignments[i]), i);
  chbApplyUserText = new QCheckBox(QStringLiteral("Apply user text"), this);
  chbApplyUserText->setObjectName(QStringLiteral("chbApplyUserText"));
  ebUserText = new QLineEdit(this);
  ebUserText->setObjectName(QStringLiteral("ebUserText"));
  ebUserText->setMaxLength(80);
  sebOffsetRatio = new QDoubleSpinBox(this);
  sebOffsetRatio->setObjectName(QStringLiteral("sebOffsetRatio"));
  sebOffsetRatio->setDecimals(1);
  sebOffsetRatio->setRange(1.0, 10.0);
  sebOffsetRatio->setSingleStep(0.2);
  lbDistance = new QLabel(this);
  lbDistance->setObjectName(QStringLiteral("lbDistance"));
  g->addWidget(chbApply, 0, 0);
  g->addWidget(chbApplyOnTop, 0, 1);
  g->addWidget(new QLabel(QStringLiteral("Vertical alignment"), this), 1, 0);
  g->addWidget(cbVAlignement, 1, 1);
  g->addWidget(new QLabel(QStringLiteral("Offset ratio"), this), 2, 0);
  g->addWidget(sebOffsetRatio, 2, 1);
  g->addWidget(chbApplyUserText, 3, 0);
  g->addWidget(new QLabel(QStringLiteral("User text"), this), 4, 0);
  g->addWidget(ebUserText, 4, 1);
  g->addWidget(lbDistance, 5, 0, 1, 2);

  // setChecked emits toggled as well, so without the p_Filling test the filling itself would write
  // back into the data.
  connect(chbApply, &QCheckBox::toggled, this, [this](bool on) {
    if (p_Filling || !p_Data) return;
    p_Data->setToApply(on);
    FollowRules();
  });
  connect(chbApplyOnTop, &QCheckBox::toggled, this, [this](bool on) {
    if (!p_Filling && p_Data) p_Data->setApplyOnTop(on);
  });
  connect(chbApplyUserText, &QCheckBox::toggled, this, [this](bool on) {
    if (p_Filling || !p_Data) return;
    p_Data->setApplyUserText(on);
    FollowRules();
  });
  // activated comes from a user's choice and not from setCurrentIndex, so no p_Filling test is
  // needed here.
  connect(cbVAlignement, &QComboBox::activated, this, [this](int index) {
    if (p_Data && index >= 0) p_Data->setVAlignementType(VAlignementTypeSet(cbVAlignement->itemData(index).toInt()));
  });
  // The text is written when editing ends, on Return or on leaving the box, not at each key;
  // setText does not emit this signal.
  connect(ebUserText, &QLineEdit::editingFinished, this, [this] {
    if (p_Data) p_Data->setUserText(ebUserText->text());
  });
  connect(sebOffsetRatio, &QDoubleSpinBox::editingFinished, this, [this] {
    if (p_Data) p_Data->setOffsetRatio(sebOffsetRatio->value());
  });
}

void TFrameVeskDraftDimensionDataEditor::InitialiseControls() {
  if (!p_Data) return;
  p_Filling = true;
  chbApply->setChecked(p_Data->toApply());
  chbApplyOnTop->setChecked(p_Data->applyOnTop());
  chbApplyUserText->setChecked(p_Data->applyUserText());
  cbVAlignement->setCurrentIndex(cbVAlignement->findData(int(p_Data->VAlignementType())));
  ebUserText->setText(p_Data->userText());
  sebOffsetRatio->setValue(p_Data->offsetRatio());
  // A distance that is not finite shows as 0. Adding 0.0 turns a negative zero into a plain one,
  // so -0.4 reads "0" and not "-0".
  const double shown = std::isfinite(p_Distance) ? std::round(p_Distance) + 0.0 : 0.0;
  lbDistance->setText(QStringLiteral("Distance = ") + QString::number(shown, 'f', 0));
  p_Filling = false;
  // The toggled handlers returned early during the filling, so the enabling is worked out once
  // here.
  FollowRules();
}

// Reads the check boxes, not the data. chbApply itself is left enabled so that the kind can be
// switched on again; the user text and the distance need both boxes ticked.
void TFrameVeskDraftDimensionDataEditor::FollowRules() {
  const bool apply = chbApply->isChecked();
  for (QWidget* w : {static_cast<QWidget*>(chbApplyOnTop), static_cast<QWidget*>(cbVAlignement),
                     static_cast<QWidget*>(sebOffsetRatio), static_cast<QWidget*>(chbApplyUserText)})
    w->setEnabled(apply);
  const bool user = apply && chbApplyUserText->isChecked();
  ebUserText->setEnabled(user);
  lbDistance->setEnabled(user);
}

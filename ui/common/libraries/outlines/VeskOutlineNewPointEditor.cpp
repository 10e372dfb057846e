/*
 * Turns a distance or ratio typed by the user into a 3D point on one edge of an outline. The owner
 * sets outline and the element number, then InitialiseControls labels the two origin buttons with
 * the edge's node numbers and resets the entry. On OK the text is evaluated and handed to
 * OutlinePointOnEdge with the two radio choices; success stores the point and accepts, while
 * failure shows a message and leaves the dialog open. The mode buttons change the caption, the
 * range label and the entry together, so a typed distance is not reread as a ratio.
 */
#include "VeskOutlineNewPointEditor.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>

#include <cmath>

#include "CommonOutline.h"
#include "VeskEditControls.h"
#include "VeskEvaluator.h"
#include "VeskMaths.h"
#include "VeskMessageDialogs.h"
#include "VeskSystemData.h"

bool OutlinePointOnEdge(const OutlineEdgeClass& edge, bool fromLeftBottom, bool byRatio, double value,
                        TPoint3D& point) {
  // NaN has to stop here: comparisons with it are false, so it would slip through both range tests
  // below.
  if (!edge.INode() || !edge.JNode() || !std::isfinite(value)) return false;
  double ratio = value;
  if (!byRatio) {
    const std::int32_t length = edge.edgeLength();
    // No length, no distance along it.
    if (length <= 0) return false;
    // A distance becomes a fraction of the rounded length: on an edge of 2000, 500 gives 0.25,
    // 2000 gives 1 and is accepted, and 2500 gives 1.25 and is refused.
    ratio = value / length;
    if (ratio < 0 || ratio > 1) return false;
  } else if (ratio <= 0 || ratio >= 1) {
    return false;
  }
  const bool fromI = fromLeftBottom == CommonOutlineClass::LeftBottomINode(&edge);
  edge.GetPoint3DOnEdge(fromI, point, ratio);
  return true;
}

TFormVeskOutlineNewPointEditor::TFormVeskOutlineNewPointEditor(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setWindowTitle(QStringLiteral("Define point location"));
  auto* layout = new QGridLayout(PanelMain);
  auto* from = new QGroupBox(QStringLiteral(" Offset from point "), PanelMain);
  from->setObjectName(QStringLiteral("gbOffsetFrom"));
  auto* fromLayout = new QHBoxLayout(from);
  rbFrom = new QRadioButton(from);
  rbFrom->setObjectName(QStringLiteral("rbFrom"));
  rbTo = new QRadioButton(from);
  rbTo->setObjectName(QStringLiteral("rbTo"));
  rbFrom->setChecked(true);
  fromLayout->addWidget(rbFrom);
  fromLayout->addWidget(rbTo);
  auto* using_ = new QGroupBox(QStringLiteral(" Offset using"), PanelMain);
  using_->setObjectName(QStringLiteral("gbOffsetUsing"));
  auto* usingLayout = new QHBoxLayout(using_);
  rbDistance = new QRadioButton(QStringLiteral("Distance"), using_);
  rbDistance->setObjectName(QStringLiteral("rbDistance"));
  rbRatio = new QRadioButton(QStringLiteral("Ratio"), using_);
  rbRatio->setObjectName(QStringLiteral("rbRatio"));
  rbDistance->setChecked(true);
  usingLayout->addWidget(rbDistance);
  usingLayout->addWidget(rbRatio);
  lbDistance = new QLabel(QStringLiteral("Distance"), PanelMain);
  lbDistance->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  ebDistance = new QLineEdit(QStringLiteral("0"), PanelMain);
  ebDistance->setObjectName(QStringLiteral("ebDistance"));
  LabelMargines = new QLabel(PanelMain);
  LabelMargines->setObjectName(QStringLiteral("LabelMargines"));
  layout->addWidget(from, 0, 0, 1, 3);
  layout->addWidget(using_, 1, 0, 1, 3);
  layout->addWidget(lbDistance, 2, 0);
  layout->addWidget(ebDistance, 2, 1);
  layout->addWidget(LabelMargines, 2, 2);
  auto* focus = new TVeskFocusLabels(this, [this] {
    const VeskSystemDataClass* s = veskSystemData();
    return s && s->systemData.ShowFocusColor;
  });
  focus->Add(ebDistance, lbDistance);
  connect(rbDistance, &QRadioButton::clicked, this, [this] { rbDistanceClick(); });
  connect(rbRatio, &QRadioButton::clicked, this, [this] { rbRatioClick(); });
  resize(354, 183 + 40);
}

// Edges are numbered from 1 and p_ElementNumber starts at 0, so an unset number yields null, as
// does an absent outline.
OutlineEdgeClass* TFormVeskOutlineNewPointEditor::edge() const {
  return outline && p_ElementNumber >= 1 && p_ElementNumber <= outline->numberOfEdges() ? outline->GetEdge(p_ElementNumber)
                                                                                        : nullptr;
}

void TFormVeskOutlineNewPointEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  setWindowTitle(QStringLiteral("Define point location"));
  const OutlineEdgeClass* e = edge();
  p_LeftBottomINode = e && CommonOutlineClass::LeftBottomINode(e);
  if (e && e->INode() && e->JNode()) {
    const OutlineNodeClass* leftBottom = p_LeftBottomINode ? e->INode() : e->JNode();
    const OutlineNodeClass* other = p_LeftBottomINode ? e->JNode() : e->INode();
    rbFrom->setText(QString::number(leftBottom->number()));
    rbTo->setText(QString::number(other->number()));
  }
  // This is the length OutlinePointOnEdge divides by, so the upper limit printed in the label is
  // itself accepted.
  p_distance = e ? e->edgeLength() : 0;
  rbDistanceClick();
}

void TFormVeskOutlineNewPointEditor::rbDistanceClick() {
  // Set in code because InitialiseControls calls this without a click; setChecked does not emit
  // clicked, so the handler does not run again.
  rbDistance->setChecked(true);
  lbDistance->setText(QStringLiteral("Distance (mm)"));
  LabelMargines->setText(QStringLiteral("(0 <= Distance <= %1)").arg(p_distance));
  ebDistance->setText(QStringLiteral("0"));
}

void TFormVeskOutlineNewPointEditor::rbRatioClick() {
  rbRatio->setChecked(true);
  lbDistance->setText(QStringLiteral("Ratio"));
  // 0 and 1 are the edge's own nodes: refused, and the label says so.
  LabelMargines->setText(QStringLiteral("(0 < Ratio < 1)"));
  ebDistance->setText(QStringLiteral("0.00"));
}

void TFormVeskOutlineNewPointEditor::ActionOKExecute() {
  const bool byRatio = rbRatio->isChecked();
  // The entry takes a formula, read by our own evaluator.
  double value = std::nan("");
  VariablesArray variables{};
  ParseresultRec parsed;
  // Text that does not parse leaves value at NaN, which OutlinePointOnEdge refuses, so a bad
  // formula and an out-of-range number end in the same message.
  if (ParseExpression(ebDistance->text(), variables, parsed, false) == 1) value = ExpressionTokenValue(1, parsed);
  const OutlineEdgeClass* e = edge();
  if (e && OutlinePointOnEdge(*e, rbFrom->isChecked(), byRatio, value, p_StartPoint)) {
    accept();
    return;
  }
  const VeskDimmerSettings dimmer = DimmerSettingsOf(veskSystemData());
  ShowMessageDialog(this, &dimmer,
                    byRatio ? QStringLiteral("Value entered for Ratio is not valid")
                            : QStringLiteral("Value entered for Distance is not valid"),
                    helpKeyword);
  ebDistance->setFocus();
  ebDistance->selectAll();
}

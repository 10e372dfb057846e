/*
 * Adds an end cut's offset and the alignment of its section to the plane normal frame. The cut is
 * kept in p_Cut and its normal is handed to the base class, so both halves of the frame edit one
 * object. Each accepted edit goes straight into the cut, and DataChanged then tells the owner. One
 * box serves both kinds of offset: its rule, label, unit and stored value are all chosen by the
 * cut's offsetDefinitionType. setCuttingPlane stores the pointers only, so RefreshControls has to
 * follow before the controls show the new cut.
 */
#include "VeskCuttingPlaneNormalEditor.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <cmath>

#include "VeskEditControls.h"
#include "VeskSpan.h"
#include "VeskSystemData.h"

TFrameVeskCuttingPlaneNormalEditor::TFrameVeskCuttingPlaneNormalEditor(QWidget* parent)
    : TFrameVeskPlaneNormalEditor(parent) {
  setObjectName(QStringLiteral("FrameVeskCuttingPlaneNormalEditor"));
  ebA->setToolTip(QStringLiteral("Cutting angle across depth of section (as described in Material properties)"));
  gbOffset = new QGroupBox(QStringLiteral(" Define end cut offset as "), this);
  gbOffset->setObjectName(QStringLiteral("gbOffset"));
  auto* offset = new QHBoxLayout(gbOffset);
  rbLength = new QRadioButton(QStringLiteral("Length"), gbOffset);
  rbLength->setObjectName(QStringLiteral("rbLength"));
  rbRatio = new QRadioButton(QStringLiteral("Ratio"), gbOffset);
  rbRatio->setObjectName(QStringLiteral("rbRatio"));
  lblOffset = new QLabel(QStringLiteral("Length"), gbOffset);
  ebOffset = MakeBox(QStringLiteral("ebOffset"), gbOffset);
  ebOffset->setText(QStringLiteral("0.0"));
  ebOffset->setToolTip(QStringLiteral("-ve to reduce length, +ve to increase"));
  lblOffsetUnit = new QLabel(QStringLiteral("mm"), gbOffset);
  // Both the caption and the unit are tied to the one box, so they are highlighted together when
  // it has the focus.
  p_FocusLabels->Add(ebOffset, lblOffset);
  p_FocusLabels->Add(ebOffset, lblOffsetUnit);
  for (QWidget* w : std::initializer_list<QWidget*>{rbLength, rbRatio, lblOffset, ebOffset, lblOffsetUnit})
    offset->addWidget(w);
  // The base constructor has already filled this layout; position 0 here and 1 below put the
  // offset and the alignments above the type buttons.
  p_Layout->insertWidget(0, gbOffset);
  // The clicked signal comes from a press and not from setChecked, so showing a cut's state does
  // not write it back.
  connect(rbLength, &QRadioButton::clicked, this, [this] { rbClick(false); });
  connect(rbRatio, &QRadioButton::clicked, this, [this] { rbClick(true); });

  auto* aligns = new QHBoxLayout;
  cbVAlign = new QComboBox(this);
  cbVAlign->setObjectName(QStringLiteral("cbVAlign"));
  cbVAlign->setToolTip(QStringLiteral("align the face of the section wrt width to the control line"));
  cbHAlign = new QComboBox(this);
  cbHAlign->setObjectName(QStringLiteral("cbHAlign"));
  cbHAlign->setToolTip(QStringLiteral("align the face of the section wrt depth to the control line "));
  aligns->addWidget(new QLabel(QStringLiteral("V align"), this));
  aligns->addWidget(cbVAlign);
  aligns->addWidget(new QLabel(QStringLiteral("H align"), this));
  aligns->addWidget(cbHAlign);
  p_Layout->insertLayout(1, aligns);
  for (QComboBox* list : {cbVAlign, cbHAlign})
    connect(list, &QComboBox::activated, this, [this, list] { cbChange(list); });
}

TFrameVeskCuttingPlaneNormalEditor::~TFrameVeskCuttingPlaneNormalEditor() = default;

void TFrameVeskCuttingPlaneNormalEditor::setCuttingPlane(VeskCuttingPlaneClass* cut) {
  p_Cut = cut;
  setPlaneNormal(cut ? cut->planeNormal() : nullptr);
}

// Without a span, or with a length that is not finite, the limit is 0 and the rule then accepts no
// offset but 0. A span of 4001 gives 3000.75, rounded to 3001.
double TFrameVeskCuttingPlaneNormalEditor::LengthLimit() const {
  const double length = veskSpan ? veskSpan->spanLength() : 0;
  return std::isfinite(length) ? std::round(length * 75 / 100) : 0;
}

// The base class calls this both while the user types and when the box is left, so the colour
// shown and the final check agree. A ratio is a percentage with fixed limits; a length depends on
// the span at the time of the call.
TVeskNumberRule TFrameVeskCuttingPlaneNormalEditor::RuleOf(QLineEdit* edit) const {
  if (edit != ebOffset) return TFrameVeskPlaneNormalEditor::RuleOf(edit);
  if (p_Cut && p_Cut->offsetDefinitionType() == ldt_Ratio)
    return TVeskNumberRule::Between(QStringLiteral("Ratio"), -75, 75);
  const double limit = LengthLimit();
  return TVeskNumberRule::Between(QStringLiteral("Length"), -limit, limit);
}

void TFrameVeskCuttingPlaneNormalEditor::ShowOffset() {
  const bool ratio = p_Cut && p_Cut->offsetDefinitionType() == ldt_Ratio;
  lblOffset->setText(ratio ? QStringLiteral("Ratio") : QStringLiteral("Length"));
  lblOffsetUnit->setText(ratio ? QStringLiteral("%") : QStringLiteral("mm"));
  SetBox(ebOffset, !p_Cut ? 0 : ratio ? p_Cut->ratio() : p_Cut->length(), 1);
}

void TFrameVeskCuttingPlaneNormalEditor::RefreshControls() {
  TFrameVeskPlaneNormalEditor::RefreshControls();
  // The base refresh ends by clearing this flag, so it is set again for the part below.
  MuteChangeEvents = true;
  p_ValidEntry = true;
  // Each item's data is its position, so Left, Center and Right carry 0, 1 and 2, and these must
  // match the values of the alignment types. A value that is not found selects nothing, and
  // cbChange ignores an empty selection.
  const auto fill = [](QComboBox* list, std::initializer_list<const char*> items) {
    list->clear();
    int value = 0;
    for (const char* item : items) list->addItem(QLatin1String(item), value++);
  };
  fill(cbHAlign, {"Left", "Center", "Right"});
  fill(cbVAlign, {"Top", "Center", "Bottom"});
  if (p_Cut) {
    SetRadioButtonSilently(p_Cut->offsetDefinitionType() == ldt_Ratio ? rbRatio : rbLength, true);
    cbHAlign->setCurrentIndex(cbHAlign->findData(int(p_Cut->HAlignement())));
    cbVAlign->setCurrentIndex(cbVAlign->findData(int(p_Cut->VAlignement())));
  }
  ShowOffset();
  EnableContainerControls(gbOffset, planeNormal() != nullptr);
  cbHAlign->setEnabled(p_Cut != nullptr);
  cbVAlign->setEnabled(p_Cut != nullptr);
  MuteChangeEvents = false;
}

void TFrameVeskCuttingPlaneNormalEditor::rbClick(bool byRatio) {
  if (!p_Cut || MuteChangeEvents) return;
  p_Cut->setOffsetDefinitionType(byRatio ? ldt_Ratio : ldt_Length);
  // Must come after the type is set, since it reads the type to pick the label, the unit and the
  // number.
  ShowOffset();
  DataChanged();
}

void TFrameVeskCuttingPlaneNormalEditor::cbChange(QComboBox* list) {
  if (!p_Cut || MuteChangeEvents || list->currentIndex() < 0) return;
  const int value = list->currentData().toInt();
  if (list == cbVAlign)
    p_Cut->setVAlignement(VAlignementTypeSet(value));
  else
    p_Cut->setHAlignement(HAlignementTypeSet(value));
  DataChanged();
}

void TFrameVeskCuttingPlaneNormalEditor::ebExit(QLineEdit* edit) {
  if (edit != ebOffset) {
    TFrameVeskPlaneNormalEditor::ebExit(edit);
    return;
  }
  // Enter and the loss of focus both report the end of editing. Clearing the mark first keeps the
  // same text from being handled twice.
  edit->setModified(false);
  if (!p_Cut) return;
  const bool ratio = p_Cut->offsetDefinitionType() == ldt_Ratio;
  const double stored = ratio ? p_Cut->ratio() : p_Cut->length();
  double value = stored;
  if (LeaveNumberEntry(edit, RuleOf(edit), stored, QString::number(stored, 'f', 1), Teller(), value) !=
      TVeskNumberRule::Exit::Accepted)
    return;
  if (ratio)
    p_Cut->setRatio(value);
  else
    p_Cut->setLength(value);
  // Shows the value as the cut now holds it, with one decimal.
  ShowOffset();
  DataChanged();
}

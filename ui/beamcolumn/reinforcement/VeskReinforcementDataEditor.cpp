/*
 * Edits how the bars of one side are laid out, below the steel fields inherited from the base
 * frame. Each number box is registered in p_Numbers with functions for its limits, its shown value
 * and its storing, and these read p_Data when called, so they follow whichever side is set.
 * Setting a side does not redraw anything; RefreshControls must follow. For the user side the
 * layout fields show 0 or nothing and are disabled, while the offsets still show their values.
 * Copy and Paste pass a side's settings through the group.
 */
#include "VeskReinforcementDataEditor.h"

#include <QGridLayout>
#include <QLabel>

#include <limits>

#include "LongitudinalBarGroup.h"
#include "VeskCompReinforcementData.h"

TFrameVeskReinforcementDataEditor::TFrameVeskReinforcementDataEditor(QWidget* parent)
    : TFrameVeskReinforcementMaterialEditor(parent) {
  cbBarsPositionType = new QComboBox(this);
  cbBarsPositionType->setObjectName(QStringLiteral("cbBarsPositionType"));
  for (const char* item : {"Equal Centers", "Equal Distance"}) cbBarsPositionType->addItem(QString::fromLatin1(item));
  using B = ReinforcementNumberBoxes;
  // The three functions give the rule, the value to show and the storing, in that order. The
  // minimum is asked for at each call because it changes with the bar size.
  ebBarDistance = p_Numbers.Add(
      this, QStringLiteral("ebBarDistance"),
      [this] { return B::WholeAtLeast(QStringLiteral("Bar Distance"), p_Data ? p_Data->minimumDistance() : 0); },
      [this] { return p_Data && !isUserSide() ? p_Data->barDistance() : 0; },
      [this](double v) { p_Data->setBarDistance(std::int32_t(v)); });
  ebBarCount = p_Numbers.Add(
      this, QStringLiteral("ebBarCount"), [] { return B::WholeAtLeast(QStringLiteral("Bar count"), 1); },
      [this] { return p_Data && !isUserSide() ? p_Data->barCount() : 0; },
      [this](double v) { p_Data->setBarCount(std::int32_t(v)); });
  ebAngle = p_Numbers.Add(
      this, QStringLiteral("ebAngle"),
      [] {
        // The full 32-bit range admits any whole angle that can be stored, negative ones included.
        return B::WholeBetween(QStringLiteral("Angle"), std::numeric_limits<std::int32_t>::min(),
                               std::numeric_limits<std::int32_t>::max());
      },
      [this] { return p_Data && !isUserSide() ? p_Data->angle() : 0; },
      [this](double v) { p_Data->setAngle(std::int32_t(v)); });
  // The boxes capture this function by value because the local variable ends with the constructor.
  // Without a side both limits are 0.
  const auto offsetRule = [this](const char* quantity) {
    return B::WholeBetween(QString::fromLatin1(quantity), p_Data ? p_Data->minimumOffset() : 0,
                           p_Data ? p_Data->maximumOffset() : 0);
  };
  ebStartOffset = p_Numbers.Add(
      this, QStringLiteral("ebStartOffset"), [offsetRule] { return offsetRule("Start Offset"); },
      [this] { return p_Data ? p_Data->startOffset() : 0; }, [this](double v) { p_Data->setStartOffset(std::int32_t(v)); });
  ebEndOffset = p_Numbers.Add(
      this, QStringLiteral("ebEndOffset"), [offsetRule] { return offsetRule("End Offset"); },
      [this] { return p_Data ? p_Data->endOffset() : 0; }, [this](double v) { p_Data->setEndOffset(std::int32_t(v)); });
  // Built anew at each call, so it carries the current window, help keyword and ignoreValidate
  // instead of those at construction.
  p_Numbers.teller = [this] { return TVeskEntryTeller{window(), veskSystemData(), helpKeyword, ignoreValidate}; };
  chbFitFullWidth = new QCheckBox(QStringLiteral("Fit full width"), this);
  chbFitFullWidth->setObjectName(QStringLiteral("chbFitFullWidth"));
  btnCopy = new QPushButton(QStringLiteral("Copy"), this);
  btnCopy->setObjectName(QStringLiteral("btnCopy"));
  btnPaste = new QPushButton(QStringLiteral("Paste"), this);
  btnPaste->setObjectName(QStringLiteral("btnPaste"));
  for (QPushButton* b : {btnCopy, btnPaste}) b->setAutoDefault(false);
  // Continues below the rows of the base frame. If those end at row 5, the seven fields take rows
  // 6 to 12, the buttons row 13, and row 14 takes the spare height.
  int row = p_Grid->rowCount();
  for (auto [caption, w] : {std::pair<const char*, QWidget*>{"Bars position type", cbBarsPositionType},
                            {"Bar distance", ebBarDistance}, {"Bar count", ebBarCount}, {"Angle", ebAngle},
                            {"", chbFitFullWidth}, {"Start offset", ebStartOffset}, {"End offset", ebEndOffset}}) {
    p_Grid->addWidget(new QLabel(QString::fromLatin1(caption), this), row, 0);
    p_Grid->addWidget(w, row++, 1);
  }
  p_Grid->addWidget(btnCopy, row, 0);
  p_Grid->addWidget(btnPaste, row++, 1);
  p_Grid->setRowStretch(row, 1);

  // Qt sends activated for a user's choice only, so RefreshControls can set the index without
  // writing to the side. The index is cast straight to the enum, so the item order must match the
  // enum's values.
  connect(cbBarsPositionType, &QComboBox::activated, this, [this](int i) {
    if (!p_Data) return;
    p_Data->setBarsPositionType(BarPositionTypeSet(i));
    ShowDistance();
  });
  // The minimum distance follows the bar size.
  for (QComboBox* box : {cbMaterialList, cbSteelSizes})
    connect(box, &QComboBox::activated, this, [this] { ShowDistance(); });
  // Like activated, clicked is not sent by setChecked, so showing a side never writes back to it.
  connect(chbFitFullWidth, &QCheckBox::clicked, this, [this](bool on) {
    if (p_Data) p_Data->setFitFullWidth(on);
  });
  connect(btnCopy, &QPushButton::clicked, this, [this] {
    if (p_Group && p_Data) p_Group->setCopyReinforcementData(p_Data);
    // Paste depends on what has been copied, so the buttons are set again at once.
    EnableControls();
  });
  connect(btnPaste, &QPushButton::clicked, this, [this] {
    VeskCompReinforcementDataClass* copied = p_Group ? p_Group->copyReinforcementData() : nullptr;
    // Pasting a side onto itself is skipped, as is pasting with nothing copied.
    if (!copied || copied == p_Data || !p_Data) return;
    copied->PastePropertiesTo(p_Data, false);
    // The pasted values are fixed up for this side before the controls read them back.
    p_Data->FixUp();
    RefreshControls();
  });
}

void TFrameVeskReinforcementDataEditor::setReinforcementData(VeskCompReinforcementDataClass* data) {
  // The base frame must get the same object, or the steel fields would edit a different side from
  // the layout fields.
  p_Data = data;
  setReinforcementMaterial(data);
}

// Also false without a side, so callers that need an ordinary side test p_Data as well.
bool TFrameVeskReinforcementDataEditor::isUserSide() const { return p_Data && p_Data->subgroupType() == bsgt_User; }

void TFrameVeskReinforcementDataEditor::RefreshControls() {
  TFrameVeskReinforcementMaterialEditor::RefreshControls();
  p_Numbers.Show(p_Data != nullptr);
  {
    const QSignalBlocker block(cbBarsPositionType);
    // Index -1 leaves the box empty when there is no side or it is the user side.
    cbBarsPositionType->setCurrentIndex(p_Data && !isUserSide() ? int(p_Data->barsPositionType()) : -1);
  }
  {
    const QSignalBlocker block(chbFitFullWidth);
    chbFitFullWidth->setChecked(p_Data && !isUserSide() && p_Data->fitFullWidth());
  }
  ShowDistance();
  EnableControls();
}

// Called on its own when the steel or position type changes, so the box and its error mark update
// without a full refresh.
void TFrameVeskReinforcementDataEditor::ShowDistance() {
  const bool user = isUserSide();
  {
    // Blocked so that writing the text is not taken for an edit.
    const QSignalBlocker block(ebBarDistance);
    ebBarDistance->setText(QString::number(p_Data && !user ? p_Data->barDistance() : 0));
  }
  // The stored distance is marked, not corrected: with a minimum of 60, a distance of 50 shows as
  // an error and 60 does not.
  ShowEditErrorState(ebBarDistance, p_Data && !user && p_Data->barDistance() < p_Data->minimumDistance(),
                     veskSystemData());
}

void TFrameVeskReinforcementDataEditor::EnableControls() {
  const bool side = p_Data && !isUserSide();
  for (QWidget* w : {static_cast<QWidget*>(cbBarsPositionType), static_cast<QWidget*>(ebBarCount),
                     static_cast<QWidget*>(ebBarDistance), static_cast<QWidget*>(chbFitFullWidth)})
    w->setEnabled(side);
  // The angle can be edited only for a group of line shape, on top of the rule for the other
  // layout fields.
  ebAngle->setEnabled(side && p_Group && p_Group->shapeType() == bgt_Line);
  btnCopy->setEnabled(p_Group && p_Data);
  // A user side may receive a paste too; only the side that was copied is ruled out.
  btnPaste->setEnabled(p_Group && p_Group->copyReinforcementData() && p_Group->copyReinforcementData() != p_Data);
}

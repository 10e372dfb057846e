#include <gtest/gtest.h>

#include <QComboBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <map>

#include "VeskScaleSettingsFrame.h"
#include "WidgetTestApp.h"

namespace {

// Settings that record what the frame does to them.
class FakeScaleSettings : public IVeskScaleSettings {
 public:
  double scaleValue(ScaleType s) const override { return values.count(s) ? values.at(s) : 1.0; }
  void setScaleValue(ScaleType s, double v) override { values[s] = v; }
  std::int32_t deflectionDiagramScale() const override { return deflection; }
  void setDeflectionDiagramScale(std::int32_t v) override { deflection = v; }
  void ResetScale(ScaleType s) override { resets.push_back(s); }
  void ResetAllScales(ListedScaleTypes scales) override { resetAll.push_back(scales); }
  std::map<ScaleType, double> values;
  std::int32_t deflection = 10;
  std::vector<ScaleType> resets;
  std::vector<ListedScaleTypes> resetAll;
};

class ScaleFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WidgetTestApp();
    frame_ = std::make_unique<TFrameScaleSettings>();
    frame_->setVeskSystemData(&settings_);
    frame_->onChange = [this](TFrameScaleSettings* sender) {
      EXPECT_EQ(sender, frame_.get());
      ++changes_;
    };
  }
  QStringList Items() const {
    QStringList items;
    for (int i = 0; i < frame_->cbSettings()->count(); ++i) items << frame_->cbSettings()->itemText(i);
    return items;
  }
  FakeScaleSettings settings_;
  std::unique_ptr<TFrameScaleSettings> frame_;
  int changes_ = 0;
};

TEST_F(ScaleFrameTest, ListHoldsTheOfferedScalesInOrderAndSelectsTheControlledOne) {
  EXPECT_EQ(frame_->ScalingSteps(sct_SpanDepth), 1.2);
  EXPECT_EQ(frame_->ScalingSteps(sct_LineDiameter), 1.2);
  EXPECT_EQ(frame_->ScalingSteps(sct_DeflectionRatio), 5);

  frame_->setListedScales(ScaleBit(sct_DeflectionRatio) | ScaleBit(sct_SpanDepth) | ScaleBit(sct_PictureSizeRep));
  EXPECT_EQ(Items(), QStringList({"Section height", "Picture size", "Deflection ratio"}));
  EXPECT_EQ(frame_->cbSettings()->currentIndex(), 0);
  EXPECT_EQ(frame_->controlScale(), sct_SpanDepth);

  frame_->setControlScale(sct_LabelSize);  // not offered: added and selected
  EXPECT_EQ(Items(), QStringList({"Section height", "Picture size", "Label size", "Deflection ratio"}));
  EXPECT_EQ(frame_->cbSettings()->currentText(), "Label size");
  EXPECT_TRUE(frame_->listedScales() & ScaleBit(sct_LabelSize));

  frame_->cbSettings()->setCurrentIndex(3);  // the user's choice
  EXPECT_EQ(frame_->controlScale(), sct_DeflectionRatio);
  EXPECT_EQ(changes_, 0);
}

TEST_F(ScaleFrameTest, AListWithoutTheControlledScaleSelectsNothing) {
  frame_->setControlScale(sct_LabelSize);
  frame_->setListedScales(ScaleBit(sct_SpanDepth) | ScaleBit(sct_NodeSize) | ScaleBit(sct_DeflectionRatio));
  EXPECT_EQ(frame_->cbSettings()->currentIndex(), -1);
  EXPECT_EQ(frame_->controlScale(), sct_LabelSize);
}

TEST_F(ScaleFrameTest, HoldingScaleUpOrDownStepsTheSettingEachTick) {
  frame_->setListedScales(AllScaleTypes);
  QTest::mousePress(frame_->btnScaleUp(), Qt::LeftButton);
  EXPECT_TRUE(frame_->timer()->isActive());
  EXPECT_EQ(frame_->timer()->interval(), 33);
  for (int i = 0; i < 3; ++i) frame_->TimerTimer();
  QTest::mouseRelease(frame_->btnScaleUp(), Qt::LeftButton);
  EXPECT_FALSE(frame_->timer()->isActive());
  EXPECT_NEAR(settings_.values[sct_SpanDepth], 1.728, 1e-12);
  EXPECT_EQ(changes_, 3);

  frame_->setControlScale(sct_NodeSize);
  settings_.values[sct_NodeSize] = 6.0;
  QTest::mousePress(frame_->btnScaleDown(), Qt::LeftButton);
  frame_->TimerTimer();
  QTest::mouseRelease(frame_->btnScaleDown(), Qt::LeftButton);
  EXPECT_NEAR(settings_.values[sct_NodeSize], 5.0, 1e-12);

  frame_->setControlScale(sct_DeflectionRatio);
  QTest::mousePress(frame_->btnScaleDown(), Qt::LeftButton);
  frame_->TimerTimer();
  frame_->TimerTimer();
  QTest::mouseRelease(frame_->btnScaleDown(), Qt::LeftButton);
  EXPECT_EQ(settings_.deflection, 0);
}

TEST_F(ScaleFrameTest, ResetButtonsResetTheControlledOrTheOfferedScales) {
  const ListedScaleTypes offered = ScaleBit(sct_LoadDepth) | ScaleBit(sct_LabelSize);
  frame_->setListedScales(offered);
  frame_->setControlScale(sct_LabelSize);
  QTest::mouseClick(frame_->btnResetScales(), Qt::LeftButton);
  QTest::mouseClick(frame_->btnResetAllScales(), Qt::LeftButton);
  EXPECT_EQ(settings_.resets, std::vector<ScaleType>{sct_LabelSize});
  EXPECT_EQ(settings_.resetAll, std::vector<ListedScaleTypes>{offered});
  EXPECT_EQ(changes_, 2);
  EXPECT_EQ(frame_->btnResetAllScales()->toolTip(), "Reset all scales");
  EXPECT_EQ(frame_->btnScaleUp()->toolTip(), "Scale up");
  EXPECT_EQ(frame_->btnScaleDown()->toolTip(), "Scale down");
  EXPECT_EQ(frame_->btnResetScales()->toolTip(), "Reset scale");
}

}  // namespace

// A framing span's 3D label: the linked member's mark at the span's mid
// point, at the settings' label size.
#include <gtest/gtest.h>

#include "FramingMemberFixture.h"
#include "../../../graphics/tests/SilentOpenGL.h"
#include "VeskBracingSystemData.h"
#include "VeskDraftBlocking.h"
#include "VeskCompMemberSpan.h"
#include "VeskSystemData.h"

namespace span_label_test {

struct Label {
  QString text;
  double height = 0;
  double x = 0, y = 0, z = 0;
};

// Records the facing texts with the last translation before each: the
// label is placed by one translation from the span's outer frame.
class LabelView : public SilentOpenGL {
 public:
  double GetDotSize() const override { return 0.002; }
  void Translate(double x, double y, double z) override { at = {QString(), 0, x, y, z}; }
  void DrawFacingText(const QString& text, const QFont&, double height) override {
    Label l = at;
    l.text = text;
    l.height = height;
    labels.push_back(l);
  }
  Label at;
  std::vector<Label> labels;
};

}  // namespace span_label_test

using namespace span_label_test;

TEST(SpanLabel3D, TheLinkedMembersMarkStandsAtTheSpansMidPointByTheSettings) {
  // A 3000 span from (1000, 2400, 500): mid point (2500, 2400, 500) mm =
  // (2.5, 2.4, 0.5) m; label size 8 points x dot size 0.002 = 0.016.
  framing_test::MemberPlan f;
  VeskDraftSpanClass* span = f.Span({1000, 2400, 500}, {4000, 2400, 500});
  VeskCompMemberClass* member = f.Build({span});
  ASSERT_NE(member, nullptr);
  span->setIsDesigned(true);  // a designed span finds its member span by name
  ASSERT_NE(span->compMemberSpan(), nullptr);
  member->setMarkName(QStringLiteral("B1a"));
  VeskCompMemberClass* source = f.Member();
  source->setMarkName(QStringLiteral("B1"));
  VeskSystemDataClass settings(nullptr);
  VeskBracingSystemDataSaveDataType& show = settings.bracingSystemData()->bracingData;
  show.ShowSolidDraftSpan3D = true;
  show.ShowDraftSpanLabel3D = true;
  settings.setLabelSize(8);
  const struct {
    bool full, withSource, labels;
    const char* text;
  } cases[] = {{true, true, true, "B1a"},   // full: the member's own mark
               {false, true, true, "B1"},   // else the source member's
               {false, false, true, "B1a"}, // else its own
               {true, true, false, ""}};    // labels off: none
  for (const auto& c : cases) {
    show.ShowDraftSpanFullLabel3D = c.full;
    show.ShowDraftSpanLabel3D = c.labels;
    member->setSourceMember(c.withSource ? source : nullptr);
    LabelView view;
    span->BuildOpenGL(view, &settings);
    if (!*c.text) {
      EXPECT_TRUE(view.labels.empty());
      continue;
    }
    ASSERT_EQ(view.labels.size(), 1u) << c.text;
    const Label& l = view.labels.front();
    EXPECT_EQ(l.text, QString::fromLatin1(c.text));
    EXPECT_NEAR(l.height, 0.016, 1e-12);
    EXPECT_NEAR(l.x, 2.5, 1e-6);
    EXPECT_NEAR(l.y, 2.4, 1e-6);
    EXPECT_NEAR(l.z, 0.5, 1e-6);
  }
  // Twice the label size, twice the height.
  show.ShowDraftSpanLabel3D = true;
  settings.setLabelSize(16);
  LabelView big;
  span->BuildOpenGL(big, &settings);
  ASSERT_EQ(big.labels.size(), 1u);
  EXPECT_NEAR(big.labels.front().height, 0.032, 1e-12);
}

TEST(SpanLabel3D, ASpanWithoutAMemberWritesNoLabel) {
  framing_test::MemberPlan f;
  VeskDraftSpanClass* span = f.Span(0, 3000);
  VeskSystemDataClass settings(nullptr);
  EXPECT_TRUE(span->Label3DText(&settings).isEmpty());
  LabelView view;
  span->BuildOpenGL(view, &settings);
  EXPECT_TRUE(view.labels.empty());
}

TEST(SpanLabel3D, ABlockingsDescriptionStandsRaisedAboveItsMidPoint) {
  // A 600 blocking from (1000, 2400, 500): mid point (1300, 2400, 500) mm =
  // (1.3, 2.4, 0.5) m, raised along Z by 8 points x 0.002 = 0.016: 0.516.
  framing_test::MemberPlan f;
  VeskDraftBlockingClass* blocking =
      f.plan->CreateAndAddBlocking(DrawnLine({1000, 2400, 500}, {1600, 2400, 500}));
  ASSERT_NE(blocking, nullptr);
  blocking->setDescription(QStringLiteral("Nogging"));
  VeskSystemDataClass settings(nullptr);
  settings.setLabelSize(8);
  for (bool show : {true, false}) {
    settings.bracingSystemData()->bracingData.ShowDraftSpanLabel3D = show;
    LabelView view;
    blocking->BuildOpenGL(view, &settings);
    if (!show) {
      EXPECT_TRUE(view.labels.empty());
      continue;
    }
    ASSERT_EQ(view.labels.size(), 1u);
    const Label& l = view.labels.front();
    EXPECT_EQ(l.text, QStringLiteral("Nogging"));
    EXPECT_NEAR(l.height, 0.016, 1e-12);
    EXPECT_NEAR(l.x, 1.3, 1e-6);
    EXPECT_NEAR(l.y, 2.4, 1e-6);
    EXPECT_NEAR(l.z, 0.516, 1e-6);
  }
}

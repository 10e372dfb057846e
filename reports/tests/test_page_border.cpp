// Framing pages with border forms of a page library, the border-form
// warnings, and standard forms printed with a report item.
#include <gtest/gtest.h>

#include "ReportsTestSupport.h"
#include "VeskPageBorder.h"
#include "VeskPageFrame.h"
#include "VeskReportSelection.h"
#include "VeskReportSummary.h"

using namespace reports_test;

namespace {

// Frames one A4 portrait page held in an image and checks which frame is drawn, the working area
// it leaves and the warnings given; the last test prints a whole report to PDF instead. The tests
// add forms to the fixture's library and change its settings before drawing. Messages and each
// form's draw count add up through a test, so later expectations include what earlier calls left.
class PageBorderTest : public ::testing::Test, public ReportRunFixture {
 protected:
  PageBorderTest() {
    auto& sd = settings.systemData;
    sd.PrintSTDFormAsBorder = true;
    sd.PrintToPrinter = true;
    sd.PrintToDummyCanvas = false;
    sd.PrinterPageWidth = 210;
    sd.PrinterPageHeight = 297;
    // A4 at 300 dots per inch: 210 / 25.4 * 300 gives 2480 pixels across, 297 / 25.4 * 300 gives
    // 3508 down. The image has the same size.
    page.Create(0, 0, 2480, 3508);
    // Qt keeps the resolution per metre: 300 / 0.0254 rounds to 11811.
    image.setDotsPerMeterX(qRound(300 / 0.0254));
    image.setDotsPerMeterY(qRound(300 / 0.0254));
    canvas.SetDevice(&image);
  }
  TVeskRect Border() {
    TVeskRect area;
    DrawPageBorder(nullptr, canvas, page, area, settings, nullptr, &forms);
    return area;
  }
  TVeskRect page;
  QImage image{2480, 3508, QImage::Format_RGB32};
  // Declared after the image, so it is destroyed first, while the image it draws on still exists.
  TVeskCanvas canvas;
};

}  // namespace

TEST_F(PageBorderTest, WithoutABorderFormTheOwnFrameIsDrawnAndOneWarningGiven) {
  forms.Add(QStringLiteral("Landscape border")).border = true;
  // The library's only border form is landscape, so it cannot serve the portrait page and the own
  // frame takes its place.
  forms.pages.back()->portrait = false;
  QFont arial = canvas.font();
  arial.setFamily(QStringLiteral("Arial"));
  canvas.setFont(arial);
  TVeskRect own;
  DrawOwnPageBorder(nullptr, canvas, page, own, settings, nullptr);
  const TVeskRect framed = Border();
  EXPECT_EQ(framed.Left, own.Left);
  EXPECT_EQ(framed.Top, own.Top);
  canvas.setFont(QFont(QStringLiteral("Courier")));
  Border();
  EXPECT_EQ(canvas.font().family(), QStringLiteral("Courier"));  // the caller's font is back
  // The count starts from zero so that the first check can warn; the second, with the count left
  // as it is, must add no message.
  settings.systemData.WarningCount = 0;
  CheckBorderFormMargins(nullptr, &forms, nullptr, settings);
  CheckBorderFormMargins(nullptr, &forms, nullptr, settings);
  ASSERT_EQ(messages.count(), 1);
  EXPECT_EQ(messages.records()[0].Text,
            QStringLiteral("Cannot find Portrait border STD form for paper size 297 x 210 (mm)."));
}

TEST_F(PageBorderTest, ABorderFormGivesItsWorkingAreaAndIsDrawn) {
  TestFormPage& form = forms.Add(QStringLiteral("Border"));
  form.border = true;
  const TVeskRect area = Border();
  EXPECT_EQ(form.drawn, 1);
  // The printable rectangle starts 20 mm and 5 mm in; the working area 10 mm more.
  EXPECT_EQ(area.Left, MillimetresToPixels(30, 300));
  EXPECT_EQ(area.Top, MillimetresToPixels(16, 300));
  // Without the border: the printable rectangle, and nothing of the form.
  settings.systemData.ShowBorder = false;
  // The form's count stays at 1 from the first call, which shows that this call did not draw it.
  const TVeskRect plain = Border();
  EXPECT_EQ(form.drawn, 1);
  EXPECT_EQ(plain.Left, MillimetresToPixels(20, 300));
  EXPECT_EQ(plain.Top, MillimetresToPixels(5, 300));
}

TEST_F(PageBorderTest, MarginWarningsSayWhatTheyCheck) {
  TestFormPage& form = forms.Add(QStringLiteral("Border"));
  form.border = true;
  form.marginLeft = 5;
  form.marginRight = 5;  // 10 < 20 + 5
  settings.systemData.WarningCount = 0;
  CheckBorderFormMargins(nullptr, &forms, nullptr, settings);
  ASSERT_EQ(messages.count(), 1);
  EXPECT_EQ(messages.records()[0].Text,
            QStringLiteral("(Portrait) - Sum of STD form left and right margins must not be less than sum of system "
                           "left and right printing margins."));
  // The sum is now 30 + 5 = 35, no less than the 25 required.
  form.marginLeft = 30;
  // Without this reset the silence could come from the warning already given rather than from the
  // margins.
  settings.systemData.WarningCount = 0;
  CheckBorderFormMargins(nullptr, &forms, nullptr, settings);
  EXPECT_EQ(messages.count(), 1);  // the form's margins fit now
}

TEST_F(PageBorderTest, DuplexFormOnANewPageGetsAnIntentionallyBlankPageFirst) {
  settings.systemData.PrintDuplex = true;
  // The fixture turns this on; here the form is to be printed as a page of its own, not as a
  // frame.
  settings.systemData.PrintSTDFormAsBorder = false;
  TestFormPage& form = forms.Add(QStringLiteral("Certificate"));
  form.newPage = true;
  AddItem(rt_Comp, rt_CompCalculation, QStringLiteral("Member calculations"));
  PrintObjects(rt_CompCalculation, {{QStringLiteral("B1"), 1}});
  VeskReportSelectItemClass* appendix = AddItem(rt_Appendix, rt_AppendixList, QStringLiteral("Appendix"));
  VeskReportSTDSelectionClass* selection =
      appendix->STDSelection()->CreateAndAddReportSTDSelection(QStringLiteral("Certificate"), rt_AppendixList, false,
                                                               rt_AppendixList);
  selection->setPrintBefore(true);
  selection->setPrintToReport(true);
  appendix->STDSelection()->CreateAndAddReportSTDSelection(QStringLiteral("Missing form"), rt_AppendixList, false,
                                                           rt_AppendixList)
      ->setPrintToReport(true);  // not in the library: passed over
  ASSERT_TRUE(Print());
  const PdfPages pdf = ReadPdf(PdfPath());
  // The member calculations take page 1. The form would fall on page 2, the back of that sheet, so
  // a blank page fills it and the form starts on page 3.
  ASSERT_EQ(pdf.texts.size(), 3);
  EXPECT_TRUE(pdf.texts[1].contains(QStringLiteral("Intentionally blank")));
  EXPECT_TRUE(pdf.texts[2].contains(QStringLiteral("Form Certificate")));
  EXPECT_EQ(form.printed, 1);
  const VeskReportSummaryGroupClass* group =
      summary.FindApplicationSummaryGroup(rt_AppendixList)->FindSummaryGroup(rt_AppendixList);
  // The blank page has its own entry ahead of the form's, and the form that was passed over has
  // none. Items count from 1, unlike the page texts above.
  ASSERT_EQ(group->numberOfSummaryItems(), 2);
  EXPECT_EQ(group->GetSummaryItem(1)->title(), QStringLiteral("Blank page"));
  EXPECT_EQ(group->GetSummaryItem(1)->description(), QStringLiteral("Intentionally blank"));
  EXPECT_EQ(group->GetSummaryItem(2)->title(), QStringLiteral("Certificate"));
  EXPECT_EQ(group->GetSummaryItem(2)->startPage(), 3);
}

// The layout preview: the page its paper gives, the bitmap at the screen's
// resolution, and the form as the user sees it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTimer>

#include <cmath>

#include "BracingWindowTestSupport.h"
#include "ModalCloser.h"
#include "VeskBracingPrintPreview.h"
#include "VeskBracingPrintRules.h"
#include "VeskPrinterSettings.h"
#include "VeskSystemDataCollection.h"
#include "WidgetTestApp.h"

namespace {

using namespace bracing_window_test;

// Office, with A3 as its one paper, is the only printer in the settings, so the rows separate the
// ways a name resolves. "Nowhere" matches no printer and gives A4, even though the current printer
// Office has A3; "default printer" takes the current printer; Letter is not among Office's papers
// and gives A4 again. Landscape swaps the sides: 297 x 420 becomes 420 x 297.
TEST(BracingPreviewPage, ThePaperOfTheItemsPrinterTurnedForLandscapeElseA4) {
  VeskSystemDataCollectionClass collection(nullptr);
  VeskSystemDataClass* settings = collection.CreateAndAddSystemData();
  VeskPrinterClass* office = collection.CreateAndAddPrinter();
  office->setName(QStringLiteral("Office"));
  VeskPaperSizeClass* a3 = office->CreateAndAddPaperSize();
  a3->setName(QStringLiteral("A3"));
  a3->setPageWidth(2970);  // tenths of a millimetre
  a3->setPageHeight(4200);
  struct Case {
    const char *printer, *current, *paper;
    bool landscape;
    double width, height;  // mm
    int pixelsWide, pixelsHigh;  // at 96 ppi: round(96 / 25.4 x mm)
  };
  const Case cases[] = {
      // 96 / 25.4 x 297 = 1122.5 -> 1123; 96 / 25.4 x 210 = 793.7 -> 794.
      {"Nowhere", "Office", "A3", true, 297, 210, 1123, 794},
      {"Nowhere", "Office", "A3", false, 210, 297, 794, 1123},
      // 96 / 25.4 x 420 = 1587.4 -> 1587.
      {"Office", "", "A3", true, 420, 297, 1587, 1123},
      {"default printer", "Office", "A3", false, 297, 420, 1123, 1587},
      {"Office", "", "Letter", true, 297, 210, 1123, 794},
  };
  for (const Case& c : cases) {
    const BracingPreviewPage page =
        BracingPreviewPageOf(*settings, QString::fromUtf8(c.printer), QString::fromUtf8(c.current),
                             QString::fromUtf8(c.paper), c.landscape, 96);
    SCOPED_TRACE(std::string(c.printer) + " " + c.paper);
    EXPECT_DOUBLE_EQ(page.widthMM, c.width);
    EXPECT_DOUBLE_EQ(page.heightMM, c.height);
    EXPECT_EQ(page.widthPixels, c.pixelsWide);
    EXPECT_EQ(page.heightPixels, c.pixelsHigh);
  }
}

class BracingPreviewTest : public BracingWindowTest {};

// The floor names a printer the settings lack, so its page is A4, here turned to 297 x 210 mm.
TEST_F(BracingPreviewTest, ALandscapeFloorPreviewsOnItsPageAndTheSettingsComeBack) {
  AddFloorAndWalls();
  VeskBracingFloorDataClass* ground = plan->GetFloorData(1);
  ground->setPrintLandscape(true);
  ground->setPrinterName(QStringLiteral("Nowhere"));
  TFrameVeskBracingInputEditor& e = Editor();
  bool shown = false;
  QSize bitmap;
  int expectedWidth = 0, expectedHeight = 0;
  // The handler is set up before PrintFloorPreview, because it runs while that call has the form
  // open. It copies what it measures into the locals above, which are compared once the call is
  // back.
  WhenDialogAppears<TFormVeskBracingPrintPreview>([&](TFormVeskBracingPrintPreview* form) {
    shown = true;
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Floor data preview"));
    EXPECT_FALSE(form->btnPrint->isVisible());
    // The resolution comes from the form's own screen, so the expected size holds on any display:
    // at 96 it is 1123 x 794 pixels.
    const int ppi = int(std::lround(form->screen()->logicalDotsPerInch()));
    expectedWidth = int(std::lround(ppi / 25.4 * 297));
    expectedHeight = int(std::lround(ppi / 25.4 * 210));
    bitmap = form->screenBitmap().size();
    // Something is drawn on the white page.
    int inked = 0;
    const QImage& page = form->screenBitmap();
    // Every fourth pixel both ways is enough to tell drawing from blank paper: 1123 x 794 gives
    // 281 x 199 = 55919 samples, of which more than 50 must not be white.
    for (int y = 0; y < page.height(); y += 4)
      for (int x = 0; x < page.width(); x += 4)
        if (page.pixel(x, y) != qRgb(255, 255, 255)) ++inked;
    EXPECT_GT(inked, 50);
    EXPECT_EQ(e.settings()->systemData.CurrentPageNumber, 1) << "the preview's one page is page 1";
    form->resize(1200, 900);
    // The resize is processed before the picture is taken.
    QCoreApplication::processEvents();
    SaveReviewShot(form, "bracing_floor_preview");
    SaveReviewShot(form, "bracing_floor_preview");
    // Closing comes last, since it ends the preview and lets PrintFloorPreview return.
    form->btnClose->click();
  });
  e.PrintFloorPreview();
  // Had the form never appeared, none of the handler's checks would have run, so the test stops
  // here.
  ASSERT_TRUE(shown);
  EXPECT_EQ(bitmap, QSize(expectedWidth, expectedHeight));
  EXPECT_DOUBLE_EQ(e.settings()->systemData.PixelsPerInch, 1.0);
  EXPECT_FALSE(e.settings()->systemData.PrintToPrinter);
  EXPECT_FALSE(e.settings()->systemData.PrintingPreview);
  EXPECT_FALSE(e.settings()->systemData.UseMinimumScale);
  EXPECT_FALSE(e.hasDimmer());
}

}  // namespace

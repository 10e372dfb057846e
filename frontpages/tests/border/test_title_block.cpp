// The front page's border and title block: texts from the settings and the
// job, the company name's size, the telephone and job lines, the logo's
// place, and a page drawn to a picture.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "FrontPagesRecordingDC.h"
#include "FrontPagesTestSupport.h"
#include "VeskClientData.h"
#include "VeskJob.h"
#include "VeskSystemData.h"
#include "ZuviVeduvPageBorder.h"
#include "ZuviVeduvPageGroup.h"
#include "ZuviVeduvPageRectangle.h"
#include "ZuviVeduvPageText.h"
#include "ZuviVeduvSceneDrawVisitor.h"

namespace {
// Each test gets a fresh fixture, so what one changes in the settings or the job does not reach
// the next. The borders keep to the test bodies as locals and go before the settings and job they
// are given by address.
class TitleBlock : public ::testing::Test {
 protected:
  // Registering also creates the application, which fonts need before anything is measured or
  // drawn. Page references are on and round corners off unless a test switches them.
  void SetUp() override {
    RegisterFrontPagesTestClasses();
    VeskClientDataClass* company = settings.companyData();
    company->setCompanyName(QStringLiteral("Example Structures"));
    company->setPhone(QStringLiteral("03 9555 1234"));
    company->setAddress(QStringLiteral("1 Main Street"));
    settings.systemData.ShowPageReference = true;
    settings.systemData.PrintRoundBorders = false;
  }
  VeskSystemDataClass settings{nullptr};
  VeskJobClass job{nullptr};
};

// The lengths sit on both sides of each step: up to 35 characters give 16, 36 to 50 give 14, and
// from 51 on 12. Each case checks the size function and then the size the border really draws
// with.
TEST_F(TitleBlock, TheCompanyNameShrinksWithItsLength) {
  struct Case {
    int length, size;
  } cases[] = {{20, 16}, {35, 16}, {36, 14}, {40, 14}, {50, 14}, {51, 12}, {60, 12}};
  for (const Case& c : cases) {
    EXPECT_EQ(TitleBlockCompanyFontSize(QString(c.length, QLatin1Char('C'))), c.size) << c.length;
    settings.companyData()->setCompanyName(QString(c.length, QLatin1Char('C')));
    ZuviVeduvPageBorderClass border(nullptr);
    border.setSystemData(&settings);
    RecordingDeviceContext dc(nullptr, 10);
    border.Draw(dc, ZEZRect{0, 0, 500, 700});
    const auto* drawn = dc.Find(QString(c.length, QLatin1Char('C')));
    // Find gives null when the text was not drawn, so the test must stop here before reading the
    // font size.
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->fontSize, c.size) << c.length;
  }
}

TEST_F(TitleBlock, TelephoneLabelsKeepTheirBlanks) {
  // The two blanks belong to the fax and mobile labels, not to a joint between parts, so they stay
  // in front even when no phone comes before them. An empty number drops its label too.
  struct Case {
    const char *phone, *fax, *mobile, *line;
  } cases[] = {{"", "9555 1234", "", "  Fax: 9555 1234"},
               {"1", "2", "3", "Phone: 1  Fax: 2  Mobile: 3"},
               {"", "", "0400", "  Mobile: 0400"},
               {"", "", "", ""}};
  for (const Case& c : cases)
    EXPECT_EQ(TitleBlockTelephoneLine(QLatin1String(c.phone), QLatin1String(c.fax), QLatin1String(c.mobile)),
              QLatin1String(c.line));
}

TEST_F(TitleBlock, ALongJobNameBreaksBelowSixtyOneCharacters) {
  // "Job : " and 74 more: 80 characters in words of 9 and a blank.
  QString name;
  while (name.size() < 74) name += QStringLiteral("Warehouse ");
  // Seven whole words of 10 with their blank, then "Ware": 70 + 4 = 74.
  name = name.left(74);
  const QString full = QStringLiteral("Job : ") + name;
  ASSERT_EQ(full.size(), 80);
  const QStringList lines = TitleBlockJobLines(name, {});
  ASSERT_EQ(lines.size(), 2);
  // The limit counts without the trailing blank. Five words fit, 6 + 50 = 56 characters or 55
  // trimmed; the blank stays on the first line, so joining both lines gives back the full text.
  EXPECT_LT(lines[0].trimmed().size(), 61);
  EXPECT_TRUE(lines[0].endsWith(QLatin1Char(' ')));
  EXPECT_EQ(lines[0] + lines[1], full);
  // The next whole word would have passed 60.
  const QString next = lines[1].section(QLatin1Char(' '), 0, 0);
  // With a sixth "Warehouse" the line would be 56 + 9 = 65 characters, so the break came no
  // earlier than it had to.
  EXPECT_GE((lines[0] + next).size(), 61);

  // The empty address part is skipped without leaving a second comma, and the 47 characters stay
  // on one line.
  const QStringList withAddress = TitleBlockJobLines(
      QStringLiteral("Shed"), {QStringLiteral("12 Long Road"), QString(), QStringLiteral("Ballarat"),
                               QStringLiteral("VIC"), QStringLiteral("3350")});
  EXPECT_EQ(withAddress, QStringList{QStringLiteral("Job : Shed at 12 Long Road, Ballarat, VIC, 3350")});
  // 6 + 40 + 4 + 30 = 80 characters, too long for one line. The last blank before the limit is the
  // one after "at", so the address moves down whole.
  const QStringList wrapped = TitleBlockJobLines(QString(40, QLatin1Char('N')), {QString(30, QLatin1Char('A'))});
  ASSERT_EQ(wrapped.size(), 2);
  EXPECT_TRUE(wrapped[0].endsWith(QStringLiteral(" at ")));
  EXPECT_EQ(wrapped[1], QString(30, QLatin1Char('A')));
}

TEST_F(TitleBlock, RoundCornersMoveTheLogoIn) {
  QTemporaryDir dir;
  const QString logo = dir.filePath(QStringLiteral("logo.png"));
  QImage picture(40, 20, QImage::Format_RGB32);
  picture.fill(Qt::blue);
  ASSERT_TRUE(picture.save(logo));
  settings.setCompanyBMP(logo);
  settings.systemData.PrintRoundBorders = true;
  settings.systemData.ShowPageReference = false;
  ZuviVeduvPageBorderClass border(nullptr);
  border.setSystemData(&settings);
  RecordingDeviceContext dc(nullptr, 10);
  // The radius is a thirtieth of the height. The middle of a corner's arc lies (1 - 1/sqrt 2) of
  // the radius in from both sides, which is why x and y get the same inset.
  border.Draw(dc, ZEZRect{0, 0, 500, 800});
  // 800 / 30 = 26.67; (1 - 1/sqrt 2) x 26.67 + 2 = 9.81.
  EXPECT_NEAR(border.roundRadius(), 26.6667, 1e-4);
  ASSERT_EQ(dc.pictures.size(), 1u);
  EXPECT_NEAR(dc.pictures[0].x, 9.81, 0.01);
  EXPECT_NEAR(dc.pictures[0].y, 9.81, 0.01);
  // The 40 x 20 picture must keep its ratio of 2; its drawn size is not checked.
  EXPECT_NEAR(dc.pictures[0].width / dc.pictures[0].height, 2, 1e-9);

  settings.setCompanyBMP(dir.filePath(QStringLiteral("missing.png")));
  border.setSystemData(&settings);
  // A new context, since the first one still holds the logo recorded above.
  RecordingDeviceContext without(nullptr, 10);
  border.Draw(without, ZEZRect{0, 0, 500, 800});
  EXPECT_TRUE(without.pictures.empty());  // left out; the rest is drawn
  EXPECT_TRUE(without.Find(QStringLiteral("Example Structures")));
}

TEST_F(TitleBlock, WithoutPageReferencesTheCentreSpansTheStrip) {
  settings.systemData.ShowPageReference = false;
  ZuviVeduvPageBorderClass border(nullptr);
  border.setSystemData(&settings);
  RecordingDeviceContext dc(nullptr, 10);
  border.Draw(dc, ZEZRect{0, 0, 500, 700});
  // "Ver . " is drawn with the page references, so its absence shows that their column is gone.
  EXPECT_FALSE(dc.Find(QStringLiteral("Ver . ")));
  const auto* name = dc.Find(QStringLiteral("Example Structures"));
  ASSERT_TRUE(name);
  EXPECT_EQ(name->x, 0);  // the layout rectangle starts at the strip's left
}

TEST_F(TitleBlock, TheTextsComeFromTheSettingsAndTheJob) {
  settings.companyData()->setAddress2(QStringLiteral("Level 2"));
  settings.companyData()->setName(QStringLiteral("A. Engineer"));
  settings.setPractNumber(QStringLiteral("RBP 42"));
  job.setName(QStringLiteral("Shed"));
  job.setRefNo(QStringLiteral("J-7"));
  ZuviVeduvPageBorderClass border(nullptr);
  border.setSystemData(&settings);
  border.setVeskJob(&job);
  // The second address line is joined with a comma to the one from SetUp. The reference comes back
  // bare here, while the drawn text below carries its label.
  EXPECT_EQ(border.address(), QStringLiteral("1 Main Street, Level 2"));
  EXPECT_EQ(border.userString(), QStringLiteral("Engineer : A. Engineer"));
  EXPECT_EQ(border.reference(), QStringLiteral("J-7"));
  RecordingDeviceContext dc(nullptr, 10);
  border.Draw(dc, ZEZRect{0, 0, 500, 700});
  for (const char* part : {"Engineer : A. Engineer", "Reg. No. : RBP 42", "Reference : J-7", "Ver . ", "Job : Shed",
                           "Phone: 03 9555 1234", ".3VJB"})
    EXPECT_TRUE(dc.Find(QLatin1String(part))) << part;
  // The reference column stands at the right, the centred text between.
  const auto* engineer = dc.Find(QStringLiteral("Engineer :"));
  // The bounds are loose on purpose of the check: any start between 200 and the strip's right edge
  // at 500 passes.
  EXPECT_GT(engineer->x, 200);
  EXPECT_LT(engineer->x, 500);
}

// A page of items under its border, drawn at 150 dpi. Set
// ZURI_FRONT_PAGE_PNG to a file name to keep the picture for a look.
TEST_F(TitleBlock, APageWithItsBorderDrawsToAPicture) {
  job.setName(QStringLiteral("Farm shed"));
  ZuviVeduvPageBorderClass border(nullptr);
  border.setSystemData(&settings);
  border.setVeskJob(&job);
  ZuviVeduvPageLayerClass layer(nullptr);
  auto* rect = static_cast<ZuviVeduvPageRectangleClass*>(layer.AddChild(new ZuviVeduvPageRectangleClass(nullptr)));
  rect->SetBounds(100, 300, 200, 80);
  auto* text = static_cast<ZuviVeduvPageTextClass*>(layer.AddChild(new ZuviVeduvPageTextClass(nullptr)));
  text->SetBounds(110, 310, 180, 60);
  text->SetText({QStringLiteral("CERTIFICATE OF DESIGN"), QStringLiteral("AS 4100:1998")});
  text->text()->font().setSize(12);
  // Points to pixels, about 2.083. The image is 20 points larger than the page each way, which
  // leaves room for the shift by 10 and 5.
  const double scale = 150.0 / 72.0;
  const ZEZRect page{0, 0, 523, 770};  // A4 less margins, in points
  QImage image = WhiteImage(int((page.Width + 20) * scale), int((page.Height + 20) * scale));
  {
    // The context ends with this block, before the picture is saved and its pixels are read.
    ZuviVeduvDeviceContextClass dc(&image);
    dc.Scale(scale, scale);
    dc.Translate(10, 5);
    border.Draw(dc, page);
    ZuviVeduvSceneDrawVisitorClass visitor(dc);
    layer.node()->Accept(visitor);
  }
  // Saved ahead of the checks, so the picture is there to look at even when one fails.
  if (qEnvironmentVariableIsSet("ZURI_FRONT_PAGE_PNG")) image.save(qEnvironmentVariable("ZURI_FRONT_PAGE_PNG"));
  // Counts the pixels darker than mid grey. QRect's bottom and right are its last row and column,
  // so both loops include them.
  auto darkIn = [&](QRect r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) n += qGray(image.pixel(x, y)) < 128;
    return n;
  };
  // Cut to 2 from 2.083, so the areas below lie slightly up and left of the true places: 500
  // points becomes pixel 1000, not 1041. They are wide enough to allow for it, and the last one
  // still starts below the rectangle, which ends at 380 points.
  const int s = int(scale);
  EXPECT_GT(darkIn(QRect(200 * s, 5 * s, 200 * s, 40 * s)), 50);   // the company name
  EXPECT_GT(darkIn(QRect(110 * s, 300 * s, 200 * s, 80 * s)), 100);  // the rectangle and the text
  EXPECT_EQ(darkIn(QRect(40 * s, 500 * s, 400 * s, 200 * s)), 0);    // nothing else on the page
}
}  // namespace

/*
 * Runs font and pen settings objects through their attribute text, XML and snapshot copies,
 * property pasting, and transfer to and from Qt's QFont, QPen and QPainter. Many tests are tables
 * of small cases run through one loop, where the failing case is named in the message. A null
 * parent is passed throughout, so the objects stand alone and share nothing between tests.
 * Expected strings pin both the order of the attributes and which defaults are left out, so a
 * change to what is written shows up here first. Colours are integers with red in the lowest byte,
 * the reverse of the usual RGB notation.
 */
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <functional>

#include "SettingsTestSupport.h"
#include "VeskFont.h"
#include "VeskPen.h"

using namespace settings_test;

namespace {

class FontPenTest : public SettingsTest {};

// Compares the complete attribute text, so an extra, missing or reordered attribute fails as well
// as a wrong value. A new font writes size, style and colour but no name, while a new pen writes
// only its colour: width 1 and psSolid are left out.
TEST_F(FontPenTest, WritesExactlyItsAttributes) {
  const struct {
    const char* what;
    // Each case builds its object on demand and hands it over as the common base class, so fonts,
    // pens and their derived role classes fit one table.
    std::function<std::unique_ptr<VeskObjectClass>()> make;
    const char* expected;
  } cases[] = {
      {"new font", [] { return std::make_unique<VeskFontClass>(nullptr); }, "Size=8; Style=; Color=0"},
      {"role font", [] { return std::make_unique<VeskScheduleFontClass>(nullptr); }, "Size=8; Style=; Color=0"},
      {"arial in lower case with a blank",
       [] {
         auto f = std::make_unique<VeskFontClass>(nullptr);
         // Differs from the default name Arial only in case and a trailing blank, and must still
         // count as the default: no Name is expected.
         f->setName(QStringLiteral("arial "));
         return f;
       },
       "Size=8; Style=; Color=0"},
      {"changed font",
       [] {
         auto f = std::make_unique<VeskFontClass>(nullptr);
         // The ampersand is expected as ^1^ in the written text, so special characters are encoded
         // before they reach the attribute.
         f->setName(QStringLiteral("Courier & Co"));
         f->setSize(11);
         // Bold is bit 1 and italic bit 2, so the set is 3. The names are written in bit order,
         // with a blank after each one, including the last.
         f->setStyle(TFontStyles(VeskFontClass::GetFontStyles(fsBold) | VeskFontClass::GetFontStyles(fsItalic)));
         f->setColor(255);
         return f;
       },
       "Name=Courier ^1^ Co; Size=11; Style=fsBold fsItalic ; Color=255"},
      {"all styles",
       [] {
         auto f = std::make_unique<VeskFontClass>(nullptr);
         // 15 is 1 + 2 + 4 + 8, the four style bits together.
         f->setStyle(15);
         return f;
       },
       "Size=8; Style=fsBold fsItalic fsUnderline fsStrikeOut ; Color=0"},
      {"new pen", [] { return std::make_unique<VeskPenClass>(nullptr); }, "Color=0"},
      {"role pen", [] { return std::make_unique<VeskPipePenClass>(nullptr); }, "Color=0"},
      {"dashed pen of width 2",
       [] {
         auto p = std::make_unique<VeskPenClass>(nullptr);
         p->setWidth(2);
         p->setStyle(psDash);
         return p;
       },
       "Width=2; Style=psDash; Color=0"},
      {"named coloured pen",
       [] {
         auto p = std::make_unique<VeskHeaderPenClass>(nullptr);
         p->setName(QStringLiteral("grid"));
         // 0x00FF00 is 65280 in the decimal form that the attribute uses. The width is left at 1
         // here, so no Width appears between Name and Style.
         p->setColor(0x00FF00);
         p->setStyle(psAlternate);
         return p;
       },
       "Name=grid; Style=psAlternate; Color=65280"},
  };
  // The temporary pointer from make() lives until the end of the full expression, so the object is
  // still there while Attributes reads it.
  for (const auto& c : cases) EXPECT_EQ(Attributes(*c.make()), QString::fromUtf8(c.expected)) << c.what;
}

TEST_F(FontPenTest, FontStyleTextReadsAsASet) {
  // Style text is split at blanks, and extra blanks do no harm. Names match in either case,
  // unknown names are skipped without losing the ones after them, and a repeated name sets its bit
  // once: fsStrikeOut twice gives 8, not 16.
  const struct {
    const char* text;
    TFontStyles expected;
  } cases[] = {
      {"", 0},
      {"fsBold  fsUnderline", 1 | 4},
      {"fsbold", 1},
      {"fsNoSuchStyle fsItalic", 2},
      {" fsStrikeOut fsStrikeOut ", 8},
      {"fsBold fsItalic fsUnderline fsStrikeOut ", 15},
  };
  for (const auto& c : cases) {
    auto font = ReadXml<VeskFontClass>(QStringLiteral("<VeskFontClass Style=\"%1\"/>").arg(QString::fromUtf8(c.text)));
    // A failed read must end the test here, since the next line dereferences the pointer.
    ASSERT_TRUE(font);
    EXPECT_EQ(font->style(), c.expected) << c.text;
  }
}

TEST_F(FontPenTest, AttributeNameMatching) {
  // Size and Style only in exactly that spelling on a font; Name and Color
  // and the pen's attributes ignore case.
  auto font = ReadXml<VeskFontClass>(
      QStringLiteral("<VeskFontClass size=\"12\" style=\"fsBold\" NAME=\"Tahoma\" color=\"7\"/>"));
  ASSERT_TRUE(font);
  // The element does hold 12 and fsBold, but under lower-case attribute names, so the values of a
  // new font have to survive.
  EXPECT_EQ(font->size(), 8);
  EXPECT_EQ(font->style(), 0);
  EXPECT_EQ(font->name(), QStringLiteral("Tahoma"));
  EXPECT_EQ(font->color(), 7);

  // The value psdot is in lower case too: the style name itself is matched without regard to case,
  // not just the attribute.
  auto pen = ReadXml<VeskPenClass>(QStringLiteral("<VeskPenClass WIDTH=\"3\" style=\"psdot\" COLOR=\"9\"/>"));
  ASSERT_TRUE(pen);
  EXPECT_EQ(pen->width(), 3);
  EXPECT_EQ(pen->style(), psDot);
  EXPECT_EQ(pen->color(), 9);
}

TEST_F(FontPenTest, PenStyleNamesRoundTripAndUnknownIsSolid) {
  // Relies on the pen styles being consecutive from psSolid to psAlternate. A style added after
  // psAlternate is not covered until the upper bound moves. psSolid is not written at all, so its
  // pass shows that a missing Style reads back as solid.
  for (int s = psSolid; s <= psAlternate; ++s) {
    VeskPenClass pen(nullptr);
    pen.setStyle(TPenStyle(s));
    auto copy = XmlCopy<VeskPenClass>(pen);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->style(), TPenStyle(s)) << VeskPenClass::PenStyleName(TPenStyle(s)).toStdString();
  }
  auto pen = ReadXml<VeskPenClass>(QStringLiteral("<VeskPenClass Style=\"psWavy\"/>"));
  ASSERT_TRUE(pen);
  EXPECT_EQ(pen->style(), psSolid);
}

TEST_F(FontPenTest, NumbersThatDoNotConvertStopTheReading) {
  // A fraction is not cut down to a whole number, and an empty value is an error rather than zero.
  // The elements are of different classes, so they are read as the common base.
  for (const char* xml : {"<VeskFontClass Size=\"big\"/>", "<VeskFontClass Color=\"red\"/>",
                          "<VeskPenClass Width=\"1.5\"/>", "<VeskPenClass Color=\"\"/>"})
    EXPECT_THROW(ReadXml<VeskObjectClass>(QString::fromUtf8(xml)), EConvertError) << xml;
}

TEST_F(FontPenTest, RoundTripsThroughXmlAndSnapshots) {
  // Derived classes are used so that the copies have to come back as the same derived class, not
  // just as a plain font or pen.
  VeskFrameNodeFontClass font(nullptr);
  font.setName(QStringLiteral("Liberation Serif"));
  font.setSize(14);
  font.setStyle(TFontStyles(VeskFontClass::GetFontStyles(fsUnderline) | VeskFontClass::GetFontStyles(fsStrikeOut)));
  font.setColor(0x123456);
  VeskConstructionLinePenClass pen(nullptr);
  pen.setName(QStringLiteral("construction"));
  pen.setWidth(3);
  pen.setStyle(psDashDotDot);
  pen.setColor(0x00ABCDEF);

  // Both copying routes go into one array and meet the same expectations, so XML and snapshots
  // cannot drift apart unnoticed.
  std::unique_ptr<VeskFrameNodeFontClass> fonts[] = {XmlCopy<VeskFrameNodeFontClass>(font),
                                                     SnapshotCopy<VeskFrameNodeFontClass>(font)};
  for (const auto& copy : fonts) {
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->name(), font.name());
    EXPECT_EQ(copy->size(), 14);
    EXPECT_EQ(copy->style(), font.style());
    EXPECT_EQ(copy->color(), 0x123456);
  }
  std::unique_ptr<VeskConstructionLinePenClass> pens[] = {XmlCopy<VeskConstructionLinePenClass>(pen),
                                                          SnapshotCopy<VeskConstructionLinePenClass>(pen)};
  for (const auto& copy : pens) {
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->name(), QStringLiteral("construction"));
    EXPECT_EQ(copy->width(), 3);
    EXPECT_EQ(copy->style(), psDashDotDot);
    EXPECT_EQ(copy->color(), 0x00ABCDEF);
  }
}

TEST_F(FontPenTest, SettersMarkModifiedOnlyOnARealChange) {
  VeskFontClass font(nullptr);
  // 8 and 0 are what a new font already holds, so these calls change nothing and must leave the
  // flag clear.
  font.setSize(8);
  font.setStyle(0);
  font.setColor(99);  // the colour never marks
  EXPECT_FALSE(font.modified());
  font.setSize(9);
  EXPECT_TRUE(font.modified());
  // Without clearing the flag, the next expectation would pass on the size change alone and say
  // nothing about the style.
  font.ReSetModified();
  font.setStyle(1);
  EXPECT_TRUE(font.modified());

  VeskPenClass pen(nullptr);
  // Width 1 and psSolid are a new pen's values, so this is the pen's version of setting without
  // changing.
  pen.setWidth(1);
  pen.setStyle(psSolid);
  EXPECT_FALSE(pen.modified());
  pen.setWidth(4);
  EXPECT_TRUE(pen.modified());
  pen.ReSetModified();
  pen.setStyle(psClear);
  EXPECT_TRUE(pen.modified());
}

// Colour, width and style decide the result. The name is left out on purpose of the comparison, so
// a pen that was merely named still counts as unchanged.
TEST_F(FontPenTest, PenHasChangedWhenAnyValueDiffersFromANewPen) {
  const struct {
    const char* what;
    std::function<void(VeskPenClass&)> change;
    bool expected;
  } cases[] = {
      {"new", [](VeskPenClass&) {}, false},
      {"colour", [](VeskPenClass& p) { p.setColor(1); }, true},
      {"width", [](VeskPenClass& p) { p.setWidth(2); }, true},
      {"style", [](VeskPenClass& p) { p.setStyle(psDot); }, true},
      {"name only", [](VeskPenClass& p) { p.setName(QStringLiteral("x")); }, false},
  };
  for (const auto& c : cases) {
    VeskPenClass pen(nullptr);
    c.change(pen);
    EXPECT_EQ(pen.hasChanged(), c.expected) << c.what;
  }
}

TEST_F(FontPenTest, GetFontStylesGivesTheBitOfAnOrdinal) {
  // Ordinals 0 to 3 give 1 shifted left by the ordinal, so 3 gives 8. Outside that range the
  // result is 0, which adds nothing when combined with other bits.
  const std::pair<int, int> cases[] = {{-1, 0}, {0, 1}, {1, 2}, {2, 4}, {3, 8}, {4, 0}, {100, 0}};
  for (const auto& [ordinal, bit] : cases) EXPECT_EQ(VeskFontClass::GetFontStyles(ordinal), bit) << ordinal;
}

TEST_F(FontPenTest, PastePropertiesCopiesThroughTheTargetsSetters) {
  VeskFontClass from(nullptr);
  from.setName(QStringLiteral("Tahoma"));
  from.setSize(10);
  from.setStyle(3);
  from.setColor(42);
  VeskScheduleFontClass to(nullptr);
  // The flag decides whether the name goes along. With false the target keeps its own Arial while
  // size, style and colour are taken over.
  from.PastePropertiesTo(&to, false);
  EXPECT_EQ(to.name(), QStringLiteral("Arial"));
  EXPECT_EQ(to.size(), 10);
  EXPECT_EQ(to.style(), 3);
  EXPECT_EQ(to.color(), 42);
  // The target was new and unmodified, so the flag shows that the paste counts as a real change to
  // it.
  EXPECT_TRUE(to.modified());
  from.PastePropertiesTo(&to, true);
  EXPECT_EQ(to.name(), QStringLiteral("Tahoma"));

  VeskPenClass pen(nullptr);
  pen.setWidth(5);
  pen.setStyle(psDashDot);
  pen.setColor(7);
  VeskOutsidePenClass target(nullptr);
  pen.PastePropertiesTo(&target, true);
  EXPECT_EQ(target.width(), 5);
  EXPECT_EQ(target.style(), psDashDot);
  EXPECT_EQ(target.color(), 7);
}

TEST_F(FontPenTest, FontGoesOntoQtFontsAndPainters) {
  // Qt's fonts need a QGuiApplication to exist before they are used.
  ASSERT_TRUE(EnsureGuiApplication());
  VeskFontClass font(nullptr);
  QImage image(4, 4, QImage::Format_ARGB32);
  QPainter painter(&image);
  // Starts from a pen unlike the expected one, so black and solid below can only come from the
  // paste.
  painter.setPen(QPen(Qt::green, 3));
  font.PasteDataTo(painter);
  EXPECT_EQ(painter.font().family(), QStringLiteral("Arial"));
  EXPECT_EQ(painter.font().pointSize(), 8);
  EXPECT_FALSE(painter.font().bold() || painter.font().italic() || painter.font().underline() ||
               painter.font().strikeOut());
  EXPECT_EQ(painter.pen().color(), QColor(Qt::black));
  EXPECT_EQ(painter.pen().style(), Qt::SolidLine);

  font.setStyle(15);
  font.setSize(0);  // Qt takes only positive sizes: the font keeps its own
  // Red sits in the lowest byte, so 0x0000FF must arrive in Qt as QColor(255, 0, 0), not as blue.
  font.setColor(0x0000FF);
  QFont qfont(QStringLiteral("Other"), 12);
  font.PasteDataTo(qfont);
  // The 12 from the constructor remains because size 0 is skipped, yet the styles are still
  // applied.
  EXPECT_EQ(qfont.pointSize(), 12);
  EXPECT_TRUE(qfont.bold() && qfont.italic() && qfont.underline() && qfont.strikeOut());
  font.PasteDataTo(painter);
  EXPECT_EQ(painter.pen().color(), QColor(255, 0, 0));
  painter.end();
}

TEST_F(FontPenTest, FontDialogChoiceComesBack) {
  ASSERT_TRUE(EnsureGuiApplication());
  VeskFontClass font(nullptr);
  QFont chosen(QStringLiteral("Liberation Mono"), 12);
  chosen.setBold(true);
  chosen.setUnderline(true);
  // The colour comes as a separate argument because a QFont carries none.
  font.SetDataFrom(chosen, QColor(0, 0, 255));
  EXPECT_EQ(font.name(), QStringLiteral("Liberation Mono"));
  EXPECT_EQ(font.size(), 12);
  // Bold 1 and underline 4 make 5. Both are read from the QFont's own flags.
  EXPECT_EQ(font.style(), TFontStyles(1 | 4));
  // Qt's blue lands in the highest of the three colour bytes, the reverse of the conversion made
  // when painting.
  EXPECT_EQ(font.color(), 0xFF0000);
  EXPECT_TRUE(font.modified());

  // The same choice again, and a colour alone, change nothing that marks.
  font.ReSetModified();
  // Name, size and style equal what the font now holds, so their setters see no change. The new
  // green is stored all the same, without marking.
  font.SetDataFrom(chosen, QColor(0, 255, 0));
  EXPECT_FALSE(font.modified());
  EXPECT_EQ(font.color(), 0x00FF00);
}

TEST_F(FontPenTest, PenGoesOntoAQtPen) {
  // Styles without a Qt counterpart, psInsideFrame and psUserStyle, fall back to a solid line.
  // psAlternate becomes a custom dash pattern, and psClear draws nothing.
  const struct {
    TPenStyle style;
    Qt::PenStyle expected;
  } cases[] = {
      {psSolid, Qt::SolidLine},      {psDash, Qt::DashLine},         {psDot, Qt::DotLine},
      {psDashDot, Qt::DashDotLine},  {psDashDotDot, Qt::DashDotDotLine}, {psClear, Qt::NoPen},
      {psInsideFrame, Qt::SolidLine}, {psUserStyle, Qt::SolidLine},   {psAlternate, Qt::CustomDashLine},
  };
  for (const auto& c : cases) {
    VeskPenClass pen(nullptr);
    pen.setStyle(c.style);
    pen.setWidth(2);
    pen.setColor(0x00FF0000);  // blue
    // Red, solid and width 1 at the start, so the blue and the width of 2 must have been set by
    // the paste.
    QPen qpen(Qt::red);
    pen.PasteDataTo(qpen);
    EXPECT_EQ(qpen.style(), c.expected) << int(c.style);
    EXPECT_EQ(qpen.width(), 2);
    EXPECT_EQ(qpen.color(), QColor(0, 0, 255));
  }
}

}  // namespace

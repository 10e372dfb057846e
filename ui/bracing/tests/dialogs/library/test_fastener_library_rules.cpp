// The fastener library and label editors' rules on a plan of the job road:
// group naming, names and labels the cells refuse, the select mode's
// colours, a group's copy, the fasteners listed for labelling and the
// pictures that are never read.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <sys/stat.h>

#include <chrono>

#include "BracingItemViews.h"
#include "VeskBracingFastener.h"
#include "VeskBracingVoidLabel.h"
#include "VeskBracingWallBracing.h"
#include "VeskFastenerLibraryRules.h"
#include "VeskFont.h"
#include "WallEditorFixture.h"

using wall_editor_test::WallEditorFixture;

namespace {

class FastenerLibraryRulesTest : public WallEditorFixture {
 protected:
  // The tests edit the plan's own library rather than a copy, so a fastener made here can also be
  // tied to a panel of the plan by Use.
  VeskBracingCommonDataCollectionClass* library() { return plan->bracingLibrary(); }
  // A fastener the plan uses: one of wall 1's panels is tied down by it.
  void Use(VeskBracingFastenerClass* fastener) {
    // Each call adds a new panel to wall 1, so several fasteners can be in use at once: a later
    // call leaves the panels of earlier ones as they are.
    VeskBracingWallBracingClass* panel = walls[0]->CreateAndAddWallBracing();
    panel->setFastener(fastener);
  }
};

TEST_F(FastenerLibraryRulesTest, NewGroupsTakeTheLowestFreeNumber) {
  ASSERT_EQ(library()->numberOfFastenerGroups(), 0);
  VeskBracingFastenerGroupClass* first = library()->CreateAndAddFastenerGroup();
  EXPECT_EQ(first->name(), QStringLiteral("Group 1"));
  EXPECT_EQ(library()->CreateAndAddFastenerGroup()->name(), QStringLiteral("Group 2"));
  // With "Group 1" gone one group is left, "Group 2". A number taken from the count would be 1 + 1
  // = 2 and repeat that name, so the free number 1 has to be looked for.
  library()->RemoveFastenerGroup(first);
  EXPECT_EQ(library()->CreateAndAddFastenerGroup()->name(), QStringLiteral("Group 1"));
}

TEST_F(FastenerLibraryRulesTest, GroupAndFastenerNamesAreUniqueWithoutRegardToCase) {
  VeskBracingFastenerGroupClass* a = library()->CreateAndAddFastenerGroup();
  VeskBracingFastenerGroupClass* b = library()->CreateAndAddFastenerGroup();
  a->setName(QStringLiteral("Straps"));
  struct Case {
    VeskBracingFastenerGroupClass* group;
    const char* text;
    const char* refusal;
  };
  // The check only answers and renames nothing, so b is "Group 2" in every case. The refusal
  // quotes the text without its outer spaces but in the case it was typed. Group a may keep its
  // own name or change its case, because a group is not compared with itself.
  const Case cases[] = {
      {b, "STRAPS", "Group name \"STRAPS\" already exists."},
      {b, "  straps ", "Group name \"straps\" already exists."},
      {a, "Straps", ""},
      {a, "sTRAPS", ""},
      {b, "Rods", ""},
      {b, "   ", "Group name can not be empty."},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FastenerGroupNameRefusal(*library(), c.group, QString::fromLatin1(c.text)),
              QString::fromLatin1(c.refusal))
        << c.text;
  VeskBracingFastenerClass* f1 = a->CreateAndAddFastener();
  VeskBracingFastenerClass* f2 = a->CreateAndAddFastener();
  // Both fasteners still have the names they were created with, so the expected text is built from
  // f1's name instead of being written out. The upper case form must clash although it is not the
  // stored spelling.
  EXPECT_EQ(FastenerNameRefusal(*a, f2, f1->name().toUpper()),
            QStringLiteral("Fastener name \"") + f1->name().toUpper() + QStringLiteral("\" already exists."));
  EXPECT_EQ(FastenerNameRefusal(*a, f1, f1->name()), QString());
  // Names are unique within their group only.
  EXPECT_EQ(FastenerNameRefusal(*b, nullptr, f1->name()), QString());
}

TEST_F(FastenerLibraryRulesTest, LabelsAreCutToFourCharactersBeforeTheyAreTested) {
  VeskBracingFastenerGroupClass* group = library()->CreateAndAddFastenerGroup();
  VeskBracingFastenerClass* ab = group->CreateAndAddFastener();
  VeskBracingFastenerClass* abcd = group->CreateAndAddFastener();
  VeskBracingFastenerClass* typed = group->CreateAndAddFastener();
  VeskBracingFastenerClass* unused = group->CreateAndAddFastener();
  ab->setFastenerLabel(QStringLiteral("AB"));
  // The setter is given the text already cut by StoredFastenerLabel: "ABCD2" becomes "ABCD". That
  // is why "ABCD1" is refused below: it is cut to "ABCD" as well, although the two texts differ in
  // their fifth character.
  abcd->setFastenerLabel(StoredFastenerLabel(QStringLiteral("ABCD2")));
  // This fastener gets a label but is never passed to Use, so its "ZZ" stays free for others.
  unused->setFastenerLabel(QStringLiteral("ZZ"));
  Use(ab);
  Use(abcd);
  Use(typed);
  EXPECT_EQ(abcd->fastenerLabel(), QStringLiteral("ABCD"));
  struct Case {
    const char* text;
    const char* refusal;
  };
  // Unlike names, labels are compared with regard to case: "ab" may stand beside "AB". Outer
  // spaces are dropped before the comparison, so " AB " clashes, and the shorter "ABC" is not
  // taken for "ABCD".
  const Case cases[] = {
      {"ab", ""},
      {"AB", "Fastener label name \"AB\" already exists."},
      {" AB ", "Fastener label name \"AB\" already exists."},
      {"ABCD1", "Fastener label name \"ABCD\" already exists."},
      {"ABC", ""},
      {"ZZ", ""},  // borne by a fastener the plan does not use
      {"", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FastenerLabelRefusal(*library(), typed, QString::fromLatin1(c.text)), QString::fromLatin1(c.refusal))
        << c.text;
  // Its own label never clashes; empty labels may repeat.
  EXPECT_EQ(FastenerLabelRefusal(*library(), ab, QStringLiteral("AB")), QString());
  // A fastener in use now has an empty label, so the next check would find a clash if empty texts
  // were compared like others.
  ab->setFastenerLabel(QString());
  EXPECT_EQ(FastenerLabelRefusal(*library(), typed, QString()), QString());
}

TEST_F(FastenerLibraryRulesTest, SelectModeColoursACapacityBelowTheTieDownForceRed) {
  struct Case {
    double capacity;
    bool red;
  };
  // The comparison is strict: 4.99 against a force of 5.0 is red, while a capacity equal to the
  // force is enough and stays black. A capacity of 0.0 gets no treatment of its own as "not
  // entered"; it is simply too small.
  for (const Case& c : {Case{4.99, true}, Case{5.00, false}, Case{12.0, false}, Case{0.0, true}})
    EXPECT_EQ(FastenerCapacityColor(c.capacity, 5.0), c.red ? QColor(Qt::red) : QColor(Qt::black)) << c.capacity;
}

TEST_F(FastenerLibraryRulesTest, ACopiedGroupKeepsItsFastenersNamesCapacitiesAndFonts) {
  VeskBracingFastenerGroupClass* source = library()->CreateAndAddFastenerGroup();
  source->setDescription(QStringLiteral("Tie-down rods"));
  VeskBracingFastenerClass* rod = source->CreateAndAddFastener();
  rod->setName(QStringLiteral("M12 rod"));
  // The two capacities differ, so a copy that mixed them up would be seen. Both 14.5 and 7.25 are
  // exact in binary, which lets the checks below compare them without a tolerance.
  rod->setJ2(14.5);
  rod->setJD6(7.25);
  rod->labelFont()->setSize(13);
  VeskBracingFastenerGroupClass* copy = CopyFastenerGroup(*library(), *source);
  // The copy does not take over the name of its source, since group names must differ: "Group 1"
  // is taken, so it gets the next free one. Its fasteners do keep their names, which need to be
  // unique only within one group.
  EXPECT_EQ(copy->name(), QStringLiteral("Group 2"));
  EXPECT_EQ(copy->description(), QStringLiteral("Tie-down rods"));
  // Fasteners are numbered from 1. A wrong count ends the test here, before GetFastener(1) is used
  // below.
  ASSERT_EQ(copy->numberOfFasteners(), 1);
  EXPECT_EQ(copy->GetFastener(1)->name(), QStringLiteral("M12 rod"));
  EXPECT_EQ(copy->GetFastener(1)->j2(), 14.5);
  EXPECT_EQ(copy->GetFastener(1)->jD6(), 7.25);
  EXPECT_EQ(copy->GetFastener(1)->labelFont()->size(), 13);
  // The copy has a fastener object of its own; sharing the pointer would make an edit in one group
  // show in the other.
  EXPECT_NE(copy->GetFastener(1), rod);
}

TEST_F(FastenerLibraryRulesTest, TheLabelEditorListsOnlyTheFastenersThePlanUses) {
  VeskBracingFastenerGroupClass* g1 = library()->CreateAndAddFastenerGroup();
  VeskBracingFastenerGroupClass* g2 = library()->CreateAndAddFastenerGroup();
  VeskBracingFastenerClass* a = g1->CreateAndAddFastener();
  // No panel is tied down by this second fastener of g1, so it must be missing from the list
  // although its group also holds one that is used.
  g1->CreateAndAddFastener();
  VeskBracingFastenerClass* c = g2->CreateAndAddFastener();
  EXPECT_TRUE(UsedFasteners(*library(), *plan).isEmpty());
  // The fastener of the second group is put to use first, yet the expected list is a, c: the order
  // is that of the library's groups, not that of the panels.
  Use(c);
  Use(a);
  EXPECT_EQ(UsedFasteners(*library(), *plan), (QList<VeskBracingFastenerClass*>{a, c}));
}

// A PNG header of the given size with no pixels to read.
QByteArray PngHeader(quint32 width, quint32 height) {
  QByteArray ihdr("IHDR");
  char size[8];
  qToBigEndian(width, size);
  qToBigEndian(height, size + 4);
  ihdr.append(size, 8);
  // The length is given because the bytes contain zeros; without it the append would stop at the
  // first of them and the header would come out short.
  ihdr.append("\x08\x06\x00\x00\x00", 5);
  // The checksum covers the chunk's type and data, 4 + 13 = 17 bytes, but not the length word. It
  // has to be right, or a reader could refuse the file as damaged and its size would never be
  // tried. In the inner loop 0u - (crc & 1u) is all ones when the low bit is set and zero
  // otherwise, so the polynomial is applied only in the first case.
  quint32 crc = 0xffffffffu;
  for (char ch : ihdr) {
    crc ^= quint8(ch);
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
  }
  crc ^= 0xffffffffu;
  QByteArray png("\x89PNG\r\n\x1a\n", 8);
  char word[4];
  // The length word counts the data alone: 4 bytes of width, 4 of height and 5 more make 13. The
  // four letters of the type are left out.
  qToBigEndian(quint32(13), word);
  png.append(word, 4);
  png.append(ihdr);
  qToBigEndian(crc, word);
  png.append(word, 4);
  return png;
}

TEST_F(FastenerLibraryRulesTest, APicturePathThatIsNoReadablePictureDrawsNothingAtOnce) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString fifo = dir.filePath(QStringLiteral("pipe.png"));
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString huge = dir.filePath(QStringLiteral("huge.png"));
  {
    QFile f(huge);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(PngHeader(30000, 30000));
  }
  VeskBracingFastenerGroupClass* group = library()->CreateAndAddFastenerGroup();
  for (const QString& path : {fifo, dir.path(), huge, dir.filePath(QStringLiteral("missing.png")), QString()}) {
    group->setPictureFilePath(path);
    // The steady clock is not moved by a change of the system time, so the limit measures only the
    // call itself.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(FastenerGroupPicture(*group, Settings()).isNull()) << path.toStdString();
    // A FIFO opened for reading would wait for a writer for ever.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << path.toStdString();
  }
  // A small picture of the group is read.
  const QString small = dir.filePath(QStringLiteral("small.png"));
  // The sides differ, so swapped width and height would show. This case also proves that the null
  // pictures above come from their paths and not from a function that returns nothing for every
  // group.
  QImage image(8, 6, QImage::Format_RGB32);
  image.fill(Qt::blue);
  ASSERT_TRUE(image.save(small));
  group->setPictureFilePath(small);
  EXPECT_EQ(FastenerGroupPicture(*group, Settings()).size(), QSize(8, 6));
}

// A DXF of two crossing lines 200 x 100.
void WriteCrossDxf(const QString& file) {
  QFile f(file);
  // ASSERT_TRUE leaves by a plain return, so a helper using it must return void. A failure here
  // ends the helper but not the test that called it.
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // A DXF is read as pairs of lines, a group code and its value: 10 and 20 give the start of a
  // line, 11 and 21 its end. The lines run from (0, 0) to (200, 100) and from (0, 100) to (200,
  // 0), and meet at (100, 50), the middle of the drawing.
  f.write("0\nSECTION\n2\nENTITIES\n"
          "0\nLINE\n8\n0\n10\n0\n20\n0\n30\n0\n11\n200\n21\n100\n31\n0\n"
          "0\nLINE\n8\n0\n10\n0\n20\n100\n30\n0\n11\n200\n21\n0\n31\n0\n"
          "0\nENDSEC\n0\nEOF\n");
}

TEST_F(FastenerLibraryRulesTest, AGroupsCADDrawingIsDrawnOnlyFromAReadableFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  VeskBracingFastenerGroupClass* group = library()->CreateAndAddFastenerGroup();
  const QSize box(160, 160);
  const QString dxf = dir.filePath(QStringLiteral("rod.dxf"));
  WriteCrossDxf(dxf);
  group->setCADFileName(dxf);
  // The drawing is twice as wide as high, but the picture must have the size of the square box
  // asked for.
  const QImage drawn = FastenerGroupCADPicture(*group, Settings(), box);
  ASSERT_EQ(drawn.size(), box);
  // The lines cross in the middle of the box: a pixel there is drawn.
  bool inked = false;
  // The centre of the box is (80, 80). A window of 20 x 20 pixels around it allows for rounding
  // and margins, and both loops stop at the first pixel that is not white.
  for (int x = 70; x < 90 && !inked; ++x)
    for (int y = 70; y < 90 && !inked; ++y) inked = drawn.pixelColor(x, y) != QColor(Qt::white);
  EXPECT_TRUE(inked);

  const QString fifo = dir.filePath(QStringLiteral("pipe.dxf"));
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString huge = dir.filePath(QStringLiteral("huge.dxf"));
  {
    QFile f(huge);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // One byte over the limit is enough to be refused, and the limit is taken from its constant,
    // so the test follows if that changes.
    ASSERT_TRUE(f.resize(kBracingTextureSizeLimit + 1));  // sparse: nothing is written
  }
  const QString damaged = dir.filePath(QStringLiteral("damaged.dxf"));
  {
    QFile f(damaged);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The file begins like a proper drawing and fails only at a coordinate, so it has to be
    // refused while its content is being read, not by its name or size.
    f.write("0\nSECTION\n2\nENTITIES\n0\nLINE\n10\nnot a number\n");
  }
  const QString dwg = dir.filePath(QStringLiteral("rod.dwg"));
  // The temporary QFile creates an empty file and closes it at the end of the statement.
  QFile(dwg).open(QIODevice::WriteOnly);
  for (const QString& path : {fifo, dir.path(), huge, damaged, dwg, dir.filePath(QStringLiteral("missing.dxf")), QString()}) {
    // The same group has already drawn rod.dxf, so a null picture here also shows that the earlier
    // drawing is not handed out again for a new path.
    group->setCADFileName(path);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(FastenerGroupCADPicture(*group, Settings(), box).isNull()) << path.toStdString();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << path.toStdString();
  }
}

}  // namespace

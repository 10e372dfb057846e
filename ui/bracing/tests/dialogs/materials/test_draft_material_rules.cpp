// The span and flooring material editors' rules: the members a material
// lets lie side by side (a larger stored number lowered), the page it
// shows, what a flooring may be made of, the preferred filter, the
// cross-laminated width, the type switch keeping each type's data, and a
// texture read only from a plain picture file of sensible size.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>

#include <sys/stat.h>

#include "BracingItemViews.h"
#include "ConcreteMaterial.h"
#include "MemberSpanCompositeSteelData.h"
#include "MemberSpanCompositeTimberData.h"
#include "MemberSpanConcreteData.h"
#include "MemberSpanSteelData.h"
#include "MemberSpanTimberData.h"
#include "PlanJobFixture.h"
#include "SteelMaterial.h"
#include "TimberMaterial.h"
#include "VeskDraftMaterialRules.h"
#include "VeskDraftSpanMaterialData.h"

namespace draft_material_rules {
namespace {

// A span material of the library with its chosen materials: 290 x 45 style
// sawn timber, a cross-laminated panel, an unequal angle and a precast
// channel, each library material on its own.
struct DraftMaterials {
  // The unique_ptr members below are filled by their initialisers before this body runs, so the
  // body only has to pick each material's kind. Tests may change a kind later on the same object.
  DraftMaterials() {
    sawn->setTypeOfTimber(SST);
    clt->setTypeOfTimber(MCL);
    angle->setTypeOfSteel(UA);
    beam->setTypeOfSteel(UB);
    channel->setTypeOfConcrete(ct_CH);
  }
  std::unique_ptr<TimberMaterialClass> sawn = TimberMaterialClass::CreateMaterial(nullptr);
  std::unique_ptr<TimberMaterialClass> clt = TimberMaterialClass::CreateMaterial(nullptr);
  std::unique_ptr<SteelMaterialClass> angle = SteelMaterialClass::CreateMaterial(nullptr);
  std::unique_ptr<SteelMaterialClass> beam = SteelMaterialClass::CreateMaterial(nullptr);
  std::unique_ptr<ConcreteMaterialClass> channel = ConcreteMaterialClass::CreateMaterial(nullptr);
  // Declared last and so destroyed first: the tests hand it raw pointers taken from the materials
  // above, which must outlive it.
  std::unique_ptr<VeskDraftSpanMaterialDataClass> data = VeskDraftSpanMaterialDataClass::CreateSpanMaterialData(nullptr);
};

TEST(DraftMaterialNumberOf, AStoredNumberAboveTheChosenMaterialsLimitIsLowered) {
  bracing_test::PlanJob job;  // registers the classes
  DraftMaterials m;
  VeskDraftSpanMaterialDataClass& d = *m.data;
  ASSERT_EQ(d.spanMaterialType(), smt_Timber);
  d.timberData()->setMaterial(m.sawn.get());
  d.timberData()->setNumberOf(3);
  // The call returns the limit, not the number stored: with 3 stored and a limit of 6 it gives 6
  // and leaves the 3 alone.
  EXPECT_EQ(ApplyNumberOfLimit(d), 6);
  EXPECT_EQ(d.timberData()->numberOf(), 3) << "within the limit: kept";
  EXPECT_EQ(PageOf(d), DraftMaterialPage::Sawn);
  d.timberData()->setMaterial(m.clt.get());
  // The 3 stored for the sawn timber is now above the panel's limit of 1, so the same call writes
  // 1 back.
  EXPECT_EQ(ApplyNumberOfLimit(d), 1);
  EXPECT_EQ(d.timberData()->numberOf(), 1);
  EXPECT_STREQ(PageCaption(PageOf(d)), "TC");

  d.setSpanMaterialType(smt_Steel);
  // A fatal check, since the next lines dereference the steel data.
  ASSERT_TRUE(d.steelData());
  d.steelData()->setMaterial(m.angle.get());
  d.steelData()->setNumberOf(4);
  EXPECT_EQ(ApplyNumberOfLimit(d), 2);
  EXPECT_EQ(d.steelData()->numberOf(), 2);
  EXPECT_EQ(PageOf(d), DraftMaterialPage::Steel);
  d.steelData()->setMaterial(m.beam.get());
  // Set to 4 again because the angle lowered it to 2. A stored number equal to the limit must
  // survive, which a leftover 2 could not show.
  d.steelData()->setNumberOf(4);
  EXPECT_EQ(ApplyNumberOfLimit(d), 4);
  EXPECT_EQ(d.steelData()->numberOf(), 4);

  d.setSpanMaterialType(smt_Concrete);
  ASSERT_TRUE(d.concreteData());
  d.concreteData()->setMaterial(m.channel.get());
  d.concreteData()->setNumberOf(3);
  EXPECT_EQ(ApplyNumberOfLimit(d), 2);
  EXPECT_EQ(d.concreteData()->numberOf(), 2);
  EXPECT_STREQ(PageCaption(PageOf(d)), "Con");

  // Back to timber: its material and number are as they were left.
  d.setSpanMaterialType(smt_Timber);
  EXPECT_EQ(d.timberData()->material(), m.clt.get());
  // The lowered 1 is what was stored; the 3 typed before it does not come back with the type.
  EXPECT_EQ(d.timberData()->numberOf(), 1);
  EXPECT_EQ(d.steelData()->material(), m.beam.get()) << "the steel data stays for the way back";
  // Having no material is a valid state for PageOf, which then goes by the span material type
  // alone.
  d.timberData()->setMaterial(nullptr);
  EXPECT_EQ(PageOf(d), DraftMaterialPage::Sawn) << "no material: the type's page";
}

// Each kind of section has its own limit (one data object per type, its
// library material's kind changed between the cases).
TEST(DraftMaterialNumberOf, EachKindOfSectionHasItsOwnLimit) {
  bracing_test::PlanJob job;
  DraftMaterials m;
  VeskDraftSpanMaterialDataClass& d = *m.data;
  d.timberData()->setMaterial(m.sawn.get());
  const struct {
    TimberType type;
    int limit;
  } timber[] = {{SST, 6}, {CST, 6}, {GLB, 6}, {MIB, 6}, {MCL, 1}, {RT, 6}};
  // The data keeps pointing at the same material while its kind changes underneath, so the limit
  // has to be worked out from the kind at each call and not remembered from setMaterial.
  for (const auto& c : timber) {
    m.sawn->setTypeOfTimber(c.type);
    EXPECT_EQ(NumberOfLimit(d), c.limit) << int(c.type);
  }
  // Back to a kind whose limit was 6 in the table, so the 1 below can only come from the composite
  // data.
  m.sawn->setTypeOfTimber(SST);
  d.timberData()->CreateAndAddCompositeTimberData();
  EXPECT_EQ(NumberOfLimit(d), 1) << "a built-up timber section lies alone";
  d.setSpanMaterialType(smt_Steel);
  d.steelData()->setMaterial(m.beam.get());
  const struct {
    SteelType type;
    int limit;
  } steel[] = {{EA, 2}, {CH, 2}, {ZPR, 2}, {CPR, 2}, {UA, 2}, {LSB, 2}, {TH, 2},
               {UB, 4}, {UC, 4}, {RHS, 4}, {SHS, 4}, {CHS, 4}, {MSF, 4}};
  for (const auto& c : steel) {
    m.beam->setTypeOfSteel(c.type);
    EXPECT_EQ(NumberOfLimit(d), c.limit) << int(c.type);
  }
  // As for timber: UB alone allows 4, so the drop from 4 to 1 is due to the composite data.
  m.beam->setTypeOfSteel(UB);
  d.steelData()->CreateAndAddCompositeSteelData();
  d.steelData()->setNumberOf(4);
  EXPECT_EQ(ApplyNumberOfLimit(d), 1) << "a built-up steel section lies alone";
  EXPECT_EQ(d.steelData()->numberOf(), 1);
  d.setSpanMaterialType(smt_Concrete);
  d.concreteData()->setMaterial(m.channel.get());
  const struct {
    ConcreteType type;
    int limit;
  } concrete[] = {{ct_EA, 2}, {ct_CH, 2}, {ct_UA, 2}, {ct_UB, 4}, {ct_MSF, 4}, {ct_RHS, 4}};
  for (const auto& c : concrete) {
    m.channel->setTypeOfConcrete(c.type);
    EXPECT_EQ(NumberOfLimit(d), c.limit) << int(c.type);
  }
}

// The page cannot be worked out from the limit: SST, MIB and RT all allow 6 side by side, yet they
// show three different pages.
TEST(DraftMaterialPages, TheChosenTimberDecidesItsPage) {
  const struct {
    TimberType type;
    const char* page;
  } cases[] = {{SST, "Tm"}, {CST, "Tm"}, {GLB, "Tm"}, {MCL, "TC"}, {MIB, "TI"}, {LVL, "Tm"}, {PWB, "TI"}, {RT, "TR"}};
  bracing_test::PlanJob job;
  DraftMaterials m;
  m.data->timberData()->setMaterial(m.sawn.get());
  for (const auto& c : cases) {
    m.sawn->setTypeOfTimber(c.type);
    EXPECT_STREQ(PageCaption(PageOf(*m.data)), c.page) << int(c.type);
  }
}

// Refusals and acceptances are paired on one object by changing only its kind. SST and CST share a
// page and a limit, but only SST may be a flooring, so neither of those rules can stand in for
// this one.
TEST(FlooringMaterials, OnlyPanelsSolidTimberAndFlatSectionsCanBeFloorings) {
  DraftMaterials m;
  EXPECT_TRUE(CanBeFlooring(*m.clt));
  EXPECT_TRUE(CanBeFlooring(*m.sawn));  // solid sawn timber
  m.sawn->setTypeOfTimber(CST);
  EXPECT_FALSE(CanBeFlooring(*m.sawn));
  EXPECT_FALSE(CanBeFlooring(*m.beam));
  m.beam->setTypeOfSteel(MSF);
  EXPECT_TRUE(CanBeFlooring(*m.beam));
  EXPECT_FALSE(CanBeFlooring(*m.channel));
  m.channel->setTypeOfConcrete(ct_MSF);
  EXPECT_TRUE(CanBeFlooring(*m.channel));
}

// A minimal list entry: the filter takes pointers and asks a predicate what is preferred, so it
// needs nothing from a real library material.
struct Size {
  int depth;
  bool preferred;
};

TEST(DraftMaterialLists, ThePreferredFilterKeepsTheCurrentChoiceOnly) {
  Size a{90, true}, b{140, false}, c{190, true}, d{240, false};
  const std::vector<Size*> all{&a, &b, &c, &d};
  auto preferred = [](const Size& s) { return s.preferred; };
  EXPECT_EQ(PreferredOrCurrent(all, &b, false, preferred), all);
  // The current b stays although it is not preferred, and d goes. The result keeps the order of
  // the full list, with b still between a and c.
  EXPECT_EQ(PreferredOrCurrent(all, &b, true, preferred), (std::vector<Size*>{&a, &b, &c}));
  // Another choice made: the non-preferred one goes.
  EXPECT_EQ(PreferredOrCurrent(all, &c, true, preferred), (std::vector<Size*>{&a, &c}));
  // The cast gives the null a Size* type for the template to work with. With no current choice
  // only the preferred entries remain.
  EXPECT_EQ(PreferredOrCurrent(all, static_cast<Size*>(nullptr), true, preferred), (std::vector<Size*>{&a, &c}));
}

// Both ends are accepted, while 99.99 and 5001 fall just outside. "nan" needs its own case because
// it compares false with either bound, so a test for "below 100 or above 5000" alone would let it
// through.
TEST(DraftMaterialLists, TheCrossLaminatedWidthIsAFiniteNumberFrom100To5000) {
  const TVeskNumberRule rule = CrossLaminatedWidthRule();
  EXPECT_EQ(rule.message, QStringLiteral("The value for Width must be between 100 and 5000."));
  const struct {
    const char* text;
    bool accepted;
  } cases[] = {{"99", false},  {"5001", false}, {"nan", false},    {"inf", false},   {"", false},
               {"100", true},  {"5000", true},  {"1200.5", true},  {"-inf", false},  {"99.99", false}};
  for (const auto& c : cases) {
    double v = 0;
    EXPECT_EQ(rule.Read(QString::fromUtf8(c.text), v), c.accepted) << c.text;
    if (c.accepted) EXPECT_TRUE(std::isfinite(v));
  }
}

// A PNG claiming 40000 x 40000 pixels: a few bytes on disk, 6.4 GB
// decoded, so the reader's allocation limit refuses it before decoding.
QByteArray PngChunk(const QByteArray& type, const QByteArray& body) {
  // PNG stores its numbers with the high byte first. The array gets its four bytes before
  // qToBigEndian writes into them.
  auto be32 = [](quint32 v) {
    QByteArray b(4, '\0');
    qToBigEndian(v, b.data());
    return b;
  };
  const QByteArray typed = type + body;
  quint32 crc = 0xffffffffu;
  // Bitwise CRC-32. The quint8 cast stops bytes above 0x7f from being sign-extended into the upper
  // bits; 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the
  // polynomial is applied without a branch.
  for (char ch : typed) {
    crc ^= quint8(ch);
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
  }
  // The length counts the body only, while the checksum covers type and body. Mixing the two up
  // would make a damaged file, refused for the wrong reason.
  return be32(quint32(body.size())) + typed + be32(~crc);
}

QByteArray HugePng() {
  QByteArray size(8, '\0');
  qToBigEndian(quint32(40000), size.data());
  qToBigEndian(quint32(40000), size.data() + 4);
  // The explicit lengths are needed because the literals hold zero bytes, at which a plain C
  // string would end.
  return QByteArray("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", size + QByteArray("\x08\x06\x00\x00\x00", 5)) +
         PngChunk("IDAT", QByteArray("\x78\x9c\x03\x00\x00\x00\x00\x01", 8)) + PngChunk("IEND", {});
}

TEST(FlooringTexture, OnlyAPlainPictureFileOfSensibleSizeIsDrawn) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString picture = dir.filePath(QStringLiteral("deck.png"));
  QImage small(8, 4, QImage::Format_RGB32);
  small.fill(Qt::darkYellow);
  ASSERT_TRUE(small.save(picture));
  // An ordinary picture loads first, so the null results below mean a refusal and not a loader
  // that never succeeds.
  EXPECT_EQ(LoadTexturePicture(picture).size(), QSize(8, 4));

  // Opening a pipe for reading waits for a writer, and none comes here, so a loader that opened it
  // without looking at the file type would hang the test. Pipe and folder both end in .png, so the
  // name cannot be what gets them refused.
  const QString fifo = dir.filePath(QStringLiteral("pipe.png"));
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString folder = dir.filePath(QStringLiteral("folder.png"));
  ASSERT_TRUE(QDir().mkdir(folder));
  const QString huge = dir.filePath(QStringLiteral("huge.png"));
  QFile f(huge);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(HugePng());
  // Closing flushes the buffered bytes; the loader must find the whole file on disk.
  f.close();
  // Nothing is ever created under this name.
  const QString deleted = dir.filePath(QStringLiteral("deleted.png"));
  for (const QString& path : {fifo, folder, huge, deleted, QString(), QStringLiteral("   ")})
    EXPECT_TRUE(LoadTexturePicture(path).isNull()) << path.toStdString();
}

}  // namespace
}  // namespace draft_material_rules

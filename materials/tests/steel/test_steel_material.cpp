/*
 * Exercises a steel material as a container of sizes: defaults, lookup, sorting, links to the
 * default and current size, saving, and import from the legacy size file. The links recur
 * throughout, because they must follow a size by name when sizes are replaced, removed, copied or
 * read back. The import tests build 509-byte records in memory, write them to a temporary folder
 * and load them by folder and prefix. The fixture registers the classes and empties the global
 * message list before each of its tests, so message counts belong to that test alone.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>

#include "MaterialsTestSupport.h"
#include "SteelMaterial.h"
#include "VeskInputCheck.h"
#include "VeskMaterialsRegistration.h"
#include "VeskMessages.h"

namespace {

using materials_test::Attributes;
using materials_test::XMLRoundTrip;

class SteelMaterial : public ::testing::Test {
 protected:
  void SetUp() override {
    // This runs before each fixture test, so registration has to tolerate being repeated within
    // one process.
    RegisterMaterialsClasses();
    VeskHeadlessMessages().clear();
  }
};

// The size belongs to the material, and the returned pointer goes stale once that size is removed
// or replaced. The shared default width leaves depth as the difference between sizes unless a test
// passes its own width.
SteelMaterialSizeClass* AddSize(SteelMaterialClass& m, const char* name, double depth, double width = 100) {
  SteelMaterialSizeClass* s = m.CreateAndAddSize();
  s->setName(QString::fromLatin1(name));
  s->setDepth(depth);
  s->setWidth(width);
  return s;
}

// Sizes are numbered from 1 up to and including numberOfSizes.
QStringList Names(const SteelMaterialClass& m) {
  QStringList names;
  for (int i = 1; i <= m.numberOfSizes(); ++i) names << m.GetSize(i)->name();
  return names;
}

TEST_F(SteelMaterial, NewMaterial) {
  // CreateMaterial fills in the three size formats; the plain constructor used by the reader
  // leaves them out, as checked further down.
  auto created = SteelMaterialClass::CreateMaterial(nullptr);
  SteelMaterialClass& m = *created;
  EXPECT_EQ(m.typeOfSteel(), EA);
  EXPECT_EQ(m.residualStressType(), rst_HR);
  EXPECT_EQ(m.displaySizeInOrder(), 3);
  ASSERT_EQ(m.numberOfSizeFormats(), 3);
  EXPECT_EQ(m.GetSizeFormat(1)->name(), QStringLiteral("Size"));
  EXPECT_EQ(m.GetSizeFormat(2)->code(), QStringLiteral("<GRADE>"));
  EXPECT_EQ(m.GetSizeFormat(3)->name(), QStringLiteral("Material name"));
  EXPECT_EQ(m.displayFormat(), QString());
  EXPECT_EQ(SteelMaterialClass(nullptr).numberOfSizeFormats(), 0);  // the reader's constructor
  // Values still at their defaults are not written to the file.
  const auto a = Attributes(m);
  for (const char* n : {"TypeOfSteel", "ResidualStressType", "DefaultSteelMaterialSizeName",
                        "CurrentSteelMaterialSizeName", "DisplayMaterialSizeInOrder"})
    EXPECT_FALSE(a.contains(QString::fromLatin1(n))) << n;

  // The display format joins the applied formats in order, each as its code followed by its text.
  // Format 1 gives "<SIZE> x", format 2 adds "<GRADE>", and format 3 is not applied, so it adds
  // nothing.
  m.GetSizeFormat(1)->setApply(true);
  m.GetSizeFormat(1)->setText(QStringLiteral("x"));
  m.GetSizeFormat(2)->setApply(true);
  EXPECT_EQ(m.displayFormat(), QStringLiteral("<SIZE> x <GRADE>"));
}

TEST_F(SteelMaterial, KindOfSection) {
  auto created = SteelMaterialClass::CreateMaterial(nullptr);
  SteelMaterialClass& m = *created;
  // The material is already EA, so setting EA again must not mark it as modified.
  m.ReSetModified();
  m.setTypeOfSteel(EA);
  EXPECT_FALSE(m.modified());
  m.GetSizeFormat(1)->setApply(true);
  SteelMaterialSizeClass* before = AddSize(m, "A", 100);
  m.ReSetModified();
  // A real change of kind resets the formats but leaves the existing size objects in place.
  // Replacing them is a separate step, UpdateSizes.
  m.setTypeOfSteel(UB);
  EXPECT_TRUE(m.modified());
  EXPECT_EQ(m.displayFormat(), QString());  // formats back to the defaults
  EXPECT_EQ(m.GetSize(1), before);          // sizes keep their class

  // These two kinds have no size class of their own and get the plain one.
  for (SteelType plain : {SP, NotDef}) {
    SteelMaterialClass p(nullptr);
    p.setTypeOfSteel(plain);
    EXPECT_STREQ(p.CreateAndAddSize()->ClassInfo().className, "SteelMaterialSizeClass");
  }
  EXPECT_EQ(m.CreateAndAddSize()->numberOfGrades(), 3);
}

TEST_F(SteelMaterial, FindingSizes) {
  SteelMaterialClass m(nullptr);
  SteelMaterialSizeClass* a = AddSize(m, "200UB25", 203);
  SteelMaterialSizeClass* b = AddSize(m, "250UB31", 252);
  SteelMaterialSizeClass* c = AddSize(m, "250UB37", 256);
  // GetSizeByName ignores case, whereas SizeNameAlreadyExists compares it exactly. The second
  // argument of the latter names a size to leave out, so a size does not clash with its own name.
  EXPECT_EQ(m.GetSizeByName(QStringLiteral("250ub31")), b);
  EXPECT_FALSE(m.SizeNameAlreadyExists(QStringLiteral("250ub31"), nullptr));
  EXPECT_TRUE(m.SizeNameAlreadyExists(QStringLiteral("250UB31"), nullptr));
  EXPECT_FALSE(m.SizeNameAlreadyExists(QStringLiteral("250UB31"), b));
  EXPECT_EQ(m.GetNextSize(a), b);
  EXPECT_EQ(m.GetNextSize(c), nullptr);

  // Closest depth: 254 lies 2 from both 252 and 256; the earlier wins.
  EXPECT_EQ(m.GetClosestSize(254), b);
  // The distances are 203, 252 and 256, so the first size wins.
  EXPECT_EQ(m.GetClosestSize(0), a);
  SteelMaterialClass one(nullptr);
  SteelMaterialSizeClass* only = AddSize(one, "200UB25", 203);
  // The search takes sizes strictly nearer than 10000: 10203 - 203 is exactly 10000 and finds
  // nothing, while 10202.5 is 9999.5 away and finds the size.
  EXPECT_EQ(one.GetClosestSize(10203), nullptr);  // exactly 10000 away
  EXPECT_EQ(one.GetClosestSize(10202.5), only);
  SteelMaterialClass empty(nullptr);
  EXPECT_EQ(empty.GetClosestSize(100), nullptr);
  EXPECT_EQ(empty.defaultSize(), nullptr);
}

TEST_F(SteelMaterial, SortOrders) {
  struct Case {
    int index;
    QStringList expected;
  };
  // Sizes are added as S10, T1, S2, an order that no row except 64 expects, so a sort that did
  // nothing would fail the others. Natural order puts S2 before S10 because 2 is less than 10; a
  // plain character comparison would reverse them.
  const Case cases[] = {
      {0, {"S2", "S10", "T1"}},  // natural order of names
      {1, {"T1", "S10", "S2"}},
      {2, {"S10", "S2", "T1"}},   // depth ascending: 100, 200, 300
      {3, {"T1", "S2", "S10"}},
      {61, {"S2", "T1", "S10"}},  // GJf descending: 9, 5, 1
      {64, {"S10", "T1", "S2"}},  // not a key: unchanged
      {80, {"S10", "S2", "T1"}},
  };
  // SortSizes reorders the material itself, so each index starts from a new one.
  for (const Case& c : cases) {
    SteelMaterialClass m(nullptr);
    m.setTypeOfSteel(SP);  // plain sizes: actual width is the width
    AddSize(m, "S10", 100)->setGJf(1);
    AddSize(m, "T1", 300)->setGJf(5);
    AddSize(m, "S2", 200)->setGJf(9);
    m.SortSizes(c.index);
    EXPECT_EQ(Names(m), c.expected) << c.index;
  }
  // 80: equal depths go by width.
  SteelMaterialClass m(nullptr);
  m.setTypeOfSteel(SP);
  // The wide size goes in first, so keeping insertion order for equal depths would fail: 90 has to
  // come before 150.
  AddSize(m, "wide", 200, 150);
  AddSize(m, "narrow", 200, 90);
  m.SortSizes(80);
  EXPECT_EQ(Names(m), (QStringList{"narrow", "wide"}));
}

TEST_F(SteelMaterial, LinksToSizesNeverDangle) {
  SteelMaterialClass m(nullptr);
  SteelMaterialSizeClass* a = AddSize(m, "A", 100);
  SteelMaterialSizeClass* b = AddSize(m, "B", 200);
  m.setDefaultSize(b);
  m.setCurrentSize(b);
  EXPECT_EQ(m.defaultSize(), b);

  // A change of kind replaces every size: the links follow by name.
  m.setTypeOfSteel(UB);
  // The size objects are exchanged here, not in setTypeOfSteel. From this point a and b no longer
  // point to sizes of the material, so the checks fetch them again through GetSize.
  m.UpdateSizes();
  ASSERT_EQ(m.numberOfSizes(), 2);
  EXPECT_EQ(m.defaultSize(), m.GetSize(2));
  EXPECT_EQ(m.currentSize(), m.GetSize(2));
  EXPECT_EQ(m.GetSize(2)->name(), QStringLiteral("B"));
  EXPECT_EQ(m.GetSize(2)->depth(), 200);

  // Removing the linked size clears the links (no other size has its name)
  // and the default falls back to the first size.
  m.RemoveSize(m.GetSize(2));
  // The two links differ once their size is gone: the current size becomes null, while the default
  // size answers with the first size.
  EXPECT_EQ(m.currentSize(), nullptr);
  EXPECT_EQ(m.defaultSize(), m.GetSize(1));
  (void)a;

  // A size of the same name (another case) takes over the link.
  SteelMaterialSizeClass* b1 = AddSize(m, "B", 200);
  SteelMaterialSizeClass* b2 = AddSize(m, "b", 210);
  m.setDefaultSize(b1);
  m.RemoveSize(b1);
  // The first size is still A, so getting b2 shows that the name is tried before the fallback to
  // the first size.
  EXPECT_EQ(m.defaultSize(), b2);
}

TEST_F(SteelMaterial, FileAndSnapshot) {
  SteelMaterialClass m(nullptr);
  m.setName(QStringLiteral("Universal beams"));
  m.setTypeOfSteel(UB);
  m.setResidualStressType(rst_CF);
  m.setDisplaySizeInOrder(80);
  AddSize(m, "200UB25", 203);
  m.setDefaultSize(AddSize(m, "250UB31", 252));
  // Taken before StoreSaveData, while TypeOfSteel is read again after it, so taking the snapshot
  // must not disturb what is written. Enumerations are written by name, not by number.
  const auto a = Attributes(m);
  m.StoreSaveData();
  EXPECT_EQ(Attributes(m).value(QStringLiteral("TypeOfSteel")), QStringLiteral("UB"));
  EXPECT_EQ(a.value(QStringLiteral("ResidualStressType")), QStringLiteral("rst_CF"));

  auto back = XMLRoundTrip<SteelMaterialClass>(m);
  // The size formats are completed in this step, so it has to come before the checks on the
  // material that was read.
  back->FixUp();
  EXPECT_EQ(back->typeOfSteel(), UB);
  EXPECT_EQ(back->residualStressType(), rst_CF);
  EXPECT_EQ(back->displaySizeInOrder(), 80);
  ASSERT_EQ(back->numberOfSizes(), 2);
  // Compared with the new material's own second size: a link still pointing into m would fail
  // here.
  EXPECT_EQ(back->defaultSize(), back->GetSize(2));
  EXPECT_EQ(back->numberOfSizeFormats(), 3);  // the defaults FixUp adds to a file without any

  auto copy = m.Duplicate(nullptr);
  // The smart pointer keeps ownership; c is just a typed view of the same object. Unlike the
  // pasted material below, the duplicate is checked without a call to FixUp.
  auto* c = static_cast<SteelMaterialClass*>(copy.get());
  EXPECT_EQ(c->numberOfSizes(), 2);
  EXPECT_EQ(c->defaultSize(), c->GetSize(2));

  SteelMaterialClass pasted(nullptr);
  m.PastePropertiesTo(&pasted, true);
  pasted.FixUp();
  EXPECT_EQ(pasted.typeOfSteel(), UB);
  EXPECT_EQ(Names(pasted), Names(m));
  EXPECT_EQ(pasted.defaultSize(), pasted.GetSize(2));
}

TEST_F(SteelMaterial, DynamicFactorsRecordTheirCode) {
  SteelMaterialClass m(nullptr);
  // The code is set beforehand so that a successful check has to remove it, not merely leave it
  // unset.
  InputValidationCodes.Include(icc_SteelDynamicFactors);
  EXPECT_TRUE(m.ValidateDynamicFactors(nullptr, nullptr, true));
  EXPECT_FALSE(InputValidationCodes.Contains(icc_SteelDynamicFactors));
  m.setKAmpc(6);
  EXPECT_FALSE(m.ValidateDynamicFactors(nullptr, nullptr, true));
  EXPECT_TRUE(InputValidationCodes.Contains(icc_SteelDynamicFactors));
  // The failure is reported through the return value and the code alone; no message is recorded.
  EXPECT_EQ(VeskHeadlessMessages().count(), 0);
  // The set is global and SetUp does not clear it, so the code is taken out again for the tests
  // that follow.
  InputValidationCodes.Exclude(icc_SteelDynamicFactors);
}

// ---------------------------------------------------------------------------
// Legacy size file

void PutReal48(QByteArray& r, int offset, double v) {
  unsigned char b[6] = {};
  // Zero has no leading 1 to normalise and is stored as six zero bytes.
  if (v != 0) {
    int e = 0;
    const double m = std::frexp(std::abs(v), &e);  // |v| = m 2^e, m in [0.5, 1)
    b[0] = static_cast<unsigned char>(e + 128);
    // Doubling m gives a number in [1, 2). Its leading 1 is implied by the format, so just the
    // part after it is stored.
    auto f = static_cast<unsigned long long>(std::llround((2 * m - 1) * std::ldexp(1.0, 39)));
    for (int i = 1; i <= 5; ++i, f >>= 8) b[i] = static_cast<unsigned char>(f & 0xFF);
    if (v < 0) b[5] |= 0x80;
  }
  for (int i = 0; i < 6; ++i) r[offset + i] = char(b[i]);
}

// Writes a length byte followed by the characters. A lengthByte of 0 or more replaces the true
// length, which lets a test store one that disagrees with the text. Nothing stops a long text from
// running into the next field.
void PutString(QByteArray& r, int offset, const QByteArray& text, int lengthByte = -1) {
  r[offset] = char(lengthByte < 0 ? text.size() : lengthByte);
  for (int i = 0; i < text.size(); ++i) r[offset + 1 + i] = text[i];
}

// Builds one record with the fields the import tests look at. The name takes 21 bytes, a length
// and 20 characters, up to the depth at 21. Grade names are 11 bytes apart, so three slots from
// 189 end at 222, where the next field starts.
QByteArray Record(const QByteArray& name, double depth, const QByteArray& grade2 = QByteArray("G2")) {
  // Zero filling makes each field not set below read as an empty string or as 0, including the
  // third grade's name.
  QByteArray r(509, '\0');
  PutString(r, 0, name);
  PutReal48(r, 21, depth);
  PutReal48(r, 27, 133.5);
  PutReal48(r, 33, 5.5);
  PutReal48(r, 45, 25.4);
  PutReal48(r, 93, 23.6);
  PutReal48(r, 330, -0.125);
  PutReal48(r, 372, 61.7);
  PutString(r, 189, "300PLUS");
  PutString(r, 189 + 11, grade2);
  PutString(r, 222, "C");
  PutString(r, 228, "N");
  PutReal48(r, 234, 1);
  PutReal48(r, 252, 232);
  // Two-byte integers with the low byte first: 0x2C + 256 = 44 + 256 = 300, and below 0x40 + 256 =
  // 64 + 256 = 320.
  r[288] = char(0x2C);  // 300
  r[289] = char(0x01);
  r[294] = char(0x40);  // 320
  r[295] = char(0x01);
  return r;
}

TEST(LegacyFields, Real48AndStrings) {
  // For 0.0 the tolerance is also 0, so it must decode exactly. For the others, rounding to 39
  // bits costs at most 2^-40, about 0.9e-12 of the value, well inside 4e-12.
  for (double v : {0.0, 1.0, -1.0, 0.5, 203.2, 1e-7, 123456.789, -0.125}) {
    QByteArray r(6, '\0');
    PutReal48(r, 0, v);
    // 39 bits of fraction: about 12 significant digits.
    EXPECT_NEAR(DecodeReal48(reinterpret_cast<const unsigned char*>(r.constData())), v, std::abs(v) * 4e-12) << v;
  }
  // 1.0 is exponent 129 with a zero fraction; 2.5 = 1.25 x 2^1.
  const unsigned char one[6] = {129, 0, 0, 0, 0, 0};
  EXPECT_EQ(DecodeReal48(one), 1.0);
  const unsigned char twoAndHalf[6] = {130, 0, 0, 0, 0, 0x20};
  EXPECT_EQ(DecodeReal48(twoAndHalf), 2.5);
  // The same bytes as 2.5 with the sign bit added: 0x20 | 0x80 = 0xA0.
  const unsigned char minusTwoAndHalf[6] = {130, 0, 0, 0, 0, 0xA0};
  EXPECT_EQ(DecodeReal48(minusTwoAndHalf), -2.5);

  // The field size of 5 includes the length byte, so a stated length of 200 is cut to four
  // characters and the x lies outside. Byte 0x80 must become the euro sign, as in Windows-1252;
  // Latin-1 has a control character there.
  const unsigned char text[] = {200, 'U', 'B', 0x80, 0xE9, 'x'};
  EXPECT_EQ(DecodeShortString(text, 5), QString::fromUtf8("UB\u20AC\u00E9"));  // length cut to the field
}

class LegacySizeFile : public SteelMaterial {
 protected:
  // Stores the bytes under the name that the prefix UB leads to. Opening with WriteOnly replaces
  // earlier content, so a test may call this again, and the file is closed on return, before any
  // load.
  void Write(const QByteArray& bytes) {
    QFile f(QDir(dir.path()).filePath(QStringLiteral("UB_Prop.Dta")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  QTemporaryDir dir;
};

TEST_F(LegacySizeFile, ImportsEveryRecordOfAnOrdinaryKind) {
  // The name "zed" would matter to the purlin kinds, which filter by first letter; for UB both
  // records must come in.
  Write(Record("200UB25", 203) + Record("zed", 150, ""));
  SteelMaterialClass m(nullptr);
  m.setTypeOfSteel(UB);
  m.LoadFromFile(dir.path(), QStringLiteral("UB"));
  ASSERT_EQ(m.numberOfSizes(), 2);
  SteelMaterialSizeClass* s = m.GetSize(1);
  EXPECT_EQ(s->name(), QStringLiteral("200UB25"));
  EXPECT_NEAR(s->depth(), 203, 1e-9);
  EXPECT_NEAR(s->width(), 133.5, 1e-9);
  // 5.5, -0.125 and 232 fit the 39-bit fraction exactly and can be compared tightly; 25.4, 23.6
  // and 61.7 do not, hence the 1e-9 tolerance for them.
  EXPECT_DOUBLE_EQ(s->d(), 5.5);
  EXPECT_NEAR(s->mass(), 25.4, 1e-9);
  EXPECT_NEAR(s->Ixx(), 23.6, 1e-9);
  EXPECT_DOUBLE_EQ(s->GJf(), -0.125);
  EXPECT_NEAR(s->ZeyR(), 61.7, 1e-9);
  ASSERT_EQ(s->numberOfGrades(), 3);
  SteelMaterialGradeClass* g = s->GetGrade(1);
  EXPECT_EQ(g->name(), QStringLiteral("300PLUS"));
  EXPECT_EQ(g->gradeValues(), 300);
  EXPECT_EQ(g->gradeValuesWeb(), 320);
  EXPECT_DOUBLE_EQ(g->Zex(), 232);
  // An empty second grade name still gives the slot, with no values set.
  SteelMaterialGradeClass* g2 = m.GetSize(2)->GetGrade(2);
  EXPECT_EQ(g2->name(), QString());
  EXPECT_EQ(g2->gradeValues(), 0);
  EXPECT_EQ(VeskHeadlessMessages().count(), 0);
}

TEST_F(LegacySizeFile, PurlinKindsFilterByTheFirstLetter) {
  Write(Record("Z15019", 152) + Record("C15019", 152) + Record("z20015", 203));
  struct Case {
    SteelType kind;
    QStringList names;
  };
  // The letter is matched without regard to case, so ZPR also takes "z20015". The kind of the
  // material does the filtering; the prefix just picks the file.
  for (const Case& c : {Case{ZPR, {"Z15019", "z20015"}}, Case{CPR, {"C15019"}}}) {
    SteelMaterialClass m(nullptr);
    m.setTypeOfSteel(c.kind);
    m.LoadFromFile(dir.path(), QStringLiteral("UB"));
    EXPECT_EQ(Names(m), c.names);
    // The records hold 5.5 at the offset that a UB import returns as d, but the purlin kinds end
    // up with 16.
    for (int i = 1; i <= m.numberOfSizes(); ++i) EXPECT_EQ(m.GetSize(i)->d(), 16);
  }
}

TEST_F(LegacySizeFile, DamagedOrMissingFiles) {
  // A truncated second record: the first is kept, the file named once.
  Write(Record("A", 100) + Record("B", 200).left(300));
  SteelMaterialClass m(nullptr);
  m.setName(QStringLiteral("Beams"));
  m.LoadFromFile(dir.path(), QStringLiteral("UB"));
  EXPECT_EQ(Names(m), QStringList{"A"});
  ASSERT_EQ(VeskHeadlessMessages().count(), 1);
  const QString text = VeskHeadlessMessages().records().front().Text;
  EXPECT_TRUE(text.startsWith(QStringLiteral("Error reading steel material Beams."))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("UB_Prop.Dta"))) << text.toStdString();

  // A length byte beyond its field is cut to the field.
  QByteArray r = Record("ABCDEFGHIJKLMNOPQRSTUVWXYZ", 100);
  // The 26 letters run over the depth at offset 21, so that value is meaningless here and just the
  // name is checked. Twenty characters fit the field, A to T.
  PutString(r, 0, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", 250);
  Write(r);
  SteelMaterialClass longName(nullptr);
  longName.LoadFromFile(dir.path(), QStringLiteral("UB"));
  EXPECT_EQ(Names(longName), QStringList{"ABCDEFGHIJKLMNOPQRST"});

  // Missing file or empty prefix: nothing, silently.
  VeskHeadlessMessages().clear();
  // The truncated file left a message behind, so the list was emptied to let the count of 0 below
  // speak for these two loads.
  SteelMaterialClass none(nullptr);
  none.LoadFromFile(dir.path(), QStringLiteral("XX"));
  none.LoadFromFile(dir.path(), QString());
  EXPECT_EQ(none.numberOfSizes(), 0);
  EXPECT_EQ(VeskHeadlessMessages().count(), 0);

  // A prefix that would leave the folder is refused.
  QDir(dir.path()).mkdir(QStringLiteral("sub"));
  SteelMaterialClass outside(nullptr);
  // Seen from "sub", this prefix leads to the UB_Prop.Dta that was just written, so the file does
  // exist. Zero sizes together with one message therefore show a refusal, since a missing file
  // records nothing.
  outside.LoadFromFile(QDir(dir.path()).filePath(QStringLiteral("sub")), QStringLiteral("../UB"));
  EXPECT_EQ(outside.numberOfSizes(), 0);
  EXPECT_EQ(VeskHeadlessMessages().count(), 1);
}

}  // namespace

/*
 * Feeds model documents of chosen version numbers to the model reader and checks how element
 * names, attributes and list entries of older versions come out. Small cases go through Parse,
 * which runs handwritten XML into a recording reader whose lists the test then inspects. Cases
 * that need a whole model go through ReadBack, which saves a real model, rewrites its version
 * number, loads it from disk and runs FixUp. Most rules are tried at the last version they apply
 * to and again one version later. Parse replaces the reader, so what one parse recorded must be
 * checked before the next.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "../member/core/MemberCoreTestSupport.h"
#include "BeamColumnTestSupport.h"
#include "Variable.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompMemberBearing.h"
#include "VeskCompMemberLoad.h"
#include "VeskCompMemberLoadCollection.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompLoadCombinationFactors.h"
#include "VeskCompMemberUDLoad.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompModel.h"
#include "MemberSpanTimberData.h"
#include "VeskCompReadModel.h"
#include "VeskCompSupport.h"
#include "VeskCompSupportMaterial.h"
#include "VeskExceptions.h"
#include "VeskReadObject.h"

namespace {

// Records what the reader completed, by class name and, for bearings, the
// horizontal alignment.
class RecordingCompReader : public VeskCompReadModelClass {
 public:
  using VeskCompReadModelClass::VeskCompReadModelClass;
  // The base class runs first, so the lists hold the object as the reader left it after its own
  // conversions, not as the file described it.
  void AfterReadObject(VeskObjectClass* object) override {
    VeskCompReadModelClass::AfterReadObject(object);
    // This is the class that was made, not the element's name: a VeskCompMemberBearingClass
    // element shows up here as VeskCompMemberBearingUpClass.
    seen << object->ClassName();
    if (auto* b = dynamic_cast<VeskCompMemberBearingClass*>(object)) alignments.push_back(b->HAlignement());
    // One value is taken from each of the three factor sets, so a single string shows whether a
    // heading attribute reached all the sets it belongs to.
    if (auto* h = dynamic_cast<VeskCompLoadCombinationFactorsClass*>(object))
      factors << QStringLiteral("%1 %2 %3")
                     .arg(h->workingStress()->deadLoad())
                     .arg(h->lSStrength()->k1Beam())
                     .arg(h->lSServiceability()->k1Joint());
    // A member without material data adds nothing, while one whose material is still empty adds a
    // lone bar. The two cases stay distinguishable.
    if (auto* m = dynamic_cast<VeskCompMemberClass*>(object); m && m->materialData())
      sections << m->materialData()->crossSectionFile() + QLatin1Char('|') + m->materialData()->crossSectionSize();
    // The numbers of the entries of a completed list.
    QString list;
    // The numbers are joined without a separator, so entries 1, 2, 3 read "123" and three
    // unnumbered entries read "000". That stays readable only while the numbers have one digit.
    if (auto* c = dynamic_cast<VeskCompCommonLCFactorsCollectionClass*>(object))
      for (int i = 1; i <= c->numberOfLoadCombinationFactors(); ++i) list += QString::number(c->GetLoadCombinationFactors(i)->number());
    else if (auto* u = dynamic_cast<VeskCompMemberUDLoadClass*>(object))
      for (int i = 1; i <= u->numberOfUDLoadCases(); ++i) list += QString::number(u->GetUDLoadCase(i)->number());
    else if (auto* m = dynamic_cast<VeskCompMemberClass*>(object))
      for (int i = 1; i <= m->numberOfMemberUDLoads(); ++i) list += QString::number(m->GetMemberUDLoad(i)->number());
    // An empty list is left out, which is why the childless second VeskCompMemberUDLoadClass of
    // the numbering test has no entry in its expected rows.
    if (!list.isEmpty()) numbers << object->ClassName() + QLatin1Char(' ') + list;
  }
  // Name and value are changed in place by the base class, so they are recorded after its call. An
  // attribute that no rule touches is recorded as the file holds it.
  void TranslateAttribute(VeskObjectClass* object, QString& name, QString& value) override {
    VeskCompReadModelClass::TranslateAttribute(object, name, value);
    translated << name + QLatin1Char('=') + value;
  }
  // Class names in the order of completion. Children complete before the element around them, so a
  // member comes after its own collections.
  QStringList seen;
  // One "name=value" for each attribute, after translation.
  QStringList translated;
  // One "file|size" for each completed member that has material data.
  QStringList sections;
  // One "deadLoad k1Beam k1Joint" for each completed combination factors object, taken from
  // working stress, strength and serviceability in that order.
  QStringList factors;
  // One "class digits" for each completed object that holds a non-empty list.
  QStringList numbers;
  // Filled by bearings only, so its size is also the number of bearings read.
  std::vector<HAlignementTypeSet> alignments;
};

// Each test gets its own fixture object, and with it a fresh directory, reader pointer and job.
class CompReadModelTest : public ::testing::Test {
 protected:
  // Runs once before the first test of the suite, not before each test.
  static void SetUpTestSuite() { beamcolumn_test::RegisterAll(); }
  // A fatal failure here keeps the test body from running, so ReadBack can rely on the directory
  // being there.
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }

  // Parses a document of the given model version.
  void Parse(int version, const QString& body) {
    // The body is put in last, so a percent sign followed by a digit inside it would not be taken
    // for a placeholder.
    const QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><VeskCompModelClass VersionNumber=\"%1\">%2</VeskCompModelClass>")
                            .arg(version)
                            .arg(body);
    // A new reader starts with empty lists. It is stored before parsing begins, so when the parse
    // throws, what was recorded up to then can still be inspected.
    reader = std::make_unique<RecordingCompReader>(nullptr, nullptr);
    ParseXMLStream(xml.toUtf8(), *reader);
  }
  // The classes completed, without the root.
  QStringList Seen(const char* prefix) const {
    // The order of completion is kept, so callers can compare the whole list and thereby check
    // order and count as well as names.
    QStringList out;
    for (const QString& s : reader->seen)
      if (s.startsWith(QLatin1String(prefix))) out << s;
    return out;
  }
  // A real model as the program writes it, with its version set to version
  // and the edit applied to its text, read back.
  std::unique_ptr<VeskCompModelClass> ReadBack(VeskCompModelClass& model, int version,
                                               const std::function<void(QString&)>& edit = {}) {
    // The saved bytes are UTF-16 text, two bytes for each code unit, hence the halved size here
    // and the doubled size on the way back.
    QByteArray bytes = model.SaveToBytes();
    QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
    text.replace(QRegularExpression(QStringLiteral("VersionNumber=\"\\d+\"")),
                 QStringLiteral("VersionNumber=\"%1\"").arg(version));
    // The edit sees the text with the version already replaced and may change anything in it.
    // Without an edit the function object is empty and is skipped.
    if (edit) edit(text);
    // This constructor copies the bytes, so they no longer depend on the text's buffer.
    bytes = QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    const QString file = dir.path() + QStringLiteral("/m.3NBM");
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    // Closing flushes the buffered bytes; the loader opens the file by name and would otherwise
    // find it incomplete.
    f.close();
    auto r = LoadModelFile(file, &VeskMakeReader<VeskCompReadModelClass>);
    if (!r) return nullptr;
    // The top object leaves the reader here, so the model can be handed to the caller after the
    // reader is gone. Its class is checked before the cast, and a wrong or absent top object gives
    // null.
    std::unique_ptr<VeskObjectClass> top = r->TakeTopObject();
    if (!top || !top->IsA(VeskCompModelClass::StaticClassInfo())) return nullptr;
    auto back = TakeAs<VeskCompModelClass>(top);
    // Parse does not do this step. Tests that use ReadBack therefore see the model after reading
    // and fix-up together.
    back->FixUp();
    return back;
  }
  // Removed with its contents when the fixture goes. Repeated ReadBack calls within a test
  // overwrite the same file.
  QTemporaryDir dir;
  // Null until the first Parse.
  std::unique_ptr<RecordingCompReader> reader;
  // Models in the test bodies are given its address. As a fixture member it outlives those local
  // models.
  beamcolumn_test::TestCompJobClass job;
};

// 3001 is the last version whose HBAT texts are translated, so the same element is read at 3001
// and 3002.
TEST_F(CompReadModelTest, OldAlignmentTextsTranslateBelow3002Only) {
  const QString bearing = QStringLiteral("<VeskCompMemberBearingClass HAlignement=\"HBAT_LEFT\"/>");
  Parse(3001, bearing);
  ASSERT_EQ(reader->alignments.size(), 1u);
  EXPECT_EQ(reader->alignments[0], ha_Left);
  // The prefix fits both class names, so this also shows that no object of the element's own class
  // was completed beside the Up class.
  EXPECT_EQ(Seen("VeskCompMemberBearing"), QStringList{"VeskCompMemberBearingUpClass"});
  // At 3002 the text is restored as it stands, which is no alignment.
  try {
    // Two outcomes pass: the parse throws, or it completes and no bearing ended up left-aligned.
    Parse(3002, bearing);
    for (HAlignementTypeSet a : reader->alignments) EXPECT_NE(a, ha_Left);
  } catch (const EVeskException&) {
  }
}

// Each row is parsed twice, at its last version and one later, and must give a different reading
// each time.
TEST_F(CompReadModelTest, AttributeRulesApplyBelowTheirVersionOnly) {
  struct Row {
    int version;  // the last version the rule applies to
    const char* element;
    const char* stored;  // name=value as the file holds it
    const char* read;    // name=value the object receives
    const char* next;    // the same one version later
  };
  // The last column need not equal the stored text. At 3005 HoleType still becomes ShapeType while
  // its value stays mht_Round, so the rule for the name reaches further than the rule for the
  // value. Some rules replace both at once: IsAlternative=-1 becomes MemberType=mt_CompAltSize.
  const Row rows[] = {
      {3001, "VeskCompMemberClass", "BM_Mark=B1", "MarkName=B1", "BM_Mark=B1"},
      {3001, "VeskCompMemberBearingClass", "VAlignement=vbat_Top", "VAlignement=va_Top", "VAlignement=vbat_Top"},
      {3001, "VeskCompMemberLoadClass", "HorizontalOffsetType=x", "HOffsetType=x", "HorizontalOffsetType=x"},
      {3002, "VeskCompMemberLoadClass", "Axis=LA_Xaxis_", "Axis=lat_XAxis", "Axis=LA_Xaxis_"},
      {3004, "VeskCompMemberHoleClass", "HoleType=mht_Round", "ShapeType=est_Circle", "ShapeType=mht_Round"},
      {3005, "VeskCompMemberClass", "IsAlternative=-1", "MemberType=mt_CompAltSize", "IsAlternative=-1"},
      {3008, "VeskCompMemberXSupportClass", "IsRestrained=-1", "SupportType=mst_Fixed", "IsRestrained=-1"},
      {3008, "VeskCompMemberXSupportClass", "IsApplied=0", "SupportType=mst_Free", "IsApplied=0"},
      {3013, "VeskCompLoadCaseClass", "LCType=U", "LoadType=U", "LCType=U"},
      {3016, "VeskCompFrameModelClass", "ModelType=ifmt_None", "ModelType=fmt_None", "ModelType=ifmt_None"},
      {3017, "VeskCompMemberLoadClass", "ImportLoadType=ilt_Load", "FrameLoadType=flt_Load", "ImportLoadType=ilt_Load"},
      {3018, "VeskCompMemberClass", "ShowF_FInSchedule=1", "ShowFFInSchedule=1", "ShowF_FInSchedule=1"},
      {3029, "VeskCompMemberNotchClass", "DefinitionType=1", "DefinitionType=ndt_Depth", "DefinitionType=1"},
      {3032, "VeskCompMemberBearingClass", "BearingType=bst_Nail", "BearingType=bst_Fastener", "BearingType=bst_Nail"},
      {3042, "VeskCompMemberClass", "MemberRotation=30", "MemberRotation=-30", "MemberRotation=30"},
      {3051, "VeskCompMemberNotchClass", "Location=10", "LocationStr=10", "Location=10"},
      {3052, "VeskCompMemberLoadClass", "VOffsetType=vo_TopFlush", "VOffsetType=vo_Flush", "VOffsetType=vo_TopFlush"},
      {3056, "VeskCompMemberNotchClass", "NotchType=nt_VerticalHole", "NotchType=nt_Circle", "NotchType=nt_VerticalHole"},
      {3059, "VeskCompMemberXSupportClass", "DXFFileName=a.dxf", "CADFileName=a.dxf", "DXFFileName=a.dxf"},
  };
  for (const Row& r : rows) {
    const QString stored = QString::fromLatin1(r.stored);
    // Split at the first equals sign: the first section is the name, and everything behind that
    // sign is the value.
    const QString body = QStringLiteral("<%1 %2=\"%3\"/>")
                             .arg(QLatin1String(r.element), stored.section(u'=', 0, 0), stored.section(u'=', 1));
    // For the Axis row this gives 3002 with lat_XAxis expected and 3003 with the stored LA_Xaxis_
    // expected.
    for (const auto& [version, expected] : {std::pair{r.version, r.read}, std::pair{r.version + 1, r.next}}) {
      try {
        Parse(version, body);
      } catch (const EVeskException&) {
        // an untranslated old text may not restore; what it was read as counts
      }
      // Only the presence of the expected pair is asked for, so other attributes recorded in the
      // same parse do not matter.
      EXPECT_TRUE(reader->translated.contains(QString::fromLatin1(expected)))
          << r.element << " " << r.stored << " at " << version << ": " << reader->translated.join(u' ').toStdString();
    }
  }
}

// Up to 3055 the heading element itself carries the factors, and the reader spreads them over the
// three factor sets.
TEST_F(CompReadModelTest, HeadingFactorsOfA3055FileReachTheirFactorSets) {
  const QString heading = QStringLiteral("<VeskCompLoadCombinationFactorsClass DeadLoadWS=\"1.25\" K1LS=\"0.8\"/>");
  Parse(3055, heading);
  // DeadLoadWS gives the working stress dead load 1.25. The single K1LS of 0.8 fills both the
  // strength beam factor and the serviceability joint factor.
  EXPECT_EQ(reader->factors, QStringList{"1.25 0.8 0.8"});
  Parse(3056, heading);
  ASSERT_EQ(reader->factors.size(), 1);
  EXPECT_NE(reader->factors[0], QStringLiteral("1.25 0.8 0.8"));
  // A text that is no number is refused with an exception rather than read as some default.
  EXPECT_THROW(Parse(3055, QStringLiteral("<VeskCompLoadCombinationFactorsClass K1WS=\"x\"/>")), EVeskException);
}

// The element order matters to the setup: the member's attributes are read before its material
// child exists, so the values can reach the material only later.
TEST_F(CompReadModelTest, SectionsStoredOnTheMemberMoveToItsMaterialBelow3053) {
  const QString member = QStringLiteral(
      "<VeskCompMemberClass CrossSectionPath=\"/p/\" CrossSectionName=\"s.dxf\" Size=\"90x45\">"
      "<VeskCompMaterialDataClass/></VeskCompMemberClass>");
  Parse(3052, member);
  // Path and name are joined as they stand, "/p/" and "s.dxf" to "/p/s.dxf"; Size follows the bar.
  EXPECT_EQ(reader->sections, QStringList{"/p/s.dxf|90x45"});
  Parse(3053, member);
  // The material is there but received nothing, so both sides of the bar are empty.
  EXPECT_EQ(reader->sections, QStringList{"|"});
}

TEST_F(CompReadModelTest, MaterialValuesOfA3025FileComeFromTheMaterialElement) {
  VeskCompModelClass model(&job);
  VeskCompMemberClass* m = model.CreateAndAddCompMember(false);
  m->CreateAndAddMemberSpan(true, member_core_test::At(0), member_core_test::At(3000));
  VeskCompMaterialDataClass* material = m->GetMemberXYSpan(true, 1)->materialData();
  ASSERT_NE(material, nullptr);
  ASSERT_NE(material->timberData(), nullptr);
  // Must differ from 1, or the two versions could not be told apart below.
  material->timberData()->setNumberOf(3);
  // 3025: the material element carries no "NumberOf", so the number is 1;
  // 3026 keeps the timber's own.
  for (const auto& [version, expected] : {std::pair{3025, 1}, std::pair{3026, 3}}) {
    // Both rounds save the same model and differ only in the version number, so a different result
    // can come only from the version.
    std::unique_ptr<VeskCompModelClass> back = ReadBack(model, version);
    ASSERT_NE(back, nullptr);
    auto* b = static_cast<VeskCompMemberClass*>(back->GetMember(1));
    EXPECT_EQ(b->GetMemberXYSpan(true, 1)->materialData()->timberData()->numberOf(), expected) << version;
  }
}

// The elements all have the same name in the file. Their position within the member decides which
// class is made.
TEST_F(CompReadModelTest, ThreeLoadCaseCollectionsOfA3047MemberAreXYAndPlain) {
  const QString member = QStringLiteral(
      "<VeskCompMemberClass><VeskCompLoadCaseCollectionClass/><VeskCompLoadCaseCollectionClass/>"
      "<VeskCompLoadCaseCollectionClass/><VeskCompLCFactorsCollectionClass/><VeskCompLCFactorsCollectionClass/>"
      "<VeskCompLCFactorsCollectionClass/></VeskCompMemberClass>");
  Parse(3047, member + QStringLiteral("<VeskCompMemberClass><VeskCompLoadCaseCollectionClass/></VeskCompMemberClass>"));
  // The last X entry belongs to the second member: counting starts again with each member, so its
  // only collection is a first one.
  EXPECT_EQ(Seen("VeskCompLoadCase"),
            (QStringList{"VeskCompLoadCaseXCollectionClass", "VeskCompLoadCaseYCollectionClass",
                         "VeskCompLoadCaseCollectionClass", "VeskCompLoadCaseXCollectionClass"}));
  // The factor collections follow the same scheme with own, applied and reaction in that order.
  // The second member has none and adds nothing.
  EXPECT_EQ(Seen("VeskComp").filter(QStringLiteral("LCFactors")),
            (QStringList{"VeskCompLCFactorsCollectionClass", "VeskCompAppliedLCFactorsCollectionClass",
                         "VeskCompReactionLCFactorsCollectionClass"}));
  // From 3048 position no longer counts, and all three keep the class their element names.
  Parse(3048, member);
  EXPECT_EQ(Seen("VeskCompLoadCase"), (QStringList{"VeskCompLoadCaseCollectionClass", "VeskCompLoadCaseCollectionClass",
                                                   "VeskCompLoadCaseCollectionClass"}));
}

TEST_F(CompReadModelTest, RenamedClassesAreMadeBelowTheirVersionOnly) {
  struct Row {
    int version;
    const char* element;
    const char* made;
  };
  // In each row the made class differs from the element name, so finding it in the list can only
  // be the result of the renaming.
  const Row rows[] = {
      {3006, "VeskCompMemberSpanXClass", "VeskCompMemberXSpanClass"},
      {3012, "FacialDataClass", "FaciaDataClass"},
      {3035, "MemberHoleClass", "VeskCompMemberHoleClass"},
      {3051, "NotchDataClass", "VeskCompMemberNotchClass"},
      {3054, "VeskCompMemberWebStiffnerUpClass", "VeskCompMemberWebStiffnerClass"},
      {3049, "DeflectionMagnitudeClass", "Deflection1MagnitudeClass"},
  };
  for (const Row& r : rows) {
    Parse(r.version, QStringLiteral("<%1/>").arg(QLatin1String(r.element)));
    EXPECT_TRUE(reader->seen.contains(QLatin1String(r.made))) << r.element << " " << r.version;
    // One version later the old name makes nothing.
    Parse(r.version + 1, QStringLiteral("<%1/>").arg(QLatin1String(r.element)));
    EXPECT_FALSE(reader->seen.contains(QLatin1String(r.made))) << r.element;
  }
}

// 3064 is the newest version accepted. Besides the refusal, the test compares it with 3042, the
// last version whose rotations are turned.
TEST_F(CompReadModelTest, NewerVersionsAreRefusedAndTheNewestGetsOnlyTheDescriptionRule) {
  EXPECT_THROW(Parse(3065, QStringLiteral("<VeskCompMemberClass/>")), EWrongVersionNumberException);
  VeskCompModelClass model(&job);
  VeskCompMemberClass* m = model.CreateAndAddCompMember(false);
  m->setMarkName(QStringLiteral("B1"));
  m->setMemberRotation(30);
  // The bar splits the text: "width" stays as the description, and "3*2" becomes the member's load
  // area equation.
  m->variables()->CreateAndAddDimensionVariable()->setDescription(QStringLiteral("width|3*2"));
  // The description is split at both versions, while 30 degrees come back as -30 only from 3042.
  for (int version : {3064, 3042}) {
    SCOPED_TRACE(version);
    std::unique_ptr<VeskCompModelClass> back = ReadBack(model, version);
    ASSERT_NE(back, nullptr);
    auto* b1 = static_cast<VeskCompMemberClass*>(back->GetMember(1));
    ASSERT_GE(b1->variables()->numberOfDimensionVariables(), 1);
    EXPECT_EQ(b1->variables()->GetDimensionVariable(1)->description(), QStringLiteral("width"));
    EXPECT_EQ(b1->loadAreaEquation(), QStringLiteral("3*2"));
    // Rotations of files below 3043 turned the other way.
    EXPECT_EQ(b1->memberRotation(), version < 3043 ? -30.0 : 30.0);
  }
}

TEST_F(CompReadModelTest, SupportMaterialsOfA3011MemberFollowTheirSpans) {
  // The flag decides whether supports take the entry of their own span or the first one, so the
  // whole case is built anew for each setting.
  for (bool allSpans : {false, true}) {
  SCOPED_TRACE(allSpans);
  VeskCompModelClass model(&job);
  VeskCompMemberClass* m = model.CreateAndAddCompMember(false);
  m->setMarkName(QStringLiteral("B1"));
  m->setApplyMaterialToAllSpans(allSpans);
  m->CreateAndAddMemberSpan(true, member_core_test::At(0), member_core_test::At(3000));
  m->CreateAndAddMemberSpan(true, member_core_test::At(3000), member_core_test::At(6000));
  // Two spans need three supports, so the last support has no span starting at it.
  for (double x : {0.0, 3000.0, 6000.0}) m->CreateAndAddMemberSupport(true, member_core_test::At(x));
  // Old spans carried their support's material: three entries.
  int span = 0;
  // Writes a SupportMaterialType into each X span element: smt_Timber into the first, smt_Steel
  // into the second.
  auto addTypes = [&](QString& text) {
    static const char* types[] = {"smt_Timber", "smt_Steel", "smt_Concrete"};
    QString out;
    qsizetype from = 0;
    const QString tag = QStringLiteral("<VeskCompMemberXSpanClass");
    // Positions refer to the unchanged source text while the result grows in a separate string, so
    // the insertions do not shift them. The variable from marks where the uncopied part begins.
    for (qsizetype at = text.indexOf(tag); at >= 0; at = text.indexOf(tag, at + 1)) {
      out += text.mid(from, at - from) + tag + QStringLiteral(" SupportMaterialType=\"%1\"").arg(QLatin1String(types[span++ % 3]));
      from = at + tag.size();
    }
    out += text.mid(from);
    text = out;
  };
  std::unique_ptr<VeskCompModelClass> back = ReadBack(model, 3011, [&](QString& text) {
    addTypes(text);
    // A third span entry, as a member that once had three spans.
    text.replace(QStringLiteral("</VeskCompMemberClass>"),
                 QStringLiteral("<VeskCompMaterialDataClass SupportMaterialType=\"smt_Concrete\"/></VeskCompMemberClass>"));
  });
  ASSERT_NE(back, nullptr);
  // The edit counts through a reference, so this proves that both span elements were found and
  // given a type. Otherwise the checks below would test nothing.
  ASSERT_EQ(span, 2);
  auto* b1 = static_cast<VeskCompMemberClass*>(back->GetMember(1));
  ASSERT_EQ(b1->GetNumberOfMemberXYSupports(true), 3);
  // Support 1 entry 0, support 2 entry 1, support 3 (behind the last span)
  // entry 1 and then its own entry 2; with one material for all spans,
  // every support entry 0.
  EXPECT_EQ(b1->GetMemberXYSupport(true, 1)->materialData()->materialType(), smt_Timber);
  EXPECT_EQ(b1->GetMemberXYSupport(true, 2)->materialData()->materialType(), allSpans ? smt_Timber : smt_Steel);
  // The concrete comes from the appended material element. With only two spans, the third type in
  // the table is not written.
  EXPECT_EQ(b1->GetMemberXYSupport(true, 3)->materialData()->materialType(), allSpans ? smt_Timber : smt_Concrete);
  }
}

// In a 3062 file the multipliers stand in a collection of the member, apart from the loads, and
// have to be brought to the load's own combination multipliers.
TEST_F(CompReadModelTest, ReactionMultipliersOfA3062FileReachTheLoads) {
  VeskCompModelClass model(&job);
  VeskCompMemberClass* m = model.CreateAndAddCompMember(false);
  m->setMarkName(QStringLiteral("B1"));
  VeskCompMemberLoadClass* load = m->memberLoadsX()->CreateAndAddMemberLoad();
  load->setLoadType(QStringLiteral("P"));
  load->setMagnitude(QStringLiteral("R>B2"));
  // Multipliers that get no old value keep 1.0, so values taken over from the old elements stand
  // out.
  for (int j = 0; j < 15; ++j) load->CreateAndAddCombinationMultipliers();
  // The text ends with the member's closing tag because it replaces that tag; the collection thus
  // lands inside the member and the XML stays well formed.
  const QString old = QStringLiteral(
      "<VeskCompLCReactionMultipliesCollectionClass>"
      "<VeskCompLoadCombinationReactionMultipliersClass>"
      "<ReactionMultiplierXClass Multiplier=\"0.5\" Number=\"1\"/>"
      "<ReactionMultiplierYClass Multiplier=\"0.25\" Number=\"1\"/>"
      "<ReactionMultiplierXClass Multiplier=\"0.75\" Number=\"2\"/>"
      "</VeskCompLoadCombinationReactionMultipliersClass>"
      "<VeskCompLoadCombinationReactionMultipliersClass>"
      "<ReactionMultiplierXClass Multiplier=\"0.1\" Number=\"1\"/>"
      "</VeskCompLoadCombinationReactionMultipliersClass>"
      "</VeskCompLCReactionMultipliesCollectionClass></VeskCompMemberClass>");
  std::unique_ptr<VeskCompModelClass> back =
      ReadBack(model, 3062, [&](QString& text) { text.replace(QStringLiteral("</VeskCompMemberClass>"), old); });
  ASSERT_NE(back, nullptr);
  auto* b1 = static_cast<VeskCompMemberClass*>(back->GetMember(1));
  ASSERT_EQ(b1->memberLoadsX()->numberOfMemberLoads(), 1);
  VeskCompMemberLoadClass* l = b1->memberLoadsX()->GetMemberLoad(1);
  ASSERT_GE(l->numberOfCombinationMultipliers(), 2);
  // The first group of the old collection goes to combination 1 and the second to combination 2.
  // The X entry of 0.75 has Number 2 and must not replace the 0.5 of Number 1 on this load.
  EXPECT_EQ(l->GetCombinationMultipliers(1)->GetMultiplier(lat_XAxis), 0.5);
  EXPECT_EQ(l->GetCombinationMultipliers(1)->GetMultiplier(lat_YAxis), 0.25);
  EXPECT_EQ(l->GetCombinationMultipliers(2)->GetMultiplier(lat_XAxis), 0.1);
  // No third group was stored, so combination 3 keeps its 1.0.
  EXPECT_EQ(l->GetCombinationMultipliers(3)->GetMultiplier(lat_XAxis), 1.0);
  // A 3063 file carries no such elements and keeps what it stored.
  std::unique_ptr<VeskCompModelClass> current = ReadBack(model, 3063);
  ASSERT_NE(current, nullptr);
  EXPECT_EQ(static_cast<VeskCompMemberClass*>(current->GetMember(1))
                ->memberLoadsX()->GetMemberLoad(1)->GetCombinationMultipliers(1)->GetMultiplier(lat_XAxis),
            1.0);
}

}  // namespace

TEST_F(CompReadModelTest, ListsOfFilesWithoutNumbersAreNumberedInFileOrder) {
  // Entries of old files carry no numbers: each list numbers its own 1..n,
  // so the later fix-up does not add fifteen defaults beside them.
  const QString heading = QStringLiteral("<VeskCompLoadCombinationFactorsClass/>");
  // Each placeholder receives the same heading element. The first factor collection gets two
  // entries and the second three, so their digit strings cannot be confused.
  const QString body =
      QStringLiteral("<VeskCompMemberClass><VeskCompMemberUDLoadClass><UDLoadCaseClass/><UDLoadCaseClass/>"
                     "<UDLoadCaseClass/></VeskCompMemberUDLoadClass><VeskCompMemberUDLoadClass/>"
                     "<VeskCompLCFactorsCollectionClass>%1%1</VeskCompLCFactorsCollectionClass>"
                     "<VeskCompLCFactorsCollectionClass>%1%1%1</VeskCompLCFactorsCollectionClass>"
                     "</VeskCompMemberClass><VeskCompLCFactorsCollectionTemplateClass>%1%1"
                     "</VeskCompLCFactorsCollectionTemplateClass>")
          .arg(heading);
  struct Row {
    int version;
    QStringList numbers;
  };
  // The collections inside the member are numbered up to 3039, but the template collection up to
  // 3044, hence its "12" in the middle rows. Entries that are not numbered read 0. The member's
  // own digits stand for its two UD loads.
  const Row rows[] = {
      {3039, {"VeskCompMemberUDLoadClass 123", "VeskCompLCFactorsCollectionClass 12",
              "VeskCompAppliedLCFactorsCollectionClass 123", "VeskCompMemberClass 12",
              "VeskCompLCFactorsCollectionTemplateClass 12"}},
      {3040, {"VeskCompMemberUDLoadClass 000", "VeskCompLCFactorsCollectionClass 00",
              "VeskCompAppliedLCFactorsCollectionClass 000", "VeskCompMemberClass 00",
              "VeskCompLCFactorsCollectionTemplateClass 12"}},
      {3044, {"VeskCompMemberUDLoadClass 000", "VeskCompLCFactorsCollectionClass 00",
              "VeskCompAppliedLCFactorsCollectionClass 000", "VeskCompMemberClass 00",
              "VeskCompLCFactorsCollectionTemplateClass 12"}},
      {3045, {"VeskCompMemberUDLoadClass 000", "VeskCompLCFactorsCollectionClass 00",
              "VeskCompAppliedLCFactorsCollectionClass 000", "VeskCompMemberClass 00",
              "VeskCompLCFactorsCollectionTemplateClass 00"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.version);
    Parse(r.version, body);
    // The whole list is compared, so the order of completion counts too: the member comes after
    // its loads and collections, and the template collection comes last.
    EXPECT_EQ(reader->numbers, r.numbers);
  }
}

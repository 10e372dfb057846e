/*
 * Feeds small XML documents to VeskReadBaseModelClass and checks how elements, names and values of
 * older model versions are translated while they are read. Test classes registered under the
 * element names collect what the reader hands them, in order, so a test compares the outcome after
 * translation. Doc builds the text, Utf16 its bytes, and Read parses them and passes the finished
 * root to the test, which owns it and through it the children. The class registry is shared by the
 * whole process and has to be filled before the first parse.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "QtPrinters.h"
#include "VeskBaseModel.h"
#include "VeskMemberModel.h"
#include "VeskModelInterfaces.h"
#include "VeskNotes.h"
#include "VeskProgress.h"
#include "VeskReadBaseModel.h"

// Small stand-ins registered under the names of the classes of later
// libraries that the reader translates for. They keep every attribute they
// are given, so a test sees the name and value after translation.
namespace {

// Gives a test class its entry for the class registry: the name used in files, the entry of its
// base and a function that makes an instance under a given parent. The entry is a static inside a
// function, so it is built on first use and the base entry exists before the derived one, whatever
// the order of calls. RegisteredName may differ from Cls: SpanClass answers to VeskSpanClass. The
// macro leaves the access public, which the members declared after it rely on.
#define TEST_CLASS_INFO(Cls, RegisteredName, Base)                                     \
 public:                                                                               \
  static const VeskClassInfo& StaticClassInfo() {                                      \
    static const VeskClassInfo info{RegisteredName, &Base::StaticClassInfo(),          \
                                    [](VeskObjectClass* p) -> VeskObjectClass* {       \
                                      return new Cls(p);                               \
                                    }};                                                \
    return info;                                                                       \
  }                                                                                    \
  const VeskClassInfo& ClassInfo() const override { return StaticClassInfo(); }

// Keeps attributes and records as text in the order they arrive and owns its children. Lists of
// "name=value" make a whole element comparable in one check.
class RecorderClass : public VeskObjectClass {
  TEST_CLASS_INFO(RecorderClass, "TestRecorderClass", VeskObjectClass)
  using VeskObjectClass::VeskObjectClass;
  void RestoreAttribute(const QString& n, const QString& v) override {
    attributes << n + u'=' + v;
    // The base still has to see the pair, since name() is read back from objects of this class
    // later.
    VeskObjectClass::RestoreAttribute(n, v);
  }
  void RestoreRecord(const QString& record, bool, const QString& v, const QString& n) override {
    records << record + u'.' + n + u'=' + v;
  }
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override { children.Add(std::move(child)); }
  VeskObjectClass* Child(int i) const { return children.GetItem(i); }
  QStringList attributes;
  QStringList records;
  VeskObjectListClass children;
};

class RootClass : public VeskBaseModelClass {
  TEST_CLASS_INFO(RootClass, "TestReadRootClass", VeskBaseModelClass)
  using VeskBaseModelClass::VeskBaseModelClass;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override { children.Add(std::move(child)); }
  void RestoreRecord(const QString& record, bool, const QString& v, const QString& n) override {
    records << record + u'.' + n + u'=' + v;
  }
  // Null for a child that is not a RecorderClass, such as a note or a collection; tests reach
  // those through children.
  RecorderClass* Child(int i) const { return dynamic_cast<RecorderClass*>(children.GetItem(i)); }
  QStringList records;
  VeskObjectListClass children;
};

class SpanClass : public RecorderClass {
  TEST_CLASS_INFO(SpanClass, "VeskSpanClass", RecorderClass)
  using RecorderClass::RecorderClass;
};
// Derived from SpanClass under a name of its own, to show that span rules follow the base class
// and not just the element name.
class BeamSpanClass : public SpanClass {
  TEST_CLASS_INFO(BeamSpanClass, "TestBeamSpanClass", SpanClass)
  using SpanClass::SpanClass;
};
class CuttingPlaneClass : public RecorderClass {
  TEST_CLASS_INFO(CuttingPlaneClass, "VeskCuttingPlaneClass", RecorderClass)
  using RecorderClass::RecorderClass;
};
// The reader turns the first plain cutting plane of an old span into this class and the second
// into CuttingJPlaneClass.
class CuttingIPlaneClass : public CuttingPlaneClass {
  TEST_CLASS_INFO(CuttingIPlaneClass, "VeskCuttingIPlaneClass", CuttingPlaneClass)
  using CuttingPlaneClass::CuttingPlaneClass;
};
class CuttingJPlaneClass : public CuttingPlaneClass {
  TEST_CLASS_INFO(CuttingJPlaneClass, "VeskCuttingJPlaneClass", CuttingPlaneClass)
  using CuttingPlaneClass::CuttingPlaneClass;
};
class DrawingPlaneClass : public RecorderClass {
  TEST_CLASS_INFO(DrawingPlaneClass, "VeskDrawingPlaneClass", RecorderClass)
  using RecorderClass::RecorderClass;
};
class MemberScheduleClass : public RecorderClass {
  TEST_CLASS_INFO(MemberScheduleClass, "VeskMemberScheduleClass", RecorderClass)
  using RecorderClass::RecorderClass;
};
class ReportSelectItemClass : public RecorderClass {
  TEST_CLASS_INFO(ReportSelectItemClass, "VeskReportSelectItemClass", RecorderClass)
  using RecorderClass::RecorderClass;
};
class ReportSTDSelectionClass : public RecorderClass {
  TEST_CLASS_INFO(ReportSTDSelectionClass, "VeskReportSTDSelectionClass", RecorderClass)
  using RecorderClass::RecorderClass;
};
class ReportSelectClass : public RecorderClass, public IVeskReportSelect {
  TEST_CLASS_INFO(ReportSelectClass, "VeskReportSelectClass", RecorderClass)
  using RecorderClass::RecorderClass;
  void SetDefaults() override { ++defaultsBuilt; }
  int defaultsBuilt = 0;
};

class MemberClass : public RecorderClass, public IVeskMember {
  TEST_CLASS_INFO(MemberClass, "VeskMemberClass", RecorderClass)
  using RecorderClass::RecorderClass;
  QString markName() const override { return name(); }
  void setModelGroupName(const QString& value) override { modelGroupName = value.left(80); }
  QString modelGroupName;
};

// A module library whose default groups are those of a module with roof,
// wall and floor members.
class CollectionClass : public VeskBaseModelClass, public IVeskCommonDataCollection {
  TEST_CLASS_INFO(CollectionClass, "VeskCommonDataCollectionClass", VeskBaseModelClass)
  using VeskBaseModelClass::VeskBaseModelClass;
  int numberOfModelGroups() const override { return groups.count(); }
  VeskMemberModelGroupClass* GetModelGroup(int i) const override { return groups.GetItem(i); }
  VeskMemberModelGroupClass* GetModelGroupByName(const QString& name) const override {
    for (const auto& g : groups)
      if (g->name() == name) return g.get();
    return nullptr;
  }
  IVeskMember* GetMemberByName(const QString& name) const override {
    for (const auto& m : members)
      if (m->name() == name) return m.get();
    return nullptr;
  }
  // Appends without clearing, so a second call would double the groups; defaultsBuilt lets the
  // tests see that. Roof has to stay first, because a member whose location matches no group lands
  // in the first one.
  void SetModelGroupDefaults() override {
    ++defaultsBuilt;
    for (const char* name : {"Roof", "Wall", "Floor"}) AddGroup(QString::fromLatin1(name));
  }
  void AddGroup(const QString& name) {
    groups.Add(std::make_unique<VeskMemberModelGroupClass>(this))->setName(name);
  }
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override {
    // Ownership moves in two steps: the cast tests the type first, and only then is the pointer
    // released and wrapped again as the concrete type. Releasing before a failed cast would leak
    // the child. An object of another class goes to others, and a null child is ignored.
    if (auto* m = dynamic_cast<MemberClass*>(child.get())) {
      child.release();
      members.Add(std::unique_ptr<MemberClass>(m));
    } else if (auto* g = dynamic_cast<VeskMemberModelGroupClass*>(child.get())) {
      child.release();
      groups.Add(std::unique_ptr<VeskMemberModelGroupClass>(g));
    } else if (child) {
      others.Add(std::move(child));
    }
  }
  // Tells a missing member, answered with a marker text, from a member without a group, answered
  // with an empty string.
  QString GroupOf(const QString& member) const {
    auto* m = dynamic_cast<MemberClass*>(GetMemberByName(member));
    return m ? m->modelGroupName : QStringLiteral("<no member>");
  }
  int defaultsBuilt = 0;
  VeskOwningList<MemberClass> members;
  VeskMemberModelGroupListClass groups;
  VeskObjectListClass others;
};

// Fills the registry once per process, even when the suite is set up again. An element whose name
// is not registered gives no child; its attributes reach the enclosing object as records, so a new
// test class has to be added to this list.
void RegisterReaderTestClasses() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterCoreClasses();
  for (const VeskClassInfo* info :
       {&RecorderClass::StaticClassInfo(), &RootClass::StaticClassInfo(), &SpanClass::StaticClassInfo(),
        &BeamSpanClass::StaticClassInfo(), &CuttingPlaneClass::StaticClassInfo(),
        &CuttingIPlaneClass::StaticClassInfo(), &CuttingJPlaneClass::StaticClassInfo(),
        &DrawingPlaneClass::StaticClassInfo(), &MemberScheduleClass::StaticClassInfo(),
        &ReportSelectItemClass::StaticClassInfo(), &ReportSTDSelectionClass::StaticClassInfo(),
        &ReportSelectClass::StaticClassInfo(), &MemberClass::StaticClassInfo(),
        &CollectionClass::StaticClassInfo()})
    VeskObjectClass::RegisterClass(*info);
}

const QString kHead = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\" standalone=\"yes\"?>\r\n");

// Two bytes for each UTF-16 unit, in the byte order of the machine and without adding a byte order
// mark. The array copies the data, so it may outlive the string.
QByteArray Utf16(const QString& s) {
  return QByteArray(reinterpret_cast<const char*>(s.utf16()), s.size() * 2);
}

// A root of the given version attribute (none when empty) around the body.
QString Doc(const QString& version, const QString& body, const QString& root = QStringLiteral("TestReadRootClass")) {
  // The three arguments are put in together, so a percent sign in the body is not taken as a place
  // marker. With an empty version the tag carries no attribute and no stray space.
  return kHead + QStringLiteral("<%1%2>%3</%1>").arg(root, version.isEmpty() ? QString() : u' ' + version, body);
}

class ReadBaseModelTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterReaderTestClasses(); }

  template <class T = RootClass>
  std::unique_ptr<T> Read(const QString& xml, VeskProgressClass* progress = nullptr) {
    auto reader = ParseModelStream(Utf16(xml), &VeskMakeReader<VeskReadBaseModelClass>, nullptr, progress, nullptr,
                                   QString());
    auto top = reader->TakeTopObject();
    // The object is released from top only when the cast holds; otherwise top deletes it, the
    // expectation has failed and the caller gets null.
    auto* typed = dynamic_cast<T*>(top.get());
    EXPECT_NE(typed, nullptr);
    if (typed) top.release();
    return std::unique_ptr<T>(typed);
  }
  // The first child of the root, as its translated attributes.
  QStringList FirstChildAttributes(const QString& version, const QString& element) {
    auto root = Read(Doc(version, element));
    // A missing root, or a child of another class, gives a marker text, so the comparison fails
    // instead of a null pointer being followed.
    if (!root || !root->Child(1)) return {QStringLiteral("<no child>")};
    return root->Child(1)->attributes;
  }
};

TEST_F(ReadBaseModelTest, NewerFilesAreRefusedAtTheirFirstElementBelowTheRoot) {
  EXPECT_THROW(Read(Doc(QStringLiteral("VersionNumber=\"3065\""), QStringLiteral("<TestRecorderClass/>"))),
               EWrongVersionNumberException);
  // The test runs below the root only: a too new root alone is read.
  EXPECT_EQ(Read(Doc(QStringLiteral("VersionNumber=\"3065\""), QString()))->versionNumber(), 3065);
  auto newest = Read(Doc(QStringLiteral("VersionNumber=\"3064\""), QStringLiteral("<TestRecorderClass/>")));
  EXPECT_EQ(newest->children.count(), 1);

  // Through the loader, with objects open on the stack when it stops.
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("new.3NBM"));
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(Utf16(Doc(QStringLiteral("VersionNumber=\"3070\""),
                    QStringLiteral("<TestRecorderClass><TestRecorderClass/></TestRecorderClass>"))));
  f.close();
  EXPECT_THROW(LoadModelFile(path, &VeskMakeReader<VeskReadBaseModelClass>), EWrongVersionNumberException);
}

// Rows give a version, one element and the attributes its object receives, in file order. Rules
// match without case but write their own spelling: dxffilename becomes CADFileName at 3059. Where
// only the name has a rule the value stays, so DefaultMemberType with dmt_Other becomes
// LocationType with dmt_Other.
TEST_F(ReadBaseModelTest, AttributeTranslationsByVersion) {
  struct Case {
    const char* version;
    const char* element;
    QStringList expected;
  };
  // The limits lie between neighbouring versions: report names change up to 3013, member names up
  // to 3016, the bracing layout up to 3045 and the CAD names up to 3059. MVersionNumber with 3.016
  // counts as 3016.
  const Case cases[] = {
      // Report type names of versions before 3014.
      {"VersionNumber=\"3013\"", "<VeskReportSelectItemClass ReportType=\"rt_Dazade\" FormReportType=\"RT_CONNECTION\"/>",
       {"ReportType=rt_Didudi", "FormReportType=RT_CONNECTION"}},
      {"VersionNumber=\"3013\"",
       "<VeskReportSTDSelectionClass ReportType=\"rt_DazadeCalculation\" FormReportType=\"rt_ConnectionCalculation\"/>",
       {"ReportType=rt_DidudiCalculation", "FormReportType=rt_ConnectCalculation"}},
      {"VersionNumber=\"3014\"", "<VeskReportSelectItemClass ReportType=\"rt_Dazade\"/>", {"ReportType=rt_Dazade"}},
      // "3.016": members renamed, bracing layout translated, old report names kept.
      {"MVersionNumber=\"3.016\"", "<VeskMemberClass DefaultMemberType=\"dmt_Lintel\" MemberType=\"mt_CompMFAltGeo\"/>",
       {"LocationType=lt_Lintel", "MemberType=mt_CompFrameAltGeo"}},
      {"MVersionNumber=\"3.016\"", "<VeskReportSTDSelectionClass ReportType=\"rt_Dazade\" FormReportType=\"rt_BracingLayout\"/>",
       {"ReportType=rt_Dazade", "FormReportType=rt_BracingFloorLayout"}},
      {"VersionNumber=\"3016\"", "<VeskMemberClass Location=\"ll_Wall\" DefaultMemberType=\"dmt_Other\"/>",
       {"LocationType=lt_Wall", "LocationType=dmt_Other"}},
      {"VersionNumber=\"3017\"", "<VeskMemberClass DefaultMemberType=\"dmt_Roof\" MemberType=\"mt_CompMF\"/>",
       {"DefaultMemberType=dmt_Roof", "MemberType=mt_CompMF"}},
      {"VersionNumber=\"3045\"", "<VeskReportSelectItemClass ReportType=\"rt_bracinglayout\"/>",
       {"ReportType=rt_BracingFloorLayout"}},
      {"VersionNumber=\"3046\"", "<VeskReportSelectItemClass ReportType=\"rt_BracingLayout\"/>",
       {"ReportType=rt_BracingLayout"}},
      // CAD names.
      {"VersionNumber=\"3059\"", "<VeskDrawingPlaneClass SaveToDXF=\"-1\" dxffilename=\"a.dxf\"/>",
       {"SaveToCAD=-1", "CADFileName=a.dxf"}},
      {"VersionNumber=\"3059\"", "<VeskMemberScheduleClass DXFFileName=\"s.dxf\"/>", {"CADFileName=s.dxf"}},
      {"VersionNumber=\"3060\"", "<VeskDrawingPlaneClass SaveToDXF=\"-1\"/>", {"SaveToDXF=-1"}},
      // Only the classes named by a rule are translated.
      {"VersionNumber=\"3001\"", "<TestRecorderClass SaveToDXF=\"-1\" ReportType=\"rt_Dazade\" Location=\"ll_Roof\"/>",
       {"SaveToDXF=-1", "ReportType=rt_Dazade", "Location=ll_Roof"}},
      // A root without a version reads as version 0: every rule applies.
      {"", "<VeskDrawingPlaneClass SaveToDXF=\"0\"/>", {"SaveToCAD=0"}},
      {"", "<VeskMemberClass Location=\"ll_Floor\"/>", {"LocationType=lt_Floor"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.element);
    EXPECT_EQ(FirstChildAttributes(QString::fromLatin1(c.version), QString::fromUtf8(c.element)), c.expected);
  }
}

// The reader counts cutting planes per span: in the old file a becomes the start plane, b the end
// plane and c stays plain. b also shows that the Comp spelling counts as a cutting plane there.
TEST_F(ReadBaseModelTest, FirstTwoCuttingPlanesOfEachSpanBecomeStartAndEndPlanes) {
  const QString spans = QStringLiteral(
      "<VeskSpanClass>"
      "<VeskCuttingPlaneClass Name=\"a\"/><VeskCompCuttingPlaneClass Name=\"b\"/><VeskCuttingPlaneClass Name=\"c\"/>"
      "</VeskSpanClass>"
      "<TestBeamSpanClass><VeskCuttingPlaneClass Name=\"d\"/><VeskCuttingPlaneClass Name=\"e\"/></TestBeamSpanClass>");
  auto old = Read(Doc(QStringLiteral("VersionNumber=\"3049\""), spans));
  auto* first = old->Child(1);
  ASSERT_EQ(first->children.count(), 3);
  EXPECT_STREQ(first->Child(1)->ClassInfo().className, "VeskCuttingIPlaneClass");
  EXPECT_STREQ(first->Child(2)->ClassInfo().className, "VeskCuttingJPlaneClass");
  EXPECT_STREQ(first->Child(3)->ClassInfo().className, "VeskCuttingPlaneClass");
  EXPECT_EQ(first->Child(2)->name(), QStringLiteral("b"));  // attributes reach the new plane
  // The next span, of a derived class, starts again with a start plane.
  auto* second = old->Child(2);
  ASSERT_EQ(second->children.count(), 2);
  EXPECT_STREQ(second->Child(1)->ClassInfo().className, "VeskCuttingIPlaneClass");
  EXPECT_STREQ(second->Child(2)->ClassInfo().className, "VeskCuttingJPlaneClass");

  auto current = Read(Doc(QStringLiteral("VersionNumber=\"3050\""), spans));
  // From 3050 on nothing is replaced. Planes a and c remain, and b arrives as a record of the span
  // because its element name is unknown.
  first = current->Child(1);
  ASSERT_EQ(first->children.count(), 2);  // the old element name names no class any more
  EXPECT_STREQ(first->Child(1)->ClassInfo().className, "VeskCuttingPlaneClass");
  EXPECT_EQ(first->records, QStringList({"VeskCompCuttingPlaneClass.Name=b"}));
}

// Renaming a class does not bypass the attribute rules: VeskCompMemberScheduleClass is made as
// MemberScheduleClass, and its SaveToDXF still becomes SaveToCAD. Class names match without case,
// as VESKCOMPDESCRIPTIONCLASS shows.
TEST_F(ReadBaseModelTest, ClassesOfTheFirstVersionsAreReadUnderTheirNewNames) {
  const QString body = QStringLiteral(
      "<VeskCompNotesClass Name=\"n\" Description=\"one ^1^ two@&amp;three@&amp;\"/>"
      "<VESKCOMPDESCRIPTIONCLASS Description=\"d\"/>"
      "<VeskCompMemberScheduleClass SaveToDXF=\"-1\"/>"
      "<VeskCompCommonDataCollectionClass/>");
  auto old = Read(Doc(QStringLiteral("VersionNumber=\"3001\""), body));
  ASSERT_EQ(old->children.count(), 4);
  auto* note = dynamic_cast<VeskNotesClass*>(old->children.GetItem(1));
  ASSERT_NE(note, nullptr);
  // XML decoding gives "one ^1^ two@&three@&" first. Then ^1^ turns into an ampersand and each @&
  // into the literal characters #13#10.
  EXPECT_EQ(note->description(), QStringLiteral("one & two#13#10three#13#10"));
  EXPECT_NE(dynamic_cast<VeskDescriptionClass*>(old->children.GetItem(2)), nullptr);
  auto* schedule = dynamic_cast<MemberScheduleClass*>(old->children.GetItem(3));
  ASSERT_NE(schedule, nullptr);
  EXPECT_EQ(schedule->attributes, QStringList({"SaveToCAD=-1"}));
  EXPECT_NE(dynamic_cast<CollectionClass*>(old->children.GetItem(4)), nullptr);

  // At 3002 the four old names no longer lead to a class, so only the note added here becomes a
  // child, and its @& is left as it is.
  auto current = Read(Doc(QStringLiteral("VersionNumber=\"3002\""),
                          body + QStringLiteral("<VeskNotesClass Description=\"a@&amp;b\"/>")));
  ASSERT_EQ(current->children.count(), 1);
  EXPECT_EQ(static_cast<VeskNotesClass*>(current->children.GetItem(1))->description(), QStringLiteral("a@&b"));
}

// lt_Roof leads to the group Roof and LT_WALL to Wall, so case does not matter. The file has no
// groups, so the reader has the library build its defaults, once; without them the members would
// have no group to go to.
TEST_F(ReadBaseModelTest, MembersOfAnOldLibraryLandInTheGroupOfTheirLocation) {
  // "Lintel" is no group of this library: its member takes the first group.
  const QString members = QStringLiteral(
      "<VeskMemberClass Name=\"R1\" LocationType=\"lt_Roof\"/>"
      "<VeskMemberClass Name=\"W ^1^ 2\" LocationType=\"LT_WALL\"/>"
      "<VeskMemberClass Name=\"L1\" LocationType=\"lt_Lintel\"/>");
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("VeskCompCommonData.3dta"));
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(Utf16(Doc(QStringLiteral("VersionNumber=\"3016\""), members, QStringLiteral("VeskCommonDataCollectionClass"))));
  f.close();
  auto reader = LoadModelFile(path, &VeskMakeReader<VeskReadBaseModelClass>);
  ASSERT_NE(reader, nullptr);
  std::unique_ptr<VeskObjectClass> top = reader->TakeTopObject();
  auto* library = dynamic_cast<CollectionClass*>(top.get());
  ASSERT_NE(library, nullptr);
  EXPECT_EQ(library->defaultsBuilt, 1);
  EXPECT_EQ(library->GroupOf(QStringLiteral("R1")), QStringLiteral("Roof"));
  EXPECT_EQ(library->GroupOf(QStringLiteral("W & 2")), QStringLiteral("Wall"));
  EXPECT_EQ(library->GroupOf(QStringLiteral("L1")), QStringLiteral("Roof"));

  // A library that has groups keeps them; members nested in another
  // collection do not leak into the next one.
  auto root = Read(Doc(QStringLiteral("VersionNumber=\"3016\""),
                       QStringLiteral("<VeskCommonDataCollectionClass><VeskMemberModelGroupClass Name=\"Floor\"/>"
                                      "<VeskMemberClass Name=\"F1\" LocationType=\"lt_Floor\"/>"
                                      "<VeskMemberClass Name=\"S1\" LocationType=\"lt_Special\"/>"
                                      "</VeskCommonDataCollectionClass>"
                                      "<VeskCommonDataCollectionClass/>")));
  auto* first = dynamic_cast<CollectionClass*>(root->children.GetItem(1));
  auto* second = dynamic_cast<CollectionClass*>(root->children.GetItem(2));
  ASSERT_TRUE(first && second);
  // Its own group Floor is enough, so no defaults are added; S1 with the unknown location Special
  // takes Floor as the first group.
  EXPECT_EQ(first->defaultsBuilt, 0);
  EXPECT_EQ(first->GroupOf(QStringLiteral("F1")), QStringLiteral("Floor"));
  EXPECT_EQ(first->GroupOf(QStringLiteral("S1")), QStringLiteral("Floor"));
  // This collection has no members to place. A count above 0 would show that locations of the
  // first collection were carried over.
  EXPECT_EQ(second->defaultsBuilt, 0);
}

// Unequal lists of members and locations stop the assignment altogether. The first row has one
// location for two members, A and B, so A stays without a group too. The row with lt_Other has
// none assigned either, and at 3017 the step no longer applies.
TEST_F(ReadBaseModelTest, MarkListsOfUnequalLengthOrNewerFilesAssignNoGroups) {
  struct Case {
    const char* version;
    const char* members;
  };
  const Case cases[] = {
      // The renamed location does not count as a location in the file.
      {"VersionNumber=\"3016\"",
       "<VeskMemberClass Name=\"A\" LocationType=\"lt_Roof\"/><VeskMemberClass Name=\"B\" DefaultMemberType=\"dmt_Wall\"/>"},
      {"VersionNumber=\"3016\"", "<VeskMemberClass Name=\"A\" LocationType=\"lt_Other\"/>"},
      {"VersionNumber=\"3017\"", "<VeskMemberClass Name=\"A\" LocationType=\"lt_Roof\"/>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.members);
    auto library = Read<CollectionClass>(Doc(QString::fromLatin1(c.version), QString::fromLatin1(c.members),
                                             QStringLiteral("VeskCommonDataCollectionClass")));
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(library->defaultsBuilt, 0);
    for (const auto& m : library->members) EXPECT_TRUE(m->modelGroupName.isEmpty());
  }
}

// The limit lies between the two versions: 3014 gives one call of SetDefaults, 3015 none.
TEST_F(ReadBaseModelTest, ReportTreesOfVersionsBefore3015AreRebuilt) {
  for (const auto& [version, rebuilt] : {std::pair{3014, 1}, std::pair{3015, 0}}) {
    auto root = Read(Doc(QStringLiteral("VersionNumber=\"%1\"").arg(version),
                         QStringLiteral("<VeskReportSelectClass/>")));
    EXPECT_EQ(dynamic_cast<ReportSelectClass*>(root->children.GetItem(1))->defaultsBuilt, rebuilt) << version;
  }
}

TEST_F(ReadBaseModelTest, ProgressFollowsTheParsePosition) {
  QString body;
  for (int i = 0; i < 50; ++i) body += QStringLiteral("<TestRecorderClass Name=\"item %1\"/>").arg(i);
  std::vector<int> positions;
  // The reader reports through this callback while parsing, so it has to outlive Read; the text is
  // ignored and the ratio kept.
  VeskProgressClass progress([&](const QString&, int ratio) { positions.push_back(ratio); });
  auto root = Read(Doc(QStringLiteral("VersionNumber=\"3064\""), body), &progress);
  // ASSERT stops the test here, since back() on an empty vector is undefined. Fifty elements have
  // to give at least 20 different positions.
  ASSERT_GE(positions.size(), 20u);
  // Only changes are shown, so the positions rise strictly.
  for (size_t i = 1; i < positions.size(); ++i) EXPECT_GT(positions[i], positions[i - 1]);
  EXPECT_GE(positions.back(), 90);
  EXPECT_LE(positions.back(), 100);
}

}  // namespace

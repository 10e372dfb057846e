/*
 * Exercises the tree of reports to print: its default contents, the rules for moving nodes, the
 * flattening into print lists, the XML and snapshot forms, and the lists of forms attached to
 * nodes. The fixture builds the default tree before each test, and kDefaultTree holds the same
 * tree in walking order, so a walk can be checked row by row. Helpers write an object as XML text
 * and read it back through a reader that owns the result until it is taken. Child, form and report
 * item access counts from 1, while table rows and Qt lists count from 0.
 */
#include <gtest/gtest.h>

#include <functional>

#include "VeskReadObject.h"
#include "VeskReportSelection.h"
#include "VeskXMLWriter.h"

namespace {

// One expected node. Level 1 is a direct child of the root, and the children of a row are the rows
// after it with the next higher level, up to the next row of the same or a lower level.
struct TreeRow {
  int level;
  const char* name;
  const char* application;
  ReportTypeSet type;
};

// The tree a new settings object gets, in tree order.
const TreeRow kDefaultTree[] = {
    {1, "VIVIdavi", "", rt_Wind},
    {2, "Calculation report", "VIVIdavi", rt_WindCalculation},
    {2, "Wind bay report", "VIVIdavi", rt_WindBayReport},
    {1, "VESKload", "", rt_Load},
    {2, "Calculation report", "VESKload", rt_LoadCalculation},
    {1, "VESKcomp", "", rt_Comp},
    {2, "Member schedule", "VESKcomp", rt_CompSchedule},
    {2, "Imported frame summary", "VESKcomp", rt_CompFrameSummary},
    {2, "Selected", "VESKcomp", rt_None},
    {3, "Calculation summary", "VESKcomp", rt_CompCalculation},
    {3, "Critical calculations", "VESKcomp", rt_CompCriticalCalculation},
    {3, "All calculations", "VESKcomp", rt_CompAllCalculation},
    {2, "Reaction summary", "VESKcomp", rt_CompReactions},
    {3, "Reaction summary", "VESKcomp", rt_CompReactionsF},
    {3, "Reaction summary unfactored", "VESKcomp", rt_CompReactionsUF},
    {3, "Reaction summary combined", "VESKcomp", rt_CompReactionsFC},
    {3, "Reaction summary unfactored combined", "VESKcomp", rt_CompReactionsUFC},
    {1, "DODEdizu", "", rt_Foot},
    {2, "Footing schedule", "DODEdizu", rt_FootSchedule},
    {2, "Selected", "DODEdizu", rt_None},
    {3, "Calculation summary", "DODEdizu", rt_FootCalculation},
    {3, "Critical calculations", "DODEdizu", rt_FootCriticalCalculation},
    {3, "All calculations", "DODEdizu", rt_FootAllCalculation},
    {1, "VESKbracing", "", rt_Bracing},
    {2, "Bracing floor layout", "VESKbracing", rt_BracingFloorLayout},
    {2, "Wall panel details", "VESKbracing", rt_BracingDetails},
    {2, "Bracing plane layout", "VESKbracing", rt_BracingPlaneLayout},
    {2, "Wall stud details", "VESKbracing", rt_BracingStudDetails},
    {1, "ZOZIruvurur", "", rt_Connect},
    {2, "Calculation report", "ZOZIruvurur", rt_ConnectCalculation},
    {1, "VESKbrick", "", rt_Brick},
    {2, "Calculation report", "VESKbrick", rt_BrickCalculation},
    {1, "VESKearth", "", rt_Earth},
    {2, "Calculation report", "VESKearth", rt_EarthCalculation},
    {1, "ZUDOvevezo", "", rt_Didudi},
    {2, "Calculation report", "ZUDOvevezo", rt_DidudiCalculation},
    {1, "Report appendix", "", rt_Appendix},
    {2, "Appendix list", "Report appendix", rt_AppendixList},
    {2, "Job revision schedule", "Report appendix", rt_RevisionsSchedule},
    {2, "Timber treatment schedule", "Report appendix", rt_TimberTreatmentSchedule},
    {2, "Steel treatment schedule", "Report appendix", rt_SteelTreatmentSchedule},
    {1, "Forms", "", rt_STD},
    {2, "Extra forms", "Forms", rt_STDExtra},
    {2, "Standard forms", "Forms", rt_STDStandard},
    {1, "Report summaries", "", rt_Report},
    {2, "Contents", "Report summaries", rt_ReportContents},
};
// Kept as an int because it is compared with int counters and also serves as the last valid
// 1-based position in the summary list; the table has 46 rows.
constexpr int kDefaultTreeSize = int(std::size(kDefaultTree));

// The declaration expected at the top of written text and put before hand-made input. It names
// UTF-16, which matches the two-byte units that Parse hands over.
const QString kHead = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\" standalone=\"yes\"?>\r\n");

// gtest constructs a new fixture for each test, so changes to the tree in one test never reach
// another.
class ReportSelectionTest : public ::testing::Test {
 protected:
  // Runs once before the first test of the suite, since reading XML or a snapshot has to find the
  // classes by their registration.
  static void SetUpTestSuite() {
    RegisterCoreClasses();
    RegisterSettingsSelectionClasses();
  }
  // Gives each test the full default tree. Tests that need a small or empty tree create their own
  // root instead.
  void SetUp() override { select.SetDefaults(); }

  // Keeps the names in the order they were saved and drops the values, so a comparison checks both
  // which attributes are present and their order.
  static QStringList AttributeNames(VeskObjectClass& object) {
    VeskXMLAttributes attributes;
    object.SaveXMLAttributes(attributes);
    QStringList names;
    for (const auto& [name, value] : attributes.items()) names << name;
    return names;
  }
  static QString XMLText(VeskObjectClass& object) {
    VeskXMLWriter writer;
    writer.StartDocument();
    object.SaveToXML(writer);
    writer.EndDocument();
    return writer.text();
  }
  // A QString holds 16-bit units, hence size() * 2 bytes. The QByteArray copies them, so the text
  // may be a temporary. The returned reader owns the object behind topObject(), so callers must
  // keep the reader while they use that object.
  static std::unique_ptr<VeskReadObjectClass> Parse(const QString& xml) {
    return ParseModelStream(QByteArray(reinterpret_cast<const char*>(xml.utf16()), xml.size() * 2), nullptr,
                            nullptr, nullptr, nullptr, QString());
  }
  // Writes the object and reads it back as a T that the caller owns. The result is null when
  // nothing was read or the top object is of another class.
  template <class T>
  static std::unique_ptr<T> ThroughXML(VeskObjectClass& object) {
    // Taking the object moves it out of the temporary reader, which is destroyed at the end of
    // this statement.
    auto top = Parse(XMLText(object))->TakeTopObject();
    // The class check has to come before the static_cast below, which checks nothing itself.
    if (!top || !top->IsA(T::StaticClassInfo())) return nullptr;
    return std::unique_ptr<T>(static_cast<T*>(top.release()));
  }
  // Every node below the root in tree order, with its level.
  static void Walk(const VeskReportSelectItemClass& node, int level,
                   const std::function<void(VeskReportSelectItemClass&, int)>& visit) {
    // Visits a child before its own children, which gives the order of kDefaultTree. The starting
    // node is not visited, and the level belongs to its children, so callers start at 1 with the
    // root.
    for (int i = 1; i <= node.numberOfSelectItems(); ++i) {
      visit(*node.GetSelectItem(i), level);
      Walk(*node.GetSelectItem(i), level + 1, visit);
    }
  }
  // The node reached by the names of the path, first match at each level.
  VeskReportSelectItemClass* Node(std::initializer_list<const char*> path) {
    // Starts at the root, so an empty path yields the root itself. Full paths are needed because
    // names repeat: "Selected" occurs under two modules, and "Reaction summary" is both a node and
    // its own first child.
    VeskReportSelectItemClass* node = &select;
    for (const char* name : path) {
      VeskReportSelectItemClass* next = nullptr;
      // The test of next ends the loop at the first match, so a later sibling of the same name is
      // not considered.
      for (int i = 1; i <= node->numberOfSelectItems() && !next; ++i)
        if (node->GetSelectItem(i)->name() == QLatin1String(name)) next = node->GetSelectItem(i);
      if (!next) return nullptr;
      node = next;
    }
    return node;
  }
  // Lists direct children only, so an expected list shows the order within one level.
  static QStringList Names(const VeskReportSelectItemClass& node) {
    QStringList names;
    for (int i = 1; i <= node.numberOfSelectItems(); ++i) names << node.GetSelectItem(i)->name();
    return names;
  }
  // Reads the print list as the last UpdateReportItemList left it; a change to the tree shows here
  // only after another update. Type names make a failed comparison readable.
  QStringList ReportItems() const {
    QStringList out;
    for (int i = 1; i <= select.numberOfReportItems(); ++i)
      out << ReportTypeName(select.GetReportItem(i)->reportType());
    return out;
  }

  // A root without a parent, as the null argument says.
  VeskReportSelectClass select{nullptr};
};

TEST_F(ReportSelectionTest, DefaultTreeFollowsTheTable) {
  int row = 0;
  // The captured row advances with the walk, so the n-th node visited is compared with the n-th
  // table row.
  Walk(select, 1, [&](VeskReportSelectItemClass& node, int level) {
    // Guards the table index. A fatal assertion inside a lambda leaves only the lambda, so the
    // walk goes on and each surplus node reports its own failure.
    ASSERT_LT(row, kDefaultTreeSize);
    const TreeRow& r = kDefaultTree[row++];
    EXPECT_EQ(level, r.level) << r.name;
    EXPECT_EQ(node.name(), QLatin1String(r.name));
    EXPECT_EQ(node.applicationName(), QLatin1String(r.application)) << r.name;
    EXPECT_EQ(node.reportType(), r.type) << r.name;
    EXPECT_FALSE(node.selected()) << r.name;
    EXPECT_FALSE(node.activeItem()) << r.name;
    EXPECT_EQ(node.blankPagesBefore(), 0) << r.name;
    EXPECT_EQ(node.blankPagesAfter(), 0) << r.name;
    EXPECT_TRUE(node.printToReport()) << r.name;
    EXPECT_TRUE(node.expanded()) << r.name;
    EXPECT_EQ(node.STDSelection()->numberOfReportSTDSelections(), 0) << r.name;
    // Checked at level 1, where the parent is known to be the root itself.
    if (r.level == 1) EXPECT_EQ(node.parent(), &select) << r.name;
  });
  // Catches a tree that is too short, as missing nodes raise no failure during the walk.
  EXPECT_EQ(row, kDefaultTreeSize);

  // A second call starts again rather than adding to the tree.
  select.SetDefaults();
  // Appending instead of restarting would give 92 nodes here rather than 46.
  int count = 0;
  Walk(select, 1, [&](VeskReportSelectItemClass&, int) { ++count; });
  EXPECT_EQ(count, kDefaultTreeSize);
}

TEST_F(ReportSelectionTest, FixUpRebuildsOnlyATreeWithoutTheFormatMark) {
  // The root's name doubles as the format mark. A tree named "3052" keeps its single own node,
  // while "3051" or an empty name makes FixUp replace the content with the 46 default nodes.
  const struct {
    const char* rootName;
    int nodesAfter;
  } cases[] = {{"3052", 1}, {"3051", kDefaultTreeSize}, {"", kDefaultTreeSize}};
  for (const auto& c : cases) {
    const QString xml = kHead + QStringLiteral("<VeskReportSelectClass Name=\"%1\" ReportType=\"rt_WindCalculation\">"
                                               "<VeskReportSelectItemClass Name=\"Own\" ReportType=\"rt_Load\"/>"
                                               "</VeskReportSelectClass>")
                                    .arg(QLatin1String(c.rootName));
    auto reader = Parse(xml);
    // The cast is done before the class is known, so the pointer must not be used until the
    // assertion below has checked it.
    auto* root = static_cast<VeskReportSelectClass*>(reader->topObject());
    ASSERT_TRUE(root && root->IsA(VeskReportSelectClass::StaticClassInfo()));
    root->FixUp();
    int count = 0;
    Walk(*root, 1, [&](VeskReportSelectItemClass&, int) { ++count; });
    EXPECT_EQ(count, c.nodesAfter) << c.rootName;
    // After FixUp the mark is set in all three cases, so a rebuilt tree counts as current the next
    // time.
    EXPECT_EQ(root->name(), QStringLiteral("3052"));
  }
  // Construction alone neither sets the mark nor adds nodes, which is the state of the case with
  // the empty name.
  VeskReportSelectClass fresh(nullptr);  // as the settings create it
  EXPECT_TRUE(fresh.name().isEmpty());
  EXPECT_EQ(fresh.numberOfSelectItems(), 0);
}

TEST_F(ReportSelectionTest, MoveRulesKeepFormsAndSummariesInPlace) {
  // The first child cannot go up and the last cannot go down. Beyond that, "Forms" and "Report
  // summaries" hold the last two places of the root, so "Report appendix" cannot go down although
  // two siblings follow it. The two children of "Forms" are fixed as well, despite having each
  // other to swap with.
  const struct {
    std::initializer_list<const char*> path;
    bool up, down;
  } cases[] = {
      {{"VIVIdavi"}, false, true},
      {{"VESKload"}, true, true},
      {{"Report appendix"}, true, false},  // third from last
      {{"Forms"}, false, false},
      {{"Report summaries"}, false, false},
      {{"VESKcomp", "Member schedule"}, false, true},
      {{"VESKcomp", "Selected"}, true, true},
      {{"VESKcomp", "Reaction summary"}, true, false},
      {{"VESKcomp", "Selected", "All calculations"}, true, false},
      {{"Forms", "Extra forms"}, false, false},
      {{"Forms", "Standard forms"}, false, false},
      {{"Report summaries", "Contents"}, false, false},  // an only child
  };
  for (const auto& c : cases) {
    VeskReportSelectItemClass* node = Node(c.path);
    // Stops before the dereferences below; the message gives the first name of the path that was
    // not found.
    ASSERT_TRUE(node) << *c.path.begin();
    EXPECT_EQ(node->canMoveUp(), c.up) << node->name().toStdString();
    EXPECT_EQ(node->canMoveDown(), c.down) << node->name().toStdString();
  }
  // The root has no parent and so no siblings to move among.
  EXPECT_FALSE(select.canMoveUp());
  EXPECT_FALSE(select.canMoveDown());
}

TEST_F(ReportSelectionTest, MovingFollowsTheRules) {
  const QStringList rootOrder = Names(select);
  // Four refused moves in a row: past the forms, above the first place, and two on nodes that are
  // fixed. Because the order is compared after all of them, a move that wrongly succeeds shows up
  // there.
  Node({"Report appendix"})->MoveSelectItem(false);  // would pass the forms
  Node({"VIVIdavi"})->MoveSelectItem(true);
  Node({"Forms"})->MoveSelectItem(true);
  Node({"Forms", "Extra forms"})->MoveSelectItem(false);
  EXPECT_EQ(Names(select), rootOrder);
  EXPECT_EQ(Names(*Node({"Forms"})), QStringList({"Extra forms", "Standard forms"}));

  // Moving down swaps a node with its next sibling, so VIVIdavi goes from first to second.
  Node({"VIVIdavi"})->MoveSelectItem(false);
  EXPECT_EQ(Names(select).mid(0, 3), QStringList({"VESKload", "VIVIdavi", "VESKcomp"}));
  Node({"Report appendix"})->MoveSelectItem(true);
  // mid(8) starts at the ninth child. The appendix was tenth and has changed places with
  // ZUDOvevezo; the two fixed nodes still end the list.
  EXPECT_EQ(Names(select).mid(8), QStringList({"Report appendix", "ZUDOvevezo", "Forms", "Report summaries"}));

  // The pointer stays valid through the moves below, which reorder the children of this node and
  // not the node itself.
  VeskReportSelectItemClass* comp = Node({"VESKcomp"});
  Node({"VESKcomp", "Reaction summary"})->MoveSelectItem(true);
  EXPECT_EQ(Names(*comp), QStringList({"Member schedule", "Imported frame summary", "Reaction summary", "Selected"}));

  // A child of another node, or a move past either end, changes nothing.
  comp->MoveItem(Node({"VIVIdavi"}), true);
  // Item 1 has nothing above it and item 4 nothing below it, so both calls must leave the four
  // children as they are.
  comp->MoveItem(comp->GetSelectItem(1), true);
  comp->MoveItem(comp->GetSelectItem(4), false);
  EXPECT_EQ(Names(*comp), QStringList({"Member schedule", "Imported frame summary", "Reaction summary", "Selected"}));
}

TEST_F(ReportSelectionTest, FlatteningBringsAReactionSummaryWithItsChildrenOnce) {
  VeskReportSelectItemClass* reactions = Node({"VESKcomp", "Reaction summary"});
  // Ticks the parent separately, because SelectAll reaches the nodes below it but not the node it
  // is called on.
  reactions->setSelected(true);
  reactions->SelectAll(true);
  // Makes the parent and its four children active, so each child qualifies both through its parent
  // and by itself. The list must still hold five entries, not nine.
  for (ReportTypeSet t : {rt_CompReactions, rt_CompReactionsF, rt_CompReactionsUF, rt_CompReactionsFC,
                          rt_CompReactionsUFC})
    select.SetActiveItems(t, true);
  select.UpdateReportItemList();
  EXPECT_EQ(ReportItems(), QStringList({"rt_CompReactions", "rt_CompReactionsF", "rt_CompReactionsUF",
                                        "rt_CompReactionsFC", "rt_CompReactionsUFC"}));

  // The summary list holds all nodes, ticked or not, active or not. Stopping here on a wrong count
  // keeps the loop from dereferencing a null item.
  ASSERT_EQ(select.numberOfReportSummaryItems(), kDefaultTreeSize);
  for (int i = 1; i <= kDefaultTreeSize; ++i) {
    EXPECT_EQ(select.GetReportSummaryItem(i)->name(), QLatin1String(kDefaultTree[i - 1].name)) << i;
    EXPECT_EQ(select.GetReportSummaryItem(i)->reportType(), kDefaultTree[i - 1].type) << i;
  }
  // Positions count from 1, so 0 and one past the end give null; likewise item 6 of a print list
  // with five entries.
  EXPECT_EQ(select.GetReportSummaryItem(0), nullptr);
  EXPECT_EQ(select.GetReportSummaryItem(kDefaultTreeSize + 1), nullptr);
  EXPECT_EQ(select.GetReportItem(6), nullptr);
}

TEST_F(ReportSelectionTest, FlatteningTakesActiveTickedNodesInTreeOrder) {
  // The reaction children come along with their parent, active and ticked or not.
  select.SelectAll(true);
  // Activity is set by type, not by node. Setting rt_None has no effect on the print list, because
  // such a node never counts as active. The order of the types here differs from the tree, so the
  // expected list shows that tree order decides.
  for (ReportTypeSet t : {rt_Comp, rt_None, rt_CompSchedule, rt_CompCalculation, rt_CompReactions,
                          rt_ReportContents, rt_AppendixList})
    select.SetActiveItems(t, true);
  Node({"VESKcomp", "Member schedule"})->setSelected(false);  // active but not ticked
  select.SetActiveItems(rt_FootSchedule, false);                // ticked but not active
  select.UpdateReportItemList();
  // rt_Comp is listed because a module node counts like any other when active and ticked. The four
  // reaction children were not made active and appear through rt_CompReactions alone, while
  // rt_CompCriticalCalculation is ticked but inactive and stays out.
  EXPECT_EQ(ReportItems(),
            QStringList({"rt_Comp", "rt_CompCalculation", "rt_CompReactions", "rt_CompReactionsF",
                         "rt_CompReactionsUF", "rt_CompReactionsFC", "rt_CompReactionsUFC", "rt_AppendixList",
                         "rt_ReportContents"}));
  // True for a type that got into the list through its parent alone.
  EXPECT_TRUE(select.ReportItemSelected(rt_CompReactionsFC));
  EXPECT_FALSE(select.ReportItemSelected(rt_None));  // a grouping node is never printed
  EXPECT_FALSE(select.ReportItemSelected(rt_CompSchedule));

  // The lists follow the tree only until it is rebuilt.
  select.SetDefaults();
  // Rebuilding replaces the nodes the lists were made from, so both lists have to be emptied with
  // it.
  EXPECT_EQ(select.numberOfReportItems(), 0);
  EXPECT_EQ(select.numberOfReportSummaryItems(), 0);
}

TEST_F(ReportSelectionTest, SearchesAndSettersReachEveryDepth) {
  // Two nodes of the default tree have this type; the search visits the tree from the top and
  // returns the one under VESKcomp.
  VeskReportSelectItemClass* grouping = select.FindItemByType(rt_None);
  ASSERT_TRUE(grouping);
  EXPECT_EQ(grouping->applicationName(), QStringLiteral("VESKcomp"));  // the first in tree order
  EXPECT_EQ(select.FindItemByType(rt_CompReactions), Node({"VESKcomp", "Reaction summary"}));
  EXPECT_EQ(Node({"DODEdizu"})->FindItemByType(rt_None), Node({"DODEdizu", "Selected"}));
  // DODEdizu itself has type rt_Foot, but the search begins with its children.
  EXPECT_EQ(Node({"DODEdizu"})->FindItemByType(rt_Foot), nullptr);  // only below the node
  // A valid type that no node of the default tree carries gives null.
  EXPECT_EQ(select.FindItemByType(srt_TieDown), nullptr);

  select.SetActiveItems(rt_FootCalculation, true);
  select.SetActiveItems(rt_None, true);
  EXPECT_TRUE(Node({"DODEdizu", "Selected", "Calculation summary"})->activeItem());
  // The flag is stored even on a grouping node, as the next line shows through the raw field, but
  // activeItem() answers false for type rt_None.
  EXPECT_FALSE(grouping->activeItem());  // rt_None never counts as active
  EXPECT_TRUE(grouping->itemData.ActiveItem);
  EXPECT_TRUE(Node({"DODEdizu", "Selected"})->hasActiveItem());
  // hasActiveItem() looks at direct children. The active node lies two levels below DODEdizu, and
  // the child in between is a grouping node that does not count despite its stored flag.
  EXPECT_FALSE(Node({"DODEdizu"})->hasActiveItem());

  // Ticks the whole branch below VESKcomp down to the third level, but neither VESKcomp itself nor
  // nodes of other branches.
  Node({"VESKcomp"})->SelectAll(true);
  EXPECT_TRUE(Node({"VESKcomp", "Selected", "All calculations"})->selected());
  EXPECT_FALSE(Node({"VESKcomp"})->selected());
  EXPECT_FALSE(Node({"DODEdizu", "Footing schedule"})->selected());
}

TEST_F(ReportSelectionTest, SelectingAllItemsSelectionsSetsDirectChildrenAndTheirForms) {
  VeskReportSelectItemClass* comp = Node({"VESKcomp"});
  VeskReportSelectItemClass* schedule = Node({"VESKcomp", "Member schedule"});
  // A form created this way starts out as printed, so the false expected further down comes from
  // the call under test.
  schedule->STDSelection()->CreateAndAddReportSTDSelection(QStringLiteral("Cover"), rt_CompSchedule, false, rt_STD);
  VeskReportSelectItemClass* deep = Node({"VESKcomp", "Selected", "Calculation summary"});
  comp->SelectAllItemsSelections(false);
  for (int i = 1; i <= comp->numberOfSelectItems(); ++i) EXPECT_FALSE(comp->GetSelectItem(i)->printToReport());
  EXPECT_FALSE(schedule->STDSelection()->GetReportSTDSelection(1)->printToReport());
  // A grandchild keeps its flag, as does the node the call was made on; unlike SelectAll, this
  // call goes one level deep.
  EXPECT_TRUE(deep->printToReport());
  EXPECT_TRUE(comp->printToReport());
}

TEST_F(ReportSelectionTest, OlderTreesGainTheBracingAndWindBayNodesTheyLack) {
  // The default tree already has all four bracing nodes, so both updates must add nothing.
  select.UpdateModelVersion47();
  select.UpdateModelVersion48();
  EXPECT_EQ(Node({"VESKbracing"})->numberOfSelectItems(), 4);

  VeskReportSelectClass older(nullptr);
  VeskReportSelectItemClass* b = older.CreateAndAddSelectItem(QString(), QStringLiteral("VESKbracing"), rt_Bracing);
  b->CreateAndAddSelectItem(QStringLiteral("VESKbracing"), QStringLiteral("Bracing floor layout"), rt_BracingFloorLayout);
  older.UpdateModelVersion47();
  older.UpdateModelVersion48();
  ASSERT_EQ(b->numberOfSelectItems(), 3);
  // The missing plane and stud nodes are added after the existing one, while "Wall panel details"
  // is not restored. The stud node is called "Wall stud details" in a new tree, yet nothing was
  // added there, so the difference in name does not count as a missing node.
  EXPECT_EQ(Names(*b), QStringList({"Bracing floor layout", "Bracing plane layout", "Bracing stud details"}));
  EXPECT_EQ(b->GetSelectItem(2)->reportType(), rt_BracingPlaneLayout);
  EXPECT_EQ(b->GetSelectItem(3)->reportType(), rt_BracingStudDetails);
  EXPECT_EQ(b->GetSelectItem(3)->applicationName(), QStringLiteral("VESKbracing"));

  // A tree stored before the wind bay report gains its row after the wind
  // calculation report, once.
  VeskReportSelectClass noBay(nullptr);
  VeskReportSelectItemClass* wind = noBay.CreateAndAddSelectItem(QString(), QStringLiteral("VIVIdavi"), rt_Wind);
  wind->CreateAndAddSelectItem(QStringLiteral("VIVIdavi"), QStringLiteral("Calculation report"), rt_WindCalculation);
  // The second pass finds the row already there and must leave a single copy.
  for (int pass = 0; pass < 2; ++pass) noBay.AddWindBayReportRow();
  EXPECT_EQ(Names(*wind), QStringList({"Calculation report", "Wind bay report"}));
  EXPECT_EQ(wind->GetSelectItem(2)->reportType(), rt_WindBayReport);
  EXPECT_EQ(wind->GetSelectItem(2)->applicationName(), QStringLiteral("VIVIdavi"));
  select.AddWindBayReportRow();
  EXPECT_EQ(Node({"VIVIdavi"})->numberOfSelectItems(), 2) << "a new tree has it already";

  VeskReportSelectClass noBracing(nullptr);
  noBracing.CreateAndAddSelectItem(QString(), QStringLiteral("VESKcomp"), rt_Comp);
  noBracing.UpdateModelVersion47();
  noBracing.UpdateModelVersion48();
  // Without a bracing node there is nothing to complete: the updates neither create that node nor
  // attach its children to another module.
  EXPECT_EQ(noBracing.numberOfSelectItems(), 1);
  EXPECT_EQ(noBracing.GetSelectItem(1)->numberOfSelectItems(), 0);
}

TEST_F(ReportSelectionTest, NodesWriteTheirAttributesByTheirRules) {
  VeskReportSelectItemClass node(nullptr);
  // These five are written even with default values. Name joins them, in first place, once it is
  // not empty, and PrintToReport, in last place, once it is false.
  const QStringList always = {"ReportType", "Selected", "ApplicationName", "BlankPagesBefore", "BlankPagesAfter"};
  EXPECT_EQ(AttributeNames(node), always);
  node.setName(QStringLiteral("Node"));
  node.setSelected(true);
  node.setBlankPagesBefore(2);
  EXPECT_EQ(AttributeNames(node), QStringList{"Name"} + always);
  node.setPrintToReport(false);
  EXPECT_EQ(AttributeNames(node), QStringList{"Name"} + always + QStringList{"PrintToReport"});

  VeskReportSTDSelectionClass form(nullptr);
  // A form, unlike a node, leaves out all values that equal those of a new form.
  EXPECT_TRUE(AttributeNames(form).isEmpty());
  // Moves each stored value away from its default so that all seven attributes appear. The two
  // print flags are true by default and have to be cleared for that.
  form.setReportType(rt_CompSchedule);
  form.setFormReportType(rt_STDExtra);
  form.setSelected(true);
  form.setSTDFormName(QStringLiteral("Cover"));
  form.setExtraForm(true);
  form.setPrintBefore(false);
  form.setPrintToReport(false);
  EXPECT_EQ(AttributeNames(form), QStringList({"ReportType", "FormReportType", "Selected", "STDFormName",
                                               "ExtraForm", "PrintBefore", "PrintToReport"}));

  VeskReportSTDSelectionCollectionClass forms(nullptr);
  EXPECT_TRUE(AttributeNames(forms).isEmpty());
}

TEST_F(ReportSelectionTest, TreeIsWrittenAsNestedElementsWithTheFormsLast) {
  VeskReportSelectClass root(nullptr);
  root.setName(QStringLiteral("3052"));
  // The first argument is the application and the second the name. A module node gets no
  // application of its own, which is why the expected text has an empty ApplicationName there.
  VeskReportSelectItemClass* wind = root.CreateAndAddSelectItem(QString(), QStringLiteral("VIVIdavi"), rt_Wind);
  wind->CreateAndAddSelectItem(QStringLiteral("VIVIdavi"), QStringLiteral("A & B"), rt_WindCalculation);
  wind->STDSelection()->CreateAndAddReportSTDSelection(QStringLiteral("Cover"), rt_WindCalculation, true, rt_STD);
  wind->setActiveItem(true);  // run-time only
  // Compares the whole text to fix order, indentation and line ends. Child nodes come before the
  // form collection, which is written even when empty. True is written as -1 and false as 0, and
  // the ampersand in a name becomes ^1^. The active flag set above does not appear.
  EXPECT_EQ(XMLText(root),
            kHead +
                "<VeskReportSelectClass Name=\"3052\" ReportType=\"rt_WindCalculation\" Selected=\"0\" "
                "ApplicationName=\"\" BlankPagesBefore=\"0\" BlankPagesAfter=\"0\">\r\n"
                "  <VeskReportSelectItemClass Name=\"VIVIdavi\" ReportType=\"rt_Wind\" Selected=\"0\" "
                "ApplicationName=\"\" BlankPagesBefore=\"0\" BlankPagesAfter=\"0\">\r\n"
                "    <VeskReportSelectItemClass Name=\"A ^1^ B\" ReportType=\"rt_WindCalculation\" Selected=\"0\" "
                "ApplicationName=\"VIVIdavi\" BlankPagesBefore=\"0\" BlankPagesAfter=\"0\">\r\n"
                "      <VeskReportSTDSelectionCollectionClass/>\r\n"
                "    </VeskReportSelectItemClass>\r\n"
                "    <VeskReportSTDSelectionCollectionClass>\r\n"
                "      <VeskReportSTDSelectionClass ReportType=\"rt_WindCalculation\" FormReportType=\"rt_STD\" "
                "STDFormName=\"Cover\" ExtraForm=\"-1\"/>\r\n"
                "    </VeskReportSTDSelectionCollectionClass>\r\n"
                "  </VeskReportSelectItemClass>\r\n"
                "  <VeskReportSTDSelectionCollectionClass/>\r\n"
                "</VeskReportSelectClass>\r\n");
}

TEST_F(ReportSelectionTest, TreeRoundTripsThroughXMLWithoutItsRunTimeState) {
  select.setName(QStringLiteral("3052"));
  VeskReportSelectItemClass* schedule = Node({"VESKcomp", "Member schedule"});
  // Sets each stored value away from its default, since a value left at its default would pass
  // even if it were never written. The active and expanded flags are changed too, to show that
  // they do not survive.
  schedule->setSelected(true);
  schedule->setBlankPagesBefore(1);
  schedule->setBlankPagesAfter(3);
  schedule->setPrintToReport(false);
  schedule->setActiveItem(true);
  schedule->setExpanded(false);
  // The name holds quotes, an ampersand and angle brackets, all of which have a meaning in XML and
  // must come back unchanged.
  VeskReportSTDSelectionClass* form = schedule->STDSelection()->CreateAndAddReportSTDSelection(
      QStringLiteral("Sheet \"A\" & <B>"), rt_CompSchedule, true, rt_STDExtra);
  form->setPrintBefore(false);
  form->setSelected(true);
  form->setExpanded(true);
  schedule->STDSelection()->CreateAndAddReportSTDSelection(QStringLiteral("Sheet 2"), rt_CompSchedule, false,
                                                           rt_Wind);

  auto back = ThroughXML<VeskReportSelectClass>(select);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->name(), QStringLiteral("3052"));
  // Two walks in the same order let nodes be paired by position; the size check below keeps the
  // index valid in both vectors.
  std::vector<VeskReportSelectItemClass*> original, read;
  Walk(select, 1, [&](VeskReportSelectItemClass& n, int) { original.push_back(&n); });
  Walk(*back, 1, [&](VeskReportSelectItemClass& n, int) { read.push_back(&n); });
  ASSERT_EQ(read.size(), original.size());
  for (size_t i = 0; i < read.size(); ++i) {
    const VeskReportSelectItemClass& a = *original[i];
    const VeskReportSelectItemClass& b = *read[i];
    EXPECT_EQ(b.name(), a.name());
    EXPECT_EQ(b.reportType(), a.reportType()) << i;
    EXPECT_EQ(b.applicationName(), a.applicationName()) << i;
    EXPECT_EQ(b.selected(), a.selected()) << i;
    EXPECT_EQ(b.blankPagesBefore(), a.blankPagesBefore()) << i;
    EXPECT_EQ(b.blankPagesAfter(), a.blankPagesAfter()) << i;
    EXPECT_EQ(b.printToReport(), a.printToReport()) << i;
    // Reads the raw field, because activeItem() would answer false for a grouping node even if the
    // flag had been read.
    EXPECT_FALSE(b.itemData.ActiveItem) << i;
    // Checked against the default instead of the original, since one node was collapsed before
    // writing.
    EXPECT_TRUE(b.expanded()) << i;
    EXPECT_EQ(b.STDSelection()->numberOfReportSTDSelections(), a.STDSelection()->numberOfReportSTDSelections());
    // Reading has to link the collection to its new node, not just fill it.
    EXPECT_EQ(b.STDSelection()->parent(), &b);
  }
  // Index 6 is "Member schedule", the seventh row of kDefaultTree.
  VeskReportSTDSelectionCollectionClass* forms = read[6]->STDSelection();
  ASSERT_EQ(forms->numberOfReportSTDSelections(), 2);
  const VeskReportSTDSelectionClass* f = forms->GetReportSTDSelection(1);
  EXPECT_EQ(f->STDFormName(), QStringLiteral("Sheet \"A\" & <B>"));
  EXPECT_EQ(f->reportType(), rt_CompSchedule);
  EXPECT_EQ(f->formReportType(), rt_STDExtra);
  EXPECT_TRUE(f->extraForm());
  EXPECT_FALSE(f->printBefore());
  EXPECT_TRUE(f->printToReport());
  EXPECT_TRUE(f->selected());
  // The form was expanded before writing; this state is not kept in the XML either.
  EXPECT_FALSE(f->expanded());
  // rt_Wind is the default form type and so is left out of the text; reading gets it back from the
  // value of a new form.
  EXPECT_EQ(forms->GetReportSTDSelection(2)->formReportType(), rt_Wind);
}

TEST_F(ReportSelectionTest, ReadingMatchesNamesWithoutCaseAndCutsTexts) {
  const QString longName(100, QLatin1Char('a'));
  // Changes the case of the attribute names and of one report type value, while the element names
  // keep theirs. Both %1 marks are replaced by the same 100-character text, so the cut to 80 is
  // checked on the node and on the form.
  const QString xml = kHead + QStringLiteral(
                                  "<VeskReportSelectItemClass name=\"N\" reporttype=\"RT_FOOTSCHEDULE\" SELECTED=\"-1\" "
                                  "applicationname=\"%1\" blankpagesbefore=\"4\" BlankPagesAfter=\"5\" "
                                  "printtoreport=\"0\">"
                                  "<VeskReportSTDSelectionCollectionClass>"
                                  "<VeskReportSTDSelectionClass formreporttype=\"rt_STDStandard\" stdformname=\"%1\" "
                                  "extraform=\"-1\" printbefore=\"0\" selected=\"-1\"/>"
                                  "</VeskReportSTDSelectionCollectionClass>"
                                  "</VeskReportSelectItemClass>")
                                  .arg(longName);
  auto reader = Parse(xml);
  auto& node = static_cast<VeskReportSelectItemClass&>(*reader->topObject());
  EXPECT_EQ(node.name(), QStringLiteral("N"));
  EXPECT_EQ(node.reportType(), rt_FootSchedule);
  EXPECT_TRUE(node.selected());
  EXPECT_EQ(node.applicationName(), longName.left(80));
  EXPECT_EQ(node.blankPagesBefore(), 4);
  EXPECT_EQ(node.blankPagesAfter(), 5);
  EXPECT_FALSE(node.printToReport());
  ASSERT_EQ(node.STDSelection()->numberOfReportSTDSelections(), 1);
  const VeskReportSTDSelectionClass* form = node.STDSelection()->GetReportSTDSelection(1);
  // The element has no report type attribute, so the form keeps the value it was constructed with.
  EXPECT_EQ(form->reportType(), rt_Wind);
  EXPECT_EQ(form->formReportType(), rt_STDStandard);
  EXPECT_EQ(form->STDFormName(), longName.left(80));
  EXPECT_TRUE(form->extraForm());
  EXPECT_FALSE(form->printBefore());
  EXPECT_TRUE(form->selected());

  // A number that cannot be converted raises an error, whereas an unknown report type is passed
  // over.
  EXPECT_THROW(Parse(kHead + QLatin1String("<VeskReportSelectItemClass BlankPagesBefore=\"x\"/>")), EConvertError);
}

// A report kind this version does not know (an old name, a newer module's,
// a number out of range) keeps the field's value; the rest of the node and
// the file still read.
TEST_F(ReportSelectionTest, UnknownReportKindKeepsTheDefault) {
  // Covers unknown names, numbers written as text and an empty value; the same text goes into all
  // three report type attributes below.
  const struct {
    const char* value;
  } cases[] = {{"rt_Dazade"}, {"rt_SomethingNewer"}, {"57"}, {"-1"}, {""}};
  for (const auto& c : cases) {
    const QString value = QString::fromLatin1(c.value);
    auto item = Parse(kHead + QStringLiteral("<VeskReportSelectItemClass ReportType=\"%1\" BlankPagesAfter=\"3\">"
                                             "<VeskReportSTDSelectionCollectionClass>"
                                             "<VeskReportSTDSelectionClass ReportType=\"%1\" FormReportType=\"%1\" "
                                             "ExtraForm=\"-1\"/>"
                                             "</VeskReportSTDSelectionCollectionClass>"
                                             "</VeskReportSelectItemClass>")
                                  .arg(value));
    auto& node = static_cast<VeskReportSelectItemClass&>(*item->topObject());
    // Compares with a newly made object, so the test holds if the default itself changes.
    EXPECT_EQ(node.reportType(), VeskReportSelectItemClass(nullptr).reportType()) << c.value;
    // This attribute follows the unknown one, so its value shows that reading went on.
    EXPECT_EQ(node.blankPagesAfter(), 3) << c.value;
    ASSERT_EQ(node.STDSelection()->numberOfReportSTDSelections(), 1) << c.value;
    const VeskReportSTDSelectionClass* form = node.STDSelection()->GetReportSTDSelection(1);
    const VeskReportSTDSelectionClass fresh(nullptr);
    EXPECT_EQ(form->reportType(), fresh.reportType()) << c.value;
    EXPECT_EQ(form->formReportType(), fresh.formReportType()) << c.value;
    EXPECT_TRUE(form->extraForm()) << c.value;
  }
}

TEST_F(ReportSelectionTest, EveryReportKindNameReadsBack) {
  for (int i = 0; i < ReportTypeCount; ++i) {
    const auto type = ReportTypeSet(i);
    // rt_None is the fallback for a name that is not recognised, so a failed lookup differs from
    // the type being tested. For rt_None itself the two cannot be told apart, which is why its
    // name is checked separately below.
    EXPECT_EQ(XMLTextToReportType(ReportTypeName(type), rt_None), type) << i;
  }
  EXPECT_EQ(ReportTypeName(rt_None), QStringLiteral("rt_None"));
  EXPECT_EQ(ReportTypeName(srt_TieDown), QStringLiteral("srt_TieDown"));
}

TEST_F(ReportSelectionTest, SnapshotCarriesTheWholeTreeAndChecksRecordSizes) {
  select.setName(QStringLiteral("3052"));
  VeskReportSelectItemClass* contents = Node({"Report summaries", "Contents"});
  contents->setActiveItem(true);
  contents->setExpanded(false);
  contents->STDSelection()->CreateAndAddReportSTDSelection(QStringLiteral("Index"), rt_ReportContents, false,
                                                           rt_STDStandard);
  // Duplicates through a snapshot and not through XML, so the active and expanded flags set above
  // must be kept here.
  auto copy = select.Duplicate(nullptr);
  ASSERT_TRUE(copy->IsA(VeskReportSelectClass::StaticClassInfo()));
  auto& root = static_cast<VeskReportSelectClass&>(*copy);
  int count = 0;
  Walk(root, 1, [&](VeskReportSelectItemClass&, int) { ++count; });
  EXPECT_EQ(count, kDefaultTreeSize);
  VeskReportSelectItemClass* read = root.FindItemByType(rt_ReportContents);
  EXPECT_TRUE(read->activeItem());  // snapshots carry the run-time state
  EXPECT_FALSE(read->expanded());
  ASSERT_EQ(read->STDSelection()->numberOfReportSTDSelections(), 1);
  EXPECT_EQ(read->STDSelection()->GetReportSTDSelection(1)->formReportType(), rt_STDStandard);
  // The parent must be the twelfth child of the copied root, "Report summaries", and not the node
  // in the original tree.
  EXPECT_EQ(read->parent(), root.GetSelectItem(12));

  // As in the registration tests, each offset leads back from the end to the start of a record.
  // The node's own record ends its stream even though the node holds a form, so one record size is
  // enough to reach it.
  const struct {
    qsizetype offsetFromEnd;
    const char* expected;
  } cases[] = {
      {qsizetype(sizeof(VeskReportSelectItemSaveDataType)), "VeskReportSelectItemClass"},
      {qsizetype(sizeof(VeskReportSTDSelectionSaveDataType)), "VeskReportSTDSelectionClass"},
  };
  for (const auto& c : cases) {
    VeskMemoryStream stream;
    if (QLatin1String(c.expected) == QLatin1String("VeskReportSelectItemClass"))
      contents->SaveIt(stream);
    else
      contents->STDSelection()->GetReportSTDSelection(1)->SaveIt(stream);
    stream.Seek(stream.size() - c.offsetFromEnd);
    // Overwrites the stored size at the front of the record with a value that does not match it.
    stream.WriteInt32(3);
    try {
      VeskObjectClass::RestoreFromStream(stream, nullptr, false);
      ADD_FAILURE() << c.expected << ": no error";
    } catch (const EDBBlobSize& e) {
      EXPECT_EQ(e.message(), QLatin1String(c.expected));
    }
  }
}

TEST_F(ReportSelectionTest, FormListOperations) {
  VeskReportSTDSelectionCollectionClass forms(nullptr);
  // Four forms, each with one difference that the counts below depend on: B prints after its
  // report, C belongs to another report type, and D is not printed.
  auto* a = forms.CreateAndAddReportSTDSelection(QStringLiteral("A"), rt_CompSchedule, false, rt_STD);
  auto* b = forms.CreateAndAddReportSTDSelection(QStringLiteral("B"), rt_CompSchedule, true, rt_STD);
  auto* c = forms.CreateAndAddReportSTDSelection(QStringLiteral("C"), rt_FootSchedule, false, rt_STD);
  auto* d = forms.CreateAndAddReportSTDSelection(QStringLiteral("D"), rt_CompSchedule, false, rt_STD);
  b->setPrintBefore(false);
  d->setPrintToReport(false);
  EXPECT_TRUE(a->printBefore() && a->printToReport() && a->parent() == &forms);

  // A, B and D have the type, which gives 3, and D drops out of the count to print. D still has
  // its default of printing before, but as it is not printed, only A counts before and only B
  // after.
  EXPECT_EQ(forms.GetNumberOfReportSTDSelectionsRT(rt_CompSchedule), 3);
  EXPECT_EQ(forms.GetNumberOfReportSTDSelectionsRTToPrint(rt_CompSchedule), 2);
  EXPECT_EQ(forms.GetNumberOfReportToPrintBefore(rt_CompSchedule), 1);
  EXPECT_EQ(forms.GetNumberOfReportToPrintAfter(rt_CompSchedule), 1);
  EXPECT_EQ(forms.GetNumberOfReportSTDSelectionsRT(rt_Wind), 0);

  // Name, report type and the extra flag must all match, and the name is compared with regard to
  // case.
  EXPECT_TRUE(forms.ReportSTDSelectionAlreadyExists(QStringLiteral("B"), rt_CompSchedule, true));
  EXPECT_FALSE(forms.ReportSTDSelectionAlreadyExists(QStringLiteral("b"), rt_CompSchedule, true));
  EXPECT_FALSE(forms.ReportSTDSelectionAlreadyExists(QStringLiteral("B"), rt_CompSchedule, false));
  EXPECT_FALSE(forms.ReportSTDSelectionAlreadyExists(QStringLiteral("B"), rt_FootSchedule, true));

  // Joins the one-letter names, so that a single string shows both order and content.
  auto order = [&] {
    QString s;
    for (int i = 1; i <= forms.numberOfReportSTDSelections(); ++i) s += forms.GetReportSTDSelection(i)->STDFormName();
    return s;
  };
  // Exchanges the outer two of ABCD and leaves the middle alone; swapping B and C afterwards gives
  // the full reversal.
  forms.SwapReportSTDSelections(a, d);
  EXPECT_EQ(order(), QStringLiteral("DBCA"));
  forms.SwapReportSTDSelections(b, c);
  EXPECT_EQ(order(), QStringLiteral("DCBA"));
  // Swapping with or removing a form that is not in this list must change nothing, neither the
  // order nor the number of forms.
  VeskReportSTDSelectionClass stranger(nullptr);
  forms.SwapReportSTDSelections(a, &stranger);
  forms.RemoveReportSTDSelection(&stranger);
  EXPECT_EQ(order(), QStringLiteral("DCBA"));
  EXPECT_EQ(forms.GetReportSTDSelection(0), nullptr);
  EXPECT_EQ(forms.GetReportSTDSelection(5), nullptr);

  // Changes the forms of one report type, so C keeps its flag; the call after it covers all types.
  forms.SelectReportSTDSelections(rt_CompSchedule, false);
  EXPECT_FALSE(a->printToReport() || b->printToReport() || d->printToReport());
  EXPECT_TRUE(c->printToReport());
  forms.SelectAllReportSTDSelections(true);
  EXPECT_TRUE(a->printToReport() && b->printToReport() && c->printToReport() && d->printToReport());

  // Takes out A, B and D in one call. Only C is left in the list, and only its pointer is used
  // from here on.
  forms.RemoveAllReportSTDSelection(rt_CompSchedule);
  EXPECT_EQ(order(), QStringLiteral("C"));
  forms.RemoveReportSTDSelection(c);
  EXPECT_EQ(forms.numberOfReportSTDSelections(), 0);
}

TEST_F(ReportSelectionTest, FormsHaveChangedWhenAnyValueDiffersFromANewOne) {
  // Each case moves a single value away from its default, so a value missing from the comparison
  // in hasChanged() fails under its own label. A new stored value of a form needs a line here.
  const std::vector<std::pair<const char*, std::function<void(VeskReportSTDSelectionClass&)>>> cases = {
      {"report type", [](auto& s) { s.setReportType(rt_Load); }},
      {"form report type", [](auto& s) { s.setFormReportType(rt_STD); }},
      {"ticked", [](auto& s) { s.setSelected(true); }},
      {"form name", [](auto& s) { s.setSTDFormName(QStringLiteral("X")); }},
      {"extra form", [](auto& s) { s.setExtraForm(true); }},
      {"after", [](auto& s) { s.setPrintBefore(false); }},
      {"not printed", [](auto& s) { s.setPrintToReport(false); }},
      {"colour", [](auto& s) { s.setColor(0); }},
  };
  VeskReportSTDSelectionCollectionClass forms(nullptr);
  EXPECT_FALSE(forms.hasChanged());
  // All arguments equal the defaults, so the list counts as unchanged although it is not empty.
  VeskReportSTDSelectionClass* form = forms.CreateAndAddReportSTDSelection(QString(), rt_Wind, false, rt_Wind);
  EXPECT_FALSE(form->hasChanged());
  EXPECT_FALSE(forms.hasChanged());
  for (const auto& [what, change] : cases) {
    VeskReportSTDSelectionClass fresh(nullptr);
    change(fresh);
    EXPECT_TRUE(fresh.hasChanged()) << what;
    // Clears the list first so that one altered form alone decides the answer.
    forms.ClearReportSTDSelections();
    change(*forms.CreateAndAddReportSTDSelection(QString(), rt_Wind, false, rt_Wind));
    EXPECT_TRUE(forms.hasChanged()) << what;
  }
}

TEST_F(ReportSelectionTest, PasteCopiesValuesFormsAndCommonChildrenOnly) {
  VeskReportSelectItemClass source(nullptr), target(nullptr);
  // Five children against three in the target, with types 1 to 5, so that each pasted child can be
  // recognised by name and type.
  for (int i = 1; i <= 5; ++i)
    source.CreateAndAddSelectItem(QStringLiteral("App"), QStringLiteral("S%1").arg(i), ReportTypeSet(i));
  for (int i = 1; i <= 3; ++i)
    target.CreateAndAddSelectItem(QString(), QStringLiteral("T%1").arg(i), rt_Report);
  source.setName(QStringLiteral("Source"));
  source.setReportType(rt_None);
  source.setActiveItem(true);  // inactive as rt_None: copied as false
  source.setBlankPagesBefore(2);
  source.setBlankPagesAfter(1);
  source.setPrintToReport(false);
  source.setExpanded(false);
  source.GetSelectItem(2)->setBlankPagesAfter(7);
  source.STDSelection()->CreateAndAddReportSTDSelection(QStringLiteral("F"), rt_Load, true, rt_STDExtra)
      ->setPrintBefore(false);
  // This form and the active flag on the next line are there to be overwritten; without them the
  // checks below could pass with nothing copied.
  target.STDSelection()->CreateAndAddReportSTDSelection(QStringLiteral("Old"), rt_Wind, false, rt_Wind);
  target.setActiveItem(true);

  // The second argument decides whether names are copied too, for the node and for the children it
  // shares with the target.
  source.PastePropertiesTo(&target, true);
  EXPECT_EQ(target.name(), QStringLiteral("Source"));
  EXPECT_EQ(target.reportType(), rt_None);
  EXPECT_FALSE(target.itemData.ActiveItem);
  EXPECT_EQ(target.applicationName(), QString());
  EXPECT_EQ(target.blankPagesBefore(), 2);
  EXPECT_EQ(target.blankPagesAfter(), 1);
  EXPECT_FALSE(target.printToReport());
  EXPECT_TRUE(target.expanded());  // left alone
  // Children are paired by position up to the shorter list, here three. S4 and S5 are not added to
  // the target, and existing children are overwritten in place.
  EXPECT_EQ(Names(target), QStringList({"S1", "S2", "S3"}));
  EXPECT_EQ(target.GetSelectItem(2)->reportType(), ReportTypeSet(2));
  EXPECT_EQ(target.GetSelectItem(2)->applicationName(), QStringLiteral("App"));
  EXPECT_EQ(target.GetSelectItem(2)->blankPagesAfter(), 7);

  VeskReportSTDSelectionCollectionClass* forms = target.STDSelection();
  ASSERT_EQ(forms->numberOfReportSTDSelections(), 1);
  const VeskReportSTDSelectionClass* copy = forms->GetReportSTDSelection(1);
  // The form must be a separate object whose parent is the target's collection, so that a later
  // change on one side does not reach the other.
  EXPECT_NE(copy, source.STDSelection()->GetReportSTDSelection(1));
  EXPECT_EQ(copy->parent(), forms);
  EXPECT_EQ(copy->STDFormName(), QStringLiteral("F"));
  EXPECT_EQ(copy->reportType(), rt_Load);
  EXPECT_EQ(copy->formReportType(), rt_STDExtra);
  EXPECT_TRUE(copy->extraForm());
  EXPECT_FALSE(copy->printBefore());

  // The other way the target keeps its three children.
  VeskReportSelectItemClass small(nullptr);
  small.setName(QStringLiteral("Small"));
  small.CreateAndAddSelectItem(QString(), QStringLiteral("X"), rt_Load);
  // Without names the first child takes over the type rt_Load but is still called S1, and the four
  // children that have no counterpart stay.
  small.PastePropertiesTo(&source, false);
  EXPECT_EQ(Names(source), QStringList({"S1", "S2", "S3", "S4", "S5"}));
  EXPECT_EQ(source.name(), QStringLiteral("Source"));
  EXPECT_EQ(source.GetSelectItem(1)->reportType(), rt_Load);
  // The same paste with names renames the node and its first child; the others are untouched.
  small.PastePropertiesTo(&source, true);
  EXPECT_EQ(Names(source), QStringList({"X", "S2", "S3", "S4", "S5"}));
  EXPECT_EQ(source.name(), QStringLiteral("Small"));
  // Forms are replaced and not merged: the pasted node has none, so the form "F" is gone.
  EXPECT_EQ(source.STDSelection()->numberOfReportSTDSelections(), 0);
}

}  // namespace

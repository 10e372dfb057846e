/*
 * Exercises the object tree: change marks that climb from child to parent, references and links
 * between objects, the class registry, and binary snapshots. Tests mostly build a model that owns
 * items, which own leaves, act on one object and check what reached the others. A snapshot names
 * its class by registry id, so classes have to be registered before one is taken; the suite does
 * this once for the shared test classes. Restoring either builds a new object or refills a living
 * one in place.
 */
#include <gtest/gtest.h>

#include <functional>

#include "TestClasses.h"
#include "VeskChangeCount.h"
#include "VeskObjectLink.h"

namespace {

class ObjectTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterTestClasses(); }
};

TEST_F(ObjectTest, NewObjectHasTheDefaults) {
  VeskObjectClass o(nullptr);
  EXPECT_EQ(o.name(), QString());
  EXPECT_EQ(o.color(), 16711680);
  EXPECT_TRUE(o.visible());
  EXPECT_TRUE(o.modifySelf());
  EXPECT_TRUE(o.modifyParent());
  EXPECT_FALSE(o.modified());
  EXPECT_FALSE(o.justModified());
  EXPECT_FALSE(o.calculated());
  EXPECT_FALSE(o.selected());
  EXPECT_FALSE(o.process());
  EXPECT_EQ(o.saveNumber(), 0);
  EXPECT_FALSE(o.hasChanged());
  EXPECT_FALSE(o.hasReference());
  const TVeskRectF r = o.boundingRect();
  EXPECT_EQ(r.Left, 100000);
  EXPECT_EQ(r.Top, -100000);
}

TEST_F(ObjectTest, NameChangesMarkModifiedOnlyOnARealChange) {
  TestModelClass model(nullptr);
  TestItemClass* item = model.AddItem(QStringLiteral("Beam"));
  // The item already has this name, so nothing is marked. This also shows that AddItem leaves the
  // new item unmodified.
  item->setName(QStringLiteral("Beam"));
  EXPECT_FALSE(item->modified());
  item->setName(QStringLiteral("BEAM"));  // comparison is exact
  EXPECT_TRUE(item->modified());
  EXPECT_TRUE(model.modified());

  // Names are cut to 80 characters, so 20 of these 100 are dropped.
  item->setName(QString(100, u'x'));
  EXPECT_EQ(item->name(), QString(80, u'x'));
}

TEST_F(ObjectTest, ColourAndVisibilityNeverPropagate) {
  TestModelClass model(nullptr);
  TestItemClass* item = model.AddItem(QStringLiteral("A"));
  item->setColor(255);
  item->setVisible(false);
  EXPECT_FALSE(item->modified());
  EXPECT_FALSE(model.modified());
  // hasChanged is a mark of its own: it records the colour and visibility edits that leave
  // modified alone.
  EXPECT_TRUE(item->hasChanged());
}

TEST_F(ObjectTest, SetModifiedOnAGrandchildStopsAtTheModelRoot) {
  VeskObjectClass outer(nullptr);  // something above the file root
  // The model gets a parent so that the climb could go on; it has to end at the model even though
  // outer is reachable.
  TestModelClass model(&outer);
  TestItemClass* item = model.AddItem(QStringLiteral("A"));
  TestLeafClass* leaf = item->AddLeaf(1.0);
  leaf->SetModified();
  EXPECT_TRUE(leaf->modified());
  EXPECT_TRUE(leaf->justModified());
  EXPECT_TRUE(item->modified());
  EXPECT_TRUE(model.modified());
  EXPECT_FALSE(outer.modified());

  // Both start as calculated, so that the two checks below can tell where SetToCalculate stopped
  // clearing the flag.
  model.setCalculated(true);
  outer.setCalculated(true);
  leaf->SetToCalculate();
  EXPECT_FALSE(model.calculated());
  EXPECT_TRUE(outer.calculated());
}

TEST_F(ObjectTest, ModifySelfOffChangesNothing) {
  TestModelClass model(nullptr);
  TestItemClass* item = model.AddItem(QStringLiteral("A"));
  item->setModifySelf(false);
  // With modifySelf off the call has no effect on the item, justModified included, and does not go
  // on to the parent either.
  item->SetModified();
  EXPECT_FALSE(item->modified());
  EXPECT_FALSE(item->justModified());
  EXPECT_FALSE(model.modified());
}

// The count a kept snapshot is checked against: every road by which an
// object of a model changes moves it, and taking a snapshot or touching a
// loose object does not.
TEST_F(ObjectTest, ChangeCountMovesOnEveryChangeToAModelAndOnlyThen) {
  TestModelClass model(nullptr);
  TestItemClass* item = model.AddItem(QStringLiteral("Beam"));
  VeskObjectClass loose(nullptr);
  struct Case {
    const char* what;
    std::function<void()> act;
    bool counts;
  };
  // The cases run in this order on the same model and item, so an act that changes a setting has
  // to put it back for the next one.
  const Case cases[] = {
      {"modified", [&] { item->SetModified(); }, true},
      {"to calculate", [&] { item->SetToCalculate(); }, true},
      {"modified quietly", [&] {
         // With modifySelf off the new name leaves no modified mark, yet the count has to move, or
         // a kept snapshot would still pass as current with the old name in it.
         item->setModifySelf(false);
         item->setName(QStringLiteral("Post"));
         item->setModifySelf(true);
       }, true},
      {"read back from a snapshot", [&] { model.Duplicate(nullptr); }, true},
      {"a snapshot taken", [&] {
         VeskMemoryStream s;
         model.SaveIt(s);
       }, false},
      {"a loose object", [&] {
         // This object has no model above it, so no snapshot of a model can go stale through it.
         loose.SetModified();
         loose.SetToCalculate();
       }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::uint64_t before = VeskChangeCount();
    c.act();
    // Only a difference is asked for, not a step of one, since a single act may move the count
    // more than once.
    EXPECT_EQ(VeskChangeCount() != before, c.counts);
  }
}

TEST_F(ObjectTest, GetParentNeverAnswersTheObjectItself) {
  TestModelClass model(nullptr);
  TestItemClass* item = model.AddItem(QStringLiteral("A"));
  TestLeafClass* leaf = item->AddLeaf(1);
  // The search begins at the parent and climbs to the nearest object of the asked class. From the
  // leaf, the item answers for TestItemClass and also for VeskObjectClass, while the base model
  // class is found one level higher.
  EXPECT_EQ(leaf->GetParent<TestItemClass>(), item);
  EXPECT_EQ(leaf->GetParent<VeskBaseModelClass>(), &model);
  // The item is of the asked class itself, but nothing above it is, so the answer is null.
  EXPECT_EQ(item->GetParent<TestItemClass>(), nullptr);
  EXPECT_EQ(leaf->GetParent<VeskObjectClass>(), item);
}

TEST_F(ObjectTest, ReferencesAreKeptOnceAndNeverOwned) {
  TestModelClass model(nullptr);
  TestItemClass* a = model.AddItem(QStringLiteral("A"));
  TestItemClass* b = model.AddItem(QStringLiteral("B"));
  a->AddReference(b);
  a->AddReference(b);
  EXPECT_EQ(a->numberOfReferences(), 1);
  EXPECT_TRUE(a->HasAsReference(b));
  // Positions count from 1, so the only reference is number 1 and position 0 answers null.
  EXPECT_EQ(a->GetReference(1), b);
  EXPECT_EQ(a->GetReference(0), nullptr);
  a->RemoveReference(b);
  EXPECT_FALSE(a->hasReference());
  EXPECT_EQ(model.items.count(), 2);  // b is still alive and owned by the model
}

TEST_F(ObjectTest, LinksClearWhenTheirTargetIsFreedInAnyOrder) {
  auto a = std::make_unique<VeskObjectClass>(nullptr);
  auto b = std::make_unique<VeskObjectClass>(nullptr);
  VeskObjectLink<VeskObjectClass> first, middle, last, other;
  first = a.get();
  middle = a.get();
  last = a.get();
  other = b.get();
  {
    VeskObjectLink<VeskObjectClass> gone;  // a link freed before its target
    // This link ends with the block while its target lives on. It has to leave the chain of a, or
    // freeing a below would write to a link that no longer exists.
    gone = a.get();
  }
  middle = b.get();  // moved: out of a's chain, into b's
  a.reset();
  EXPECT_EQ(first.get(), nullptr);
  EXPECT_EQ(last.get(), nullptr);
  EXPECT_EQ(middle.get(), b.get());
  // A link cleared by the end of its target can be used again: first now joins the chain of b and
  // is cleared a second time.
  first = b.get();
  b.reset();
  EXPECT_EQ(first.get(), nullptr);
  EXPECT_EQ(middle.get(), nullptr);
  EXPECT_EQ(other.get(), nullptr);
}

TEST_F(ObjectTest, PastePropertiesCopiesNameAndColour) {
  TestModelClass model(nullptr);
  TestItemClass* a = model.AddItem(QStringLiteral("A"));
  TestItemClass* b = model.AddItem(QStringLiteral("B"));
  a->setColor(77);
  // With false the name is left out, and the colour alone does not mark the target. With true,
  // below, the name goes from B to A, a real change that marks it.
  a->PastePropertiesTo(b, false);
  EXPECT_EQ(b->name(), QStringLiteral("B"));
  EXPECT_EQ(b->color(), 77);
  EXPECT_FALSE(b->modified());
  a->PastePropertiesTo(b, true);
  EXPECT_EQ(b->name(), QStringLiteral("A"));
  EXPECT_TRUE(b->modified());
}

// ---- registry ----

TEST_F(ObjectTest, IdentifiersFollowRegistrationOrder) {
  // A registry of its own, apart from the global one, lets the test rely on identifiers that start
  // at 1.
  TClassRegistryListClass registry;
  EXPECT_EQ(registry.Add(TestLeafClass::StaticClassInfo()), 1);
  EXPECT_EQ(registry.Add(TestItemClass::StaticClassInfo()), 2);
  EXPECT_EQ(registry.Add(TestLeafClass::StaticClassInfo()), 3);  // duplicates are kept
  EXPECT_EQ(registry.Find(2), &TestItemClass::StaticClassInfo());
  // Names are found whatever their case; an unknown name or an identifier outside 1 to 3 answers
  // null.
  EXPECT_EQ(registry.Find(QStringLiteral("testleafclass")), &TestLeafClass::StaticClassInfo());
  EXPECT_EQ(registry.Find(QStringLiteral("NoSuchClass")), nullptr);
  EXPECT_EQ(registry.Find(99), nullptr);
  EXPECT_EQ(registry.Find(0), nullptr);
}

TEST_F(ObjectTest, GlobalRegistryLookups) {
  EXPECT_EQ(VeskObjectClass::GetClassReferenceByName(QStringLiteral("veskobjectclass")),
            &VeskObjectClass::StaticClassInfo());
  // The identifier depends on what was registered earlier, so it is asked for here and not written
  // as a number.
  const std::int32_t id = VeskObjectClass::GetClassID(TestItemClass::StaticClassInfo());
  EXPECT_EQ(VeskObjectClass::GetClassReferenceByID(id), &TestItemClass::StaticClassInfo());
}

// Has class information but is never registered, so there is no identifier a snapshot could start
// with. SaveIt must raise an error naming the class.
class UnregisteredClass : public VeskObjectClass {
  VESK_CLASS(UnregisteredClass)
 public:
  using VeskObjectClass::VeskObjectClass;
};
VESK_CLASS_IMPL(UnregisteredClass, VeskObjectClass)

TEST_F(ObjectTest, UnregisteredClassCannotBeSnapshot) {
  UnregisteredClass o(nullptr);
  VeskMemoryStream s;
  try {
    o.SaveIt(s);
    FAIL() << "no error";
  } catch (const EVeskException& e) {
    EXPECT_EQ(e.message(), QStringLiteral("Class UnregisteredClass not registered"));
  }
}

// ---- snapshots ----

void ExpectSameTree(const TestModelClass& a, const TestModelClass& b) {
  EXPECT_EQ(a.name(), b.name());
  EXPECT_EQ(a.modelData.Revision, b.modelData.Revision);
  EXPECT_EQ(a.versionNumber(), b.versionNumber());
  // The assertion leaves the function when the counts differ, which keeps the loop from asking b
  // for items it does not have.
  ASSERT_EQ(a.items.count(), b.items.count());
  for (int i = 1; i <= a.items.count(); ++i) {
    const TestItemClass* x = a.items.GetItem(i);
    const TestItemClass* y = b.items.GetItem(i);
    SCOPED_TRACE(x->name().toStdString());
    EXPECT_EQ(x->name(), y->name());
    EXPECT_EQ(x->color(), y->color());
    EXPECT_EQ(x->visible(), y->visible());
    EXPECT_EQ(x->itemData.Count, y->itemData.Count);
    EXPECT_DOUBLE_EQ(x->itemData.Factor, y->itemData.Factor);
    EXPECT_EQ(x->itemData.Flag, y->itemData.Flag);
    EXPECT_EQ(x->itemData.Note.ToString(), y->itemData.Note.ToString());
    ASSERT_EQ(x->leaves.count(), y->leaves.count());
    for (int j = 1; j <= x->leaves.count(); ++j) {
      EXPECT_DOUBLE_EQ(x->leaves.GetItem(j)->leafData.Length, y->leaves.GetItem(j)->leafData.Length);
      // A restored leaf has to point to the item in its own tree, not to the one it was copied
      // from.
      EXPECT_EQ(y->leaves.GetItem(j)->parent(), y);
    }
    EXPECT_EQ(y->parent(), &b);
  }
}

// Builds the tree for the snapshot tests: two items with two leaves and one leaf. The values
// include a negative count, tiny and negative lengths, quotes, a line break and a hidden item, so
// that a lost sign, digit or flag shows up. The caller owns the result.
std::unique_ptr<TestModelClass> MakeTree() {
  auto model = std::make_unique<TestModelClass>(nullptr);
  model->saveData.Name.Assign(QStringLiteral("Job 12"));
  model->modelData.Revision = 4;
  TestItemClass* a = model->AddItem(QStringLiteral("B1 & \"B2\" <x>"));
  a->itemData.Count = -3;
  a->itemData.Factor = 0.85;
  a->itemData.Flag = true;
  a->itemData.Note.Assign(QStringLiteral("line one\r\nline two"));
  a->AddLeaf(1200.5);
  a->AddLeaf(2e-6);
  TestItemClass* b = model->AddItem(QStringLiteral("C1"));
  b->setColor(255);
  b->setVisible(false);
  b->AddLeaf(-7.25e-9);
  return model;
}

TEST_F(ObjectTest, TreeRoundTripsThroughASnapshot) {
  auto model = MakeTree();
  auto copy = model->Duplicate(nullptr);
  // The class is asserted first because the static_cast below checks nothing itself.
  ASSERT_TRUE(copy->IsA(TestModelClass::StaticClassInfo()));
  ExpectSameTree(*model, static_cast<TestModelClass&>(*copy));
}

TEST_F(ObjectTest, SnapshotOfAnObjectWithoutChildrenIsIdZeroRecord) {
  VeskObjectClass o(nullptr);
  VeskMemoryStream s;
  o.SaveIt(s);
  // The 8 bytes are two 32-bit numbers: the class identifier, and a 0 that ends the list of
  // children, empty here. The object's record follows and begins with its own size.
  ASSERT_EQ(s.size(), qsizetype(8 + sizeof(VeskObjectSaveRecord)));
  s.Seek(0);
  EXPECT_EQ(s.ReadInt32(), VeskObjectClass::GetClassID(VeskObjectClass::StaticClassInfo()));
  EXPECT_EQ(s.ReadInt32(), 0);
  EXPECT_EQ(s.ReadInt32(), std::int32_t(sizeof(VeskObjectSaveRecord)));
}

// An owner whose every snapshot carries its part: one a snapshot fills makes
// none of its own. Parts counts the parts owners made.
class TestPartOwnerClass : public VeskObjectClass {
  VESK_CLASS(TestPartOwnerClass)
 public:
  explicit TestPartOwnerClass(VeskObjectClass* parent) : VeskObjectClass(parent) {
    // While a snapshot fills this object, part stays null until RestoreObject delivers it, and
    // parts is not counted up.
    if (fillingFromSnapshot()) return;
    part = std::make_unique<TestLeafClass>(this);
    ++parts;
  }
  void SaveItObjects(VeskMemoryStream& s) override {
    part->SaveIt(s);
    VeskObjectClass::SaveItObjects(s);
  }
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override {
    // A matching child hands its ownership to part. A null child is ignored, and one of another
    // class is freed with the parameter on return.
    if (child && child->IsA(TestLeafClass::StaticClassInfo())) part = TakeAs<TestLeafClass>(child);
  }
  std::unique_ptr<TestLeafClass> part;
  static inline int parts = 0;
};

// Makes an owner, for no parent, as an argument of its base constructor:
// that owner comes before the object a snapshot fills and is not it.
class TestHolderBase : public VeskObjectClass {
 public:
  TestHolderBase(VeskObjectClass* parent, std::unique_ptr<TestPartOwnerClass> made)
      : VeskObjectClass(parent), owner(std::move(made)) {}
  std::unique_ptr<TestPartOwnerClass> owner;
};
class TestHolderClass : public TestHolderBase {
  VESK_CLASS(TestHolderClass)
 public:
  explicit TestHolderClass(VeskObjectClass* parent)
      : TestHolderBase(parent, std::make_unique<TestPartOwnerClass>(nullptr)) {}
};

VESK_CLASS_IMPL(TestPartOwnerClass, VeskObjectClass)
VESK_CLASS_IMPL(TestHolderClass, VeskObjectClass)

TEST_F(ObjectTest, AnObjectASnapshotFillsTakesItsPartsFromThereAndOnlyIt) {
  VeskObjectClass::RegisterClass(TestPartOwnerClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(TestHolderClass::StaticClassInfo());
  TestModelClass model(nullptr);
  TestPartOwnerClass owner(&model);
  owner.part->leafData.Length = 42;
  // Read after owner has made its own part, so an unchanged number later proves that the copy made
  // none.
  const int before = TestPartOwnerClass::parts;
  auto copy = owner.Duplicate(&model);
  auto& c = static_cast<TestPartOwnerClass&>(*copy);
  ASSERT_TRUE(c.part);
  EXPECT_DOUBLE_EQ(c.part->leafData.Length, 42);
  EXPECT_EQ(c.part->parent(), &c);
  EXPECT_EQ(TestPartOwnerClass::parts, before);

  // Made anew, the copy's own part again; so are the holder's owner, which
  // no snapshot carries, and an owner made later for the same parent.
  TestHolderClass holder(&model);
  auto held = holder.Duplicate(&model);
  // The inner owner is built while the holder is being restored, but before the holder's own base.
  // It must not be mistaken for the object being filled, or its part would stay null.
  ASSERT_TRUE(static_cast<TestHolderClass&>(*held).owner->part);
  TestPartOwnerClass after(&model);
  EXPECT_TRUE(after.part);
}

TEST_F(ObjectTest, RestoreFromStreamStartsAtTheBeginning) {
  TestLeafClass leaf(nullptr);
  leaf.leafData.Length = 42;
  VeskMemoryStream s;
  leaf.SaveIt(s);
  // Leaves the position in the middle of the data; the restore has to go back to the start by
  // itself.
  s.Seek(s.size() / 2);
  auto copy = VeskObjectClass::RestoreFromStream(s, nullptr, true);
  EXPECT_DOUBLE_EQ(static_cast<TestLeafClass&>(*copy).leafData.Length, 42);
}

// A record's stored size is at the start of each record; tampering with it
// must name the class whose record failed.
TEST_F(ObjectTest, TamperedRecordSizeRaisesEDBBlobSizeNamingTheClass) {
  struct Case {
    const char* expected;
    qsizetype offsetFromEnd;  // where the recordSize of that record sits
  };
  const qsizetype model = sizeof(TestModelSaveDataType);
  const qsizetype base = sizeof(VeskBaseModelSaveDataType);
  const qsizetype object = sizeof(VeskObjectSaveRecord);
  // The records end the stream with the base class first: object, base model, model. Each offset
  // therefore adds up the named record and those after it; the VeskObjectClass record, for one,
  // starts all three sizes before the end.
  const Case cases[] = {
      {"TestModelClass", model},
      {"VeskBaseModelClass", model + base},
      {"VeskObjectClass", model + base + object},
  };
  for (const Case& c : cases) {
    TestModelClass m(nullptr);
    VeskMemoryStream s;
    m.SaveIt(s);
    s.Seek(s.size() - c.offsetFromEnd);
    s.WriteInt32(12345);
    try {
      VeskObjectClass::RestoreFromStream(s, nullptr, false);
      // ADD_FAILURE lets the loop go on, so one class that fails does not hide the result of the
      // others.
      ADD_FAILURE() << c.expected << ": no error";
    } catch (const EDBBlobSize& e) {
      EXPECT_EQ(e.message(), QString::fromLatin1(c.expected));
    }
  }
}

TEST_F(ObjectTest, TruncatedSnapshotRaisesInsteadOfReadingPastTheEnd) {
  auto model = MakeTree();
  VeskMemoryStream s;
  model->SaveIt(s);
  // Without its last 10 bytes the stream ends inside the final record, which is the model's own.
  VeskMemoryStream truncated(s.data().first(s.size() - 10));
  EXPECT_THROW(VeskObjectClass::RestoreFromStream(truncated, nullptr, false), EReadError);
}

TEST_F(ObjectTest, UndoRestoreKeepsIdentityAndMarksForCalculation) {
  TestModelClass model(nullptr);
  TestItemClass* item = model.AddItem(QStringLiteral("A"));
  item->AddLeaf(1);
  VeskMemoryStream before;
  item->SaveIt(before);
  item->AddLeaf(2);
  item->itemData.Count = 9;
  // Set on the item and the model after the snapshot, so that finding both cleared shows the
  // restore itself asked for a new calculation.
  item->setCalculated(true);
  model.setCalculated(true);

  // Refills the same object: the pointer held by the model stays valid, and the stored leaf
  // replaces the two present ones.
  item->RestoreItUndoRedo(before);
  EXPECT_EQ(model.items.GetItem(1), item);
  EXPECT_EQ(item->leaves.count(), 1);
  EXPECT_EQ(item->itemData.Count, 0);
  EXPECT_FALSE(item->calculated());
  EXPECT_FALSE(model.calculated());
}

TEST_F(ObjectTest, RestoreItemsAddsToTheExistingChildren) {
  TestItemClass item(nullptr);
  item.AddLeaf(1);
  VeskMemoryStream s;
  TestLeafClass a(nullptr), b(nullptr);
  a.leafData.Length = 5;
  b.leafData.Length = 6;
  a.SaveIt(s);
  b.SaveIt(s);
  // A 0 in place of a class identifier ends the list; without it the reader would look for another
  // leaf past the end.
  s.WriteInt32(0);
  // Here the leaves in the stream are added behind the existing one, 1 + 2 = 3, so the last is b
  // with length 6.
  item.RestoreItUndoRedoItems(s);
  ASSERT_EQ(item.leaves.count(), 3);
  EXPECT_DOUBLE_EQ(item.leaves.GetItem(3)->leafData.Length, 6);
}

}  // namespace

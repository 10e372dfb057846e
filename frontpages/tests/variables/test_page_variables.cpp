// Page variables: dotted paths, case-folded names, creation on demand.
#include <gtest/gtest.h>

#include "ZuviVeduvPageVariable.h"

namespace {
TEST(PageVariables, PathsResolveAndFullPathLeavesTheRootOut) {
  // The root lives on the stack and owns everything created below it, so the pointers here are
  // borrowed and end with it.
  ZuviVeduvPageVariableClass root(QStringLiteral("FrontPageData"));
  ZuviVeduvPageVariableClass* client = root.CreateChild(QStringLiteral("Client"));
  ZuviVeduvPageVariableClass* name = client->CreateChild(QStringLiteral("Name"), QStringLiteral("Smith"));
  EXPECT_EQ(name->FullPath(), QStringLiteral("Client.Name"));
  EXPECT_EQ(client->FullPath(), QStringLiteral("Client"));
  EXPECT_EQ(root.FullPath(), QString());

  // Upper and lower case do not matter. "Client." finds the client because nothing is left after
  // the dot, while "" finds nothing because no child has an empty name.
  struct Case {
    const char* path;
    ZuviVeduvPageVariableClass* found;
  } cases[] = {{"Client.Name", name}, {"client.NAME", name}, {"Client.", client}, {"Client", client},
               {"Client.Fax", nullptr}, {"Job.Name", nullptr}, {"", nullptr}};
  for (const Case& c : cases) EXPECT_EQ(root.FindChildPath(QLatin1String(c.path)), c.found) << c.path;
  EXPECT_EQ(root.FindChild(QStringLiteral("client")), client);
  EXPECT_EQ(root.FindChild(QStringLiteral("Client.Name")), nullptr);  // the dot is part of the name
  EXPECT_EQ(root.GetValue(QStringLiteral("Client.Name")).toString(), QStringLiteral("Smith"));
  EXPECT_EQ(root.GetValue(QStringLiteral("Client.Fax")).toString(), QString());
  EXPECT_EQ(root.GetChild(0), client);
  // With one child, index 1 is the first one out of range.
  EXPECT_THROW(root.GetChild(1), std::out_of_range);
}

TEST(PageVariables, SetValueCreatesMissingSegmentsOnce) {
  ZuviVeduvPageVariableClass root(QStringLiteral("FrontPageData"));
  // Without creation a missing path gives null, and not even the "Job" segment is left behind.
  EXPECT_EQ(root.SetValue(QStringLiteral("Job.Due Date"), 5, false), nullptr);
  EXPECT_EQ(root.GetChildCount(), 0);
  ZuviVeduvPageVariableClass* due = root.SetValue(QStringLiteral("Job.Due Date"), 5, true);
  ASSERT_TRUE(due);
  EXPECT_EQ(due->Name, QStringLiteral("Due Date"));
  // The path in other letters reaches the same node, so only its value changes and no second "Job"
  // or "Due Date" appears.
  EXPECT_EQ(root.SetValue(QStringLiteral("job.due date"), 6, true), due);
  EXPECT_EQ(root.GetChildCount(), 1);
  EXPECT_EQ(root.GetChild(0)->GetChildCount(), 1);
  EXPECT_EQ(due->Value.toInt(), 6);
  // A variable made by path starts without value, which reads as empty.
  EXPECT_FALSE(root.CreateChildPath(QStringLiteral("Job.Other"))->Value.isValid());
  EXPECT_EQ(ZuviVeduvPageVariableClass::ValueText(QVariant()), QString());
}

TEST(PageVariables, CreateChildOverwritesAndAddChildMoves) {
  ZuviVeduvPageVariableClass root(QStringLiteral("FrontPageData"));
  ZuviVeduvPageVariableClass* comp = root.CreateChild(QStringLiteral("CompType"), QStringLiteral("old"));
  comp->CreateChild(QStringLiteral("Sub"));
  // Creating a name that exists returns the same node with its value and description replaced; its
  // child "Sub" stays.
  EXPECT_EQ(root.CreateChild(QStringLiteral("CompType"), QString(), QStringLiteral("Type of Computations")), comp);
  EXPECT_EQ(comp->Value.toString(), QString());
  EXPECT_EQ(comp->Description, QStringLiteral("Type of Computations"));
  EXPECT_EQ(comp->GetChildCount(), 1);

  ZuviVeduvPageVariableClass* other = root.CreateChild(QStringLiteral("Other"));
  ZuviVeduvPageVariableClass* sub = comp->GetChild(0);
  // The move takes the node out of its old parent's list first, so two parents never own it at
  // once.
  other->AddChild(sub);
  EXPECT_EQ(comp->GetChildCount(), 0);
  EXPECT_EQ(sub->Parent(), other);
  EXPECT_EQ(sub->FullPath(), QStringLiteral("Other.Sub"));
  // RemoveChild hands ownership to the caller, so the unique_ptr is needed to free the node.
  std::unique_ptr<ZuviVeduvPageVariableClass> taken(other->RemoveChild(sub));
  EXPECT_EQ(taken->Parent(), nullptr);
  EXPECT_EQ(other->GetChildCount(), 0);
  {
    // Made with a parent and freed on its own: it leaves the list first.
    ZuviVeduvPageVariableClass local(QStringLiteral("Local"), other);
    EXPECT_EQ(other->GetChildCount(), 1);
  }
  // The inner scope has ended and the destructor has unlinked the local variable. Had it stayed in
  // the list, the parent would later delete an object that lived on the stack.
  EXPECT_EQ(other->GetChildCount(), 0);
}
}  // namespace

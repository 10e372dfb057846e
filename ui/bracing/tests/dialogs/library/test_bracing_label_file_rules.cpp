// The label selection's ".3BLD" files from the plan of the job road: the
// name the export writes, an import appending each time, and files that
// cannot be read adding nothing and saying why.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "VeskBracingLabelFileRules.h"
#include "VeskBracingVoidLabel.h"
#include "VeskBracingVoidLabelCollection.h"
#include "WallEditorFixture.h"

using wall_editor_test::WallEditorFixture;

namespace {

// Labels are added straight to the plan's selection, without a dialog, and the file functions are
// then called on that same selection.
class BracingLabelFileRulesTest : public WallEditorFixture {
 protected:
  VeskBracingVoidLabelSelectionDataCollectionClass& Selection() { return *plan->labelSelection(); }
  // New labels go to the end and are fetched by a number starting at 1, so the n-th call on an
  // empty selection makes label n.
  void AddRange(const QString& type, double from, double to) {
    VeskBracingVoidLabelClass* label = Selection().CreateAndAddBracingVoidLabel();
    label->setName(type);
    label->setMinimumLength(from);
    label->setMaximumLength(to);
  }
};

TEST_F(BracingLabelFileRulesTest, ExportWritesOneExtensionWhateverTheChosenName) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  AddRange(QStringLiteral("Sheet A"), 0, 1200);
  // All three names save into one folder, so a name that kept "lab.3bld" would leave a second file
  // where case matters. Listing the folder also catches a doubled extension such as
  // "lab.3BLD.3BLD".
  for (const char* chosen : {"lab", "lab.3BLD", "lab.3bld"}) {
    const QString name = BracingLabelExportName(dir.filePath(QString::fromLatin1(chosen)));
    Selection().SaveToFile(name, nullptr);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("lab.3BLD")}) << chosen;
  }
  EXPECT_EQ(BracingLabelExportName(QStringLiteral("a.3BLD.3BLD")), QStringLiteral("a.3BLD"));
}

TEST_F(BracingLabelFileRulesTest, ImportAppendsEachTimeAndAFileThatCannotBeReadAddsNothing) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  AddRange(QStringLiteral("Sheet A"), 0, 1200);
  AddRange(QStringLiteral("Sheet A"), 1200, 2400);
  const QString file = dir.filePath(QStringLiteral("lab.3BLD"));
  Selection().SaveToFile(BracingLabelExportName(file), nullptr);
  while (Selection().numberOfBracingVoidLabels() > 0) Selection().RemoveBracingVoidLabel(Selection().GetBracingVoidLabel(1));
  // The selection must be empty here, or the count of 4 below would include labels that no import
  // made.
  ASSERT_EQ(Selection().numberOfBracingVoidLabels(), 0);
  EXPECT_EQ(ImportBracingLabelFile(Selection(), file), QString());
  EXPECT_EQ(ImportBracingLabelFile(Selection(), file), QString());
  ASSERT_EQ(Selection().numberOfBracingVoidLabels(), 4);
  // Two labels imported twice make four, in file order: number 4 is the second label of the second
  // import, 1200 to 2400.
  EXPECT_EQ(Selection().GetBracingVoidLabel(4)->maximumLength(), 2400.0);

  const QString damaged = dir.filePath(QStringLiteral("damaged.3BLD"));
  {
    // The block closes both files, so the half copy is on disk before the import reads it.
    QFile in(file);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    QByteArray bytes = in.readAll();
    bytes.truncate(bytes.size() / 2);
    QFile out(damaged);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
  }
  const QString garbage = dir.filePath(QStringLiteral("garbage.3BLD"));
  {
    QFile out(garbage);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("not a label file at all");
  }
  // The last two are a path with no file and a folder. The count must stay at 4 even for the half
  // file, so labels read ahead of the cut must not be kept.
  for (const QString& bad : {damaged, garbage, dir.filePath(QStringLiteral("missing.3BLD")), dir.path()}) {
    const QString message = ImportBracingLabelFile(Selection(), bad);
    // The reason after the colon depends on the kind of failure, so just the fixed beginning is
    // compared.
    EXPECT_TRUE(message.startsWith(QStringLiteral("The file \"") + bad + QStringLiteral("\" could not be read: ")))
        << message.toStdString();
    EXPECT_EQ(Selection().numberOfBracingVoidLabels(), 4) << bad.toStdString();
  }
}

TEST_F(BracingLabelFileRulesTest, RangesOfOneTypeThatOnlyTouchPassAndOverlappingOnesAreMarked) {
  // 0-1200 and 1200-2400 meet at 1200: neither encloses the other's end.
  AddRange(QStringLiteral("Sheet A"), 0, 1200);
  // The lower-case name still counts as the type "Sheet A", as the overlap further down shows.
  AddRange(QStringLiteral("sheet a"), 1200, 2400);
  // Overlaps both ranges above, but belongs to another type and so must neither fail the check nor
  // be marked.
  AddRange(QStringLiteral("Sheet B"), 1000, 2400);
  EXPECT_TRUE(Selection().ValidateInput());
  // 1000-2400 of the same type encloses 1200, the end of 0-1200.
  Selection().GetBracingVoidLabel(2)->setMinimumLength(1000);
  // A failed check marks the labels in conflict by selecting them, both partners and not just the
  // one edited.
  EXPECT_FALSE(Selection().ValidateInput());
  EXPECT_TRUE(Selection().GetBracingVoidLabel(1)->selected());
  EXPECT_TRUE(Selection().GetBracingVoidLabel(2)->selected());
  EXPECT_FALSE(Selection().GetBracingVoidLabel(3)->selected());
}

}  // namespace

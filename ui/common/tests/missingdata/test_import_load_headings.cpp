// The import of load headings from another database folder's beam/column
// library: marks and row colours, the copies, the rename check, Cancel.
#include <QTemporaryDir>

#include "UpdateMaterialDataTestSupport.h"
#include "VeskCellGrid.h"
#include "VeskCompCommonDataCollection.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompImportLoadHeadingsData.h"
#include "VeskMessages.h"
#include "WidgetTestApp.h"

namespace {

using namespace update_material_test;

// Each test starts with a destination library holding "DL" and "Floor live" at a strength dead
// load of 1.2, and a source library saved to another folder with its headings at 1.5, so the
// factor tells which library a heading came from. Open() gives the form a scripted rename dialog:
// it takes its replies from answers and records the proposed names in asked. A test then loads the
// source folder, sets marks or selects a row, clicks a button, and reads the result back from the
// destination and the headless message log.
class ImportLoadHeadingsTest : public UpdateMaterialDataTest {
 protected:
  void SetUp() override {
    UpdateMaterialDataTest::SetUp();
    WidgetTestApp();
    // The message log outlives a single test, and the tests compare its whole list, so a message
    // left by an earlier one would fail them.
    VeskHeadlessMessages().clear();
    ASSERT_TRUE(destinationFolder.isValid() && sourceFolder.isValid());
    settings.setDataBaseSystemPath(destinationFolder.path() + QLatin1Char('/'));
    comp->setCommonDataCollection(std::make_unique<VeskCompCommonDataCollectionClass>(comp));
    // Fetched after the new collection is installed, because the pointer refers into that
    // collection and does not own it.
    destination = comp->compCommonDataCollection()->LCFactorsCollection();
    for (const char* name : {"DL", "Floor live"}) Add(destination, name, 1.2);
    // The source folder's library: "dl" (DL in other case), "Roof live", "Wind".
    VeskCompCommonDataCollectionClass source(nullptr);
    for (const char* name : {"dl", "Roof live", "Wind"}) Add(source.LCFactorsCollection(), name, 1.5);
    // The source object ends with SetUp, so the tests reach its headings through this file when
    // they call LoadSource with the folder.
    source.SaveToFile(sourceFolder.path() + QStringLiteral("/VeskCompCommonData.3dta"), nullptr);
  }
  void TearDown() override { VeskHeadlessMessages().clear(); }
  static void Add(VeskCompLCFactorsCollectionClass* c, const char* name, double dead) {
    VeskCompLoadCombinationFactorsClass* h = c->CreateAndAddLoadCombinationFactors();
    h->setName(QString::fromLatin1(name));
    h->lSStrength()->setDeadLoad(dead);
  }
  std::unique_ptr<TFormVeskCompImportLoadHeadingsData> Open() {
    auto d = std::make_unique<TFormVeskCompImportLoadHeadingsData>();
    d->InitialiseData(nullptr, job.get(), &settings);
    // Answers the rename dialog with the texts in turn; empty is Cancel.
    d->askName = [this](const QString& proposed, const std::function<bool(const QString&)>& accept) {
      // Recorded before any answer is tried, so asked counts the dialogs opened, not the names
      // typed into them.
      asked << proposed;
      while (!answers.isEmpty()) {
        const QString a = answers.takeFirst();
        if (a.isEmpty()) return QString();
        // accept gets the text untrimmed, so it can refuse a blank name itself; the blanks are cut
        // off the name handed back.
        if (accept(a)) return a.trimmed();
      }
      // When the answers run out the dialog counts as cancelled, so a refused name cannot keep the
      // loop going.
      return QString();
    };
    return d;
  }
  // Gives the grid row counted from 0, while the collection counts from 1. The comparison respects
  // case, so "dl" does not find "DL"; an absent name gives -1.
  static int SourceRow(TFormVeskCompImportLoadHeadingsData& d, const char* name) {
    for (int r = 0; r < d.p_SourceDataCollection->LCFactorsCollection()->numberOfLoadCombinationFactors(); ++r)
      if (d.p_SourceDataCollection->LCFactorsCollection()->GetLoadCombinationFactors(r + 1)->name() ==
          QLatin1String(name))
        return r;
    return -1;
  }
  // Marks only the named source headings.
  static void MarkOnly(TFormVeskCompImportLoadHeadingsData& d, std::initializer_list<const char*> names) {
    // Loading marks every heading, so the marks are cleared before the named ones are set. The
    // names must exist in the source, as SourceRow's -1 is passed on unchecked.
    d.SetImportMarks(false);
    for (const char* n : names) d.SetImportMark(SourceRow(d, n), true);
  }
  QStringList Names() const {
    QStringList names;
    for (int i = 1; i <= destination->numberOfLoadCombinationFactors(); ++i)
      names << destination->GetLoadCombinationFactors(i)->name();
    return names;
  }

  QTemporaryDir destinationFolder, sourceFolder;
  VeskCompLCFactorsCollectionClass* destination = nullptr;
  QStringList answers, asked;
};

TEST_F(ImportLoadHeadingsTest, BeforeASourceNothingCopiesAndAfterLoadingEveryHeadingIsMarkedAndColoured) {
  auto d = Open();
  EXPECT_FALSE(d->btnCopyAll->isEnabled());
  EXPECT_FALSE(d->btnCopyToNew->isEnabled());
  EXPECT_TRUE(d->StringGridSource->IsPlaceholderRow(0));
  d->LoadSource(sourceFolder.path());
  ASSERT_GE(SourceRow(*d, "Wind"), 0);
  EXPECT_EQ(d->p_SourceDataCollection->LCFactorsCollection()->numberOfLoadCombinationFactorsToImport(),
            d->p_SourceDataCollection->LCFactorsCollection()->numberOfLoadCombinationFactors());
  EXPECT_TRUE(d->btnCopyAll->isEnabled());
  // "dl" is DL of the destination: window colour; new names yellow; unmarked grey.
  EXPECT_EQ(d->SourceRowColor(SourceRow(*d, "dl")), d->palette().color(QPalette::Base));
  EXPECT_EQ(d->SourceRowColor(SourceRow(*d, "Wind")), QColor(Qt::yellow));
  // "Wind" is still a new name here, so the grey below shows that a missing mark takes precedence
  // over yellow.
  d->SetImportMark(SourceRow(*d, "Wind"), false);
  EXPECT_EQ(d->SourceRowColor(SourceRow(*d, "Wind")), QColor(128, 128, 128));
}

TEST_F(ImportLoadHeadingsTest, CopyAllAsksOnceForAnExistingNameInAnyCaseAndRefusesTheSameNameAgain) {
  auto d = Open();
  d->LoadSource(sourceFolder.path());
  MarkOnly(*d, {"dl", "Roof live", "Wind"});
  // "DL" is refused as taken, the blank as no heading, and "DL source" is accepted: two messages
  // within one dialog.
  answers = {QStringLiteral("DL"), QStringLiteral(" "), QStringLiteral("DL source")};
  d->btnCopyAll->click();
  EXPECT_EQ(asked, QStringList{QStringLiteral("dl")});
  EXPECT_EQ(VeskHeadlessMessages().dialogs(),
            (QStringList{"The heading 'DL' already exists in the list.", "No heading has been entered"}));
  // The order counts too: the renamed copy comes after the two headings that needed no question.
  EXPECT_EQ(Names(), (QStringList{"DL", "Floor live", "Roof live", "Wind", "DL source"}));
  // Copies carry the source's factors; the library never holds "DL" and "dl".
  EXPECT_DOUBLE_EQ(destination->GetLoadCombinationFactorsByName(QStringLiteral("Wind"))->lSStrength()->deadLoad(), 1.5);
  EXPECT_DOUBLE_EQ(destination->GetLoadCombinationFactorsByName(QStringLiteral("DL"))->lSStrength()->deadLoad(), 1.2);
}

TEST_F(ImportLoadHeadingsTest, OverwriteAllTakesTheSourceFactorsIntoTheHeadingOfOtherCaseAndCancelPutsAllBack) {
  auto d = Open();
  d->LoadSource(sourceFolder.path());
  MarkOnly(*d, {"dl", "Wind"});
  d->btnCopyAndOverwriteAll->click();
  EXPECT_TRUE(asked.isEmpty());
  // "dl" matches "DL" whatever the case, and the heading keeps the destination's spelling; "Wind"
  // has no match and is added.
  EXPECT_EQ(Names(), (QStringList{"DL", "Floor live", "Wind"}));
  EXPECT_DOUBLE_EQ(destination->GetLoadCombinationFactors(1)->lSStrength()->deadLoad(), 1.5);
  // The copy has already changed the library, so Cancel must both remove "Wind" and bring the
  // factor back from 1.5 to 1.2. The names alone would not show the second. It must also restore
  // the same collection object, which destination still points to.
  d->btnCancel->click();
  EXPECT_EQ(Names(), (QStringList{"DL", "Floor live"}));
  EXPECT_DOUBLE_EQ(destination->GetLoadCombinationFactors(1)->lSStrength()->deadLoad(), 1.2);
}

TEST_F(ImportLoadHeadingsTest, CopyToNewOfAHeadingBothHoldIsRefusedUnderItsOwnNameAndCancelSkipsIt) {
  auto d = Open();
  d->LoadSource(sourceFolder.path());
  d->StringGridSource->SelectCell(SourceRow(*d, "dl"), 1);
  ASSERT_TRUE(d->btnCopyToNew->isEnabled());
  EXPECT_TRUE(d->btnCopyAndOverwrite->isEnabled());
  answers = {QStringLiteral("dl"), QString()};
  d->btnCopyToNew->click();
  EXPECT_EQ(VeskHeadlessMessages().dialogs(), QStringList{QStringLiteral("The heading 'dl' already exists in the list.")});
  // The source's other headings are not copied either, so this button goes by the selected row.
  EXPECT_EQ(Names(), (QStringList{"DL", "Floor live"}));
  d->btnOK->click();
  EXPECT_EQ(d->result(), QDialog::Accepted);
}

}  // namespace

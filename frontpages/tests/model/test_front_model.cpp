// The job's front pages: linking the saved names to the library, keeping
// the names a library lacks, the certification date in the file, the page
// variables and the data sources the pages read.
#include <gtest/gtest.h>

#include <QDate>

#include "FrontPagesTestSupport.h"
#include "VeskJob.h"
#include "VeskSystemData.h"
#include "ZuviVeduvCommonDataCollection.h"
#include "ZuviVeduvModel.h"

namespace {
// Builds front-page models in memory and checks how the saved names, the library's Include flags
// and the printed lists stay in step. A saved entry holds a name; FixUp matches it against the
// library, and the lists and data sources then show the entries that were found. The tests
// therefore set the library and the names first, call FixUp, and read the results after it.
// Writing, templates and undo streams are then used to carry the same choices into another model
// or back into this one.
class FrontModel : public ::testing::Test {
 protected:
  void SetUp() override { RegisterFrontPagesTestClasses(); }
};

// Two codes, one note and one page, made anew on each call, so two models filled from it share no
// entries and must match by name, not by address. The caller owns the result and passes it on to
// the model.
std::unique_ptr<ZuviVeduvCommonDataCollectionClass> Library(ZuviVeduvModelClass* model) {
  auto library = std::make_unique<ZuviVeduvCommonDataCollectionClass>(model);
  ZuviVeduvCodeClass* code = library->CreateAndAddCode();
  code->setName(QStringLiteral("AS 1720.1"));
  code->setDescription(QStringLiteral("Timber structures"));
  library->CreateAndAddCode()->setName(QStringLiteral("AS 4100"));
  ZuviVeduvNoteClass* note = library->CreateAndAddFrontNote();
  note->setName(QStringLiteral("General"));
  note->CreateAndAddNoteLine()->setDescription(QStringLiteral("Check fixings"));
  library->CreateAndAddPage()->setName(QStringLiteral("Cover"));
  return library;
}

TEST_F(FrontModel, SavedNamesLinkToTheLibraryIgnoringCaseAndFeedTheLists) {
  ZuviVeduvModelClass model(nullptr);
  model.setCommonDataCollection(Library(&model));
  model.CreateAndAddSaveCode()->setName(QStringLiteral("as 1720.1"));
  model.CreateAndAddSaveNote()->setName(QStringLiteral("General"));
  model.CreateAndAddSaveSTDForm()->setName(QStringLiteral("COVER"));
  // FixUp needs both the library and the names in place. It ignores case: "as 1720.1" sets Include
  // on the library's "AS 1720.1" and "COVER" finds "Cover", while "AS 4100", which nobody saved,
  // stays off.
  model.FixUp();
  ASSERT_EQ(model.numberOfCodes(), 1);
  EXPECT_TRUE(model.GetCode(1)->include());
  EXPECT_FALSE(model.library()->GetCodeByName(QStringLiteral("AS 4100"))->include());
  EXPECT_EQ(model.numberOfPages(), 1);
  EXPECT_TRUE(model.MissingCodeNames().isEmpty());
  // Sources count from one, but the rows and columns of GetData count from zero, so GetData(0, 0)
  // is the first cell.
  ZuviVeduvDataSource* codes = model.GetDataSource(1);
  ASSERT_TRUE(codes);
  EXPECT_EQ(codes->name(), QStringLiteral("CODES"));
  EXPECT_EQ(codes->GetData(0, 0), QStringLiteral("AS 1720.1 : Timber structures"));
  ZuviVeduvDataSource* notes = model.GetDataSource(4);
  // The "1." comes from the source: the note line itself holds just "Check fixings".
  EXPECT_EQ(notes->GetData(0, 0), QStringLiteral("General~CRS~1.Check fixings~CRE~"));

  // Including a code already saved under another case keeps one entry, named as in the library.
  ZuviVeduvCodeClass* code = model.library()->GetCodeByName(QStringLiteral("AS 1720.1"));
  model.UpdateSaveCode(code);
  ASSERT_EQ(model.numberOfSaveCodes(), 1);
  EXPECT_EQ(model.GetSaveCode(1)->name(), QStringLiteral("AS 1720.1"));
  code->setInclude(false);
  // The same call adds or removes according to Include. With the flag off the saved entry goes and
  // the printed list follows, with no FixUp in between.
  model.UpdateSaveCode(code);
  EXPECT_EQ(model.numberOfSaveCodes(), 0);
  EXPECT_EQ(model.numberOfCodes(), 0);
}

TEST_F(FrontModel, AModelOpenedWithoutItsLibraryKeepsItsChoicesAndRelinksThem) {
  ZuviVeduvModelClass model(nullptr);
  model.CreateAndAddSaveCode()->setName(QStringLiteral("AS 1720.1"));
  model.CreateAndAddSaveNote()->setName(QStringLiteral("General"));
  model.CreateAndAddSaveSTDForm()->setName(QStringLiteral("Cover"));
  model.FixUp();  // no library at all
  // The saved list and the printed list part here. The saved one is what gets written, so it must
  // keep names that have no library entry; the printed one holds linked entries.
  EXPECT_EQ(model.numberOfSaveCodes(), 1) << "a save now must not drop the job's codes";
  EXPECT_EQ(model.numberOfSaveNotes(), 1);
  EXPECT_EQ(model.numberOfSaveSTDForms(), 1);
  EXPECT_EQ(model.numberOfCodes(), 0) << "a missing code is not printed";
  EXPECT_EQ(model.MissingCodeNames(), QStringList{QStringLiteral("AS 1720.1")});
  EXPECT_EQ(model.GetDataSource(1)->rowCount(), 0);

  auto back = ReadBack<ZuviVeduvModelClass>(model);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->numberOfSaveCodes(), 1);
  // Another library that lacks the note.
  auto other = std::make_unique<ZuviVeduvCommonDataCollectionClass>(back.get());
  other->CreateAndAddCode()->setName(QStringLiteral("AS 1720.1"));
  back->setCommonDataCollection(std::move(other));
  // Changing the library is followed by FixUp, as the links and the missing names are checked
  // against the new entries. "General" remains saved, so a later library that has it can link it
  // again.
  back->FixUp();
  EXPECT_EQ(back->numberOfCodes(), 1) << "linked again once the library has it";
  EXPECT_TRUE(back->MissingCodeNames().isEmpty());
  EXPECT_EQ(back->MissingNoteNames(), QStringList{QStringLiteral("General")});
  EXPECT_EQ(back->numberOfSaveNotes(), 1);
}

TEST_F(FrontModel, TheCertificationDateSurvivesSavingAndEmptyTextsWriteNothing) {
  ZuviVeduvModelClass model(nullptr);
  const QString plain = ToXML(model);
  EXPECT_FALSE(plain.contains(QStringLiteral("ComputationType")));
  EXPECT_FALSE(plain.contains(QStringLiteral("CertifiedBy")));
  // The ampersand has to be escaped in the XML and turned back on reading.
  model.setComputationType(QStringLiteral("Roof & floor"));
  model.setCertifiedBy(QStringLiteral("J. Smith"));
  const TDateTime certified = QDateToDateTime(QDate(2024, 3, 5));
  model.setCertificationDate(certified);
  auto back = ReadBack<ZuviVeduvModelClass>(model);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->computationType(), QStringLiteral("Roof & floor"));
  EXPECT_EQ(back->certifiedBy(), QStringLiteral("J. Smith"));
  // Dates are counts of days, 45356 for this one. The tolerance is under a tenth of a second, so a
  // neighbouring day fails.
  EXPECT_NEAR(back->certificationDate(), certified, 1e-6) << "not the day of reading";
}

TEST_F(FrontModel, PageVariablesTakeTheJobAndSettingsWithDatesWrittenDayFirst) {
  ZuviVeduvModelClass model(nullptr);
  VeskSystemDataClass settings{nullptr};
  VeskJobClass job(nullptr);
  job.setRefNo(QStringLiteral("J123"));
  job.setBrief(QStringLiteral("Two storey house"));
  // Zero and negative numbers both mean no date. For the real date a month-first format would give
  // 03/05/2024.
  struct Case {
    TDateTime date;
    const char* text;
  } cases[] = {{QDateToDateTime(QDate(2024, 3, 5)), "05/03/2024"}, {0, "Unknown"}, {-3, "Unknown"}};
  for (const Case& c : cases) {
    // Set directly in the data, so the setter has no part in what happens to 0 and -3.
    // UpdateRootVarData must run again after each change, because the variable is read afterwards.
    model.frontData.CertificationDate = c.date;
    model.UpdateRootVarData(&settings, &job);
    EXPECT_EQ(model.rootVariable()->GetValue(QStringLiteral("CertificationDate")).toString(),
              QString::fromLatin1(c.text));
  }
  EXPECT_EQ(model.rootVariable()->GetValue(QStringLiteral("ReferenceNumber")).toString(), QStringLiteral("J123"));
  EXPECT_EQ(model.rootVariable()->GetValue(QStringLiteral("Brief")).toString(), QStringLiteral("Two storey house"));
  EXPECT_TRUE(model.rootVariable()->FindChildPath(QStringLiteral("Client.Email")));
  EXPECT_EQ(model.rootVariable()->FindChild(QStringLiteral("CompType"))->Description,
            QStringLiteral("Type of Computations"));
}

TEST_F(FrontModel, ATemplateCarriesTheChoicesTheLibraryHas) {
  ZuviVeduvModelClass model(nullptr);
  model.setCommonDataCollection(Library(&model));
  model.CreateAndAddSaveCode()->setName(QStringLiteral("AS 4100"));
  model.CreateAndAddDocumentCert()->setReference(QStringLiteral("D1"));
  model.setCertifiedBy(QStringLiteral("J. Smith"));
  model.FixUp();
  ZuviVeduvTemplateClass* item = model.library()->CreateAndAddTemplate();
  model.UpdateTemplateData(item);
  // Added by hand once the template is filled, so it holds two codes. The receiving model takes
  // just the one its library has, unlike an opened job, which keeps unknown names.
  item->CreateAndAddCode()->setName(QStringLiteral("NZS 3604"));  // not in the library
  ZuviVeduvModelClass other(nullptr);
  other.setCommonDataCollection(Library(&other));
  other.UpdateFromTemplateData(item);
  ASSERT_EQ(other.numberOfSaveCodes(), 1);
  EXPECT_EQ(other.GetSaveCode(1)->name(), QStringLiteral("AS 4100"));
  EXPECT_EQ(other.numberOfDocumentsCert(), 1);
  EXPECT_EQ(other.certifiedBy(), QStringLiteral("J. Smith"));
}
}  // namespace

// An editor's undo of a saved list: the list comes back in its old order and
// the library's Include flags follow it; a stream of another list restores
// nothing into this one.
TEST_F(FrontModel, UndoOfASavedListRestoresItsOrderAndRelinksTheLibrary) {
  ZuviVeduvModelClass model(nullptr);
  model.setCommonDataCollection(Library(&model));
  // The reverse of the library's order, so a list rebuilt from the library would fail the order
  // checks below.
  model.CreateAndAddSaveCode()->setName(QStringLiteral("AS 4100"));
  model.CreateAndAddSaveCode()->setName(QStringLiteral("AS 1720.1"));
  model.CreateAndAddDocumentCert();
  model.FixUp();
  VeskMemoryStream codes;
  model.SaveItUndoRedoSaveCode(codes);
  VeskMemoryStream documents;
  model.SaveItUndoRedoDocumentCert(documents);

  // The edit: one code taken out.
  model.RemoveSaveCode(model.GetSaveCode(1));
  model.FixUp();
  ASSERT_FALSE(model.library()->GetCodeByName(QStringLiteral("AS 4100"))->include());

  // The restore has to read the stream from its start and relink the library by itself: the test
  // neither rewinds nor calls FixUp.
  model.RestoreItUndoRedoSaveCode(codes);
  ASSERT_EQ(model.numberOfSaveCodes(), 2);
  EXPECT_EQ(model.GetSaveCode(1)->name(), QStringLiteral("AS 4100"));
  EXPECT_EQ(model.GetSaveCode(2)->name(), QStringLiteral("AS 1720.1"));
  EXPECT_TRUE(model.library()->GetCodeByName(QStringLiteral("AS 4100"))->include());
  EXPECT_EQ(model.numberOfCodes(), 2);

  model.RestoreItUndoRedoSaveNote(codes);  // the wrong list's stream
  EXPECT_EQ(model.numberOfSaveNotes(), 0);
  EXPECT_EQ(model.numberOfSaveCodes(), 2) << "the codes stay where they are";
  // Emptying the list first makes the count of one prove the restore. The document has no texts,
  // so a blank entry must come back too.
  model.RemoveDocumentCert(model.GetDocumentCert(1));
  model.RestoreItUndoRedoDocumentCert(documents);
  EXPECT_EQ(model.numberOfDocumentsCert(), 1);
}

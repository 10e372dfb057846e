// Library items and the page data sources: the rows the lists of codes,
// notes and documents give page tables, pasting notes and templates, and
// what the items write.
#include <gtest/gtest.h>

#include "FrontPagesTestSupport.h"
#include "ZuviVeduvCode.h"
#include "ZuviVeduvDataSource.h"
#include "ZuviVeduvDocument.h"
#include "ZuviVeduvNote.h"
#include "ZuviVeduvPageVariable.h"
#include "ZuviVeduvTemplate.h"

namespace {
// These tests check the text that the list sources hand to page tables, the pasting of notes and
// templates, and the XML that items write and read back. TestChoices plays the job: a test fills
// its lists and root variable, passes its address to a list source, and reads cells with GetData.
// The sources for notes and documents build their table in Update, so a change to the choices
// calls for another Update before the cells are read. Table rows and columns count from 0, while
// items and note lines count from 1.
class LibraryItems : public ::testing::Test {
 protected:
  void SetUp() override { RegisterFrontPagesTestClasses(); }
};

// The choices of a job, as the front model holds them.
class TestChoices : public VeskObjectClass, public IZuviVeduvFrontChoices {
 public:
  // The choices have no parent object, and the root variable starts without values; the tests set
  // those they need.
  TestChoices() : VeskObjectClass(nullptr), root(QStringLiteral("FrontPageData")) {}
  int numberOfCodes() const override { return codes.count(); }
  // The index goes to the owning list unchanged, as in the other getters, so the list decides how
  // positions count and what an index out of range gives.
  ZuviVeduvCodeClass* GetCode(int i) const override { return codes.GetItem(i); }
  int numberOfNotes() const override { return notes.count(); }
  ZuviVeduvNoteClass* GetNote(int i) const override { return notes.GetItem(i); }
  int numberOfDocumentsCert() const override { return certs.count(); }
  ZuviVeduvDocumentCertClass* GetDocumentCert(int i) const override { return certs.GetItem(i); }
  int numberOfDocumentsUsed() const override { return used.count(); }
  ZuviVeduvDocumentUsedClass* GetDocumentUsed(int i) const override { return used.GetItem(i); }
  // A fixed text, which comes back as the first row of the list of documents to certify.
  QString computationType() const override { return QStringLiteral("Roof framing"); }
  // The interface asks for a writable variable from a const method. Casting the const away is
  // valid because root is an ordinary member and the tests create their TestChoices objects
  // non-const.
  ZuviVeduvPageVariableClass* rootVariable() const override { return const_cast<ZuviVeduvPageVariableClass*>(&root); }

  // Adds a note with one line per text, keeping empty texts as lines so that the numbering can be
  // tested. The list owns the note; the pointer returned is good as long as the note stays in it.
  ZuviVeduvNoteClass* AddNote(const QString& name, const QStringList& lines) {
    ZuviVeduvNoteClass* note = notes.Add(std::make_unique<ZuviVeduvNoteClass>(nullptr));
    note->setName(name);
    for (const QString& l : lines) note->CreateAndAddNoteLine()->setDescription(l);
    return note;
  }
  ZuviVeduvPageVariableClass root;
  // The lists own their items and are public so that tests can add to them directly. List sources
  // hold the address of the model, so the model is declared before them and destroyed after them.
  VeskOwningList<ZuviVeduvCodeClass> codes;
  VeskOwningList<ZuviVeduvNoteClass> notes;
  VeskOwningList<ZuviVeduvDocumentCertClass> certs;
  VeskOwningList<ZuviVeduvDocumentUsedClass> used;
};

TEST_F(LibraryItems, TheListsOfCodesAndNotesReadTheChosenItems) {
  TestChoices model;
  ZuviVeduvCodeClass* code = model.codes.Add(std::make_unique<ZuviVeduvCodeClass>(nullptr));
  code->setName(QStringLiteral("AS 1720.1"));
  code->setDescription(QStringLiteral("Timber structures"));
  ZuviVeduvListOfCodes codes(&model);
  EXPECT_EQ(codes.name(), QStringLiteral("CODES"));
  EXPECT_EQ(codes.rowCount(), 1);
  // No Update is called for the codes: the cell is put together from the chosen item as name,
  // colon and description. A row past the end gives an empty text.
  EXPECT_EQ(codes.GetData(0, 0), QStringLiteral("AS 1720.1 : Timber structures"));
  EXPECT_EQ(codes.GetData(1, 0), QString());

  model.AddNote(QStringLiteral("General"),
                {QStringLiteral("Check fixings"), QString(), QStringLiteral("  Paint all steel  ")});
  ZuviVeduvListOfNotes notes(&model);
  notes.Update();
  // The empty second line is skipped but keeps its number, so the lines print as 1 and 3 and still
  // match the note itself. Spaces around a text are trimmed, and each printed line stands between
  // its own pair of markers.
  EXPECT_EQ(notes.GetData(0, 0), QStringLiteral("General~CRS~1.Check fixings~CRE~~CRS~3.Paint all steel~CRE~"));
  // A note chosen after the last Update: its name, and no cell beyond the table is read.
  model.AddNote(QStringLiteral("Later"), {QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three"),
                                          QStringLiteral("four")});
  // The table was filled when there was one note, so row 1 lies outside it. The name is still
  // given from the model, without the four lines, until the next Update.
  EXPECT_EQ(notes.GetData(1, 0), QStringLiteral("Later"));
  EXPECT_EQ(notes.GetData(-1, 0), QString());

  // A source without a model behaves as an empty list instead of reading through the null pointer.
  ZuviVeduvListOfCodes loose(nullptr);
  EXPECT_EQ(loose.rowCount(), 0);
  EXPECT_EQ(loose.GetData(0, 0), QString());
}

TEST_F(LibraryItems, TheDocumentListsCarryTheirLabelsAndThePageRange) {
  TestChoices model;
  model.root.SetValue(QStringLiteral("ReferenceNumber"), QStringLiteral("J123"), true);
  model.root.SetValue(QStringLiteral("PrintDate"), QStringLiteral("01/02/2024"), true);
  ZuviVeduvDocumentCertClass* cert = model.certs.Add(std::make_unique<ZuviVeduvDocumentCertClass>(nullptr));
  cert->setName(QStringLiteral("Drawing A"));
  cert->setReference(QStringLiteral("D1"));
  cert->setDateEntered(QStringLiteral("2/2/24"));
  // The page range is added for a number above 1: "12" gives "p 1..12", a single page gives no
  // range, and a text that is no number is treated the same way.
  struct Case {
    const char* pages;
    const char* reference;
  } cases[] = {{"12", "Ref: J123, p 1..12"}, {"1", "Ref: J123"}, {"twelve", "Ref: J123"}};
  for (const Case& c : cases) {
    model.root.SetValue(QStringLiteral("TotalNumberOfPages"), QString::fromLatin1(c.pages), true);
    // A new list is made for each page count, and the option is set before Update because that is
    // where the cells are filled.
    ZuviVeduvListOfDocumentsToCertify list(&model);
    list.setShowPageCount(true);
    list.Update();
    // One document gives two rows: row 0 is the computation itself, with the job's reference and
    // print date, and the certified document follows in row 1.
    ASSERT_EQ(list.rowCount(), 2) << c.pages;
    EXPECT_EQ(list.GetData(0, 0), QStringLiteral("Roof framing"));
    EXPECT_EQ(list.GetData(0, 1), QString::fromLatin1(c.reference)) << c.pages;
    EXPECT_EQ(list.GetData(0, 2), QStringLiteral("Date: 01/02/2024"));
    EXPECT_EQ(list.GetData(1, 1), QStringLiteral("Ref: D1"));
    // The date typed "2/2/24" prints in the job's format, as the print date.
    EXPECT_EQ(list.GetData(1, 2), QStringLiteral("Date: 02/02/2024"));
    EXPECT_EQ(list.GetData(2, 0), QString()) << "outside the filled table";
    EXPECT_EQ(list.GetData(0, 3), QString());
  }
  ZuviVeduvDocumentUsedClass* used = model.used.Add(std::make_unique<ZuviVeduvDocumentUsedClass>(nullptr));
  used->setName(QStringLiteral("Survey"));
  used->setReference(QStringLiteral("R7"));
  used->setDateEntered(QStringLiteral("3/4/24"));
  ZuviVeduvDocumentUsedClass* undated = model.used.Add(std::make_unique<ZuviVeduvDocumentUsedClass>(nullptr));
  undated->setName(QStringLiteral("Site notes"));
  undated->setDateEntered(QStringLiteral("Spring 2024"));
  ZuviVeduvListOfDocumentsUsed list(&model);
  list.Update();
  // This list has no row for the computation, so row 0 is already the first document. Its labels
  // also differ, with a space before the colon: "Ref : " against "Ref: ".
  EXPECT_EQ(list.GetData(0, 0), QStringLiteral("Survey"));
  EXPECT_EQ(list.GetData(0, 1), QStringLiteral("Ref : R7"));
  // The typed 3/4/24 is padded and its year widened to 03/04/2024 for printing, while the stored
  // text is checked below to be unchanged.
  EXPECT_EQ(list.GetData(0, 2), QStringLiteral("Date : 03/04/2024"));
  // A text that reads as no date prints as typed; what is stored stays typed.
  EXPECT_EQ(list.GetData(1, 2), QStringLiteral("Date : Spring 2024"));
  EXPECT_EQ(used->dateEntered(), QStringLiteral("3/4/24"));
}

TEST_F(LibraryItems, PastingANoteKeepsTheTargetsExtraLinesAndATemplateAppends) {
  TestChoices model;
  ZuviVeduvNoteClass* two = model.AddNote(QStringLiteral("A"), {QStringLiteral("a1"), QStringLiteral("a2")});
  ZuviVeduvNoteClass* three =
      model.AddNote(QStringLiteral("B"), {QStringLiteral("b1"), QStringLiteral("b2"), QStringLiteral("b3")});
  // Lines are pasted by position: a1 and a2 replace the first two lines, and b3 stays because the
  // source has no third line to put there.
  two->PastePropertiesTo(three, false);
  ASSERT_EQ(three->numberOfNoteLines(), 3);
  EXPECT_EQ(three->GetNoteLine(1)->description(), QStringLiteral("a1"));
  EXPECT_EQ(three->GetNoteLine(3)->description(), QStringLiteral("b3"));

  ZuviVeduvTemplateClass from(nullptr), to(nullptr);
  from.CreateAndAddCode()->setName(QStringLiteral("AS 4100"));
  from.setCertifiedBy(QStringLiteral("J. Smith"));
  to.CreateAndAddCode()->setName(QStringLiteral("AS 3600"));
  // Unlike the copying of a whole library, pasting a template adds its codes after those already
  // there, so AS 3600 keeps position 1. A single value such as certifiedBy is overwritten instead.
  from.PastePropertiesTo(&to, false);
  ASSERT_EQ(to.numberOfCodes(), 2);
  EXPECT_EQ(to.GetCode(1)->name(), QStringLiteral("AS 3600"));
  EXPECT_EQ(to.GetCode(2)->name(), QStringLiteral("AS 4100"));
  EXPECT_EQ(to.certifiedBy(), QStringLiteral("J. Smith"));
}

TEST_F(LibraryItems, WhatTheItemsWriteAndReadBack) {
  ZuviVeduvCodeClass bare(nullptr);
  bare.setName(QStringLiteral("AS 1170"));
  // An empty description is left out of the XML altogether, whereas a document writes its empty
  // reference and date as empty attributes. Both forms are part of what the files look like, so
  // neither should change unnoticed.
  EXPECT_FALSE(ToXML(bare).contains(QStringLiteral("Description")));
  ZuviVeduvDocumentCertClass document(nullptr);
  const QString xml = ToXML(document);
  EXPECT_TRUE(xml.contains(QStringLiteral("Reference=\"\"")));
  EXPECT_TRUE(xml.contains(QStringLiteral("DateEntered=\"\"")));

  ZuviVeduvTemplateClass item(nullptr);
  // The characters &, < and > have a meaning in XML, so the text comes back whole only if it is
  // escaped when written and restored when read.
  item.setComputationType(QStringLiteral("Beams & <lintels>"));
  // The two kinds of document get different references, so a reader that put one into the other's
  // list would be caught.
  item.CreateAndAddDocumentCert()->setReference(QStringLiteral("C1"));
  item.CreateAndAddDocumentUsed()->setReference(QStringLiteral("U1"));
  item.CreateAndAddPage()->setName(QStringLiteral("Cover"));
  auto back = ReadBack<ZuviVeduvTemplateClass>(item);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->computationType(), QStringLiteral("Beams & <lintels>"));
  // The counts are asserted first because the checks after them use the items at position 1
  // straight away.
  ASSERT_EQ(back->numberOfDocumentsCert(), 1);
  ASSERT_EQ(back->numberOfDocumentsUsed(), 1);
  EXPECT_EQ(back->GetDocumentCert(1)->reference(), QStringLiteral("C1"));
  EXPECT_EQ(back->GetDocumentUsed(1)->reference(), QStringLiteral("U1"));
  EXPECT_EQ(back->GetPage(1)->name(), QStringLiteral("Cover"));
}
}  // namespace

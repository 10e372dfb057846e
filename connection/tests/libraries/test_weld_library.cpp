// The weld library: its file, validation, user order and missing-name
// entries.
#include "ConnectionTestSupport.h"
#include "VeskExceptions.h"
#include "VeskJobFiles.h"
#include "VeskWeldCollection.h"
#include "WeldDataSet.h"

using namespace connection_test;

// Each row is validated twice: once with the last argument true, checking both the result and the
// message, and once with it false, checking only for silence. The tensile rows stand on both sides
// of each limit: 10 fails and 11 passes, 1000 passes and 1001 fails.
TEST(WeldValidation, LimitsIncludeWhatTheirMessagesSayAndTheFirstFailureWins) {
  RegisterConnectionClasses();
  struct Case {
    int tensile, minSize, maxSize;
    const char* message;  // empty: valid
  } cases[] = {
      {10, 2, 20, "The value for Tensile Stress must be greater than 10 and less or equal 1000."},
      {11, 2, 20, ""},
      {1000, 2, 20, ""},
      {1001, 2, 20, "The value for Tensile Stress must be greater than 10 and less or equal 1000."},
      {410, 8, 6, "The value for Maximum weld size must be greater than or equal to Minimum weld size."},
      {410, 1, 20, "The value for Minimum weld size must be greater than 1 and less or equal 20."},
      {410, 2, 21, "The value for Maximum weld size must be greater than 1 and less or equal 20."},
      {410, 21, 22, "The value for Minimum weld size must be greater than 1 and less or equal 20."},
  };
  for (const Case& c : cases) {
    // A new weld for each row keeps values of an earlier row from leaking into this one.
    VeskWeldClass weld(nullptr);
    weld.setTensileStress(c.tensile);
    weld.setMinSize(c.minSize);
    weld.setMaxSize(c.maxSize);
    const QString expected = QString::fromLatin1(c.message);
    // The message list outlives a call, so it is emptied before each validation; otherwise the
    // comparison below would also see older messages.
    VeskHeadlessMessages().clear();
    EXPECT_EQ(weld.ValidateAllData(nullptr, nullptr, true), expected.isEmpty()) << c.tensile << " " << c.minSize;
    // The whole list is compared, so a second message fails the test too. With sizes 21 and 22
    // both are over 20, yet only the minimum's message may appear; with 8 and 6 the order of the
    // two sizes is what gets reported.
    EXPECT_EQ(MessageTexts(), expected.isEmpty() ? QStringList() : QStringList{expected});
    VeskHeadlessMessages().clear();
    weld.ValidateAllData(nullptr, nullptr, false);
    EXPECT_TRUE(MessageTexts().isEmpty());
  }
}

TEST(WeldLibrary, NewWeldsGoToTheEndOfTheUsersOrderAndCopiesAreRenumbered) {
  RegisterConnectionClasses();
  VeskWeldCollectionClass library(nullptr);
  for (int i = 0; i < 5; ++i) library.CreateAndAddWeld();
  // Welds are counted from 1, so this is the second of the five just made.
  library.GetWeld(2)->setName(QStringLiteral("E41 FILLET"));
  library.GetWeld(2)->setCategory(wct_SP);
  EXPECT_EQ(library.CreateAndAddWeld()->sortNumber(), 6);
  EXPECT_EQ(library.GetWeldByName(QStringLiteral("e41 fillet")), library.GetWeld(2));
  // Weld 2 does carry this name when case is ignored; the answer is false because the weld passed
  // as second argument is left out of the search.
  EXPECT_FALSE(library.WeldNameAlreadyExists(QStringLiteral("E41 fillet"), library.GetWeld(2)));
  // Six welds exist by now, so 7 is one past the end and gives null instead of raising.
  EXPECT_EQ(library.GetWeld(7), nullptr);

  // A sort number that disagrees with position 1 makes a copied number visible: the target must
  // show 1 there, not 9.
  library.GetWeld(1)->setSortNumber(9);
  VeskWeldCollectionClass target(nullptr);
  // The target already holds a weld of its own. The count of 6 after the paste, not 7, shows that
  // the paste replaces the contents instead of adding to them.
  target.CreateAndAddWeld();
  library.CreateAndAddMatchMissingWeld(QStringLiteral("Old"));
  library.PastePropertiesTo(&target, true);
  ASSERT_EQ(target.numberOfWelds(), 6);
  EXPECT_EQ(target.GetWeld(1)->sortNumber(), 1);  // numbered by position, not copied
  EXPECT_EQ(target.GetWeld(2)->name(), QStringLiteral("E41 FILLET"));
  EXPECT_EQ(target.GetWeld(2)->category(), wct_SP);
  EXPECT_EQ(target.numberOfMatchMissingWelds(), 0);

  library.RemoveWeld(library.GetWeld(1));
  EXPECT_EQ(library.numberOfWelds(), 5);
  EXPECT_TRUE(library.modified());
}

TEST(WeldLibrary, MatchEntriesIgnoreCaseAndDoNotMarkTheLibrary) {
  RegisterConnectionClasses();
  VeskWeldCollectionClass library(nullptr);
  library.CreateAndAddMatchMissingWeld(QStringLiteral("E48 Butt"));
  // Clears the mark after setting up, so that the check of modified further down speaks only for
  // the lookups and the entry they add.
  library.ReSetModified();
  EXPECT_EQ(library.FindMatchMissingWeld(QStringLiteral("e48 BUTT"), false), library.GetMatchMissingWeld(1));
  EXPECT_EQ(library.FindMatchMissingWeld(QStringLiteral("other"), false), nullptr);
  // With true, a name that is not found gets a new entry, so the result can be used at once. The
  // count rises from 1 to 2, although the same lookup with false above added nothing.
  library.FindMatchMissingWeld(QStringLiteral("other"), true)->setReplName(QStringLiteral("E41"));
  EXPECT_EQ(library.numberOfMatchMissingWelds(), 2);
  EXPECT_FALSE(library.modified());

  WeldDataSetClass a(nullptr), b(nullptr);
  // A name of blanks alone counts as no name.
  a.setWeldName(QStringLiteral(" "));
  EXPECT_FALSE(a.isSet());
  a.setWeldName(QStringLiteral("E41"));
  b.setWeldName(QStringLiteral("e41"));
  EXPECT_TRUE(a.isSet() && a.IsSameAs(&b));
  EXPECT_FALSE(a.modified());
}

class WeldLibraryFile : public ConnectionFolderTest {};

TEST_F(WeldLibraryFile, WritesEveryAttributeOfAWeldAndKeepsMatchEntriesInOrder) {
  VeskWeldCollectionClass library(nullptr);
  VeskWeldClass* plain = library.CreateAndAddWeld();
  // Only the name is set, so the tag compared below shows the defaults of every other attribute.
  plain->setName(QStringLiteral("E41"));
  VeskWeldClass* butt = library.CreateAndAddWeld();
  butt->setName(QStringLiteral("E48 butt"));
  // The ampersand has to be escaped in XML and must come back as a single character.
  butt->setDescription(QStringLiteral("Full & strong"));
  butt->setTensileStress(480);
  butt->setStyle(wst_FSButt);
  butt->setCategory(wct_SP);
  butt->setMinSize(3);
  butt->setMaxSize(12);
  // These names are in no sorted order, with or without regard to case. Zeta read back first and
  // Mid last therefore shows that the order of entry was kept.
  for (const char* n : {"Zeta", "alpha", "Mid"}) library.CreateAndAddMatchMissingWeld(QString::fromLatin1(n));
  library.SaveCollection(folder, nullptr);

  const QString xml = XmlText(ReadFileBytes(folder + QStringLiteral("VeskWeld.3dta")));
  // Comparing the whole tag fixes the order of the attributes as well, and shows that defaults and
  // an empty description are written out.
  EXPECT_EQ(StartTag(xml, QStringLiteral("VeskWeldClass")),
            QStringLiteral("<VeskWeldClass Name=\"E41\" Description=\"\" TensileStress=\"410\" Style=\"wst_Fillet\" "
                           "MinSize=\"2\" MaxSize=\"20\" Category=\"wct_GP\" SortNumber=\"1\"/>"));
  EXPECT_TRUE(StartTag(xml, QStringLiteral("VeskWeldCollectionClass")).contains(QStringLiteral("VersionNumber=\"3064\"")));

  auto read = LoadWeldCollection(folder);
  ASSERT_EQ(read->numberOfWelds(), 2);
  const VeskWeldClass* w = read->GetWeld(2);
  EXPECT_EQ(w->description(), QStringLiteral("Full & strong"));
  EXPECT_EQ(w->tensileStress(), 480);
  EXPECT_EQ(w->style(), wst_FSButt);
  EXPECT_EQ(w->category(), wct_SP);
  EXPECT_EQ(w->minSize(), 3);
  EXPECT_EQ(w->maxSize(), 12);
  EXPECT_EQ(w->sortNumber(), 2);
  ASSERT_EQ(read->numberOfMatchMissingWelds(), 3);
  EXPECT_EQ(read->GetMatchMissingWeld(1)->origName(), QStringLiteral("Zeta"));
  EXPECT_EQ(read->GetMatchMissingWeld(3)->origName(), QStringLiteral("Mid"));
  EXPECT_FALSE(read->modified());
}

TEST_F(WeldLibraryFile, UnknownEnumeratorTextKeepsTheSafeDefault) {
  ASSERT_TRUE(WriteFileBytes(folder + QStringLiteral("VeskWeld.3dta"),
                             XmlBytes(QStringLiteral("<VeskWeldCollectionClass VersionNumber=\"3064\">"
                                                     "<VeskWeldClass Style=\"wst_Plug\" CATEGORY=\"wct_XX\"/>"
                                                     "</VeskWeldCollectionClass>"))));
  // Neither text names an enumerator. The weld is still loaded, with the same style and category
  // that a new weld has.
  auto read = LoadWeldCollection(folder);
  ASSERT_EQ(read->numberOfWelds(), 1);
  EXPECT_EQ(read->GetWeld(1)->style(), wst_Fillet);
  EXPECT_EQ(read->GetWeld(1)->category(), wct_GP);
}

TEST_F(WeldLibraryFile, AbsentFileIsEmptyAndADamagedOneRaisesAndStays) {
  // Nothing has been written to the folder yet; a library without a file loads as empty and tells
  // the user nothing.
  EXPECT_EQ(LoadWeldCollection(folder)->numberOfWelds(), 0);
  EXPECT_TRUE(MessageTexts().isEmpty());
  const QString file = folder + QStringLiteral("VeskWeld.3dta");
  // The text breaks off inside the second start tag, so it is not well-formed XML.
  const QByteArray damaged = XmlBytes(QStringLiteral("<VeskWeldCollectionClass VersionNumber=\"3064\"><VeskWeldClass"));
  ASSERT_TRUE(WriteFileBytes(file, damaged));
  EXPECT_THROW(LoadWeldCollection(folder), EJobFileReadError);
  ASSERT_EQ(MessageTexts().size(), 1);
  EXPECT_TRUE(MessageTexts().first().contains(file));
  // The failed load must leave the damaged bytes as they were, neither repaired nor replaced by an
  // empty library.
  EXPECT_EQ(ReadFileBytes(file), damaged);
}

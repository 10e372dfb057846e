// The client library: building it from the older ini file, its XML file,
// lookups and sorting.
#include "../../../core/tests/UnderFilePermissions.h"
#include "JobTestSupport.h"
#include "VeskClientCollection.h"

#include <unistd.h>

using namespace job_test;

namespace {

// Tests copy this file into their own database folder before loading, so a load that writes beside
// it leaves the shared test data as it was.
const QString OldFile = QStringLiteral(ZURI_TEST_DATA_DIR "/ZuviVeduvDataBase.dta");

class ClientCollectionTest : public JobFolderTest {
 protected:
  // The name is appended without a separator, so dataBase has to end with a slash.
  QString LibraryFile() const { return dataBase + QStringLiteral("VeskClientData.3dta"); }
};

// Records are numbered from 1 up to and including the count; index 0 gives null, which would be
// dereferenced here. The names keep the order of the list, so comparisons with this result check
// the order too.
QStringList NamesOf(const VeskClientCollectionClass& c, int kind) {
  QStringList names;
  for (int i = 1; i <= c.GetNumberOfClientData(kind); ++i) names << c.GetClientData(kind, i)->name();
  return names;
}

}  // namespace

TEST_F(ClientCollectionTest, BuiltOnceFromTheOlderFileAndWritten) {
  ASSERT_TRUE(QFile::copy(OldFile, dataBase + QStringLiteral("ZuviVeduvDataBase.dta")));
  // The last argument lets the load save what it built; the check for LibraryFile() below depends
  // on its being true.
  auto library = LoadClientCollection(dataBase, nullptr, true);
  // The expected order is not alphabetical, so a load that sorted the list would fail here.
  EXPECT_EQ(NamesOf(*library, cdt_Client),
            (QStringList{QStringLiteral("Smith Homes"), QStringLiteral("Acme 10"), QStringLiteral("Acme 2")}));
  EXPECT_EQ(NamesOf(*library, cdt_Architect), QStringList{QStringLiteral("Jones Design")});
  EXPECT_EQ(library->GetNumberOfClientData(cdt_Geologist), 0);
  EXPECT_EQ(NamesOf(*library, cdt_Builder), QStringList{QStringLiteral("BuildCo")});
  EXPECT_EQ(NamesOf(*library, cdt_BuildingSurveyor), QStringList{QStringLiteral("Survey Pty")});
  const VeskClientDataClass* smith = library->GetClientData(cdt_Client, 1);
  // The expected text is exactly 40 characters long and ends inside a word: the suburb is cut at
  // 40, not at a word boundary.
  EXPECT_EQ(smith->suburb(), QStringLiteral("A suburb name longer than forty characte"));
  EXPECT_EQ(smith->emailAddress(), QStringLiteral("sales@smith.example"));
  EXPECT_EQ(smith->addressMap(), QStringLiteral("12 A4"));
  // Comparing the addresses of the class information shows that the record itself is a
  // VeskBuilderClass, not merely a general record in the builder list.
  EXPECT_EQ(&library->GetClientData(cdt_Builder, 1)->ClassInfo(), &VeskBuilderClass::StaticClassInfo());
  ASSERT_TRUE(QFileInfo::exists(LibraryFile()));

  // The written library is read from now on, the older file no longer.
  QFile::remove(dataBase + QStringLiteral("ZuviVeduvDataBase.dta"));
  auto again = LoadClientCollection(dataBase, nullptr, true);
  EXPECT_EQ(NamesOf(*again, cdt_Client), NamesOf(*library, cdt_Client));
  EXPECT_EQ(again->GetClientData(cdt_Client, 1)->phone(), QStringLiteral("03 9999 0000"));
  EXPECT_EQ(NamesOf(*again, cdt_BuildingSurveyor), QStringList{QStringLiteral("Survey Pty")});
  // Records read from the library start unmarked for import; ResetImportFlag() then marks all
  // three clients, so the count goes from 0 to 3.
  EXPECT_EQ(again->GetNumberOfClientDataToImport(cdt_Client), 0);
  again->ResetImportFlag();
  EXPECT_EQ(again->GetNumberOfClientDataToImport(cdt_Client), 3);
}

TEST_F(ClientCollectionTest, ReadOnlyFolderIsNeverWritten) {
  ASSERT_TRUE(QFile::copy(OldFile, dataBase + QStringLiteral("ZuviVeduvDataBase.dta")));
  // The copy has to come first, as a read-only folder takes no new file. The load must still give
  // the three clients from memory when it cannot save them.
  SetReadOnly(dataBase, true);
  auto library = LoadClientCollection(dataBase, nullptr, true);
  EXPECT_EQ(library->GetNumberOfClientData(cdt_Client), 3);
  EXPECT_FALSE(QFileInfo::exists(LibraryFile()));
  // Without either file the library is empty; auto-save off writes nothing.
  SetReadOnly(dataBase, false);
  // Deleting a file needs write permission on its folder, hence the change back just before.
  QFile::remove(dataBase + QStringLiteral("ZuviVeduvDataBase.dta"));
  EXPECT_EQ(LoadClientCollection(dataBase, nullptr, false)->GetNumberOfClientData(cdt_Client), 0);
  EXPECT_FALSE(QFileInfo::exists(LibraryFile()));
}

TEST_F(ClientCollectionTest, AnyRecordClassReadsIntoItsList) {
  // A client record and a job site record both land in the client list, in the order of the file.
  // The user record is skipped without failing the load.
  ASSERT_TRUE(WriteXml(LibraryFile(),
                       QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n"
                                      "<VeskClientCollectionClass VersionNumber=\"3064\">"
                                      "<VeskClientClass Name=\"From a job\"/>"
                                      "<VeskJobDataClass Name=\"A site\"/>"
                                      "<VeskGeologistClass Name=\"Rocks\"/>"
                                      "<VeskUserDataClass Name=\"not a record\"/>"
                                      "</VeskClientCollectionClass>")));
  auto library = LoadClientCollection(dataBase, nullptr, true);
  EXPECT_EQ(NamesOf(*library, cdt_Client), (QStringList{QStringLiteral("From a job"), QStringLiteral("A site")}));
  EXPECT_EQ(NamesOf(*library, cdt_Geologist), QStringList{QStringLiteral("Rocks")});
}

TEST_F(ClientCollectionTest, ALibraryThatCannotBeReadIsReportedAndKept) {
  // The text breaks off inside a start tag, so no reader can take it as a complete document.
  const QByteArray damaged = "<VeskClientCollectionClass><VeskClientDataClass";
  ASSERT_TRUE(WriteBytes(LibraryFile(), damaged));
  EXPECT_THROW(LoadClientCollection(dataBase, nullptr, true), EVeskException);
  ASSERT_EQ(VeskHeadlessMessages().informations().size(), 1);
  EXPECT_TRUE(VeskHeadlessMessages().informations().at(0).contains(LibraryFile()));
  EXPECT_EQ(ReadBytes(LibraryFile()), damaged);
  // The second load fails for another reason, a file that may not be read, and has to throw as
  // well. The permissions come back before ReadBytes(), which must open the file itself.
  QFile::setPermissions(LibraryFile(), QFile::Permissions());
  UnderFilePermissions([&] { EXPECT_THROW(LoadClientCollection(dataBase, nullptr, true), EVeskException); });
  QFile::setPermissions(LibraryFile(), QFile::ReadOwner | QFile::WriteOwner);
  EXPECT_EQ(ReadBytes(LibraryFile()), damaged);
}

TEST_F(ClientCollectionTest, LookupsSortingAndRemoval) {
  VeskClientCollectionClass library(nullptr);
  // The names differ in letter case only (alpha, Alpha) or in a number of one or two digits (2,
  // 10), which the lookups and the sorting below tell apart.
  for (const char* n : {"Beta 10", "alpha", "Beta 2", "Alpha"})
    library.CreateAndAddClientData(cdt_Builder)->setName(QString::fromLatin1(n));
  VeskClientDataClass* surveyor = library.CreateAndAddClientData(cdt_BuildingSurveyor);
  surveyor->setName(QStringLiteral("Alpha"));
  // A kind the library does not have gives null on creating and on looking up; neither throws.
  EXPECT_EQ(library.CreateAndAddClientData(7), nullptr);
  EXPECT_EQ(library.GetClientData(7, 1), nullptr);
  EXPECT_EQ(library.GetClientData(cdt_Builder, 0), nullptr);

  // The lookup by name is exact in letter case: "alpha" finds the second builder although "Alpha"
  // is there too, and "ALPHA" finds nothing.
  EXPECT_EQ(library.GetClientDataByName(QStringLiteral("alpha"), cdt_Builder), library.GetClientData(cdt_Builder, 2));
  EXPECT_EQ(library.GetClientDataByName(QStringLiteral("ALPHA"), cdt_Builder), nullptr);
  // The record passed last is left out of the search, so a record may keep its own name. With null
  // the same name counts as taken.
  EXPECT_FALSE(library.ClientDataNameAlreadyExists(QStringLiteral("Alpha"), cdt_BuildingSurveyor, surveyor));
  EXPECT_TRUE(library.ClientDataNameAlreadyExists(QStringLiteral("Alpha"), cdt_BuildingSurveyor, nullptr));

  EXPECT_TRUE(library.SortClientList(1, cdt_Builder));
  EXPECT_EQ(library.GetClientData(cdt_Builder, 1)->name(), QStringLiteral("Beta 10"));  // other index: unchanged
  EXPECT_TRUE(library.SortClients(0));
  QStringList sorted = NamesOf(library, cdt_Builder);
  // Numbers in names sort by value: 2 comes before 10, where a plain text comparison would put
  // "Beta 10" first.
  EXPECT_EQ(sorted.mid(2), (QStringList{QStringLiteral("Beta 2"), QStringLiteral("Beta 10")}));
  // The order of "alpha" and "Alpha" between themselves is left open, so both are compared in
  // upper case.
  EXPECT_EQ(sorted.at(0).toUpper(), QStringLiteral("ALPHA"));
  EXPECT_EQ(sorted.at(1).toUpper(), QStringLiteral("ALPHA"));

  // After the sort the first builder is one of the two alphas. Removing it leaves three builders,
  // and the surveyor of the same name stays in its own list.
  library.RemoveClientData(cdt_Builder, library.GetClientData(cdt_Builder, 1));
  EXPECT_EQ(library.GetNumberOfClientData(cdt_Builder), 3);
  EXPECT_EQ(library.GetNumberOfClientData(cdt_BuildingSurveyor), 1);

  // A snapshot keeps each record in its kind.
  auto copy = library.Duplicate(nullptr);
  // Duplicate() returns an owner of a more general type. The cast pointer is valid only as long as
  // copy lives.
  auto* c = static_cast<VeskClientCollectionClass*>(copy.get());
  EXPECT_EQ(NamesOf(*c, cdt_Builder), NamesOf(library, cdt_Builder));
  EXPECT_EQ(NamesOf(*c, cdt_BuildingSurveyor), QStringList{QStringLiteral("Alpha")});
}

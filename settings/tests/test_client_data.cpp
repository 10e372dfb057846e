/*
 * Checks the contact records for clients, builders, architects and users. Values go in through
 * setters, which cut text to a fixed width and mark real changes, and are then followed through
 * attributes, XML, snapshots, pasting and the old text format. The import mark survives only in a
 * copy made by Duplicate; XML and pasting drop it.
 */
#include <gtest/gtest.h>

#include "../../core/tests/QtPrinters.h"
#include "VeskClientData.h"
#include "VeskLegacyIniFile.h"
#include "VeskReadObject.h"
#include "VeskXMLWriter.h"

namespace {

class ClientDataTest : public ::testing::Test {
 protected:
  // Runs once for the suite, so the classes are known before a test reads an object back from XML
  // or a stream.
  static void SetUpTestSuite() {
    RegisterCoreClasses();
    RegisterClientDataClasses();
  }
};

QStringList AttributeNames(VeskObjectClass& o) {
  VeskXMLAttributes a;
  o.SaveXMLAttributes(a);
  QStringList n;
  for (const auto& [k, v] : a.items()) n << k;
  return n;
}

TEST_F(ClientDataTest, TextsAreCutToTheirWidth) {
  VeskClientDataClass c(nullptr);
  const struct {
    void (VeskClientDataClass::*set)(const QString&);
    QString (VeskClientDataClass::*get)() const;
    // Lengths set and lengths expected back. State is tried at 8 and at 9 characters to fix the
    // exact limit: 8 fit whole, and the ninth is dropped.
    int given, kept;
  } cases[] = {
      {&VeskClientDataClass::setSuburb, &VeskClientDataClass::suburb, 45, 40},
      {&VeskClientDataClass::setState, &VeskClientDataClass::state, 8, 8},
      {&VeskClientDataClass::setState, &VeskClientDataClass::state, 9, 8},
      {&VeskClientDataClass::setEmailAddress, &VeskClientDataClass::emailAddress, 200, 128},
      {&VeskClientDataClass::setCompanyNumber, &VeskClientDataClass::companyNumber, 30, 25},
  };
  for (const auto& k : cases) {
    (c.*k.set)(QString(k.given, u'x'));
    EXPECT_EQ((c.*k.get)().size(), k.kept);
  }
}

TEST_F(ClientDataTest, SettersMarkModifiedOnlyOnAChange) {
  VeskClientDataClass c(nullptr);
  c.setEmailAddress(QStringLiteral("a@b.au"));
  c.ReSetModified();
  c.setEmailAddress(QStringLiteral("a@b.au"));
  EXPECT_FALSE(c.modified());
  // Only the case of one letter differs, and that counts as a change.
  c.setEmailAddress(QStringLiteral("A@b.au"));
  EXPECT_TRUE(c.modified());
  c.ReSetModified();
  c.setFax(QStringLiteral("02 1234"));
  EXPECT_TRUE(c.modified());

  VeskUserDataClass u(nullptr);
  u.setSortNumber(0);
  EXPECT_FALSE(u.modified());
  u.setSortNumber(3);
  EXPECT_TRUE(u.modified());
}

TEST_F(ClientDataTest, EveryTextIsWrittenEvenEmptyAndImportNever) {
  VeskBuilderClass b(nullptr);
  // The mark is switched on so that its absence from the list shows it is skipped, not merely left
  // out for being false.
  b.setImport(true);
  // Name is not listed because it is unset here; the user below has one, and there it comes first.
  EXPECT_EQ(AttributeNames(b), QStringList({"Address", "Address2", "Suburb", "State", "PostCode", "AddressMap", "Phone",
                                            "Fax", "Mobile", "EmailAddress", "CompanyName", "CompanyNumber"}));
  VeskUserDataClass u(nullptr);
  u.setName(QStringLiteral("Kim"));
  EXPECT_EQ(AttributeNames(u),
            QStringList({"Name", "Initials", "RegNumber", "Qualification", "SortNumber", "UniqueNumber"}));
}

TEST_F(ClientDataTest, RoundTripsThroughXmlAndSnapshot) {
  VeskArchitectClass a(nullptr);
  a.setName(QStringLiteral("Smith & \"Sons\""));
  a.setCompanyName(QStringLiteral("S&S <Pty>"));
  a.setSuburb(QStringLiteral("Fitzroy"));
  a.setPostCode(QStringLiteral("3065"));
  a.setImport(true);

  VeskXMLWriter w;
  w.StartDocument();
  a.SaveToXML(w);
  w.EndDocument();
  auto reader = ParseModelStream(w.ToUtf16LE(), nullptr, nullptr, nullptr, nullptr, QString());
  // The cast checks that the reader built an architect and not just a general client object.
  auto* back = dynamic_cast<VeskArchitectClass*>(reader->topObject());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->name(), a.name());
  EXPECT_EQ(back->companyName(), a.companyName());
  EXPECT_EQ(back->postCode(), QStringLiteral("3065"));
  EXPECT_FALSE(back->import());

  auto copy = a.Duplicate(nullptr);
  auto* c = dynamic_cast<VeskArchitectClass*>(copy.get());
  ASSERT_TRUE(c);
  EXPECT_EQ(c->suburb(), QStringLiteral("Fitzroy"));
  // Unlike the XML copy above, the duplicate keeps the import mark.
  EXPECT_TRUE(c->import());

  VeskMemoryStream s;
  a.SaveIt(s);
  // The client data record is the last in the stream, so its size leads back to its start, and the
  // error names VeskClientDataClass although the object is an architect. The cast keeps the
  // subtraction in signed numbers.
  s.Seek(s.size() - qsizetype(sizeof(VeskClientDataSaveDataType)));
  s.WriteInt32(3);
  try {
    VeskObjectClass::RestoreFromStream(s, nullptr, false);
    FAIL();
  } catch (const EDBBlobSize& e) {
    EXPECT_EQ(e.message(), QStringLiteral("VeskClientDataClass"));
  }
}

TEST_F(ClientDataTest, PasteClearAndOldFile) {
  VeskClientDataClass a(nullptr), b(nullptr);
  a.setName(QStringLiteral("A"));
  a.setCompanyNumber(QStringLiteral("ABN 1"));
  a.setMobile(QStringLiteral("0400"));
  a.setImport(true);
  a.PastePropertiesTo(&b, true);
  EXPECT_EQ(b.name(), QStringLiteral("A"));
  EXPECT_EQ(b.companyNumber(), QStringLiteral("ABN 1"));
  EXPECT_EQ(b.mobile(), QStringLiteral("0400"));
  EXPECT_FALSE(b.import());

  // Clearing empties the texts and the name but leaves the import mark on.
  a.ClearData();
  EXPECT_EQ(a.name(), QString());
  EXPECT_EQ(a.mobile(), QString());
  EXPECT_TRUE(a.import());

  // The old format uses other keys for some fields: Town fills the suburb, Map the address map and
  // email the e-mail address. The section heading itself becomes the client's name.
  // CompanyNumber=99 is there to show that the conversion takes no notice of that key.
  const TLegacyIniFile ini = TLegacyIniFile::FromText(QStringLiteral(
      "[Jones Builders]\nAddress=1 Main St\nTown=Ballarat\nMap=12 C4\nemail=j@x.au\nCompanyNumber=99\n"));
  VeskClientDataClass c(nullptr);
  c.SetPropertiesFromFile(ini, QStringLiteral("Jones Builders"));
  EXPECT_EQ(c.name(), QStringLiteral("Jones Builders"));
  EXPECT_EQ(c.suburb(), QStringLiteral("Ballarat"));
  EXPECT_EQ(c.addressMap(), QStringLiteral("12 C4"));
  EXPECT_EQ(c.emailAddress(), QStringLiteral("j@x.au"));
  EXPECT_EQ(c.companyNumber(), QString());  // not in the old file

  VeskUserDataClass u(nullptr), v(nullptr);
  u.setInitials(QStringLiteral("ABCDE"));
  u.setSortNumber(4);
  u.setUniqueNumber(8);
  u.PastePropertiesTo(&v, true);
  // Initials hold four characters, so ABCDE arrives as ABCD.
  EXPECT_EQ(v.initials(), QStringLiteral("ABCD"));
  // The sort number and the unique number stay with their own user: the source has 4 and 8, and
  // the target keeps 0 for both.
  EXPECT_EQ(v.sortNumber(), 0);
  EXPECT_EQ(v.uniqueNumber(), 0);
}

}  // namespace

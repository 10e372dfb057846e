/*
 * Checks how the common model carries front pages, deleted marks and schedules through reading,
 * writing, copying and pasting. The model finds its page collection by registered class name, so
 * each test calls RegisterPages before it makes or reads a model. On reading, the factory in the
 * class info makes the object for an XML tag, and its parent takes it over in RestoreObject; on
 * saving, the collection writes its pages as child objects.
 */
#include <gtest/gtest.h>

#include "ModelTestSupport.h"
#include "VeskXMLWriter.h"

// A front-page collection of the tests' own, registered under the name the
// common model looks for.
namespace {

// The smallest page that can be read and written: only the name and the report type are kept, and
// the image and picture methods do nothing.
class TestPageClass : public VeskObjectClass, public IVeskPage {
 public:
  static const VeskClassInfo& StaticClassInfo() {
    static const VeskClassInfo info{"TestPageClass", &VeskObjectClass::StaticClassInfo(),
                                    [](VeskObjectClass* p) -> VeskObjectClass* { return new TestPageClass(p); }};
    return info;
  }
  const VeskClassInfo& ClassInfo() const override { return StaticClassInfo(); }
  using VeskObjectClass::VeskObjectClass;
  void setReportType(ReportTypeSet value) override { reportType = value; }
  void ClearImages() override {}
  void FixUpImages() override {}
  QString pageName() const override { return name(); }
  QStringList PictureFiles() const override { return {}; }
  void FindMovedPictureFiles(const QString&) override {}
  void setPageName(const QString& value) override { setName(value); }
  void PastePageTo(IVeskPage*) override {}
  // The base adds its attributes first; ReportType is the one this class adds, and
  // RestoreAttribute must know it by the same name or the value is lost on reading.
  void SaveXMLAttributes(VeskXMLAttributes& a) override {
    VeskObjectClass::SaveXMLAttributes(a);
    a.AddInteger(QStringLiteral("ReportType"), reportType);
  }
  void RestoreAttribute(const QString& n, const QString& v) override {
    if (VeskSameText(n, u"ReportType"))
      reportType = ReportTypeSet(XMLTextToInteger(v));
    else
      VeskObjectClass::RestoreAttribute(n, v);
  }
  ReportTypeSet reportType = rt_None;
};

class TestPageCollectionClass : public VeskObjectClass, public IVeskPageCollection {
 public:
  static const VeskClassInfo& StaticClassInfo() {
    // This name, not the C++ one, is the tag in the file, so the XML in the tests must use it too.
    static const VeskClassInfo info{"ZuviVeduvPageCollectionClass", &VeskObjectClass::StaticClassInfo(),
                                    [](VeskObjectClass* p) -> VeskObjectClass* {
                                      return new TestPageCollectionClass(p);
                                    }};
    return info;
  }
  const VeskClassInfo& ClassInfo() const override { return StaticClassInfo(); }
  using VeskObjectClass::VeskObjectClass;
  int numberOfPages() const override { return pages.count(); }
  // Pages are counted from 1, as in the list behind them.
  IVeskPage* GetPage(int i) const override { return pages.GetItem(i); }
  bool PageNameAlreadyExists(const QString&, const IVeskPage*) const override { return false; }
  IVeskPage* CreateAndAddPage() override { return nullptr; }
  void RemovePage(IVeskPage*) override {}
  // Takes over the child only if it is a page. The cast comes before the release so that a child
  // of another class is still owned by the pointer and is destroyed on return; after the release
  // the list is the sole owner.
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override {
    if (auto* p = dynamic_cast<TestPageClass*>(child.get())) {
      child.release();
      pages.Add(std::unique_ptr<TestPageClass>(p));
    }
  }
  void SaveXMLObjects(VeskXMLWriter& w, VeskProgressClass* p) override {
    for (const auto& page : pages) page->SaveToXML(w);
    VeskObjectClass::SaveXMLObjects(w, p);
  }
  VeskOwningList<TestPageClass> pages;
};

// Later calls return at once, so each test can call this first and run alone or in any order.
void RegisterPages() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterModelTestClasses();
  VeskObjectClass::RegisterClass(TestPageClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(TestPageCollectionClass::StaticClassInfo());
}


TEST(CommonModelTest, PagesReadFromAFilePrintUnderTheModulesReportType) {
  RegisterPages();
  // The two pages carry different report types, 3 and 9, so finding rt_Foot on both shows that the
  // model sets its own type over what the file held.
  const QString xml = QStringLiteral(
      "<?xml version=\"1.0\" encoding=\"UTF-16\" standalone=\"yes\"?>\r\n"
      "<TestBeamModelClass VersionNumber=\"3064\"><ZuviVeduvPageCollectionClass>"
      "<TestPageClass ReportType=\"3\"/><TestPageClass ReportType=\"9\"/>"
      "</ZuviVeduvPageCollectionClass><TestBeamMemberClass MarkName=\"B1\" TemporaryDeleted=\"-1\"/>"
      "</TestBeamModelClass>");
  auto model = ReadBack<TestBeamModelClass>(Utf16(xml));
  ASSERT_TRUE(model);
  auto* pages = dynamic_cast<TestPageCollectionClass*>(model->pageCollection());
  ASSERT_TRUE(pages);
  ASSERT_EQ(pages->numberOfPages(), 2);
  EXPECT_EQ(pages->pages.GetItem(1)->reportType, rt_Foot);
  EXPECT_EQ(pages->pages.GetItem(2)->reportType, rt_Foot);
  // A deleted mark is read into the deleted list.
  EXPECT_EQ(model->numberOfMembers(), 0);
  EXPECT_EQ(model->numberOfDeletedMembers(), 1);
  // The pages are the first child of the written model.
  // The bytes end in one zero byte, not a zero character: read by their size.
  const QByteArray bytes = model->SaveToBytes();
  // Two bytes make one character, and the division drops the odd zero byte: n characters give 2n +
  // 1 bytes, and (2n + 1) / 2 is n again.
  const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
  // The only mark in this model is the deleted one, so finding its tag after the pages also shows
  // that deleted marks are written.
  EXPECT_LT(text.indexOf(u"<ZuviVeduvPageCollectionClass"), text.indexOf(u"<TestBeamMemberClass"));
}

// The collection must exist even when no page was ever added, both in a duplicate and in a model
// read from a root element without children.
TEST(CommonModelTest, AFileWithoutPagesLoadsWithAnEmptyCollection) {
  RegisterPages();
  auto original = NewBeamModel();
  original->Add("B1");
  auto copy = original->Duplicate(nullptr);
  // This pointer only borrows the model; copy owns it and must outlive it.
  auto* model = dynamic_cast<TestBeamModelClass*>(copy.get());
  ASSERT_TRUE(model && model->pageCollection());
  const QString xml = QStringLiteral(
      "<?xml version=\"1.0\" encoding=\"UTF-16\" standalone=\"yes\"?>\r\n"
      "<TestBeamModelClass VersionNumber=\"3064\"/>");
  auto loaded = ReadBack<TestBeamModelClass>(Utf16(xml));
  auto* pages = dynamic_cast<TestPageCollectionClass*>(loaded->pageCollection());
  ASSERT_TRUE(pages);
  EXPECT_EQ(pages->numberOfPages(), 0);
}

TEST(CommonModelTest, PastingCopiesSchedulesButNoMembers) {
  RegisterPages();
  auto source = NewBeamModel();
  source->Add("B1");
  source->GetMemberSchedule(2)->setCaptionSize("Size");
  auto target = NewBeamModel();
  target->Add("X");
  // The member and the extra schedule give the target content of its own, so the counts below show
  // that pasting replaces what was there and does not add to it.
  target->CreateAndAddMemberSchedule();
  source->PastePropertiesTo(target.get(), true);
  EXPECT_EQ(target->numberOfMembers(), 0);
  ASSERT_EQ(target->numberOfMemberSchedules(), 2);
  EXPECT_EQ(target->GetMemberSchedule(2)->captionSize(), "Size");
  // With no members left, the current mark has nothing to point at and must be null.
  EXPECT_EQ(target->currentMember(), nullptr);
}

}  // namespace

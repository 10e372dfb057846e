/*
 * Lets a test decide by mark name how a member's calculation ends, and see afterwards which
 * members were calculated and in what order. Both records are static, shared by all test members
 * and kept between tests, so a test has to clear them itself. NewBeamModel registers the classes
 * and makes the schedules, Add fills the model, and ReadBack turns saved bytes into a tree again.
 * Given as parent, the test job model supplies the services that members look for up their parent
 * links.
 */
#pragma once
// A small module model of the tests' own: a beam model whose members record
// how their calculation should end, registered under test names.
#include <QHash>

#include "VeskCommonModel.h"
#include "VeskInputCheck.h"
#include "VeskJobModelServices.h"
#include "VeskModelRegistration.h"
#include "VeskReadBaseModel.h"
#include "VeskReadObject.h"
#include "VeskRevision.h"

enum class TestOutcome { Pass, InputError, Raise };

class TestBeamMemberClass : public VeskMemberClass {
  VESK_CLASS(TestBeamMemberClass)
 public:
  // The default type is applied here because a virtual call inside the base constructor would not
  // reach the override below.
  explicit TestBeamMemberClass(VeskObjectClass* parent) : VeskMemberClass(parent) { ApplyDefaultMemberType(); }
  MemberTypeSet GetdefaultMemberType() const override { return mt_Comp; }
  void Calculate(bool full, bool validate, bool showErrors, VeskSystemDataClass* settings,
                 VeskProgressClass* progress) override {
    VeskMemberClass::Calculate(full, validate, showErrors, settings, progress);
    // Cleared after the base calculation, so the errors left are those of the chosen outcome.
    ClearInputErrors();
    // Noted before the outcome is played out, so a member that raises is listed too, and one
    // calculated twice appears twice.
    calculations.append(markName());
    // A mark without an entry passes. With InputError, "B1" registers "B1 has no load." and the
    // calculated flag is not set here.
    switch (outcome.value(markName(), TestOutcome::Pass)) {
      case TestOutcome::Raise:
        throw EVeskException(QStringLiteral("broken"));
      case TestOutcome::InputError:
        RegisterInputError(3, markName() + QStringLiteral(" has no load."));
        setCalculationStatus(cst_CalculationFailed);
        break;
      case TestOutcome::Pass:
        setCalculationStatus(cst_CalculationPass);
        setCalculated(true);
        break;
    }
  }
  static inline QHash<QString, TestOutcome> outcome;
  static inline QStringList calculations;
};

class TestBeamModelClass : public VeskCommonModelClass {
  VESK_CLASS(TestBeamModelClass)
 public:
  explicit TestBeamModelClass(VeskObjectClass* parent) : VeskCommonModelClass(parent) {
    SetModelName(QStringLiteral("Beam"));
  }
  bool useMemberList() const override { return true; }
  QString dataExtensionXML() const override { return QStringLiteral(".3TST"); }
  ReportTypeSet GetReportType() const override { return rt_Foot; }
  void CreateDefaultSchedules(VeskSystemDataClass*) override {
    // A second call adds nothing, so the model keeps its two schedules.
    if (numberOfMemberSchedules() > 0) return;
    setModifySelf(false);
    CreateAndAddMemberSchedule()->setName(QStringLiteral("ALL SCHEDULES"));
    CreateAndAddMemberSchedule()->setName(QStringLiteral("SCHEDULE"));
    // Ends switched on whatever the state was before the call.
    setModifySelf(true);
  }
  VeskMemberClass* CreateAndAddMember(bool) override {
    auto* m = AddMember(std::make_unique<TestBeamMemberClass>(this));
    // The index has to be set before the dates, which are derived from it: index 3 gives 45003 for
    // both created and edited, so members with different indexes have different, predictable
    // dates.
    m->setInputIndex(GetNextInputIndex());
    m->memberData.DateCreated = m->memberData.DateEdited = 45000 + m->inputIndex();
    setCurrentMember(m);
    return m;
  }
  // A member of Kind with Mark, as the editors make one.
  VeskMemberClass* Add(const QString& mark, MemberTypeSet kind = mt_Comp, VeskMemberClass* primary = nullptr) {
    auto* m = CreateAndAddMember(false);
    // Mark and type go straight into memberData, past any setter.
    m->memberData.MarkName.Assign(mark);
    m->memberData.MemberType = kind;
    if (primary) m->setSourceMember(primary);
    m->SetMemberScheduleIndex(2);
    return m;
  }
};

// A job model of the tests' own with revisions and a user.
class TestJobModelClass : public VeskBaseModelClass, public IVeskJobModelServices, public IVeskJobModel {
  // It has no material or bolt library, and the weld library and framing plan lookups keep the
  // interface's defaults, which give none.
  VESK_CLASS(TestJobModelClass)
 public:
  using VeskBaseModelClass::VeskBaseModelClass;
  VeskRevisionClass* GetRevisionByName(const QString& name) const override { return revisions.GetRevisionByName(name); }
  QString currentUserName() const override { return QStringLiteral("Tester"); }
  MaterialCodeTypeSet materialCodeType() const override { return mct_NewZealand; }
  double allowableStress() const override { return 1.5; }
  VeskObjectClass* materialCollection() const override { return nullptr; }
  VeskObjectClass* boltCollection() const override { return nullptr; }
  VeskRevisionClass* AddRevision(const QString& name) {
    // The list takes ownership, and the returned pointer is for the test's use only. Names are not
    // checked for duplicates.
    auto* r = revisions.Add(std::make_unique<VeskRevisionClass>(this));
    r->setName(name);
    return r;
  }
  // None until a test sets the pointer, which does not own the model.
  IVeskModuleModel* currentModel() const override { return current; }
  VeskRevisionListClass revisions;
  IVeskModuleModel* current = nullptr;
};

// The leading inline allows these definitions in a header that several test sources include.
inline VESK_CLASS_IMPL(TestBeamMemberClass, VeskMemberClass)
inline VESK_CLASS_IMPL(TestBeamModelClass, VeskCommonModelClass)
inline VESK_CLASS_IMPL(TestJobModelClass, VeskBaseModelClass)

inline void RegisterModelTestClasses() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterModelClasses();
  VeskObjectClass::RegisterClass(TestBeamMemberClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(TestBeamModelClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(TestJobModelClass::StaticClassInfo());
}

// A new model with its two default schedules.
inline std::unique_ptr<TestBeamModelClass> NewBeamModel(VeskObjectClass* parent = nullptr) {
  // Registering here spares the tests a call of their own; the flag makes repeats cheap.
  RegisterModelTestClasses();
  auto model = std::make_unique<TestBeamModelClass>(parent);
  model->CreateDefaultSchedules(nullptr);
  return model;
}

// Reads a model file's bytes back into its object tree, fixed up.
// A text as the UTF-16 bytes of a file.
inline QByteArray Utf16(const QString& s) {
  // The byte array copies the text, so it stays valid after the string is gone. Three characters
  // of one unit each give 6 bytes.
  return QByteArray(reinterpret_cast<const char*>(s.utf16()), s.size() * 2);
}

// The fix-up comes last, when the tree has its parent and its numbering: a lookup of the job model
// climbs the parent links and would find none without the parent.
template <class T>
std::unique_ptr<T> ReadBack(const QByteArray& bytes, VeskObjectClass* parent = nullptr) {
  auto reader = ParseModelStream(bytes, &VeskMakeReader<VeskReadBaseModelClass>, nullptr, nullptr, parent, QString());
  auto top = reader->TakeTopObject();
  top->setParent(parent);
  top->RenumberComponents();
  top->FixUp();
  return std::unique_ptr<T>(dynamic_cast<T*>(top.release()));
}

// Marks in list order, such as "B1,B2", so one comparison checks both content and order; a model
// without members gives an empty string.
inline QString Marks(const VeskCommonBaseModelClass& model) {
  QStringList marks;
  for (const auto& m : model.memberList()) marks << m->markName();
  return marks.join(',');
}

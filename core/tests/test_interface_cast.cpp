#include <gtest/gtest.h>

#include "VeskInterfaceCast.h"

namespace {

class ICastProbe {
 public:
  virtual ~ICastProbe() = default;
  virtual int probe() const = 0;
};

class CastPlainPart : public VeskObjectClass {
 public:
  using VeskObjectClass::VeskObjectClass;
};

// Casts itself while its own constructor runs: then it is not a probe yet.
class CastProbeBase : public VeskObjectClass {
 public:
  explicit CastProbeBase(VeskObjectClass* parent) : VeskObjectClass(parent) {
    probeWhileBuilt = VeskInterfaceCast<ICastProbe>(this);
  }
  ICastProbe* probeWhileBuilt = nullptr;
};

class CastFullProbe : public CastProbeBase, public ICastProbe {
 public:
  explicit CastFullProbe(VeskObjectClass* parent, int value) : CastProbeBase(parent), p_Value(value) {}
  int probe() const override { return p_Value; }

 private:
  int p_Value;
};

// A class found not to be the interface is skipped after; one that is, a
// class that becomes it only once built, and other objects of a class
// already skipped are all answered as dynamic_cast answers them.
TEST(InterfaceCast, AnswersAsTheCastDoesForEveryClassAndState) {
  for (int round = 0; round < 2; ++round) {
    CastFullProbe root(nullptr, 7);
    EXPECT_EQ(root.probeWhileBuilt, nullptr);
    ASSERT_NE(VeskInterfaceCast<ICastProbe>(&root), nullptr);
    EXPECT_EQ(VeskInterfaceCast<ICastProbe>(&root), static_cast<ICastProbe*>(&root));
    CastProbeBase base(&root);
    EXPECT_EQ(VeskInterfaceCast<ICastProbe>(&base), nullptr);
    CastPlainPart middle(&base);
    CastPlainPart leaf(&middle);
    EXPECT_EQ(VeskFindAncestorImplementing<ICastProbe>(&leaf), static_cast<ICastProbe*>(&root));
    EXPECT_EQ(VeskFindAncestorImplementing<ICastProbe>(&leaf)->probe(), 7);
    EXPECT_EQ(VeskFindAncestorImplementing<ICastProbe>(&root), nullptr);  // never the object itself
    EXPECT_EQ(VeskInterfaceCast<ICastProbe>(nullptr), nullptr);

    CastFullProbe inner(&middle, 3);
    CastPlainPart under(&inner);
    EXPECT_EQ(VeskFindAncestorImplementing<ICastProbe>(&under)->probe(), 3);
    CastPlainPart loose(nullptr);
    EXPECT_EQ(VeskFindAncestorImplementing<ICastProbe>(&loose), nullptr);
  }
}

}  // namespace

#pragma once
// Hand-made byte listings of the old binary files: each value is its tag
// byte and payload written out here, never by the stream under test.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QtEndian>
#include <bit>
#include <cstdint>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace legacy_test {

// Builds a listing value by value (tags: 2/3/4 integers, 5 extended, 6
// short text, 8/9 false/true, 18 UTF-16 text, 20 UTF-8 text).
class Bytes {
 public:
  Bytes& Int(std::int32_t v) {
    if (v >= -128 && v <= 127) {
      p_Data.append(char(2)).append(char(v));
    } else if (v >= -32768 && v <= 32767) {
      p_Data.append(char(3));
      Raw(std::uint16_t(v), 2);
    } else {
      p_Data.append(char(4));
      Raw(std::uint32_t(v), 4);
    }
    return *this;
  }
  // 10-byte x87 extended: 64-bit mantissa with its integer bit, then sign
  // and 15-bit exponent (bias 16383); done by hand from the double's bits.
  Bytes& Ext(double v) {
    p_Data.append(char(5));
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(v);
    const std::uint16_t sign = std::uint16_t(bits >> 63);
    const int exponent = int((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t(1) << 52) - 1);
    std::uint64_t mantissa = 0;
    std::uint16_t top = std::uint16_t(sign << 15);
    if (exponent != 0) {
      mantissa = (std::uint64_t(1) << 63) | (fraction << 11);
      top |= std::uint16_t(exponent - 1023 + 16383);
    }
    Raw(mantissa, 8);
    Raw(top, 2);
    return *this;
  }
  Bytes& Bool(bool v) {
    p_Data.append(char(v ? 9 : 8));
    return *this;
  }
  // ASCII text; the empty text is the UTF-16 form of length 0.
  Bytes& Str(const char* text) {
    const QByteArray t(text);
    if (t.isEmpty()) {
      p_Data.append(char(18));
      Raw(0u, 4);
    } else {
      p_Data.append(char(6)).append(char(t.size())).append(t);
    }
    return *this;
  }
  // The same value n times.
  template <class F>
  Bytes& Times(int n, F add) {
    for (int i = 0; i < n; ++i) add(*this);
    return *this;
  }
  const QByteArray& data() const { return p_Data; }
  QByteArray left(qsizetype n) const { return p_Data.left(n); }
  Bytes& Append(const QByteArray& more) {
    p_Data.append(more);
    return *this;
  }

 private:
  void Raw(std::uint64_t v, int n) {
    for (int i = 0; i < n; ++i) p_Data.append(char((v >> (8 * i)) & 0xFF));
  }
  QByteArray p_Data;
};

inline bool WriteFileBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

inline QByteArray ReadFileBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// How a check run without the rights of root ended.
enum class UserRun { passed, failed, skipped };

// Runs check(folder) on a fresh folder as a user who cannot write into a
// read-only folder: directly for a normal user; as root in a child process
// that first becomes "nobody" (a check as root would prove nothing).
inline UserRun RunAsNormalUser(const std::function<bool(const QString& folder)>& check) {
  auto run = [&]() {
    QTemporaryDir dir;
    if (!dir.isValid()) return UserRun::skipped;
    return check(dir.path() + QLatin1Char('/')) ? UserRun::passed : UserRun::failed;
  };
  if (geteuid() != 0) return run();
  const pid_t child = fork();
  if (child < 0) return UserRun::skipped;
  if (child == 0) {
    if (setgid(65534) != 0 || setuid(65534) != 0) _exit(3);
    const UserRun result = run();
    _exit(result == UserRun::passed ? 0 : result == UserRun::failed ? 1 : 3);
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return UserRun::failed;
  return WEXITSTATUS(status) == 0 ? UserRun::passed : WEXITSTATUS(status) == 1 ? UserRun::failed : UserRun::skipped;
}

// A version-32 timber mark that carries only what its layout requires:
// mark name, no frame, no variables, X loads given, every load case at 0.
// Each step is the layout's step of the same number.
inline Bytes& TimberMark(Bytes& b, const char* mark, int loadsX, const char* magnitude = "1.5",
                         const char* type = "U", bool deleted = false) {
  b.Str(mark).Str("").Str("desc").Str("").Str("R").Str("3000").Str("");  // 1: marks, texts, lengths
  b.Bool(false).Bool(false);  // 2: UseVeskDLDLoadStructure, ImportFrame
  b.Int(600).Ext(0).Ext(0).Ext(0).Ext(0).Bool(false);  // 6: Spacing 600, Pitch, WSP, WSU, WSS, Cyclonic
  b.Times(8, [](Bytes& x) { x.Ext(0); });              // 7: eight pressure coefficients
  b.Int(0);                                            // 8: no dimension variables
  b.Int(0);                                            // 9: no load variables
  b.Str("").Str("");                                   // 10: DefaultUdl1, DefaultUdl2
  b.Int(loadsX);                                       //     X load count
  b.Times(loadsX, [&](Bytes& x) {                      //     each load: 7 texts, 2 flags, 1 text
    x.Str("G").Str(type).Str("").Str("").Str(magnitude).Str("0").Str("").Bool(true).Bool(false).Str("");
  });
  b.Int(0).Bool(false);                               //     no Y loads, AnalyseLoadsOnly
  b.Bool(false).Int(0).Int(0);                         // 11: Spare, CriticalStud, no stud factors
  b.Str("").Int(1);                                    // 12: G13Equations, NumElementstoformGrid
  b.Times(2, [](Bytes& x) {                            // 13: X and Y restraint blocks, not discrete
    x.Str("SPN").Str("SPN").Str("SPN").Str("SPN").Ext(1).Ext(1).Ext(0).Bool(false);
  });
  b.Times(15, [](Bytes& x) {  // 14: each load case: factors, headings, K1, pitch flag, axials,
    x.Times(12, [](Bytes& y) { y.Ext(0); });  //     reactions, deflections, cantilever limits,
    x.Str("").Str("");                        //     then the reaction set (loads are not dynamic)
    x.Times(4, [](Bytes& y) { y.Ext(0); }).Bool(false).Ext(0).Ext(0);
    x.Times(40, [](Bytes& y) { y.Ext(0); });
    x.Times(4, [](Bytes& y) { y.Ext(0); });
    x.Ext(0).Bool(true).Ext(0).Bool(true);
    x.Times(6, [](Bytes& y) { y.Ext(0); }).Str("").Ext(0).Ext(0).Bool(false).Ext(0).Ext(0).Ext(0).Bool(true);
    x.Times(30, [](Bytes& y) { y.Ext(1); });
  });
  b.Bool(true).Bool(true).Str("").Str("").Str("35 70").Str("").Int(0);  // 15: print flags .. MemberLocation
  b.Bool(false).Bool(false).Bool(false).Bool(false).Ext(0).Ext(0).Int(0);  // 16: flags, dates, design method
  b.Str("").Str("").Ext(0).Bool(deleted).Str("").Str("").Str("").Str("").Int(0).Bool(false);  // 17: MarkDeleted 4th
  b.Str("").Str("").Bool(false).Bool(false).Ext(0).Str("").Ext(0).Ext(0).Str("");  // 18: no crossing text
  b.Str("T");                                                                      // 19: timber
  // 20: Depth 190, Width 45, NumberOf 1, grade, timber; crossing 35 70 600 0 "G",
  // no dynamics; connection, EMC, application, holes, pole, numCant, notch,
  // supporting grade, facia, treated, treatment class.
  b.Int(190).Int(45).Int(1).Str("MGP10").Str("Pine");
  b.Int(35).Int(70).Int(600).Int(0).Str("G").Bool(false);
  b.Str("").Int(0).Int(0).Str("").Str("").Str("").Bool(false).Int(0).Ext(0).Int(0).Str("").Str("");
  b.Str("").Str("").Str("").Bool(false).Int(0);
  return b;
}

}  // namespace legacy_test

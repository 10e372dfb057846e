#pragma once
// DXF in the versions after 2000, which dxflib does not write: its 2000
// file converted by ezdxf (Debian's python3-ezdxf) in a child process of
// the system's Python, started with an argument list (never a shell) on
// files of a private temporary folder, as the spreadsheets go through the
// office.
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>

#include "VeskExceptions.h"

enum class TVeskDXFVersion : std::uint8_t { R2000, R2004, R2007 };

// The version's $ACADVER: "AC1015", "AC1018", "AC1021".
QByteArray DXFVersionCode(TVeskDXFVersion version);
// "2000", "2004", "2007".
QString DXFVersionName(TVeskDXFVersion version);

// Whether this system writes the versions after 2000; whyNot, when given,
// hears why not.
bool DXFLaterVersionsAvailable(QString* whyNot = nullptr);

// Every call to the converter ends within this: ezdxf converts about
// 20,000 entities a second here, a drawing of the million a file may hold
// in under a minute.
constexpr int kDXFConvertLimitMs = 300000;

// A conversion its caller cancelled (the child process stopped).
class EDXFConversionCancelled : public EVeskException {
 public:
  using EVeskException::EVeskException;
};

// Asked about every 50 ms while the converter runs, from the thread that
// converts: true stops it.
using TVeskDXFConvertCancel = std::function<bool()>;

// dxflib's DXF 2000 bytes as a file of the version (the same bytes for
// 2000). A conversion that cannot run or fails raises EFileWriteError
// naming the file and why; one cancelled raises EDXFConversionCancelled.
QByteArray ConvertDXFVersion(const QByteArray& dxf2000, TVeskDXFVersion version, const QString& fileName,
                             const TVeskDXFConvertCancel& cancelled = {});

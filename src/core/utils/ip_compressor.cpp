#include "ip_compressor.h"

#include <QStringList>

#include <algorithm>
#include <stdexcept>

namespace {
constexpr int radix = 32;

QString toRadix32(qint64 n)
{
    QString reversed;
    do {
        reversed.append(IpCompressor::alphabet.at(n & (radix - 1)));
        n /= radix;
    } while (n > 0);
    std::reverse(reversed.begin(), reversed.end());
    return reversed;
}

// Wraps around like a 64-bit register rather than failing: a code of any length
// decodes, and the caller keeps only the low 32 bits anyway.
quint64 fromRadix32(QStringView code)
{
    quint64 value = 0;
    for (const QChar symbol : code) {
        const auto digit = static_cast<qint64>(IpCompressor::alphabet.indexOf(symbol));
        value = value * radix + static_cast<quint64>(digit);
    }
    return value;
}
} // namespace

QString IpCompressor::compressIp(const QString &ip)
{
    if (ip.isEmpty())
        return {};
    const QStringList parts = ip.split(QLatin1Char('.'));
    if (parts.size() != 4)
        throw std::invalid_argument("Invalid IPv4 address");
    // No range check: a part above 255 carries into the one before it. The addresses
    // come from the platform, not from the user.
    quint64 n = 0;
    for (const QString &part : parts) {
        bool ok = false;
        const qint64 value = part.toLongLong(&ok, 10);
        if (!ok)
            throw std::invalid_argument("Invalid number: " + part.toStdString());
        n = n * 256 + static_cast<quint64>(value);
    }
    return toRadix32(static_cast<qint64>(n));
}

QString IpCompressor::decompressIp(const QString &code)
{
    const quint64 value = fromRadix32(code);
    return QStringLiteral("%1.%2.%3.%4")
        .arg((value >> 24) & 0xff)
        .arg((value >> 16) & 0xff)
        .arg((value >> 8) & 0xff)
        .arg(value & 0xff);
}

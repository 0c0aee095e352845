#pragma once

#include <QString>

// The pairing code: this device's IPv4 address written in radix 32 over an alphabet
// without the look-alike symbols I, L, O and 1. It carries nothing else, so a mistyped
// code still decodes, to some other address.
class IpCompressor
{
public:
    IpCompressor() = delete;

    // "192.168.1.5" -> "DAMTAJF". The empty text gives the empty text. Throws
    // std::invalid_argument when the text is not four parts separated by dots or a
    // part is not a decimal number.
    static QString compressIp(const QString &ip);

    // "DAMTAJF" -> "192.168.1.5". Every text decodes to some address: symbols outside
    // the alphabet count as -1 and only the low 32 bits of the value are kept.
    static QString decompressIp(const QString &code);

    static constexpr QStringView alphabet = u"ABCDEFGHJKMNPQRSTUVWXYZ023456789";
};

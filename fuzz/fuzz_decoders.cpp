// Everything a peer, the store or the user hands the program as text and that it reads
// back into values: the records and the batch in both encodings, a progress report's
// fields, date-times, and the pairing code. Each input goes through every reader.
//
// Beyond "no crash": a reader fails only with JsonDecodeError, whatever it reads is
// written back to text that reads as the same value, and the pairing code turns into an
// address that turns back into the same code.

#include "bean/code_note_bean.h"
#include "bean/date_time.h"
#include "bean/file_bean.h"
#include "bean/json_read.h"
#include "bean/send_files_bean.h"
#include "bean/send_status.h"
#include "utils/ip_compressor.h"
#include "utils/util.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <stdexcept>

namespace {

[[noreturn]] void fail(const char *what, const QString &detail)
{
    std::fprintf(stderr, "%s: %s\n", what, qUtf8Printable(detail));
    std::abort();
}

void check(bool condition, const char *what, const QString &detail)
{
    if (!condition)
        fail(what, detail);
}

// Reads with the decoder; nothing when it refuses.
template<typename Decode> auto tryDecode(Decode decode) -> std::optional<decltype(decode())>
{
    try {
        return decode();
    } catch (const JsonDecodeError &) {
        return std::nullopt;
    }
}

// A value that was read must survive being written and read again unchanged; its
// second text is compared with its first, since records do not compare every field.
template<typename Record, typename Write, typename Read>
void checkRoundTrip(const Record &record, Write write, Read read, const char *what)
{
    const QByteArray first = std::invoke(write, record);
    const std::optional<Record> again = tryDecode([&] { return read(JsonRead::parseObject(first)); });
    if (!again)
        fail(what, QStringLiteral("does not read back: ") + QString::fromUtf8(first));
    const QByteArray second = std::invoke(write, *again);
    check(second == first, what, QString::fromUtf8(first + "\n  became\n" + second));
}

void decodeRecords(const QJsonObject &object)
{
    if (const auto file = tryDecode([&] { return FileBean::fromJson(object); }))
        checkRoundTrip(*file, &FileBean::toJson, &FileBean::fromJson, "file record");
    if (const auto file = tryDecode([&] { return FileBean::fromMap(object); }))
        checkRoundTrip(*file, &FileBean::toMap, &FileBean::fromMap, "file history entry");
    if (const auto batch = tryDecode([&] { return SendFilesBean::fromJson(object); }))
        checkRoundTrip(*batch, &SendFilesBean::toJson, &SendFilesBean::fromJson, "batch record");
    if (const auto batch = tryDecode([&] { return SendFilesBean::fromMap(object); })) {
        // The lenient reader takes what the strict one writes, except that it reads file
        // times from history text; the receiver's copy of a batch is written as a record.
        (void)batch->toJson();
    }
    if (const auto note = tryDecode([&] { return CodeNoteBean::fromJson(object); }))
        checkRoundTrip(*note, &CodeNoteBean::toJson, &CodeNoteBean::fromJson, "code history entry");

    // A progress report: the three keys as the endpoint reads them.
    (void)tryDecode([&] {
        const bool isReceived = JsonRead::boolean(object, u"isReceived");
        const QString fileId = JsonRead::string(object, u"fileId");
        const SendStatus status = SendStatusText::fromString(JsonRead::string(object, u"sendStatus"));
        return std::make_tuple(isReceived, fileId, status);
    });
}

void decodeDateTime(const QString &text)
{
    const std::optional<DateTime> parsed = DateTime::parseIso(text);
    if (!parsed)
        return;
    const QString utc = parsed->toUtcIso();
    const std::optional<DateTime> again = DateTime::parseIso(utc);
    check(again && *again == *parsed, "date-time", text + QStringLiteral(" -> ") + utc);
}

// The canonical code of an address: what the encoder gives for it.
void decodePairingCode(const QString &code)
{
    const QString address = IpCompressor::decompressIp(code);
    const QStringList parts = address.split(QLatin1Char('.'));
    check(parts.size() == 4, "pairing code", code + QStringLiteral(" -> ") + address);
    for (const QString &part : parts) {
        bool ok = false;
        const int value = part.toInt(&ok);
        check(ok && value >= 0 && value <= 255 && QString::number(value) == part, "pairing code",
            code + QStringLiteral(" -> ") + address);
    }
    check(Util::checkIp(address), "pairing code", address + QStringLiteral(" is not taken for an address"));

    // Any code names the same address as the encoder's code for that address, and a
    // code as the encoder writes it comes back unchanged.
    const QString canonical = IpCompressor::compressIp(address);
    check(IpCompressor::decompressIp(canonical) == address, "pairing code",
        code + QStringLiteral(" -> ") + address + QStringLiteral(" -> ") + canonical);
    static const QRegularExpression written(QRegularExpression::anchoredPattern(
        QStringLiteral("A|[B-HJKMNP-Z02-9][A-HJKMNP-Z02-9]{0,5}|[B-D][A-HJKMNP-Z02-9]{6}")));
    if (written.match(code).hasMatch())
        check(canonical == code, "pairing code",
            code + QStringLiteral(" -> ") + address + QStringLiteral(" -> ") + canonical);

    check(Util::checkIp(code) == (code.split(QLatin1Char('.')).size() == 4), "address test", code);
    // The encoder is given addresses, not user text, but must not do worse than refuse.
    try {
        const QString encoded = IpCompressor::compressIp(code);
        static const QRegularExpression dotted(QRegularExpression::anchoredPattern(
            QStringLiteral("(25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])(\\.(25[0-5]|2[0-4][0-9]|1[0-9][0-9]"
                           "|[1-9]?[0-9])){3}")));
        if (dotted.match(code).hasMatch())
            check(IpCompressor::decompressIp(encoded) == code, "address",
                code + QStringLiteral(" -> ") + encoded);
    } catch (const std::invalid_argument &) { }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Local times read back as they were written only where no clock change makes an
    // hour ambiguous.
    qputenv("TZ", "UTC");
    tzset();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString text = QString::fromUtf8(bytes);

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error == QJsonParseError::NoError) {
        if (document.isObject()) {
            decodeRecords(document.object());
        } else if (document.isArray()) {
            // The histories are stored as arrays of entries.
            for (const QJsonValue &entry : document.array()) {
                if (entry.isObject())
                    decodeRecords(entry.toObject());
            }
        }
    }
    (void)tryDecode([&] { return JsonRead::parseObject(bytes); });

    decodeDateTime(text);
    decodePairingCode(text);
    return 0;
}

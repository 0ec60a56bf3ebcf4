#include "ParameterCodec.h"

#include <QByteArray>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

// The "P" reply decoder and the upload encoder: decoding a reply and encoding what it gave must
// hand the controller back the digits it sent, and the settings must survive another round.

namespace {

bool allHexDigits(QByteArrayView text)
{
    return std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
    });
}

// Values the block does not carry, so that a decode that touches them shows.
ParameterSet marked()
{
    ParameterSet set;
    set.SPZero = 12345;
    set.CoutSpan = -2;
    set.Cout25 = 25;
    set.Cout50 = 50;
    set.Cout75 = -75;
    return set;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView input(reinterpret_cast<const char*>(data), qsizetype(size));

    // As the reader hands it over: a reply of any other length changes nothing.
    ParameterSet asIs = marked();
    const bool decoded = DecodeParameters(input, asIs);
    if (decoded != (input.size() == ParameterReplyLength) || (!decoded && asIs != marked()))
        std::abort();

    // A whole reply built from the input: "P", 96 block characters, the carriage return.
    QByteArray reply = "P" + input.first(std::min<qsizetype>(input.size(), 96)).toByteArray();
    reply = reply.leftJustified(97, '0') + '\r';
    ParameterSet set = marked();
    if (!DecodeParameters(reply, set))
        std::abort();
    const ParameterSet untouched = marked();
    if (set.CoutSpan != untouched.CoutSpan || set.Cout25 != untouched.Cout25 ||
        set.Cout50 != untouched.Cout50 || set.Cout75 != untouched.Cout75)
        std::abort();

    const QString command = EncodeParameters(set, 0);
    if (command.size() != ParameterCommandLength || !command.startsWith(QLatin1String("*P1")) ||
        EncodeParameters(set, 1) != QLatin1String("*P2") + command.mid(3))
        std::abort();
    const QByteArray sent = command.mid(3).toLatin1();
    // Bytes 1 to 32 go back as they came, in the upper case that commands use.
    const QByteArrayView digits = QByteArrayView(reply).sliced(1, 64);
    if (allHexDigits(digits) && sent != digits.toByteArray().toUpper())
        std::abort();
    // Whatever characters the reply held, what an upload sends decodes to the same settings.
    ParameterSet again = marked();
    if (!DecodeParameters("P" + sent + reply.mid(65), again) || again != set)
        std::abort();
    return 0;
}

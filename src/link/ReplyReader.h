#pragma once

#include "ControllerState.h"

#include <QByteArray>
#include <QByteArrayView>

#include <functional>
#include <optional>

// An acknowledgement reply: one beginning with "OK" or with "FAIL".
enum class Ack { OK, Fail };

// Where each decoded reply goes, one hook per kind. A hook runs once the reply is applied to the
// state (the parameter reply's before ParamsReceived is set) and must not wait: the reply is still
// being handled. Every hook is optional.
struct ReplyHooks
{
    std::function<void(const DeviceIdentity& identity)> Identity; // "@"
    std::function<void(float sp, float pv)> ControlStatus;        // "C": SP and PV in percent
    std::function<void(float level)> Level;                       // "A": the level in percent
    std::function<void(QByteArrayView reply)> Parameters;         // "P": whole, carriage return included
    std::function<void(Ack ack)> Acknowledgement;                 // "OK" or "FAIL"
};

// The longest reply, the parameter reply, counted with its carriage return. Characters past it
// that arrive without a carriage return are dropped, so a babbling device cannot grow memory.
inline constexpr int LongestReply = 98;

// Reads a 5-character numeric field at 1-based position p of reply into reading. A field that does
// not fit a signed 16-bit integer is rejected and the reading keeps its values.
void ReadChannelField(QByteArrayView reply, int p, bool sentinelHandling, ChannelReading& reading);

DeviceIdentity ParseIdentity(QByteArrayView reply);

// Frames the controller's replies at each carriage return and applies them to the state.
class ReplyReader
{
public:
    ControllerState state;
    ReplyHooks hooks;

    // Characters received since the last complete reply; may hold several complete replies.
    const QByteArray& RxBuffer() const { return rxBuffer_; }

    // Appends what the port delivered; true when a complete reply waits to be handled.
    bool AppendReceived(QByteArrayView chars);

    // Handles the oldest complete reply and removes it from RxBuffer. Returns the reply's first
    // character (any byte, NUL included), or nothing when no complete reply waits.
    std::optional<char> HandleReply();

    bool hasCompleteReply() const { return rxBuffer_.contains('\r'); }

    // Forgets what a previous port left behind.
    void clearBuffer();

private:
    void handleControlStatus(QByteArrayView reply);
    void handleLevel(QByteArrayView reply);

    QByteArray rxBuffer_;
    int tailLength_ = 0; // characters after the last carriage return in rxBuffer_
};

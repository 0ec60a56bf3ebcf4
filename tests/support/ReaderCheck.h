#pragma once

#include "ReplyReader.h"

#include <QByteArrayView>
#include <QList>

// Feeds bytes to a reader the way the port does: append one read, then handle every complete
// reply. Returns false when the reader let its buffer grow past the longest reply.
inline bool FeedRead(ReplyReader& reader, QByteArrayView read)
{
    reader.AppendReceived(read);
    while (reader.HandleReply()) {
    }
    return reader.RxBuffer().size() <= LongestReply;
}

inline bool SameState(const ControllerState& a, const ControllerState& b)
{
    auto same = [](const ChannelReading& x, const ChannelReading& y) {
        return x.raw == y.raw && x.scaled == y.scaled && x.text == y.text;
    };
    return same(a.SPReading, b.SPReading) && same(a.PVReading, b.PVReading) &&
           same(a.ErrorReading, b.ErrorReading) && same(a.LevelReading, b.LevelReading) &&
           a.UpValveOn == b.UpValveOn && a.DownValveOn == b.DownValveOn && a.RelayOn == b.RelayOn &&
           a.identity.ModelNo == b.identity.ModelNo && a.identity.SerialNo == b.identity.SerialNo &&
           a.identity.VersionNo == b.identity.VersionNo && a.DeviceFound == b.DeviceFound &&
           a.ParamsReceived == b.ParamsReceived && a.AckOK == b.AckOK && a.AckFail == b.AckFail;
}
